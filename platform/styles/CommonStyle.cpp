#include "CommonStyle.h"

#include <QStyleFactory>

namespace {

void applySkinColours(QPalette& palette)
{
    const QColor accent(0x2D, 0x8C, 0xF0);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xA9, 0xCB, 0xF5));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, QColor(0x33, 0x3A, 0x45));
}

}

CommonStyle::CommonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette CommonStyle::standardPalette() const
{
    QPalette palette = QProxyStyle::standardPalette();
    applySkinColours(palette);
    return palette;
}

void CommonStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    applySkinColours(palette);
}

int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Item views put this plus one pixel on each side of a cell's text.
    if (metric == PM_FocusFrameHMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QStyle* CommonStylePlugin::create(const QString& key)
{
    if (key.compare(QLatin1String("CommonStyle"), Qt::CaseInsensitive) == 0)
        return new CommonStyle;
    return nullptr;
}
