/*
 * Paints, edits and hit-tests table cells according to the data roles each cell carries. The roles
 * choose the editor when it is created, and the later editor methods work out the same choice
 * again from the index, so the order of precedence must agree between them. Painting, mouse
 * handling and tooltips share one pixmap layout, which keeps what is drawn and what is hit in the
 * same place. Finished edits are reported through signals that the constructor forwards to the
 * view.
 */
#include "Table/TableDelegate.h"

#include "Calendar/DateTimeEdit.h"
#include "ComboBox/ComboBox.h"
#include "Core/PairData.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/RegExpValidator.h"
#include "PublicControlFunc.h"
#include "Table/AbstractItemView.h"
#include "Table/ItemPixmapLayout.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace kelui {

namespace {

    // The order matters twice: it is the order in which sizes go to the layout, and where
    // rectangles overlap the first role listed wins the hit test.
    const QList<ItemDataRole> StandardPixmapRoles = { ItemPixmap1Role, ItemPixmap2Role, ItemPixmap3Role };

    enum class EditorKind { ComboBox, DateTime, Date, LineEdit };

    // The editor a cell's roles ask for; ComboBoxItemsRole wins over the date roles, date-time over date.
    EditorKind editorKindFor(const QModelIndex& index)
    {
        if (index.data(ComboBoxItemsRole).isValid())
            return EditorKind::ComboBox;
        if (index.data(DateTimeEditRole).isValid())
            return EditorKind::DateTime;
        if (index.data(YearMonthDayEditRole).isValid())
            return EditorKind::Date;
        return EditorKind::LineEdit;
    }

    // A date stands for the first moment of its day, which is not always 00:00 (a daylight-saving
    // change at midnight skips it).
    QDateTime dateTimeOf(const QVariant& value)
    {
        if (value.userType() == QMetaType::QDate)
            return value.toDate().startOfDay();
        return value.toDateTime();
    }

    QComboBox* createComboBoxEditor(QWidget* parent) { return new ComboBox(parent); }

    // Takes a pixmap or an icon; a value that converts to neither yields a null icon, and the
    // entry appears without a picture.
    QIcon iconFrom(const QVariant& value)
    {
        if (value.userType() == QMetaType::QPixmap)
            return QIcon(qvariant_cast<QPixmap>(value));
        return qvariant_cast<QIcon>(value);
    }

    // Fills the box from a string list, or from pair lists in which key 0 is the text, key 1 the
    // icon and ComboBoxItemDataRole the entry's data. The current entry is then the stored index,
    // failing that the entry with the cell's text, failing that a new entry made from that text.
    QWidget* createComboBox(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index, const QVariant& items)
    {
        QComboBox* comboBox = createComboBoxEditor(parent);
        const bool isStringList = items.userType() == QMetaType::QStringList;
        QStringList texts;
        QList<MultiPairData> pairs;
        if (isStringList) {
            texts = items.toStringList();
            comboBox->addItems(texts);
        } else {
            pairs = items.value<QList<MultiPairData>>();
            for (const MultiPairData& pair : qAsConst(pairs))
                comboBox->addItem(iconFrom(pair.GetPairData(1)), pair.GetPairData(0).toString(), pair.GetPairData(ComboBoxItemDataRole));
        }

        // -1 means not found yet, so a stored index of -1 is treated like a missing one and leads
        // to the search by text.
        int current = -1;
        const QVariant storedIndex = index.data(ComboBoxCurrentIndexRole);
        if (storedIndex.isValid())
            current = storedIndex.toInt();
        const QString text = index.data(Qt::DisplayRole).toString();
        // The case must agree: with the entries A and B, the text B gives 1, while b gives -1 and
        // gets an entry of its own.
        if (current == -1)
            current = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The cell's text is added to the model's list as well as to the box, so the next editor
        // finds it there. With the entries A and B and the text C, the box then counts 3 and the
        // current index is 2. An empty text is handled the same way.
        if (current == -1) {
            comboBox->addItem(text);
            QVariant list;
            if (isStringList) {
                list = texts << text;
            } else {
                MultiPairData pair;
                pair.InsertPairData(0, text);
                pairs.append(pair);
                list = QVariant::fromValue(pairs);
            }
            // An index hands out its model as const only, hence the cast. The list goes back in
            // the form it was read in, which the type test above relies on next time.
            const_cast<QAbstractItemModel*>(index.model())->setData(index, list, ComboBoxItemsRole);
            current = comboBox->count() - 1;
        }
        comboBox->setCurrentIndex(current);
        // Pins the box to the size the cell has now; a later geometry update can move it but not
        // resize it.
        comboBox->setFixedSize(option.rect.size());
        return comboBox;
    }

}

