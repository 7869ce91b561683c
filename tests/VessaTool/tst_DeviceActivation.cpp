// Activation from the right-hand pane, end to end: the pane, the security setup dialog, the
// simulated library (its call log and its devices), the device store and the result page.

#include "CodeDialogAnswerer.h"
#include "ModalAnswerer.h"
#include "PaneTesting.h"
#include "ResultPageTesting.h"
#include "VessaCallLog.h"
#include "WaitDeadline.h"

#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "GuidAndQustionDialog.h"
#include "VessaHandler.h"
#include "WarningDialog.h"

#include "Button/FilePathButton.h"
#include "ComboBox/ComboBox.h"
#include "InitGuiModule.h"
#include "Table/TableView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using VessaTool::DeviceModifyPage;
using VessaTool::DeviceModifyResultPage;
using VessaTool::GuidAndQustionDialog;
using VessaTool::WarningDialog;

namespace {

// Builds one device section. The devices differ in serial number, last MAC byte and the extra
// lines; each extra line needs its own line break because the next section follows directly.
// Region 4 is the starting value, so a run that sets region 5 leaves a visible change.
QByteArray deviceText(const char* serial, const char* macEnd, const char* extra)
{
    return QByteArray("[device]\nserial = ") + serial + "\nmac = 00-00-5e-00-53-" + macEnd
        + "\ntype = VC-2T\ntypeCode = 31\nipv4 = 192.0.2.80\nmask = 255.255.255.0\ngateway = 192.0.2.1\ndevicePort = 8000\nhttpPort = 80\n"
          "wifiRegionMask = 0x3f\nwifiRegion = 4\n"
        + extra;
}

// ACT-1 offers every way and the cloud service; ACT-2 GUID and questions; ACT-3 is new as well;
// ACT-4 is active already, so a second activation is refused; ACT-5 takes a Wi-Fi network.
const QByteArray ActivationDevices = deviceText("ACT-1", "d1",
                                         "capabilities = guid, questions, reserved-email\ncloudSupport = yes\ncloudStatus = off\ncloudCodeState = 1\n"
                                         "activated = no\n")
    + deviceText("ACT-2", "d2", "capabilities = guid, questions\ncloudSupport = yes\ncloudStatus = off\nactivated = no\n")
    + deviceText("ACT-3", "d3", "capabilities = guid, questions, reserved-email\nactivated = no\n")
    + deviceText("ACT-4", "d4", "capabilities = guid, questions, reserved-email\nactivated = yes\npassword = Old0Passw\n")
    + deviceText("ACT-5", "d5", "capabilities = wifi-ssid\nwifiNetwork = Home : Secret123\nactivated = no\n");

const QString Password = QStringLiteral("Abcd1234");

// Fills with zero bytes up to a fixed field width: padded("abc123", 12) adds six. Bytes longer
// than the width come back unchanged, since a negative count makes an empty array.
QByteArray padded(const QByteArray& bytes, int width) { return bytes + QByteArray(width - bytes.size(), '\0'); }

// The calls that name a device (its serial number or MAC first), each as its name and, for a
// configuration call, its command.
QStringList callsFor(const QString& serial, const QString& mac)
{
    QStringList calls;
    for (const LoggedCall& call : loggedCalls()) {
        // A call without arguments, or with a null first one, names no device and is left out.
        if (call.args.isEmpty() || call.args.at(0).isNull())
            continue;
        // Logged strings keep their closing zero byte. Going through constData() ends the text
        // there, so it can equal a serial number or a MAC.
        const QString device = QString::fromLatin1(call.args.at(0).constData());
        // Some calls name the device by serial number and others by MAC, so either one counts.
        if (device != serial && device != mac)
            continue;
        QString line = call.name;
        // The command is logged as bytes, lowest first, and the first byte is enough for the small
        // numbers used here: command 15 gives "VESSA_SetDeviceConfig 15".
        if (call.name.endsWith(QLatin1String("DeviceConfig")))
            line += QLatin1Char(' ') + QString::number(int(call.args.at(1).at(0)));
        calls.append(line);
    }
    return calls;
}

// Unlike callsFor(), this keeps the calls that name no device, such as VESSA_GetLastError, so a
// test can prove that nothing else was called.
QStringList callNames()
{
    QStringList names;
    for (const LoggedCall& call : loggedCalls())
        names.append(call.name);
    return names;
}

QString macOf(const QString& serial) { return selectedDevice(serial)[4]; }

// The reading counterpart of the overload above: it asks the simulated library for a text the
// device holds now, not for the text it was created from. The buffer starts zeroed, so a field
// that is not filled in reads as an empty string.
QString deviceText(const QString& serial, const char* name)
{
    char text[300] = {};
    VESSA_Test_GetDeviceText(serial.toLatin1().constData(), name, text, sizeof text);
    return QString::fromLatin1(text);
}

// A device that is missing from the store counts as not activated, the same as one stored with the
// flag still set.
bool storedAsActivated(const QString& serial)
{
    VessaDeviceInfo record {};
    return VessaDeviceInfoManager::Instance()->getDeviceInfo(serial, macOf(serial), &record) && record.notActivated == 0;
}

void clickConfirm(QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton); }

// Looks the mode up by its value, not by its position, because the list holds just the modes on
// offer: with questions alone, the question mode is the first entry.
void selectMode(GuidAndQustionDialog* dialog, int mode)
{
    auto* modes = dialog->findChild<kelui::ComboBox*>(QStringLiteral("m_cmbSecurityMode"));
    modes->setCurrentIndex(modes->findData(mode));
}

void typeInto(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = parent->findChild<QLineEdit*>(QLatin1String(name));
    // A failed check leaves this helper only. The failure is recorded, but the calling test
    // carries on to its next statement.
    QVERIFY2(edit, name);
    edit->clear();
    // Typing sends key events, so the field's validator and its edit signals take part, which
    // setText() would bypass.
    QTest::keyClicks(edit, text);
}

// Sets the three questions 1, 2 and 3 with their answers and confirms.
void setQuestions(GuidAndQustionDialog* dialog, const QStringList& answers)
{
    // The mode goes first, because confirming acts on the page that is shown. The answers list
    // must hold at least three entries.
    selectMode(dialog, GuidAndQustionDialog::QuestionMode);
    for (int i = 0; i < 3; ++i) {
        // Question i + 1 takes list entry i, so the three questions differ, as the dialog demands.
        dialog->findChild<kelui::ComboBox*>(QStringLiteral("m_cmbQuestion%1").arg(i + 1))->setCurrentIndex(i);
        typeInto(dialog, qPrintable(QStringLiteral("m_lineEditAnswer%1").arg(i + 1)), answers.at(i));
    }
    clickConfirm(dialog);
}

