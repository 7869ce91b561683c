/*
 * Runs one day's track: it creates the period bars, lets the user draw new ones with the mouse,
 * and applies typed times to an existing one. Loaded and drawn bars both come from NewTimeItem(),
 * which wires their signals to the scene; the scene remembers which bar reported last and passes
 * its times on to the host. Drawing is a small state machine: a press arms it, the first move
 * creates the bar, later moves resize it and the release ends it. Bars are placed by pixel, with
 * times mapped over the track's width.
 */
#include "Schedule/ScheduleDayScene.h"

#include "Dialogs/WarnDlg.h"
#include "Schedule/ScheduleTimeItem.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>

#include <algorithm>

namespace kelui {

ScheduleDayScene::ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
    , m_rectTrack(x, y, width, height)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // QGraphicsScene would delete the bars only after this part is gone, reporting the lost
    // selection from a half-destroyed scene to owners that may be going as well.
    blockSignals(true);
    clear();
}

// The scene owns the bar from addItem() on. The stored edit flag is applied here, so a bar made
// after SetEnableEdit() follows it too.
ScheduleTimeItem* ScheduleDayScene::NewTimeItem(ScheduleData::ScheduleItemType type)
{
    auto* item = new ScheduleTimeItem(this);
    item->SetEnableEdit(m_bEditable);
    item->SetItemType(type);
    addItem(item);
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::OnTimeItemChangeInScene);
    connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::AddTimeItem(QTime begin, QTime end, ScheduleData::ScheduleItemType type)
{
    // An invalid time has no place on the track: it would be drawn left of midnight.
    if (!begin.isValid() || !end.isValid())
        return;
    const int x1 = TimeToPos(begin);
    const int x2 = TimeToPos(end);
    // Rounding decides what is too short: 08:00-08:01 gives 192 to 192 and is dropped, while
    // 08:01-08:02 gives 192 to 193 and is kept. A period whose end lies before its begin by a
    // pixel or more has a negative width and is dropped as well.
    if (x2 - x1 < 1)
        return;
    NewTimeItem(type)->SetGeometry(x1, x2 - x1, begin, end, false);
}

void ScheduleDayScene::ModifyTimeItemLastSelect(QTime begin, QTime end, QWidget* parent)
{
    // Null until a bar has reported a change, and again once that bar is deleted.
    if (!m_pLastChangedItem)
        return;
    if (!(begin < end)) {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("the start time should be earlier than the end time."), parent, false, false, false);
        return;
    }
    const int x1 = TimeToPos(begin);
    const int x2 = TimeToPos(end);
    if (x2 - x1 <= 0) {
        InformationDlg::ShowInformationAtScreenRightBottom(
            tr("The time interval is too short, please enlarge the time interval."), parent, false, false, false);
        return;
    }
    const QList<ScheduleTimeItem*> items = TimeItems();
    for (ScheduleTimeItem* item : items) {
        // The bar's old times must not count against its new ones, or a small shift would be
        // refused as an overlap with itself.
        if (item == m_pLastChangedItem)
            continue;
        QTime otherBegin;
        QTime otherEnd;
        item->GetGeometry(otherBegin, otherEnd);
        if (IsOverlap(begin, end, otherBegin, otherEnd)) {
            InformationDlg::ShowInformationAtScreenRightBottom(
                tr("There is overlap with the other period of time in the same day."), parent, false, false, false);
            return;
        }
    }
    m_pLastChangedItem->SetGeometry(x1, x2 - x1, begin, end, true);
}

QList<ScheduleTimeItem*> ScheduleDayScene::TimeItems() const
{
    QList<ScheduleTimeItem*> result;
    // Ascending order lists siblings of equal Z value as they were inserted. Items that are not
    // bars fail the cast and are left out.
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (auto* bar = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject()))
            result.append(bar);
    }
    return result;
}

void ScheduleDayScene::DeleteSelectItem()
{
    // The host's delete signal reaches all days at once; this test confines it to the current one.
    if (!m_bSelected)
        return;
    // selectedItems() returns a list of its own, so deleting bars does not disturb the loop.
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected)
        delete item;
    SetModify(true);
    Q_EMIT SignalTimeItemDeleteSelect();
}

void ScheduleDayScene::SetEnableEdit(bool enable)
{
    m_bEditable = enable;
    const QList<ScheduleTimeItem*> items = TimeItems();
    for (ScheduleTimeItem* item : items)
        item->SetEnableEdit(enable);
}

void ScheduleDayScene::SetSelectTimeItemType(ScheduleData::ScheduleItemType type)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (auto* bar = qobject_cast<ScheduleTimeItem*>(selected.first()->toGraphicsObject()))
        bar->SetItemType(type);
}

void ScheduleDayScene::OnTypeChange(ScheduleData::ScheduleItemType type) { m_type = type; }

ScheduleData::ScheduleItemType ScheduleDayScene::GetItemType() const { return m_type; }

