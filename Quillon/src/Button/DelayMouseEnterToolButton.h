#ifndef QUILLON_BUTTON_DELAYMOUSEENTERTOOLBUTTON_H
#define QUILLON_BUTTON_DELAYMOUSEENTERTOOLBUTTON_H

#include "Button/ToolButton.h"

namespace kelui {

/**
 * A tool button that reports the mouse entering only once the cursor has rested on it for half a
 * second, and reports leaving at once. A pass shorter than the delay gives SignalMouseLeave() without
 * SignalMouseEnter(); no SignalMouseEnter() follows when the cursor is off the button by the time the
 * delay expires, even without a leave (the button moved away under it).
 */
class QUILLON_EXPORT DelayMouseEnterToolButton : public ToolButton {
    Q_OBJECT

public:
    explicit DelayMouseEnterToolButton(QWidget* parent = nullptr);
    ~DelayMouseEnterToolButton() override;

    /** True when the cursor's global position lies on the button's rectangle. */
    bool IsMouseIn() const;

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QBasicTimer m_enterDelayTimer;
    int m_enterDelay = 500;
};

} // namespace kelui

#endif
