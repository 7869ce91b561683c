#ifndef QUILLON_WIDGETS_TOOLTIP_H
#define QUILLON_WIDGETS_TOOLTIP_H

#include "quillon_export.h"

#include <QBasicTimer>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

namespace kelui {

/**
 * The toolkit's own tool tip: shows a text at a global position of the caller's choice and keeps
 * it for 8 seconds, 40 ms longer for each character past 100.
 *
 * One label shows the tips; it is created by the first ShowText() with a text, reused while it is
 * visible and deleted through the event loop once it has been hidden. A leave event anywhere in
 * the application hides it after 300 ms, a window (de)activation at once; clicks, wheel turns and
 * focus changes do not. GUI thread only: calls from another thread are refused.
 */
class QUILLON_EXPORT ToolTip {
public:
    /**
     * Shows text at the global position pos. w is the widget the tip belongs to (may be null);
     * moving the mouse over the tip outside rect, given in w's coordinates, hides it (a null rect:
     * never). An empty text hides the visible tip. The same text for the same widget is left as it
     * is, without restarting its lifetime.
     */
    static void ShowText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect);
    /** ShowText() with a null rectangle. */
    static void ShowText(const QPoint& pos, const QString& text, QWidget* w = nullptr);
    /** Hides the visible tip after 300 ms. */
    static void HideText();
    /** Hides the tip at once; the label keeps its text until the next tip is shown. */
    static void HideTipImmediately();
    static bool IsVisible();
    /** The tip label's text; empty when there is no label. */
    static QString Text();
    /** The tips' palette, taken from the application palette on first use. */
    static QPalette Palette();
    static void SetPalette(const QPalette& palette);
    /** The application's font for the class name "CToolLabel", which the tips use. */
    static QFont Font();
    static void SetFont(const QFont& font);
};

/**
 * The same as ToolTip for status tips, which stay for about nine hours unless the mouse or the
 * windows hide them. It has its own label, palette and font (class name "CToolLabelForStatus"),
 * so a status tip and an ordinary tip can be visible together.
 */
class QUILLON_EXPORT ToolTipForStatus {
public:
    static void ShowText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect);
    static void ShowText(const QPoint& pos, const QString& text, QWidget* w = nullptr);
    static void HideText();
    static void HideTipImmediately();
    static bool IsVisible();
    static QString Text();
    static QPalette Palette();
    static void SetPalette(const QPalette& palette);
    static QFont Font();
    static void SetFont(const QFont& font);
};

/**
 * The label that shows ToolTip's tips; at most one exists at a time (instance). Use ToolTip to
 * show and hide tips; the label's own operations are public for the toolkit's other tips.
 */
class QUILLON_EXPORT ToolLabel : public QLabel {
    Q_OBJECT

public:
    /** Replaces and deletes the current instance. */
    ToolLabel(const QString& text, QWidget* parent);
    ~ToolLabel() override;

    /** The one tip label, null when there is none. */
    static ToolLabel* instance;

    /** A tip's lifetime: the base, and 40 ms more for each character past the hundredth. */
    static int lifetimeFor(int baseMilliseconds, int textLength);
    /** Restarts the lifetime for the current text and cancels a delayed hide. */
    void RestartExpireTimer();
    /** The lifetime, in milliseconds, that the shown text was given. */
    int lifetime() const;
    /** True while a delayed hide (hideTip()) is pending. */
    bool isHidePending() const;
    /** Shows text, resized to fit, with a new lifetime. */
    void ReuseTip(const QString& text);
    /** Hides the label after 300 ms, unless a delayed hide is already running. */
    void hideTip();
    /** Closes the label and deletes it through the event loop. */
    void hideTipImmediately();
    /**
     * Sets the widget and the area in its coordinates outside of which moving the mouse hides
     * the tip. Refused with a warning when the label has an area and w is null.
     */
    void setTipRect(QWidget* w, const QRect& rect);
    /** The index in QGuiApplication::screens() of the screen the tip at pos for w goes to. */
    static int getTipScreen(const QPoint& pos, QWidget* w);
    /** Moves the label next to the global position pos, inside the screen geometry. */
    void placeTip(const QPoint& pos, QWidget* w);
    /** True when text, widget or the position against the area differ from the shown tip. */
    bool tipChanged(const QPoint& pos, const QString& text, QObject* o);

    /**
     * The top-left corner of a tip of the given size shown at pos: below right of it, flipped to
     * the left or above where it would pass the screen's right or bottom edge, never outside the
     * screen geometry.
     */
    static QPoint tipPosition(const QPoint& pos, const QSize& size, const QRect& screen);

protected:
    struct Kind;
    static const Kind& ordinaryKind();
    static const Kind& statusKind();
    ToolLabel(const Kind& kind, const QString& text, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ToolTip;
    friend class ToolTipForStatus;
    static void showText(const Kind& kind, const QPoint& pos, const QString& text, QWidget* w, const QRect& rect);

    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    int m_lifetime = 0;
    bool m_fading = false;
    QPointer<QWidget> m_pWidget;
    QRect m_rect;
    const Kind& m_kind;
};

/** The label that shows ToolTipForStatus's tips; at most one exists at a time. */
class QUILLON_EXPORT CToolLabelForStatus : public ToolLabel {
    Q_OBJECT

public:
    /** Replaces and deletes the current status label. */
    CToolLabelForStatus(const QString& text, QWidget* parent);
};

} // namespace kelui

#endif