// Confirming writes a file named after the serial number into the folder for each device. The path
// is set directly, so no folder chooser opens.
void exportGuid(GuidAndQustionDialog* dialog, const QString& folder)
{
    selectMode(dialog, GuidAndQustionDialog::GuidMode);
    dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditFilePath"))->setText(folder);
    clickConfirm(dialog);
}

QStringList modeTexts(GuidAndQustionDialog* dialog)
{
    auto* modes = dialog->findChild<kelui::ComboBox*>(QStringLiteral("m_cmbSecurityMode"));
    QStringList texts;
    for (int i = 0; i < modes->count(); ++i)
        texts.append(modes->itemText(i));
    return texts;
}

// Reads the batch result page once it runs modally, then confirms it.
struct ResultPage {
    // One line per table row: the first two columns joined by a bar when the modification column
    // is hidden, otherwise the text that resultRows() builds.
    QStringList rows;
    // The label with the number of devices, then the one with the number of failures.
    QStringList labels;
    QList<int> hiddenColumns;
    // The cells of the cloud column, empty when that column is hidden.
    QStringList cloud;
};

}

class tst_DeviceActivation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void batchActivationSparesTheFailedDevices();
    void singleActivationWithCloudSendsExactRecords();
    void failedCloudStepKeepsTheActivation_data();
    void failedCloudStepKeepsTheActivation();
    void failedSingleActivationStops_data();
    void failedSingleActivationStops();
    void selectionChangeDuringActivation_data();
    void selectionChangeDuringActivation();
    void serialShowsItsBeginningAfterSecuritySetup();
    void channelPasswordRunReportsToTheTable();
    void wifiCountersAreEachDevicesOwn();
    void wifiNetwork_data();
    void wifiNetwork();
    void wifiNetworkIsTypedAfreshForEachSelection();
    void securitySetupOffersTheFlaggedModes_data();
    void securitySetupOffersTheFlaggedModes();
    void securitySetupChecks_data();
    void securitySetupChecks();
    void guidPathMarkClearsWhenAFolderIsPicked();

private:
    void createPane();
    void select(const QStringList& serials, ModifyPage kind);
    void typePasswords(const QString& password);
    void selectRegion(int region);
    void tickCloudWithCode();
    void pressActive();
    // The answerer writes into the page it is given and works while it exists. Declare the
    // ResultPage first and keep the returned pointer until the run is over.
    std::unique_ptr<ModalAnswerer<DeviceModifyResultPage>> readResultPage(ResultPage& page);

    QTemporaryDir m_folder;
    // Receives the exported GUID files. It lives as long as the test object, so init() empties it.
    QTemporaryDir m_exports;
    std::unique_ptr<DeviceModifyPage> m_pane;
    // One log for signals, messages and dialogs alike, which is what lets a test compare the order
    // between them.
    QStringList m_events;
    // One entry per emitted result; a size of 1 shows that a run reported exactly once.
    QList<QVector<DeviceInfo>> m_results;
    ModalDeadline m_modalDeadline;
};

void tst_DeviceActivation::initTestCase()
{
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    registerDeviceMetaTypes();
    QVERIFY(loadSkinPictures());
    QVERIFY(m_folder.isValid());
    QVERIFY(m_exports.isValid());
}

void tst_DeviceActivation::init()
{
    kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    QVERIFY(loadSetup(m_folder.path(), 0, 0));
    // The simulated library and the device store are separate and both outlive a test, so each is
    // emptied before the five devices are put back. Otherwise an activation from one test would
    // still hold in the next.
    VESSA_Test_Reset();
    VessaDeviceInfoManager::Instance()->clear();
    QCOMPARE(storeSimulatedDevices(ActivationDevices), 5);
    // The tests expect one file per serial number, so exports from earlier tests have to go.
    for (const QString& name : QDir(m_exports.path()).entryList(QDir::Files))
        QVERIFY(QFile::remove(QDir(m_exports.path()).filePath(name)));
    m_events.clear();
    m_results.clear();
    // Messages are logged as "toast", their kind and their text. The expected lists show kind 0
    // for success, 1 for a partial success and 2 for a refusal.
    WarningDialog::setRecorder(
        [this](const WarningDialog::Message& message) { m_events.append(QStringLiteral("toast %1 %2").arg(message.kind).arg(message.text)); });
    createPane();
    // Last, so that the log starts empty for the test, whatever storing the devices and creating
    // the pane called.
    VESSA_Test_ClearCalls();
}

void tst_DeviceActivation::cleanup()
{
    // The recorder holds this object, so it is taken away first; destroying the pane then drops
    // its connections.
    WarningDialog::setRecorder(nullptr);
    m_pane.reset();
}

void tst_DeviceActivation::createPane()
{
    m_pane.reset(new DeviceModifyPage);
    // Made before any connection of a test, so "emit" is in the log before a test's own handler
    // for the same signal changes the selection.
    connect(m_pane.get(), &DeviceModifyPage::signalActiveResult, this, [this](const QVector<DeviceInfo>& devices) {
        m_results.append(devices);
        m_events.append(QStringLiteral("emit"));
    });
    connect(m_pane.get(), &DeviceModifyPage::signalCoverMainPage, this, [this] { m_events.append(QStringLiteral("cover")); });
    connect(m_pane.get(), &DeviceModifyPage::signalDisCoverMainPage, this, [this] { m_events.append(QStringLiteral("uncover")); });
    m_pane->show();
    // Mouse and key events are meant for a window that is on screen, so the pane has to be exposed
    // before a test uses it.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
}

// Plays the part of the device table: the pane learns of a selection through this slot, with the
// kind that tells one device from several and new from activated.
void tst_DeviceActivation::select(const QStringList& serials, ModifyPage kind) { m_pane->onCurrentSelectionChange(kind, selectedDevices(serials)); }

void tst_DeviceActivation::typePasswords(const QString& password)
{
    typeInto(m_pane.get(), "m_lineEditNewPassword", password);
    typeInto(m_pane.get(), "m_lineEditConfirmPassword", password);
}

void tst_DeviceActivation::selectRegion(int region)
{
    auto* regions = m_pane->findChild<kelui::ComboBox*>(QStringLiteral("m_comboBoxWifi"));
    // The list must be enabled for the selection. Setting an index works on a disabled one too, so
    // without this check the run could start from a state no user can reach.
    QVERIFY(regions->isEnabled());
    regions->setCurrentIndex(regions->findData(region));
}

void tst_DeviceActivation::tickCloudWithCode()
{
    // The answerer exists before the click, because the click opens the modal code dialog and
    // returns after it is answered.
    CodeDialogAnswerer code(QStringLiteral("abc123"));
    auto* box = m_pane->findChild<QCheckBox*>(QStringLiteral("m_checkBoxOrvantConnect"));
    // Clicks near the left edge, where the box itself is drawn. The middle of a wide check box can
    // lie beyond its text, where a click does nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(code.answered(), 1);
}

