/*
 * Drives a device settings pane with simulated devices, real key presses and mouse clicks, then
 * checks what it shows, which fields it marks and which messages it gives. Before a test row runs,
 * init() reloads the set-up, stores the pane's devices and installs a recorder that copies warning
 * messages into m_messages. A test then builds a pane, hands it devices by serial number through
 * select(), acts on its widgets by object name and compares the outcome. The _data functions
 * supply the rows, so one test body covers many selections and inputs. The widget codec, the
 * device store and the recorder are shared by the whole process, so a test that changes one relies
 * on init() to restore it for the next.
 */
#include "CodeDialogAnswerer.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyPageForm.h"
#include "DeviceModifyResultPage.h"
#include "PaneTesting.h"
#include "VessaCallLog.h"
#include "WaitDeadline.h"
#include "WarningDialog.h"

#include "CheckWidget/CheckBox.h"
#include "ComboBox/ComboBox.h"
#include "InitGuiModule.h"

#include <QtTest>

#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCodec>

using VessaTool::DeviceModifyPage;
using VessaTool::WarningDialog;

namespace {
// Folder of the strength-bar pictures. Tests append a colour and ".png", so the bar name "grey"
// becomes the path ending in "Password/grey.png".
const QString PasswordImages = QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/");
// The one message here that is expected in the taller box. Rows in fieldChecks_data that use it
// set longMessage, which raises the expected size from 310 x 120 to 310 x 160.
const QString LongPasswordRule = QStringLiteral("Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character "
                                                "for your password with at least two kinds of them contained.");

// Every message the pane's and its form's checks can give.
const QStringList CheckMessages {
    QStringLiteral("Sorry, please select the equipment."),
    QStringLiteral("Sorry, please enter the administrator password."),
    QStringLiteral("The password is too long for the device."),
    QStringLiteral("Please input IP Address."),
    QStringLiteral("IP Address not correct."),
    QStringLiteral("Device port ranges from 2000 to 65535."),
    QStringLiteral("SDK Service Port ranges from 2000 to 65535."),
    QStringLiteral("Subnet mask can not be empty."),
    QStringLiteral("Subnet Mask not correct."),
    QStringLiteral("Gateway can not be empty"),
    QStringLiteral("Gateway not correct."),
    QStringLiteral("IPv6 Address not correct."),
    QStringLiteral("IPv6 gateway not correct."),
    QStringLiteral("IPv6 prefix length ranges from 0 to 127."),
    QStringLiteral("Http port ranges from 1 to 65535."),
    QStringLiteral("Please select a device."),
    QStringLiteral("The password can not be empty."),
    QStringLiteral("The password you typed do not match."),
    LongPasswordRule,
    QStringLiteral("The password can not contain userName."),
    QStringLiteral("The password contains characters the device cannot accept."),
};

// Builds the exact rich text that the titles of stack page 1 carry. QLabel::text() gives the
// markup back as it was set, so the comparison fails if even a tag differs.
QString centred(const QString& text) { return QStringLiteral("<html><head/><body><p align=\"center\">") + text + QStringLiteral("</p></body></html>"); }

// On the indicator: a box laid out wider than its text does not take clicks in its middle.
void clickBox(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

// Replaces the text of an edit the way a user does, or clicks a check box.
void type(QWidget* pane, const QString& entry)
{
    // An entry is either "name=value" for an edit or a bare "name" for a check box. Only the first
    // equals sign splits, so a value may itself contain one: "m_lineEditPort=1999" gives the name
    // m_lineEditPort and the value 1999.
    const int equals = entry.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? entry : entry.left(equals);
    QWidget* widget = pane->findChild<QWidget*>(name);
    // QVERIFY2 returns from this helper alone. A wrong name marks the test as failed, but the
    // calling test carries on after the call.
    QVERIFY2(widget, qPrintable(name));
    // A box is toggled, not set: naming it twice in a list of entries brings it back to where it
    // was.
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        clickBox(box);
        return;
    }
    // Keys are used instead of setText() because setText() skips the validator and does not emit
    // textEdited, so the pane would not see what a user's typing causes.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    // With "name=" the value is empty and the loop does not run, which leaves the edit cleared.
    // Rows use this form to test empty fields.
    for (const QChar character : entry.mid(equals + 1)) {
        // Characters beyond ASCII have no key of their own; they arrive as text, as from an input method.
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Window that counts the calls to its two cover slots. No test connects these slots, so the counts
// show whether the pane reaches them through the window it was built on. The slot names are
// therefore part of what is tested.
class CoverWindow : public QWidget {
    Q_OBJECT

public:
    // Both counters start at zero, and one dialog opened and closed must bring each to exactly
    // one.
    int covered = 0;
    int uncovered = 0;

public Q_SLOTS:
    void enableCover() { ++covered; }
    void disableCover() { ++uncovered; }
};
}

// QtTest finds the tests by reflection: it runs the private slots in the order declared, and takes
// the rows for a slot from the slot of the same name with "_data" added. Renaming one of such a
// pair without the other cuts the test off from its rows. initTestCase, init and cleanup are
// reserved names that run around the tests.
class tst_DeviceModifyPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void paneWidth();
    void passwordSitsUnderTheFormWhateverItHides_data();
    void passwordSitsUnderTheFormWhateverItHides();
    void followsTheSelection_data();
    void followsTheSelection();
    void oneActivatedDeviceFillsTheForm();
    void activationFrameFollowsTheDevices_data();
    void activationFrameFollowsTheDevices();
    void wifiWidgetsFollowTheDevices_data();
    void wifiWidgetsFollowTheDevices();
    void enhancementBoxNeverStaysPartial();
    void fieldChecks_data();
    void fieldChecks();
    void refusesWithoutSelection_data();
    void refusesWithoutSelection();
    void countedSelectionIsReadWhenTheUserActs();
    void messagesAreCentredOnThePane();
    void mousePressClearsTheMark_data();
    void mousePressClearsTheMark();
    void strengthBarsFollowTheTyping_data();
    void strengthBarsFollowTheTyping();
    void passwordEditsRefuseTheClipboard_data();
    void passwordEditsRefuseTheClipboard();
    void activationCloudBoxAsksForTheCode_data();
    void activationCloudBoxAsksForTheCode();
    void selectionNeverOpensTheCodeDialog();
    void coverReachesTheMainWindow();
    void dhcpBoxRefillsFromTheStore();
    void batchDhcpBoxEmptiesTheAddresses_data();
    void batchDhcpBoxEmptiesTheAddresses();
    void wifiNetworkPageAndBack();
    void cloudHiddenBuildHidesTheCloudBoxes();
    void tabRunsThroughTheShownFields_data();
    void tabRunsThroughTheShownFields();

private:
    void select(DeviceModifyPage& pane, const QStringList& serials);
    // Searches the whole widget tree under the pane and gives null when no object of that name and
    // type exists. Some tests use the null to show that a part has not been built yet. Name T when
    // a member of a concrete widget class is needed, such as text() or checkState().
    template <typename T = QWidget> T* child(const DeviceModifyPage& pane, const char* name) const { return pane.findChild<T*>(QLatin1String(name)); }

    // Handed to loadSetup() as its folder. It is made once and deleted with the test object, so
    // all rows share it.
    QTemporaryDir m_folder;
    // Messages in the order they were given, appended by the recorder that init() installs. Tests
    // compare its size as well as its contents, so a second, unexpected message also fails them.
    QList<WarningDialog::Message> m_messages;
    ModalDeadline m_modalDeadline;
};

// Runs once before the tests. If a check here fails, QtTest runs none of the test functions, so a
// missing skin or folder shows as one failure instead of many misleading ones.
void tst_DeviceModifyPage::initTestCase()
{
    registerDeviceMetaTypes();
    // Several tests compare labels with pictures from the skin resources, so these have to be
    // loaded first.
    QVERIFY(loadSkinPictures());
    QVERIFY(m_folder.isValid());
    // Password fields are measured in the toolkit's codec.
    kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
}

// Runs before each data row, not just once per test function, so a row starts from the same
// devices and set-up whatever the row before it did.
void tst_DeviceModifyPage::init()
{
    // Rows of fieldChecks that start with "codec=GB2312" change the codec for the whole process.
    // Without this line the following rows would measure and encode passwords in GB2312.
    kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    // The base set-up, with zero for both numbers. Tests that need another one call loadSetup()
    // again before they build their pane, as cloudHiddenBuildHidesTheCloudBoxes() does with 1 and
    // 1.
    QVERIFY(loadSetup(m_folder.path(), 0, 0));
    QVERIFY(storePaneDevices());
    m_messages.clear();
    // The recorder captures this object and writes to its list, so it has to be taken out again
    // before the object goes; cleanup() does that after each row.
    WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_messages.append(message); });
}

