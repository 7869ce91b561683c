#ifndef QUILLON_TIMESLIDER_TIMESLIDER_H
#define QUILLON_TIMESLIDER_TIMESLIDER_H

#include "quillon_export.h"

#include <QBrush>
#include <QDateTime>
#include <QFrame>
#include <QPoint>

class QTimer;

namespace kelui {

class ChartView;

namespace struTimeSliderData {
    /** One recording segment for a slider's AddTime: its span, fill and level (for the level filter). */
    struct TimeSegmentParam {
        QDateTime dtBegin;
        QDateTime dtStop;
        QBrush brush;
        int iLevel = 0;
    };

    /** One marquee area in axis seconds, begin <= end. */
    struct SelectedData {
        double dBegin = 0;
        double dEnd = 0;
    };
}

/** The zoom levels, named by the step between ticks. */
enum TimeSliderOneScale {
    OneScale12Hours = 7,
    OneScale6Hours = 8,
    OneScale2Hours = 9,
    OneScale1Hour = 10,
    OneScale30Minutes = 11,
    OneScale10Minutes = 12,
    OneScale5Minutes = 13,
    OneScale1Minute = 14,
};

/**
 * The base of the playback time sliders: a time axis over a range of days, eight zoom levels
 * (7, a whole day, to 14, twelve minutes), one-tick steps, centring on a play time and the time
 * under the pointer. Axis values are seconds since the epoch, shifted by any change of the local
 * zone offset since construction; emitted and shown times are converted back. The slider never
 * paints itself: every change posts a redraw to its chart view.
 */
class QUILLON_EXPORT TimeSlider : public QFrame {
    Q_OBJECT

public:
    /** view must not be null; the subclass creates it and adds its series. */
    TimeSlider(ChartView* view, QWidget* parent = nullptr);
    ~TimeSlider() override;

    /** Days begin to end (both included); the view may move 12 hours beyond either end. A reversed range is ignored. */
    void SetTimeRange(const QDate& begin, const QDate& end);
    /** The first day's 00:00 and the last day's 23:59:59. */
    void GetTimeRange(QDateTime& begin, QDateTime& end) const;
    /** The time the view last showed. */
    QDateTime CurrentTime() const;
    virtual void Reset();

    /** The tick step of a level in seconds (one step move); -1 outside 7 to 14. */
    static int GetOneStepSpan(int level);
    /** The span a level shows in seconds; 86400 outside 7 to 14. */
    static int GetLevelSpan(int level);
    /** How far a drag may carry the view beyond the range ends at a level; 0 outside 7 to 14. */
    static int GetLeftSpace(int level);

public Q_SLOTS:
    /** Centres the view on a play time (seconds since the epoch), clamped into the range; ignored while moving or for 0xFFFFFFFF. */
    void OnPlayTime(uint time);
    /** As above; an invalid time, or one a uint cannot hold (before 1970, past 2106), is ignored. */
    void OnPlayTime(const QDateTime& time);
    /** Towards level 9 (longer spans); nothing at 9 or below. */
    void OnSlotZoomIn();
    /** Towards level 14 (shorter spans); nothing at 14. */
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void wheelEvent(QWheelEvent* event) override;

    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    /** Posts a redraw to the view. */
    void RepaintTimeSlider();
    /** Clears every series of the view. */
    void Clear();

    /** Local zone offset now less the offset at construction: added to a time to give its axis value. */
    qint64 axisShift() const;
    /** The time (seconds since the epoch) of an axis value. */
    qint64 emittedTime(double axisValue) const;
    /** The axis value under a pointer x. */
    double axisValueAt(int x) const;
    /** Seconds from the view start to the pointer x, from the given range. */
    double secondsAt(int x, double min, double max) const;
    /** Pans the view for a drag from the press to pointer x, within the left space beyond the range. */
    void dragTo(int x);
    /** Shows the view's centre on the calendar button. */
    void showCentreTime();
    /** Connects the view's step, release and zoom signals to the slots of the same purpose. */
    void connectViewControls();
    void clearMouseText();
    /**
     * The axis span of a recording clipped to the range; false for one wholly outside it (one covering
     * the whole range is kept) or one ending before it begins.
     */
    bool recordingSpan(const QDateTime& begin, const QDateTime& stop, qint64& from, qint64& to) const;

    ChartView* m_pChartView = nullptr;
    bool m_bMoving = false;
    int m_iTimeZoneOffset = 0;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
    qint64 m_tmMin = 0;
    qint64 m_tmMax = 0;
    int m_iLevel = OneScale12Hours;
    int m_iPressOffset = 0;
    QPoint m_ptMouse;
    bool m_bZoomAtMouse = false;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    QTimer* m_pUpdateTimer = nullptr;
};

} // namespace kelui

Q_DECLARE_METATYPE(kelui::struTimeSliderData::TimeSegmentParam)

#endif