// The click returns when the run is over, its modal dialogs included. Answerers must therefore
// exist before it, and the checks can follow directly after it.
void tst_DeviceActivation::pressActive() { QTest::mouseClick(m_pane->findChild<QPushButton*>(QStringLiteral("m_btnActive")), Qt::LeftButton); }

std::unique_ptr<ModalAnswerer<DeviceModifyResultPage>> tst_DeviceActivation::readResultPage(ResultPage& result)
{
    return std::make_unique<ModalAnswerer<DeviceModifyResultPage>>([this, &result](DeviceModifyResultPage* page, int) {
        m_events.append(QStringLiteral("result page"));
        auto* view = page->findChild<kelui::TableView*>(QStringLiteral("m_tableViewResult"));
        auto* model = qobject_cast<QStandardItemModel*>(view->model());
        // The table serves two kinds of run. With the modification column hidden, number and text
        // are read straight from the first two columns, as in "5|Succeed".
        if (view->isColumnHidden(DeviceModifyResultPage::ModificationColumn)) {
            for (int row = 0; row < model->rowCount(); ++row)
                result.rows.append(model->item(row, 0)->text() + QLatin1Char('|') + model->item(row, 1)->text());
        } else {
            result.rows = resultRows(model);
        }
        for (const char* label : { "m_labelDeviceAll", "m_labelDeviceFail" })
            result.labels.append(page->findChild<QLabel*>(QLatin1String(label))->text());
        for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column) {
            if (view->isColumnHidden(column))
                result.hiddenColumns.append(column);
        }
        // The column's visibility is part of the loop condition, so a hidden column leaves the
        // list empty instead of filling it with blank cells.
        for (int row = 0; row < model->rowCount() && !view->isColumnHidden(DeviceModifyResultPage::CloudServiceColumn); ++row)
            result.cloud.append(model->item(row, DeviceModifyResultPage::CloudServiceColumn)->text());
        // Confirming ends the page, so it comes after everything has been read.
        clickConfirm(page);
    });
}