// Runs after a row even when the row failed, so the recorder does not outlive the test it belongs
// to.
void tst_DeviceModifyPage::cleanup() { WarningDialog::setRecorder(nullptr); }

// Looks the serials up among the stored devices and derives the selection kind from the result, so
// kind and devices agree. An empty list stands for no selection. The pane's slot is called
// directly, which means its widgets are already updated when this returns. The devices must have
// been stored beforehand, by init() or by the test itself.
void tst_DeviceModifyPage::select(DeviceModifyPage& pane, const QStringList& serials)
{
    const QVector<DeviceInfo> devices = selectedDevices(serials);
    pane.onCurrentSelectionChange(selectionKind(devices), devices);
}

// Separates two widths that are easily confused. The form on a plain widget gives 370, while the
// finished pane is 410 with equal minimum and maximum, so it cannot be resized sideways. The
// pane's width is therefore set by the pane class and not taken from the form.
void tst_DeviceModifyPage::paneWidth()
{
    QWidget bare;
    VessaTool::DeviceModifyPageForm form;
    form.setupUi(&bare);
    QCOMPARE(bare.width(), 370);

    DeviceModifyPage pane;
    QCOMPARE(pane.width(), 410);
    QCOMPARE(pane.minimumWidth(), 410);
    QCOMPARE(pane.maximumWidth(), 410);
}

// The three selections hide different sets of rows in the form, which is what could shift the
// password field away from its header.
void tst_DeviceModifyPage::passwordSitsUnderTheFormWhateverItHides_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::newRow("no selection") << QStringList();
    QTest::newRow("one activated") << QStringList { "PANE-CAM-A" };
    // The batch form hides the serial, IP and service-port rows.
    QTest::newRow("several activated") << QStringList { "PANE-CAM-A", "PANE-CAM-D" };
}

// Guards the layout against spare height. The pane is made 900 high, far more than needed, and
// passes through the activation page first; the password field must still stand directly under the
// security header afterwards.
void tst_DeviceModifyPage::passwordSitsUnderTheFormWhateverItHides()
{
    QFETCH(QStringList, serials);
    // As tall as the pane stands in the main window.
    DeviceModifyPage pane;
    pane.resize(pane.width(), 900);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // The notice page, taller than the form, was shown once: it must not leave its height behind.
    select(pane, { QStringLiteral("PANE-NEW-G") });
    select(pane, serials);

    const auto* header = pane.findChild<QLabel*>(QStringLiteral("m_labelSecurity"));
    const auto* password = pane.findChild<QWidget*>(QStringLiteral("m_lineEditAdminPassword"));
    // Waits, with the event loop running, until the field is shown. The positions read below mean
    // something only for a laid-out, visible field.
    QTRY_VERIFY(password->isVisible());
    // Both edges are mapped into the pane's coordinates because the two widgets may have different
    // parents. The gap runs from the header's bottom to the field's top: negative means they
    // overlap, and a gap as high as the field itself means that spare height has slipped in
    // between. With a field 30 high, gaps from 0 to 29 pass.
    const int headerBottom = header->mapTo(&pane, QPoint(0, header->height())).y();
    const int gap = password->mapTo(&pane, QPoint(0, 0)).y() - headerBottom;
    QVERIFY2(gap >= 0 && gap < password->height(), qPrintable(QString::number(gap)));
}

// One row per kind of selection. Page 0 holds the modification form and page 1 the activation
// part. modifyEnabled is compared only where the modification frame or the lost-password button is
// expected, so its value does not matter in the other rows.
void tst_DeviceModifyPage::followsTheSelection_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("activeFrame");
    QTest::addColumn<bool>("modifyFrame");
    QTest::addColumn<bool>("lostPassword");
    QTest::addColumn<bool>("modifyEnabled");

    // With nothing selected the modification frame and the lost-password button stay visible but
    // disabled, so the pane keeps its shape instead of going blank.
    QTest::newRow("nothing") << QStringList() << 0 << "Modify Network parameters" << false << true << true << false;
    QTest::newRow("one activated") << QStringList { "PANE-CAM-A" } << 0 << "Modify Network parameters" << false << true << true << true;
    // A batch keeps the frame enabled but hides the lost-password button, which appears for a
    // single activated device or for none.
    QTest::newRow("several activated") << QStringList { "PANE-CAM-A", "PANE-CAM-D" } << 0 << "Batch Modify Network parameters" << false << true << false
                                       << true;
    QTest::newRow("one not activated") << QStringList { "PANE-NEW-G" } << 1 << centred(QStringLiteral("Device active")) << true << false << false << false;
    QTest::newRow("several not activated") << QStringList { "PANE-NEW-G", "PANE-NEW-H" } << 1 << centred(QStringLiteral("Batch devices active")) << true
                                           << false << false << false;
    // Activated and not activated devices together get neither frame, just a title on page 1.
    QTest::newRow("mixed") << QStringList { "PANE-CAM-A", "PANE-NEW-G" } << 1 << centred(QStringLiteral("Batch devices network parameters")) << false << false
                           << false << false;
}

// Checks the page, title, frames and enabled states that a selection leads to. The pane is shown
// first because isVisible() is false for the children of a hidden window, which would make the
// negative checks pass for the wrong reason.
void tst_DeviceModifyPage::followsTheSelection()
{
    QFETCH(QStringList, serials);
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(bool, activeFrame);
    QFETCH(bool, modifyFrame);
    QFETCH(bool, lostPassword);
    QFETCH(bool, modifyEnabled);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // Built when a selection first needs it.
    QVERIFY(!child(pane, "m_frameActive"));
    // From another state first, so that every part the selection needs is set, not left over.
    select(pane, serials.isEmpty() ? QStringList { QStringLiteral("PANE-NEW-G") } : QStringList());
    // The selection under test comes second. Rows with devices start from an empty selection, and
    // the empty row starts from a device that is not activated, which also builds the activation
    // frame that a later check looks into.
    select(pane, serials);

    auto* stack = child<QStackedWidget>(pane, "m_stackedWidget");
    QCOMPARE(stack->currentIndex(), page);
    // The two pages have title labels of different names, so the name is chosen by page. The
    // search starts at the current page, which also proves that the label belongs to it.
    QCOMPARE(stack->currentWidget()->findChild<QLabel*>(page == 0 ? QStringLiteral("m_labelDeviceNetPara") : QStringLiteral("m_labelNetPara"))->text(), title);
    // Null is a valid result here: with one activated device the activation frame is never asked
    // for and is not built. A missing frame counts as not visible.
    const QWidget* frame = child(pane, "m_frameActive");
    QCOMPARE(frame && frame->isVisible(), activeFrame);
    QCOMPARE(child(pane, "m_frameModifyPara")->isVisible(), modifyFrame);
    QCOMPARE(child(pane, "m_btnLostPassword")->isVisible(), lostPassword);
    if (modifyFrame) {
        QCOMPARE(child(pane, "m_btnModify")->isEnabled(), modifyEnabled);
        QCOMPARE(child(pane, "m_lineEditAdminPassword")->isEnabled(), modifyEnabled);
    }
    if (lostPassword)
        QCOMPARE(child(pane, "m_btnLostPassword")->isEnabled(), modifyEnabled);
    if (serials.isEmpty()) {
        QCOMPARE(child<QLineEdit>(pane, "m_lineEditIpAddress")->text(), QString());
        QVERIFY(!child(pane, "m_lineEditIpAddress")->isEnabled());
        // isVisibleTo() asks whether the edit would show if the pane were shown, so the answer
        // depends on the pane's own hiding and not on the window's state. The edit exists because
        // this row first selected PANE-NEW-G.
        QVERIFY(!child(pane, "channelPasswordEdit")->isVisibleTo(&pane));
    }
}

// Text, check state and enabled state can be read from a pane that is not shown, so this test
// opens no window. It selects two devices in turn: PANE-CAM-C has to replace the values of
// PANE-CAM-A, including turning the cloud box from unchecked to checked.
void tst_DeviceModifyPage::oneActivatedDeviceFillsTheForm()
{
    DeviceModifyPage pane;
    select(pane, { QStringLiteral("PANE-CAM-A") });
    QCOMPARE(child<QLineEdit>(pane, "m_lineEditIpAddress")->text(), QStringLiteral("192.0.2.20"));
    QCOMPARE(child<QLineEdit>(pane, "m_lineEditPort")->text(), QStringLiteral("8000"));
    QCOMPARE(child<QCheckBox>(pane, "m_checkBoxConnect")->checkState(), Qt::Unchecked);
    QVERIFY(child(pane, "m_checkBoxConnect")->isEnabled());

    select(pane, { QStringLiteral("PANE-CAM-C") });
    QCOMPARE(child<QLineEdit>(pane, "m_lineEditIpAddress")->text(), QStringLiteral("192.0.2.22"));
    // A device that uses DHCP still shows its current address, but the field is locked while the
    // box is ticked.
    QVERIFY(child<QCheckBox>(pane, "m_checkBoxDHCP")->isChecked());
    QVERIFY(!child(pane, "m_lineEditIpAddress")->isEnabled());
    QCOMPARE(child<QCheckBox>(pane, "m_checkBoxConnect")->checkState(), Qt::Checked);
}

