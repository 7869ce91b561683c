#ifndef QUILLON_TABLE_ABSTRACTITEMVIEWDELEGATE_H
#define QUILLON_TABLE_ABSTRACTITEMVIEWDELEGATE_H

#include "quillon_export.h"

#include "Table/ItemDataRole.h"

#include <QColor>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class QHoverEvent;
class QMouseEvent;

namespace kelui {

/** A row's view-item option (version 5) with the view's grid-line switch and colour, handed to AbstractItemViewDelegate::PaintOther(). */
class QUILLON_EXPORT StyleOptionViewItemV5 : public QStyleOptionViewItem {
public:
    enum StyleOptionVersion { Version = 5 };

    StyleOptionViewItemV5();
    StyleOptionViewItemV5(const QStyleOptionViewItem& other);
    StyleOptionViewItemV5(const StyleOptionViewItemV5& other) = default;
    StyleOptionViewItemV5& operator=(const StyleOptionViewItemV5& other) = default;

    bool showGridLine = true;
    QColor gridLineColor;
};

/**
 * The default delegate of the toolkit's item views: draws the grid line under each row and shows
 * a cell's tool tip, or its text when it has none.
 *
 * The views call the slots OnMouseEvent() and OnHoverEvent() by name, so a derived delegate (with
 * Q_OBJECT) replaces them by declaring slots of the same signature; spell the return type of
 * OnMouseEvent as kelui::ItemDataRole there, or the views' call does not reach it.
 */
class QUILLON_EXPORT AbstractItemViewDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit AbstractItemViewDelegate(QObject* parent = nullptr);
    ~AbstractItemViewDelegate() override;

    /** Called by the view after each row, with the whole row's rectangle: draws the grid line along its bottom edge when the option's switch is on. */
    virtual void PaintOther(QPainter* painter, const kelui::StyleOptionViewItemV5& option, const QModelIndex& index) const;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    /** Does nothing. */
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index);
    /** The cell pixmap under the mouse: NoPixmapRole here. */
    kelui::ItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index);
};

}

#endif
