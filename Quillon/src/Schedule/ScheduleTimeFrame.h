#ifndef QUILLON_SCHEDULE_SCHEDULETIMEFRAME_H
#define QUILLON_SCHEDULE_SCHEDULETIMEFRAME_H

#include "quillon_export.h"

#include <QFrame>
#include <QTime>

class QLabel;

namespace kelui {

class PushButton;
class TimeEdit;

/**
 * The small strip, 164 by 20 pixels, in which a period's begin and end are typed as "HH:mm".
 * OK, Return, Enter and Select report both times; Escape is swallowed, so the strip never closes
 * the window it sits in.
 */
class QUILLON_EXPORT ScheduleTimeFrame : public QFrame {
    Q_OBJECT

public:
    explicit ScheduleTimeFrame(QWidget* parent = nullptr);
    ~ScheduleTimeFrame() override;

    /** Shows the times with their seconds set to zero. */
    void SetTimes(const QTime& begin, const QTime& end);

Q_SIGNALS:
    void SignalEditingFinished(QTime begin, QTime end);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void OnOkBtnClick();

private:
    TimeEdit* m_pEditStartTime;
    QLabel* m_pLabelTo;
    TimeEdit* m_pEditStopTime;
    PushButton* m_pBtnOk;
};

}

#endif