// Gives the expected activation frame for single devices and batches. One device that supports the
// cloud and has it off is enough to show the channel password, the network button and the cloud
// box. The cloud box is enabled only when that holds for the whole batch, and devices that differ
// make it partially checked.
void tst_DeviceModifyPage::activationFrameFollowsTheDevices_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<bool>("channelPassword");
    QTest::addColumn<bool>("wifiNetwork");
    QTest::addColumn<Qt::CheckState>("cloudState");
    QTest::addColumn<bool>("cloudEnabled");
    QTest::addColumn<bool>("cloudShown");

    QTest::newRow("supported and off") << QStringList { "PANE-NEW-G" } << true << true << Qt::Unchecked << true << true;
    QTest::newRow("not supported") << QStringList { "PANE-NEW-H" } << false << false << Qt::Unchecked << false << false;
    QTest::newRow("already on") << QStringList { "PANE-NEW-I" } << false << false << Qt::Checked << false << false;
    QTest::newRow("batch all supported and off") << QStringList { "PANE-NEW-G", "PANE-NEW-J" } << true << true << Qt::Unchecked << true << true;
    QTest::newRow("batch none supported") << QStringList { "PANE-NEW-H", "PANE-NEW-K" } << false << false << Qt::Unchecked << false << false;
    QTest::newRow("batch all on") << QStringList { "PANE-NEW-I", "PANE-NEW-L" } << false << false << Qt::Checked << false << false;
    QTest::newRow("batch on and off") << QStringList { "PANE-NEW-G", "PANE-NEW-I" } << true << true << Qt::PartiallyChecked << false << true;
    // The unsupported device comes first in this row, so a pane that looked at the first device
    // alone would hide the channel password and the cloud box and fail.
    QTest::newRow("batch supported and not") << QStringList { "PANE-NEW-H", "PANE-NEW-G" } << true << true << Qt::PartiallyChecked << false << true;
}

// Fills the password fields for one device and then changes the selection. This checks two things
// together: that the widgets suit the new devices, and that nothing typed for the old ones is
// carried over.
void tst_DeviceModifyPage::activationFrameFollowsTheDevices()
{
    QFETCH(QStringList, serials);
    QFETCH(bool, channelPassword);
    QFETCH(bool, wifiNetwork);
    QFETCH(Qt::CheckState, cloudState);
    QFETCH(bool, cloudEnabled);
    QFETCH(bool, cloudShown);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // PANE-NEW-G is the starting point because it shows the channel password field as well, so all
    // three edits can be filled. In the first row it is also the device selected next, so choosing
    // the same device again must clear the fields too.
    select(pane, { QStringLiteral("PANE-NEW-G") });
    // This password rates as strong and colours the bars, so finding them grey later proves a
    // reset and not just an untouched start.
    type(&pane, QStringLiteral("m_lineEditNewPassword=Abcd1234"));
    type(&pane, QStringLiteral("m_lineEditConfirmPassword=Abcd1234"));
    type(&pane, QStringLiteral("channelPasswordEdit=Xyz98765"));
    select(pane, serials);

    QCOMPARE(child(pane, "channelPasswordLabel")->isVisible(), channelPassword);
    QCOMPARE(child(pane, "channelPasswordEdit")->isVisible(), channelPassword);
    QCOMPARE(child(pane, "transferToSetSsidBtn")->isVisible(), wifiNetwork);
    auto* cloudBox = child<QCheckBox>(pane, "m_checkBoxOrvantConnect");
    QCOMPARE(cloudBox->checkState(), cloudState);
    QCOMPARE(cloudBox->isEnabled(), cloudEnabled);
    QCOMPARE(cloudBox->isVisible(), cloudShown);
    for (const char* name : { "m_lineEditNewPassword", "m_lineEditConfirmPassword", "channelPasswordEdit" })
        QCOMPARE(child<QLineEdit>(pane, name)->text(), QString());
    // Clearing the edits is not enough: the strength display has to go back to three grey bars and
    // no word, or it would rate a password that is no longer there.
    for (const char* bar : { "m_labelLevel1", "m_labelLevel2", "m_labelLevel3" })
        QVERIFY(showsPicture(child<QLabel>(pane, bar), PasswordImages + QStringLiteral("grey.png")));
    QCOMPARE(child<QLabel>(pane, "m_labelLevel")->text(), QString());
}

// The translator number selects which widget is in use. In the rows with 0 the region combo box
// can appear and the enhancement box stays hidden; in the rows with 1 it is the other way round.
// State, regions and region are compared only when their widget is expected, so hidden widgets
// carry placeholder values.
void tst_DeviceModifyPage::wifiWidgetsFollowTheDevices_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<Qt::CheckState>("boxState");
    QTest::addColumn<bool>("comboShown");
    QTest::addColumn<bool>("comboEnabled");
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QString>("region");

    // The order matters: the position in this list matches the bit in a device's region mask and
    // the value of its region number.
    const QStringList all { "Default", "China", "NorthAmerica", "Japan", "Europe", "World" };
    QTest::newRow("regions of one device") << 0 << QStringList { "PANE-NEW-G" } << false << false << Qt::Unchecked << true << true << all << "Europe";
    // When the devices offer different regions the combo box is shown but disabled, with the list
    // and the current region of the first device.
    QTest::newRow("regions that differ") << 0 << QStringList { "PANE-NEW-G", "PANE-NEW-H" } << false << false << Qt::Unchecked << true << false << all
                                         << "Europe";
    QTest::newRow("no regions") << 0 << QStringList { "PANE-NEW-K" } << false << false << Qt::Unchecked << false << false << QStringList() << "";
    // The first device offers no regions, so the list comes from the second one. The box is
    // disabled because the two devices differ.
    QTest::newRow("regions of the first device offering some") << 0 << QStringList { "PANE-NEW-K", "PANE-NEW-H" } << false << false << Qt::Unchecked << true
                                                               << false << QStringList { "Default", "NorthAmerica" } << "NorthAmerica";
    // A mask bit beyond the six regions names none: it neither offers a region nor sets devices apart.
    QTest::newRow("only regions beyond the six") << 0 << QStringList { "PANE-NEW-X" } << false << false << Qt::Unchecked << false << false << QStringList()
                                                 << "";
    // PANE-NEW-Y has one bit more than PANE-NEW-H, but that bit names no region. The two count as
    // alike, and the combo box stays enabled.
    QTest::newRow("a region beyond the six beside the same named ones") << 0 << QStringList { "PANE-NEW-Y", "PANE-NEW-H" } << false << false << Qt::Unchecked
                                                                        << true << true << QStringList { "Default", "NorthAmerica" } << "NorthAmerica";
    QTest::newRow("enhancement on") << 1 << QStringList { "PANE-NEW-G" } << true << true << Qt::Checked << false << false << QStringList() << "";
    // Both devices support the enhancement but have different settings. The box shows unchecked
    // and stays enabled, so a click sets both. It is partially checked only when some devices lack
    // support, and then it is disabled.
    QTest::newRow("enhancement on and off") << 1 << QStringList { "PANE-NEW-G", "PANE-NEW-J" } << true << true << Qt::Unchecked << false << false
                                            << QStringList() << "";
    QTest::newRow("enhancement supported by some") << 1 << QStringList { "PANE-NEW-G", "PANE-NEW-H" } << true << false << Qt::PartiallyChecked << false << false
                                                   << QStringList() << "";
    QTest::newRow("enhancement not supported") << 1 << QStringList { "PANE-NEW-H" } << false << false << Qt::Unchecked << false << false << QStringList() << "";
}

