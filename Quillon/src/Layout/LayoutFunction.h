#ifndef QUILLON_LAYOUT_LAYOUTFUNCTION_H
#define QUILLON_LAYOUT_LAYOUTFUNCTION_H

#include "quillon_export.h"

class QLayout;
class QLayoutItem;
class QWidget;

namespace kelui {

/**
 * Helpers that find, take and remove the items of any layout; also a mix-in base of the
 * toolkit's layouts. A null layout is refused: -1, null or nothing.
 */
class QUILLON_EXPORT LayoutFunction {
public:
    /** The index of the first position holding item, else -1. */
    static int IndexOfItem(const QLayout* layout, QLayoutItem* item);
    /** Takes the first item of widget out of the layout and hands it to the caller; null when none. */
    static QLayoutItem* TakeItem(QLayout* layout, const QWidget* widget);
    /** Takes and deletes every item; the widgets of widget items stay alive. */
    static void RemoveAllItem(QLayout* layout);
};

}

#endif
