/*
 * Runs a DeviceNetParaPage form against simulated devices and checks which fields it offers, what
 * they hold and what it hands back. Before every test the setup and the device store are loaded
 * afresh, and a recorder gathers warning messages into a list. The helpers in the unnamed
 * namespace do the common work: one fills the form for a single serial, others read widgets by
 * object name or build an expected record to compare byte for byte. Most tests are pairs, where a
 * data function lists serials with expected results and the test of the same name replays each
 * row. Batch tests instead put the form in batch mode and hand it a list of devices.
 */
#include "CodeDialogAnswerer.h"
#include "DeviceNetParaPage.h"
#include "PaneTesting.h"
#include "WaitDeadline.h"
#include "WarningDialog.h"

#include "CheckWidget/CheckBox.h"

#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstring>

using VessaTool::DeviceNetParaPage;
using VessaTool::WarningDialog;

namespace {
// Which fields can be typed into, in a fixed order, as a compact text: "ip port mask ..." of those enabled.
QString enabledFields(const DeviceNetParaPage& form)
{
    QStringList names;
    // The order of this list fixes the order of words in the result, so expected strings in the
    // data rows must follow it. Each name has to exist in the form, because the pointer found is
    // used without a null check.
    for (const char* name :
        { "m_lineEditStartIp", "m_lineEditSerialNumber", "m_lineEditIpAddress", "m_lineEditPort", "m_lineEditServicePort", "m_lineEditSubnetMask",
            "m_lineEditGateway", "m_lineEditIPV6Address", "m_lineEditIPV6Gateway", "m_lineEditIPV6SubnetMaskLen", "m_lineEditHttpPort" }) {
        const QWidget* edit = form.findChild<QWidget*>(QLatin1String(name));
        // A read-only field still counts here, which is why SerialNumber turns up in the expected
        // lists. isVisibleTo asks whether the field would show if the form were shown, so this
        // also works on a form that was never opened.
        if (edit->isEnabled() && edit->isVisibleTo(&form))
            names.append(QString::fromLatin1(name).mid(int(std::strlen("m_lineEdit"))));
    }
    // Only the part after "m_lineEdit" is kept: with just m_lineEditPort and m_lineEditHttpPort
    // usable the result is "Port HttpPort", and with nothing usable it is empty.
    return names.join(QLatin1Char(' '));
}

QString text(const DeviceNetParaPage& form, const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name))->text(); }

kelui::CheckBox* box(const DeviceNetParaPage& form, const char* name) { return form.findChild<kelui::CheckBox*>(QLatin1String(name)); }

// strncpy fills the rest of the field with zeros, so equal texts give equal bytes over the whole
// array. A text of N or more characters would be cut and left without a terminating zero, so keep
// the texts shorter than the field.
template <std::size_t N> void put(char (&field)[N], const char* text) { std::strncpy(field, text, N); }

// Builds the record a test expects from the form. The last five arguments are all plain ints, so
// swapping two of them still compiles: the order is device port, IPv6 prefix length, DHCP flag,
// HTTP port, service port.
VessaNetParam record(const char* ip, const char* mask, const char* gateway, const char* ipv6, const char* ipv6Gateway, int port, int prefix, int dhcp,
    int httpPort, int servicePort)
{
    VessaNetParam param;
    // Clears padding and unnamed members too. The record is later compared as raw bytes, so
    // leftovers from the stack would make equal records differ.
    std::memset(&param, 0, sizeof param);
    put(param.ipv4Address, ip);
    put(param.ipv4Mask, mask);
    put(param.ipv4Gateway, gateway);
    put(param.ipv6Address, ipv6);
    put(param.ipv6Gateway, ipv6Gateway);
    param.devicePort = static_cast<unsigned short>(port);
    param.ipv6PrefixLength = static_cast<unsigned char>(prefix);
    param.dhcpEnabled = static_cast<unsigned char>(dhcp);
    param.httpPort = static_cast<unsigned short>(httpPort);
    param.sdkServicePort = servicePort;
    return param;
}

