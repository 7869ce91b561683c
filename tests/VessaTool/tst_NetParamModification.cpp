// Network parameters sent from the right-hand pane, end to end: the form, the simulated library
// (its call log and its devices), the device store and the device table.

#include "CodeDialogAnswerer.h"
#include "DeviceTableTestData.h"
#include "OneMessageTranslator.h"
#include "PaneTesting.h"
#include "ReportDelivery.h"
#include "ResultPageTesting.h"
#include "VessaCallLog.h"
#include "WaitDeadline.h"

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "VessaHandler.h"
#include "WarningDialog.h"

#include "InitGuiModule.h"
#include "Table/TableView.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>
#include <memory>

using VessaTool::DeviceModifyPage;
using VessaTool::DeviceModifyResultPage;
using VessaTool::WarningDialog;

namespace {

// Locks at the first wrong password, for seven minutes.
const QByteArray LockingDevice = "[device]\nserial = NP-CAM-M\nmac = 00-00-5e-00-53-c1\ntype = VC-2T\ntypeCode = 31\nipv4 = 192.0.2.60\n"
                                 "mask = 255.255.255.0\ngateway = 192.0.2.1\ndevicePort = 8000\nhttpPort = 80\ndetails = no\ncloudSupport = no\n"
                                 "activated = yes\npassword = Passw0rd1\nretries = 1\nlockMinutes = 7\n";
// Also typed for the devices stored by storePaneDevices(), so it must stay equal to the password
// in LockingDevice and in the pane's device data.
const QString Password = QStringLiteral("Passw0rd1");
const char* const ModifyCall = "VESSA_ModifyDeviceNetParam_V40";

// The 316-byte record of "IPv4|mask|gateway|IPv6|IPv6 gateway|port|prefix|DHCP|HTTP port|service port".
QByteArray netParamRecord(const QString& description)
{
    // Fields are found by position. split() keeps empty parts, so a device without IPv6 is written
    // with nothing between the bars and those bytes stay zero; leaving a bar out would shift all
    // later fields.
    const QStringList values = description.split(QLatin1Char('|'));
    QByteArray record(316, '\0');
    // The starts imply the room for each text: 16 bytes for each of the three IPv4 fields, then
    // 128 for each IPv6 field, ending at 304 where the numbers begin.
    const int textOffsets[] = { 0, 16, 32, 48, 176 };
    for (int i = 0; i < 5; ++i) {
        const QByteArray text = values.at(i).toLatin1();
        record.replace(textOffsets[i], text.size(), text);
    }
    // Offset and width of port, prefix, DHCP flag, HTTP port and service port. Bytes 310 and 311
    // belong to none of them and are expected to be zero.
    const struct {
        int offset;
        int width;
    } numbers[] = { { 304, 2 }, { 306, 1 }, { 307, 1 }, { 308, 2 }, { 312, 4 } };
    for (int i = 0; i < 5; ++i) {
        // Numbers are laid down lowest byte first: service port 8443 is 0x20FB and becomes FB 20
        // 00 00 at 312, port 8000 becomes 40 1F at 304.
        const quint32 value = values.at(5 + i).toUInt();
        for (int byte = 0; byte < numbers[i].width; ++byte)
            record[numbers[i].offset + byte] = char((value >> (8 * byte)) & 0xff);
    }
    return record;
}

// Argument 2 of a modify call is the parameter record. Hex keeps its zero bytes visible when a
// comparison fails.
QStringList netParamRecords(const QList<LoggedCall>& calls)
{
    QStringList records;
    for (const LoggedCall& call : calls)
        records.append(QString::fromLatin1(call.args.at(2).toHex()));
    return records;
}

// Each call with what tells it apart: the MAC and password of a modify call; the device, command
// and state or code of a configuration write.
QStringList callSummary()
{
    QStringList calls;
    // Follows the order of the log, so comparing the list checks the sequence of calls as well as
    // their number. Calls that are not modify or configuration calls are listed by name alone.
    for (const LoggedCall& call : loggedCalls()) {
        QString line = call.name;
        if (call.name == QLatin1String(ModifyCall)) {
            // Going through constData() ends the text at the first zero byte, which keeps the
            // logged terminator out of the summary.
            line += QLatin1Char(' ') + QString::fromLatin1(call.args.at(0).constData()) + QLatin1Char(' ') + QString::fromLatin1(call.args.at(1).constData());
        } else if (call.name == QLatin1String("VESSA_SetDeviceConfig")) {
            const QByteArray in = call.args.at(2);
            // The command is a little-endian number, so its first byte is enough for the small
            // values 8 and 9 used here.
            const int command = call.args.at(1).at(0);
            // The same offset 4 is read in two ways: for command 8 as one state byte, otherwise as
            // a code of up to 12 characters. This gives lines such as "VESSA_SetDeviceConfig
            // PANE-CAM-A 9 code=abc123".
            line += QLatin1Char(' ') + QString::fromLatin1(call.args.at(0).constData()) + QLatin1Char(' ') + QString::number(command)
                + (command == 8 ? QStringLiteral(" state=%1").arg(int(in.at(4)))
                                : QStringLiteral(" code=%1").arg(QString::fromLatin1(in.mid(4, 12).constData())));
        }
        calls.append(line);
    }
    return calls;
}

QString macOf(const QString& serial) { return selectedDevice(serial)[4]; }

// Sixteen bytes hold the longest IPv4 text, 15 characters, and its terminator. The buffer starts
// zeroed, so if nothing is written the result is an empty string.
QString libraryAddress(const QString& serial)
{
    char text[16] = {};
    VESSA_Test_GetDeviceText(serial.toLatin1().constData(), "ipv4", text, sizeof text);
    return QString::fromLatin1(text);
}

// The store is asked by serial and MAC together. The lookup's outcome is not checked; a record
// left zeroed shows up as an empty address in the caller's comparison.
QString storedAddress(const QString& serial)
{
    VessaDeviceInfo record {};
    VessaDeviceInfoManager::Instance()->getDeviceInfo(serial, macOf(serial), &record);
    return QString::fromLatin1(fixedFieldBytes(record.ipv4Address));
}

// "function|device|result|error": the next such call answers so without acting.
void forceNextResult(const QString& forced)
{
    // Rows that want the library's normal behaviour pass an empty string.
    if (forced.isEmpty())
        return;
    // The device part follows what the call itself is given: the MAC for a modify call, the serial
    // number for a configuration write. Thus
    // "VESSA_ModifyDeviceNetParam_V40|00-00-5e-00-53-a1|0|2018" makes the next modification of
    // that MAC return 0 with error 2018.
    const QStringList parts = forced.split(QLatin1Char('|'));
    VESSA_Test_ForceNextResult(parts.at(0).toLatin1().constData(), parts.at(1).toLatin1().constData(), parts.at(2).toInt(), parts.at(3).toInt());
}

// Reads the batch result page once it runs modally, then confirms it.
class ResultPageReader : public QObject {
public:
    // Must exist before the button is pressed: the press does not return while the page is open,
    // and the timer goes on firing in the page's own event loop.
    explicit ResultPageReader(std::function<void()> shown)
        : m_shown(std::move(shown))
    {
        connect(&m_poll, &QTimer::timeout, this, &ResultPageReader::read);
        m_poll.start(10);
    }