void ScheduleDayScene::SetSelected(bool selected)
{
    if (m_bSelected == selected)
        return;
    m_bSelected = selected;
    update();
}

bool ScheduleDayScene::IsSelected() const { return m_bSelected; }

void ScheduleDayScene::SetModify(bool modified)
{
    if (m_bModified == modified)
        return;
    // A receiver may delete the scene, so the member is written only if the scene survived. During
    // the signal HasModify() still returns the old value.
    QPointer<ScheduleDayScene> self(this);
    Q_EMIT SetSaveBtnEnable(modified);
    if (self)
        m_bModified = modified;
}

bool ScheduleDayScene::HasModify() const { return m_bModified; }

void ScheduleDayScene::SetMaxItemNum(int maximum)
{
    // Zero is accepted and stops drawing, since no bar count is below it.
    if (maximum < 0 || maximum > 8)
        return;
    m_nMaxItemNum = maximum;
}

int ScheduleDayScene::GetMaxItemNum() const { return m_nMaxItemNum; }

void ScheduleDayScene::OnTimeItemModify() { SetModify(true); }

void ScheduleDayScene::OnTimeItemChangeInScene(QTime begin, QTime end, QPoint globalPos)
{
    // Outside a signal from a bar sender() gives no bar, and the remembered one stays.
    if (auto* bar = qobject_cast<ScheduleTimeItem*>(sender()))
        m_pLastChangedItem = bar;
    Q_EMIT SignalTimeItemChange(begin, end, globalPos);
}

void ScheduleDayScene::OnTimeItemSelectChange() { Q_EMIT SignalScenceSelect(!selectedItems().isEmpty()); }

int ScheduleDayScene::TimeToPos(const QTime& time) const { return ScheduleTimeToPos(m_rectTrack.width(), time); }

bool ScheduleDayScene::IsOverlap(const QTime& begin1, const QTime& end1, const QTime& begin2, const QTime& end2) const
{
    return ScheduleOverlap(begin1, end1, begin2, end2);
}

QPointF ScheduleDayScene::GetRealMoveSize(QPointF pos) const
{
    QList<ScheduleTimeItem*> bars = TimeItems();
    // Sorted by x, the drawn bar's neighbours sit directly before and after it. The drag follows
    // their facing edges: with a bar covering 100 to 150 on the left, a pointer at 120 is held at
    // 150. Without a drawn bar the index is -1 and the track's edges alone limit the position.
    std::stable_sort(bars.begin(), bars.end(), [](const ScheduleTimeItem* a, const ScheduleTimeItem* b) { return a->x() < b->x(); });
    const int index = bars.indexOf(m_pDrawingItem.data());
    if (index > 0) {
        const qreal previousRight = bars.at(index - 1)->x() + bars.at(index - 1)->GetWidth();
        if (previousRight > pos.x())
            pos.setX(previousRight);
    }
    if (index >= 0 && index + 1 < bars.size()) {
        const qreal nextLeft = bars.at(index + 1)->x();
        if (nextLeft < pos.x())
            pos.setX(nextLeft);
    }
    if (m_rectTrack.right() < pos.x())
        pos.setX(m_rectTrack.right());
    else if (m_rectTrack.left() > pos.x())
        pos.setX(m_rectTrack.left());
    return pos;
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qDebug("ScheduleDayScene::mousePressEvent");
    // The base class goes first because it updates the selection, which the test below reads:
    // drawing starts only with nothing selected.
    QGraphicsScene::mousePressEvent(event);
    // At least, not exactly, the maximum: a day loaded or lowered past it must not grow further.
    if (selectedItems().isEmpty() && !m_bDrawing && TimeItems().size() < m_nMaxItemNum) {
        // No bar exists yet, so a click without a move leaves the track as it was.
        m_bDrawing = true;
        m_ptDrawingStart = event->scenePos();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bDrawing)
        return;
    const int startX = int(m_ptDrawingStart.x());
    // The bar has to be in the scene before GetRealMoveSize() is called, which looks it up to find
    // its neighbours.
    if (!m_pDrawingItem) {
        m_pDrawingItem = NewTimeItem(m_type);
        m_pDrawingItem->SetGeometry(startX, 1, QTime(), QTime(), false);
    }
    // A drag to the left moves the left edge and keeps the start as the right one: from 200 to
    // 170, dx is -30, giving left 170 and width 30.
    int dx = int((GetRealMoveSize(event->scenePos()) - m_ptDrawingStart).x());
    int left = startX;
    if (dx < 0) {
        left += dx;
        dx = -dx;
    }
    m_pDrawingItem->SetGeometry(left, std::max(1, dx), QTime(), QTime(), false);
    SetModify(true);
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_bDrawing = false;
    // Only the reference is dropped; the finished bar stays in the scene, and the next drag
    // creates another.
    m_pDrawingItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

}
