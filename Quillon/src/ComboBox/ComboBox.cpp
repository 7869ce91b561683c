#include "ComboBox/ComboBox.h"

#include "PublicControlFunc.h"
#include "Table/AbstractItemViewDelegate.h"
#include "Table/ListView.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace kelui {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

ComboBox::~ComboBox() = default;

void ComboBox::showPopup()
{
    installListView();
    QComboBox::showPopup();
}

ListView* ComboBox::listView()
{
    installListView();
    return qobject_cast<ListView*>(view());
}

// The list, its scroll bars and the frame Qt holds it in cost far more than the box itself, and
// most boxes of a form are never opened: the one box of the tool's first window took a twentieth
// of its start-up's work. So the list is made when the box first opens.
void ComboBox::installListView()
{
    if (m_listViewInstalled)
        return;
    m_listViewInstalled = true;
    // Asking for the view makes Qt's own list if nothing has yet. A view that a caller or a derived
    // class set stays, and so does a delegate a caller gave Qt's list.
    QAbstractItemView* const current = view();
    if (qstrcmp(current->metaObject()->className(), "QComboBoxListView") != 0)
        return;
    QAbstractItemDelegate* const delegate = current->itemDelegate();
    const bool qtsDelegate = !delegate || delegate->inherits("QComboBoxDelegate") || delegate->inherits("QComboMenuDelegate");
    // Qt deletes its list when another takes its place, and with it a delegate made its child.
    if (!qtsDelegate) {
        for (QObject* owner = delegate->parent(); owner; owner = owner->parent()) {
            if (owner == current) {
                delegate->setParent(this);
                break;
            }
        }
    }
    const QModelIndex root = rootModelIndex();
    auto* list = new ListView;
    setView(list);
    list->setRootIndex(root);
    list->setModelColumn(modelColumn());
    if (qtsDelegate)
        setItemDelegate(new AbstractItemViewDelegate(this));
    else
        list->setItemDelegate(delegate);
    // Qt tells the highlighted item from the selection of the list it had when the model was set.
    connect(list->selectionModel(), SIGNAL(currentChanged(QModelIndex, QModelIndex)), this, SLOT(_q_emitHighlighted(QModelIndex)), Qt::UniqueConnection);
}

void ComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& userData)
{
    const int countBefore = count();
    addItem(text, userData);
    // Without this check a refusing model would hand the tool tip to the item that was last before.
    if (count() > countBefore)
        setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

bool ComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !isEditable()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (shownText(option) != option.currentText) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainTextForDisplay(option.currentText), this);
            return true;
        }
    }
    return QComboBox::event(event);
}

// As QComboBox paints, with the current text elided to its field: Qt's own cuts it off at the arrow.
void ComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) {
        // In the palette's hint colour, so that the placeholder is not taken for a chosen item; the
        // style draws the label in one of the two text colours.
        const QBrush hint = option.palette.brush(QPalette::PlaceholderText);
        option.palette.setBrush(QPalette::ButtonText, hint);
        option.palette.setBrush(QPalette::Text, hint);
        if (!placeholderText().isEmpty())
            option.currentText = placeholderText();
    }
    if (!isEditable())
        option.currentText = shownText(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString ComboBox::shownText(const QStyleOptionComboBox& option) const
{
    int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    // The common style draws the text one pixel in from each side of the field.
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, room - 2);
}

}