void tst_DeviceActivation::batchActivationSparesTheFailedDevices()
{
    const QStringList serials { "ACT-1", "ACT-2", "ACT-3", "ACT-4" };
    select(serials, SeveralNotActivated);
    typePasswords(Password);
    selectRegion(5);
    // Two refusals in one batch: this one is forced, while ACT-4 is refused by itself because it
    // is already active.
    VESSA_Test_ForceNextResult("VESSA_ActivateDevice", "ACT-3", 0, 2009);
    QStringList offered;
    ModalAnswerer<GuidAndQustionDialog> setup([&](GuidAndQustionDialog* dialog, int) {
        m_events.append(QStringLiteral("security setup"));
        offered = modeTexts(dialog);
        // The blanks around Oslo and around the e-mail address are deliberate. An answer must
        // reach the device with its blanks, an address without them, as the last checks show.
        setQuestions(dialog, { QStringLiteral("red"), QStringLiteral("Rex"), QStringLiteral(" Oslo ") });
        selectMode(dialog, GuidAndQustionDialog::EmailMode);
        typeInto(dialog, "emailEdit", QStringLiteral(" me@example.org "));
        clickConfirm(dialog);
        exportGuid(dialog, m_exports.path());
    });
    ResultPage page;
    const auto reader = readResultPage(page);

    pressActive();

    // ACT-2 has no reserved e-mail, yet the e-mail mode is offered because another device of the
    // batch has it. ACT-2 is passed over when the address is sent.
    QCOMPARE(offered, (QStringList { "guid", "question", "email" }));
    // In a batch the result is emitted after the security setup, so the table and the result page
    // can include its outcome. A single run emits first.
    QCOMPARE(m_events,
        (QStringList { "cover", "security setup", "toast 0 Set security questions successed.", "uncover", "emit", "cover", "result page", "uncover" }));
    // A refused device gets nothing after its refusal: any call would be a wrong password.
    QCOMPARE(callsFor("ACT-1", macOf("ACT-1")),
        (QStringList { "VESSA_ActivateDevice", "VESSA_SetDeviceConfig 15", "VESSA_SetDeviceConfig 7", "VESSA_SetDeviceConfig 20", "VESSA_GetDeviceConfig 5" }));
    // The same as for ACT-1 without command 20, the reserved e-mail. The others follow the steps
    // of the run: 15 sets the region, 7 the questions and 5 fetches the GUID.
    QCOMPARE(callsFor("ACT-2", macOf("ACT-2")),
        (QStringList { "VESSA_ActivateDevice", "VESSA_SetDeviceConfig 15", "VESSA_SetDeviceConfig 7", "VESSA_GetDeviceConfig 5" }));
    QCOMPARE(callsFor("ACT-3", macOf("ACT-3")), QStringList { "VESSA_ActivateDevice" });
    QCOMPARE(callsFor("ACT-4", macOf("ACT-4")), QStringList { "VESSA_ActivateDevice" });
    // The password of ACT-4 is Old0Passw, so a further call with Abcd1234 would have cost it a
    // try.
    QCOMPARE(VESSA_Test_GetDeviceValue("ACT-4", "retriesLeft"), 5);

    QCOMPARE(page.labels, (QStringList { "Batch activate devices 4", "Activate fail numbers 2" }));
    QCOMPARE(page.rows.size(), 4);
    // The text before the serial number is left open by comparing the end of each row. Nothing
    // follows "ok:" when the activation went through, while a refusal carries its error.
    QVERIFY(page.rows.at(0).endsWith(QLatin1String("|ACT-1|ok:")));
    QVERIFY(page.rows.at(1).endsWith(QLatin1String("|ACT-2|ok:")));
    QVERIFY(page.rows.at(2).endsWith(QLatin1String("|ACT-3|error:Error2009:Device deny.")));
    QVERIFY(page.rows.at(3).endsWith(QLatin1String("|ACT-4|error:Error2021:reactive")));
    QVERIFY(!page.hiddenColumns.contains(DeviceModifyResultPage::WifiColumn));

    QCOMPARE(m_results.size(), 1);
    QStringList statuses;
    // Entry 3 is the serial number, 6 the Wi-Fi region, 7 the GUID export and 9 the e-mail. The
    // last three stay empty for a refused device, since none of those steps ran.
    for (const DeviceInfo& device : m_results.constFirst())
        statuses.append(QStringList { device[3], device[6], device[7], device[9] }.join(QLatin1Char('|')));
    QCOMPARE(statuses, (QStringList { "ACT-1|Succeed|Export completed|successed.", "ACT-2|Succeed|Export completed|Not Suport", "ACT-3|||", "ACT-4|||" }));

    for (const QString& serial : { QStringLiteral("ACT-1"), QStringLiteral("ACT-2") }) {
        QVERIFY(storedAsActivated(serial));
        QCOMPARE(VESSA_Test_CheckPassword(qPrintable(serial), "Abcd1234"), 1);
        QCOMPARE(VESSA_Test_GetDeviceValue(qPrintable(serial), "wifiRegion"), 5);
        QCOMPARE(VESSA_Test_CheckSecret(qPrintable(serial), "answer3", " Oslo "), 1);
        const QStringList files = QDir(m_exports.path()).entryList({ serial + QStringLiteral("-*.xml") }, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile file(QDir(m_exports.path()).filePath(files.constFirst()));
        // The file holds a secret of the device, so neither group nor others may read or write it.
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray guid = file.readAll();
        // The export is the bare GUID of 128 bytes with nothing around it, which lets the next
        // check hand the file's bytes to the device as they are.
        QCOMPARE(guid.size(), 128);
        QCOMPARE(VESSA_Test_CheckSecret(qPrintable(serial), "guid", guid.constData()), 1);
    }
    QVERIFY(!storedAsActivated(QStringLiteral("ACT-3")));
    QCOMPARE(deviceText(QStringLiteral("ACT-1"), "reservedEmail"), QStringLiteral("me@example.org"));
}

void tst_DeviceActivation::singleActivationWithCloudSendsExactRecords()
{
    select({ "ACT-1" }, OneNotActivated);
    tickCloudWithCode();
    typePasswords(Password);
    selectRegion(5);
    // Ticking the cloud box has already opened a dialog, so events and calls are cleared to leave
    // those of the activation alone.
    m_events.clear();
    VESSA_Test_ClearCalls();
    QStringList offered;
    ModalAnswerer<GuidAndQustionDialog> setup([&](GuidAndQustionDialog* dialog, int) {
        offered = modeTexts(dialog);
        m_events.append(QStringLiteral("security setup"));
        // Rejected without a choice, so the call log below holds no questions, e-mail or GUID
        // commands.
        dialog->reject();
    });

    pressActive();

    // A single device emits its result as soon as it is active, then shows the messages, and the
    // security setup comes last.
    QCOMPARE(m_events,
        (QStringList {
            "emit", "toast 0 Activate Succeed. Enable Orvant-connect Succeed.", "toast 0 Set wifi region succeed.", "cover", "security setup", "uncover" }));
    QCOMPARE(offered, (QStringList { "guid", "question", "email" }));
    const QList<LoggedCall> calls = loggedCalls();
    QCOMPARE(callNames(), (QStringList { "VESSA_ActivateDevice", "VESSA_SetDeviceConfig", "VESSA_SetDeviceConfig", "VESSA_SetDeviceConfig" }));
    // Strings are logged with their closing zero byte, so it belongs to the expected arguments.
    QCOMPARE(calls.at(0).args, (QList<QByteArray> { "ACT-1" + QByteArray(1, '\0'), "Abcd1234" + QByteArray(1, '\0') }));
    const QByteArray password = padded("Abcd1234", 144);
    const QByteArray zeroArea(128, '\0');
    // The first two records begin with their own length: 4 + 12 + 144 = 160 with the code and 4 +
    // 4 + 144 = 152 without. The third has no length field; its second byte is the region 5, and
    // it takes 4 + 144 = 148 bytes.
    const struct {
        int command;
        QByteArray record;
    } expected[] = {
        { 9, le32(160) + padded("abc123", 12) + password },
        { 8, le32(152) + QByteArray("\x01\0\0\0", 4) + password },
        { 15, QByteArray("\x01\x05\0\0", 4) + password },
    };
    // Call 0 is the activation, so record i belongs to call i + 1. The order counts: the code has
    // to be accepted before the service is switched on, and the region comes after both.
    for (int i = 0; i < 3; ++i) {
        const LoggedCall& call = calls.at(i + 1);
        // A configuration call logs the serial number, the command, the record and its length,
        // then the output area and its length. The area has to be handed over as 128 zero bytes.
        QCOMPARE(call.args,
            (QList<QByteArray> {
                "ACT-1" + QByteArray(1, '\0'), le32(expected[i].command), expected[i].record, le32(expected[i].record.size()), zeroArea, le32(128) }));
    }
    QVERIFY(storedAsActivated(QStringLiteral("ACT-1")));
    // Store and device are asked separately, as either could be right alone. 1 means that the
    // service is on, and failedCloudStepKeepsTheActivation() expects 2 for off.
    QCOMPARE(VessaDeviceInfoManager::Instance()->getCloudStatus(QStringLiteral("ACT-1"), macOf(QStringLiteral("ACT-1"))), 1);
    QCOMPARE(VESSA_Test_GetDeviceValue("ACT-1", "cloudStatus"), 1);
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(m_results.constFirst().constFirst()[5], QStringLiteral("Succeed"));
}

void tst_DeviceActivation::failedCloudStepKeepsTheActivation_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("cloudCells");

    // The activation stands: the device is active and keeps its password; only the cloud step is
    // reported as failed, in the message of a single run and in the cell of a batch.
    QTest::newRow("single device") << QStringList { "ACT-1" } << "ACT-1"
                                   << QStringList { "emit", "toast 1 Activate Succeed. Enable Orvant-connect failed.", "toast 0 Set wifi region succeed.",
                                          "cover", "security setup", "uncover" }
                                   << QStringList { "ACT-1|Succeed" } << QStringList() << QStringList();
    // ACT-1 goes through completely while ACT-2 fails its cloud step, which shows that one
    // device's failure does not spread to the other. In the result page the failed step is marked
    // "info:", not "error:".
    QTest::newRow("one device in a batch") << QStringList { "ACT-1", "ACT-2" } << "ACT-2"
                                           << QStringList { "cover", "security setup", "uncover", "emit", "cover", "result page", "uncover" }
                                           << QStringList { "ACT-1|Succeed", "ACT-2|Part Succeed" } << QStringList { "|ACT-1|ok:", "|ACT-2|info:" }
                                           << QStringList { "ON", "OFF" };
}