// Loads the set-up for the row, adds two devices with unusual region masks and compares the
// enhancement box and the region combo box with the row.
void tst_DeviceModifyPage::wifiWidgetsFollowTheDevices()
{
    QFETCH(int, translator);
    QFETCH(QStringList, serials);
    QFETCH(bool, boxShown);
    QFETCH(bool, boxEnabled);
    QFETCH(Qt::CheckState, boxState);
    QFETCH(bool, comboShown);
    QFETCH(bool, comboEnabled);
    QFETCH(QStringList, regions);
    QFETCH(QString, region);

    // Replaces the set-up from init(). It comes before the pane is built, so the pane sees the
    // row's translator number from the start.
    QVERIFY(loadSetup(m_folder.path(), 0, translator));
    // The mask 0xc0 has bits 6 and 7 set, both beyond the six regions, so PANE-NEW-X offers none.
    // The mask 0x45 is 64 + 4 + 1, that is bits 6, 2 and 0; bits 0 and 2 give Default and
    // NorthAmerica and bit 6 is ignored. Region 2 is then NorthAmerica.
    const QByteArray unnamedRegions("[device]\nserial = PANE-NEW-X\nmac = 00-00-5e-00-53-c1\nwifiRegionMask = 0xc0\nwifiRegion = 6\nactivated = no\n"
                                    "[device]\nserial = PANE-NEW-Y\nmac = 00-00-5e-00-53-c2\nwifiRegionMask = 0x45\nwifiRegion = 2\nactivated = no\n");
    // The return value is the number of devices stored. Checking it catches a mistake in the text
    // above here, where it is easy to understand, and not later as a missing selection.
    QCOMPARE(storeSimulatedDevices(unnamedRegions), 2);
    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, serials);

    auto* box = child<QCheckBox>(pane, "m_checkBoxWifi");
    QCOMPARE(box->isVisible(), boxShown);
    QCOMPARE(box->isEnabled(), boxEnabled);
    if (boxShown)
        QCOMPARE(box->checkState(), boxState);
    auto* combo = child<QComboBox>(pane, "m_comboBoxWifi");
    QCOMPARE(combo->isVisible(), comboShown);
    QCOMPARE(child(pane, "m_labelWifiRegion")->isVisible(), comboShown);
    QCOMPARE(combo->isEnabled(), comboEnabled);
    // Compares the items in order, so a region that is right but in the wrong place also fails.
    if (comboShown) {
        QStringList shown;
        for (int index = 0; index < combo->count(); ++index)
            shown.append(combo->itemText(index));
        QCOMPARE(shown, regions);
        QCOMPARE(combo->currentText(), region);
    }
}

// The first selection leaves the box partially checked and the second must bring it back to two
// states. In Qt, setting the partial state also turns on tristate, and a tristate box goes from
// unchecked to partial on a click. Reaching Checked with one click therefore shows that tristate
// was turned off again.
void tst_DeviceModifyPage::enhancementBoxNeverStaysPartial()
{
    QVERIFY(loadSetup(m_folder.path(), 0, 1));
    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { QStringLiteral("PANE-NEW-G"), QStringLiteral("PANE-NEW-H") });
    select(pane, { QStringLiteral("PANE-NEW-G"), QStringLiteral("PANE-NEW-J") });
    auto* box = child<QCheckBox>(pane, "m_checkBoxWifi");
    QCOMPARE(box->checkState(), Qt::Unchecked);

    clickBox(box);
    QCOMPARE(box->checkState(), Qt::Checked);
}

