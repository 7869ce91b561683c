// A discovery report of any bytes, handed by the discovery library's own thread to the real
// callback, is either dropped or arrives as a record that the device store and the device table
// take in, find again by its keys, sort, read cell by cell and give up again. The handler passes
// reports to its own thread with a posted call, so each run delivers the posted events: without
// that no report ever reached the store, and the undelivered ones piled up for the whole run.
#include "FuzzCheck.h"

#include "DeviceInfoModel.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include "PublicControlFunc.h"

#include "vessa/VessaSdk.h"
#include "vessa/VessaTestControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>

namespace {

struct Arrival {
    VessaDeviceInfo record;
    bool online;
};

struct Fixture {
    Vessa::VessaHandler handler;
    std::unique_ptr<VessaTool::DeviceInfoModel> model;
    std::vector<Arrival> arrivals;
};

Fixture* fixture = nullptr;

void takeIn(const VessaDeviceInfo& record)
{
    VessaDeviceInfoManager& store = *VessaDeviceInfoManager::Instance();
    VessaTool::DeviceInfoModel& model = *fixture->model;
    store.addDeviceInfo(record);
    model.addDevice(record);
    model.addDevice(record);
    FUZZ_CHECK(model.rowCount() == 2);

    const QString serial = model.text(0, VessaTool::DeviceInfoModel::SerialNumberColumn);
    const QString mac = model.text(0, VessaTool::DeviceInfoModel::MacColumn);
    FUZZ_CHECK(model.findRow(serial, mac) == 0 && model.findRowByMac(mac) == 0);
    VessaDeviceInfo stored;
    FUZZ_CHECK(store.getDeviceInfo(serial, mac, &stored));
    FUZZ_CHECK(std::memcmp(&stored, &record, sizeof record) == 0);

    for (int logical : { VessaTool::DeviceInfoModel::Ipv4AddressColumn, VessaTool::DeviceInfoModel::Ipv4MaskColumn,
             VessaTool::DeviceInfoModel::Ipv4GatewayColumn, VessaTool::DeviceInfoModel::PortColumn })
        model.sort(model.getColumn(logical));
    for (int column = 0; column < model.columnCount(); ++column) {
        for (int role = Qt::DisplayRole; role <= Qt::UserRole + 8; role = role == Qt::SizeHintRole ? Qt::UserRole : role + 1)
            (void)model.data(model.index(0, column), role);
    }
    model.updateDevice(record);
    FUZZ_CHECK(model.text(1, VessaTool::DeviceInfoModel::MacColumn) == mac);

    model.removeDevice(record);
    model.removeDevice(record);
    store.removeDeviceInfo(record);
    FUZZ_CHECK(model.rowCount() == 0 && model.findRowByMac(mac) == -1);
    FUZZ_CHECK(!store.getDeviceInfo(serial, mac, &stored) && store.findDeviceInfo(serial, mac) == -1);
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false\nvessatool.*=false"));
    static QApplication application(*argc, *argv);
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    // A network of no devices and no periodic rounds, set before the library's first use: every
    // report is one the fuzzer made.
    const QString deviceFile = folder.filePath(QStringLiteral("Devices.ini"));
    FUZZ_CHECK(QFile(deviceFile).open(QIODevice::WriteOnly));
    qputenv("VESSA_DEVICE_FILE", QFile::encodeName(deviceFile));
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    kelui::SetTargetPath(folder.path());
    // The handler starts the library's log in the working folder.
    FUZZ_CHECK(QDir::setCurrent(folder.path()));
    fixture = new Fixture;
    fixture->model = std::make_unique<VessaTool::DeviceInfoModel>();

    const auto arrive = [](bool online) { return [online](VessaDeviceInfo record) { fixture->arrivals.push_back({ record, online }); }; };
    QObject::connect(&fixture->handler, &Vessa::VessaHandler::signalDeviceOnline, &fixture->handler, arrive(true));
    QObject::connect(&fixture->handler, &Vessa::VessaHandler::signalDeviceUpdate, &fixture->handler, arrive(false));
    QObject::connect(&fixture->handler, &Vessa::VessaHandler::signalDeviceOffline, &fixture->handler, arrive(false));
    FUZZ_CHECK(fixture->handler.start());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > sizeof(VessaLibraryDeviceInfo))
        return 0;
    FUZZ_CHECK(VESSA_Test_InjectRecord(data, static_cast<unsigned>(size)) == 1);
    FUZZ_CHECK(VESSA_Test_WaitIdle(10000) == 1);
    // The callback has returned: the delivery it asked for, if any, is posted by now.
    QCoreApplication::sendPostedEvents(&fixture->handler);
    std::vector<Arrival> arrivals;
    arrivals.swap(fixture->arrivals);
    FUZZ_CHECK(arrivals.size() <= 1);
    for (const Arrival& arrival : arrivals) {
        const int kind = arrival.record.reportKind;
        FUZZ_CHECK(arrival.online == (kind == ReportOnline || kind == ReportOnlineReply));
        FUZZ_CHECK(arrival.record.validity == 0 || arrival.record.validity == 1);
        takeIn(arrival.record);
    }
    return 0;
}
