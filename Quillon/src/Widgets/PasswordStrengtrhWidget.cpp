/*
 * Paints a password strength as a bar of three equal segments, filled from the left. The colours,
 * the strength and the display mode are plain fields; each setter goes through store(), which
 * writes the field, schedules a paint and emits the matching signal. paintEvent() works the whole
 * bar out anew from those fields and the current size, so no geometry is cached. The strength is
 * handed in by the caller; nothing here looks at a password.
 */
#include "Widgets/PasswordStrengtrhWidget.h"

#include <QPainter>

namespace kelui {

namespace {

    void registerStrengthTypes()
    {
        // The meta-object names the types as the class does: queued connections and signal spies
        // look them up by those names. The class-scoped names serve callers that spell them so.
        qRegisterMetaType<PasswordStrengtrhWidget::PasswordStrength>("PasswordStrength");
        qRegisterMetaType<PasswordStrengtrhWidget::DisplayMode>("DisplayMode");
        qRegisterMetaType<PasswordStrengtrhWidget::PasswordStrength>("PasswordStrengtrhWidget::PasswordStrength");
        qRegisterMetaType<PasswordStrengtrhWidget::DisplayMode>("PasswordStrengtrhWidget::DisplayMode");
    }

}

// With these defaults the low-level colour is transparent, so the style sheet's background shows
// through wherever no segment is lit.
PasswordStrengtrhWidget::PasswordStrengtrhWidget(QWidget* parent)
    : PasswordStrengtrhWidget(Qt::transparent, Qt::red, Qt::yellow, Qt::green, LowLevel, LevelColor, parent)
{
}

PasswordStrengtrhWidget::PasswordStrengtrhWidget(
    QColor lowLevelColor, QColor weakColor, QColor mediumColor, QColor strongColor, PasswordStrength strength, DisplayMode mode, QWidget* parent)
    : Widget(parent)
    , m_lowLevelColor(lowLevelColor)
    , m_weakColor(weakColor)
    , m_mediumColor(mediumColor)
    , m_strongColor(strongColor)
    , m_passwordStrength(strength)
    , m_displayMode(mode)
{
    // Runs for every instance; registering the same type under the same name again just gives back
    // its existing id.
    registerStrengthTypes();
}

PasswordStrengtrhWidget::~PasswordStrengtrhWidget() = default;

QColor PasswordStrengtrhWidget::lowLevelColor() const { return m_lowLevelColor; }

QColor PasswordStrengtrhWidget::weakColor() const { return m_weakColor; }

QColor PasswordStrengtrhWidget::mediumColor() const { return m_mediumColor; }

QColor PasswordStrengtrhWidget::strongColor() const { return m_strongColor; }

PasswordStrengtrhWidget::PasswordStrength PasswordStrengtrhWidget::passwordStrength() const { return m_passwordStrength; }

PasswordStrengtrhWidget::DisplayMode PasswordStrengtrhWidget::displayMode() const { return m_displayMode; }

// The setters emit on every call, as forms bound to the signals expect, and schedule a paint so that
// a bar fed while the user types follows at once.
template <typename Value, typename Signal> void PasswordStrengtrhWidget::store(Value& field, Value value, Signal changed)
{
    // Written before the signal goes out, so a directly connected slot that calls the getter
    // already reads the new value.
    field = value;
    update();
    Q_EMIT(this->*changed)(value);
}

void PasswordStrengtrhWidget::setLowLevelColor(QColor color) { store(m_lowLevelColor, color, &PasswordStrengtrhWidget::lowLevelColorChanged); }

void PasswordStrengtrhWidget::setWeakColor(QColor color) { store(m_weakColor, color, &PasswordStrengtrhWidget::weakColorChanged); }

void PasswordStrengtrhWidget::setMediumColor(QColor color) { store(m_mediumColor, color, &PasswordStrengtrhWidget::mediumColorChanged); }

void PasswordStrengtrhWidget::setStrongColor(QColor color) { store(m_strongColor, color, &PasswordStrengtrhWidget::strongColorChanged); }

void PasswordStrengtrhWidget::setPasswordStrength(PasswordStrength strength)
{
    store(m_passwordStrength, strength, &PasswordStrengtrhWidget::passwordStrengthChanged);
}

void PasswordStrengtrhWidget::setDisplayMode(DisplayMode mode) { store(m_displayMode, mode, &PasswordStrengtrhWidget::displayModeChanged); }

void PasswordStrengtrhWidget::resizeEvent(QResizeEvent* event)
{
    repaint();
    Widget::resizeEvent(event);
}

void PasswordStrengtrhWidget::paintEvent(QPaintEvent* event)
{
    // The style sheet first and the bar over it: two painters cannot be open on one widget at once.
    Widget::paintEvent(event);

    QPainter painter(this);
    painter.setPen(Qt::transparent);
    // The mask applies to a local copy that only picks the case below; the getter and the signal
    // still carry the strength as it was set.
    const int strength = (m_displayMode & LowLevelAsWeak) ? (m_passwordStrength & 0x110) : m_passwordStrength;
    const bool segmentColors = (m_displayMode & SegmentColors) != 0;

    const double w = width();
    const int h = height();
    const int leftX = 0;
    // The three starts and the shared width are rounded separately, so neighbours can overlap by a
    // column. A width of 101 gives starts 0, 33 and 67 and a segment width of 34: the left segment
    // reaches column 33, where the middle one begins. Segments are drawn from right to left, so
    // the left one wins there.
    const int middleX = int(w / 3);
    const int rightX = int(w / 3 * 2 - 0.1);
    const int segmentWidth = int(w / 3 + 0.5);

    // The whole bar gets the low-level colour first; segments that the strength does not reach are
    // simply not painted over.
    painter.setBrush(m_lowLevelColor);
    painter.drawRect(0, 0, width(), h);
    switch (strength) {
    case Strong:
        painter.setBrush(m_strongColor);
        painter.drawRect(rightX, 0, segmentWidth, h);
        // With SegmentColors each third keeps its own colour, so Strong shows weak, medium and
        // strong from left to right. Without it the brush stays as set, and all three thirds take
        // the strong colour.
        if (segmentColors)
            painter.setBrush(m_mediumColor);
        painter.drawRect(middleX, 0, segmentWidth, h);
        if (segmentColors)
            painter.setBrush(m_weakColor);
        painter.drawRect(leftX, 0, segmentWidth, h);
        break;
    case Medium:
        painter.setBrush(m_mediumColor);
        painter.drawRect(middleX, 0, segmentWidth, h);
        if (segmentColors)
            painter.setBrush(m_weakColor);
        painter.drawRect(leftX, 0, segmentWidth, h);
        break;
    case Weak:
        painter.setBrush(m_weakColor);
        painter.drawRect(leftX, 0, segmentWidth, h);
        break;
    // A strength that matches none of the three cases lights no segment.
    default:
        break;
    }
}

}
