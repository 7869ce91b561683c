// Device replies of any bytes handed to the right-hand pane and to the security-setup dialog it
// opens, through the stand-in library's hostile reply: the answer to a network-parameter change
// (its output area's attempts and lock minutes), to the cloud switch and its verification code, to
// a Wi-Fi region or enhancement setting, to a GUID export, to security questions and to a reserved
// e-mail. The devices come from the stand-in's sample network, chosen as the table would hand them
// over; their discovery records may carry hostile bytes as well (capabilities, cloud state, Wi-Fi
// region mask), outside the serial number and MAC. The tool runs in either language and with the
// cloud service shown or hidden, which choose between the Wi-Fi region and the Wi-Fi enhancement.
// Whatever the reply, the pane shows a message with a text, an exported GUID file holds exactly the
// 128 bytes after the reply's size field, and the pane's dialogs are answered as a user would.
#include "FuzzCheck.h"
#include "FuzzReader.h"
#include "FuzzWidgets.h"

#include "ConfigureManager.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "GuidAndQustionDialog.h"
#include "OrvantConnectWidget.h"
#include "VessaDeviceInfoManager.h"
#include "WarningDialog.h"

#include "Button/FilePathButton.h"
#include "ComboBox/ComboBox.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include "vessa/VessaTestControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <utility>

namespace {

using VessaTool::DeviceModifyPage;
using VessaTool::DeviceModifyResultPage;
using VessaTool::GuidAndQustionDialog;
using VessaTool::OrvantConnectWidget;
using VessaTool::WarningDialog;

// The sample network's activated devices with their passwords, and the devices still waiting for one.
const char* const Activated[][2] = { { "VC-C2140-I20230105CCWRA10000002", "Sample#Pass02" }, { "VC-B1020-L20190611CCCHB20000003", "Sample#Pass03" },
    { "VR-N3208-E20220301CCWRD40000005", "Sample#Pass05" }, { "VC-F2280-I20210930CCCHF60000008", "Sample#Pass08" },
    { "VC-P4150-IZ20220520CCWRG70000009", "Sample#Pass09" }, { "VR-H7232-K20200715CCWRJ90000011", "Sample#Pass11" },
    { "VC-M0120-W20231120CCWRK10000012", "Sample#Pass12" } };
const char* const NotActivated[] = { "VC-C2140-I20230105CCWRA10000001", "VC-D3120-W20230817CCWRC30000004", "VR-N3204/P20220811CCWRB76543210",
    "VR-N5416-X20240102CCWRE5000000007ABCDEFGHIJKLMNP", "VC-T1010-H20230404CCWRH80000010" };
constexpr int GuidFileBytes = 128;
constexpr int GuidOutputBytes = 388;
// The serial number and MAC of a discovery record, which name the device in the store.
constexpr unsigned IdentityFirst = 12;
constexpr unsigned IdentityEnd = 80;

QTemporaryDir* folder = nullptr;
QString exportFolder;
QString sampleFile;
QStringList shown;
QStringList setups;

using Reader = FuzzReader;

// What the run hands the library: the reply's bytes and the outcome of the calls that take it.
struct Replies {
    QByteArray bytes;
    int result = 1;
    int lastError = 0;

