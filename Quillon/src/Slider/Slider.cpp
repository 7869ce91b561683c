/*
 * Makes a groove press jump to the pressed value and reports after the release whether the press
 * changed it. mousePressEvent() records the starting value and marks the press as accepted;
 * mouseReleaseEvent() compares against that record and clears the mark. GetPick() and
 * PixelPosToRangeValue() turn the pressed point into a value, using the geometry the style gives.
 * The tip goes through the virtual OnShowToolTip(), so a derived slider can show another text.
 */
#include "Slider/Slider.h"

#include "Widgets/ToolTip.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kelui {

Slider::Slider(QWidget* parent)
    : Slider(Qt::Vertical, parent)
{
}

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    // Queued: during a drag the tip follows once the change has been processed, not inside setValue().
    connect(this, &QAbstractSlider::valueChanged, this, &Slider::OnShowToolTip, Qt::QueuedConnection);
}

Slider::~Slider() = default;

void Slider::SetToolTipVisible(bool visible) { m_toolTipVisible = visible; }

void Slider::OnShowToolTip(int value)
{
    if (!m_toolTipVisible || !underMouse())
        return;
    ToolTip::ShowText(QCursor::pos(), QString::number(value), this);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    // buttons() already includes the button just pressed, so it is masked out; what remains was
    // held before. Left pressed while right is down leaves right, a chord.
    const bool chorded = (event->buttons() & ~event->button()) != Qt::NoButton;
    if (minimum() == maximum() || chorded) {
        event->ignore();
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto pageButtons = Qt::MouseButtons(style()->styleHint(QStyle::SH_Slider_PageSetButtons, &option, this));
    if (!(pageButtons & event->button())) {
        event->ignore();
        return;
    }

    // Taken before the jump below; taken after it, a click on the groove would look unchanged at
    // the release.
    m_pressValue = value();
    m_pressAccepted = true;
    if (style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->pos(), this) != QStyle::SC_SliderGroove) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Moves from the cursor to the handle's top left corner: a handle 10 pixels wide has its
    // centre 4 from its left, so a press at x = 104 places it at 100.
    const QPoint handleTopLeft = event->pos() - (handle.center() - handle.topLeft());
    // QSlider does not see this press, so sliderPressed() is not emitted and moving on with the
    // button held does not drag the handle.
    setSliderPosition(PixelPosToRangeValue(GetPick(handleTopLeft)));
    event->accept();
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base goes first because, with tracking off, the value takes the dragged position only
    // when the handle is let go.
    QSlider::mouseReleaseEvent(event);
    // A release after an ignored press (another button, a chord) reports nothing.
    if (!m_pressAccepted)
        return;
    m_pressAccepted = false;
    if (value() == m_pressValue)
        return;
    QPointer<Slider> self(this);
    Q_EMIT SignalValueChangedReleased(value());
    // Qt hands an ignored release on to the parent through this widget, which a receiver may have deleted.
    if (!self)
        event->accept();
}

void Slider::enterEvent(QEvent* event)
{
    // Entering changes no value, so no signal would bring up the tip.
    OnShowToolTip(value());
    QSlider::enterEvent(event);
}

int Slider::GetPick(const QPoint& point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }

int Slider::PixelPosToRangeValue(int position) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int first = 0;
    int last = 0;
    if (orientation() == Qt::Horizontal) {
        first = groove.x();
        last = groove.right() - handle.width() + 1;
    } else {
        first = groove.y();
        last = groove.bottom() - handle.height() + 1;
    }
    // Only the handle's travel counts. A groove of 200 pixels from x = 0 and a handle of 10 give
    // last = 190, so position 95 in a range of 0 to 100 is 50. Positions beyond either end give
    // that end's value, and upsideDown reverses the direction.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), position - first, last - first, option.upsideDown);
}

}
