#ifndef QUILLON_TIMESLIDER_SINGLETIMESLIDER_H
#define QUILLON_TIMESLIDER_SINGLETIMESLIDER_H

#include "TimeSlider/TimeSlider.h"

#include <QBasicTimer>
#include <QList>

namespace kelui {

/**
 * The playback time slider of one channel: its recordings as bars on a groove, the time axis below
 * and the time under the pointer above. A click on the bars reports the time under the pointer, a
 * drag pans and reports the new centre. Normal size shows a whole day without zoom buttons;
 * maximised it zooms (level 9 at least) with buttons. Leaving and coming back within 500 ms
 * reports neither the leave nor a new enter.
 */
class QUILLON_EXPORT SingleTimeSlider : public TimeSlider {
    Q_OBJECT

public:
    explicit SingleTimeSlider(QWidget* parent = nullptr);
    ~SingleTimeSlider() override;

    /** A segment clipped to the range; one wholly outside it, or ending before it begins, is refused. */
    void AddTime(const QDateTime& begin, const QDateTime& stop, const QBrush& brush, int level);
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments);
    void Reset() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void ShowMaxsize();
    void ShowNormalSize();

Q_SIGNALS:
    void SignalMouseClick(qint64 time);

protected:
    virtual void LoadTagSeries();
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool addSegment(const QDateTime& begin, const QDateTime& stop, const QBrush& brush, int level);
    bool viewHasOpenHand() const;

    QBasicTimer m_timerLeave;
};

} // namespace kelui

#endif