TableDelegate::TableDelegate(AbstractItemView* view)
    : AbstractItemViewDelegate(view)
    , m_pView(view)
{
    // Registers the list under its fully qualified name, so the type can be looked up by name at
    // run time.
    qRegisterMetaType<QList<kelui::MultiPairData>>("QList<kelui::MultiPairData>");
    Q_ASSERT(view);
    // The assertion is gone in release builds; there a null view leaves the delegate with its
    // signals unconnected.
    if (!view)
        return;
    connect(this, &TableDelegate::SignalEditingFinished, view, &AbstractItemView::SignalEditingFinished);
    connect(this, &TableDelegate::SignalComboBoxTextChanged, view, &AbstractItemView::SignalComboBoxTextChanged);
}

TableDelegate::~TableDelegate() = default;

void TableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    const QStyle::StateFlag showState = ItemPixmapShowStateFlag(index);
    // A cell without the role gives 0, which means no condition. With QStyle::State_MouseOver
    // stored, the pixmaps are drawn only while the mouse is over the cell.
    if (showState == 0 || (option.state & showState)) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
        DrawItemPixmaps(StandardPixmapRoles, painter, option, index, alignment);
        DrawMoreRightPixmap(painter, option, index, alignment);
    }

    const QVariant background = index.data(BackgroundColorRole);
    if (background.isValid()) {
        QStyleOptionViewItem cellOption(option);
        initStyleOption(&cellOption, index);
        // The fill goes over what has been painted so far, so the text has to be drawn once more
        // on top of it.
        painter->fillRect(cellOption.rect, qvariant_cast<QColor>(background));
        painter->drawText(cellOption.rect, int(cellOption.displayAlignment), index.data(Qt::DisplayRole).toString());
    }
}

QWidget* TableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    // These tests must keep the order used in editorKindFor(); otherwise the other editor methods
    // would look for a different kind of widget than the one made here.
    const QVariant items = index.data(ComboBoxItemsRole);
    if (items.isValid())
        return createComboBox(parent, option, index, items);

    const QVariant dateTime = index.data(DateTimeEditRole);
    if (dateTime.isValid()) {
        auto* editor = new DateTimeEdit(parent);
        // Only the date is set here. The view calls setEditorData() after creating an editor, and
        // that fills in the time as well if the widget is a QDateTimeEdit.
        editor->setDate(dateTime.toDate());
        return editor;
    }
    const QVariant date = index.data(YearMonthDayEditRole);
    if (date.isValid()) {
        auto* editor = new YearMonthDayEdit(parent);
        editor->setDate(date.toDate());
        return editor;
    }

    auto* lineEdit = new LineEdit(parent);
    const QVariant pattern = index.data(LineEditRegExpRole);
    const QVariant limitValue = index.data(LineEditMaxLengthRole);
    // -1 stands for no length limit: without a pattern it means that no validator is installed,
    // with one it is passed on to the validator.
    const int limit = limitValue.isValid() ? limitValue.toInt() : -1;
    // A line edit holds a single validator, so pattern and limit go into the same one. The line
    // edit is its parent and deletes it.
    if (pattern.isValid() && !pattern.toRegExp().isEmpty())
        lineEdit->setValidator(new RegExpValidator(limit, pattern.toRegExp(), lineEdit));
    else if (limit != -1)
        lineEdit->setValidator(new RegExpValidator(limit, lineEdit));
    lineEdit->setText(index.data(Qt::DisplayRole).toString());
    return lineEdit;
}

void TableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    Q_ASSERT(editor);
    if (!editor)
        return;
    // The cell's roles may have changed while its editor was open: only an editor of the kind the
    // roles ask for is treated as such, any other one as Qt's delegate would.
    switch (editorKindFor(index)) {
    case EditorKind::ComboBox:
        // createComboBox() has already chosen the entry; returning here also keeps the user's
        // choice when the view refreshes an open editor after a data change.
        if (qobject_cast<QComboBox*>(editor))
            return;
        break;
    case EditorKind::DateTime:
        if (auto* dateTimeEdit = qobject_cast<QDateTimeEdit*>(editor)) {
            dateTimeEdit->setDateTime(dateTimeOf(index.data(DateTimeEditRole)));
            return;
        }
        break;
    case EditorKind::Date:
        if (auto* dateEdit = qobject_cast<QDateTimeEdit*>(editor)) {
            dateEdit->setDate(index.data(YearMonthDayEditRole).toDate());
            return;
        }
        break;
    case EditorKind::LineEdit:
        break;
    }
    // Reached by line edits and by editors whose kind no longer fits the cell's roles.
    QStyledItemDelegate::setEditorData(editor, index);
}

