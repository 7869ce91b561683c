#ifndef QUILLON_MENUBAR_FIXEDICONSTYLE_H
#define QUILLON_MENUBAR_FIXEDICONSTYLE_H

#include "quillon_export.h"

#include <QProxyStyle>

namespace kelui {

/** A proxy over the application's style that answers a fixed small-icon size (24 by default). */
class QUILLON_EXPORT FixedIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit FixedIconStyle(int size = 24);
    ~FixedIconStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

private:
    int m_size;
};

}

#endif
