/*
 * Answers the small-icon metric with the size given at construction and leaves other metrics to
 * the proxied style.
 */
#include "MenuBar/FixedIconStyle.h"

namespace kelui {

FixedIconStyle::FixedIconStyle(int size)
    : m_size(size)
{
}

FixedIconStyle::~FixedIconStyle() = default;

int FixedIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_SmallIconSize ? m_size : base;
}

}
