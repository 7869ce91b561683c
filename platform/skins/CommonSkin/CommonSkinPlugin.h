#ifndef COMMONSKINPLUGIN_H
#define COMMONSKINPLUGIN_H

#include "ISkinPlugin.h"

#include <QObject>

/** The tool's default skin; loading the plug-in registers its images and style sheets. */
class CommonSkinPlugin : public QObject, public ISkinPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ISkinPlugin_iid FILE "CommonSkin.json")
    Q_INTERFACES(ISkinPlugin)

public:
    QStringList skinNames() const override;
};

#endif
