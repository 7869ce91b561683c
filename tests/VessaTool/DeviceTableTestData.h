#ifndef TESTS_VESSATOOL_DEVICETABLETESTDATA_H
#define TESTS_VESSATOOL_DEVICETABLETESTDATA_H

#include "ConfigureManager.h"
#include "DeviceInfoModel.h"
#include "PublicControlFunc.h"
#include "VessaDeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstring>

// Device records, the program folder and the configuration as the device table tests need them.
namespace DeviceTableTestData {

inline VessaDeviceInfo device(const QByteArray& serial, const QByteArray& mac, const QByteArray& address)
{
    VessaDeviceInfo record;
    std::memset(&record, 0, sizeof record);
    setFixedFieldBytes(record.serialNumber, serial);
    setFixedFieldBytes(record.mac, mac);
    setFixedFieldBytes(record.ipv4Address, address);
    setFixedFieldBytes(record.ipv4Mask, "255.255.255.0");
    setFixedFieldBytes(record.deviceType, "IPC-B120");
    record.devicePort = 8000;
    record.httpPort = 80;
    record.detailsPresent = 1;
    return record;
}

// The n-th of a run of distinct devices.
inline VessaDeviceInfo numberedDevice(int n)
{
    return device("SN" + QByteArray::number(n), "00-11-22-00-00-" + QByteArray::number(n, 16).rightJustified(2, '0'), "192.0.2." + QByteArray::number(n));
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points the program folder at @p folder with the shipped column file and a configuration of the two keys.
inline bool prepareProgramFolder(const QString& folder, int versionType, int translator)
{
    kelui::SetTargetPath(folder);
    const QString shipped = QString::fromLocal8Bit(qgetenv("VESSA_SOURCE_DIR")) + QStringLiteral("/VessaTool/resources/ColumnConfig.xml");
    const QString columns = QDir(folder).filePath(QStringLiteral("ColumnConfig.xml"));
    QFile::remove(columns);
    const QByteArray setup = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Translator>\n<Value>" + QByteArray::number(translator)
        + "</Value>\n</Translator>\n<VersionType>\n<Value>" + QByteArray::number(versionType) + "</Value>\n</VersionType>\n</Setup>\n";
    const QString setupPath = QDir(folder).filePath(QStringLiteral("Setup.xml"));
    return QFile::copy(shipped, columns) && writeFile(setupPath, setup) && kel::ConfigureManager::Instance().load(setupPath);
}

// The texts of a row in logical column order.
inline QStringList rowTexts(const VessaTool::DeviceInfoModel& model, int row)
{
    QStringList texts;
    for (int logical = 0; logical < VessaTool::DeviceInfoModel::ColumnCount; ++logical)
        texts.append(model.text(row, logical));
    return texts;
}

}

#endif