    // Filled by read() and valid once the press has returned. They stay empty if no page appeared.
    // Labels and hidden columns are appended to, so one reader serves one page.
    QStringList rows;
    QStringList labels;
    QList<int> hiddenColumns;
    QSize size;

private:
    // Called every 10 ms. It does nothing until a result page is the active modal widget, takes
    // all it needs from it and then closes it.
    void read()
    {
        auto* page = qobject_cast<DeviceModifyResultPage*>(QApplication::activeModalWidget());
        if (!page)
            return;
        // Reported before the page is confirmed, so that the event falls between "cover" and
        // "uncover" in the recorded order.
        m_shown();
        auto* view = page->findChild<kelui::TableView*>(QStringLiteral("m_tableViewResult"));
        rows = resultRows(qobject_cast<QStandardItemModel*>(view->model()));
        for (const char* label : { "m_labelDeviceAll", "m_labelDeviceFail" })
            labels.append(page->findChild<QLabel*>(QLatin1String(label))->text());
        for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column) {
            if (view->isColumnHidden(column))
                hiddenColumns.append(column);
        }
        // Everything is copied out before the click, since the page may not be used after it has
        // been confirmed.
        size = page->size();
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    }

    std::function<void()> m_shown;
    QTimer m_poll;
};

}

// Each test builds a new pane, fills its form with select() and enter(), presses the button and
// compares what left the program with what came back. The handler is started once and shared by
// all tests, so init() has to drain its reports before a test starts counting.
class tst_NetParamModification : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void modifiesOneDevice_data();
    void modifiesOneDevice();
    void secondPressFindsNothingToSwitch();
    void modifiesABatch_data();
    void modifiesABatch();
    void refusesAddressesOutsideTheSubnet_data();
    void refusesAddressesOutsideTheSubnet();
    void tableShowsTheNewAddresses_data();
    void tableShowsTheNewAddresses();

private:
    void createPane();
    void select(const QStringList& serials);
    void enter(const QString& entry);
    void pressModify();

    QTemporaryDir m_folder;
    std::unique_ptr<DeviceModifyPage> m_pane;
    // Toasts, pane signals and the result page go into this one list, which is what lets a test
    // check their order relative to one another.
    QStringList m_events;
    // Serial numbers from the handler's update reports. The tests sort it before comparing, so the
    // order in which reports arrive does not matter.
    QStringList m_updated;
    ModalDeadline m_modalDeadline;
};

// The interval variable is set before the handler starts, so that it is in place from the first
// round. The update connection is made once for the whole run; init() merely empties the list it
// fills.
void tst_NetParamModification::initTestCase()
{
    // Only the reports a test causes: no periodic rounds.
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    registerDeviceMetaTypes();
    QVERIFY(loadSkinPictures());
    QVERIFY(m_folder.isValid());
    kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    VESSA_Test_Reset();
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    QVERIFY(handler->start());
    connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, this,
        [this](const VessaDeviceInfo& device) { m_updated.append(QString::fromLatin1(fixedFieldBytes(device.serialNumber))); });
}

