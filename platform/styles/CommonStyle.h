#ifndef COMMONSTYLE_H
#define COMMONSTYLE_H

#include <QProxyStyle>
#include <QStylePlugin>

/**
 * Fusion in the skin's colours: the palette's highlight and links take the skin's accent, and text
 * fields and combo boxes their text, disabled and placeholder colours, the placeholder a grey
 * lighter than a typed value that still reads on the fields' grounds. Item
 * views keep 1 pixel, not 3, between a cell's edge and its text, so that the device table's
 * serial numbers and addresses fit the widths its columns were designed with. The standard arrow
 * icons are the skin's grey chevrons, not Fusion's green discs.
 */
class CommonStyle : public QProxyStyle {
    Q_OBJECT

public:
    CommonStyle();

    QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};

class CommonStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "CommonStyle.json")

public:
    QStyle* create(const QString& key) override;
};

#endif
