/*
 * Paints selected cells as hovered ones by changing the style state before handing over to the
 * base delegate, and fixes the pixmap's alignment and show state for every index.
 */
#include "Table/TreeViewWithLeftPixmapDelegate.h"

namespace kelui {

TreeViewWithLeftPixmapDelegate::TreeViewWithLeftPixmapDelegate(AbstractItemView* view)
    : TableDelegate(view)
{
}

TreeViewWithLeftPixmapDelegate::~TreeViewWithLeftPixmapDelegate() = default;

void TreeViewWithLeftPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!(option.state & QStyle::State_Selected)) {
        TableDelegate::paint(painter, option, index);
        return;
    }
    // The option is const, so a copy is changed. Setting the mouse-over flag also matches the
    // state that ItemPixmapShowStateFlag returns.
    QStyleOptionViewItem hovered(option);
    hovered.state &= ~QStyle::State_Selected;
    hovered.state |= QStyle::State_MouseOver;
    TableDelegate::paint(painter, hovered, index);
}

Qt::Alignment TreeViewWithLeftPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem&, const QModelIndex&) const { return Qt::AlignLeft; }

QStyle::StateFlag TreeViewWithLeftPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex&) const { return QStyle::State_MouseOver; }

}