// Rows for the checks behind the two buttons. Entries in "typing" have the form that type() reads,
// plus "codec=NAME", which the test handles itself. An empty message means the input has to pass.
// An empty "marked" beside a message means that no field is marked.
void tst_DeviceModifyPage::fieldChecks_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("longMessage");

    const QStringList cameraA { "PANE-CAM-A" };
    const QString admin = QStringLiteral("m_lineEditAdminPassword=Passw0rd1");
    // Puts a valid administrator password in front of the row's own entries. Without it the rows
    // would stop at the missing password and never reach the field they are about.
    const auto modify = [&](const char* name, const QStringList& typing, const char* message, const char* marked) {
        QTest::newRow(name) << cameraA << (QStringList { admin } + typing) << "m_btnModify" << message << marked << false;
    };
    QTest::newRow("no administrator password") << cameraA << QStringList() << "m_btnModify"
                                               << "Sorry, please enter the administrator password."
                                               << "m_lineEditAdminPassword" << false;
    // The text has 16 characters and so fits the edit, but its two umlauts take two bytes each in
    // UTF-8, which makes 18 bytes. The limit is on bytes; the next row shows that 16 of them pass.
    QTest::newRow("administrator password too long for its field")
        << cameraA << QStringList { QStringLiteral("m_lineEditAdminPassword=p\u00e4ssw\u00f6rd12345678") } << "m_btnModify"
        << "The password is too long for the device."
        << "m_lineEditAdminPassword" << false;
    QTest::newRow("administrator password of sixteen bytes") << cameraA << QStringList { "m_lineEditAdminPassword=Abcdefgh12345678" } << "m_btnModify"
                                                             << ""
                                                             << "" << false;
    modify("IP address empty", { "m_lineEditIpAddress=" }, "Please input IP Address.", "m_lineEditIpAddress");
    modify("IP address ending in .0", { "m_lineEditIpAddress=192.0.2.0" }, "IP Address not correct.", "m_lineEditIpAddress");
    // The last number 255 is accepted for an address, while a gateway ending in 255 is refused
    // further down. The two fields do not share one rule.
    modify("IP address ending in .255", { "m_lineEditIpAddress=192.0.2.255" }, "", "");
    // Two fields are wrong at once, which fixes the order of the checks: the address is reported
    // and the port is not reached. The row with the service port and the mask does the same
    // further down the form.
    modify("IP address before the port", { "m_lineEditIpAddress=192.0.2.0", "m_lineEditPort=1999" }, "IP Address not correct.", "m_lineEditIpAddress");
    modify("device port 1999", { "m_lineEditPort=1999" }, "Device port ranges from 2000 to 65535.", "m_lineEditPort");
    modify("device port 2000", { "m_lineEditPort=2000" }, "", "");
    modify("device port 65535", { "m_lineEditPort=65535" }, "", "");
    modify("service port before the mask", { "m_lineEditServicePort=1999", "m_lineEditSubnetMask=" }, "SDK Service Port ranges from 2000 to 65535.",
        "m_lineEditServicePort");
    modify("mask empty", { "m_lineEditSubnetMask=" }, "Subnet mask can not be empty.", "m_lineEditSubnetMask");
    modify("mask of all ones", { "m_lineEditSubnetMask=255.255.255.255" }, "Subnet Mask not correct.", "m_lineEditSubnetMask");
    modify("mask 255.255.255.254", { "m_lineEditSubnetMask=255.255.255.254" }, "", "");
    modify("mask 0.0.0.0", { "m_lineEditSubnetMask=0.0.0.0" }, "", "");
    modify("gateway empty", { "m_lineEditGateway=" }, "Gateway can not be empty", "m_lineEditGateway");
    modify("gateway ending in .255", { "m_lineEditGateway=192.0.2.255" }, "Gateway not correct.", "m_lineEditGateway");
    modify("gateway ending in .0", { "m_lineEditGateway=192.0.2.0" }, "Gateway not correct.", "m_lineEditGateway");
    modify("no gateway", { "m_lineEditGateway=0.0.0.0" }, "", "");
    modify("IPv6 address empty", { "m_lineEditIPV6Address=" }, "IPv6 Address not correct.", "m_lineEditIPV6Address");
    modify("IPv6 address malformed", { "m_lineEditIPV6Address=2001:db8::zz" }, "IPv6 Address not correct.", "m_lineEditIPV6Address");
    // The address before the percent sign is well formed. The scope name brings the text to 54
    // characters, and the row expects a refusal because of that length.
    modify("IPv6 address longer than its field", { "m_lineEditIPV6Address=2001:db8::1%abcdefghijklmnopqrstuvwxyzabcdefghijklmnop" },
        "IPv6 Address not correct.", "m_lineEditIPV6Address");
    modify("IPv6 unspecified address", { "m_lineEditIPV6Address=::" }, "", "");
    // Seven groups are written out, so the double colon stands for a single group of zeros and the
    // address is valid.
    modify("IPv6 double colon for the last group", { "m_lineEditIPV6Address=2001:db8:1:2:3:4:5::" }, "", "");
    // Six groups and an IPv4 tail, which counts as two, already make eight. The double colon has
    // no group left to stand for, so the address is refused.
    modify(
        "IPv6 six groups, double colon and IPv4 tail", { "m_lineEditIPV6Address=1:2:3:4:5:6::1.2.3.4" }, "IPv6 Address not correct.", "m_lineEditIPV6Address");
    modify("IPv6 gateway with an empty scope", { "m_lineEditIPV6Gateway=fe80::1%" }, "IPv6 gateway not correct.", "m_lineEditIPV6Gateway");
    modify("IPv6 gateway malformed", { "m_lineEditIPV6Gateway=2001:db8:::1:" }, "IPv6 gateway not correct.", "m_lineEditIPV6Gateway");
    modify("IPv6 prefix empty", { "m_lineEditIPV6SubnetMaskLen=" }, "IPv6 prefix length ranges from 0 to 127.", "m_lineEditIPV6SubnetMaskLen");
    modify("HTTP port 0", { "m_lineEditHttpPort=0" }, "Http port ranges from 1 to 65535.", "m_lineEditHttpPort");
    modify("HTTP port 1", { "m_lineEditHttpPort=1" }, "", "");
    // The addresses are emptied before the box is ticked, since ticking it disables them and they
    // could not be edited afterwards.
    modify("DHCP leaves the addresses unchecked", { "m_lineEditIpAddress=", "m_lineEditIPV6Address=", "m_checkBoxDHCP" }, "", "");
    // The port stays editable under DHCP, so it can be typed after the box is ticked, and its
    // range still applies.
    modify("DHCP still checks the ports", { "m_checkBoxDHCP", "m_lineEditPort=1999" }, "Device port ranges from 2000 to 65535.", "m_lineEditPort");
    QTest::newRow("no IPv6 values, no HTTP port, old service port") << QStringList { "PANE-CAM-B" } << QStringList { admin } << "m_btnModify"
                                                                    << ""
                                                                    << "" << false;

    const QStringList alike { "PANE-CAM-A", "PANE-CAM-D" };
    // A complete set of valid batch input. A row adds its own entries after these, and as type()
    // replaces the old text the later value wins: "m_lineEditStartIp=" at the end empties the
    // address typed before it.
    const QStringList batchFields { admin, "m_lineEditStartIp=192.0.2.100", "m_lineEditPort=8000", "m_lineEditSubnetMask=255.255.255.0",
        "m_lineEditGateway=192.0.2.1", "m_lineEditHttpPort=80" };
    const auto batch = [&](const char* name, const QStringList& devices, const QStringList& typing, const char* message, const char* marked) {
        QTest::newRow(name) << devices << (batchFields + typing) << "m_btnModify" << message << marked << false;
    };
    batch("batch start address empty", alike, { "m_lineEditStartIp=" }, "Please input IP Address.", "m_lineEditStartIp");
    batch("batch start address ending in .0", alike, { "m_lineEditStartIp=192.0.2.0" }, "IP Address not correct.", "m_lineEditStartIp");
    batch("batch port before the mask", alike, { "m_lineEditPort=", "m_lineEditSubnetMask=" }, "Device port ranges from 2000 to 65535.", "m_lineEditPort");
    batch("batch mask empty", alike, { "m_lineEditSubnetMask=" }, "Subnet mask can not be empty.", "m_lineEditSubnetMask");
    batch("batch gateway empty", alike, { "m_lineEditGateway=" }, "Gateway can not be empty", "m_lineEditGateway");
    batch("batch HTTP port empty", alike, { "m_lineEditHttpPort=" }, "Http port ranges from 1 to 65535.", "m_lineEditHttpPort");
    batch("batch of different ports skips the port", { "PANE-CAM-A", "PANE-CAM-C" }, {}, "", "");
    // Start address, mask and gateway are not typed at all. The row passes only if the checks for
    // these three are left out for recorders.
    QTest::newRow("batch of recorders skips start address, mask and gateway")
        << QStringList { "PANE-NVR-E", "PANE-NVR-F" } << QStringList { admin, "m_lineEditPort=8000", "m_lineEditHttpPort=80" } << "m_btnModify"
        << ""
        << "" << false;
    QTest::newRow("batch DHCP skips start address, mask and gateway")
        << alike << QStringList { admin, "m_checkBoxBatchDHCP", "m_lineEditPort=8000", "m_lineEditHttpPort=80" } << "m_btnModify"
        << ""
        << "" << false;

    // PANE-NEW-H shows no channel password field and PANE-NEW-G does. Rows about the two main
    // passwords use the first, so that an empty channel password does not stop them.
    const QStringList plain { "PANE-NEW-H" };
    const QStringList withChannel { "PANE-NEW-G" };
    const auto activate = [](const char* name, const QStringList& devices, const QStringList& typing, const QString& message, const char* marked,
                              bool longMessage = false) { QTest::newRow(name) << devices << typing << "m_btnActive" << message << marked << longMessage; };
    // Gives both edits the same text, so that a row fails on the rule it names and not on a
    // mismatch.
    const auto passwords = [](const QString& password) {
        return QStringList { QStringLiteral("m_lineEditNewPassword=") + password, QStringLiteral("m_lineEditConfirmPassword=") + password };
    };
    activate("new password empty", plain, {}, QStringLiteral("The password can not be empty."), "m_lineEditNewPassword");
    activate("confirmation empty", plain, { "m_lineEditNewPassword=Abcd1234" }, QStringLiteral("The password can not be empty."), "m_lineEditConfirmPassword");
    activate(
        "channel password empty", withChannel, passwords(QStringLiteral("Abcd1234")), QStringLiteral("The password can not be empty."), "channelPasswordEdit");
    // Either of the two edits could be the wrong one, so neither is marked. The passwords differ
    // only in the case of the first letter, which shows that case counts.
    activate("passwords differ", plain, { "m_lineEditNewPassword=Abcd1234", "m_lineEditConfirmPassword=abcd1234" },
        QStringLiteral("The password you typed do not match."), "");
    activate("new password too long for its field", plain, passwords(QStringLiteral("P\u00e4ssw\u00f6rd12345678")),
        QStringLiteral("The password is too long for the device."), "m_lineEditNewPassword");
    // Long enough, but digits are just one kind of character and the rule asks for two. The next
    // row is the reverse: four kinds, but only seven characters.
    activate("eight digits", plain, passwords(QStringLiteral("12345678")), LongPasswordRule, "m_lineEditNewPassword", true);
    activate("seven characters", plain, passwords(QStringLiteral("Abc123!")), LongPasswordRule, "m_lineEditNewPassword", true);
    activate("contains the user name", plain, passwords(QStringLiteral("admin123X")), QStringLiteral("The password can not contain userName."),
        "m_lineEditNewPassword");
    // Passes although the text starts with the user name in another case. The row above contains
    // it in lower case and is refused, so the search for the user name is case-sensitive.
    activate("user name with a capital", plain, passwords(QStringLiteral("Admin1234")), QString(), "");
    activate("digits and one letter case", plain, passwords(QStringLiteral("abcd1234")), QString(), "");
    activate("four classes", plain, passwords(QStringLiteral("Abc1234!")), QString(), "");
    activate("channel password contains the user name", withChannel, passwords(QStringLiteral("Abcd1234")) + QStringList { "channelPasswordEdit=admin5678X" },
        QStringLiteral("The password can not contain userName."), "channelPasswordEdit");
    activate("channel password of seven characters", withChannel, passwords(QStringLiteral("Abcd1234")) + QStringList { "channelPasswordEdit=Abc1234" },
        LongPasswordRule, "channelPasswordEdit", true);
    activate("channel password of eight digits", withChannel, passwords(QStringLiteral("Abcd1234")) + QStringList { "channelPasswordEdit=12345678" },
        LongPasswordRule, "channelPasswordEdit", true);
    activate(
        "channel password of two classes", withChannel, passwords(QStringLiteral("Abcd1234")) + QStringList { "channelPasswordEdit=xyz98765" }, QString(), "");
    // Two kinds of characters and a length of eight are enough for a batch too, even though the
    // strength bars call this password weak.
    activate("batch of weak passwords", { "PANE-NEW-H", "PANE-NEW-K" }, passwords(QStringLiteral("abcd1234")), QString(), "");

    // The codec would send "?" for a character it lacks; a password must also give the same bytes
    // as Latin-1, in which the channel-password and e-mail records carry it.
    const QString cannotAccept = QStringLiteral("The password contains characters the device cannot accept.");
    // GB2312 has no sharp s, so this password cannot be encoded. The codec entry comes first
    // because entries are applied in order and the codec should be in force before the typing.
    QTest::newRow("administrator password the codec cannot carry")
        << cameraA << QStringList { QStringLiteral("codec=GB2312"), QStringLiteral("m_lineEditAdminPassword=Stra\u00dfe123") } << "m_btnModify" << cannotAccept
        << "m_lineEditAdminPassword" << false;
    // The last character exists in GB2312, so the administrator password passes. A new password
    // with the same character is refused below, because it must be the same in Latin-1 as well.
    QTest::newRow("administrator password the codec carries")
        << cameraA << QStringList { QStringLiteral("codec=GB2312"), QStringLiteral("m_lineEditAdminPassword=Passw0rd1\u4e2d") } << "m_btnModify"
        << ""
        << "" << false;
    activate("new password the codec cannot carry", plain, QStringList { QStringLiteral("codec=GB2312") } + passwords(QStringLiteral("Stra\u00dfe123")),
        cannotAccept, "m_lineEditNewPassword");
    // Here the codec is UTF-8 from init(), which writes the accented letter as two bytes where
    // Latin-1 uses one. With nine characters and ten bytes the length is within the limit, so the
    // differing bytes are what leads to the refusal.
    activate("new password in other bytes than Latin-1", plain, passwords(QStringLiteral("Caf\u00e9Bar12")), cannotAccept, "m_lineEditNewPassword");
    activate("new password outside Latin-1", plain, QStringList { QStringLiteral("codec=GB2312") } + passwords(QStringLiteral("Abcd1234\u4e2d")), cannotAccept,
        "m_lineEditNewPassword");
    activate("channel password outside Latin-1", withChannel,
        passwords(QStringLiteral("Abcd1234")) + QStringList { QStringLiteral("channelPasswordEdit=Chan5678\u4e2d") }, cannotAccept, "channelPasswordEdit");
}

