/*
 * Shows ordinary and status tips through one shared path. A Kind record holds what differs between
 * the two, such as the slot for the current label, the palette, the factory and the base lifetime.
 * The static calls pass their Kind to showText(), which refreshes a visible label or has the
 * factory build a new one; that label's constructor deletes its predecessor and takes over the
 * slot. From then on the label ends itself: its timers and an application-wide event filter lead
 * to closing and deferred deletion, and the destructor empties the slot.
 */
#include "Widgets/ToolTip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QThread>
#include <QTimerEvent>

namespace kelui {

// What sets one sort of tip apart from the other. A label keeps a reference to its Kind, so the
// Kind must outlive it; both are function-local statics.
struct ToolLabel::Kind {
    ToolLabel** instance;
    // Returns a reference so that setPalette() can overwrite the stored palette, which is built at
    // the first call.
    QPalette& (*palette)();
    ToolLabel* (*create)(const QString& text);
    // Registered as a post routine: a parentless window left at exit is otherwise never deleted.
    void (*deleteAtExit)();
    // Base in milliseconds, before lifetimeFor() adds time for a long text.
    int lifetime;
    bool redPen;
    const char* fontClassName;
    const char* rectWarning;
};

namespace {

    ToolLabel* statusInstance = nullptr;

    // Also false while no application object exists. With assertions enabled a wrong thread stops
    // here; without them the callers return early or report an empty result.
    bool onGuiThread()
    {
        const QCoreApplication* application = QCoreApplication::instance();
        const bool onGui = application && QThread::currentThread() == application->thread();
        Q_ASSERT_X(onGui, "ToolTip", "Must be used in the GUI thread.");
        return onGui;
    }

    // Only hides: the label stays in its slot with its text and its expiry timer still running,
    // unlike ToolLabel::hideTipImmediately(), which also schedules the deletion.
    void hideImmediately(ToolLabel* label)
    {
        if (label && onGuiThread())
            label->hide();
    }

    bool isVisible(const ToolLabel* label) { return label && onGuiThread() && label->isVisible(); }

    QString textOf(const ToolLabel* label) { return label && onGuiThread() ? label->text() : QString(); }

    // The stored palette serves labels built later, whose constructor reads it; a label that
    // already exists has to be given the new one directly.
    void setPalette(QPalette& tipPalette, ToolLabel* label, const QPalette& palette)
    {
        if (!onGuiThread())
            return;
        tipPalette = palette;
        if (label)
            label->setPalette(palette);
    }