// The order matters: storing devices causes reports, so these are delivered first and the two
// lists are emptied afterwards. Otherwise a late report from the set-up would look like one caused
// by the test.
void tst_NetParamModification::init()
{
    QVERIFY(loadSetup(m_folder.path(), 0, 0));
    QVERIFY(storePaneDevices());
    QCOMPARE(storeSimulatedDevices(LockingDevice), 1);
    VERIFY_REPORTS_DELIVERED();
    m_updated.clear();
    m_events.clear();
    WarningDialog::setRecorder(
        [this](const WarningDialog::Message& message) { m_events.append(QStringLiteral("toast %1 %2").arg(message.kind).arg(message.text)); });
}

// Both the recorder and the pane's connections lead back to m_events. Destroying the pane also
// drops its connections, so the next test starts with none.
void tst_NetParamModification::cleanup()
{
    WarningDialog::setRecorder(nullptr);
    m_pane.reset();
}

// Callers set up the program folder first and build the pane afterwards, and they build it before
// select() and enter(), which work on m_pane.
void tst_NetParamModification::createPane()
{
    m_pane.reset(new DeviceModifyPage);
    // Field 5 carries the result text of a device. A batch is joined in the order emitted, for
    // example "emit Succeed;Error2005:others;Succeed".
    connect(m_pane.get(), &DeviceModifyPage::signalModifyResult, this, [this](const QVector<DeviceInfo>& devices) {
        QStringList results;
        for (const DeviceInfo& device : devices)
            results.append(device[5]);
        m_events.append(QStringLiteral("emit ") + results.join(QLatin1Char(';')));
    });
    connect(m_pane.get(), &DeviceModifyPage::signalCoverMainPage, this, [this] { m_events.append(QStringLiteral("cover")); });
    connect(m_pane.get(), &DeviceModifyPage::signalDisCoverMainPage, this, [this] { m_events.append(QStringLiteral("uncover")); });
    m_pane->show();
    // The tests send real mouse and key events, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
}

// The number of devices decides which state the pane is told, and both states say that the devices
// are activated.
void tst_NetParamModification::select(const QStringList& serials)
{
    const QVector<DeviceInfo> devices = selectedDevices(serials);
    m_pane->onCurrentSelectionChange(devices.size() == 1 ? OneActivated : SeveralActivated, devices);
}

// "name=text" replaces an edit's text as a user types it; a bare name clicks a check box on its indicator.
void tst_NetParamModification::enter(const QString& entry)
{
    // Without an equals sign this is -1, and left(-1) returns the whole string, so a bare name
    // finds its widget too.
    const int equals = entry.indexOf(QLatin1Char('='));
    QWidget* widget = m_pane->findChild<QWidget*>(entry.left(equals));
    QVERIFY2(widget, qPrintable(entry));
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // A click toggles, so the same entry switches the service on for PANE-CAM-A and off for
        // PANE-CAM-C, depending on what the pane showed after the selection.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(widget);
    edit->clear();
    // Typing key by key passes through the edit's validator, which setText() would bypass. The
    // comparison after it reports characters that were refused or altered.
    QTest::keyClicks(edit, entry.mid(equals + 1));
    QCOMPARE(edit->text(), entry.mid(equals + 1));
}

// The click is handled synchronously: when this returns, the library calls have been made and a
// result page, if there was one, has been closed.
void tst_NetParamModification::pressModify() { QTest::mouseClick(m_pane->findChild<QPushButton*>(QStringLiteral("m_btnModify")), Qt::LeftButton); }