// Fills in the row's input, presses the row's button and looks at three things: the message, the
// marked fields and whether a device was contacted. Refused input must give exactly one message
// and no device call.
void tst_DeviceModifyPage::fieldChecks()
{
    QFETCH(QStringList, serials);
    QFETCH(QStringList, typing);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, marked);
    QFETCH(bool, longMessage);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, serials);
    // Entries run in the order given. "codec=" is caught here because it names no widget and
    // type() would fail on it.
    for (const QString& entry : qAsConst(typing)) {
        if (entry.startsWith(QLatin1String("codec=")))
            kelui::InitGuiTextCodec(QTextCodec::codecForName(entry.mid(6).toLatin1()));
        else
            type(&pane, entry);
    }
    // From here on, messages and device calls can come only from the button press. Anything the
    // selection or the typing caused is dropped.
    m_messages.clear();
    VESSA_Test_ClearCalls();
    // A batch that passes the checks runs and ends on its modal result page.
    QTimer resultPageCloser;
    // The modal page runs its own event loop inside the mouse click below, so code after the click
    // could not close it. The timer still fires in that loop and rejects the page. The cast leaves
    // other modal windows alone.
    connect(&resultPageCloser, &QTimer::timeout, [] {
        if (auto* page = qobject_cast<VessaTool::DeviceModifyResultPage*>(QApplication::activeModalWidget()))
            page->reject();
    });
    resultPageCloser.start(10);
    QTest::mouseClick(child(pane, qPrintable(button)), Qt::LeftButton);

    QStringList errorFields;
    // Collects the marked edits from the entire pane and not just the expected one, so that a mark
    // on a wrong or additional field is noticed.
    for (const auto* edit : pane.findChildren<kelui::MultiStateLineEdit*>()) {
        if (fieldState(edit) == QLatin1String("Error"))
            errorFields.append(edit->objectName());
    }
    // An error also puts a picture on the hint label beside the field. The labels are recognised
    // by "Hint" in their object name, and a label without a picture counts as unmarked.
    int markedHints = 0;
    for (const auto* label : pane.findChildren<QLabel*>()) {
        if (label->objectName().contains(QLatin1String("Hint")) && !label->pixmap(Qt::ReturnByValue).isNull())
            ++markedHints;
    }
    // Input that passes goes on to the devices, and that step may give messages of its own. So the
    // list need not be empty here; it just must not contain a message from the checks.
    if (message.isEmpty()) {
        for (const WarningDialog::Message& shown : qAsConst(m_messages))
            QVERIFY2(!CheckMessages.contains(shown.text), qPrintable(shown.text));
        QCOMPARE(errorFields, QStringList());
        return;
    }
    // One message exactly: the checks stop at the first problem instead of reporting them in a
    // row.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, message);
    QCOMPARE(m_messages.first().kind, int(WarningDialog::Error));
    QCOMPARE(m_messages.first().size, longMessage ? QSize(310, 160) : QSize(310, 120));
    // Refused before any device is contacted.
    QCOMPARE(VESSA_Test_CallCount(), 0);
    QCOMPARE(errorFields, marked.isEmpty() ? QStringList() : QStringList { marked });
    QCOMPARE(markedHints, marked.isEmpty() ? 0 : 1);
}

// The slots are named as text and called through the meta-object, so the compiler does not notice
// when one is renamed. The modify action has its own wording; the other two share theirs.
void tst_DeviceModifyPage::refusesWithoutSelection_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("message");

    QTest::newRow("modify") << QByteArray("onModifyNetParas") << "Sorry, please select the equipment.";
    QTest::newRow("activate") << QByteArray("onActiveDevices") << "Please select a device.";
    QTest::newRow("forgotten password") << QByteArray("onForgetPassword") << "Please select a device.";
}

// Calls the slots directly, because the buttons are disabled while nothing is selected and a click
// would not reach them.
void tst_DeviceModifyPage::refusesWithoutSelection()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, message);

    DeviceModifyPage pane;
    // The kind says one device but the list is empty. The refusal must therefore come from looking
    // at the devices themselves and not from the kind.
    pane.onCurrentSelectionChange(OneActivated, {});
    // invokeMethod() returns false when no slot of that name exists, which keeps a renamed slot
    // from looking like a missing message.
    QVERIFY(QMetaObject::invokeMethod(&pane, slot.constData()));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, message);
    QCOMPARE(m_messages.first().kind, int(WarningDialog::Error));
}

// A selection told by its kind and count shows as the same devices handed over whole do; its
// devices are read from the source once, when the user first acts, and a source whose devices
// have gone by then reads as no selection.
void tst_DeviceModifyPage::countedSelectionIsReadWhenTheUserActs()
{
    const QVector<DeviceInfo> devices = selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-D") });
    // The source function refers to this copy and reads it at the moment of the call. The test can
    // so empty it later, as if the devices had gone after the pane was told about them.
    QVector<DeviceInfo> source = devices;
    int reads = 0;
    DeviceModifyPage counted;
    counted.setSelectionSource([&] {
        ++reads;
        return source;
    });
    DeviceModifyPage whole;
    // Both panes have to be on screen, since the comparison below uses isVisible() and hidden
    // windows would agree on false for every widget.
    for (DeviceModifyPage* pane : { &counted, &whole }) {
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
    }
    // The summary is handed over before the count. It lets the pane set up its widgets without
    // asking the source for devices, as the read count of zero confirms.
    counted.setSelectionSummary(VessaTool::SelectionSummary::ofStored(devices));
    counted.onCurrentSelectionCount(selectionKind(devices), devices.size());
    whole.onCurrentSelectionChange(selectionKind(devices), devices);
    QCOMPARE(reads, 0);
    for (const char* name : { "m_frameModifyPara", "m_btnModify", "m_lineEditAdminPassword", "m_btnLostPassword", "m_lineEditIpAddress" }) {
        QCOMPARE(child(counted, name)->isVisible(), child(whole, name)->isVisible());
        QCOMPARE(child(counted, name)->isEnabled(), child(whole, name)->isEnabled());
    }

    // The pane with the full devices is clicked first, so its message is the reference for the two
    // from the counted pane.
    QTest::mouseClick(child(whole, "m_btnModify"), Qt::LeftButton);
    QTest::mouseClick(child(counted, "m_btnModify"), Qt::LeftButton);
    // The first click fetches the devices and the second one uses what was fetched, so the count
    // stays at one.
    QCOMPARE(reads, 1);
    QTest::mouseClick(child(counted, "m_btnModify"), Qt::LeftButton);
    QCOMPARE(reads, 1);
    QCOMPARE(m_messages.size(), 3);
    QCOMPARE(m_messages.at(1).text, m_messages.at(0).text);
    QCOMPARE(m_messages.at(2).text, m_messages.at(0).text);

    source.clear();
    // Announcing a selection again discards the devices fetched before, even with the same kind
    // and count. The next action has to ask the source a second time and finds it empty.
    counted.onCurrentSelectionCount(selectionKind(devices), devices.size());
    m_messages.clear();
    QVERIFY(QMetaObject::invokeMethod(&counted, "onModifyNetParas"));
    QCOMPARE(reads, 2);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, QStringLiteral("Sorry, please select the equipment."));
}

