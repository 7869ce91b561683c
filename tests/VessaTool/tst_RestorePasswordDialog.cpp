/*
 * Drives RestorePasswordDialog against a simulated camera and checks what the user is told, which
 * codes reach the device library and whether the camera's password really changed. Before each
 * test, init() resets the simulation, adds one camera and routes WarningDialog messages into
 * m_shown; cleanup() detaches that recorder again. The tests find widgets by object name, click
 * the buttons, then read m_shown and the log of VESSA calls. Tests that judge the log clear it
 * after the dialog is shown, so that only calls caused by the clicks count.
 */
#include "PaneTesting.h"
#include "RestorePasswordDialog.h"
#include "VessaCallLog.h"
#include "WarningDialog.h"

#include "LineEdit/MultiStateLineEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using VessaTool::RestorePasswordDialog;
using VessaTool::WarningDialog;

namespace {

const QByteArray Serial = "VC-O1100-RST";
const QByteArray SecurityCode = "SC-7781-2290";
// Must differ from the password in DeviceText, because the restore test recognises success by the
// camera accepting this one afterwards.
const QByteArray DefaultPassword = "Factory#001";

// An older camera: no newer reset ways, only the maker's security code.
const QByteArray DeviceText = "[device]\nserial = " + Serial
    + "\nmac = 00-00-5e-00-53-81\nipv4 = 192.0.2.81\nmask = 255.255.255.0\ngateway = 192.0.2.1\n"
      "activated = yes\npassword = Forgotten#9\nretries = 3\nsecurityCode = "
    + SecurityCode + "\ndefaultPassword = " + DefaultPassword + "\n";

// Lists the codes passed to VESSA_ResetDefaultPasswd, in the order the log gives them. A call for
// another serial replaces the whole list with one "wrong device" entry, so the caller's comparison
// fails.
QList<QByteArray> sentCodes()
{
    QList<QByteArray> codes;
    for (const LoggedCall& call : loggedCallsNamed(QStringLiteral("VESSA_ResetDefaultPasswd"))) {
        // Logged strings keep their closing NUL, so the expected serial needs one too.
        if (call.args.value(0) != Serial + '\0')
            return { "wrong device: " + call.args.value(0) };
        // Drops the closing NUL, leaving for example the 12 characters of "SC-7781-2290".
        codes.append(call.args.value(1).chopped(1));
    }
    return codes;
}

}

class RestorePasswordDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip all the test functions.
    void initTestCase() { QVERIFY(loadSkinPictures()); }

    void init()
    {
        VESSA_Test_Reset();
        // The count returned must be 1, or the tests would run without the camera they name.
        QCOMPARE(VESSA_Test_AddDevices(DeviceText.constData()), 1);
        m_shown.clear();
        WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_shown.append(message); });
    }

    // The recorder captures this test object. Qt Test calls cleanup() after a failed test too, so
    // the recorder never outlives its test.
    void cleanup() { WarningDialog::setRecorder(nullptr); }

    void offersOneCodeInput()
    {
        RestorePasswordDialog dialog(nullptr, QString::fromLatin1(Serial));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Reset Default Password"));
        QCOMPARE(dialog.size(), QSize(500, 280));
        auto* code = codeEdit(dialog);
        // Focus may arrive only after the window has been activated, hence the retrying
        // comparison.
        QTRY_COMPARE(QApplication::focusWidget(), code);
        QCOMPARE(code->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(code->maxLength(), 32);
        // One key more than the limit of 32: the last one must be dropped.
        QTest::keyClicks(code, QString(33, QLatin1Char('7')));
        QCOMPARE(code->text(), QString(32, QLatin1Char('7')));
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->isVisible());
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible());
    }

    // Each row gives the codes to try in turn, one expected message per try, the codes that must
    // reach the device and whether the password ends up restored. A refused input has a message
    // but no sent code, so the two lists can differ in length.
    void restoresWithTheSecurityCode_data()
    {
        QTest::addColumn<QStringList>("tries");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<bool>("restored");
        const QString failed = QStringLiteral("Restore password failed.");
        const QString succeeded = QStringLiteral("Restore password succeed.");
        QTest::newRow("the right code") << QStringList { QString::fromLatin1(SecurityCode) } << QStringList { succeeded } << QList<QByteArray> { SecurityCode }
                                        << true;
        QTest::newRow("a wrong code, then the corrected one")
            << QStringList { QStringLiteral("SC-7781-2291"), QString::fromLatin1(SecurityCode) } << QStringList { failed, succeeded }
            << QList<QByteArray> { "SC-7781-2291", SecurityCode } << true;
        QTest::newRow("an empty code is never sent") << QStringList { QString() } << QStringList { QStringLiteral("Please input security code.") }
                                                     << QList<QByteArray>() << false;
        QTest::newRow("spaces are a code") << QStringList { QStringLiteral("   ") } << QStringList { failed } << QList<QByteArray> { "   " } << false;
        QTest::newRow("a character Latin-1 lacks is refused")
            << QStringList { QStringLiteral("SC-\u5b89\u5168") } << QStringList { QStringLiteral("The security code holds characters the device cannot take.") }
            << QList<QByteArray>() << false;
    }

    void restoresWithTheSecurityCode()
    {
        QFETCH(QStringList, tries);
        QFETCH(QStringList, messages);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(bool, restored);
        RestorePasswordDialog dialog(nullptr, QString::fromLatin1(Serial));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        VESSA_Test_ClearCalls();
        QStringList shown;
        for (const QString& code : qAsConst(tries)) {
            codeEdit(dialog)->setText(code);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
            // The message is read straight after the click, without waiting, so the recorder must
            // have been called by then.
            shown.append(m_shown.last().text);
            // A failure leaves the dialog open with the code for correction.
            if (m_shown.last().kind == WarningDialog::Error) {
                QVERIFY(dialog.isVisible());
                QCOMPARE(codeEdit(dialog)->text(), code);
            }
        }
        QCOMPARE(shown, messages);
        QCOMPARE(sentCodes(), sent);
        // Rejected is also the result a QDialog starts with, so the rows that fail expect it
        // although their dialog is still open.
        QCOMPARE(dialog.result(), int(restored ? QDialog::Accepted : QDialog::Rejected));
        // Asks the simulated camera itself, so a success message without a changed password would
        // fail here.
        QCOMPARE(VESSA_Test_CheckPassword(Serial.constData(), DefaultPassword.constData()), restored ? 1 : 0);
    }

    void refusedCodeIsMarkedUntilPressed()
    {
        RestorePasswordDialog dialog(nullptr, QString::fromLatin1(Serial));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The input is still empty, which is enough to get it refused.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        auto* hint = dialog.findChild<QLabel*>(QStringLiteral("m_labelHintSecurityCode"));
        QCOMPARE(fieldState(codeEdit(dialog)), QStringLiteral("Error"));
        QVERIFY(!hint->pixmap(Qt::ReturnByValue).isNull());
        QTest::mouseClick(codeEdit(dialog), Qt::LeftButton);
        QCOMPARE(fieldState(codeEdit(dialog)), QStringLiteral("Normal"));
        QVERIFY(hint->pixmap(Qt::ReturnByValue).isNull());
    }

    void cancelSendsNothing()
    {
        RestorePasswordDialog dialog(nullptr, QString::fromLatin1(Serial));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A valid code is entered so that an empty input cannot be the reason why nothing is sent.
        codeEdit(dialog)->setText(QString::fromLatin1(SecurityCode));
        VESSA_Test_ClearCalls();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Counts calls of every name, not just the reset that sentCodes() looks for.
        QCOMPARE(VESSA_Test_CallCount(), 0);
        QVERIFY(m_shown.isEmpty());
    }

private:
    static kelui::MultiStateLineEdit* codeEdit(const RestorePasswordDialog& dialog)
    {
        return dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditSecurityCode"));
    }

    // Messages recorded since init(), oldest first; init() empties it so that tests cannot see
    // each other's messages.
    QList<WarningDialog::Message> m_shown;
};

QTEST_MAIN(RestorePasswordDialogTest)
#include "tst_RestorePasswordDialog.moc"