void tst_DeviceActivation::failedCloudStepKeepsTheActivation()
{
    QFETCH(QStringList, serials);
    QFETCH(QString, failing);
    QFETCH(QStringList, events);
    QFETCH(QStringList, results);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, cloudCells);

    // The kind passed to the pane must match the number of devices, because it decides between the
    // single run with messages and the batch with a result page.
    select(serials, serials.size() == 1 ? OneNotActivated : SeveralNotActivated);
    tickCloudWithCode();
    typePasswords(Password);
    selectRegion(5);
    m_events.clear();
    VESSA_Test_ClearCalls();
    // The device turns the verification code down, so the service is never switched on.
    VESSA_Test_ForceNextResult("VESSA_SetDeviceConfig", qPrintable(failing), 0, 2009);
    ModalAnswerer<GuidAndQustionDialog> setup([&](GuidAndQustionDialog* dialog, int) {
        m_events.append(QStringLiteral("security setup"));
        dialog->reject();
    });
    ResultPage page;
    const auto reader = readResultPage(page);

    pressActive();

    QCOMPARE(m_events, events);
    QCOMPARE(m_results.size(), 1);
    QStringList reported;
    for (const DeviceInfo& device : m_results.constFirst()) {
        reported.append(device[3] + QLatin1Char('|') + device[5]);
        // The result value and the text in entry 5 say the same thing twice; this keeps them from
        // drifting apart.
        QCOMPARE(device.result, device[5] == QLatin1String("Part Succeed") ? DeviceInfo::Result::PartlySucceeded : DeviceInfo::Result::Succeeded);
    }
    QCOMPARE(reported, results);
    QCOMPARE(page.rows.size(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QVERIFY2(page.rows.at(row).endsWith(rows.at(row)), qPrintable(page.rows.at(row)));
    QCOMPARE(page.cloud, cloudCells);
    // A partly successful device is not counted as a failure: two activated, none failed, although
    // ACT-2 shows "Part Succeed".
    if (!rows.isEmpty())
        QCOMPARE(page.labels, (QStringList { "Batch activate devices 2", "Activate fail numbers 0" }));

    for (const QString& serial : serials) {
        const bool failed = serial == failing;
        QVERIFY(storedAsActivated(serial));
        QCOMPARE(VESSA_Test_CheckPassword(qPrintable(serial), "Abcd1234"), 1);
        // A failed step leaves 2, off, in the store and on the device. Command 8, which switches
        // the service on, must not have been sent after the code was turned down.
        QCOMPARE(VessaDeviceInfoManager::Instance()->getCloudStatus(serial, macOf(serial)), failed ? 2 : 1);
        QCOMPARE(VESSA_Test_GetDeviceValue(qPrintable(serial), "cloudStatus"), failed ? 2 : 1);
        QCOMPARE(callsFor(serial, macOf(serial)).contains(QStringLiteral("VESSA_SetDeviceConfig 8")), !failed);
    }
}

void tst_DeviceActivation::failedSingleActivationStops_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    QTest::newRow("device deny") << 2009 << "Device deny.";
    QTest::newRow("time out") << 2011 << "Time out.";
    // Here the message contains the number and a text, unlike the two rows above, which show a
    // plain sentence. In a batch the same number ends in "reactive" instead of "others".
    QTest::newRow("already active") << 2021 << "Error2021:others";
}

void tst_DeviceActivation::failedSingleActivationStops()
{
    QFETCH(int, error);
    QFETCH(QString, message);

    select({ "ACT-1" }, OneNotActivated);
    typePasswords(Password);
    selectRegion(5);
    VESSA_Test_ForceNextResult("VESSA_ActivateDevice", "ACT-1", 0, error);
    VESSA_Test_ClearCalls();

    pressActive();

    // The one event is the message: no result is emitted and no security setup opens for a device
    // that is not active.
    QCOMPARE(m_events, QStringList { QStringLiteral("toast 2 ") + message });
    QStringList calls = callNames();
    // Asking for the error is part of handling the refusal, and how often that happens does not
    // matter. With those calls removed, the activation must stand alone, even though a region was
    // chosen.
    calls.removeAll(QStringLiteral("VESSA_GetLastError"));
    QCOMPARE(calls, QStringList { "VESSA_ActivateDevice" });
    QVERIFY(!storedAsActivated(QStringLiteral("ACT-1")));
}

void tst_DeviceActivation::selectionChangeDuringActivation_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<bool>("emptied");

    QTest::newRow("one device, selection emptied") << QStringList { "ACT-1" } << true;
    QTest::newRow("one device, selection now activated") << QStringList { "ACT-1" } << false;
    QTest::newRow("two devices, selection emptied") << QStringList { "ACT-1", "ACT-2" } << true;
    QTest::newRow("two devices, selection now activated") << QStringList { "ACT-1", "ACT-2" } << false;
}

void tst_DeviceActivation::selectionChangeDuringActivation()
{
    QFETCH(QStringList, serials);
    QFETCH(bool, emptied);

    // As the table page does: it answers the result with a fresh selection, which empties the
    // password fields and may drop every device.
    connect(m_pane.get(), &DeviceModifyPage::signalActiveResult, this, [&] {
        // Runs inside the emit. For one device the security setup is still to come at that moment,
        // and for a batch the result page is, so the pane has to finish with the devices and the
        // password it started with.
        m_pane->onCurrentSelectionChange(serials.size() == 1 ? OneActivated : SeveralActivated, emptied ? QVector<DeviceInfo>() : selectedDevices(serials));
    });
    select(serials, serials.size() == 1 ? OneNotActivated : SeveralNotActivated);
    typePasswords(Password);
    selectRegion(5);
    QStringList setUp;
    ModalAnswerer<GuidAndQustionDialog> setup([&](GuidAndQustionDialog* dialog, int) {
        // Taken from the dialog itself: it must list the devices that were activated, even when
        // the selection has been emptied since.
        for (const DeviceInfo& device : dialog->getDeviceInfoList())
            setUp.append(device[3]);
        exportGuid(dialog, m_exports.path());
        // The export may have ended the dialog already; rejecting is for the case that it is still
        // open.
        if (dialog->isVisible())
            dialog->reject();
    });
    ResultPage page;
    const auto reader = readResultPage(page);

    pressActive();

    QCOMPARE(setUp, serials);
    // A single device gets messages instead of a result page, so no rows are collected for it.
    QCOMPARE(page.rows.size(), serials.size() == 1 ? 0 : serials.size());
    for (const QString& serial : serials) {
        QVERIFY(storedAsActivated(serial));
        QCOMPARE(VESSA_Test_GetDeviceValue(qPrintable(serial), "wifiRegion"), 5);
        // The export needs the device's password, so the file also proves that the typed password
        // was still known after the fields had been emptied.
        QCOMPARE(QDir(m_exports.path()).entryList({ serial + QStringLiteral("-*.xml") }, QDir::Files).size(), 1);
    }
    // Kind 2 marks a refusal, so no step may have failed on account of the changed selection.
    QVERIFY(!m_events.filter(QStringLiteral("toast 2")).size());
}

