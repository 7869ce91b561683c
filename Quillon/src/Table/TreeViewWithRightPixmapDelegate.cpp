/*
 * Overrides two choices of the table delegate: the side follows the option's layout direction, and
 * the mouse-over flag is returned for every index, so neither override reads the model.
 */
#include "Table/TreeViewWithRightPixmapDelegate.h"

namespace kelui {

TreeViewWithRightPixmapDelegate::TreeViewWithRightPixmapDelegate(AbstractItemView* view)
    : TableDelegate(view)
{
}

TreeViewWithRightPixmapDelegate::~TreeViewWithRightPixmapDelegate() = default;

Qt::Alignment TreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return option.direction == Qt::LeftToRight ? Qt::AlignRight : Qt::AlignLeft;
}

QStyle::StateFlag TreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex&) const { return QStyle::State_MouseOver; }

}
