#ifndef QUILLON_LAYOUT_WIDGETITEM_H
#define QUILLON_LAYOUT_WIDGETITEM_H

#include "quillon_export.h"

#include <QWidgetItem>

namespace kelui {

/**
 * A widget item that, with Qt::AlignHCenter in its alignment, centres its widget on the whole
 * parent widget rather than on its own cell, though never left of the cell (a title bar's caption
 * sits in the middle of the bar). Without Qt::AlignHCenter it places the widget as Qt does.
 */
class QUILLON_EXPORT WidgetItem : public QWidgetItem {
public:
    WidgetItem(QWidget* widget, Qt::Alignment alignment);

    void setGeometry(const QRect& rect) override;

private:
    Qt::Alignment m_alignment;
};

}

#endif