// Copies the record as it lies in memory, padding included. Two records match only if every byte
// does, even those that no member covers.
QByteArray bytes(const VessaNetParam& param) { return QByteArray(reinterpret_cast<const char*>(&param), int(sizeof param)); }

// Takes the form through the calls for editing one device: enable the items, switch to single
// mode, set the device, then pass on its cloud values. The serial must already be in the store.
// Tests call it on a fresh form, and also to give a form old contents that a later step has to
// replace.
void fillSingle(DeviceNetParaPage& form, const QString& serial)
{
    const DeviceInfo device = selectedDevice(serial);
    VessaDeviceInfo stored {};
    // Entries 3 and 4 of the device's list identify it both here and in setDeviceInfo below. The
    // structure starts zeroed, so the cloud values read from it are defined even if the lookup
    // fills in nothing.
    VessaDeviceInfoManager::Instance()->getDeviceInfo(device[3], device[4], &stored);
    form.enableAllItems();
    form.initSingleModify();
    form.setDeviceInfo(device[3], device[4], false, 1);
    form.setOrvantConnectInfo(stored.cloudSupported, stored.cloudStatus, stored.cloudCodeState);
}
}

// Qt Test runs the private slots in the order declared. It calls init and cleanup around each data
// row, not just around each test function, so no row sees messages or store changes left by the
// one before.
class tst_DeviceNetParaPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clearsWithoutDevice();
    void emptyFormKeepsTheServicePortRow();
    void hiddenServicePortRowLeavesNoGap();
    void startIpLinesUpWithTheFields();
    void fillsFromTheStore();
    void serialTipShowsTheSerialAsSent();
    void fieldsFollowTheDevice_data();
    void fieldsFollowTheDevice();
    void batchFieldsFollowAllDevices_data();
    void batchFieldsFollowAllDevices();
    void netParamRecord_data();
    void netParamRecord();
    void batchValues();
    void addressFieldsTakeOnlyWhatAnAddressHolds_data();
    void addressFieldsTakeOnlyWhatAnAddressHolds();
    void cloudBoxAsksForTheCode_data();
    void cloudBoxAsksForTheCode();
    void mousePressClearsTheMark();
    void cloudHiddenBuildHidesTheBox();

private:
    QTemporaryDir m_folder;
    // Filled by the recorder that init installs, and emptied there before each row, so a test can
    // count from zero.
    QList<WarningDialog::Message> m_messages;
    ModalDeadline m_modalDeadline;
};

void tst_DeviceNetParaPage::initTestCase()
{
    registerDeviceMetaTypes();
    // The pictures are needed by the check that a field's hint shows the error icon.
    QVERIFY(loadSkinPictures());
    QVERIFY(m_folder.isValid());
}

void tst_DeviceNetParaPage::init()
{
    // Resets the configuration as well, which matters because some tests load another one and
    // leave it in place when they end.
    QVERIFY(loadSetup(m_folder.path(), 0, 0));
    QVERIFY(storePaneDevices());
    m_messages.clear();
    // The recorder holds a pointer to this object, so cleanup takes it out again after each row.
    WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_messages.append(message); });
}

void tst_DeviceNetParaPage::cleanup() { WarningDialog::setRecorder(nullptr); }

// An empty form must not keep anything from the device shown before, so the form is filled first:
// on a fresh form the empty texts would prove little.
void tst_DeviceNetParaPage::clearsWithoutDevice()
{
    DeviceNetParaPage form;
    fillSingle(form, QStringLiteral("PANE-CAM-A"));
    form.initSingleModify();
    // Two empty strings in place of the device's identifying entries stand for "no device".
    form.setDeviceInfo(QString(), QString(), false, 1);

    QCOMPARE(enabledFields(form), QString());
    for (const char* name : { "m_lineEditSerialNumber", "m_lineEditIpAddress", "m_lineEditPort", "m_lineEditSubnetMask", "m_lineEditGateway",
             "m_lineEditIPV6Address", "m_lineEditHttpPort" })
        QCOMPARE(text(form, name), QString());
    for (const char* name : { "m_checkBoxDHCP", "m_checkBoxConnect" }) {
        QVERIFY(!box(form, name)->isChecked());
        QVERIFY(!box(form, name)->isEnabled());
    }
}

