/*
 * Searches a layout by walking its positions with itemAt() and empties it with takeAt(), handing a
 * taken item to the caller or deleting it.
 */
#include "Layout/LayoutFunction.h"

#include <QLayout>

namespace kelui {

int LayoutFunction::IndexOfItem(const QLayout* layout, QLayoutItem* item)
{
    Q_ASSERT_X(layout, "LayoutFunction::IndexOfItem", "pLayout");
    if (!layout)
        return -1;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item)
            return i;
    }
    return -1;
}

QLayoutItem* LayoutFunction::TakeItem(QLayout* layout, const QWidget* widget)
{
    Q_ASSERT_X(layout, "LayoutFunction::TakeItem", "pLayout");
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->widget() == widget)
            return layout->takeAt(i);
    }
    return nullptr;
}

void LayoutFunction::RemoveAllItem(QLayout* layout)
{
    Q_ASSERT_X(layout, "LayoutFunction::RemoveAllItem", "pLayout");
    if (!layout)
        return;
    // Each takeAt(0) moves the remaining items down by one, and the null it returns for an empty
    // layout ends the loop.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

}
