/*
 * Checks what the forgotten-password slot of DeviceModifyPage does for different devices.
 * Simulated devices are stored before each test, a selection is handed to the pane and
 * onForgetPassword is invoked, which runs a modal dialog. An answerer set up beforehand inspects
 * that dialog from inside its run and presses a button, so control returns to the test. The
 * results are then read from signal spies, from the recorded warning messages and from the
 * simulated library's password check.
 */
#include "DeviceModifyPage.h"
#include "ModalAnswerer.h"
#include "PaneTesting.h"
#include "ResetPasswordDialog.h"
#include "RestorePasswordDialog.h"
#include "WaitDeadline.h"
#include "WarningDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using VessaTool::DeviceModifyPage;
using VessaTool::WarningDialog;

namespace {

// Activated cameras: the newer reset with every way, with the key alone, with GUID files but no
// questions and with questions alone, and an older one whose other capability bits must not matter.
const QByteArray Devices = R"(
[device]
serial = RECOVER-NEW-ALL
mac = 00-00-5e-00-53-91
ipv4 = 192.0.2.91
mask = 255.255.255.0
gateway = 192.0.2.1
capabilities = new-reset, reset-ipc, key-qr, guid, questions, reserved-email
emailResetType = 2
passwordRule = 1
userName = keeper
activated = yes
password = Passw0rd91

[device]
serial = RECOVER-NEW-KEY
mac = 00-00-5e-00-53-92
ipv4 = 192.0.2.92
mask = 255.255.255.0
gateway = 192.0.2.1
capabilities = new-reset
activated = yes
password = Passw0rd92

[device]
serial = RECOVER-OLD
mac = 00-00-5e-00-53-93
ipv4 = 192.0.2.93
mask = 255.255.255.0
gateway = 192.0.2.1
capabilities = reset-ipc, key-qr, guid, questions, reserved-email
activated = yes
password = Passw0rd93
securityCode = SC-93
defaultPassword = Factory#93

[device]
serial = RECOVER-NEW-GUID
mac = 00-00-5e-00-53-94
ipv4 = 192.0.2.94
mask = 255.255.255.0
gateway = 192.0.2.1
capabilities = new-reset, guid
activated = yes
password = Passw0rd94

[device]
serial = RECOVER-NEW-QUESTIONS
mac = 00-00-5e-00-53-95
ipv4 = 192.0.2.95
mask = 255.255.255.0
gateway = 192.0.2.1
capabilities = new-reset, questions
activated = yes
password = Passw0rd95
)";

// What the answerer saw in the dialog. The defaults are what a restore dialog is expected to leave
// behind, since its branch fills in kind alone; an empty kind after the run means that neither
// dialog type was recognised.
struct Opened {
    QString kind;
    QStringList modes;
    QString userName;
    bool keyQrShown = false;
    bool resetIpcShown = false;
};

}

class ForgottenPasswordActionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerDeviceMetaTypes();
        QVERIFY(loadSkinPictures());
    }

    // Library and store are both emptied first, so a password restored in one test cannot reach
    // the next. The count of 5 proves that each section of Devices was accepted; add to it when
    // adding a device.
    void init()
    {
        VESSA_Test_Reset();
        VessaDeviceInfoManager::Instance()->clear();
        QCOMPARE(storeSimulatedDevices(Devices), 5);
        m_messages.clear();
        WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_messages.append(message); });
    }

    // The recorder captures this test object, so it is taken out again after each test.
    void cleanup() { WarningDialog::setRecorder(nullptr); }

    // Each row names the selection and the dialog it must open. The modes are compared as an
    // ordered list, so their order in the combo box counts as well. Restore rows expect empty
    // modes and false flags, because nothing is read from that dialog.
    void opensTheWayTheDeviceSupports_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("keyQr");
        QTest::addColumn<bool>("resetIpc");
        const QString reset = QStringLiteral("reset");
        const QString restore = QStringLiteral("restore");
        QTest::newRow("newer reset, every way") << QStringList { "RECOVER-NEW-ALL" } << reset
                                                << QStringList { "Key authentication", "guid", "question", "email" } << "keeper" << true << true;
        QTest::newRow("newer reset, the key alone") << QStringList { "RECOVER-NEW-KEY" } << reset << QStringList { "Key authentication" } << QString() << false
                                                    << false;
        QTest::newRow("newer reset, GUID but no questions")
            << QStringList { "RECOVER-NEW-GUID" } << reset << QStringList { "Key authentication", "guid" } << QString() << false << false;
        QTest::newRow("newer reset, questions alone") << QStringList { "RECOVER-NEW-QUESTIONS" } << reset << QStringList { "Key authentication", "question" }
                                                      << QString() << false << false;
        QTest::newRow("older device, whatever else it reports") << QStringList { "RECOVER-OLD" } << restore << QStringList() << QString() << false << false;
        // The second device supports the newer reset, yet restore is expected: with the order of
        // the two serials reversed, the expectation would have to change too.
        QTest::newRow("several selected: the first decides")
            << QStringList { "RECOVER-OLD", "RECOVER-NEW-ALL" } << restore << QStringList() << QString() << false << false;
        QTest::newRow("a device the store lost") << QStringList { "RECOVER-GONE" } << restore << QStringList() << QString() << false << false;
    }

    void opensTheWayTheDeviceSupports()
    {
        QFETCH(QStringList, serials);
        QFETCH(QString, kind);
        QFETCH(QStringList, modes);
        QFETCH(QString, userName);
        QFETCH(bool, keyQr);
        QFETCH(bool, resetIpc);
        QVector<DeviceInfo> devices = selectedDevices(serials);
        // This serial is not in Devices, so the serial and MAC fields, 3 and 4, are filled by
        // hand. The pane thus gets an identified device that has no store record.
        if (serials.first() == QLatin1String("RECOVER-GONE")) {
            devices[0][3] = serials.first();
            devices[0][4] = QStringLiteral("00-00-5e-00-53-9f");
        }
        DeviceModifyPage pane;
        pane.onCurrentSelectionChange(serials.size() > 1 ? SeveralActivated : OneActivated, devices);
        // The spies are created after the selection has been set, so they count only signals sent
        // from here on.
        QSignalSpy covered(&pane, &DeviceModifyPage::signalCoverMainPage);
        QSignalSpy uncovered(&pane, &DeviceModifyPage::signalDisCoverMainPage);
        QSignalSpy results(&pane, &DeviceModifyPage::signalModifyResult);

        Opened opened;
        // This runs while onForgetPassword is still waiting for the dialog, which is the one
        // moment when covered is 1 and uncovered is still 0.
        ModalAnswerer<kelui::BaseDialog> answerer([&](kelui::BaseDialog* dialog, int) {
            // The main window is covered while the dialog runs.
            QCOMPARE(covered.count(), 1);
            QCOMPARE(uncovered.count(), 0);
            QVERIFY(!dialog->parentWidget());
            if (qobject_cast<VessaTool::ResetPasswordDialog*>(dialog)) {
                opened.kind = QStringLiteral("reset");
                auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("m_cmbSecurityMode"));
                for (int i = 0; i < combo->count(); ++i)
                    opened.modes.append(combo->itemText(i));
                auto* name = dialog->findChild<QLabel*>(QStringLiteral("keyUsernameLabel"));
                // isHidden() reads the widget's own hide flag. Unlike isVisible(), it does not
                // depend on whether the parents are already on screen.
                opened.userName = name->isHidden() ? QString() : name->text();
                opened.keyQrShown = !dialog->findChild<QWidget*>(QStringLiteral("m_btnQRcode"))->isHidden();
                opened.resetIpcShown = !dialog->findChild<QWidget*>(QStringLiteral("m_checkBoxIPC"))->isHidden();
            } else if (qobject_cast<VessaTool::RestorePasswordDialog*>(dialog)) {
                opened.kind = QStringLiteral("restore");
            }
            // Both dialogs name their button btnCancel, so one click ends either of them and lets
            // the slot return.
            dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        // Invoking by name reaches the slot whatever its access level. Pane and test share a
        // thread, so the call is direct and comes back after the dialog has closed.
        QMetaObject::invokeMethod(&pane, "onForgetPassword");

        QCOMPARE(answerer.runs, 1);
        QCOMPARE(opened.kind, kind);
        QCOMPARE(opened.modes, modes);
        QCOMPARE(opened.userName, userName);
        QCOMPARE(opened.keyQrShown, keyQr);
        QCOMPARE(opened.resetIpcShown, resetIpc);
        QCOMPARE(covered.count(), 1);
        QCOMPARE(uncovered.count(), 1);
        // Cancelling changes nothing: no result, no message, the same selection.
        QCOMPARE(results.count(), 0);
        QVERIFY(m_messages.isEmpty());
        // RECOVER-OLD is checked in all rows, including those that select another device: its
        // original password must still be accepted.
        QCOMPARE(VESSA_Test_CheckPassword("RECOVER-OLD", "Passw0rd93"), 1);
    }

    // The full path for the older device: the code SC-93 from its section is entered and
    // confirmed, after which the library must accept Factory#93, its defaultPassword, where
    // Passw0rd93 was set before.
    void restoresThroughThePane()
    {
        DeviceModifyPage pane;
        pane.onCurrentSelectionChange(OneActivated, selectedDevices({ QStringLiteral("RECOVER-OLD") }));
        ModalAnswerer<VessaTool::RestorePasswordDialog> answerer([](VessaTool::RestorePasswordDialog* dialog, int) {
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditSecurityCode"))->setText(QStringLiteral("SC-93"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
        });
        QMetaObject::invokeMethod(&pane, "onForgetPassword");
        QCOMPARE(answerer.runs, 1);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.at(0).text, QStringLiteral("Restore password succeed."));
        QCOMPARE(VESSA_Test_CheckPassword("RECOVER-OLD", "Factory#93"), 1);
    }

private:
    QList<WarningDialog::Message> m_messages;
    ModalDeadline m_modalDeadline;
};

QTEST_MAIN(ForgottenPasswordActionTest)
#include "tst_ForgottenPasswordAction.moc"
