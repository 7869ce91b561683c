#include "CommonStyle.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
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
    // Text fields and combo boxes take their text colours from here. A style sheet cannot give a
    // placeholder a colour of its own: Qt 5.15 paints it in the colour the sheet gives the text.
    palette.setColor(QPalette::Text, QColor(0x33, 0x3A, 0x45));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x98, 0xA2, 0xB3));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x8A, 0x9B));
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(0xB8, 0xBF, 0xC9));
}

// A chevron pointing the given way (0 left, 1 right, 2 up, 3 down), as the skin draws its arrows.
QPixmap chevron(int side, int direction, const QColor& colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(direction == 0 ? 180 : direction == 2 ? -90 : direction == 3 ? 90 : 0);
    painter.scale(side / 16.0, side / 16.0);
    QPainterPath path;
    path.moveTo(-2, -4.5);
    path.lineTo(2.5, 0);
    path.lineTo(-2, 4.5);
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return pixmap;
}

QIcon arrowIcon(int direction)
{
    QIcon icon;
    for (int side : { 16, 32 }) {
        icon.addPixmap(chevron(side, direction, QColor(0x5A, 0x64, 0x74)), QIcon::Normal);
        icon.addPixmap(chevron(side, direction, QColor(0x2D, 0x8C, 0xF0)), QIcon::Active);
        icon.addPixmap(chevron(side, direction, QColor(0xB8, 0xBF, 0xC9)), QIcon::Disabled);
    }
    return icon;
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

QIcon CommonStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ArrowLeft:
        return arrowIcon(0);
    case SP_ArrowRight:
        return arrowIcon(1);
    case SP_ArrowUp:
        return arrowIcon(2);
    case SP_ArrowDown:
        return arrowIcon(3);
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

QStyle* CommonStylePlugin::create(const QString& key)
{
    if (key.compare(QLatin1String("CommonStyle"), Qt::CaseInsensitive) == 0)
        return new CommonStyle;
    return nullptr;
}