// The columns run from input to outcome: the entries, password, code and forced answer go in; the
// calls, the record sent, the events, and the address and cloud status afterwards come out. A
// failing row still lists the record it sent, but its address is the old one.
void tst_NetParamModification::modifiesOneDevice_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("cloudStatus");

    const QString modifyA = QStringLiteral("VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a1 Passw0rd1");
    const QString modifyC = QStringLiteral("VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a3 Passw0rd1");
    const QString modifyD = QStringLiteral("VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a4 Passw0rd1");
    const QString wrongA = QStringLiteral("VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a1 Wrong999");
    // The form's contents for PANE-CAM-A when nothing is edited. newAddressA differs from it in
    // the first field alone, so these two show that typing an address leaves the other nine fields
    // as they were.
    const QString recordA = QStringLiteral("192.0.2.20|255.255.255.0|192.0.2.1|2001:db8::20|2001:db8::1|8000|64|0|80|8443");
    const QString newAddressA = QStringLiteral("192.0.2.99|255.255.255.0|192.0.2.1|2001:db8::20|2001:db8::1|8000|64|0|80|8443");
    const QString recordC = QStringLiteral("192.0.2.22|255.255.255.0|192.0.2.1|::|::|8001|0|1|8080|0");
    const QString recordD = QStringLiteral("192.0.2.23|255.255.255.0|192.0.2.1|2001:db8::23|2001:db8::1|8000|64|0|80|8443");
    const QStringList typedAddress { QStringLiteral("m_lineEditIpAddress=192.0.2.99") };
    const QString succeeded = QStringLiteral("emit Succeed");
    const QString modified = QStringLiteral("toast 0 Modify network parameters succeed.");

    QTest::newRow("typed addresses are rebuilt from their numbers")
        << "PANE-CAM-A" << 0
        << QStringList { "m_lineEditIpAddress=192.0.2.050", "m_lineEditGateway=192.0.2.001", "m_lineEditPort=8100", "m_lineEditHttpPort=8080",
               "m_lineEditIPV6Address=2001:DB8::0050%eth0" }
        << Password << ""
        << "" << QStringList { modifyA } << "192.0.2.50|255.255.255.0|192.0.2.1|2001:db8::50|2001:db8::1|8100|64|0|8080|8443"
        << QStringList { succeeded, modified } << "192.0.2.50" << 2;
    // Seven groups are typed, so the double colon stands for a single one. The record expects that
    // group written out as 0, at the end of the address and at the front of the gateway.
    QTest::newRow("a double colon for the last group is sent as typed")
        << "PANE-CAM-A" << 0 << QStringList { "m_lineEditIPV6Address=2001:db8:1:2:3:4:5::", "m_lineEditIPV6Gateway=::2001:db8:1:2:3:4:1" } << Password << ""
        << "" << QStringList { modifyA } << "192.0.2.20|255.255.255.0|192.0.2.1|2001:db8:1:2:3:4:5:0|0:2001:db8:1:2:3:4:1|8000|64|0|80|8443"
        << QStringList { succeeded, modified } << "192.0.2.20" << 2;
    QTest::newRow("IPv6 texts are sent as checked, without the blanks around them")
        << "PANE-CAM-A" << 0 << QStringList { "m_lineEditIPV6Address=  2001:db8::99  ", "m_lineEditIPV6Gateway= 2001:db8::1 " } << Password << ""
        << "" << QStringList { modifyA } << "192.0.2.20|255.255.255.0|192.0.2.1|2001:db8::99|2001:db8::1|8000|64|0|80|8443"
        << QStringList { succeeded, modified } << "192.0.2.20" << 2;
    // PANE-CAM-B has no IPv6 texts either, so both fields stay zero. The 80 belongs to the form
    // for one device; in the batch rows the same device is sent HTTP port 0.
    QTest::newRow("a device without HTTP port gets 80 and no service port")
        << "PANE-CAM-B" << 0 << QStringList() << Password << ""
        << "" << QStringList { "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a2 Passw0rd1" } << "192.0.2.21|255.255.255.0|192.0.2.1|||8000|0|0|80|0"
        << QStringList { succeeded, modified } << "192.0.2.21" << 0;
    // The flag is 1 while the IPv4 fields still hold the addresses shown. Both IPv6 fields are
    // "::" with prefix 0, unlike those of PANE-CAM-B, which are empty.
    QTest::newRow("DHCP sends the shown addresses and unspecified IPv6")
        << "PANE-CAM-C" << 0 << QStringList() << Password << ""
        << "" << QStringList { modifyC } << recordC << QStringList { succeeded, modified } << "192.0.2.22" << 1;
    QTest::newRow("wrong password tells the attempts left")
        << "PANE-CAM-A" << 0 << typedAddress << "Wrong999"
        << ""
        << "" << QStringList { wrongA, "VESSA_GetLastError" } << newAddressA << QStringList { "toast 2 Error password, retry times:4" } << "192.0.2.20" << 2;
    // LockingDevice has retries = 1, so the first wrong password uses up the last attempt and the
    // toast names its lockMinutes, 7.
    QTest::newRow("the last attempt locks for the device's minutes")
        << "NP-CAM-M" << 0 << typedAddress << "Wrong999"
        << ""
        << "" << QStringList { "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-c1 Wrong999", "VESSA_GetLastError" }
        << "192.0.2.99|255.255.255.0|192.0.2.1|||8000|0|0|80|0" << QStringList { "toast 2 Locked,lock time:7minutes" } << "192.0.2.60" << 0;
    // The answer is forced, so the device is not really locked and no minutes are reported. The
    // message then has to do without them.
    QTest::newRow("locked without a lock time") << "PANE-CAM-A" << 0 << typedAddress << Password << ""
                                                << "VESSA_ModifyDeviceNetParam_V40|00-00-5e-00-53-a1|0|2018" << QStringList { modifyA, "VESSA_GetLastError" }
                                                << newAddressA << QStringList { "toast 2 Locked." } << "192.0.2.20" << 2;
    QTest::newRow("device denied") << "PANE-CAM-A" << 0 << typedAddress << Password << ""
                                   << "VESSA_ModifyDeviceNetParam_V40|00-00-5e-00-53-a1|0|2009" << QStringList { modifyA, "VESSA_GetLastError" } << newAddressA
                                   << QStringList { "toast 2 Device deny." } << "192.0.2.20" << 2;
    // An error without a text of its own is shown with its number, which tells this row from the
    // denied one above.
    QTest::newRow("other error") << "PANE-CAM-A" << 0 << typedAddress << Password << ""
                                 << "VESSA_ModifyDeviceNetParam_V40|00-00-5e-00-53-a1|0|2033" << QStringList { modifyA, "VESSA_GetLastError" } << newAddressA
                                 << QStringList { "toast 2 Error2033:others" } << "192.0.2.20" << 2;

    // The whole sequence: parameters, then the code (command 9), then the state (command 8), then
    // an inquiry. The cloud status goes from 2 to 1, and one toast covers both the parameters and
    // the service.
    QTest::newRow("switching on sends the code first")
        << "PANE-CAM-A" << 0 << QStringList { "m_checkBoxConnect" } << Password << "abc123"
        << "" << QStringList { modifyA, "VESSA_SetDeviceConfig PANE-CAM-A 9 code=abc123", "VESSA_SetDeviceConfig PANE-CAM-A 8 state=1", "VESSA_SendInquiry" }
        << recordA << QStringList { succeeded, "toast 0 Setting network parameters succeeded.Orvant-Connect service enabled." } << "192.0.2.20" << 1;
    // No command 9 is expected here, and the empty code gives the answerer nothing to enter.
    // versionType 1 changes the service name in the toast.
    QTest::newRow("a code given before is not sent again")
        << "PANE-CAM-D" << 1 << QStringList { "m_checkBoxConnect" } << Password << ""
        << "" << QStringList { modifyD, "VESSA_SetDeviceConfig PANE-CAM-D 8 state=1", "VESSA_SendInquiry" } << recordD
        << QStringList { succeeded, "toast 0 Setting network parameters succeeded.Calvex service enabled." } << "192.0.2.23" << 1;
    // Switching off writes state 2, not 0, and needs no code. The status of PANE-CAM-C goes from 1
    // to 2.
    QTest::newRow("switching off") << "PANE-CAM-C" << 0 << QStringList { "m_checkBoxConnect" } << Password << ""
                                   << "" << QStringList { modifyC, "VESSA_SetDeviceConfig PANE-CAM-C 8 state=2", "VESSA_SendInquiry" } << recordC
                                   << QStringList { succeeded, "toast 0 Setting network parameters succeeded.Orvant-Connect service disabled." } << "192.0.2.22"
                                   << 2;
    // The modification has already succeeded, so its result is still emitted; the toast turns to
    // kind 1 and the inquiry is not sent. The forced answer is tied to the serial number, as
    // configuration writes are.
    QTest::newRow("a refused switch leaves the parameters set")
        << "PANE-CAM-D" << 0 << QStringList { "m_checkBoxConnect" } << Password << ""
        << "VESSA_SetDeviceConfig|PANE-CAM-D|0|2009" << QStringList { modifyD, "VESSA_SetDeviceConfig PANE-CAM-D 8 state=1" } << recordD
        << QStringList { succeeded, "toast 1 Setting network parameters succeeded.Enabling Orvant-Connect service Failed." } << "192.0.2.23" << 2;
    // The forced answer meets the first configuration write, which is the code. No state write may
    // follow, and the status stays 2.
    QTest::newRow("a refused code stops the switch") << "PANE-CAM-A" << 0 << QStringList { "m_checkBoxConnect" } << Password << "abc123"
                                                     << "VESSA_SetDeviceConfig|PANE-CAM-A|0|2033"
                                                     << QStringList { modifyA, "VESSA_SetDeviceConfig PANE-CAM-A 9 code=abc123" } << recordA
                                                     << QStringList { succeeded,
                                                            "toast 1 Setting network parameters succeeded.Enabling Orvant-Connect service Failed." }
                                                     << "192.0.2.20" << 2;
    // Both a new address and the switch are asked for with a wrong password. The calls must end
    // after the error query, without a single configuration write.
    QTest::newRow("a failed modification switches nothing")
        << "PANE-CAM-A" << 0 << QStringList { "m_lineEditIpAddress=192.0.2.99", "m_checkBoxConnect" } << "Wrong999"
        << "abc123"
        << "" << QStringList { wrongA, "VESSA_GetLastError" } << newAddressA << QStringList { "toast 2 Error password, retry times:4" } << "192.0.2.20" << 2;
}