void tst_DeviceActivation::serialShowsItsBeginningAfterSecuritySetup()
{
    // A serial number as long as its field allows, as a recorder's is: wider than the pane's field.
    const QString serial = QStringLiteral("VR-N5416-X20240102CCWRE5000000007ABCDEFGHIJKLMNP");
    // Stored in addition to the five devices of init(), and the result counts the new one alone.
    QCOMPARE(storeSimulatedDevices(deviceText(qPrintable(serial), "d7", "capabilities = guid, questions\nactivated = no\n")), 1);
    connect(m_pane.get(), &DeviceModifyPage::signalActiveResult, this, [&] { m_pane->onCurrentSelectionChange(OneActivated, selectedDevices({ serial })); });
    // The pane is made active first, so that opening and closing the dialog takes the focus away
    // and gives it back, as on a real desktop.
    m_pane->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pane.get()));
    select({ serial }, OneNotActivated);
    typePasswords(Password);
    ModalAnswerer<GuidAndQustionDialog> setup([&](GuidAndQustionDialog* dialog, int) { dialog->reject(); });

    pressActive();

    QCOMPARE(setup.runs, 1);
    // As the window system does once the dialog is gone: the pane's window is active again.
    m_pane->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pane.get()));
    auto* field = m_pane->findChild<QLineEdit*>(QStringLiteral("m_lineEditSerialNumber"));
    QCOMPARE(field->text(), serial);
    // Makes sure that the text really is wider than the field; if it fitted, the cursor position
    // would prove nothing about which part is visible.
    QVERIFY(field->fontMetrics().horizontalAdvance(serial) > field->contentsRect().width());
    // QLineEdit puts the cursor at the end when a text is set and scrolls to it. Position 0 is
    // what keeps the beginning in view.
    QCOMPARE(field->cursorPosition(), 0);
    QVERIFY(!field->hasSelectedText());
}

void tst_DeviceActivation::channelPasswordRunReportsToTheTable()
{
    QCOMPARE(storeSimulatedDevices(deviceText("ACT-6", "d6", "capabilities = channel-password\nactivated = no\n")), 1);
    // ACT-6 takes a channel password and ACT-3 does not. Mixing them shows that the refusal is
    // reported for ACT-3 alone.
    select({ "ACT-6", "ACT-3" }, SeveralNotActivated);
    typePasswords(Password);
    typeInto(m_pane.get(), "channelPasswordEdit", QStringLiteral("Chan5678"));
    VESSA_Test_ClearCalls();
    ModalAnswerer<GuidAndQustionDialog> setup([&](GuidAndQustionDialog* dialog, int) { dialog->reject(); });
    ResultPage page;
    const auto reader = readResultPage(page);

    pressActive();

    QCOMPARE(m_results.size(), 1);
    QStringList channel;
    // Entry 5 is the activation as a whole and 8 the channel password. ACT-3 keeps "Succeed" in
    // the first although the second holds an error.
    for (const DeviceInfo& device : m_results.constFirst())
        channel.append(device[3] + QLatin1Char('|') + device[5] + QLatin1Char('|') + device[8]);
    QCOMPARE(channel, (QStringList { "ACT-6|Succeed|Succeed", "ACT-3|Succeed|Set error:device does not support channel default password." }));
    QVERIFY(storedAsActivated(QStringLiteral("ACT-6")));
    QVERIFY(storedAsActivated(QStringLiteral("ACT-3")));
    QCOMPARE(VESSA_Test_CheckSecret("ACT-6", "channelPassword", "Chan5678"), 1);
    // No region and no cloud service were chosen and no GUID was exported, so the columns of these
    // three steps stay hidden.
    QCOMPARE(page.hiddenColumns,
        (QList<int> { DeviceModifyResultPage::ExportGuidColumn, DeviceModifyResultPage::CloudServiceColumn, DeviceModifyResultPage::WifiColumn }));
    // The order is compared from the emit on, which leaves out what the security setup logged
    // before it.
    QCOMPARE(m_events.mid(m_events.indexOf(QStringLiteral("emit"))), (QStringList { "emit", "cover", "result page", "uncover" }));
}

void tst_DeviceActivation::wifiCountersAreEachDevicesOwn()
{
    // ACT-7 takes the activation (forced) but keeps its old password, so the region call locks it
    // and leaves its lock minutes in the output area; ACT-8's refusal leaves the area as it got it.
    QCOMPARE(storeSimulatedDevices(deviceText("ACT-7", "d7", "activated = yes\npassword = Other0pass\nretries = 1\nlockMinutes = 7\n")
                 + deviceText("ACT-8", "d8", "activated = no\n")),
        2);
    // ACT-7 comes first on purpose: its lock minutes are then the leftover that ACT-8 must not
    // show. No answerer for a security setup is armed, as neither device lists a capability.
    select({ "ACT-7", "ACT-8" }, SeveralNotActivated);
    typePasswords(Password);
    selectRegion(5);
    VESSA_Test_ForceNextResult("VESSA_ActivateDevice", "ACT-7", 1, 0);
    VESSA_Test_ForceNextResult("VESSA_SetDeviceConfig", "ACT-8", 0, 2018);
    ResultPage page;
    const auto reader = readResultPage(page);

    pressActive();

    QCOMPARE(m_results.size(), 1);
    QStringList wifi;
    for (const DeviceInfo& device : m_results.constFirst())
        wifi.append(device[3] + QLatin1Char('|') + device[6]);
    // The lock time of 7 minutes belongs to ACT-7. If the output area were shared without being
    // emptied, ACT-8 would claim 7 minutes as well.
    QCOMPARE(wifi, (QStringList { "ACT-7|Locked,lock time:7minutes", "ACT-8|Locked." }));
}

void tst_DeviceActivation::wifiNetwork_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    // Each expected call is its name, the device's MAC, the network name and the password, joined
    // by blanks.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("shown");

    const QStringList five { "ACT-5" };
    const QString set = QStringLiteral("configureWifiSsidBtn");
    const QString check = QStringLiteral("checkWifiSsidBtn");
    // The network name is typed with blanks around it and sent without them.
    QTest::newRow("set") << five << set << " Home "
                         << "Secret123" << QStringList { "VESSA_WifiParamCfg 00-00-5e-00-53-d5 Home Secret123" } << QStringList { "toast 0 Succeed" };
    // Checking sends the password to the device, which refuses it; the reason is then fetched with
    // a second call and shown with its number.
    QTest::newRow("check with a wrong password") << five << check << "Home"
                                                 << "Wrong1234" << QStringList { "VESSA_WifiParamCheck 00-00-5e-00-53-d5 Home Wrong1234", "VESSA_GetLastError" }
                                                 << QStringList { "toast 2 Check Failed.Error2024:Incorrect password." };
    QTest::newRow("one device without the capability") << QStringList { "ACT-1" } << set << "Home"
                                                       << "Secret123" << QStringList() << QStringList { "toast 2 Not Support." };
    // ACT-1 is passed over without a call and still gets a row. The number in front belongs to the
    // device, not to the row: ACT-5 is in the second row and shows 5.
    QTest::newRow("batch with a device without the capability") << QStringList { "ACT-1", "ACT-5" } << check << "Home"
                                                                << "Secret123" << QStringList { "VESSA_WifiParamCheck 00-00-5e-00-53-d5 Home Secret123" }
                                                                << QStringList { "result page", "1|Not Support.", "5|Succeed" };
    // Seven characters is one below the lower limit of 8, and the next row uses exactly the upper
    // limit of 64. The refusal comes before any call.
    QTest::newRow("password of seven characters") << five << set << "Home"
                                                  << "Secret1" << QStringList() << QStringList { "toast 2 Valid password range [8-64]." };
    QTest::newRow("password of 64 characters") << five << set << "Home" << QString(64, QLatin1Char('s'))
                                               << QStringList { "VESSA_WifiParamCfg 00-00-5e-00-53-d5 Home " + QString(64, QLatin1Char('s')) }
                                               << QStringList { "toast 0 Succeed" };
    QTest::newRow("password outside Latin-1") << five << set << "Home" << QStringLiteral("Secret12\u4e2d") << QStringList()
                                              << QStringList { "toast 2 The WiFi password contains characters the device cannot accept." };
    QTest::newRow("check refuses a password outside Latin-1 too") << five << check << "Home" << QStringLiteral("Secret12\u4e2d") << QStringList()
                                                                  << QStringList { "toast 2 The WiFi password contains characters the device cannot accept." };
    // A single blank is nothing once the blanks are removed, so the name counts as empty and no
    // call is made.
    QTest::newRow("empty name") << five << set << " "
                                << "Secret123" << QStringList() << QStringList { "toast 2 The ssid can not be empty." };
}

