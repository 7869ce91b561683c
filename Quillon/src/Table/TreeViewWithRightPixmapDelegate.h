#ifndef QUILLON_TABLE_TREEVIEWWITHRIGHTPIXMAPDELEGATE_H
#define QUILLON_TABLE_TREEVIEWWITHRIGHTPIXMAPDELEGATE_H

#include "quillon_export.h"

#include "Table/TableDelegate.h"

namespace kelui {

/**
 * A table delegate whose cell pixmaps sit at the cell's right end (its left end in a right-to-left
 * layout) and show only while the mouse is over the row; the cells' alignment and show-state
 * roles are not read.
 */
class QUILLON_EXPORT TreeViewWithRightPixmapDelegate : public TableDelegate {
    Q_OBJECT

public:
    explicit TreeViewWithRightPixmapDelegate(kelui::AbstractItemView* view);
    ~TreeViewWithRightPixmapDelegate() override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const override;
};

}

#endif
