#ifndef QUILLON_LAYOUT_HBOXLAYOUT_H
#define QUILLON_LAYOUT_HBOXLAYOUT_H

#include "quillon_export.h"

#include "Layout/LayoutFunction.h"

#include <QBoxLayout>

namespace kelui {

/**
 * A left-to-right box layout with helpers that insert before a widget already in it. Null
 * widgets and null anchors are ignored; an anchor that is not in the layout appends.
 */
class QUILLON_EXPORT HBoxLayout : public QBoxLayout, public LayoutFunction {
public:
    explicit HBoxLayout(QWidget* parent = nullptr);

    void AddWidget(QWidget* widget);
    /** Inserts at index; a negative index appends. */
    void InsertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    /** Inserts in front of before. */
    void InsertWidget(QWidget* before, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    /** Appends the item (the layout takes it) with the stretch. */
    void AddItem(QLayoutItem* item, int stretch = 0);
    void InsertItem(int index, QLayoutItem* item);
    /** Inserts the item (the layout takes it) in front of before, with the stretch. */
    void InsertItem(QWidget* before, QLayoutItem* item, int stretch = 0);
    void InsertSpacerItem(QWidget* before, QSpacerItem* spacer);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);
    int IndexOfItem(QLayoutItem* item) const;
};

}

#endif
