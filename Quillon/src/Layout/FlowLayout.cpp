/*
 * Arranges items in lines that wrap at the available width. One routine, doLayout(), serves both
 * setGeometry(), which places the items, and heightForWidth(), which only measures, so the two
 * agree on where lines break. Spacing is resolved in steps: the value given, then the parent's,
 * then that of the single item.
 */
#include "Layout/FlowLayout.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace kelui {

namespace {

    int itemSpacing(QLayoutItem* item, Qt::Orientation orientation)
    {
        const QWidget* widget = item->widget();
        const QStyle* style = widget ? widget->style() : QApplication::style();
        return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
    }

}

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, and takeAt(0) returns null once the list is empty, which ends the
    // loop. Deleting a widget's item does not delete the widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { m_items.append(item); }

// value() gives null for an index out of range, which is how code walking a QLayout recognises the
// end.
QLayoutItem* FlowLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int FlowLayout::count() const { return m_items.size(); }

QSize FlowLayout::sizeHint() const { return minimumSize(); }

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // Takes the largest width and height separately: minimum sizes of 80x20 and 50x30 give 80x30
    // before the margins are added.
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool FlowLayout::hasHeightForWidth() const { return true; }

// The rectangle's zero height does no harm, since doLayout() never reads the bottom edge.
int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), true); }

int FlowLayout::horizontalSpacing() const { return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing); }

int FlowLayout::verticalSpacing() const { return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing); }

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    const QRect effective = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem* item : m_items) {
        int spaceX = horizontalSpacing();
        // Still -1 when there is no parent or the parent itself reports -1; the spacing then may
        // differ from item to item.
        if (spaceX == -1)
            spaceX = itemSpacing(item, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = itemSpacing(item, Qt::Vertical);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // The trailing gap is left out of the test. With width 100, no margins, spacing 10 and
        // three 40x20 items, the first two end at 40 and 90; the third would end at 140, so it
        // moves to x 0, y 30, and the total height is 50. lineHeight is above zero only once the
        // line holds an item of some height, which keeps a too wide first item from wrapping.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // Subtracting rect.y() turns the position into a height; the top margin is already contained
    // in y.
    return y + lineHeight - rect.y() + margins.bottom();
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        const QWidget* widget = static_cast<QWidget*>(parentObject);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // A layout's parent is either a widget or another layout, so the cast needs no check after the
    // test above.
    return static_cast<QLayout*>(parentObject)->spacing();
}

}
