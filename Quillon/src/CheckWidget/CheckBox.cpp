/*
 * Offers each event to showCustomToolTip() first, along with the stored text; an event it reports
 * as handled does not reach QCheckBox, the others do.
 */
#include "CheckWidget/CheckBox.h"

#include "Button/CustomToolTip.h"

namespace kelui {

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

CheckBox::CheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
}

void CheckBox::setCustomToolTip(const QString& text) { m_customToolTip = text; }

QString CheckBox::customToolTip() const { return m_customToolTip; }

bool CheckBox::event(QEvent* event) { return showCustomToolTip(this, event, m_customToolTip) || QCheckBox::event(event); }

} // namespace kelui
