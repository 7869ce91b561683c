/*
 * Switches the tool tip in the focus handlers before the base class handles the event.
 */
#include "LineEdit/PlaceholdLineEdit.h"

namespace kelui {

PlaceholdLineEdit::PlaceholdLineEdit(QWidget* parent)
    : LineEdit(parent)
{
}

void PlaceholdLineEdit::SetToolTips(const QString& toolTip) { m_focusToolTip = toolTip; }

// Hides the non-virtual QLineEdit function, so a call through a QLineEdit pointer leaves the tool
// tip unchanged.
void PlaceholdLineEdit::setPlaceholderText(const QString& text)
{
    setToolTip(text);
    LineEdit::setPlaceholderText(text);
}

void PlaceholdLineEdit::focusInEvent(QFocusEvent* event)
{
    setToolTip(m_focusToolTip);
    LineEdit::focusInEvent(event);
}

void PlaceholdLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Otherwise the focus tool tip stays.
    if (text().isEmpty() && !placeholderText().isEmpty())
        setToolTip(placeholderText());
    LineEdit::focusOutEvent(event);
}

} // namespace kelui
