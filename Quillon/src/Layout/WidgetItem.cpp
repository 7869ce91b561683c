/*
 * Works out the widget's geometry in its parent's coordinates whenever a layout places the item:
 * the size first, then the position, because both offsets depend on the final size.
 */
#include "Layout/WidgetItem.h"

#include <QWidget>

#include <algorithm>

namespace kelui {

WidgetItem::WidgetItem(QWidget* widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
    , m_alignment(alignment)
{
}

void WidgetItem::setGeometry(const QRect& rect)
{
    if (isEmpty())
        return;
    QWidget* parent = wid->parentWidget();
    if (!(m_alignment & Qt::AlignHCenter) || !parent) {
        QWidgetItem::setGeometry(rect);
        return;
    }

    QSize size = rect.size().boundedTo(maximumSize());
    QSize preferred = sizeHint();
    const QSizePolicy policy = wid->sizePolicy();
    // QWidgetItem::sizeHint() reports 0 in an Ignored direction, which would shrink the widget to
    // nothing below, so the widget's own hint is used there.
    if (policy.horizontalPolicy() == QSizePolicy::Ignored)
        preferred.setWidth(wid->sizeHint().expandedTo(wid->minimumSize()).width());
    if (policy.verticalPolicy() == QSizePolicy::Ignored)
        preferred.setHeight(wid->sizeHint().expandedTo(wid->minimumSize()).height());
    if (m_alignment & Qt::AlignHorizontal_Mask)
        size.setWidth(std::min(size.width(), preferred.width()));
    if (m_alignment & Qt::AlignVertical_Mask)
        size.setHeight(std::min(size.height(), hasHeightForWidth() ? heightForWidth(size.width()) : preferred.height()));

    // In a parent 400 wide the centre is 199, so a widget 100 wide starts at 149, or at 180 if its
    // cell starts there.
    const int x = std::max(parent->rect().center().x() - size.width() / 2, rect.x());
    int y = rect.y();
    if (m_alignment & Qt::AlignBottom)
        y += rect.height() - size.height();
    else if (!(m_alignment & Qt::AlignTop))
        y += (rect.height() - size.height()) / 2;
    wid->setGeometry(x, y, size.width(), size.height());
}

}
