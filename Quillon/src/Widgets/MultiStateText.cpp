/*
 * Holds the non-template helpers for widgets with a state: debug logging, and a style-sheet
 * refresh by unpolish, polish and a scheduled repaint.
 */
#include "Widgets/MultiStateText.h"

#include "Core/CoreLogging.h"

#include <QStyle>
#include <QWidget>

namespace kelui {

void logMultiState(const char* function, const QString& text) { qCDebug(lcQuillonCore, "%s: %s", function, qUtf8Printable(text)); }

void repolishForState(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace kelui
