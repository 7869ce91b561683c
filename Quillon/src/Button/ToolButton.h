#ifndef QUILLON_BUTTON_TOOLBUTTON_H
#define QUILLON_BUTTON_TOOLBUTTON_H

#include "quillon_export.h"

#include <QBasicTimer>
#include <QString>
#include <QToolButton>

namespace kelui {

/**
 * The tool button that title bars, search edits and scroll-bar page buttons are built from.
 *
 * With the click-interval guard on, every press and release that follows an accepted release within
 * the click interval is ignored, so a burst of clicks gives one clicked(); an interval of 0 refuses
 * clicks only until the event loop runs again. The guard is off by default.
 */
class QUILLON_EXPORT ToolButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    explicit ToolButton(QWidget* parent = nullptr);
    ~ToolButton() override;

    /** Switches the click-interval guard on or off; off lets every press and release through. */
    void SetClickIntervalEnable(bool on);
    /** The length of the guard interval in milliseconds. */
    void SetClickInterval(int ms);
    /** Shown through Qt's tool tip in place of toolTip(); empty gives the tool tip back to Qt. */
    void setCustomToolTip(const QString& text);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isGuarding() const;

    QBasicTimer m_clickIntervalTimer;
    bool m_clickIntervalEnabled = false;
    int m_clickInterval = 0;
    QString m_customToolTip;
};

} // namespace kelui

#endif
