#include "Table/HeaderView.h"

#include "PublicControlFunc.h"
#include "Table/ItemDataRole.h"
#include "Table/RowCheckStates.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QTreeView>

namespace kelui {

HeaderView::HeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
    // Qt's headers cut a long title off at the section's edge.
    setTextElideMode(Qt::ElideRight);
    // Titles begin where their cells' texts do: Qt centres them, over cells that begin on the left.
    if (orientation == Qt::Horizontal)
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A wrapping title's lines, and so the header's height, follow its section's width.
    connect(this, &QHeaderView::sectionResized, this, [this](int section) {
        if (!WrapsTitle(section))
            return;
        headerDataChanged(this->orientation(), section, section);
        updateGeometry();
        Q_EMIT geometriesChanged();
    });
}

HeaderView::HeaderView(QWidget* parent)
    : HeaderView(Qt::Vertical, parent)
{
}

HeaderView::~HeaderView() = default;

void HeaderView::SetAutoChangeCheckbox(bool autoChange) { m_bAutoChangeCheckbox = autoChange; }

void HeaderView::setModel(QAbstractItemModel* newModel)
{
    QAbstractItemModel* const oldModel = model();
    if (newModel == oldModel)
        return;
    // A model destroyed first has taken its connections along; model() then is Qt's empty model.
    if (oldModel) {
        disconnect(oldModel, &QAbstractItemModel::dataChanged, this, &HeaderView::OnDataChanged);
        disconnect(oldModel, &QAbstractItemModel::rowsRemoved, this, &HeaderView::OnRowsRemoved);
        disconnect(oldModel, &QAbstractItemModel::rowsInserted, this, &HeaderView::OnRowsInserted);
        disconnect(oldModel, &QAbstractItemModel::modelReset, this, &HeaderView::OnUpdateCheckState);
        disconnect(oldModel, &QAbstractItemModel::layoutChanged, this, &HeaderView::OnUpdateCheckState);
    }
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    connect(newModel, &QAbstractItemModel::dataChanged, this, &HeaderView::OnDataChanged);
    connect(newModel, &QAbstractItemModel::rowsRemoved, this, &HeaderView::OnRowsRemoved);
    connect(newModel, &QAbstractItemModel::rowsInserted, this, &HeaderView::OnRowsInserted);
    // A reset refills the rows without a row signal, and a layout change may bring rows and take
    // others away (a proxy's invalidate()): the box would go on showing the rows that were.
    connect(newModel, &QAbstractItemModel::modelReset, this, &HeaderView::OnUpdateCheckState);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, &HeaderView::OnUpdateCheckState);

    for (int section = 0; section < count(); ++section) {
        const QVariant width = newModel->headerData(section, orientation(), HeaderSectionWidthRole);
        if (width.isValid())
            resizeSection(section, width.toInt());
    }
    // The rows may have changed while no header watched them.
    OnUpdateCheckState();
}

