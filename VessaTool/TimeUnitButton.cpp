/*
 * Paints one push button as three side-by-side segments and lets a left click choose among them.
 * segmentRect() supplies the geometry for both painting and hit testing, so the area drawn and the
 * area that reacts stay the same. Clicks and callers both change the stored index through
 * setCurrentIndex(), and the next paint reads it.
 */
#include "TimeUnitButton.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kelui {

namespace {
    constexpr int segmentCount = 3;
}

TimeUnitButton::TimeUnitButton(QWidget* parent)
    : QPushButton(parent)
    , m_currentIndex(0)
{
}

TimeUnitButton::~TimeUnitButton() = default;

int TimeUnitButton::currentIndex() const { return m_currentIndex; }

void TimeUnitButton::setCurrentIndex(int index)
{
    update();
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    Q_EMIT signalCurrentButtonChanged();
}

QRect TimeUnitButton::segmentRect(int index) const
{
    // With a width of 100 each segment is 33 wide, starting at 0, 33 and 66; column 99 is left
    // over.
    const int segmentWidth = width() / segmentCount;
    return QRect(index * segmentWidth, 0, segmentWidth, height());
}

void TimeUnitButton::initStyleOption(QStyleOptionButton* option) const
{
    option->initFrom(this);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

void TimeUnitButton::paintEvent(QPaintEvent*)
{
    const QString texts[segmentCount] = { tr("D"), tr("W"), tr("M") };
    QStylePainter painter(this);
    for (int index = 0; index < segmentCount; ++index) {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = segmentRect(index);
        option.text = texts[index];
        // initFrom() takes hover and focus from the whole widget, so both flags are forced on for
        // the selected segment and off for the others; otherwise hovering would highlight all
        // three.
        if (index == m_currentIndex)
            option.state |= QStyle::State_MouseOver | QStyle::State_HasFocus;
        else
            option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void TimeUnitButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base ends the press (and ignores buttons other than the left), so the button is not
    // left held down.
    QPushButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    for (int index = 0; index < segmentCount; ++index) {
        if (segmentRect(index).contains(event->pos())) {
            setCurrentIndex(index);
            break;
        }
    }
    update();
}

}