// Writes the editor's value back under the roles of its kind. A combo box reports through
// SignalComboBoxTextChanged, line edits and mismatched editors through SignalEditingFinished, and
// date editors emit neither.
void TableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_ASSERT(editor);
    Q_ASSERT(model);
    if (!editor || !model)
        return;
    const QString dateFormat = QStringLiteral("yyyy-MM-dd");
    switch (editorKindFor(index)) {
    case EditorKind::ComboBox:
        if (auto* comboBox = qobject_cast<QComboBox*>(editor)) {
            const int current = comboBox->currentIndex();
            model->setData(index, comboBox->currentText(), Qt::EditRole);
            // With no current entry the index is -1, which yields a null icon and invalid item
            // data.
            model->setData(index, comboBox->itemIcon(current), Qt::DecorationRole);
            model->setData(index, current, ComboBoxCurrentIndexRole);
            const QVariant itemData = comboBox->itemData(current);
            if (itemData.isValid())
                model->setData(index, itemData, ComboBoxItemDataRole);
            // Signals are not const while this method is, hence the cast.
            Q_EMIT const_cast<TableDelegate*>(this)->SignalComboBoxTextChanged(index);
            return;
        }
        break;
    case EditorKind::DateTime:
        if (auto* dateTimeEdit = qobject_cast<QDateTimeEdit*>(editor)) {
            // The full value goes to its own role, so the next edit starts from it, while the text
            // shows the date only: 14:30 on 5 March 2024 becomes 2024-03-05.
            model->setData(index, dateTimeEdit->dateTime(), DateTimeEditRole);
            model->setData(index, dateTimeEdit->date().toString(dateFormat), Qt::EditRole);
            return;
        }
        break;
    case EditorKind::Date:
        if (auto* dateEdit = qobject_cast<QDateTimeEdit*>(editor)) {
            model->setData(index, dateEdit->date(), YearMonthDayEditRole);
            model->setData(index, dateEdit->date().toString(dateFormat), Qt::EditRole);
            return;
        }
        break;
    case EditorKind::LineEdit:
        break;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
    Q_EMIT const_cast<TableDelegate*>(this)->SignalEditingFinished(index);
}

void TableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (qobject_cast<QLineEdit*>(editor) && (index.flags() & Qt::ItemIsUserCheckable)) {
        // Leaves the cell's check box visible beside the editor.
        editor->setGeometry(option.rect.adjusted(option.decorationSize.width() + 4, 0, 0, 0));
        return;
    }
    if (qobject_cast<QComboBox*>(editor)) {
        editor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

bool TableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // A pixmap's tooltip takes precedence; the cell's own is considered only when no pixmap
    // supplies one.
    if (event && view && event->type() == QEvent::ToolTip && ShowPixmapToolTip(StandardPixmapRoles, event, view, option, index))
        return true;
    return AbstractItemViewDelegate::helpEvent(event, view, option, index);
}

void TableDelegate::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view)
        return;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // Entering and leaving both reset the cursor; the next move inside a cell decides about
        // the hand.
        view->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::HoverMove: {
        // The hand appears over a pixmap, over a cell whose ItemFlagsRole includes
        // Qt::ItemIsEditable, or where HandCursorRole holds any valid value, even false. The
        // model's own item flags are not consulted.
        const bool clickable = index.isValid()
            && (CheckMousePos(event->pos(), option, index) != NoPixmapRole || (index.data(ItemFlagsRole).toInt() & Qt::ItemIsEditable)
                || index.data(HandCursorRole).isValid());
        view->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    }
    default:
        break;
    }
    // Pixmaps shown only under the mouse appear and disappear with this repaint.
    view->update(index);
}

// Only reports which pixmap lies under the mouse and changes nothing; acting on the role is up to
// the caller.
ItemDataRole TableDelegate::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || !index.isValid())
        return NoPixmapRole;
    return CheckMousePos(event->pos(), option, index);
}