void tst_NetParamModification::modifiesOneDevice()
{
    QFETCH(QString, serial);
    QFETCH(int, versionType);
    QFETCH(QStringList, entries);
    QFETCH(QString, password);
    QFETCH(QString, code);
    QFETCH(QString, forced);
    QFETCH(QStringList, calls);
    QFETCH(QString, record);
    QFETCH(QStringList, events);
    QFETCH(QString, address);
    QFETCH(int, cloudStatus);

    // Replaces the setup loaded by init() with the row's version type, and does so before the pane
    // is built.
    QVERIFY(loadSetup(m_folder.path(), versionType, 0));
    createPane();
    select({ serial });
    // Has to be in place before an entry or the press can bring up the code dialog, and stays
    // alive until the end of the test.
    CodeDialogAnswerer answerer(code);
    for (const QString& entry : entries)
        enter(entry);
    enter(QStringLiteral("m_lineEditAdminPassword=") + password);
    // Selecting and typing may already have left calls or events, so both logs are emptied
    // directly before the press. The forced answer is set last, so that nothing earlier can use it
    // up.
    VESSA_Test_ClearCalls();
    m_events.clear();
    forceNextResult(forced);

    pressModify();

    QCOMPARE(callSummary(), calls);
    const QList<LoggedCall> modify = loggedCallsNamed(QLatin1String(ModifyCall));
    QCOMPARE(netParamRecords(modify), QStringList { QString::fromLatin1(netParamRecord(record).toHex()) });
    // The last two arguments are a zeroed 128-byte buffer and its length.
    QCOMPARE(modify.first().args.at(3), QByteArray(128, '\0'));
    QCOMPARE(modify.first().args.at(4), le32(128));
    QCOMPARE(m_events, events);
    // The store and the simulated device are asked separately: a change that reached just one of
    // them, such as a store updated after a refused call, would fail here.
    QCOMPARE(storedAddress(serial), address);
    QCOMPARE(libraryAddress(serial), address);
    QCOMPARE(VessaDeviceInfoManager::Instance()->getCloudStatus(serial, macOf(serial)), cloudStatus);
    QCOMPARE(VESSA_Test_GetDeviceValue(serial.toLatin1().constData(), "cloudStatus"), cloudStatus);
}