void tst_DeviceNetParaPage::emptyFormKeepsTheServicePortRow()
{
    DeviceNetParaPage form;
    // This device offers no service port, so its row was hidden before the form was emptied.
    fillSingle(form, QStringLiteral("PANE-CAM-B"));
    // Makes sure the row really is hidden at this point; otherwise finding it visible later would
    // say nothing.
    QVERIFY(!form.findChild<QWidget*>(QStringLiteral("m_lineEditServicePort"))->isVisibleTo(&form));
    // No call to enableAllItems or initSingleModify comes in between, so setDeviceInfo by itself
    // has to bring the row back.
    form.setDeviceInfo(QString(), QString(), false, 1);

    for (const char* name : { "m_labelServicePort", "m_lineEditServicePort", "m_labelHintServicePort" })
        QVERIFY2(form.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&form), name);
    QCOMPARE(text(form, "m_lineEditServicePort"), QString());
}

// Starts from a device whose service port row is in use, then goes to batch mode, where that row
// is gone. The rows below must move up to close the space.
void tst_DeviceNetParaPage::hiddenServicePortRowLeavesNoGap()
{
    DeviceNetParaPage form;
    form.setFixedWidth(410);
    fillSingle(form, QStringLiteral("PANE-CAM-A"));
    form.enableAllItems();
    form.initBatchModify();
    form.setBatchDeviceInfo(selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-C") }));
    form.show();
    // Positions are settled by the layout only once the window is shown, so the measuring waits
    // for that.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const auto top = [&form](const char* name) { return form.findChild<QWidget*>(QLatin1String(name))->geometry().top(); };
    // Compares the step from port to mask with the step from mask to gateway. Tops of 100, 140 and
    // 180 pass with 40 each; a gap left by the hidden row would make the first step larger than
    // the second.
    QCOMPARE(top("m_lineEditSubnetMask") - top("m_lineEditPort"), top("m_lineEditGateway") - top("m_lineEditSubnetMask"));
}

void tst_DeviceNetParaPage::startIpLinesUpWithTheFields()
{
    // As wide as the pane makes it.
    DeviceNetParaPage form;
    form.setFixedWidth(410);
    form.initBatchModify();
    form.setBatchDeviceInfo(selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-C") }));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // geometry() is relative to the direct parent, so positions are mapped to the form, which
    // makes them comparable even between widgets with different parents.
    const auto inForm = [&form](const char* name) {
        const QWidget* widget = form.findChild<QWidget*>(QLatin1String(name));
        return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    };
    QCOMPARE(inForm("m_lineEditStartIp").left(), inForm("m_lineEditPort").left());
    QCOMPARE(inForm("m_lineEditStartIp").width(), inForm("m_lineEditPort").width());
    QCOMPARE(inForm("m_labelHintStartIp").left(), inForm("m_labelHintPort").left());
    // QRect::right() is the last column inside the rectangle, left + width - 1. A hint 30 wide at
    // 380 ends at 409 and still fits a form 410 wide.
    QVERIFY(inForm("m_labelHintStartIp").right() < form.width());
    QCOMPARE(inForm("m_labelStartIp").right(), inForm("m_labelPort").right());
}

void tst_DeviceNetParaPage::fillsFromTheStore()
{
    DeviceNetParaPage form;
    fillSingle(form, QStringLiteral("PANE-CAM-A"));

    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("m_labelDeviceNetPara"))->text(), QStringLiteral("Modify Network parameters"));
    QCOMPARE(text(form, "m_lineEditSerialNumber"), QStringLiteral("PANE-CAM-A"));
    QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditSerialNumber"))->isReadOnly());
    QCOMPARE(text(form, "m_lineEditIpAddress"), QStringLiteral("192.0.2.20"));
    QCOMPARE(text(form, "m_lineEditPort"), QStringLiteral("8000"));
    QCOMPARE(text(form, "m_lineEditServicePort"), QStringLiteral("8443"));
    QCOMPARE(text(form, "m_lineEditSubnetMask"), QStringLiteral("255.255.255.0"));
    QCOMPARE(text(form, "m_lineEditGateway"), QStringLiteral("192.0.2.1"));
    QCOMPARE(text(form, "m_lineEditIPV6Address"), QStringLiteral("2001:db8::20"));
    QCOMPARE(text(form, "m_lineEditIPV6Gateway"), QStringLiteral("2001:db8::1"));
    QCOMPARE(text(form, "m_lineEditIPV6SubnetMaskLen"), QStringLiteral("64"));
    QCOMPARE(text(form, "m_lineEditHttpPort"), QStringLiteral("80"));
    QVERIFY(!box(form, "m_checkBoxDHCP")->isChecked());
    QVERIFY(box(form, "m_checkBoxConnect")->isEnabled());
    QVERIFY(!box(form, "m_checkBoxConnect")->isChecked());
    QCOMPARE(box(form, "m_checkBoxConnect")->text(), QStringLiteral("Enable Orvant-Connect service"));
    QCOMPARE(form.getOrvantConnectSupport(), 1);
    // State 2 goes with the unchecked box, and 1 with a checked one, as the cloud box test below
    // also expects.
    QCOMPARE(form.getOrvantConnectState(), 2);
}

