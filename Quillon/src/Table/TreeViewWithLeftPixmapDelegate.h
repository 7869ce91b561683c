#ifndef QUILLON_TABLE_TREEVIEWWITHLEFTPIXMAPDELEGATE_H
#define QUILLON_TABLE_TREEVIEWWITHLEFTPIXMAPDELEGATE_H

#include "quillon_export.h"

#include "Table/TableDelegate.h"

namespace kelui {

/**
 * A table delegate whose cell pixmaps sit at the cell's left end and show while the mouse is over
 * the row and on selected rows, which are painted like hovered rows instead of highlighted; the
 * cells' alignment and show-state roles are not read. Cells without pixmap roles paint as a plain
 * table delegate's.
 */
class QUILLON_EXPORT TreeViewWithLeftPixmapDelegate : public TableDelegate {
    Q_OBJECT

public:
    explicit TreeViewWithLeftPixmapDelegate(kelui::AbstractItemView* view);
    ~TreeViewWithLeftPixmapDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const override;
};

}

#endif
