#ifndef QUILLON_CORE_SCREENPLACEMENT_H
#define QUILLON_CORE_SCREENPLACEMENT_H

#include "quillon_export.h"

#include <QPoint>
#include <QRect>
#include <QVector>

namespace kelui {

/** One screen as the placement functions see it, in desktop coordinates. */
struct ScreenRect {
    QRect geometry; ///< the whole screen
    QRect availableGeometry; ///< the screen less the panels and task bars
};

using ScreenRects = QVector<ScreenRect>;

/** The application's screens in QGuiApplication::screens() order; empty without screens. */
QUILLON_EXPORT ScreenRects currentScreenRects();

/**
 * The index of the screen whose geometry holds the point, else of the screen nearest to it
 * (the first of equally near ones); -1 when there are no screens.
 */
QUILLON_EXPORT int screenIndexAt(const QPoint& point, const ScreenRects& screens);

/**
 * The point unchanged when the available geometry of some screen holds it (or there are no
 * screens); otherwise the point clamped into the available geometry of the nearest screen.
 */
QUILLON_EXPORT QPoint availablePoint(const QPoint& point, const ScreenRects& screens);

/**
 * The rectangle moved onto a screen: its top-left corner is first brought onto a screen with
 * availablePoint(), then its left and top edges are pulled in where it passes the right or
 * bottom edge of widgetScreen. Only the top-left corner is meant to be used: the right and
 * bottom edges stay where they were. A null widgetScreen skips the second step.
 */
QUILLON_EXPORT QRect availableGeometry(const QRect& rect, const QRect& widgetScreen, const ScreenRects& screens);

/**
 * Where a popup of popupSize opens for a field at border: below it (its top row on the field's
 * bottom row), above it when there is no room below but room above, below again when there is
 * room neither way; moved left where it would pass the right edge of the screen holding the
 * field's centre. Without screens the popup stays below the field.
 */
QUILLON_EXPORT QRect borderAvailableGeometry(const QRect& border, const QSize& popupSize, const ScreenRects& screens);

/** The top-left position that centres a window of the given size on the screen, origin included. */
QUILLON_EXPORT QPoint screenCenterPosition(const QRect& screen, const QSize& size);

/**
 * The top-left position that centres a window of the given size over the owner window's frame,
 * pulled back inside the available geometry of the screen holding the owner's centre where it
 * would pass an edge (the left and top edges win for a window larger than the screen). Without
 * screens the centred position as it is.
 */
QUILLON_EXPORT QPoint centredOverPosition(const QRect& owner, const QSize& size, const ScreenRects& screens);

}

#endif
