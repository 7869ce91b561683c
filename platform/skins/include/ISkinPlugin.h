#ifndef ISKINPLUGIN_H
#define ISKINPLUGIN_H

#include <QStringList>
#include <QtPlugin>

/**
 * A skin plug-in: a Qt plug-in under "plugins/skins/" whose resources (images and style sheets
 * under ":/CommonSkin/", ":/MovraDesk/" and ":/kelui/") become readable once it is loaded.
 */
class ISkinPlugin {
public:
    virtual ~ISkinPlugin() = default;

    /** The names of the skins the plug-in carries; the tool keeps the one listing its skin. */
    virtual QStringList skinNames() const = 0;
};

#define ISkinPlugin_iid "com.ISkinPlugin/1.1"
Q_DECLARE_INTERFACE(ISkinPlugin, ISkinPlugin_iid)

#endif
