#ifndef QUILLON_TABLE_MORERIGHTPIXMAPDELEGATE_H
#define QUILLON_TABLE_MORERIGHTPIXMAPDELEGATE_H

#include "quillon_export.h"

#include "Table/TableDelegate.h"

namespace kelui {

/**
 * A table delegate with two further cell pixmaps (MoreRightPixmap1Role, MoreRightPixmap2Role), with
 * their own tool tips and clicks, placed after the three standard ones. In a right layout the
 * standard pixmaps move left to make room for them; without standard pixmaps they start 4 pixels
 * inside the cell's left edge, whatever the alignment.
 */
class QUILLON_EXPORT MoreRightPixmapDelegate : public TableDelegate {
    Q_OBJECT

public:
    explicit MoreRightPixmapDelegate(kelui::AbstractItemView* view);
    ~MoreRightPixmapDelegate() override;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;

protected:
    void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const override;
    kelui::ItemDataRole CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QRect GetItemPixmapRect(kelui::ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const override;
};

}

#endif