// The serial field cannot scroll without the keyboard: its tip shows the whole serial, as the
// characters the device sent, and goes with the device.
void tst_DeviceNetParaPage::serialTipShowsTheSerialAsSent()
{
    // The serial holds a tag and an entity on purpose, since a tool tip may be read as rich text.
    // Put in unescaped, it would come out as VC-C2140-I20230105&CCWRA10000001, with the tag
    // swallowed and the entity turned into a plain ampersand.
    const QString serial = QStringLiteral("VC-C2140-I2023<b>0105</b>&amp;CCWRA10000001");
    QCOMPARE(storeSimulatedDevices("[device]\nserial = " + serial.toLatin1()
                 + "\nmac = 00-00-5e-00-53-d1\ntype = VC-2T\nipv4 = 192.0.2.70\nmask = 255.255.255.0\nactivated = yes\npassword = Passw0rd1\n"),
        1);
    DeviceNetParaPage form;
    fillSingle(form, serial);
    QTextDocument tip;
    // Reads the tip the way a rich text tool tip is read, so the check is on what the user sees
    // and does not depend on how the characters were escaped.
    tip.setHtml(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditSerialNumber"))->toolTip());
    QCOMPARE(tip.toPlainText(), serial);

    form.setDeviceInfo(QString(), QString(), false, 1);
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditSerialNumber"))->toolTip(), QString());
}

// The enabled column uses the word order of enabledFields. Each row covers a different mix of what
// a device offers.
void tst_DeviceNetParaPage::fieldsFollowTheDevice_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("ipv6");
    QTest::addColumn<QString>("ipv6Gateway");
    QTest::addColumn<bool>("dhcpEnabled");
    QTest::addColumn<bool>("dhcpChecked");
    QTest::addColumn<bool>("cloudChecked");

    QTest::newRow("every capability") << "PANE-CAM-A"
                                      << "SerialNumber IpAddress Port ServicePort SubnetMask Gateway IPV6Address IPV6Gateway IPV6SubnetMaskLen HttpPort"
                                      << "2001:db8::20"
                                      << "2001:db8::1" << true << false << false;
    QTest::newRow("no IPv6 values, no HTTP port, old service port, no DHCP") << "PANE-CAM-B"
                                                                             << "SerialNumber IpAddress Port SubnetMask Gateway"
                                                                             << ""
                                                                             << "" << false << false << false;
    // DHCP takes away the IPv4 address, mask and gateway for typing. The IPv6 texts are still
    // shown as "::" although their fields cannot be edited.
    QTest::newRow("empty fixed IPv6 values on DHCP, cloud on") << "PANE-CAM-C"
                                                               << "SerialNumber Port HttpPort"
                                                               << "::"
                                                               << "::" << true << true << true;
}

