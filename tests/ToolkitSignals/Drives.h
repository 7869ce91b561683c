#ifndef TESTS_TOOLKITSIGNALS_DRIVES_H
#define TESTS_TOOLKITSIGNALS_DRIVES_H

#include "SignalHarness.h"

#include "Button/IconButton.h"
#include "Dialogs/BaseDialog.h"
#include "LineEdit/FancyLineEdit.h"
#include "Table/AbstractItemView.h"
#include "Table/HeaderView.h"
#include "Title/FancyTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeView>

// The drives of the signals that a toolkit base class gives all its subclasses: each subclass's
// row drives them again, since each may emit them on ways of its own.
namespace signalharness {

/** make() of a row whose widget needs nothing but its window, shown. */
template <typename T> std::function<T*(Case&)> shownInWindow()
{
    return [](Case& c) {
        auto* widget = new T(c.window());
        c.show();
        return widget;
    };
}

/** A focus-in event, as the window system sends when the widget gets the focus. */
inline void focusIn(QWidget* widget)
{
    if (!widget)
        return;
    QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &event);
}

/**
 * Clicks the button. A tool button's clicked() is emitted as its mouse handling would: Qt's
 * QToolButton goes on with itself after it, so a receiver deleting it there cannot be survived
 * by anyone, while the toolkit's own part must survive it.
 */
inline void trigger(QAbstractButton* button)
{
    if (auto* tool = qobject_cast<QToolButton*>(button))
        Q_EMIT tool->clicked(tool->isChecked());
    else
        click(button);
}

/** Triggers the descendant button of that object name. */
inline void clickPart(QObject* parent, const QString& objectName) { trigger(part<QAbstractButton>(parent, objectName)); }

/** kelui::Widget: press, double click, enter and leave. */
template <typename T> RowOf<T>& widgetDrives(RowOf<T>& row)
{
    return row.drive("signalMouseClicked()", [](Case&, T* widget) { press(widget); })
        .drive("signalDoubleClicked()", [](Case&, T* widget) { doubleClick(widget); })
        .drive("signalMouseEnter()", [](Case&, T* widget) { enter(widget); })
        .drive("signalMouseLeave()", [](Case&, T* widget) { leave(widget); });
}

/** kelui::Label: the same four, in upper case. */
template <typename T> RowOf<T>& labelDrives(RowOf<T>& row)
{
    return row.drive("SignalMouseClicked()", [](Case&, T* label) { press(label); })
        .drive("SignalDoubleClicked()", [](Case&, T* label) { doubleClick(label); })
        .drive("SignalMouseEnter()", [](Case&, T* label) { enter(label); })
        .drive("SignalMouseLeave()", [](Case&, T* label) { leave(label); });
}

/** kelui::PushButton and the buttons with the same pair: enter and leave. */
template <typename T> RowOf<T>& hoverDrives(RowOf<T>& row)
{
    return row.drive("SignalMouseEnter()", [](Case&, T* button) { enter(button); }).drive("SignalMouseLeave()", [](Case&, T* button) { leave(button); });
}

/**
 * kelui::LineEdit: the editing ends, a press places the cursor, and the focus comes in. The end of
 * the editing is QLineEdit's own signal, emitted here as Qt's key handling would: a receiver that
 * deletes the edit from Qt's own handling of Return could not be survived by anyone, Qt's code
 * going on with it, while the toolkit's part must survive it.
 */
template <typename T> RowOf<T>& lineEditDrives(RowOf<T>& row)
{
    return row.drive("SignalEditingFinished(QString)", [](Case&, T* edit) { Q_EMIT edit->editingFinished(); })
        .drive("SignalCursorPosition(int)", [](Case&, T* edit) { press(edit); })
        .drive("SignalFocusIn()", [](Case&, T* edit) { focusIn(edit); })
        .noDeletionDuring("emitted from the edit's focus-in event, after which QWidget::event() goes on with the edit");
}