// The first press writes the code and the state, hence two configuration writes. The second press,
// with the form untouched, must send the parameters again but no switch, and the code dialog must
// have been answered once in all. It also shows that the password is still in the form.
void tst_NetParamModification::secondPressFindsNothingToSwitch()
{
    createPane();
    select({ QStringLiteral("PANE-CAM-A") });
    CodeDialogAnswerer answerer(QStringLiteral("abc123"));
    enter(QStringLiteral("m_checkBoxConnect"));
    enter(QStringLiteral("m_lineEditAdminPassword=") + Password);
    pressModify();
    QCOMPARE(loggedCallsNamed(QStringLiteral("VESSA_SetDeviceConfig")).size(), 2);
    VESSA_Test_ClearCalls();

    pressModify();

    QCOMPARE(callSummary(), QStringList { "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a1 Passw0rd1" });
    QCOMPARE(answerer.answered(), 1);
}

// Lists in a row run parallel to its serials where they describe devices. updated is the
// exception: it names, in sorted order, the devices whose modification succeeded.
void tst_NetParamModification::modifiesABatch_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("hiddenColumns");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("updated");

    QTest::newRow("consecutive addresses, one device failing")
        << QStringList { "PANE-CAM-A", "PANE-CAM-B", "PANE-CAM-C", "PANE-CAM-D" }
        << QStringList { "m_lineEditStartIp=192.0.2.100", "m_lineEditSubnetMask=255.255.255.0", "m_lineEditGateway=192.0.2.254" }
        << "VESSA_ModifyDeviceNetParam_V40|00-00-5e-00-53-a2|0|2024"
        << QStringList { "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a1 Passw0rd1", "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a2 Passw0rd1",
               "VESSA_GetLastError", "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a3 Passw0rd1",
               "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a4 Passw0rd1" }
        << QStringList { "192.0.2.100|255.255.255.0|192.0.2.254|2001:db8::20|2001:db8::1|8000|64|0|80|8443",
               "192.0.2.101|255.255.255.0|192.0.2.254|||8000|0|0|0|0", "192.0.2.102|255.255.255.0|192.0.2.254|||8001|0|0|8080|1999",
               "192.0.2.103|255.255.255.0|192.0.2.254|2001:db8::23|2001:db8::1|8000|64|0|80|8443" }
        << QStringList { "emit Succeed;Error password, retry times:0;Succeed;Succeed", "cover", "result page", "uncover" }
        << QStringList { "1|VC-2T|192.0.2.100|PANE-CAM-A|ok:", "2|VC-1B|192.0.2.21|PANE-CAM-B|error:Error password, retry times:0",
               "3|VC-2T|192.0.2.102|PANE-CAM-C|ok:", "4|VC-2T|192.0.2.103|PANE-CAM-D|ok:" }
        << QStringList { "Devices Number: 4", "Failed Number: 1" } << QList<int> { 5, 6, 7, 8, 9 }
        << QStringList { "192.0.2.100", "192.0.2.21", "192.0.2.102", "192.0.2.103" } << QStringList { "PANE-CAM-A", "PANE-CAM-C", "PANE-CAM-D" };
    // With DHCP each device is sent its own address and the flag 1. Port 8200 goes to all, while
    // the HTTP port stays 80, 0 and 80. B is refused by the library itself, as nothing is forced.
    // The page's first column shows 1, 2, 4, so it is not a running count of the rows.
    QTest::newRow("DHCP for all, a given port replaces, an empty one keeps")
        << QStringList { "PANE-CAM-A", "PANE-CAM-B", "PANE-CAM-D" } << QStringList { "m_checkBoxBatchDHCP", "m_lineEditPort=8200" } << ""
        << QStringList { "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a1 Passw0rd1", "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a2 Passw0rd1",
               "VESSA_GetLastError", "VESSA_ModifyDeviceNetParam_V40 00-00-5e-00-53-a4 Passw0rd1" }
        << QStringList { "192.0.2.20|255.255.255.0|192.0.2.1|2001:db8::20|2001:db8::1|8200|64|1|80|8443", "192.0.2.21|255.255.255.0|192.0.2.1|||8200|0|1|0|0",
               "192.0.2.23|255.255.255.0|192.0.2.1|2001:db8::23|2001:db8::1|8200|64|1|80|8443" }
        << QStringList { "emit Succeed;Error2005:others;Succeed", "cover", "result page", "uncover" }
        << QStringList { "1|VC-2T|192.0.2.20|PANE-CAM-A|ok:", "2|VC-1B|192.0.2.21|PANE-CAM-B|error:Error2005:others", "4|VC-2T|192.0.2.23|PANE-CAM-D|ok:" }
        << QStringList { "Devices Number: 3", "Failed Number: 1" } << QList<int> { 5, 6, 7, 8, 9 } << QStringList { "192.0.2.20", "192.0.2.21", "192.0.2.23" }
        << QStringList { "PANE-CAM-A", "PANE-CAM-D" };
}