// Draws nothing here; paint() calls it right after the standard pixmaps, under the same show
// condition and with the same alignment.
void TableDelegate::DrawMoreRightPixmap(QPainter*, const QStyleOptionViewItem&, const QModelIndex&, Qt::Alignment) const { }

Qt::Alignment TableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QVariant alignment = index.data(ItemPixmapAlignmentRole);
    return alignment.isValid() ? Qt::Alignment(int(alignment.toUInt())) : Qt::AlignLeft;
}

QStyle::StateFlag TableDelegate::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    return static_cast<QStyle::StateFlag>(index.data(ItemPixmapShowStateFlagRole).toUInt());
}

ItemDataRole TableDelegate::CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return PixmapRoleAt(StandardPixmapRoles, point, option, index);
}

QRect TableDelegate::GetItemPixmapRect(ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const
{
    QRect cell = option.rect;
    // A cell can reach past the visible area, and its right edge is cut there so that
    // right-aligned pixmaps stay in view. A cell from 300 to 500 in a viewport 400 wide ends at
    // 399. Without a view in the option the cell is used as it is.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        cell.setRight(std::min(cell.right(), view->viewport()->rect().right()));
    return LayoutPixmapRect(role, StandardPixmapRoles, cell, index, alignment);
}

// A role without a pixmap gives a null pixmap, whose size is 0 by 0.
QPixmap TableDelegate::ItemPixmap(const QModelIndex& index, ItemDataRole role) { return qvariant_cast<QPixmap>(index.data(role)); }

// Lays out the pixmaps of all the roles together and picks one rectangle, because the place of one
// depends on the sizes of the others.
QRect TableDelegate::LayoutPixmapRect(ItemDataRole role, const QList<ItemDataRole>& roles, const QRect& cell, const QModelIndex& index, Qt::Alignment alignment)
{
    const int position = roles.indexOf(role);
    if (position < 0)
        return QRect();
    QVector<QSize> sizes;
    // Missing pixmaps are kept as empty sizes, so that a role's position in the list is also its
    // position in the layout.
    for (const ItemDataRole pixmapRole : roles)
        sizes.append(ItemPixmap(index, pixmapRole).size());
    return LayoutItemPixmaps(cell, sizes, alignment).at(position);
}

void TableDelegate::DrawItemPixmaps(
    const QList<ItemDataRole>& roles, QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const
{
    for (const ItemDataRole role : roles) {
        const QPixmap pixmap = ItemPixmap(index, role);
        // The rectangle supplies only the position; the pixmap is drawn in its own size.
        if (!pixmap.isNull())
            painter->drawPixmap(GetItemPixmapRect(role, option, index, alignment).topLeft(), pixmap);
    }
}

// Uses the same alignment and rectangles as the drawing, so both must change together.
ItemDataRole TableDelegate::PixmapRoleAt(
    const QList<ItemDataRole>& roles, const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    for (const ItemDataRole role : roles) {
        if (GetItemPixmapRect(role, option, index, alignment).contains(point))
            return role;
    }
    return NoPixmapRole;
}

bool TableDelegate::ShowPixmapToolTip(
    const QList<ItemDataRole>& roles, QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    const int x = event->pos().x();
    for (const ItemDataRole role : roles) {
        const QRect pixmapRect = GetItemPixmapRect(role, option, index, alignment);
        // Only the horizontal position is compared, so the strip above and below a pixmap within
        // the cell shows its tooltip too.
        if (pixmapRect.isNull() || x < pixmapRect.left() || x > pixmapRect.right())
            continue;
        const QVariant toolTip = index.data(ItemPixmapToolTipRole(role));
        // A role without text for a tooltip does not end the search; a later pixmap may still
        // answer.
        if (!toolTip.canConvert<QString>())
            continue;
        // Qt hides the tooltip once the mouse leaves this area, which starts at the pixmap's left
        // edge and has the cell's full height.
        const QRect area(pixmapRect.left(), option.rect.top(), option.rect.right() - pixmapRect.left(), option.rect.height());
        QToolTip::showText(event->globalPos(), PlainTextForDisplay(toolTip.toString()), view, area);
        return true;
    }
    // Tells helpEvent() to go on to the base delegate.
    return false;
}

ItemEditorFactory::ItemEditorFactory() = default;

ItemEditorFactory::~ItemEditorFactory() = default;

}