/** kelui::FancyLineEdit: its two buttons, made visible. */
template <typename T> RowOf<T>& fancyLineEditDrives(RowOf<T>& row)
{
    lineEditDrives(row);
    const auto clickButton = [](T* edit, kelui::FancyLineEdit::Side side) {
        edit->SetButtonVisible(side, true);
        const QList<kelui::IconButton*> buttons = edit->template findChildren<kelui::IconButton*>(QString(), Qt::FindDirectChildrenOnly);
        if (buttons.size() == 2)
            click(buttons.at(side));
    };
    return row
        .drive({ "SignalButtonClicked(kelui::FancyLineEdit::Side)", "SignalLeftButtonClicked()" },
            [clickButton](Case&, T* edit) { clickButton(edit, kelui::FancyLineEdit::Left); })
        .via("SignalButtonClicked(kelui::FancyLineEdit::Side)", "the right button",
            [clickButton](Case&, T* edit) { clickButton(edit, kelui::FancyLineEdit::Right); })
        .drive("SignalRightButtonClicked()", [clickButton](Case&, T* edit) { clickButton(edit, kelui::FancyLineEdit::Right); });
}

/** kelui::FancyTitle: a press on it, and a resize. */
template <typename T> RowOf<T>& fancyTitleDrives(RowOf<T>& row)
{
    return row.drive("SignalClicked()", [](Case&, T* title) { press(title); })
        .drive("SignalWndSizeStatusChanged()",
            [](Case&, T* title) {
                title->SetOpenDoubleClickEnable(true);
                title->OnImitateDoubleClick();
            })
        .via("SignalWndSizeStatusChanged()", "a resize", [](Case&, T* title) { title->resize(title->width() + 20, title->height() + 4); })
        .noDeletionDuring("emitted from the title's resize event, after which QWidget::resize() goes on with it");
}

/** kelui::BaseDialog: the title's buttons and the bottom bar's, with the default behaviours off. */
template <typename T> RowOf<T>& baseDialogDrives(RowOf<T>& row)
{
    const auto titleButton = [](const char* name) {
        return [name](Case&, T* dialog) {
            dialog->setEnableDefaultConnections(false, false, false, true, true);
            clickPart(dialog, QString::fromLatin1(name));
        };
    };
    return row.drive("signalAppButtonClicked()", titleButton("btnApp"))
        .drive("signalOptionButtonClicked()", titleButton("btnOption"))
        .drive("signalMinButtonClicked()", titleButton("btnMin"))
        .drive("signalMaxButtonClicked()", titleButton("btnMax"))
        .drive("signalCloseButtonClicked()", titleButton("btnClose"))
        .drive("signalConfirmButtonClicked()",
            [](Case&, T* dialog) {
                dialog->setConfirmButtonBehavior(false);
                dialog->setConfirmButtonVisible(true);
                clickPart(dialog, QStringLiteral("btnConfirm"));
            })
        .via("signalConfirmButtonClicked()", "onConfirmButtonClicked()",
            [](Case&, T* dialog) {
                dialog->setConfirmButtonBehavior(false);
                dialog->onConfirmButtonClicked();
            })
        .drive("signalCancelButtonClicked()", [](Case&, T* dialog) {
            dialog->setCancelButtonVisible(true);
            clickPart(dialog, QStringLiteral("btnCancel"));
        });
}

/** The row's model, when the row made it a QStandardItemModel referent of that name. */
inline QStandardItemModel* modelOf(Case& c) { return qobject_cast<QStandardItemModel*>(c.referent("model")); }

/** Ticks every row's first cell: a select-all box over them turns Checked. */
inline void tickEveryRow(QStandardItemModel* model)
{
    const QPointer<QStandardItemModel> alive(model);
    for (int row = 0; alive && row < model->rowCount(); ++row)
        model->item(row)->setCheckState(Qt::Checked);
}