// Places the pane away from the corner of a larger window, so that a message centred on the
// window, or placed in window instead of screen coordinates, would be in the wrong spot.
void tst_DeviceModifyPage::messagesAreCentredOnThePane()
{
    QWidget window;
    window.resize(800, 600);
    auto* pane = new DeviceModifyPage(&window);
    pane->move(300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    select(*pane, { QStringLiteral("PANE-CAM-A") });
    // The administrator password is empty, so the click is enough to produce a message.
    QTest::mouseClick(child(*pane, "m_btnModify"), Qt::LeftButton);

    QCOMPARE(m_messages.size(), 1);
    const QPoint topLeft = window.mapToGlobal(QPoint(300, 40));
    // The message box is 310 x 120, so half of it is 155 and 60. Across, 410 / 2 - 155 gives 50,
    // which puts its left edge at 350 in the window.
    QCOMPARE(m_messages.first().position, topLeft + QPoint(410 / 2 - 155, pane->height() / 2 - 60));
    QCOMPARE(m_messages.first().parent, pane);
}

void tst_DeviceModifyPage::mousePressClearsTheMark_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");

    QTest::newRow("administrator password") << "PANE-CAM-A"
                                            << "m_btnModify"
                                            << "m_lineEditAdminPassword"
                                            << "m_labelHintAdimaPassword";
    QTest::newRow("new password") << "PANE-NEW-H"
                                  << "m_btnActive"
                                  << "m_lineEditNewPassword"
                                  << "m_labelHintNewPassword";
}

// Brings about the error by pressing the button with an empty field, then presses the mouse in
// that field. Mark and hint picture must both go at once, before anything is typed.
void tst_DeviceModifyPage::mousePressClearsTheMark()
{
    QFETCH(QString, serial);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, hint);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { serial });
    QTest::mouseClick(child(pane, qPrintable(button)), Qt::LeftButton);
    QWidget* edit = child(pane, qPrintable(field));
    auto* hintLabel = child<QLabel>(pane, qPrintable(hint));
    QCOMPARE(fieldState(edit), QStringLiteral("Error"));
    QVERIFY(showsPicture(hintLabel, QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_error.png")));

    // A press without a release is enough, so the mark must be cleared by the press itself and not
    // by a complete click.
    QTest::mousePress(edit, Qt::LeftButton);
    QCOMPARE(fieldState(edit), QStringLiteral("Normal"));
    QVERIFY(hintLabel->pixmap(Qt::ReturnByValue).isNull());
}

// The bars column holds picture names without folder and extension. A password under eight
// characters or of a single kind gets no rating, whatever else it contains.
void tst_DeviceModifyPage::strengthBarsFollowTheTyping_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QString>("word");

    const QStringList grey { "grey", "grey", "grey" };
    QTest::newRow("nothing typed") << "" << grey << "";
    QTest::newRow("seven characters") << "Abcd123" << grey << "";
    QTest::newRow("one class") << "abcdefgh" << grey << "";
    QTest::newRow("weak") << "abcd1234" << QStringList { "red", "grey", "grey" } << "Weak";
    // Lower case with special characters rates higher than lower case with digits, although both
    // are two kinds. The rating does not follow from the number of kinds alone.
    QTest::newRow("medium") << "abcd!@#$" << QStringList { "yellow", "yellow", "grey" } << "Medium";
    QTest::newRow("strong") << "Abcd1234" << QStringList { "green", "green", "green" } << "Strong";
    QTest::newRow("four classes show as strong") << "Abc1234!" << QStringList { "green", "green", "green" } << "Strong";
    // Seven letters and one character outside Latin-1 make the required eight. The last one counts
    // as a special character, so the result equals that of the medium row.
    QTest::newRow("non-Latin-1 characters are others") << "abcdefg\u4e2d" << QStringList { "yellow", "yellow", "grey" } << "Medium";
}

void tst_DeviceModifyPage::strengthBarsFollowTheTyping()
{
    QFETCH(QString, password);
    QFETCH(QStringList, bars);
    QFETCH(QString, word);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { QStringLiteral("PANE-NEW-G") });
    // A strong password goes in first and turns the bars green. The row's own text then replaces
    // it, so the rows with grey bars also prove that a rating is taken back.
    type(&pane, QStringLiteral("m_lineEditNewPassword=Abc1234!"));
    type(&pane, QStringLiteral("m_lineEditNewPassword=") + password);

    const char* names[] = { "m_labelLevel1", "m_labelLevel2", "m_labelLevel3" };
    for (int bar = 0; bar < 3; ++bar)
        QVERIFY2(showsPicture(child<QLabel>(pane, names[bar]), PasswordImages + bars.at(bar) + QStringLiteral(".png")), names[bar]);
    QCOMPARE(child<QLabel>(pane, "m_labelLevel")->text(), word);
}

void tst_DeviceModifyPage::passwordEditsRefuseTheClipboard_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("administrator password") << "PANE-CAM-A"
                                            << "m_lineEditAdminPassword" << 16;
    QTest::newRow("new password") << "PANE-NEW-G"
                                  << "m_lineEditNewPassword" << 16;
    QTest::newRow("confirmation") << "PANE-NEW-G"
                                  << "m_lineEditConfirmPassword" << 16;
    QTest::newRow("channel password") << "PANE-NEW-G"
                                      << "channelPasswordEdit" << 16;
    QTest::newRow("Wi-Fi password") << "PANE-NEW-G"
                                    << "wifiPasswordLineEdit" << 64;
}

// Types two letters, tries to paste and to cut, and expects the two letters to be all that is
// left. The length limit and the missing context menu are checked as well.
void tst_DeviceModifyPage::passwordEditsRefuseTheClipboard()
{
    QFETCH(QString, serial);
    QFETCH(QString, field);
    QFETCH(int, maxLength);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { serial });
    // The Wi-Fi page's field shows behind this button; a pane that never activated has neither.
    if (QWidget* transfer = child(pane, "transferToSetSsidBtn"))
        QTest::mouseClick(transfer, Qt::LeftButton);
    auto* edit = child<QLineEdit>(pane, qPrintable(field));
    // The clipboard needs some text, or a paste that works would go unnoticed.
    QApplication::clipboard()->setText(QStringLiteral("Pasted99"));

    // A working paste would leave "abPasted99", and a working cut after selecting everything would
    // leave nothing. One comparison with "ab" at the end covers both.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(edit->maxLength(), maxLength);
}

// An empty answer makes the helper cancel the dialog instead of entering a code.
void tst_DeviceModifyPage::activationCloudBoxAsksForTheCode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Qt::CheckState>("state");

    QTest::newRow("code confirmed") << "Code2024" << Qt::Checked;
    QTest::newRow("dialog cancelled") << "" << Qt::Unchecked;
}

// Ticking the cloud box opens a dialog for a code, and the tick stays only if the code is
// confirmed. The pane signals the main window to cover itself before and uncover itself after,
// once each and also on a cancel.
void tst_DeviceModifyPage::activationCloudBoxAsksForTheCode()
{
    QFETCH(QString, answer);
    QFETCH(Qt::CheckState, state);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { QStringLiteral("PANE-NEW-G") });
    QSignalSpy cover(&pane, &DeviceModifyPage::signalCoverMainPage);
    QSignalSpy uncover(&pane, &DeviceModifyPage::signalDisCoverMainPage);
    QVERIFY(cover.isValid() && uncover.isValid());

    // Has to exist before the click: the dialog blocks inside the click until someone answers it.
    CodeDialogAnswerer answerer(answer);
    auto* box = child<QCheckBox>(pane, "m_checkBoxOrvantConnect");
    clickBox(box);

    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(cover.count(), 1);
    QCOMPARE(uncover.count(), 1);
    QCOMPARE(box->checkState(), state);
}

// Goes through selections that set the cloud boxes to partial, on and off. The boxes change by
// program here and not by a user, so the dialog must not appear. It is detected by the cover
// signal that goes with it.
void tst_DeviceModifyPage::selectionNeverOpensTheCodeDialog()
{
    DeviceModifyPage pane;
    QSignalSpy cover(&pane, &DeviceModifyPage::signalCoverMainPage);
    QVERIFY(cover.isValid());
    for (const QStringList& serials : { QStringList { "PANE-NEW-G", "PANE-NEW-I" }, QStringList { "PANE-NEW-I" }, QStringList { "PANE-NEW-G" },
             QStringList { "PANE-CAM-A" }, QStringList { "PANE-CAM-C" }, QStringList { "PANE-CAM-A", "PANE-CAM-D" }, QStringList { "PANE-CAM-A" } })
        select(pane, serials);
    QCOMPARE(cover.count(), 0);
}

