/*
 * Works out where windows and popups go on a desktop of several screens. currentScreenRects()
 * takes a snapshot of the screens, and the placement functions compute from the rectangles handed
 * to them without asking Qt again. The choice of a screen goes through screenIndexAt(), whose -1
 * for an empty list has to be caught before it is used as an index.
 */
#include "Core/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace kelui {

namespace {

    // Horizontal gap plus vertical gap, 0 for a point inside. For (2000, 500) and a 1920 × 1080
    // screen at the origin, whose right() is 1919, it is 81 + 0.
    int distanceToRect(const QPoint& point, const QRect& rect)
    {
        const int dx = std::max({ rect.left() - point.x(), 0, point.x() - rect.right() });
        const int dy = std::max({ rect.top() - point.y(), 0, point.y() - rect.bottom() });
        return dx + dy;
    }

}

ScreenRects currentScreenRects()
{
    ScreenRects rects;
    const QList<QScreen*> screens = QGuiApplication::screens();
    rects.reserve(screens.size());
    for (const QScreen* screen : screens)
        rects.append({ screen->geometry(), screen->availableGeometry() });
    return rects;
}

int screenIndexAt(const QPoint& point, const ScreenRects& screens)
{
    int nearest = -1;
    int nearestDistance = INT_MAX;
    for (int i = 0; i < screens.size(); ++i) {
        const int distance = distanceToRect(point, screens.at(i).geometry);
        // The strict comparison keeps the earlier screen on a tie.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QPoint availablePoint(const QPoint& point, const ScreenRects& screens)
{
    const bool onSomeScreen
        = std::any_of(screens.cbegin(), screens.cend(), [&point](const ScreenRect& screen) { return screen.availableGeometry.contains(point); });
    if (onSomeScreen || screens.isEmpty())
        return point;
    // The list is not empty here, so the index is valid.
    const QRect available = screens.at(screenIndexAt(point, screens)).availableGeometry;
    return { std::min(std::max(point.x(), available.left()), available.right()), std::min(std::max(point.y(), available.top()), available.bottom()) };
}

QRect availableGeometry(const QRect& rect, const QRect& widgetScreen, const ScreenRects& screens)
{
    QRect placed(availablePoint(rect.topLeft(), screens), rect.size());
    if (widgetScreen.isNull())
        return placed;
    // With widgetScreen.right() at 1919, x 1800 and width 300, the sum 2100 passes the edge and x
    // becomes 1619.
    if (placed.x() + placed.width() > widgetScreen.right())
        placed.setLeft(widgetScreen.right() - placed.width());
    if (placed.y() + placed.height() > widgetScreen.bottom())
        placed.setTop(widgetScreen.bottom() - placed.height());
    return placed;
}

QRect borderAvailableGeometry(const QRect& border, const QSize& popupSize, const ScreenRects& screens)
{
    QRect placed(border.bottomLeft(), popupSize);
    const int screenIndex = screenIndexAt(border.center(), screens);
    if (screenIndex < 0)
        return placed;
    const QRect screen = screens.at(screenIndex).geometry;
    const int height = popupSize.height();
    const int width = popupSize.width();

    // A field on rows 1040 to 1059 of a 1080-row screen has no room for 200 rows below, so the
    // popup moves to row 840 and ends on row 1039.
    if (border.bottom() + height > screen.bottom() && border.top() - height >= screen.top())
        placed.moveTop(border.top() - height);

    const int left = std::max(border.x(), screen.x());
    placed.moveLeft(left + width > screen.right() ? screen.right() - width : left);
    return placed;
}

QPoint screenCenterPosition(const QRect& screen, const QSize& size)
{
    return screen.topLeft() + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

QPoint centredOverPosition(const QRect& owner, const QSize& size, const ScreenRects& screens)
{
    QPoint position = owner.topLeft() + QPoint((owner.width() - size.width()) / 2, (owner.height() - size.height()) / 2);
    if (screens.isEmpty())
        return position;
    const QRect available = screens.at(screenIndexAt(owner.center(), screens)).availableGeometry;
    // min() runs before max() so that the left edge wins: 2000 pixels in 1920 give at most -80,
    // then 0.
    position.setX(std::max(std::min(position.x(), available.x() + available.width() - size.width()), available.x()));
    position.setY(std::max(std::min(position.y(), available.y() + available.height() - size.height()), available.y()));
    return position;
}

}