void tst_DeviceNetParaPage::fieldsFollowTheDevice()
{
    QFETCH(QString, serial);
    QFETCH(QString, enabled);
    QFETCH(QString, ipv6);
    QFETCH(QString, ipv6Gateway);
    QFETCH(bool, dhcpEnabled);
    QFETCH(bool, dhcpChecked);
    QFETCH(bool, cloudChecked);

    DeviceNetParaPage form;
    fillSingle(form, serial);

    QCOMPARE(enabledFields(form), enabled);
    QCOMPARE(text(form, "m_lineEditIPV6Address"), ipv6);
    QCOMPARE(text(form, "m_lineEditIPV6Gateway"), ipv6Gateway);
    QCOMPARE(box(form, "m_checkBoxDHCP")->isEnabled(), dhcpEnabled);
    QCOMPARE(box(form, "m_checkBoxDHCP")->isChecked(), dhcpChecked);
    QCOMPARE(box(form, "m_checkBoxConnect")->isChecked(), cloudChecked);
    // The form's own answer about IPv6 must agree with the field the user sees, so it is derived
    // from the same expected list.
    QCOMPARE(form.isIpv6Editable(), enabled.contains(QStringLiteral("IPV6Address")));
}

// A field is offered in a batch only when it suits the whole selection, so each row pairs devices
// that differ in one respect or another.
void tst_DeviceNetParaPage::batchFieldsFollowAllDevices_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("alike cameras") << QStringList { "PANE-CAM-A", "PANE-CAM-D" } << "StartIp Port SubnetMask Gateway HttpPort";
    // These two use device ports 8000 and 8001, as the record rows below show, and Port drops out
    // of the list.
    QTest::newRow("different ports") << QStringList { "PANE-CAM-A", "PANE-CAM-C" } << "StartIp SubnetMask Gateway HttpPort";
    QTest::newRow("one without HTTP port") << QStringList { "PANE-CAM-A", "PANE-CAM-B" } << "StartIp Port SubnetMask Gateway";
    QTest::newRow("recorder family only") << QStringList { "PANE-NVR-E", "PANE-NVR-F" } << "Port HttpPort";
    // A single device from outside the family is enough to bring StartIp and SubnetMask back.
    // HttpPort is absent, as in the other row with PANE-CAM-B.
    QTest::newRow("one outside the recorder family") << QStringList { "PANE-NVR-E", "PANE-CAM-B" } << "StartIp Port SubnetMask";
}

void tst_DeviceNetParaPage::batchFieldsFollowAllDevices()
{
    QFETCH(QStringList, serials);
    QFETCH(QString, enabled);

    DeviceNetParaPage form;
    // Leaves one device's values in the form, so the empty texts checked below show that switching
    // to batch mode cleared them.
    fillSingle(form, QStringLiteral("PANE-CAM-A"));
    form.enableAllItems();
    form.initBatchModify();
    form.setBatchDeviceInfo(selectedDevices(serials));

    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("m_labelDeviceNetPara"))->text(), QStringLiteral("Batch Modify Network parameters"));
    QCOMPARE(enabledFields(form), enabled);
    for (const char* name : { "m_lineEditStartIp", "m_lineEditPort", "m_lineEditSubnetMask", "m_lineEditGateway", "m_lineEditHttpPort" })
        QCOMPARE(text(form, name), QString());
    QVERIFY(!box(form, "m_checkBoxBatchDHCP")->isChecked());
    // The half-checked state stands for a selection with no single answer, and the box is disabled
    // so that it cannot be clicked.
    QCOMPARE(box(form, "m_checkBoxConnect")->checkState(), Qt::PartiallyChecked);
    QVERIFY(!box(form, "m_checkBoxConnect")->isEnabled());
    QVERIFY(!form.isIpv6Editable());
}

