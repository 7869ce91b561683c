#ifndef QUILLON_BUTTON_DELAYBUTTON_H
#define QUILLON_BUTTON_DELAYBUTTON_H

#include "quillon_export.h"

#include "Button/PushButton.h"

#include <QBasicTimer>

namespace kelui {

/**
 * A push button that reports its last release once the button has been quiet for the response
 * time (2000 ms by default), and not while it is checked.
 */
class QUILLON_EXPORT DelayButton : public PushButton {
    Q_OBJECT

public:
    using PushButton::PushButton;

    /** The quiet interval in milliseconds; a running wait keeps its interval. */
    void SetResponseTime(int ms);

Q_SIGNALS:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_responseTime = 2000;
};

} // namespace kelui

#endif
