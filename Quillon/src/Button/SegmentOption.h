#ifndef QUILLON_BUTTON_SEGMENTOPTION_H
#define QUILLON_BUTTON_SEGMENTOPTION_H

// Library-internal: the style option of the buttons that draw a row of segments themselves.

#include <QStyleOptionButton>
#include <QWidget>

namespace kelui {

/** The widget's basic state as a raised default button, without text. */
inline void initSegmentOption(const QWidget* widget, QStyleOptionButton* option)
{
    option->initFrom(widget);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

/** A lit segment is drawn hovered and focused, a dimmed one neither. */
inline void setSegmentLit(QStyleOptionButton* option, bool lit)
{
    const QStyle::State litState = QStyle::State_MouseOver | QStyle::State_HasFocus;
    if (lit)
        option->state |= litState;
    else
        option->state &= ~litState;
}

} // namespace kelui

#endif