void HeaderView::OnDataChanged(const QModelIndex& topLeft)
{
    if (!m_bWritingRows && topLeft.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void HeaderView::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    // Rows arrive one at a time while a list fills; recounting every row each time made filling
    // quadratic. With nothing ticked and no ticked row among the new ones the answer stays unchecked.
    QAbstractItemModel* const itemModel = model();
    if (itemModel && !parent.isValid() && !dynamic_cast<const RowCheckStates*>(itemModel)
        && itemModel->headerData(0, orientation(), Qt::CheckStateRole).toInt() == Qt::Unchecked) {
        bool anyChecked = false;
        for (int row = first; row <= last && !anyChecked; ++row)
            anyChecked = itemModel->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        if (!anyChecked)
            return;
    }
    OnUpdateCheckState();
}

void HeaderView::OnRowsRemoved(const QModelIndex& parent)
{
    // Rows leave one at a time as a list empties; recounting the rows left each time made a wave of
    // departures quadratic. With nothing ticked, taking rows away leaves nothing ticked.
    QAbstractItemModel* const itemModel = model();
    if (itemModel && !parent.isValid() && itemModel->headerData(0, orientation(), Qt::CheckStateRole).toInt() == Qt::Unchecked)
        return;
    OnUpdateCheckState();
}

void HeaderView::OnUpdateCheckState()
{
    QAbstractItemModel* const itemModel = model();
    if (!itemModel)
        return;
    const QVariant current = itemModel->headerData(0, orientation(), Qt::CheckStateRole);
    if (!current.isValid())
        return;

    const int rows = itemModel->rowCount();
    int checked = 0;
    // A model that keeps its count answers at once: a pass over every row at each tick made
    // ticking rows one by one quadratic.
    if (const auto* const rowStates = dynamic_cast<const RowCheckStates*>(itemModel)) {
        checked = rowStates->checkedRowCount();
    } else {
        for (int row = 0; row < rows; ++row) {
            const QVariant state = itemModel->index(row, 0).data(Qt::CheckStateRole);
            if (state.isValid() && state.toInt() == Qt::Checked)
                ++checked;
        }
    }

    Qt::CheckState state = Qt::PartiallyChecked;
    if (checked == 0)
        state = Qt::Unchecked;
    else if (checked == rows)
        state = Qt::Checked;
    else {
        const QVariant checkableRows = itemModel->headerData(0, orientation(), CheckableRowCountRole);
        if (checkableRows.isValid() && checkableRows.toInt() == checked)
            state = Qt::Checked;
    }
    if (state == current.toInt())
        return;

    {
        const QSignalBlocker blocker(itemModel);
        itemModel->setHeaderData(0, orientation(), state, Qt::CheckStateRole);
    }
    viewport()->update();
    Q_EMIT SignalCheckStateChanged(state);
}

bool HeaderView::viewportEvent(QEvent* event)
{
    QAbstractItemModel* const itemModel = model();
    if (event->type() == QEvent::ToolTip && itemModel) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int section = logicalIndexAt(help->pos());
        if (section >= 0 && !itemModel->headerData(section, orientation(), Qt::ToolTipRole).isValid() && IsTitleElided(section)) {
            const QString title = itemModel->headerData(section, orientation(), Qt::DisplayRole).toString();
            QToolTip::showText(help->globalPos(), PlainTextForDisplay(title), this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

void HeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!IsCheckBoxRelease(event->pos())) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const Qt::CheckState state = model()->headerData(0, orientation(), Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    QPointer<HeaderView> self(this);
    Q_EMIT SignalHeadClicked(state);
    if (self && m_bAutoChangeCheckbox)
        CheckAllRows(state);
}

void HeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionViewItem itemOption;
    InitStyleOptionViewItemV4(&itemOption, logicalIndex);
    if (!(itemOption.features & QStyleOptionViewItem::HasCheckIndicator)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }

    QStyleOptionHeader headerOption;
    initStyleOption(&headerOption);
    headerOption.rect = rect;
    headerOption.section = logicalIndex;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        headerOption.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;

    itemOption.textElideMode = textElideMode();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &headerOption, painter, this);
    style()->drawControl(QStyle::CE_ItemViewItem, &itemOption, painter, this);
    painter->restore();
}

QSize HeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    QAbstractItemModel* const itemModel = model();
    if (!itemModel)
        return size;
    size.rheight() += WrappedTitleExtraHeight(logicalIndex);
    if (size.width() >= 0)
        return size;

    QFont titleFont = font();
    const QVariant fontValue = itemModel->headerData(logicalIndex, orientation(), Qt::FontRole);
    if (fontValue.isValid() && fontValue.canConvert<QFont>())
        titleFont = qvariant_cast<QFont>(fontValue);
    titleFont.setBold(true);
    const QString title = itemModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    int width = QFontMetrics(titleFont).horizontalAdvance(title) + 4 + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (itemModel->headerData(logicalIndex, orientation(), Qt::CheckStateRole).isValid())
        width += 18;
    size.setWidth(width);
    return size;
}

void HeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const
{
    option->initFrom(this);
    option->widget = this;
    option->font = font();
    option->displayAlignment = defaultAlignment();
    if (QAbstractItemModel* const itemModel = model()) {
        const QVariant checkState = itemModel->headerData(section, orientation(), Qt::CheckStateRole);
        if (checkState.isValid()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = static_cast<Qt::CheckState>(checkState.toInt());
        }
        const QVariant title = itemModel->headerData(section, orientation(), Qt::DisplayRole);
        if (!title.isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = title.toString();
        }
        const QVariant alignment = itemModel->headerData(section, orientation(), Qt::TextAlignmentRole);
        if (alignment.isValid())
            option->displayAlignment = static_cast<Qt::Alignment>(alignment.toInt());
    }
    option->viewItemPosition = QStyleOptionViewItem::OnlyOne;

    const QRect area = viewport()->rect();
    if (orientation() == Qt::Horizontal)
        option->rect = QRect(sectionViewportPosition(section), area.top(), sectionSize(section), area.height());
    else
        option->rect = QRect(area.left(), sectionViewportPosition(section), area.width(), sectionSize(section));
    // A tree draws its top-level rows one indentation in, past the branch mark's place: the box of
    // the tree's column stands over the rows' boxes.
    const auto* tree = qobject_cast<const QTreeView*>(parentWidget());
    if (tree && orientation() == Qt::Horizontal && tree->rootIsDecorated() && tree->header() == this) {
        const int treeColumn = tree->treePosition() >= 0 ? tree->treePosition() : logicalIndex(0);
        if (section == treeColumn) {
            if (isRightToLeft())
                option->rect.adjust(0, 0, -tree->indentation(), 0);
            else
                option->rect.adjust(tree->indentation(), 0, 0, 0);
        }
    }
}

