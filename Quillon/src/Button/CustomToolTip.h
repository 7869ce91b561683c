#ifndef QUILLON_BUTTON_CUSTOMTOOLTIP_H
#define QUILLON_BUTTON_CUSTOMTOOLTIP_H

#include "quillon_export.h"

#include <QString>

class QEvent;
class QWidget;

namespace kelui {

/**
 * Answers a tool-tip event of widget with text through Qt's tool tip, at the event's global
 * position. Returns true when it did so; false for any other event and for an empty text, which
 * leaves the event to the widget's own handling.
 */
QUILLON_EXPORT bool showCustomToolTip(QWidget* widget, QEvent* event, const QString& text);

} // namespace kelui

#endif