void tst_DeviceNetParaPage::netParamRecord_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("shown service port") << "PANE-CAM-A" << false
                                        << bytes(record("192.0.2.20", "255.255.255.0", "192.0.2.1", "2001:db8::20", "2001:db8::1", 8000, 64, 0, 80, 8443));
    // This device offers neither an HTTP port nor a service port field, yet the two end
    // differently in the record: the HTTP port is written as 80, the service port as 0.
    QTest::newRow("HTTP port 0 becomes 80, hidden service port 0")
        << "PANE-CAM-B" << false << bytes(record("192.0.2.21", "255.255.255.0", "192.0.2.1", "", "", 8000, 0, 0, 80, 0));
    // With DHCP on, the address, mask and gateway cannot be edited but still go into the record,
    // along with the flag set to 1.
    QTest::newRow("DHCP keeps the disabled texts") << "PANE-CAM-C" << true
                                                   << bytes(record("192.0.2.22", "255.255.255.0", "192.0.2.1", "::", "::", 8001, 0, 1, 8080, 0));
}

void tst_DeviceNetParaPage::netParamRecord()
{
    QFETCH(QString, serial);
    QFETCH(bool, dhcp);
    QFETCH(QByteArray, expected);

    DeviceNetParaPage form;
    fillSingle(form, serial);

    // Answers with an int, 1 when the box is unchecked and 0 when DHCP is on, so it runs opposite
    // to the row's dhcp value.
    QCOMPARE(form.isDhcpUnchecked(), dhcp ? 0 : 1);
    QCOMPARE(bytes(form.getNetParam()), expected);
}

void tst_DeviceNetParaPage::batchValues()
{
    DeviceNetParaPage form;
    form.initBatchModify();
    form.setBatchDeviceInfo(selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-C") }));
    // Typed with a blank at each end; the start address read back below must have none.
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditStartIp")), QStringLiteral(" 192.0.2.100 "));
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditSubnetMask")), QStringLiteral("255.255.255.0"));
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditGateway")), QStringLiteral("192.0.2.1"));
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("m_lineEditHttpPort")), QStringLiteral("8080"));

    QString startIp;
    QString mask;
    QString gateway;
    // Starts at -1, a value the form should not return, so the 0 expected for the port shows that
    // it was really written.
    int port = -1;
    int httpPort = -1;
    form.getBatchNetParam(startIp, mask, gateway, port, httpPort);
    QCOMPARE(startIp, QStringLiteral("192.0.2.100"));
    QCOMPARE(mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(gateway, QStringLiteral("192.0.2.1"));
    // The ports of the two devices differ, so the port field is not offered, nothing is typed into
    // it, and it reads as 0.
    QCOMPARE(port, 0);
    QCOMPARE(httpPort, 8080);
    QCOMPARE(form.isBatchDhcpUnchecked(), 1);
}

