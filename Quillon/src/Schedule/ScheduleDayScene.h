#ifndef QUILLON_SCHEDULE_SCHEDULEDAYSCENE_H
#define QUILLON_SCHEDULE_SCHEDULEDAYSCENE_H

#include "quillon_export.h"

#include "Schedule/ScheduleData.h"

#include <QGraphicsScene>
#include <QPoint>
#include <QPointer>
#include <QTime>

namespace kelui {

class ScheduleTimeItem;

/**
 * One day of the weekly schedule: a scene holding the day's period bars. A press on empty track
 * and a drag draw a new bar of the current type, up to the maximum number of bars (8 by default;
 * a day already holding that many, or more, draws nothing). Times typed into the time editor go
 * to the bar that last reported a change, and are refused with a notification when they are out
 * of order, shorter than one pixel or overlap another bar.
 *
 * The scene owns its bars. Loading with AddTimeItem() checks neither the maximum nor overlaps.
 */
class QUILLON_EXPORT ScheduleDayScene : public QGraphicsScene {
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    /** Adds a bar with the times as given; a period with an invalid time or shorter than one pixel is not added. */
    void AddTimeItem(QTime begin, QTime end, ScheduleData::ScheduleItemType type);
    /** Applies typed times to the last changed bar, or refuses them with a notification over parent. */
    void ModifyTimeItemLastSelect(QTime begin, QTime end, QWidget* parent);
    /** The bars in insertion order. */
    QList<ScheduleTimeItem*> TimeItems() const;
    /** Whether the bars may be moved and resized; passed to every bar. */
    void SetEnableEdit(bool enable);
    /** Gives the type to the first selected bar, when there is one. */
    void SetSelectTimeItemType(ScheduleData::ScheduleItemType type);
    ScheduleData::ScheduleItemType GetItemType() const;
    /** Whether this is the week's current day; only then are selected bars outlined and deleted. */
    void SetSelected(bool selected);
    bool IsSelected() const;
    /** Emits SetSaveBtnEnable() first when the flag changes. */
    void SetModify(bool modified);
    bool HasModify() const;
    /** Accepted from 0 to 8 only. */
    void SetMaxItemNum(int maximum);
    int GetMaxItemNum() const;
    /** Limits the x of a drawing drag to the track and to the drawn bar's neighbours. */
    QPointF GetRealMoveSize(QPointF pos) const;

public Q_SLOTS:
    void OnTimeItemSelectChange();
    /** The type of bars drawn from now on; existing bars keep theirs. */
    void OnTypeChange(ScheduleData::ScheduleItemType type);
    void OnTimeItemModify();
    /** Deletes the selected bars; nothing at all unless this is the selected day. */
    void DeleteSelectItem();
    void OnTimeItemChangeInScene(QTime begin, QTime end, QPoint globalPos);

Q_SIGNALS:
    void SignalTimeItemChange(QTime begin, QTime end, QPoint globalPos);
    void SignalTimeItemDeleteSelect();
    /** For hosts; the scene itself never emits it. */
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool enable);
    void SignalScenceSelect(bool selected);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScheduleTimeItem* NewTimeItem(ScheduleData::ScheduleItemType type);
    int TimeToPos(const QTime& time) const;
    bool IsOverlap(const QTime& begin1, const QTime& end1, const QTime& begin2, const QTime& end2) const;

    bool m_bDrawing = false;
    bool m_bEditable = true;
    QRectF m_rectTrack;
    // Guarded: a clear or a Delete may take the bar away while a reference to it is kept.
    QPointer<ScheduleTimeItem> m_pDrawingItem;
    QPointF m_ptDrawingStart;
    ScheduleData::ScheduleItemType m_type = ScheduleData::Continuous;
    bool m_bSelected = false;
    bool m_bModified = false;
    int m_nMaxItemNum = 8;
    QPointer<ScheduleTimeItem> m_pLastChangedItem;
};

}

#endif
