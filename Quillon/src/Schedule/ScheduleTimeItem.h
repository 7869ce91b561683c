#ifndef QUILLON_SCHEDULE_SCHEDULETIMEITEM_H
#define QUILLON_SCHEDULE_SCHEDULETIMEITEM_H

#include "quillon_export.h"

#include "Schedule/ScheduleData.h"

#include <QGraphicsObject>
#include <QPoint>
#include <QPointer>
#include <QTime>

class QGraphicsScene;

namespace kelui {

/**
 * One period of a day as a coloured bar on the day's track. The middle of the bar moves it, the
 * edges (two pixels each, one for a one-pixel bar) stretch it; a drag stops at the track's ends
 * and flush against the neighbouring bars, and a stretched bar keeps at least one pixel. The
 * times follow the pixels and are pulled in to the neighbours' times where they would overlap.
 *
 * The bar does not add itself to its scene; every item of that scene must be a period bar. A
 * press reports the bar's times even while it is not editable; Qt's own dragging of movable
 * items never runs.
 */
class QUILLON_EXPORT ScheduleTimeItem : public QGraphicsObject {
    Q_OBJECT

public:
    explicit ScheduleTimeItem(QGraphicsScene* scene);
    ~ScheduleTimeItem() override;

    /**
     * Places the bar at x with the width. With both times null the times come from the pixels,
     * corrected against the neighbours; otherwise begin is kept and end follows the 23:59 rule.
     * With emitChange the bar reports itself; without a view on the scene the reported point is
     * null.
     */
    void SetGeometry(int x, int width, QTime begin, QTime end, bool emitChange);
    void GetGeometry(QTime& begin, QTime& end) const;
    void SetItemType(ScheduleData::ScheduleItemType type);
    ScheduleData::ScheduleItemType GetItemType() const;
    /** Whether the bar may be moved and resized; true by default. */
    void SetEnableEdit(bool enable);
    QRectF GetBorderRect() const;
    int GetWidth() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /** A move step limited by the track's ends and the neighbours; y is always 0. */
    QPointF GetEnableMove(const QPointF& step);
    /** A resize step of the dragged edge, limited as a move and so that one pixel remains. */
    QPointF GetEnableSize(const QPointF& step);

Q_SIGNALS:
    /** The times and a global point next to which the owner opens its time editor. */
    void SignalTimeItemChange(QTime begin, QTime end, QPoint globalPos);
    /** The times were changed by a drag or by SetGeometry() with emitChange. */
    void SignalTimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QTime PosToTime(int x) const;
    void TimeCorrection();
    int GetMouseType(const QPointF& pos);
    void Neighbours(ScheduleTimeItem** previous, ScheduleTimeItem** next) const;
    void SetViewsCursor(int shape, bool unset);
    QRectF SceneBarRect() const;

    QRectF m_rectTrack;
    int m_nWidth = 0;
    bool m_bMoving = false;
    QPointF m_ptMovePress;
    QPointF m_ptMoveApplied;
    bool m_bResizing = false;
    QPointF m_ptResizePress;
    QPointF m_ptResizeApplied;
    int m_nEdge = 0;
    QPointer<QGraphicsScene> m_pScene;
    bool m_bEditable = true;
    ScheduleData::ScheduleItemType m_type = ScheduleData::Continuous;
    QTime m_begin;
    QTime m_end;
};

}

#endif