// Opens the cell's editor and commits it, as the view does when the editing ends: the
// delegate's setModelData() reports the end.
inline void editAndCommit(kelui::AbstractItemView* view, int column)
{
    QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0)
        return;
    const QModelIndex index = model->index(0, column);
    view->setCurrentIndex(index);
    view->edit(index);
    QWidget* editor = column == 1 ? static_cast<QWidget*>(view->viewport()->findChild<QComboBox*>()) : view->viewport()->findChild<QLineEdit*>();
    if (!editor)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(QStringLiteral("edited"));
    QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
}

// Clicks across the cell until its picture answers, or the view goes.
inline void clickPicture(Case& c, kelui::AbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0)
        return;
    const QRect cell = view->visualRect(model->index(0, 2));
    QSignalSpy answered(view, SIGNAL(SignalClicked(QModelIndex, kelui::ItemDataRole)));
    for (int x = cell.left() + 1; x < cell.right() && c.alive() && answered.isEmpty(); x += 3)
        click(view->viewport(), QPoint(x, cell.center().y()));
}

/** Where the header draws section 0's box. */
inline QPoint boxCentre(QHeaderView* header)
{
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.widget = header;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.rect = QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->viewport()->height());
    // Over a tree's rows the box stands one indentation in, as the rows' own boxes do.
    const auto* tree = qobject_cast<const QTreeView*>(header->parentWidget());
    if (tree && tree->rootIsDecorated() && tree->header() == header)
        option.rect.adjust(tree->indentation(), 0, 0, 0);
    return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
}

/** A click on the header's select-all box, which ticks or unticks every row. */
inline void clickBox(QHeaderView* header)
{
    if (!header)
        return;
    if (auto* own = qobject_cast<kelui::HeaderView*>(header))
        own->SetAutoChangeCheckbox(true);
    click(header->viewport(), boxCentre(header));
}

// The drives of the seven signals every toolkit view has. The select-all report comes from a
// click on the box: the report that a ticked row brings comes inside the model's dataChanged(),
// and a model reset there is survived by no one, QStandardItem::setData() going on with the item
// the reset freed.
template <typename T> RowOf<T>& itemViewDrives(RowOf<T>& row)
{
    row.drive("SignalHeaderCheckStateChanged(Qt::CheckState)", [](Case&, T* view) { clickBox(view->header()); })
        .drive("SignalEditingFinished(QModelIndex)", [](Case&, T* view) { editAndCommit(view, 0); })
        .noDeletionDuring("emitted from the delegate's setModelData(), inside QAbstractItemView::commitData(), which goes on with the view")
        .drive("SignalComboBoxTextChanged(QModelIndex)", [](Case&, T* view) { editAndCommit(view, 1); })
        .noDeletionDuring("emitted from the delegate's setModelData(), inside QAbstractItemView::commitData(), which goes on with the view")
        .drive("SignalClicked(QModelIndex,kelui::ItemDataRole)", [](Case& c, T* view) { clickPicture(c, view); })
        .drive("SignalClicked(QModelIndex)",
            [](Case&, T* view) {
                if (view->model() && view->model()->rowCount() > 0)
                    click(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
            })
        .drive("SignalDoubleClicked(QModelIndex)",
            [](Case&, T* view) {
                if (view->model() && view->model()->rowCount() > 0)
                    doubleClick(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
            })
        // The view's own slot, as its selection model calls it: Qt's selection model goes on
        // after a receiver deleted the view, whoever handles it.
        .drive("SignalCurrentChanged(QModelIndex,QModelIndex)", [](Case&, T* view) {
            if (view->model() && view->model()->rowCount() > 1)
                QMetaObject::invokeMethod(
                    view, "currentChanged", Qt::DirectConnection, Q_ARG(QModelIndex, view->model()->index(1, 0)), Q_ARG(QModelIndex, QModelIndex()));
        });
    return row;
}
}

#endif