    void setFont(const char* className, ToolLabel* label, const QFont& font)
    {
        if (!onGuiThread())
            return;
        QApplication::setFont(font, className);
        if (label)
            label->setFont(font);
    }

} // namespace

ToolLabel* ToolLabel::instance = nullptr;

const ToolLabel::Kind& ToolLabel::ordinaryKind()
{
    static const Kind kind {
        &ToolLabel::instance,
        []() -> QPalette& {
            static QPalette palette;
            return palette;
        },
        [](const QString& text) { return new ToolLabel(text, nullptr); },
        [] { delete ToolLabel::instance; },
        8000,
        true,
        "CToolLabel",
        "CToolTip::setTipRect: Cannot pass null widget if rect is set",
    };
    return kind;
}

const ToolLabel::Kind& ToolLabel::statusKind()
{
    static const Kind kind {
        &statusInstance,
        []() -> QPalette& {
            static QPalette palette;
            return palette;
        },
        [](const QString& text) -> ToolLabel* { return new CToolLabelForStatus(text, nullptr); },
        [] { delete statusInstance; },
        31536000,
        false,
        "CToolLabelForStatus",
        "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set",
    };
    return kind;
}

ToolLabel::ToolLabel(const QString& text, QWidget* parent)
    : ToolLabel(ordinaryKind(), text, parent)
{
}

ToolLabel::ToolLabel(const Kind& kind, const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip)
    , m_kind(kind)
{
    // The old label goes first because its destructor empties the slot and removes the exit
    // routine; filling the slot before that would lose the pointer to it.
    delete *m_kind.instance;
    *m_kind.instance = this;
    qAddPostRoutine(m_kind.deleteAtExit);

    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(m_kind.palette());
    // The font is stored under a class name that this class does not carry, so QApplication
    // would never hand it to the label by itself.
    setFont(QApplication::font(m_kind.fontClassName));
    // Applies the style's own changes before the metrics below are read.
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // On the application object the filter sees events of other widgets too, which is how a leave
    // or a window change elsewhere reaches the tip.
    qApp->installEventFilter(this);
    // The style hint runs from 0 to 255, window opacity from 0.0 to 1.0.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    // Without tracking, mouseMoveEvent() would run only while a button is held down.
    setMouseTracking(true);
    // Comes last because the size it computes depends on the font and margins set above.
    ReuseTip(text);
}

ToolLabel::~ToolLabel()
{
    if (*m_kind.instance == this) {
        *m_kind.instance = nullptr;
        qRemovePostRoutine(m_kind.deleteAtExit);
    }
}

// With a base of 8000, a text of 150 characters gets 8000 + 40 * 50 = 10000 ms; up to 100
// characters the base stands alone.
int ToolLabel::lifetimeFor(int baseMilliseconds, int textLength) { return baseMilliseconds + 40 * qMax(0, textLength - 100); }

void ToolLabel::RestartExpireTimer()
{
    m_lifetime = lifetimeFor(m_kind.lifetime, text().length());
    m_expireTimer.start(m_lifetime, this);
    m_hideTimer.stop();
}

int ToolLabel::lifetime() const { return m_lifetime; }

bool ToolLabel::isHidePending() const { return m_hideTimer.isActive(); }

void ToolLabel::ReuseTip(const QString& text)
{
    // Only rich text wraps; plain text keeps the line breaks it came with.
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    // Keeps the descenders of such fonts from touching the frame.
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        ++extra.rheight();
    resize(sizeHint() + extra);
    RestartExpireTimer();
}

void ToolLabel::hideTip()
{
    // A running countdown is not restarted, so a series of leave events cannot keep postponing the
    // hide.
    if (!m_hideTimer.isActive())
        m_hideTimer.start(300, this);
}

void ToolLabel::hideTipImmediately()
{
    close();
    // Deferred because this is reached from the label's own event handlers. Until the deletion
    // runs, the slot still points to the closed label; a new tip may delete it sooner.
    deleteLater();
}

void ToolLabel::setTipRect(QWidget* w, const QRect& rect)
{
    if (!m_rect.isNull() && !w) {
        qWarning("%s", m_kind.rectWarning);
        return;
    }
    m_pWidget = w;
    m_rect = rect;
}

// On a virtual desktop of several screens the position decides, otherwise the widget's screen. A
// position in a gap between screens falls back to the primary one; the result is -1 when there is
// no screen at all.
int ToolLabel::getTipScreen(const QPoint& pos, QWidget* w)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    QScreen* screen = nullptr;
    if (primary && primary->virtualSiblings().size() > 1)
        screen = QGuiApplication::screenAt(pos);
    else if (w)
        screen = w->screen();
    return screens.indexOf(screen ? screen : primary);
}

void ToolLabel::placeTip(const QPoint& pos, QWidget* w)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int screen = getTipScreen(pos, w);
    if (screen < 0) {
        move(pos + QPoint(2, 21));
        return;
    }
    move(tipPosition(pos, size(), screens.at(screen)->geometry()));
}

// On a 1920 x 1080 screen at the origin, a 200 x 50 tip for (1800, 1050) starts at (1802, 1071),
// passes both edges and flips to (1598, 997), ending just left of and above the position.
QPoint ToolLabel::tipPosition(const QPoint& pos, const QSize& size, const QRect& screen)
{
    const int width = size.width();
    const int height = size.height();
    // Computed from the width because QRect::right() is one less than x + width.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    QPoint p = pos + QPoint(2, 21);
    if (p.x() + width > screenRight)
        p.rx() -= width + 4;
    if (p.y() + height > screenBottom)
        p.ry() -= height + 24;
    if (p.y() < screen.y())
        p.setY(screen.y());
    if (p.x() + width > screenRight)
        p.setX(screenRight - width);
    // Checked after the right edge, so a tip wider than the screen shows its left part.
    if (p.x() < screen.x())
        p.setX(screen.x());
    if (p.y() + height > screenBottom)
        p.setY(screenBottom - height);
    return p;
}

// pos must be in o's coordinates, as the stored area is, or global without a widget. A null area
// never counts as a change.
bool ToolLabel::tipChanged(const QPoint& pos, const QString& text, QObject* o)
{
    return text != this->text() || o != m_pWidget.data() || (!m_rect.isNull() && !m_rect.contains(pos));
}

bool ToolLabel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        hideTip();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        hideTipImmediately();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

// Expiry and delayed hide end the same way; both timers are stopped so that the other cannot fire
// before the deletion. Foreign timers go to the base class.
void ToolLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_hideTimer.timerId() && event->timerId() != m_expireTimer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    m_hideTimer.stop();
    m_expireTimer.stop();
    hideTipImmediately();
}

void ToolLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_rect.isNull())
        return;
    QPoint pos = event->globalPos();
    // The area is in the widget's coordinates; once the widget is gone, the global position is
    // compared as it is.
    if (m_pWidget)
        pos = m_pWidget->mapFromGlobal(pos);
    if (!m_rect.contains(pos))
        hideTip();
    QLabel::mouseMoveEvent(event);
}

void ToolLabel::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    if (m_kind.redPen)
        painter.setPen(Qt::red);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // QLabel opens its own painter on this widget, so this one must be finished first.
    painter.end();
    QLabel::paintEvent(event);
}

void ToolLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask frameMask;
    QStyleOption option;
    option.initFrom(this);
    // A style with shaped tips returns a mask for the current size, so it is fetched again at each
    // resize.
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &frameMask))
        setMask(frameMask.region);
    QLabel::resizeEvent(event);
}

void ToolLabel::showText(const Kind& kind, const QPoint& pos, const QString& text, QWidget* w, const QRect& rect)
{
    if (!onGuiThread())
        return;
    ToolLabel* label = *kind.instance;
    if (label && label->isVisible() && !label->m_fading) {
        if (text.isEmpty()) {
            label->hideTip();
            return;
        }
        // The area is relative to w, so the position is mapped before the comparison; placeTip()
        // still needs the global one.
        const QPoint localPos = w ? w->mapFromGlobal(pos) : pos;
        if (label->tipChanged(localPos, text, w)) {
            // Resizes the label first, since placeTip() works with its current size. For an
            // unchanged tip nothing is touched, not even a pending hide.
            label->ReuseTip(text);
            label->setTipRect(w, rect);
            label->placeTip(pos, w);
        }
        return;
    }
    if (text.isEmpty())
        return;
    // A hidden label is not revived: the factory's constructor deletes it and fills the slot
    // again.
    label = kind.create(text);
    label->setTipRect(w, rect);
    label->placeTip(pos, w);
    label->setObjectName(QStringLiteral("ctooltip_label"));
    label->show();
}

CToolLabelForStatus::CToolLabelForStatus(const QString& text, QWidget* parent)
    : ToolLabel(statusKind(), text, parent)
{
}

void ToolTip::ShowText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect)
{
    ToolLabel::showText(ToolLabel::ordinaryKind(), pos, text, w, rect);
}

void ToolTip::ShowText(const QPoint& pos, const QString& text, QWidget* w) { ShowText(pos, text, w, QRect()); }

// An empty text takes the hiding branch of showText(), which ignores the position and creates no
// label.
void ToolTip::HideText() { ShowText(QPoint(), QString(), nullptr); }

void ToolTip::HideTipImmediately() { hideImmediately(ToolLabel::instance); }

bool ToolTip::IsVisible() { return isVisible(ToolLabel::instance); }

QString ToolTip::Text() { return textOf(ToolLabel::instance); }

QPalette ToolTip::Palette() { return ToolLabel::ordinaryKind().palette(); }

void ToolTip::SetPalette(const QPalette& palette) { setPalette(ToolLabel::ordinaryKind().palette(), ToolLabel::instance, palette); }

// Falls back to the application's default font while none is set for that class name.
QFont ToolTip::Font() { return QApplication::font(ToolLabel::ordinaryKind().fontClassName); }

void ToolTip::SetFont(const QFont& font) { setFont(ToolLabel::ordinaryKind().fontClassName, ToolLabel::instance, font); }

// Differs from an ordinary tip only in the Kind passed on.
void ToolTipForStatus::ShowText(const QPoint& pos, const QString& text, QWidget* w, const QRect& rect)
{
    ToolLabel::showText(ToolLabel::statusKind(), pos, text, w, rect);
}

void ToolTipForStatus::ShowText(const QPoint& pos, const QString& text, QWidget* w) { ShowText(pos, text, w, QRect()); }

void ToolTipForStatus::HideText() { ShowText(QPoint(), QString(), nullptr); }

void ToolTipForStatus::HideTipImmediately() { hideImmediately(statusInstance); }

bool ToolTipForStatus::IsVisible() { return isVisible(statusInstance); }

QString ToolTipForStatus::Text() { return textOf(statusInstance); }

QPalette ToolTipForStatus::Palette() { return ToolLabel::statusKind().palette(); }

void ToolTipForStatus::SetPalette(const QPalette& palette) { setPalette(ToolLabel::statusKind().palette(), statusInstance, palette); }

QFont ToolTipForStatus::Font() { return QApplication::font(ToolLabel::statusKind().fontClassName); }

void ToolTipForStatus::SetFont(const QFont& font) { setFont(ToolLabel::statusKind().fontClassName, statusInstance, font); }

} // namespace kelui