void tst_NetParamModification::modifiesABatch()
{
    QFETCH(QStringList, serials);
    QFETCH(QStringList, entries);
    QFETCH(QString, forced);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, records);
    QFETCH(QStringList, events);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, hiddenColumns);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, updated);

    createPane();
    select(serials);
    for (const QString& entry : entries)
        enter(entry);
    enter(QStringLiteral("m_lineEditAdminPassword=") + Password);
    VESSA_Test_ClearCalls();
    m_events.clear();
    forceNextResult(forced);
    // Created before the press, because the press blocks until this reader has confirmed the page.
    ResultPageReader reader([this] { m_events.append(QStringLiteral("result page")); });

    pressModify();

    QCOMPARE(callSummary(), calls);
    QStringList expectedRecords;
    for (const QString& record : records)
        expectedRecords.append(QString::fromLatin1(netParamRecord(record).toHex()));
    // One record per device in the order of selection, including the record of a device that
    // failed.
    QCOMPARE(netParamRecords(loggedCallsNamed(QLatin1String(ModifyCall))), expectedRecords);
    QCOMPARE(m_events, events);
    QCOMPARE(reader.rows, rows);
    QCOMPARE(reader.labels, labels);
    QCOMPARE(reader.hiddenColumns, hiddenColumns);
    QCOMPARE(reader.size, QSize(700, 500));
    for (int i = 0; i < serials.size(); ++i) {
        QCOMPARE(storedAddress(serials.at(i)), addresses.at(i));
        QCOMPARE(libraryAddress(serials.at(i)), addresses.at(i));
    }
    // The updates come as reports, so they are delivered before the list is read. A device that
    // failed must not appear in it.
    VERIFY_REPORTS_DELIVERED();
    m_updated.sort();
    QCOMPARE(m_updated, updated);
}

// The refused rows expect the devices' original addresses, the accepted ones consecutive addresses
// from the start.
void tst_NetParamModification::refusesAddressesOutsideTheSubnet_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("addresses");

    // B and C differ in port and B has no HTTP port: those fields are left out of the batch.
    const QStringList three { "PANE-CAM-A", "PANE-CAM-B", "PANE-CAM-C" };
    const QStringList two { "PANE-CAM-B", "PANE-CAM-C" };
    QTest::newRow("past .255 in a wider subnet") << QStringList { "PANE-CAM-A", "PANE-CAM-B", "PANE-CAM-C", "PANE-CAM-D" } << "192.0.2.254"
                                                 << "255.255.254.0" << true << QStringList { "192.0.2.20", "192.0.2.21", "192.0.2.22", "192.0.2.23" };
    // Three addresses from .253 end on .255, the broadcast address of this subnet.
    QTest::newRow("onto the broadcast address") << three << "192.0.2.253"
                                                << "255.255.255.0" << true << QStringList { "192.0.2.20", "192.0.2.21", "192.0.2.22" };
    // The link holds .10 and .11, so the third device would get .12, which lies in the next one.
    QTest::newRow("out of a two-address link") << three << "192.0.2.10"
                                               << "255.255.255.254" << true << QStringList { "192.0.2.20", "192.0.2.21", "192.0.2.22" };
    QTest::newRow("from the network address") << two << "192.0.2.128"
                                              << "255.255.255.128" << true << QStringList { "192.0.2.21", "192.0.2.22" };
    // One address lower than the refused broadcast row: .252, .253 and .254 just fit.
    QTest::newRow("up to the last host address") << three << "192.0.2.252"
                                                 << "255.255.255.0" << false << QStringList { "192.0.2.252", "192.0.2.253", "192.0.2.254" };
    // A link with two addresses has neither a network nor a broadcast address to keep free, so .10
    // and .11 are both allowed although they are its first and last.
    QTest::newRow("both addresses of a two-address link") << two << "192.0.2.10"
                                                          << "255.255.255.254" << false << QStringList { "192.0.2.10", "192.0.2.11" };
}

void tst_NetParamModification::refusesAddressesOutsideTheSubnet()
{
    QFETCH(QStringList, serials);
    QFETCH(QString, start);
    QFETCH(QString, mask);
    QFETCH(bool, refused);
    QFETCH(QStringList, addresses);

    createPane();
    select(serials);
    for (const QString& entry : { QStringLiteral("m_lineEditStartIp=") + start, QStringLiteral("m_lineEditSubnetMask=") + mask,
             QStringLiteral("m_lineEditGateway=0.0.0.0"), QStringLiteral("m_lineEditAdminPassword=") + Password })
        enter(entry);
    VESSA_Test_ClearCalls();
    m_events.clear();
    // Also present for refused rows, where it should find nothing; a page that opened all the same
    // would add an event and break the comparison.
    ResultPageReader reader([this] { m_events.append(QStringLiteral("result page")); });

    pressModify();

    if (refused) {
        // The refusal comes before the first device is touched, so the whole batch is turned down
        // and no call at all is logged.
        QCOMPARE(VESSA_Test_CallCount(), 0);
        QCOMPARE(m_events,
            QStringList { QStringLiteral("toast 2 The start IP cannot give %1 devices consecutive addresses: they may not pass .255, leave its subnet or fall "
                                         "on its network or broadcast address.")
                              .arg(serials.size()) });
        QCOMPARE(fieldState(m_pane->findChild<QWidget*>(QStringLiteral("m_lineEditStartIp"))), QStringLiteral("Error"));
    } else {
        QCOMPARE(loggedCallsNamed(QLatin1String(ModifyCall)).size(), serials.size());
        QVERIFY(m_events.contains(QStringLiteral("result page")));
    }
    // Checks the addresses held by the library, which are unchanged after a refusal.
    for (int i = 0; i < serials.size(); ++i)
        QCOMPARE(libraryAddress(serials.at(i)), addresses.at(i));
}

