#ifndef QUILLON_TIMESLIDER_MULTITIMESLIDER_H
#define QUILLON_TIMESLIDER_MULTITIMESLIDER_H

#include "TimeSlider/TimeSlider.h"

#include <QList>
#include <QMap>

namespace kelui {

class MultiChartView;
class ScrollBar;
class SelectRectSeries;
class TimeRectSeries;
class TimeSliderFilterPopup;

/**
 * The playback time slider of up to 64 channels: the time axis band on top and one row of recorded
 * segments per channel, with names and play lines per row, a row selection, marquee areas (while
 * the view's marquees are on, a left press in a row with segments starts one), a level filter, a
 * synchronous mode centred on one play time under the mid line, and a compact layout. A click in a
 * row's bars reports the time under the pointer; a press and release at different places reports
 * the stretch between them. Both name the row under the pointer.
 */
class QUILLON_EXPORT MultiTimeSlider : public TimeSlider {
    Q_OBJECT

public:
    explicit MultiTimeSlider(QWidget* parent = nullptr);
    ~MultiTimeSlider() override;

    /** Rows (at most 64); fewer rows than before remove nothing. */
    void SetTimeSliderCount(uint count);
    int GetHintHeight() const { return m_iHintHeight; }
    void SetChartName(uint row, const QString& name);
    void SetChartNames(const QStringList& names);
    /** Segments of a row; those wholly outside the range are left out, the rest clipped to it; a segment ending before it begins is refused. */
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments, int row);
    void AddTime(QMap<uint, QList<struTimeSliderData::TimeSegmentParam>>& segmentsByRow);
    void ClearTime(int row);
    void RemoveTimeByTimeLevel(int level, int row);
    void ClearAllTimeRectSeries();
    void AddTimeLevel(const QIcon& icon, const QString& text, int level);
    void AddTimeLevels(const QList<int>& levels);
    void ClearTimeLevel();
    void SetSpanType(TimeSliderOneScale level);
    void Reset() override;
    void OpenSynTime();
    void CloseSynTime();
    bool IsSyncTime() const;
    void SetSyncTime(uint time);
    /** Moves a row's play line; with follow, a time outside the view recentres it. */
    void SetPlayTime(uint row, uint time, bool follow);
    void SetCurrentTime(const QDateTime& time);
    void SetCalendarHide(bool hide);
    void SetShowIndex(uint row);
    void SetSelectIndex(uint row);
    int GetSelectIndex() const;
    void ClearSelectTimeSlider();
    bool IsOpenSelectRect() const;
    void GetMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& areas) const;
    /** The marquee areas trimmed to the recorded times of their row; areas without recordings are dropped. */
    void GetValidMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& areas) const;
    void ClearMarqueeArea();
    void SetShowSimplifyMode();

public Q_SLOTS:
    void OnPopupFilterMenu();
    void OnFilterTriggered(const QList<int>& levels);
    void OnScrollBarValueChanged(int value);

Q_SIGNALS:
    void SignalMouseClick(qint64 time);
    void SignalMouseClick(int row, qint64 time);
    void SignalSelect(int row, qint64 begin, qint64 end);
    void SignalClicked(int row);
    void SignalPopupCalendar();
    void SignalCalendarDateChanged(const QDate& date);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void LoadChartView();

private:
    QVector<TimeRectSeries*> records() const;
    SelectRectSeries* selection() const;
    /** The row whose bar spans the pointer's y, or -1. */
    int rowsBottom() const;
    int rowAt(int y) const;
    /** The paint position after the last record series, where a new row's series goes. */
    int indexAfterLastRecord() const;
    QRect axisBand() const;
    void layRows();
    void layNames();
    void showNameTip(const QPoint& position);
    void updateScrollBar();

    TimeSliderFilterPopup* m_pFilterPopup = nullptr;
    ScrollBar* m_pScrollBar = nullptr;
    QPoint m_ptPress;
    bool m_bMarquee = false;
    uint m_uCount = 1;
    int m_iTop = 50;
    int m_iRowHeight = 24;
    int m_iBarOffset = 10;
    TimeSliderOneScale m_eSpanType = OneScale2Hours;
    QList<int> m_listLevels;
    int m_iHintHeight = 84;
    bool m_bPressArmed = false;
    int m_iMarqueeRow = -1;
};

} // namespace kelui

#endif
