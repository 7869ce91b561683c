#ifndef COMMONSTYLE_H
#define COMMONSTYLE_H

#include <QProxyStyle>
#include <QStylePlugin>

/** Fusion in the skin's colours: the palette's highlight and links take the skin's accent. */
class CommonStyle : public QProxyStyle {
    Q_OBJECT

public:
    CommonStyle();

    QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};

class CommonStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "CommonStyle.json")

public:
    QStyle* create(const QString& key) override;
};

#endif