// Checks the way from the pane to its window, where the previous tests only watch the signals. The
// pane is given the window as its parent when it is built, and the window deletes it.
void tst_DeviceModifyPage::coverReachesTheMainWindow()
{
    CoverWindow window;
    auto* pane = new DeviceModifyPage(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    select(*pane, { QStringLiteral("PANE-CAM-A") });

    // The braces matter: with round brackets this line would declare a function and no answerer
    // would exist. The empty answer cancels the dialog, and the window must be uncovered all the
    // same.
    CodeDialogAnswerer answerer { QString() };
    clickBox(child(*pane, "m_checkBoxConnect"));
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(window.covered, 1);
    QCOMPARE(window.uncovered, 1);
}

// Turning DHCP on locks the address fields, and turning it off again loads the form from the
// stored device. The port shows this best: the typed 9000 is lost and the stored 8000 returns.
void tst_DeviceModifyPage::dhcpBoxRefillsFromTheStore()
{
    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { QStringLiteral("PANE-CAM-A") });
    type(&pane, QStringLiteral("m_lineEditPort=9000"));

    type(&pane, QStringLiteral("m_checkBoxDHCP"));
    for (const char* name :
        { "m_lineEditIpAddress", "m_lineEditSubnetMask", "m_lineEditGateway", "m_lineEditIPV6Address", "m_lineEditIPV6Gateway", "m_lineEditIPV6SubnetMaskLen" })
        QVERIFY2(!child(pane, name)->isEnabled(), name);
    QVERIFY(child(pane, "m_lineEditPort")->isEnabled());

    // The same entry a second time, which toggles the box back to unchecked.
    type(&pane, QStringLiteral("m_checkBoxDHCP"));
    QVERIFY(!child<QCheckBox>(pane, "m_checkBoxDHCP")->isChecked());
    QVERIFY(child(pane, "m_lineEditIpAddress")->isEnabled());
    QCOMPARE(child<QLineEdit>(pane, "m_lineEditPort")->text(), QStringLiteral("8000"));
}

// "restored" names the fields that may be edited once the box is off again. Recorders restore
// none, and a batch in which no device reports its gateway restores only the address and the mask.
void tst_DeviceModifyPage::batchDhcpBoxEmptiesTheAddresses_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QStringList>("restored");

    QTest::newRow("alike cameras") << QStringList { "PANE-CAM-A", "PANE-CAM-D" }
                                   << QStringList { "m_lineEditStartIp", "m_lineEditSubnetMask", "m_lineEditGateway" };
    QTest::newRow("recorder family only") << QStringList { "PANE-NVR-E", "PANE-NVR-F" } << QStringList();
    QTest::newRow("no device reports its gateway") << QStringList { "PANE-NVR-E", "PANE-CAM-B" } << QStringList { "m_lineEditStartIp", "m_lineEditSubnetMask" };
}

// While the box is on, the three address fields must be empty and disabled for every batch. After
// it is turned off, just the fields in "restored" may be enabled.
void tst_DeviceModifyPage::batchDhcpBoxEmptiesTheAddresses()
{
    QFETCH(QStringList, serials);
    QFETCH(QStringList, restored);

    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, serials);
    // The start address can be typed only where the devices allow one. The text is there so that
    // finding the field empty later proves that the box cleared it.
    if (restored.contains(QStringLiteral("m_lineEditStartIp")))
        type(&pane, QStringLiteral("m_lineEditStartIp=192.0.2.100"));

    type(&pane, QStringLiteral("m_checkBoxBatchDHCP"));
    for (const char* name : { "m_lineEditStartIp", "m_lineEditSubnetMask", "m_lineEditGateway" }) {
        QVERIFY2(!child(pane, name)->isEnabled(), name);
        QCOMPARE(child<QLineEdit>(pane, name)->text(), QString());
    }
    // Off again: only what the devices allow comes back.
    type(&pane, QStringLiteral("m_checkBoxBatchDHCP"));
    for (const char* name : { "m_lineEditStartIp", "m_lineEditSubnetMask", "m_lineEditGateway" })
        QCOMPARE(child(pane, name)->isEnabled(), restored.contains(QLatin1String(name)));
}

// Goes to the network page and back, changing the device in between. The page index, the
// activation fields and the divider label have to change together.
void tst_DeviceModifyPage::wifiNetworkPageAndBack()
{
    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { QStringLiteral("PANE-NEW-G") });
    auto* pages = child<QStackedWidget>(pane, "inActivedSetWidget");

    QVERIFY(child(pane, "m_labelActiveNow")->isVisible());

    QTest::mouseClick(child(pane, "transferToSetSsidBtn"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(!child(pane, "passwordConfigureWidget")->isVisible());
    // The network page sets no activation: the divider over the activation fields goes with them,
    // also when another device not activated is chosen meanwhile, which keeps the network page.
    QVERIFY(!child(pane, "m_labelActiveNow")->isVisible());
    // PANE-NEW-H on its own does not show the button that leads to the network page, yet an
    // already open network page is kept until the user goes back.
    select(pane, { QStringLiteral("PANE-NEW-H") });
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(!child(pane, "m_labelActiveNow")->isVisible());
    QTest::mouseClick(child(pane, "backToActiveBtn"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(child(pane, "passwordConfigureWidget")->isVisible());
    QVERIFY(child(pane, "m_labelActiveNow")->isVisible());
}

// The second number of the set-up is 1 here and 0 elsewhere. In the base set-up PANE-NEW-G shows
// its cloud box enabled, so the box is hidden here because of the build and not because of the
// device.
void tst_DeviceModifyPage::cloudHiddenBuildHidesTheCloudBoxes()
{
    QVERIFY(loadSetup(m_folder.path(), 1, 1));
    DeviceModifyPage pane;
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    select(pane, { QStringLiteral("PANE-NEW-G") });
    QVERIFY(!child(pane, "m_checkBoxOrvantConnect")->isVisible());
    QVERIFY(!child(pane, "m_checkBoxOrvantConnect")->isEnabled());
    select(pane, { QStringLiteral("PANE-CAM-A") });
    QVERIFY(!child(pane, "m_checkBoxConnect")->isVisible());
}

// Tab, sent to the focused widget, goes from field to field in the order the form gives, however
// the pane came to its state: the activation frame is built when first needed.
void tst_DeviceModifyPage::tabRunsThroughTheShownFields_data()
{
    // "before" is a selection made ahead of the tested one, or empty for none. Both orders appear
    // with and without it, so the way the pane got to its state cannot change where Tab leads.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QStringList>("order");
    const QStringList activation { "m_lineEditNewPassword", "m_lineEditConfirmPassword", "channelPasswordEdit", "m_comboBoxWifi", "m_checkBoxOrvantConnect",
        "m_btnActive", "transferToSetSsidBtn" };
    const QStringList modification { "m_btnModify", "m_lineEditAdminPassword", "m_btnLostPassword", "m_checkBoxDHCP", "m_checkBoxConnect",
        "m_lineEditIpAddress", "m_lineEditPort", "m_lineEditServicePort", "m_lineEditSubnetMask", "m_lineEditGateway", "m_lineEditIPV6Address",
        "m_lineEditIPV6Gateway", "m_lineEditIPV6SubnetMaskLen", "m_lineEditHttpPort" };
    QTest::newRow("activation first") << QStringList() << QStringList { "PANE-NEW-G" } << activation;
    QTest::newRow("activation after modification") << QStringList { "PANE-CAM-A" } << QStringList { "PANE-NEW-G" } << activation;
    QTest::newRow("modification") << QStringList() << QStringList { "PANE-CAM-A" } << modification;
    QTest::newRow("modification after activation") << QStringList { "PANE-NEW-G" } << QStringList { "PANE-CAM-A" } << modification;
}

// The pane stands between fields of its window, as in the main window: the frame built late must
// still be reached where it stands, not after everything the window made after the pane.
void tst_DeviceModifyPage::tabRunsThroughTheShownFields()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, serials);
    QFETCH(QStringList, order);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* outsideBefore = new QLineEdit;
    outsideBefore->setObjectName(QStringLiteral("outsideBefore"));
    row->addWidget(outsideBefore);
    auto* pane = new DeviceModifyPage;
    row->addWidget(pane);
    auto* outsideAfter = new QLineEdit;
    outsideAfter->setObjectName(QStringLiteral("outsideAfter"));
    row->addWidget(outsideAfter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!before.isEmpty())
        select(*pane, before);
    select(*pane, serials);
    // Starts the lap at the field before the pane. Focus needs an active window, so the test waits
    // until it has really arrived.
    outsideBefore->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), outsideBefore);
    QStringList visited;
    // The limit ends the test if Tab never returns to the start. The longest lap expected is 16
    // steps: 14 fields, the field after the pane and the return.
    for (int step = 0; step < 60; ++step) {
        // Tab goes to whichever widget has the focus now, so each step starts where the last one
        // ended, as on a real keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == outsideBefore)
            break;
        // A widget without an object name would add an empty entry and so also fail the
        // comparison.
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order + QStringList { "outsideAfter" });
}

// Supplies main() with a QApplication, which widgets need. The classes with Q_OBJECT are defined
// in this source file, so the generated moc code has to be included after them.
QTEST_MAIN(tst_DeviceModifyPage)
#include "tst_DeviceModifyPage.moc"
