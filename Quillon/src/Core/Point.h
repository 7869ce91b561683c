#ifndef QUILLON_CORE_POINT_H
#define QUILLON_CORE_POINT_H

#include "quillon_export.h"

#include <QPoint>

namespace kelui {

/** A point that tells whether both coordinates are positive or both negative. */
class QUILLON_EXPORT Point : public QPoint {
public:
    Point();
    Point(int x, int y);
    Point& operator=(const QPoint& other);

    /** Both coordinates at least 1. */
    bool IsPlusPoint() const;
    /** Both coordinates below 0. */
    bool IsMinusPoint() const;
};

}

#endif
