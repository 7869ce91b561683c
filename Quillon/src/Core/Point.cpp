/*
 * Classifies an integer point by sign; one with a zero or mixed-sign coordinate is neither plus
 * nor minus.
 */
#include "Point.h"

namespace kelui {

Point::Point() = default;

Point::Point(int x, int y)
    : QPoint(x, y)
{
}

Point& Point::operator=(const QPoint& other)
{
    QPoint::operator=(other);
    return *this;
}

bool Point::IsPlusPoint() const { return x() >= 1 && y() >= 1; }

bool Point::IsMinusPoint() const { return x() < 0 && y() < 0; }

}
