/*
 * Adds helpers to a left-to-right QBoxLayout. Those taking an anchor widget insert at the anchor's
 * current index, which pushes the anchor to the right; for an anchor not in the layout indexOf()
 * gives -1, which QBoxLayout treats as append.
 */
#include "Layout/HBoxLayout.h"

namespace kelui {

HBoxLayout::HBoxLayout(QWidget* parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
{
}

void HBoxLayout::AddWidget(QWidget* widget) { addWidget(widget); }

void HBoxLayout::InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (widget)
        insertWidget(index, widget, stretch, alignment);
}

void HBoxLayout::InsertWidget(QWidget* before, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    // A null widget needs no test here, as the index overload makes it.
    if (before)
        InsertWidget(indexOf(before), widget, stretch, alignment);
}

void HBoxLayout::AddItem(QLayoutItem* item, int stretch)
{
    addItem(item);
    // addItem() has no stretch parameter, so the item is found again and its stretch set
    // afterwards.
    setStretch(IndexOfItem(item), stretch);
}

void HBoxLayout::InsertItem(int index, QLayoutItem* item) { insertItem(index, item); }

void HBoxLayout::InsertItem(QWidget* before, QLayoutItem* item, int stretch)
{
    if (!before)
        return;
    insertItem(indexOf(before), item);
    // The index is looked up anew because the one used for inserting may have been -1, which names
    // no entry for setStretch().
    setStretch(IndexOfItem(item), stretch);
}

void HBoxLayout::InsertSpacerItem(QWidget* before, QSpacerItem* spacer)
{
    if (before)
        insertSpacerItem(indexOf(before), spacer);
}

void HBoxLayout::AddLayout(QLayout* layout) { addLayout(layout); }

void HBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom) { setContentsMargins(left, top, right, bottom); }

void HBoxLayout::SetLayoutSpacing(int spacing) { setSpacing(spacing); }

int HBoxLayout::IndexOfItem(QLayoutItem* item) const { return LayoutFunction::IndexOfItem(this, item); }

}
