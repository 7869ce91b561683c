/*
 * Lets a widget's event handler supply its tool-tip text at the moment the tip is requested.
 */
#include "Button/CustomToolTip.h"

#include <QHelpEvent>
#include <QToolTip>

namespace kelui {

bool showCustomToolTip(QWidget* widget, QEvent* event, const QString& text)
{
    if (event->type() != QEvent::ToolTip || text.isEmpty())
        return false;
    // ToolTip events arrive as QHelpEvent, so the type test above makes this cast valid.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget);
    return true;
}

} // namespace kelui