void tst_DeviceActivation::wifiNetwork()
{
    QFETCH(QStringList, serials);
    QFETCH(QString, button);
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, shown);

    select(serials, serials.size() == 1 ? OneNotActivated : SeveralNotActivated);
    // The network fields are on another page of the pane, which this button opens.
    QTest::mouseClick(m_pane->findChild<QPushButton*>(QStringLiteral("transferToSetSsidBtn")), Qt::LeftButton);
    m_pane->findChild<QLineEdit*>(QStringLiteral("ssidLineEdit"))->setText(ssid);
    m_pane->findChild<QLineEdit*>(QStringLiteral("wifiPasswordLineEdit"))->setText(password);
    ResultPage page;
    const auto reader = readResultPage(page);
    m_events.clear();
    VESSA_Test_ClearCalls();

    QTest::mouseClick(m_pane->findChild<QPushButton*>(button), Qt::LeftButton);

    QStringList made;
    for (const LoggedCall& call : loggedCalls()) {
        QStringList line { call.name };
        // constData() ends the text at the closing zero byte that the log keeps, so the joined
        // line has no hidden characters.
        for (const QByteArray& arg : call.args)
            line.append(QString::fromLatin1(arg.constData()));
        made.append(line.join(QLatin1Char(' ')));
    }
    QCOMPARE(made, calls);
    // Cover and uncover events are filtered out. The rows are added after the events, so a batch
    // is expected as "result page" followed by its rows.
    QStringList seen = m_events.filter(QRegularExpression(QStringLiteral("^(toast|result)")));
    seen += page.rows;
    QCOMPARE(seen, shown);
}

// A site's network name and password, typed for one selection, must not travel unseen to the
// devices of the next: what the user types there is all that each run sends.
void tst_DeviceActivation::wifiNetworkIsTypedAfreshForEachSelection()
{
    QCOMPARE(storeSimulatedDevices(deviceText("ACT-9", "d9", "capabilities = wifi-ssid\nwifiNetwork = Office : Office123\nactivated = no\n")), 1);
    // Reads the log anew on each call, so after the log is cleared it gives what the second run
    // alone has sent.
    const auto sentNetworks = [] {
        QStringList sent;
        for (const LoggedCall& call : loggedCallsNamed(QStringLiteral("VESSA_WifiParamCfg")))
            sent.append(QString::fromLatin1(call.args.at(0)) + QLatin1Char(' ') + QString::fromLatin1(call.args.at(1)) + QLatin1Char(' ')
                + QString::fromLatin1(call.args.at(2)));
        return sent;
    };

    select({ "ACT-5" }, OneNotActivated);
    QTest::mouseClick(m_pane->findChild<QPushButton*>(QStringLiteral("transferToSetSsidBtn")), Qt::LeftButton);
    // The pointers are kept for both selections, as the pane reuses the same two fields.
    auto* ssid = m_pane->findChild<QLineEdit*>(QStringLiteral("ssidLineEdit"));
    auto* password = m_pane->findChild<QLineEdit*>(QStringLiteral("wifiPasswordLineEdit"));
    QTest::keyClicks(ssid, QStringLiteral("Home"));
    QTest::keyClicks(password, QStringLiteral("Secret123"));
    QTest::mouseClick(m_pane->findChild<QPushButton*>(QStringLiteral("configureWifiSsidBtn")), Qt::LeftButton);
    QCOMPARE(sentNetworks(), QStringList { "00-00-5e-00-53-d5 Home Secret123" });
    QCOMPARE(m_events, QStringList { "toast 0 Succeed" });

    // The page stays open for the next selection, its fields empty.
    select({ "ACT-9", "ACT-5" }, SeveralNotActivated);
    QVERIFY(ssid->isVisible());
    // The fields are emptied even though ACT-5, for which they were typed, is in the new selection
    // too.
    QCOMPARE(ssid->text(), QString());
    QCOMPARE(password->text(), QString());
    QTest::keyClicks(ssid, QStringLiteral("Office"));
    QTest::keyClicks(password, QStringLiteral("Office123"));
    ResultPage page;
    const auto reader = readResultPage(page);
    VESSA_Test_ClearCalls();
    QTest::mouseClick(m_pane->findChild<QPushButton*>(QStringLiteral("configureWifiSsidBtn")), Qt::LeftButton);
    QCOMPARE(sentNetworks(), (QStringList { "00-00-5e-00-53-d9 Office Office123", "00-00-5e-00-53-d5 Office Office123" }));
    // ACT-9 was stored after the five devices of init(), hence its number 6. The rows follow the
    // order of the selection, not the numbers.
    QCOMPARE(page.rows, (QStringList { "6|Succeed", "5|Succeed" }));
}

void tst_DeviceActivation::securitySetupOffersTheFlaggedModes_data()
{
    QTest::addColumn<bool>("guid");
    QTest::addColumn<bool>("questions");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("page");

    QTest::newRow("all three") << true << true << true << QStringList { "guid", "question", "email" } << true << 0;
    // With one mode there is nothing to choose, so the list is disabled. The page number goes with
    // the mode, not with the place in the list: questions are page 1 even as the only entry.
    QTest::newRow("questions only") << false << true << false << QStringList { "question" } << false << 1;
    QTest::newRow("e-mail only") << false << false << true << QStringList { "email" } << false << 2;
    QTest::newRow("GUID and e-mail") << true << false << true << QStringList { "guid", "email" } << true << 0;
    // Without any mode the list is empty but stays enabled, and the first page is shown. The size
    // of the dialog is not checked for this row.
    QTest::newRow("none") << false << false << false << QStringList() << true << 0;
}

