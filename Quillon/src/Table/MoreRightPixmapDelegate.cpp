/*
 * Adds a second group of cell pixmaps by running the inherited drawing, hit-test and tool-tip
 * helpers over its own role list. Tool tips try the extra pixmaps first, hit tests the standard
 * ones. GetItemPixmapRect() ties the groups together: it calls itself for the standard rectangles
 * and places the extra ones after them.
 */
#include "Table/MoreRightPixmapDelegate.h"

#include <QHelpEvent>

#include <algorithm>

namespace kelui {

namespace {

    const QList<ItemDataRole> ExtraPixmapRoles = { MoreRightPixmap1Role, MoreRightPixmap2Role };

}

MoreRightPixmapDelegate::MoreRightPixmapDelegate(AbstractItemView* view)
    : TableDelegate(view)
{
}

MoreRightPixmapDelegate::~MoreRightPixmapDelegate() = default;

bool MoreRightPixmapDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip && ShowPixmapToolTip(ExtraPixmapRoles, event, view, option, index))
        return true;
    return TableDelegate::helpEvent(event, view, option, index);
}

void MoreRightPixmapDelegate::DrawMoreRightPixmap(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const
{
    DrawItemPixmaps(ExtraPixmapRoles, painter, option, index, alignment);
}

ItemDataRole MoreRightPixmapDelegate::CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ItemDataRole standardRole = TableDelegate::CheckMousePos(point, option, index);
    return standardRole != NoPixmapRole ? standardRole : PixmapRoleAt(ExtraPixmapRoles, point, option, index);
}

QRect MoreRightPixmapDelegate::GetItemPixmapRect(ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const
{
    if (!ExtraPixmapRoles.contains(role)) {
        if (!(alignment & Qt::AlignRight))
            return TableDelegate::GetItemPixmapRect(role, option, index, alignment);
        // Each extra pixmap that is set takes its width plus 4 off a copy of the cell: two of 16
        // pixels move right() from 99 to 59.
        QStyleOptionViewItem narrowed(option);
        for (const ItemDataRole extraRole : ExtraPixmapRoles) {
            const QPixmap pixmap = ItemPixmap(index, extraRole);
            if (!pixmap.isNull())
                narrowed.rect.setRight(narrowed.rect.right() - (pixmap.width() + 4));
        }
        return TableDelegate::GetItemPixmapRect(role, narrowed, index, alignment);
    }

    QRect lastStandard;
    // Goes from the last role back, so the first rectangle found is the rightmost standard pixmap,
    // already moved left by the branch above in a right layout.
    for (const ItemDataRole standardRole : { ItemPixmap3Role, ItemPixmap2Role, ItemPixmap1Role }) {
        lastStandard = GetItemPixmapRect(standardRole, option, index, alignment);
        if (!lastStandard.isNull())
            break;
    }
    QRect rest = option.rect;
    // The extra pixmaps go left-aligned into what remains beyond that pixmap; max() keeps the edge
    // from falling left of the cell.
    if (!lastStandard.isNull())
        rest.setLeft(std::max(option.rect.left(), lastStandard.right()));
    return LayoutPixmapRect(role, ExtraPixmapRoles, rest, index, Qt::AlignLeft);
}

}