    void set(const char* function, const char* serial, unsigned command) const
    {
        VESSA_Test_SetHostileReply(function, serial, command, bytes.constData(), unsigned(bytes.size()), result, lastError);
    }
};

FuzzModalAnswers* modals = nullptr;
int resultPages = 0;

// The security-setup dialog: one of its modes confirmed with the reply waiting for its command.
void setUpSecurity(GuidAndQustionDialog& dialog, Reader& input, const Replies& replies)
{
    auto* modes = part<kelui::ComboBox>(dialog, "m_cmbSecurityMode");
    if (modes->count() > 0)
        modes->setCurrentIndex(input.byte() % modes->count());
    switch (modes->currentData().toInt()) {
    case GuidAndQustionDialog::GuidMode:
        setText(dialog, "m_lineEditFilePath", exportFolder);
        // Every device exports the same reply, so that each file can be held against it.
        for (int i = 0; i < dialog.getDeviceInfoList().size(); ++i)
            replies.set("VESSA_GetDeviceConfig", nullptr, 5);
        break;
    case GuidAndQustionDialog::QuestionMode: {
        int index = 0;
        for (const char* name : { "m_cmbQuestion1", "m_cmbQuestion2", "m_cmbQuestion3" })
            part<kelui::ComboBox>(dialog, name)->setCurrentIndex((index++ * 5 + input.byte() % 5) % 15);
        setText(dialog, "m_lineEditAnswer1", QStringLiteral("first answer"));
        setText(dialog, "m_lineEditAnswer2", QStringLiteral("second answer"));
        setText(dialog, "m_lineEditAnswer3", QStringLiteral("third answer"));
        replies.set("VESSA_SetDeviceConfig", nullptr, 7);
        break;
    }
    default:
        setText(dialog, "emailEdit", QStringLiteral("owner@example.com"));
        replies.set("VESSA_SetDeviceConfig", nullptr, 20);
        break;
    }
    dialog.onOkClicked();
}

void answerModals(Reader& input, const Replies& replies)
{
    modals->answer = [&input, &replies](QDialog* dialog) {
        resultPages += qobject_cast<DeviceModifyResultPage*>(dialog) != nullptr;
        if (auto* code = qobject_cast<OrvantConnectWidget*>(dialog)) {
            if (input.byte() % 4 == 0)
                return;
            setText(*code, "m_lineEditVerCode", QStringLiteral("AB12CD"));
            setText(*code, "m_lineEditConfirmVerCode", QStringLiteral("AB12CD"));
            replies.set("VESSA_SetDeviceConfig", nullptr, 9);
            part<QPushButton>(*code, "btnConfirm")->click();
        } else if (auto* security = qobject_cast<GuidAndQustionDialog*>(dialog)) {
            setUpSecurity(*security, input, replies);
        }
    };
}

// The sample network in the library and in the store, with the chosen devices' discovery records
// changed at the offsets the input names.
void storeDevices(const QStringList& chosen, Reader& input)
{
    VESSA_Test_Reset();
    FUZZ_CHECK(VESSA_Test_LoadDeviceFile(QFile::encodeName(sampleFile).constData()) == 12);
    VessaDeviceInfoManager::Instance()->clear();
    const int patches = input.byte() % 8;
    uint16_t offsets[8] = {};
    uint8_t values[8] = {};
    for (int i = 0; i < patches; ++i) {
        offsets[i] = uint16_t(input.byte() << 8 | input.byte()) % sizeof(VessaLibraryDeviceInfo);
        values[i] = input.byte();
    }
    QStringList serials;
    for (const auto& device : Activated)
        serials.append(QLatin1String(device[0]));
    for (const char* serial : NotActivated)
        serials.append(QLatin1String(serial));
    for (const QString& serial : serials) {
        VessaLibraryDeviceInfo record {};
        FUZZ_CHECK(VESSA_Test_GetDeviceRecord(serial.toLatin1().constData(), &record) == 1);
        if (chosen.contains(serial)) {
            auto* bytes = reinterpret_cast<unsigned char*>(&record);
            for (int i = 0; i < patches; ++i) {
                if (offsets[i] < IdentityFirst || offsets[i] >= IdentityEnd)
                    bytes[offsets[i]] = values[i];
            }
        }
        VessaDeviceInfoManager::Instance()->addDeviceInfo(deviceInfoFromLibraryRecord(record));
    }
}

// The table's description of stored devices, as it hands them to the pane.
QVector<DeviceInfo> describe(const QStringList& serials)
{
    QVector<VessaDeviceInfo> records;
    VessaDeviceInfoManager::Instance()->getAllDeviceInfo(records);
    QVector<DeviceInfo> devices;
    for (const QString& serial : serials) {
        for (int row = 0; row < records.size(); ++row) {
            const VessaDeviceInfo& record = records.at(row);
            if (QString::fromLatin1(fixedFieldBytes(record.serialNumber)) != serial)
                continue;
            DeviceInfo device;
            device[0] = QString::number(row + 1);
            device[2] = QString::fromLatin1(fixedFieldBytes(record.ipv4Address));
            device[3] = serial;
            device[4] = QString::fromLatin1(fixedFieldBytes(record.mac));
            devices.append(device);
        }
    }
    FUZZ_CHECK(devices.size() == serials.size());
    return devices;
}

// A non-empty choice of the list's entries, the first always among them when @p single.
template <std::size_t N> QStringList choose(const char* const (&serials)[N], uint8_t bits, bool single)
{
    QStringList chosen;
    if (single) {
        chosen.append(QLatin1String(serials[bits % N]));
        return chosen;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (bits & (1u << i))
            chosen.append(QLatin1String(serials[i]));
    }
    if (chosen.size() < 2)
        chosen = QStringList { QLatin1String(serials[0]), QLatin1String(serials[N - 1]) };
    return chosen;
}

void modify(DeviceModifyPage& pane, Reader& input, const Replies& replies, bool batch)
{
    const char* activated[std::size(Activated)];
    for (std::size_t i = 0; i < std::size(Activated); ++i)
        activated[i] = Activated[i][0];
    const QStringList serials = choose(activated, input.byte(), !batch);
    storeDevices(serials, input);
    pane.onCurrentSelectionChange(batch ? SeveralActivated : OneActivated, describe(serials));
    QString password;
    for (const auto& device : Activated) {
        if (serials.constFirst() == QLatin1String(device[0]))
            password = QLatin1String(device[1]);
    }
    setText(pane, "m_lineEditAdminPassword", password);
    if (batch) {
        setText(pane, "m_lineEditStartIp", QStringLiteral("198.51.100.20"));
        setText(pane, "m_lineEditSubnetMask", QStringLiteral("255.255.255.0"));
        setText(pane, "m_lineEditGateway", QStringLiteral("198.51.100.1"));
        setText(pane, "m_lineEditPort", QStringLiteral("8000"));
    } else {
        // The user may turn the cloud service round, which opens the code dialog for some devices.
        const uint8_t turn = input.byte();
        auto* cloud = part<QCheckBox>(pane, "m_checkBoxConnect");
        if (turn & 1 && cloud->isEnabled())
            cloud->click();
        if (turn & 2)
            part<QCheckBox>(pane, "m_checkBoxDHCP")->click();
    }
    for (const QString& serial : serials)
        replies.set("VESSA_ModifyDeviceNetParam_V40", serial.toLatin1().constData(), 0);
    replies.set("VESSA_SetDeviceConfig", nullptr, 8);
    replies.set("VESSA_SetDeviceConfig", nullptr, 9);
    shown.clear();
    part<QPushButton>(pane, "m_btnModify")->click();
}

void activate(DeviceModifyPage& pane, Reader& input, const Replies& replies, bool batch)
{
    const QStringList serials = choose(NotActivated, input.byte(), !batch);
    storeDevices(serials, input);
    pane.onCurrentSelectionChange(batch ? SeveralNotActivated : OneNotActivated, describe(serials));
    const QString password = QStringLiteral("Fuzz#Pass12");
    setText(pane, "m_lineEditNewPassword", password);
    setText(pane, "m_lineEditConfirmPassword", password);
    auto* channel = part<QLineEdit>(pane, "channelPasswordEdit");
    if (channel->isVisibleTo(&pane))
        channel->setText(QStringLiteral("Chan#Pass34"));
    const uint8_t choice = input.byte();
    auto* regions = part<kelui::ComboBox>(pane, "m_comboBoxWifi");
    if (regions->count() > 0)
        regions->setCurrentIndex(choice % regions->count());
    auto* cloud = part<QCheckBox>(pane, "m_checkBoxOrvantConnect");
    if (choice & 0x80 && cloud->isEnabled())
        cloud->click();
    // A device may refuse its activation; the others take the reply for each step after it.
    if (choice & 0x40)
        VESSA_Test_ForceNextResult("VESSA_ActivateDevice", nullptr, 0, 2000 + input.byte() % 40);
    for (int i = 0; i < serials.size(); ++i) {
        replies.set("VESSA_SetDeviceConfig", nullptr, 15);
        replies.set("VESSA_SetDeviceConfig", nullptr, 8);
        replies.set("VESSA_SetDeviceConfig", nullptr, 9);
        replies.set("VESSA_SetDeviceConfig", nullptr, 16);
    }
    shown.clear();
    part<QPushButton>(pane, "m_btnActive")->click();
}

void wifiNetwork(DeviceModifyPage& pane, Reader& input, const Replies& replies)
{
    const QStringList serials = choose(NotActivated, input.byte(), input.byte() & 1);
    storeDevices(serials, input);
    pane.onCurrentSelectionChange(serials.size() > 1 ? SeveralNotActivated : OneNotActivated, describe(serials));
    setText(pane, "ssidLineEdit", QStringLiteral("Sample Office"));
    setText(pane, "wifiPasswordLineEdit", QStringLiteral("office-wlan-2024"));
    const bool check = input.byte() & 1;
    if (replies.result != 1)
        VESSA_Test_ForceNextResult(check ? "VESSA_WifiParamCheck" : "VESSA_WifiParamCfg", nullptr, replies.result, replies.lastError);
    shown.clear();
    part<QPushButton>(pane, check ? "checkWifiSsidBtn" : "configureWifiSsidBtn")->click();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    folder = startFormFuzzing(argc, argv, QStringLiteral("quillon.*=false\nvessatool.*=false\ndefault.warning=false"));
    sampleFile = QStringLiteral(VESSA_SAMPLE_DEVICE_FILE);
    qputenv("VESSA_DEVICE_FILE", QFile::encodeName(sampleFile));
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    registerDeviceMetaTypes();
    // English with the cloud service; Chinese with it; Chinese of the brand whose service is hidden there.
    for (const auto& setup : { std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(1, 1) }) {
        const QString path = folder->filePath(QStringLiteral("Setup%1%2.xml").arg(setup.first).arg(setup.second));
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Translator>\n<Value>%1</Value>\n</Translator>\n"
                                  "<VersionType>\n<Value>%2</Value>\n</VersionType>\n</Setup>\n")
                       .arg(setup.first)
                       .arg(setup.second)
                       .toLatin1());
        setups.append(path);
    }
    WarningDialog::setRecorder([](const WarningDialog::Message& message) { shown.append(message.text); });
    exportFolder = folder->filePath(QStringLiteral("exports"));
    FUZZ_CHECK(QDir().mkpath(exportFolder));
    kelui::FilePathButton::SetChooser([](kelui::FilePathButton::PathKind, QWidget*, const QString&, const QString&, const QString&) { return exportFolder; });
    modals = new FuzzModalAnswers;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    const uint8_t first = input.byte();
    const int scenario = first % 5;
    FUZZ_CHECK(kel::ConfigureManager::Instance().load(setups.at(first / 5 % 3)));
    // Mostly a success, so that the pane reads the reply; now and then a failure with any error.
    const uint8_t outcome = input.byte();
    Replies replies;
    replies.result = outcome % 4 == 0 ? 0 : outcome % 4 == 3 ? int(int8_t(input.byte())) : 1;
    replies.lastError = replies.result == 0 ? 2000 + input.byte() % 40 : 0;
    uint8_t choices[16] = {};
    for (uint8_t& choice : choices)
        choice = input.byte();
    replies.bytes = input.rest();
    Reader choose(choices, sizeof choices);

    for (const QFileInfo& file : QDir(exportFolder).entryInfoList(QDir::Files))
        QFile::remove(file.filePath());
    answerModals(choose, replies);
    resultPages = 0;
    {
        DeviceModifyPage pane;
        switch (scenario) {
        case 0:
            modify(pane, choose, replies, false);
            FUZZ_CHECK(!shown.isEmpty());
            break;
        case 1:
            modify(pane, choose, replies, true);
            break;
        case 2:
            // A device that takes a channel password reports in a result page, the others in a message.
            activate(pane, choose, replies, false);
            FUZZ_CHECK(!shown.isEmpty() || resultPages > 0);
            break;
        case 3:
            activate(pane, choose, replies, true);
            break;
        default:
            wifiNetwork(pane, choose, replies);
            break;
        }
    }
    for (const QString& text : qAsConst(shown))
        FUZZ_CHECK(!text.isEmpty());
    // The export's output area as the dialog hands it over (its size field set, the rest zero)
    // with the reply over it: a file holds the data that follows the size field, no more.
    QByteArray area(GuidOutputBytes, '\0');
    area[0] = char(GuidOutputBytes & 0xff);
    area[1] = char(GuidOutputBytes >> 8);
    area.replace(0, qMin(replies.bytes.size(), GuidOutputBytes), replies.bytes.left(GuidOutputBytes));
    for (const QFileInfo& file : QDir(exportFolder).entryInfoList(QDir::Files)) {
        QFile exported(file.filePath());
        FUZZ_CHECK(exported.open(QIODevice::ReadOnly));
        FUZZ_CHECK(exported.readAll() == area.mid(4, GuidFileBytes));
    }
    modals->answer = nullptr;
    return 0;
}
