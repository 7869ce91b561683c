/*
 * Sets up process-wide state for the pane's tests and reads widgets and stored records back. The
 * skin has to be loaded before showsPicture() can find a picture that lives in it.
 * storePaneDevices() has to run before selectionKind(), which takes nothing but the keys from its
 * argument and looks the activation up in the shared device store.
 */
#ifndef TESTS_VESSATOOL_PANETESTING_H
#define TESTS_VESSATOOL_PANETESTING_H

#include "ConfigureManager.h"
#include "StoredDevices.h"
#include "VessaDeviceInfoManager.h"

#include "LineEdit/MultiStateLineEdit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPluginLoader>

// What the right-hand pane's tests share: the skin's pictures, the configuration that picks the
// cloud brand and the language, and the pane's sample devices in the simulated network and the store.

inline bool loadSkinPictures()
{
    QPluginLoader skin(qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/plugins/skins/libCommonSkin.so"));
    // The plugin stays loaded after the local loader is destroyed, as QPluginLoader's destructor
    // does not unload it.
    return skin.load();
}

inline bool loadSetup(const QString& folder, int versionType, int translator)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // %1 is the translator and %2 the version type, the reverse of the parameter order.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Translator>\n<Value>%1</Value>\n</Translator>\n"
                              "<VersionType>\n<Value>%2</Value>\n</VersionType>\n</Setup>\n")
                   .arg(translator)
                   .arg(versionType)
                   .toLatin1());
    // Closing flushes the text, which load() then reads by path.
    file.close();
    return kel::ConfigureManager::Instance().load(path);
}

inline bool storePaneDevices()
{
    VESSA_Test_Reset();
    VessaDeviceInfoManager::Instance()->clear();
    QFile file(qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/tests/VessaTool/data/PaneDevices.ini"));
    return file.open(QIODevice::ReadOnly) && storeSimulatedDevices(file.readAll()) == 12;
}

inline bool showsPicture(const QLabel* label, const QString& path)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    // Two null images compare equal, so without the null check an empty label would match a path
    // that does not exist.
    return !shown.isNull() && shown.toImage() == QPixmap(path).toImage();
}

inline QString fieldState(const QWidget* edit) { return edit->property("state").toString(); }

// The selection kind the table page would give for @p devices, from their stored records.
inline ModifyPage selectionKind(const QVector<DeviceInfo>& devices)
{
    int notActivated = 0;
    for (const DeviceInfo& device : devices) {
        // Zeroed, so a lookup that writes nothing counts as activated.
        VessaDeviceInfo record {};
        VessaDeviceInfoManager::Instance()->getDeviceInfo(device[3], device[4], &record);
        notActivated += record.notActivated;
    }
    // An empty selection also ends here, as OneActivated.
    if (notActivated == 0)
        return devices.size() > 1 ? SeveralActivated : OneActivated;
    // The sum serves as a count as long as each flag is 0 or 1: flags 1, 0, 1 give 2 of 3, hence
    // MixedActivation.
    if (notActivated == devices.size())
        return devices.size() > 1 ? SeveralNotActivated : OneNotActivated;
    return MixedActivation;
}

#endif