// The shown column is the text left after the input, and acceptable is what the field's validator
// says of that text. The two are separate: a text may be allowed while typing and still not be a
// finished address.
void tst_DeviceNetParaPage::addressFieldsTakeOnlyWhatAnAddressHolds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("a letter typed") << "m_lineEditIpAddress" << false << "192.0.2.1a1"
                                    << "192.0.2.11" << true;
    QTest::newRow("a partial address") << "m_lineEditIpAddress" << false << "192.0."
                                       << "192.0." << false;
    QTest::newRow("a number above 255") << "m_lineEditIpAddress" << false << "192.0.2.256"
                                        << "192.0.2.25" << true;
    QTest::newRow("a fifth number") << "m_lineEditIpAddress" << false << "192.0.2.200.5"
                                    << "192.0.2.200" << true;
    QTest::newRow("a blank inside") << "m_lineEditIpAddress" << false << "192.0 .2.11"
                                    << "192.0.2.11" << true;
    // Every key is accepted here, yet the finished text is not, whereas the gateway field below
    // accepts even 0.0.0.0.
    QTest::newRow("the field's own check decides") << "m_lineEditIpAddress" << false << "192.0.2.0"
                                                   << "192.0.2.0" << false;
    QTest::newRow("a letter in the mask") << "m_lineEditSubnetMask" << false << "255.255.x255.0"
                                          << "255.255.255.0" << true;
    QTest::newRow("no gateway") << "m_lineEditGateway" << false << "0.0.0.0"
                                << "0.0.0.0" << true;
    QTest::newRow("a letter in the gateway") << "m_lineEditGateway" << false << "192.0.2.1g"
                                             << "192.0.2.1" << true;
    QTest::newRow("a letter in the start address") << "m_lineEditStartIp" << false << "198.51.100.10b"
                                                   << "198.51.100.10" << true;
    QTest::newRow("a whole address pasted with blanks around") << "m_lineEditIpAddress" << true << " 192.0.2.40\n"
                                                               << "192.0.2.40" << true;
    // A paste is taken or refused as a whole: the address at the front is not picked out, and the
    // field stays empty.
    QTest::newRow("a pasted address followed by words") << "m_lineEditIpAddress" << true << "192.0.2.40 is free"
                                                        << "" << false;
}

// Letters typed into an address were marked only after Modify: the address fields take digits and
// dots that can still make an address, as typed one by one or pasted whole.
void tst_DeviceNetParaPage::addressFieldsTakeOnlyWhatAnAddressHolds()
{
    QFETCH(QString, field);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);
    // In either edition and language.
    for (const QPoint configuration : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) }) {
        // Must come before the form is built, so that each of the four passes starts with a form
        // made under its own configuration.
        QVERIFY(loadSetup(m_folder.path(), configuration.x(), configuration.y()));
        DeviceNetParaPage form;
        // The start address is offered only in batch mode and the other address fields are tested
        // in single mode, so the field's name decides how the form is prepared.
        if (field == QLatin1String("m_lineEditStartIp")) {
            form.initBatchModify();
            form.setBatchDeviceInfo(selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-C") }));
        } else {
            fillSingle(form, QStringLiteral("PANE-CAM-A"));
        }
        auto* edit = form.findChild<QLineEdit*>(field);
        QVERIFY(edit->isEnabled());
        // Removes the value filled in from the store; otherwise the input would be added to an
        // existing address.
        edit->clear();
        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keySequence(edit, QKeySequence::Paste);
        } else {
            QTest::keyClicks(edit, input);
        }
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->hasAcceptableInput(), acceptable);
    }
}

// Dialogs is how often the code dialog should appear, and an empty answer stands for cancelling
// it. A cancelled dialog leaves the box unchecked, while a device enabled with a code before goes
// to checked without being asked.
void tst_DeviceNetParaPage::cloudBoxAsksForTheCode_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("afterBatch");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<Qt::CheckState>("state");
    QTest::addColumn<QString>("code");

    QTest::newRow("code confirmed") << "PANE-CAM-A" << false << "Code2024" << 1 << Qt::Checked << "Code2024";
    QTest::newRow("code dialog cancelled") << "PANE-CAM-A" << false << "" << 1 << Qt::Unchecked << "";
    QTest::newRow("enabled with a code before: no dialog") << "PANE-CAM-D" << false << "" << 0 << Qt::Checked << "";
    QTest::newRow("partial click after a batch ends checked") << "PANE-CAM-A" << true << "Code2024" << 1 << Qt::Checked << "Code2024";
}