bool HeaderView::IsCheckBoxRelease(const QPoint& position) const
{
    QAbstractItemModel* const itemModel = model();
    if (!itemModel || !sectionsClickable())
        return false;
    if (!itemModel->headerData(0, orientation(), Qt::CheckStateRole).isValid() || !itemModel->headerData(0, orientation(), HeaderCheckableRole).toBool())
        return false;
    // Only section 0's box selects all rows: a release on another section's box is an ordinary
    // section click.
    if (logicalIndexAt(position) != 0)
        return false;
    QStyleOptionViewItem option;
    InitStyleOptionViewItemV4(&option, 0);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(position);
}

bool HeaderView::WrapsTitle(int section) const
{
    QAbstractItemModel* const itemModel = model();
    if (!itemModel || orientation() != Qt::Horizontal || section < 0 || section >= count())
        return false;
    const QVariant alignment = itemModel->headerData(section, orientation(), Qt::TextAlignmentRole);
    return (alignment.isValid() ? alignment.toInt() : int(defaultAlignment())) & Qt::TextWordWrap;
}

// The height a wrapping title's further lines take at its section's width: the style paints the
// title wrapped within the section's label rectangle, and sizes the section for one line.
int HeaderView::WrappedTitleExtraHeight(int section) const
{
    if (!WrapsTitle(section))
        return 0;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = section;
    option.text = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
    const QVariant fontValue = model()->headerData(section, orientation(), Qt::FontRole);
    if (fontValue.isValid() && fontValue.canConvert<QFont>())
        option.fontMetrics = QFontMetrics(qvariant_cast<QFont>(fontValue));
    option.rect = QRect(0, 0, sectionSize(section), option.fontMetrics.height());
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    if (option.text.isEmpty() || room <= 0)
        return 0;
    const int wrapped = option.fontMetrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, option.text).height();
    return qMax(0, wrapped - option.fontMetrics.size(0, option.text).height());
}

// The room QHeaderView::paintSection elides a title to, or the item text's room beside a box.
bool HeaderView::IsTitleElided(int section) const
{
    if (WrapsTitle(section) && textElideMode() == Qt::ElideNone)
        return false;
    QStyleOptionViewItem itemOption;
    InitStyleOptionViewItemV4(&itemOption, section);
    if (itemOption.features & QStyleOptionViewItem::HasCheckIndicator) {
        const QRect room = style()->subElementRect(QStyle::SE_ItemViewItemText, &itemOption, this);
        return itemOption.fontMetrics.horizontalAdvance(itemOption.text) > room.width();
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = itemOption.rect;
    option.section = section;
    option.text = itemOption.text;
    option.textAlignment = itemOption.displayAlignment;
    const QVariant decoration = model()->headerData(section, orientation(), Qt::DecorationRole);
    option.icon = qvariant_cast<QIcon>(decoration);
    if (option.icon.isNull())
        option.icon = qvariant_cast<QPixmap>(decoration);
    int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const auto arrowAlignment = static_cast<Qt::Alignment>(style()->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, this));
    if (isSortIndicatorShown() && sortIndicatorSection() == section && (arrowAlignment & Qt::AlignVCenter))
        margin += style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    if (!option.icon.isNull())
        margin += style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QRect room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    return option.fontMetrics.horizontalAdvance(option.text) > room.width() - margin;
}

void HeaderView::CheckAllRows(Qt::CheckState state)
{
    // A receiver of the click may have deleted the model, which leaves the header none.
    QAbstractItemModel* const itemModel = model();
    if (!itemModel)
        return;
    // The rows' own change notices would recompute the box once per row; it is done once below.
    QPointer<HeaderView> self(this);
    m_bWritingRows = true;
    const int rows = itemModel->rowCount();
    // One change for all rows where the model can make it: a notice per row took its receivers a
    // pass over the ticked rows each, and the view a repaint each.
    auto* const rowStates = dynamic_cast<RowCheckStates*>(itemModel);
    if (rowStates && rows > 0) {
        rowStates->setRowsCheckState(0, rows - 1, state);
    } else {
        const QPointer<QAbstractItemModel> guardedModel(itemModel);
        for (int row = 0; row < rows && self && guardedModel; ++row)
            itemModel->setData(itemModel->index(row, 0), state, Qt::CheckStateRole);
    }
    // A receiver of the rows' notice may have deleted the header.
    if (!self)
        return;
    m_bWritingRows = false;
    OnUpdateCheckState();
}

}