void tst_NetParamModification::tableShowsTheNewAddresses_data()
{
    QTest::addColumn<bool>("translated");

    QTest::newRow("untranslated") << false;
    QTest::newRow("success translated by the pane only") << true;
}

// Connects handler, table and pane and follows one batch through them: devices appear in the
// table, checking them selects them in the pane, and the result goes back to the table, which must
// show the new addresses.
void tst_NetParamModification::tableShowsTheNewAddresses()
{
    QFETCH(bool, translated);

    // Translates the text in the pane's context alone, so the result handed to the table reads
    // "Erfolg" while the table's own context still has "Succeed". The addresses must be updated
    // all the same.
    OneMessageTranslator translator("DeviceModifyPage", "Succeed", QStringLiteral("Erfolg"));
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    QVERIFY(DeviceTableTestData::prepareProgramFolder(m_folder.path(), 0, 0));
    // Drops the devices stored by init(). They are added again below, after the connections exist,
    // because the table learns of them through the handler's signals.
    VESSA_Test_Reset();
    VessaDeviceInfoManager::Instance()->clear();
    VessaTool::DeviceDisplayPage table;
    auto* model = table.findChild<VessaTool::DeviceInfoModel*>();
    QVERIFY(model);
    QAbstractItemModelTester tester(model);
    createPane();
    // Wired as the main window wires them.
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    connect(handler, &Vessa::VessaHandler::signalDeviceOnline, &table, &VessaTool::DeviceDisplayPage::onDeviceLogin);
    connect(handler, &Vessa::VessaHandler::signalDeviceOffline, &table, &VessaTool::DeviceDisplayPage::onDeviceLogout);
    connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, &table, &VessaTool::DeviceDisplayPage::onDeviceUpdate);
    // Being direct, the selection has reached the pane by the time the check state has been set,
    // so the form is ready for the entries that follow.
    connect(&table, &VessaTool::DeviceDisplayPage::signalCurrentSelectionModelChange, m_pane.get(), &DeviceModifyPage::onCurrentSelectionChange,
        Qt::DirectConnection);
    connect(m_pane.get(), &DeviceModifyPage::signalModifyResult, &table, &VessaTool::DeviceDisplayPage::onDevicesModifyResult);

    QFile devices(qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/tests/VessaTool/data/PaneDevices.ini"));
    QVERIFY(devices.open(QIODevice::ReadOnly));
    QCOMPARE(VESSA_Test_AddDevices(devices.readAll().constData()), 12);
    VERIFY_REPORTS_DELIVERED();
    // Rows are looked up by MAC, so the test does not rely on the order in which the devices were
    // reported.
    const int rowA = model->findRowByMac(QStringLiteral("00-00-5e-00-53-a1"));
    const int rowD = model->findRowByMac(QStringLiteral("00-00-5e-00-53-a4"));
    QVERIFY(rowA >= 0 && rowD >= 0);
    // Checking the second device makes the selection a batch, which is what the start address
    // field below is for.
    for (int row : { rowA, rowD })
        model->item(row, model->getColumn(VessaTool::DeviceInfoModel::CheckColumn))->setCheckState(Qt::Checked);
    for (const QString& entry :
        { QStringLiteral("m_lineEditStartIp=192.0.2.120"), QStringLiteral("m_lineEditSubnetMask=255.255.255.0"), QStringLiteral("m_lineEditGateway=192.0.2.1"),
            QStringLiteral("m_lineEditPort=8000"), QStringLiteral("m_lineEditHttpPort=80"), QStringLiteral("m_lineEditAdminPassword=") + Password })
        enter(entry);
    ResultPageReader reader([] {});
    // Discards updates that came from adding the devices, so that the two expected below stem from
    // the press.
    m_updated.clear();

    pressModify();

    // Reads the model anew at each call, since it is used both before and after the reports are
    // delivered.
    const auto shownAddresses = [&] {
        return QStringList { model->text(rowA, VessaTool::DeviceInfoModel::Ipv4AddressColumn),
            model->text(rowD, VessaTool::DeviceInfoModel::Ipv4AddressColumn) };
    };
    // Checked without waiting for reports first: A gets the start address .120 and D the next one,
    // .121.
    QCOMPARE(shownAddresses(), (QStringList { "192.0.2.120", "192.0.2.121" }));
    QCOMPARE(reader.labels, (QStringList { "Devices Number: 2", "Failed Number: 0" }));
    QCOMPARE(reader.rows.filter(QStringLiteral("|ok:")).size(), 2);
    VERIFY_REPORTS_DELIVERED();
    m_updated.sort();
    QCOMPARE(m_updated, (QStringList { "PANE-CAM-A", "PANE-CAM-D" }));
    // Compared again after the reports have been handled, since a report carrying old data would
    // put the former addresses back.
    QCOMPARE(shownAddresses(), (QStringList { "192.0.2.120", "192.0.2.121" }));
}

QTEST_MAIN(tst_NetParamModification)
#include "tst_NetParamModification.moc"