void tst_DeviceActivation::securitySetupOffersTheFlaggedModes()
{
    QFETCH(bool, guid);
    QFETCH(bool, questions);
    QFETCH(bool, email);
    QFETCH(QStringList, modes);
    QFETCH(bool, enabled);
    QFETCH(int, page);

    GuidAndQustionDialog dialog(nullptr, guid, questions, email);
    QCOMPARE(modeTexts(&dialog), modes);
    QCOMPARE(dialog.findChild<kelui::ComboBox*>(QStringLiteral("m_cmbSecurityMode"))->isEnabled(), enabled);
    QCOMPARE(dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), page);
    if (!modes.isEmpty())
        QCOMPARE(dialog.size(), QSize(460, 400));
}

void tst_DeviceActivation::securitySetupChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The field that must show the error state, by object name; empty when the message alone
    // reports the problem.
    QTest::addColumn<QString>("marked");

    const QList<int> distinct { 0, 1, 2 };
    const QStringList answers { "red", "Rex", "Oslo" };
    QTest::newRow("GUID folder empty") << int(GuidAndQustionDialog::GuidMode) << answers << distinct << ""
                                       << "File path cannot be empty."
                                       << "m_lineEditFilePath";
    QTest::newRow("answer 2 empty") << int(GuidAndQustionDialog::QuestionMode) << QStringList { "red", "", "Oslo" } << distinct << ""
                                    << "Answer cannot be empty."
                                    << "m_lineEditAnswer2";
    QTest::newRow("answer 1 of spaces") << int(GuidAndQustionDialog::QuestionMode) << QStringList { "   ", "Rex", "Oslo" } << distinct << ""
                                        << "Answer cannot be empty."
                                        << "m_lineEditAnswer1";
    // The three lists start on the same entry, so confirming without choosing any question has to
    // be refused.
    QTest::newRow("questions as they start") << int(GuidAndQustionDialog::QuestionMode) << answers << QList<int> { 0, 0, 0 } << ""
                                             << "The security questions cannot be same."
                                             << "";
    // Entries 4, 2, 4: the equal ones are not neighbours, so comparing each question just with the
    // next would let them pass.
    QTest::newRow("questions 1 and 3 alike") << int(GuidAndQustionDialog::QuestionMode) << answers << QList<int> { 4, 2, 4 } << ""
                                             << "The security questions cannot be same."
                                             << "";
    QTest::newRow("e-mail empty") << int(GuidAndQustionDialog::EmailMode) << answers << distinct << "  "
                                  << "The Email cannot be empty."
                                  << "";
    QTest::newRow("e-mail outside Latin-1") << int(GuidAndQustionDialog::EmailMode) << answers << distinct << QStringLiteral("m\u00e9@\u4f8b.org")
                                            << "The Email contains characters the device cannot accept."
                                            << "";
    // 251 letters and the 6 characters of "@x.org" make 257. They all fit Latin-1, so the length
    // is the one thing to object to.
    QTest::newRow("e-mail longer than its field") << int(GuidAndQustionDialog::EmailMode) << answers << distinct
                                                  << QString(251, QLatin1Char('a')) + QStringLiteral("@x.org") << "The Email is too long for the device."
                                                  << "";
}

void tst_DeviceActivation::securitySetupChecks()
{
    QFETCH(int, mode);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, questions);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, marked);

    VESSA_Test_ClearCalls();
    GuidAndQustionDialog dialog(nullptr, true, true, true);
    // ACT-4 is active and gets its right password, so input that passed the checks would reach the
    // device. The empty call log below therefore shows that the check itself stopped it.
    dialog.setDeviceInfoList(selectedDevices({ "ACT-4" }));
    dialog.setPassword(QStringLiteral("Old0Passw"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectMode(&dialog, mode);
    // The fields of each page are filled whatever the mode, so a message about a page that is not
    // in use would show up as a wrong text.
    for (int i = 0; i < 3; ++i) {
        dialog.findChild<kelui::ComboBox*>(QStringLiteral("m_cmbQuestion%1").arg(i + 1))->setCurrentIndex(questions.at(i));
        dialog.findChild<QLineEdit*>(QStringLiteral("m_lineEditAnswer%1").arg(i + 1))->setText(answers.at(i));
    }
    dialog.findChild<QLineEdit*>(QStringLiteral("emailEdit"))->setText(text);
    m_events.clear();

    clickConfirm(&dialog);

    QCOMPARE(m_events, QStringList { QStringLiteral("toast 2 ") + message });
    QCOMPARE(callNames(), QStringList());
    // A refused input leaves the dialog open, so what was typed can be corrected.
    QVERIFY(dialog.isVisible());
    QStringList errorFields;
    // Every such field of the dialog is looked at, not just the expected one, so a mark on a wrong
    // field fails as well.
    for (const auto* edit : dialog.findChildren<kelui::MultiStateLineEdit*>()) {
        if (fieldState(edit) == QLatin1String("Error"))
            errorFields.append(edit->objectName());
    }
    QCOMPARE(errorFields, marked.isEmpty() ? QStringList() : QStringList { marked });
    if (!marked.isEmpty()) {
        // Clicking into the marked field takes the mark away before anything is typed.
        QTest::mouseClick(dialog.findChild<QWidget*>(marked), Qt::LeftButton);
        QCOMPARE(fieldState(dialog.findChild<QWidget*>(marked)), QStringLiteral("Normal"));
    }
}

void tst_DeviceActivation::guidPathMarkClearsWhenAFolderIsPicked()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    GuidAndQustionDialog dialog(nullptr, true, true, true);
    dialog.setDeviceInfoList(selectedDevices({ "ACT-4" }));
    dialog.setPassword(QStringLiteral("Old0Passw"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectMode(&dialog, GuidAndQustionDialog::GuidMode);
    auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("m_lineEditFilePath"));
    // Confirming with an empty path puts the field into the error state that picking a folder has
    // to clear.
    clickConfirm(&dialog);
    QCOMPARE(fieldState(path), QStringLiteral("Error"));

    // Replaces the folder dialog by a function that returns at once, so no modal dialog needs an
    // answer. It refers to a local folder, so it is taken out again right after the click.
    kelui::FilePathButton::SetChooser([&](kelui::FilePathButton::PathKind, QWidget*, const QString&, const QString&, const QString&) { return folder.path(); });
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("m_btnFilePath")), Qt::LeftButton);
    kelui::FilePathButton::SetChooser(nullptr);

    QCOMPARE(path->text(), folder.path());
    QCOMPARE(fieldState(path), QStringLiteral("Normal"));
    // The mark has two parts, the state of the field and a picture in the hint label, and picking
    // a folder has to remove both.
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("m_labelHintGuidFile"))->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(tst_DeviceActivation)
#include "tst_DeviceActivation.moc"