void tst_DeviceNetParaPage::cloudBoxAsksForTheCode()
{
    QFETCH(QString, serial);
    QFETCH(bool, afterBatch);
    QFETCH(QString, answer);
    QFETCH(int, dialogs);
    QFETCH(Qt::CheckState, state);
    QFETCH(QString, code);

    DeviceNetParaPage form;
    // Puts the form through batch mode first, so the click is tested on a box that has been in the
    // half-checked state. It must still end checked and not stop at some state in between.
    if (afterBatch)
        form.initBatchModify();
    fillSingle(form, serial);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy cover(&form, &DeviceNetParaPage::signalCoverMainPage);
    QSignalSpy uncover(&form, &DeviceNetParaPage::signalDisCoverMainPage);
    // An invalid spy would count nothing, and the rows expecting no dialog would then pass for the
    // wrong reason.
    QVERIFY(cover.isValid() && uncover.isValid());

    // Has to exist before the click, because the results are read straight after mouseClick
    // returns and the dialog must have been answered by then.
    CodeDialogAnswerer answerer(answer);
    kelui::CheckBox* cloudBox = box(form, "m_checkBoxConnect");
    // Aims near the left edge at half height, where QTest by default would click the middle of the
    // widget.
    QTest::mouseClick(cloudBox, Qt::LeftButton, {}, QPoint(8, cloudBox->height() / 2));

    QCOMPARE(answerer.answered(), dialogs);
    QCOMPARE(cover.count(), dialogs);
    // Covering and uncovering the main page must balance, on cancel as well as on confirm;
    // otherwise the page would stay covered.
    QCOMPARE(uncover.count(), dialogs);
    QCOMPARE(cloudBox->checkState(), state);
    QCOMPARE(form.getOrvantConnectVerifyCode(), code);
    QCOMPARE(form.getOrvantConnectState(), state == Qt::Checked ? 1 : 2);
}

// Follows one mark from start to end: the check fails on the emptied address, gives one warning
// and marks the field and its hint, and a mouse press in the field removes both marks without any
// new text.
void tst_DeviceNetParaPage::mousePressClearsTheMark()
{
    DeviceNetParaPage form;
    fillSingle(form, QStringLiteral("PANE-CAM-A"));
    auto* ip = form.findChild<QLineEdit*>(QStringLiteral("m_lineEditIpAddress"));
    ip->clear();
    QVERIFY(!form.checkNetParam(QPoint(10, 20)));
    QCOMPARE(m_messages.size(), 1);
    // The point given to checkNetParam is passed on unchanged as the place for the message.
    QCOMPARE(m_messages.first().position, QPoint(10, 20));
    QCOMPARE(m_messages.first().text, QStringLiteral("Please input IP Address."));
    QCOMPARE(fieldState(ip), QStringLiteral("Error"));
    auto* hint = form.findChild<QLabel*>(QStringLiteral("m_labelHintIpAddress"));
    QVERIFY(showsPicture(hint, QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_error.png")));

    QTest::mousePress(ip, Qt::LeftButton);
    QCOMPARE(fieldState(ip), QStringLiteral("Normal"));
    QVERIFY(hint->pixmap(Qt::ReturnByValue).isNull());
}

void tst_DeviceNetParaPage::cloudHiddenBuildHidesTheBox()
{
    QVERIFY(loadSetup(m_folder.path(), 1, 1));
    DeviceNetParaPage form;
    // The form has to be on screen here. isVisible() is false for every child of a window that is
    // not shown, so without this the checks below would pass even with the box present.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    fillSingle(form, QStringLiteral("PANE-CAM-A"));
    QVERIFY(!box(form, "m_checkBoxConnect")->isVisible());
    // Switching mode sets the box up again, so it is checked once more that this does not bring it
    // back.
    form.initBatchModify();
    QVERIFY(!box(form, "m_checkBoxConnect")->isVisible());
}

// Provides main() with an application object, which widgets need. The class is declared with
// Q_OBJECT in a source file, so its moc output has to be included at the end, after the class is
// known.
QTEST_MAIN(tst_DeviceNetParaPage)
#include "tst_DeviceNetParaPage.moc"
