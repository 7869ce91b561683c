/*
 * Drives the password reset dialog through its widgets against a simulated device and checks the
 * messages it shows, the bytes it sends and the files it writes. Before each test init() rebuilds
 * the device from a text description and installs two hooks, one that collects warning messages
 * and one that answers the file choosers. A typical test builds a dialog, calls open() to reach
 * one of its four pages, fills the fields, clears the call log and calls confirm(). It then
 * compares the logged VESSA_ResetPasswd_V40 request with one assembled here byte by byte. The
 * hooks and the tests share the member fields, so a test steers a chooser by changing m_chosen or
 * m_chosenFolder beforehand.
 */
#include "EmailSecurityTipDialog.h"
#include "FullDisk.h"
#include "ModalAnswerer.h"
#include "PaneTesting.h"
#include "RecoveryFiles.h"
#include "ResetPasswordDialog.h"
#include "SpecialFiles.h"
#include "VessaCallLog.h"
#include "VessaHandler.h"
#include "WaitDeadline.h"
#include "WarningDialog.h"

#include "Button/FilePathButton.h"
#include "ComboBox/ComboBox.h"
#include "InitGuiModule.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "Widgets/QtQrEncode.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using VessaTool::ResetPasswordDialog;
using VessaTool::WarningDialog;

namespace {

// The slash and the space matter: the export tests expect both as underscores in file names, so
// this serial becomes VC-R2140_KEY_01 there.
const QByteArray Serial = "VC-R2140/KEY 01";
const QByteArray Mac = "00-00-5e-00-53-71";
const QByteArray GuidBytes = "GUIDDATA0001";
const QByteArray ResetKey = "MAKER-ANSWER-0001";
const QByteArray KeyData = "K3Y-DATA-0001";
const QString NewPassword = QStringLiteral("New#Pass22");
// The text the e-mail page shows as a QR code and exports to a file. The expected QR pictures are
// made from this same constant.
const QByteArray EmailRequest = "VRQ1:VC-R2140/KEY 01:7Q2M9X4K8P3T";
const QByteArray ReservedEmail = "installer@example.com";
const QByteArray ServiceMailbox = "reset-service@example.net";
const QByteArray EmailCode = "83519027";

// A camera that supports every way of this dialog; the rows that need another device change the keys.
QByteArray deviceText(const QByteArray& extra = QByteArray())
{
    // Each line is one key of the simulated device. The extra text goes last because the rows use
    // it to replace a key given above, for example a second "reservedEmail =" line that empties
    // the address. A question line holds the question's number and, after the colon, its right
    // answer.
    return "[device]\nserial = " + Serial + "\nmac = " + Mac
        + "\nipv4 = 192.0.2.71\nmask = 255.255.255.0\ngateway = 192.0.2.1\ndevicePort = 8000\nhttpPort = 80\n"
          "activated = yes\npassword = Old#Pass1\ncapabilities = new-reset, reset-ipc, key-qr, guid, questions, reserved-email\n"
          "keyData = "
        + KeyData + "\nresetKey = " + ResetKey + "\nguid = " + GuidBytes + "\nquestion = 2 : Hedda\nquestion = 8 : Tarvon Rally\nquestion = 15 : Lisbon\n"
        + "emailQrText = " + EmailRequest + "\nreservedEmail = " + ReservedEmail + "\nserviceMailbox = " + ServiceMailbox + "\nemailCode = " + EmailCode + "\n"
        + extra;
}

// One message as the recorder in init() saw it. The tests expect kind 0 for a success and kind 2
// for a refusal or failure.
struct Shown {
    int kind;
    QString text;
};

// Finds a child widget at any depth by its object name and type. A wrong name or a wrong type
// gives null, and the warning names the widget so that the failing lookup can be told from the
// test output.
template <typename T> T* part(const QWidget& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

QLineEdit* edit(const QWidget& dialog, const char* name) { return part<QLineEdit>(dialog, name); }

// Builds the request a test expects, all zero except the fields set here. The total size stands in
// bytes 0 to 3, the reset type in byte 4, the channel flag in byte 5 and the password from byte 8.
// The types the tests use are 2 for a key file, 3 for a typed key, 4 for a GUID file, 5 for
// questions and 6 for an e-mail code. Whatever belongs to one way alone is added by the caller
// with put() or putAnswer().
QByteArray expectedRequest(int type, int resetIpc, const QByteArray& password)
{
    QByteArray request(14256, '\0');
    request.replace(0, 4, le32(14256));
    request[4] = char(type);
    request[5] = char(resetIpc);
    // The field from byte 8 ends where the key begins at byte 24, so a password may take at most
    // 16 bytes here. Replacing as many bytes as the password has keeps the record at 14256 bytes.
    request.replace(8, password.size(), password);
    return request;
}

// Overwrites bytes in place. The length of the record stays the same only while offset plus the
// size of the bytes lies within it; a longer write would make the array grow and shift the
// comparison.
void put(QByteArray& record, int offset, const QByteArray& bytes) { record.replace(offset, bytes.size(), bytes); }

// Fills one answer entry of 392 bytes: the number, the answer four bytes later and a set flag 260
// bytes after the number. The entry is chosen by the question's number, not by the row it has on
// the page. Question 2 has its number at 676 + 784 = 1460, its answer at 1464 and its flag at
// 1720.
void putAnswer(QByteArray& request, int number, const QByteArray& answer)
{
    put(request, 676 + 392 * number, le32(number));
    put(request, 680 + 392 * number, answer);
    request[936 + 392 * number] = 1;
}

// Collects the request record of each logged reset call, in log order. value(1) gives an empty
// array instead of failing when a call was logged with fewer arguments, so such a call still
// counts.
QList<QByteArray> resetRequests()
{
    QList<QByteArray> requests;
    for (const LoggedCall& call : loggedCallsNamed(QStringLiteral("VESSA_ResetPasswd_V40")))
        requests.append(call.args.value(1));
    return requests;
}

// A reply to command 6 that sets the given question numbers at the given positions.
QByteArray questionReply(const QList<int>& positions, const QList<int>& numbers)
{
    QByteArray record(13076, '\0');
    put(record, 0, le32(13076));
    for (int i = 0; i < positions.size(); ++i) {
        put(record, 8 + 392 * positions.at(i), le32(numbers.at(i)));
        record[268 + 392 * positions.at(i)] = 1;
    }
    return record;
}

// The new password opens the device for a network-parameter change, through the program's handler.
bool passwordChangesNetwork(const QString& password)
{
    // The braces zero the whole structure, so fields that are not set below go out as zero and not
    // as leftover stack bytes.
    VessaNetParam param {};
    setFixedFieldBytes(param.ipv4Address, "192.0.2.72");
    setFixedFieldBytes(param.ipv4Mask, "255.255.255.0");
    setFixedFieldBytes(param.ipv4Gateway, "192.0.2.1");
    param.devicePort = 8000;
    param.httpPort = 80;
    char out[128] = {};
    return Vessa::VessaHandler::Instance()->modifyDeviceNetParam_V40(Mac.constData(), password.toLatin1().constData(), &param, out, sizeof out);
}

}

// Most tests come in pairs: the slot ending in _data fills a table and the slot of the same name
// runs once per row, with init() and cleanup() around each row. Qt Test runs the slots in the
// order they are declared, and the export test relies on that.
class ResetPasswordDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. The codec chosen here decides the expected bytes and refusals
    // below: in GB2312 a Chinese character takes two bytes, and the sharp s does not exist.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(loadSkinPictures());
        kelui::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    }

    // Gives each row a fresh device and fresh hooks. The reset must come before the device is
    // added, otherwise the device of the previous row would still be there. A test that needs
    // another device repeats these two steps itself.
    void init()
    {
        VESSA_Test_Reset();
        QCOMPARE(VESSA_Test_AddDevices(deviceText().constData()), 1);
        m_shown.clear();
        WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_shown.append(Shown { message.kind, message.text }); });
        m_chosen.clear();
        // The chooser reads m_chosen and m_chosenFolder when it is called, not when it is
        // installed, so a test may change them between two clicks. An empty answer stands for a
        // cancelled chooser. Each start folder is recorded, for file and folder choosers alike.
        kelui::FilePathButton::SetChooser([this](kelui::FilePathButton::PathKind kind, QWidget*, const QString&, const QString& start, const QString&) {
            m_chooserStarts.append(start);
            return kind == kelui::FilePathButton::PathKind::Folder ? m_chosenFolder : m_chosen;
        });
        // Folder choosers answer with the shared temporary folder unless a test sets its own
        // target.
        m_chosenFolder = m_folder.path();
        m_chooserStarts.clear();
    }

    // Both hooks capture this, so they are removed after each row and no message or chooser can
    // reach the test object through them later.
    void cleanup()
    {
        WarningDialog::setRecorder(nullptr);
        kelui::FilePathButton::SetChooser(nullptr);
    }

    // The items are the texts of the mode box in order, and the pages are the stack indexes they
    // must lead to. The two differ as soon as a way is absent: with e-mail alone, item 1 opens
    // page 3.
    void offersTheDevicesWays_data()
    {
        QTest::addColumn<bool>("guid");
        QTest::addColumn<bool>("questions");
        QTest::addColumn<bool>("email");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("key only") << false << false << false << QStringList { "Key authentication" } << QList<int> { 0 };
        QTest::newRow("questions without GUID") << false << true << false << QStringList { "Key authentication", "question" } << QList<int> { 0, 2 };
        QTest::newRow("e-mail alone") << false << false << true << QStringList { "Key authentication", "email" } << QList<int> { 0, 3 };
        QTest::newRow("every way") << true << true << true << QStringList { "Key authentication", "guid", "question", "email" } << QList<int> { 0, 1, 2, 3 };
    }

    void offersTheDevicesWays()
    {
        QFETCH(bool, guid);
        QFETCH(bool, questions);
        QFETCH(bool, email);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, pages);
        // The five flags after the serial stand for key QR support, channel reset support, and the
        // GUID, question and e-mail ways. The last three arguments are the e-mail reset type, the
        // password rule type and the device's user name.
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, guid, questions, email, 0, 0, QString());
        auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
        auto* stack = part<QStackedWidget>(dialog, "stackedWidget");
        QCOMPARE(modes->count(), items.size());
        // With a single way there is nothing to choose, so the box is expected to be disabled.
        QCOMPARE(modes->isEnabled(), items.size() > 1);
        QCOMPARE(stack->currentIndex(), 0);
        // Walks from the last item to the first because the box already stands at 0. Going up,
        // selecting item 0 first would change nothing and the way back to the key page would go
        // untested.
        for (int i = items.size() - 1; i >= 0; --i) {
            QCOMPARE(modes->itemText(i), items.at(i));
            modes->setCurrentIndex(i);
            QCOMPARE(stack->currentIndex(), pages.at(i));
        }
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Reset Password"));
        QCOMPARE(dialog.size(), QSize(540, 560));
    }

    void keyPageFollowsKeyQrSupport()
    {
        // Without key QR support the key can come only from a file, so the manual choice is
        // hidden, the file choice is checked and the browse button is offered.
        ResetPasswordDialog plain(nullptr, QString::fromLatin1(Serial), false, false, false, false, false, 0, 0, QString());
        // The dialog is not shown in this test, so isVisible() would be false for each widget.
        // isHidden() tells whether the widget itself was hidden, which works without a window.
        QVERIFY(part<QRadioButton>(plain, "m_radioBtnManualInput")->isHidden());
        QVERIFY(part<QRadioButton>(plain, "m_radioBtnAutoInput")->isChecked());
        QVERIFY(!part<QWidget>(plain, "m_btnFilePath")->isHidden());
        QVERIFY(part<QWidget>(plain, "m_btnQRcode")->isHidden());
        QVERIFY(part<QWidget>(plain, "m_checkBoxIPC")->isHidden());

        ResetPasswordDialog full(nullptr, QString::fromLatin1(Serial), true, true, false, false, false, 0, 0, QString());
        QVERIFY(part<QRadioButton>(full, "m_radioBtnManualInput")->isChecked());
        QVERIFY(part<QWidget>(full, "m_btnFilePath")->isHidden());
        // Switching from typing to a file has to bring the browse button back without reopening
        // the dialog.
        part<QRadioButton>(full, "m_radioBtnAutoInput")->setChecked(true);
        QVERIFY(!part<QWidget>(full, "m_btnFilePath")->isHidden());
    }

    // The mode is the page number and the box is the object name of that page's own check box, as
    // each page has a separate one.
    void resetIpcOfferedWhereTheDeviceCanDoIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::newRow("key") << 0 << "m_checkBoxIPC";
        QTest::newRow("GUID file") << 1 << "m_pSynchronizeCheckBox";
        QTest::newRow("security questions") << 2 << "m_pSynchronizeCheckBox_2";
        QTest::newRow("e-mail verification code") << 3 << "emailIsSetIPCCheckBox";
    }

    // Every way offers "Reset IPC" as the key page does, only for a device that can reset its
    // channels: the question and e-mail pages offered it to every device.
    void resetIpcOfferedWhereTheDeviceCanDoIt()
    {
        QFETCH(int, mode);
        QFETCH(QString, box);
        for (const bool ipcResetSupported : { true, false }) {
            ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, ipcResetSupported, true, true, true, 0, 0, QString());
            open(dialog, mode);
            // isVisible() needs the dialog on screen and the page in front, and open() has seen to
            // both. The check therefore also fails when the box sits on a page that is not
            // current.
            QCOMPARE(dialog.findChild<QCheckBox*>(box)->isVisible(), ipcResetSupported);
        }
    }

    // Each row must end in a request that the simulated device accepts. The resetIpc column varies
    // so that the flag in byte 5 is seen both set and clear.
    void resetsByEachWay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("keyFile");
        QTest::addColumn<bool>("resetIpc");
        QTest::newRow("typed secret key") << 0 << false << true;
        QTest::newRow("key file") << 0 << true << false;
        QTest::newRow("GUID file with a NUL in the middle") << 1 << false << true;
        QTest::newRow("security questions") << 2 << false << false;
        QTest::newRow("e-mail verification code") << 3 << false << true;
    }

    void resetsByEachWay()
    {
        QFETCH(int, mode);
        QFETCH(bool, keyFile);
        QFETCH(bool, resetIpc);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
        open(dialog, mode);
        QByteArray expected;
        switch (mode) {
        case 0:
            if (keyFile) {
                // The file choice comes first, since the same line edit holds a typed key in one
                // state and a path in the other.
                part<QRadioButton>(dialog, "m_radioBtnAutoInput")->setChecked(true);
                // The maker's file ends in Windows line ends, which are no part of the key.
                m_chosen = writeFile(QStringLiteral("answer.xml"), ResetKey + "\r\n\r\n");
                // The click goes through the installed chooser, which returns m_chosen, so the
                // path has to be set before the click.
                QTest::mouseClick(part<QWidget>(dialog, "m_btnFilePath"), Qt::LeftButton);
                QCOMPARE(edit(dialog, "m_lineEditFilePath")->text(), m_chosen);
            } else {
                edit(dialog, "m_lineEditFilePath")->setText(QString::fromLatin1(ResetKey));
            }
            part<QCheckBox>(dialog, "m_checkBoxIPC")->setChecked(resetIpc);
            typePasswords(dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", NewPassword);
            // A key file is sent as type 2 with no key text in the request, a typed key as type 3
            // with the key itself from byte 24.
            expected = expectedRequest(keyFile ? 2 : 3, resetIpc, NewPassword.toLatin1());
            if (!keyFile)
                put(expected, 24, ResetKey);
            break;
        case 1:
            // Five more bytes follow the GUID: a NUL and the word tail. The expected request holds
            // only the twelve bytes before the NUL, so what comes after it must not be sent.
            m_chosen = writeFile(QStringLiteral("device.guid"), GuidBytes + QByteArray("\0tail", 5));
            QTest::mouseClick(part<QWidget>(dialog, "m_btnGuidFilePath"), Qt::LeftButton);
            part<QCheckBox>(dialog, "m_pSynchronizeCheckBox")->setChecked(resetIpc);
            typePasswords(dialog, "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", NewPassword);
            expected = expectedRequest(4, resetIpc, NewPassword.toLatin1());
            // The GUID has its own field at byte 540, apart from the key field at 24 that the
            // typed key and the e-mail code share.
            put(expected, 540, GuidBytes);
            break;
        case 2:
            // The device lists its questions in its own order; the answers follow the combos.
            QCOMPARE(part<QComboBox>(dialog, "m_cmbQuestion1")->currentText(), QStringLiteral("You mother's name."));
            QCOMPARE(part<QComboBox>(dialog, "m_cmbQuestion2")->currentText(), QStringLiteral("Your favorite automobile brand."));
            QCOMPARE(part<QComboBox>(dialog, "m_cmbQuestion3")->currentText(), QStringLiteral("The destination of your first flight."));
            // The answers must match the numbers behind the questions: Hedda belongs to 2, Tarvon
            // Rally to 8 and Lisbon to 15. An answer in the wrong row would land in the wrong
            // entry of the request.
            edit(dialog, "m_lineEditAnswer1")->setText(QStringLiteral("Hedda"));
            edit(dialog, "m_lineEditAnswer2")->setText(QStringLiteral("Tarvon Rally"));
            edit(dialog, "m_lineEditAnswer3")->setText(QStringLiteral("Lisbon"));
            typePasswords(dialog, "questionPwdEdit", "questionConfirmPasswordEdit", NewPassword);
            expected = expectedRequest(5, 0, NewPassword.toLatin1());
            putAnswer(expected, 2, "Hedda");
            putAnswer(expected, 8, "Tarvon Rally");
            putAnswer(expected, 15, "Lisbon");
            break;
        case 3:
            // The code as mailed, with the white space a copy from a mail brings along.
            edit(dialog, "emailCodeEdit")->setText(QStringLiteral(" \t") + QString::fromLatin1(EmailCode) + QStringLiteral("  "));
            part<QCheckBox>(dialog, "emailIsSetIPCCheckBox")->setChecked(resetIpc);
            typePasswords(dialog, "emailNewPwdEdit", "emailConfirmPwdEdit", NewPassword);
            expected = expectedRequest(6, resetIpc, NewPassword.toLatin1());
            // The expected code carries no white space, so the dialog has to trim it before it
            // fills the field.
            put(expected, 24, EmailCode);
            break;
        }
        // Opening the page may already have called the device. From here on the log holds only
        // what confirming causes.
        VESSA_Test_ClearCalls();
        confirm(dialog);

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Reset password Succeed."));
        QCOMPARE(m_shown.at(0).kind, 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QList<QByteArray> requests = resetRequests();
        QCOMPARE(requests.size(), 1);
        QByteArray sent = requests.at(0);
        // The path differs from run to run, so it is checked by itself and then zeroed, after
        // which the request can be compared whole. The field is 256 bytes from byte 280 and the
        // path ends at its first NUL.
        if (keyFile) {
            // The request names a working copy that exists only while the call runs.
            const QByteArray copyPath = sent.mid(280, 256).left(sent.mid(280, 256).indexOf('\0'));
            QVERIFY(!copyPath.isEmpty());
            QVERIFY(!QFile::exists(QFile::decodeName(copyPath)));
            QVERIFY(!copyPath.startsWith(QFile::encodeName(QCoreApplication::applicationDirPath())));
            put(sent, 280, QByteArray(256, '\0'));
        }
        QCOMPARE(sent.toHex(), expected.toHex());
        // The request alone does not prove the reset. The device must now accept the new password,
        // and the program's handler must be able to work with it.
        QCOMPARE(VESSA_Test_CheckPassword(Serial.constData(), NewPassword.toLatin1().constData()), 1);
        QVERIFY(passwordChangesNetwork(NewPassword));
    }

    // Rows with forcedError 0 let the simulated device judge the input itself; the others replace
    // its answer by an error number. The device column holds extra keys for deviceText().
    void explainsFailures_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("forcedError");
        QTest::addColumn<QString>("message");
        // One wrong try leaves four in the message, and the rows that lock the device start with a
        // single try left.
        QTest::newRow("wrong GUID") << QByteArray() << 1 << 0 << QStringLiteral("Reset password failed,invalid guid, retry times:4");
        QTest::newRow("wrong answer") << QByteArray() << 2 << 0 << QStringLiteral("Reset password failed,answer error,retry times:4");
        QTest::newRow("wrong verification code") << QByteArray() << 3 << 0 << QStringLiteral("Reset password failed,invalid verification code, retry times:4");
        QTest::newRow("last attempt locks for minutes")
            << QByteArray("retries = 1\nlockMinutes = 5\n") << 1 << 0 << QStringLiteral("Reset password failed,device locked,lock time:5minutes");
        // A lock time of 0 must give the message without a duration, while 5 gives "lock
        // time:5minutes".
        QTest::newRow("lock without end") << QByteArray("retries = 1\nlockMinutes = 0\n") << 1 << 0 << QStringLiteral("Reset password failed,device locked.");
        QTest::newRow("device deny") << QByteArray() << 1 << 2009 << QStringLiteral("Reset password failed,device deny.");
        QTest::newRow("time out") << QByteArray() << 1 << 2011 << QStringLiteral("Reset password failed,time out.");
        // The same error as a wrong code, but forced on the GUID page. The expected count is 0
        // here, against 4 when the device itself refuses the code.
        QTest::newRow("verification code") << QByteArray() << 1 << 2033 << QStringLiteral("Reset password failed,invalid verification code, retry times:0");
        QTest::newRow("other error") << QByteArray() << 1 << 2005 << QStringLiteral("Reset password failed,error id:2005");
    }

    void explainsFailures()
    {
        QFETCH(QByteArray, device);
        QFETCH(int, mode);
        QFETCH(int, forcedError);
        QFETCH(QString, message);
        // init() has already added the default device, so it is removed first and added again with
        // the extra keys of the row.
        VESSA_Test_Reset();
        QCOMPARE(VESSA_Test_AddDevices(deviceText(device).constData()), 1);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
        open(dialog, mode);
        // Points at a field the user filled in. After the failure it must still hold the same
        // text, so that nobody has to enter everything again.
        QLineEdit* kept = nullptr;
        if (mode == 3) {
            // Differs from the right code 83519027 only in its last digit, so it passes the
            // dialog's own checks and is refused by the device.
            edit(dialog, "emailCodeEdit")->setText(QStringLiteral("83519028"));
            typePasswords(dialog, "emailNewPwdEdit", "emailConfirmPwdEdit", NewPassword);
            kept = edit(dialog, "emailCodeEdit");
        } else if (mode == 1) {
            m_chosen = writeFile(QStringLiteral("other.guid"), "GUIDDATA9999");
            QTest::mouseClick(part<QWidget>(dialog, "m_btnGuidFilePath"), Qt::LeftButton);
            typePasswords(dialog, "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", NewPassword);
            kept = edit(dialog, "m_lineEditGuidFilePath");
        } else {
            for (const char* answer : { "m_lineEditAnswer1", "m_lineEditAnswer2", "m_lineEditAnswer3" })
                edit(dialog, answer)->setText(QStringLiteral("wrong"));
            typePasswords(dialog, "questionPwdEdit", "questionConfirmPasswordEdit", NewPassword);
            kept = edit(dialog, "m_lineEditAnswer2");
        }
        const QString keptText = kept->text();
        // The forced result is tied to the reset call by name, so the reads made while the page
        // opened could not have used it up.
        if (forcedError)
            VESSA_Test_ForceNextResult("VESSA_ResetPasswd_V40", Serial.constData(), 0, forcedError);
        confirm(dialog);

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, 2);
        QCOMPARE(m_shown.at(0).text, message);
        // A dialog that was never finished has the result Rejected too, so the result alone would
        // not show that it is still open.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(kept->text(), keptText);
        QCOMPARE(edit(dialog, mode == 1 ? "m_lineEditNewPassword2" : mode == 3 ? "emailNewPwdEdit" : "questionPwdEdit")->text(), NewPassword);
        // After a failed reset the old password must still be the valid one.
        QCOMPARE(VESSA_Test_CheckPassword(Serial.constData(), "Old#Pass1"), 1);
    }

    // A row with an empty message expects the request to be sent; any other row expects that
    // message and no request. The rule type alone decides the rule: 0 and 9 ask for two kinds of
    // characters and forbid admin, while 1 to 3 ask for three kinds and forbid the device's user
    // name.
    void checksPasswordByRule_data()
    {
        QTest::addColumn<int>("ruleType");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        const QString twoKinds = QStringLiteral("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
                                                "character for your password with at least two kinds of them contained.");
        const QString threeKinds = QStringLiteral("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
                                                  "character for your password with at least three kinds of them contained.");
        const QString userName = QStringLiteral("The password can not contain userName.");
        const QString sent;
        QTest::newRow("rule 1, three kinds") << 0 << QString() << 0 << "Abcdefg1"
                                             << "Abcdefg1"
                                             << "Strong" << sent;
        QTest::newRow("rule 1, four kinds") << 0 << QString() << 0 << "Ab1!Ab1!"
                                            << "Ab1!Ab1!"
                                            << "Strong" << sent;
        // Lower case and digits are two kinds, enough under rule type 0 though rated Weak. The
        // same password under rule type 2 further down gets no rating and is refused.
        QTest::newRow("rule 1, digits and lower case") << 0 << QString() << 0 << "abcd1234"
                                                       << "abcd1234"
                                                       << "Weak" << sent;
        QTest::newRow("rule 1, lower case only") << 0 << QString() << 0 << "abcdefgh"
                                                 << "abcdefgh"
                                                 << "" << twoKinds;
        QTest::newRow("rule 1, admin in mixed case") << 0 << QString() << 0 << "xAdMin12"
                                                     << "xAdMin12"
                                                     << "Strong" << userName;
        // The password breaks two rules at once, as it also contains admin. Only the mismatch may
        // be reported, which pins the order of the checks.
        QTest::newRow("rule 1, mismatch comes first") << 0 << QString() << 0 << "xAdMin12"
                                                      << "xAdMin13"
                                                      << "Strong" << QStringLiteral("The password you typed do not match.");
        QTest::newRow("empty confirmation") << 0 << QString() << 0 << "Abcdefg1"
                                            << ""
                                            << "Strong" << QStringLiteral("The password can not be empty.");
        QTest::newRow("rule 0, four kinds") << 1 << "operator" << 2 << "Ab1!Ab1!"
                                            << "Ab1!Ab1!"
                                            << "Strong" << sent;
        QTest::newRow("rule 0, three kinds pass") << 3 << "operator" << 1 << "Abcdefg1"
                                                  << "Abcdefg1"
                                                  << "Strong" << sent;
        QTest::newRow("rule 0, two kinds") << 2 << "operator" << 0 << "abcd1234"
                                           << "abcd1234"
                                           << "" << threeKinds;
        // The user name Keeper is found inside xkeePER1A, so the comparison ignores case and looks
        // at any place in the password.
        QTest::newRow("rule 0, the device's user name") << 1 << "Keeper" << 0 << "xkeePER1A"
                                                        << "xkeePER1A"
                                                        << "Strong" << userName;
        QTest::newRow("rule 0, admin is allowed") << 1 << "operator" << 0 << "Admin#123"
                                                  << "Admin#123"
                                                  << "Strong" << sent;
        // An empty text is contained in every text, so a plain search for the user name would
        // refuse each password of a device that reports none.
        QTest::newRow("rule 0, no user name") << 1 << "" << 0 << "Abcdefg1"
                                              << "Abcdefg1"
                                              << "Strong" << sent;
        QTest::newRow("unknown rule type keeps the fixed user name") << 9 << "operator" << 0 << "abcd1234"
                                                                     << "abcd1234"
                                                                     << "Weak" << sent;
        // GB2312 does have the accented e, so this is not a codec refusal. The GUID page has a
        // narrower set of characters than the key page, which sends the same password in the next
        // row.
        QTest::newRow("GUID page, accented letter") << 0 << QString() << 1 << QStringLiteral("Abcdef\u00e91") << QStringLiteral("Abcdef\u00e91") << "Strong"
                                                    << QStringLiteral("8 to 16 digits. The combination should contain at least two of the following types: "
                                                                      "numbers, upper case letters, lower case letters, special characters "
                                                                      "(!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~ and space.");
        QTest::newRow("key page, accented letter is sent")
            << 0 << QString() << 0 << QStringLiteral("Abcdef\u00e91") << QStringLiteral("Abcdef\u00e91") << "Strong" << sent;
        // The toolkit's codec is GB2312 here, which has no sharp s.
        const QString notCarried = QStringLiteral("The password contains characters the device cannot accept.");
        for (int mode : { 0, 1, 2 })
            QTest::addRow("page %d, a letter the codec cannot carry", mode)
                << 0 << QString() << mode << QStringLiteral("Stra\u00dfe12") << QStringLiteral("Stra\u00dfe12") << "Strong" << notCarried;
        const QString edgeSpace = QStringLiteral("The password can not begin or end with a space.");
        QTest::newRow("GUID page, a space at the end") << 0 << QString() << 1 << "Abcdefg1 "
                                                       << "Abcdefg1 "
                                                       << "Strong" << edgeSpace;
        QTest::newRow("question page, a space at the start") << 0 << QString() << 2 << " Abcdefg1"
                                                             << " Abcdefg1"
                                                             << "Strong" << edgeSpace;
        // Spaces at the edges are refused on the GUID and question pages but not here, and the key
        // page must not trim them either.
        QTest::newRow("key page, spaces are sent as typed") << 0 << QString() << 0 << " Abcdefg1 "
                                                            << " Abcdefg1 "
                                                            << "Strong" << sent;
    }

    void checksPasswordByRule()
    {
        QFETCH(int, ruleType);
        QFETCH(QString, userName);
        QFETCH(int, mode);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, level);
        QFETCH(QString, message);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, false, 0, char(ruleType), userName);
        open(dialog, mode);
        // Indexed by mode: the new password, its confirmation and the label with the rating. There
        // is no row for mode 3, since this dialog is built without the e-mail way.
        const char* const passwordInputs[][3] = {
            { "m_lineEditNewPassword", "m_lineEditConfirmPassword", "m_labelLevel" },
            { "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", "m_labelLevel_2" },
            { "questionPwdEdit", "questionConfirmPasswordEdit", "m_labelLevel_question" },
        };
        if (mode == 0) {
            // Each way gets input the device will refuse. A request that does go out then ends in
            // a failure message and never changes the device's password.
            edit(dialog, "m_lineEditFilePath")->setText(QStringLiteral("wrong key"));
        } else if (mode == 1) {
            edit(dialog, "m_lineEditGuidFilePath")->setText(writeFile(QStringLiteral("rule.guid"), "GUIDDATA9999"));
        } else {
            for (const char* answer : { "m_lineEditAnswer1", "m_lineEditAnswer2", "m_lineEditAnswer3" })
                edit(dialog, answer)->setText(QStringLiteral("wrong"));
        }
        edit(dialog, passwordInputs[mode][0])->setText(password);
        edit(dialog, passwordInputs[mode][1])->setText(confirmation);
        // Checked before confirming, because the rating follows the typed text and does not wait
        // for the button.
        QCOMPARE(part<QLabel>(dialog, passwordInputs[mode][2])->text(), level);
        // This label is expected only for the rule types 1 to 3, the ones with the stricter rule.
        QCOMPARE(part<QWidget>(dialog, "keyUSLabel")->isHidden(), ruleType == 0 || ruleType > 3);
        VESSA_Test_ClearCalls();
        confirm(dialog);

        QVERIFY(!m_shown.isEmpty());
        // The ways fail with different texts, so only their common beginning is compared. The
        // single logged request is what shows that the password passed.
        if (message.isEmpty()) {
            QCOMPARE(resetRequests().size(), 1);
            QVERIFY(m_shown.at(0).text.startsWith(QStringLiteral("Reset password failed,")));
        } else {
            QCOMPARE(m_shown.at(0).text, message);
            QVERIFY(resetRequests().isEmpty());
        }
    }

    // The three rows cover a read that fails, a device without questions and a device with three.
    // An empty message stands for the case in which nothing is reported.
    void readsQuestionsOncePerDialog_data()
    {
        QTest::addColumn<bool>("questionsSet");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("message");
        QTest::newRow("state 0: not readable") << true << true << QStringLiteral("Get questions failed.");
        QTest::newRow("state 1: not set") << false << false << QStringLiteral("Please set questions first.");
        QTest::newRow("state 2: three set") << true << false << QString();
    }

    void readsQuestionsOncePerDialog()
    {
        QFETCH(bool, questionsSet);
        QFETCH(bool, readFails);
        QFETCH(QString, message);
        VESSA_Test_Reset();
        QByteArray text = deviceText();
        // Cuts the text at the first question line. That also drops the e-mail keys behind it,
        // which does no harm as this dialog has no e-mail page. The word questions among the
        // capabilities does not match, because the search includes the space and the equals sign.
        if (!questionsSet)
            text = text.left(text.indexOf("question = "));
        QCOMPARE(VESSA_Test_AddDevices(text.constData()), 1);
        if (readFails)
            VESSA_Test_ForceNextResult("VESSA_GetDeviceConfig", Serial.constData(), 0, 2011);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, true, false, 0, 0, QString());
        auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
        // Enters the page twice. The message must come again at the second entry, so the count
        // equals the entry number, and the answer typed below must be gone by then.
        for (int entry = 1; entry <= 2; ++entry) {
            modes->setCurrentIndex(1);
            QVERIFY(edit(dialog, "m_lineEditAnswer1")->text().isEmpty());
            QCOMPARE(part<QWidget>(dialog, "m_pFrameSecurityQuestion")->isEnabled(), message.isEmpty());
            // The question boxes show what the device holds and stay locked even when the page can
            // be used.
            QVERIFY(!part<QComboBox>(dialog, "m_cmbQuestion3")->isEnabled());
            QCOMPARE(m_shown.size(), message.isEmpty() ? 0 : entry);
            if (!message.isEmpty())
                QCOMPARE(m_shown.last().text, message);
            edit(dialog, "m_lineEditAnswer1")->setText(QStringLiteral("typed"));
            modes->setCurrentIndex(0);
        }
        const QList<LoggedCall> reads = loggedCallsNamed(QStringLiteral("VESSA_GetDeviceConfig"));
        // Two entries, one read: the dialog keeps the outcome of the first read, whether good or
        // bad, for as long as it lives.
        QCOMPARE(reads.size(), 1);
        // The second argument is the command, and 6 is the one that reads the questions.
        QCOMPARE(reads.at(0).args.value(1), le32(6));
        modes->setCurrentIndex(1);
        const QStringList shownQuestions { part<QComboBox>(dialog, "m_cmbQuestion1")->currentText(), part<QComboBox>(dialog, "m_cmbQuestion2")->currentText(),
            part<QComboBox>(dialog, "m_cmbQuestion3")->currentText() };
        const QString first = QStringLiteral("You father's name.");
        const QStringList deviceQuestions { "You mother's name.", "Your favorite automobile brand.", "The destination of your first flight." };
        // Without questions from the device the three boxes all stay at the first text of the
        // fixed list.
        const QStringList firstOnly { first, first, first };
        QCOMPARE(shownQuestions, message.isEmpty() ? deviceQuestions : firstOnly);
    }

    // The same button reads the key with command 2 when key QR codes are supported and with
    // command 1 otherwise.
    void exportsKeyAndShowsItsQrCode_data()
    {
        QTest::addColumn<bool>("qrKey");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("key QR supported: command 2") << true << 2 << KeyData;
        QTest::newRow("plain key: command 1") << false << 1 << KeyData;
        // Sixteen characters repeated 24 times make exactly 384 bytes, and the first 256 of them
        // fill the shorter field. No NUL ends such a key, so the export must stop at the size of
        // the field and still lose no byte.
        const QByteArray digits = QByteArray("0123456789ABCDEF").repeated(24);
        QTest::newRow("key QR supported: a key that fills its 384 bytes") << true << 2 << digits.left(384);
        QTest::newRow("plain key: a key that fills its 256 bytes") << false << 1 << digits.left(256);
    }

    void exportsKeyAndShowsItsQrCode()
    {
        QFETCH(bool, qrKey);
        QFETCH(int, command);
        QFETCH(QByteArray, key);
        // Only the long keys need a device of their own; the extra line replaces the default
        // keyData.
        if (key != KeyData) {
            VESSA_Test_Reset();
            QCOMPARE(VESSA_Test_AddDevices(deviceText("keyData = " + key + "\n").constData()), 1);
        }
        // A new folder for each row. File names carry the time only to the minute, so two rows in
        // one folder could ask for the same name.
        QTemporaryDir target(m_folder.filePath(QStringLiteral("export-XXXXXX")));
        m_chosenFolder = target.path();
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), qrKey, true, false, false, false, 0, 0, QString());
        open(dialog, 0);
        VESSA_Test_ClearCalls();
        // The chooser's start folder is remembered beyond a single dialog, so the first row has to
        // be the first key export of the whole run. A test with a successful key export placed
        // above this one would break the check of the home folder.
        QTest::mouseClick(part<QWidget>(dialog, "m_btnExport"), Qt::LeftButton);

        // The first export of the process starts in the home folder.
        if (qrKey && key == KeyData)
            QCOMPARE(m_chooserStarts.value(0), QDir::homePath());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Exported."));
        const QFileInfoList files = QDir(target.path()).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // The twelve digits are the time as yyyyMMddHHmm.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^VC-R2140_KEY_01-\\d{12}\\.xml$")).match(files.at(0).fileName()).hasMatch(), qPrintable(files.at(0).fileName()));
        // Read and write for the owner and nothing for anybody else, which is mode 0600. Qt
        // reports the same rights under Owner and again under User when the file belongs to the
        // current user.
        QCOMPARE(files.at(0).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QFile exported(files.at(0).filePath());
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), key);
        const QList<LoggedCall> reads = loggedCallsNamed(QStringLiteral("VESSA_GetDeviceConfig"));
        QCOMPARE(reads.size(), 1);
        // The logged serial includes the NUL that ends it.
        QCOMPARE(reads.at(0).args.value(0), Serial + '\0');
        QCOMPARE(reads.at(0).args.value(1), le32(command));

        // The chooser reopens where the user left it.
        m_chosenFolder.clear();
        QTest::mouseClick(part<QWidget>(dialog, "m_btnExport"), Qt::LeftButton);
        QCOMPARE(m_chooserStarts.value(1), target.path());
        // The chooser was cancelled, so the count must still stand at the one message of the first
        // export.
        QCOMPARE(m_shown.size(), 1);

        if (qrKey) {
            QTest::mouseClick(part<QWidget>(dialog, "m_btnQRcode"), Qt::LeftButton);
            QCOMPARE(part<QLabel>(dialog, "m_labelQcCode")->pixmap(Qt::ReturnByValue).width(), 108);
            // The first click has put a picture in place. A second read that fails must report the
            // error and leave that picture where it is.
            VESSA_Test_ForceNextResult("VESSA_GetDeviceConfig", Serial.constData(), 0, 2009);
            QTest::mouseClick(part<QWidget>(dialog, "m_btnQRcode"), Qt::LeftButton);
            QCOMPARE(m_shown.last().text, QStringLiteral("Generate QR code error."));
            QVERIFY(!part<QLabel>(dialog, "m_labelQcCode")->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    void failedKeyExportNamesTheError()
    {
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, false, 0, 0, QString());
        open(dialog, 0);
        VESSA_Test_ForceNextResult("VESSA_GetDeviceConfig", Serial.constData(), 0, 2009);
        QTest::mouseClick(part<QWidget>(dialog, "m_btnExport"), Qt::LeftButton);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Get key error.Device rejected."));
        // The target is the shared folder, where other tests leave files such as answer.xml. Only
        // names with the serial's KEY_01 in them could come from this export.
        QVERIFY(QDir(m_chosenFolder).entryList({ QStringLiteral("*.xml") }, QDir::Files).filter(QStringLiteral("KEY_01")).isEmpty());
    }

    void marksClearOnPressAndPasteIsRefused()
    {
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, false, 0, 0, QString());
        open(dialog, 0);
        auto* key = part<kelui::MultiStateLineEdit>(dialog, "m_lineEditFilePath");
        auto* newPassword = part<kelui::MultiStateLineEdit>(dialog, "m_lineEditNewPassword");
        // A key is present, so the empty password is the first thing left to complain about.
        key->setText(QStringLiteral("key"));
        confirm(dialog);
        QCOMPARE(m_shown.last().text, QStringLiteral("The password can not be empty."));
        QCOMPARE(newPassword->property("state").toString(), QStringLiteral("Error"));
        QVERIFY(!part<QLabel>(dialog, "m_labelHintNewPassword")->pixmap(Qt::ReturnByValue).isNull());
        // One press has to clear both marks, the state of the field and the hint picture beside
        // it.
        QTest::mouseClick(newPassword, Qt::LeftButton);
        QCOMPARE(newPassword->property("state").toString(), QStringLiteral("Normal"));
        QVERIFY(part<QLabel>(dialog, "m_labelHintNewPassword")->pixmap(Qt::ReturnByValue).isNull());

        QApplication::clipboard()->setText(QStringLiteral("Pasted#123"));
        newPassword->setFocus();
        // Ctrl+V must leave the field empty, and the typing after it shows that only pasting is
        // refused, not all key input.
        QTest::keyClick(newPassword, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(newPassword->text().isEmpty());
        QTest::keyClicks(newPassword, QStringLiteral("Typed#123"));
        QCOMPARE(newPassword->text(), QStringLiteral("Typed#123"));
        // The answers are not passwords: pasting there works.
        part<QComboBox>(dialog, "m_cmbSecurityMode")->setCurrentIndex(2);
        // Uses the same clipboard text as above, so the field makes the difference and not the
        // content.
        QTest::keyClick(edit(dialog, "m_lineEditAnswer1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit(dialog, "m_lineEditAnswer1")->text(), QStringLiteral("Pasted#123"));
    }

    void refusesPasswordTooLongForItsField()
    {
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, false, 0, 0, QString());
        open(dialog, 0);
        edit(dialog, "m_lineEditFilePath")->setText(QString::fromLatin1(ResetKey));
        // Eleven characters, but eighteen bytes in the toolkit's codec: the device's field holds sixteen.
        const QString wide = QStringLiteral("Ab1\u5bc6\u7801\u5bc6\u7801\u5bc6\u7801\u5bc6!");
        // The count is 3 for Ab1, 14 for the seven Chinese characters and 1 for the exclamation
        // mark, 18 bytes in all. As 11 characters the password lies within the range of 8 to 16,
        // so the size in bytes has to be checked separately.
        typePasswords(dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", wide);
        VESSA_Test_ClearCalls();
        confirm(dialog);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("The password is too long for the device."));
        QVERIFY(resetRequests().isEmpty());
    }

    // The answer is the object name of the button to click, or Escape for the key. The last column
    // tells whether the e-mail page may open afterwards.
    void emailWayAsksForTheNoticeFirst_data()
    {
        QTest::addColumn<int>("emailResetType");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("entered");
        QTest::newRow("type 0: no notice") << 0 << QString() << true;
        QTest::newRow("type 2, NEXT") << 2 << "nextBtn" << true;
        QTest::newRow("type 2, CLOSE") << 2 << "closeBtn" << false;
        QTest::newRow("type 2, Escape") << 2 << "Escape" << false;
    }

    void emailWayAsksForTheNoticeFirst()
    {
        QFETCH(int, emailResetType);
        QFETCH(QString, answer);
        QFETCH(bool, entered);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, true, emailResetType, 0, QString());
        open(dialog, 0);
        // Must exist before the mode changes: the notice is modal and runs inside
        // setCurrentIndex(), which returns only after the notice is answered.
        ModalAnswerer<VessaTool::EmailSecurityTipDialog> answerer([&answer](VessaTool::EmailSecurityTipDialog* notice, int) {
            if (answer == QLatin1String("Escape"))
                QTest::keyClick(notice, Qt::Key_Escape);
            else
                notice->findChild<QPushButton*>(answer)->click();
        });
        auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
        VESSA_Test_ClearCalls();
        // The second round shows that an earlier answer is not remembered, whether it was a yes or
        // a no.
        for (int entry = 1; entry <= 2; ++entry) {
            edit(dialog, "m_lineEditFilePath")->setText(QStringLiteral("typed key"));
            modes->setCurrentIndex(1);
            // The notice comes at every entry; declined, the key page is back and fresh.
            QCOMPARE(answerer.runs, emailResetType == 2 ? entry : 0);
            QCOMPARE(modes->currentIndex(), entered ? 1 : 0);
            QCOMPARE(part<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), entered ? 3 : 0);
            // Going on to the e-mail page leaves the typed key alone, while declining empties it.
            QCOMPARE(edit(dialog, "m_lineEditFilePath")->text().isEmpty(), !entered);
            modes->setCurrentIndex(0);
        }
        // Two notices were shown but one object is found, so the dialog makes the notice once and
        // uses it again.
        QCOMPARE(dialog.findChildren<VessaTool::EmailSecurityTipDialog*>().size(), emailResetType == 2 ? 1 : 0);
        // The device is asked for its request at each accepted entry. After a declined notice it
        // must not be asked at all.
        QCOMPARE(loggedCallsNamed(QStringLiteral("VESSA_GetDeviceConfig")).size(), entered ? 2 : 0);
        QVERIFY(m_shown.isEmpty());
    }

    // The page column is the inner stack of the e-mail page. Index 0 needs both a request and a
    // reserved address; if either is missing, index 1 is shown.
    void showsTheDevicesEmailRequest_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reservedEmail");
        QTest::addColumn<int>("page");
        QTest::newRow("request and reserved address") << QByteArray() << EmailRequest << ReservedEmail << 0;
        QTest::newRow("no reserved address") << QByteArray("reservedEmail =\n") << EmailRequest << QByteArray() << 1;
        QTest::newRow("no request") << QByteArray("emailQrText =\n") << QByteArray() << ReservedEmail << 1;
        QTest::newRow("an address that looks like markup")
            << QByteArray("reservedEmail = <b>me</b>@example.com\n") << EmailRequest << QByteArray("<b>me</b>@example.com") << 0;
    }

    void showsTheDevicesEmailRequest()
    {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reservedEmail);
        QFETCH(int, page);
        VESSA_Test_Reset();
        QCOMPARE(VESSA_Test_AddDevices(deviceText(device).constData()), 1);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, true, 0, 0, QString());
        open(dialog, 3);

        const QList<LoggedCall> reads = loggedCallsNamed(QStringLiteral("VESSA_GetDeviceConfig"));
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.at(0).args.value(0), Serial + '\0');
        // Command 21 reads the e-mail data. The checks below pin the other arguments: the third is
        // null and the fifth is 652 zero bytes at the time of the call.
        QCOMPARE(reads.at(0).args.value(1), le32(21));
        QVERIFY(reads.at(0).args.value(2).isNull());
        QCOMPARE(reads.at(0).args.value(4), QByteArray(652, '\0'));
        QCOMPARE(part<QStackedWidget>(dialog, "emailStackWidget")->currentIndex(), page);
        QCOMPARE(part<QLabel>(dialog, "companyEmailLabel")->text(), QString::fromLatin1(ServiceMailbox));
        auto* reserved = part<QLabel>(dialog, "reservedEmailLabel");
        QCOMPARE(reserved->text(), QString::fromLatin1(reservedEmail));
        // Plain text keeps an address such as <b>me</b>@example.com visible as it was sent, where
        // automatic detection could show it as bold text.
        QCOMPARE(reserved->textFormat(), Qt::PlainText);
        // In the row without a request the expected picture is what the encoder makes of an empty
        // text.
        QCOMPARE(shownQrCode(dialog), qrCode(request));
        QVERIFY(m_shown.isEmpty());
    }

    // A row with sentCode expects one request with these bytes in the code field; a row without it
    // expects the dialog to refuse before any call.
    void emailConfirmChecksFirst_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("sentCode");
        const QString wrongCode = QStringLiteral("Reset password failed,invalid verification code, retry times:4");
        const QString emptyCode = QStringLiteral("The email code can not be empty.");
        QTest::newRow("no request to answer") << QByteArray("emailQrText =\n") << QString::fromLatin1(EmailCode) << NewPassword
                                              << QStringLiteral("Generate QR code error.") << QByteArray();
        // The passwords of this row are valid, so the code alone is at fault. The row after the
        // spaces leaves the passwords empty too and still expects the message about the code.
        QTest::newRow("empty code") << QByteArray() << QString() << NewPassword << emptyCode << QByteArray();
        QTest::newRow("a code of spaces") << QByteArray() << QStringLiteral("   ") << NewPassword << emptyCode << QByteArray();
        QTest::newRow("the code comes before the passwords") << QByteArray() << QString() << QString() << emptyCode << QByteArray();
        QTest::newRow("passwords that differ") << QByteArray() << QString::fromLatin1(EmailCode) << QStringLiteral("New#Pass23")
                                               << QStringLiteral("The password you typed do not match.") << QByteArray();
        // 128 characters of two bytes each fill the 256-byte field to the last byte; one more does not fit.
        const QString wide = QString(128, QChar(0x7801));
        // Each of the 128 NULs is replaced by the two bytes C2 EB, the GB2312 form of U+7801,
        // which gives 256 bytes. The device answers that the code is wrong, which shows that the
        // full field was sent.
        QTest::newRow("a wide code that fills its field")
            << QByteArray() << wide << NewPassword << wrongCode << QByteArray(128, '\0').replace('\0', "\xc2\xeb");
        QTest::newRow("a wide code too long for its field")
            << QByteArray() << wide + QChar(0x7801) << NewPassword << QStringLiteral("The email code is too long for the device.") << QByteArray();
        // A missing reserved address does not stop the dialog. The request goes out and the
        // refusal comes from the device.
        QTest::newRow("no reserved address: still sent") << QByteArray("reservedEmail =\n") << QString::fromLatin1(EmailCode) << NewPassword
                                                         << QStringLiteral("Reset password failed,device deny.") << EmailCode;
    }

    void emailConfirmChecksFirst()
    {
        QFETCH(QByteArray, device);
        QFETCH(QString, code);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QByteArray, sentCode);
        VESSA_Test_Reset();
        QCOMPARE(VESSA_Test_AddDevices(deviceText(device).constData()), 1);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, true, 0, 0, QString());
        open(dialog, 3);
        edit(dialog, "emailCodeEdit")->setText(code);
        // The new password is left empty only in the row where both the code and the confirmation
        // are empty.
        edit(dialog, "emailNewPwdEdit")->setText(code.isEmpty() && confirmation.isEmpty() ? QString() : NewPassword);
        edit(dialog, "emailConfirmPwdEdit")->setText(confirmation);
        VESSA_Test_ClearCalls();
        confirm(dialog);

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, 2);
        QCOMPARE(m_shown.at(0).text, message);
        const QList<QByteArray> requests = resetRequests();
        QCOMPARE(requests.size(), sentCode.isEmpty() ? 0 : 1);
        // The code field runs from byte 24 to 279 and must be zero behind the code. For the
        // 256-byte code no padding is left to compare.
        if (!sentCode.isEmpty())
            QCOMPARE(requests.at(0).mid(24, 256), sentCode + QByteArray(256 - sentCode.size(), '\0'));
        QVERIFY(dialog.isVisible());
        // The field keeps what was typed, spaces included, although the code is trimmed for the
        // check.
        QCOMPARE(edit(dialog, "emailCodeEdit")->text(), code);
    }

    void emailRequestIsReadAtEveryEntry()
    {
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, true, 0, 0, QString());
        open(dialog, 3);
        QCOMPARE(shownQrCode(dialog), qrCode(EmailRequest));

        // The device makes a new request meanwhile: coming back shows it.
        VESSA_Test_Reset();
        const QByteArray second = "VRQ1:VC-R2140/KEY 01:SECOND-REQUEST";
        QCOMPARE(VESSA_Test_AddDevices(deviceText("emailQrText = " + second + "\n").constData()), 1);
        auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
        // The box has only two items here, key and e-mail. Leaving the page and coming back is
        // what triggers the new read.
        modes->setCurrentIndex(0);
        modes->setCurrentIndex(1);
        QCOMPARE(shownQrCode(dialog), qrCode(second));

        // A failed read keeps what the page showed, but leaves nothing to confirm or export.
        modes->setCurrentIndex(0);
        VESSA_Test_ForceNextResult("VESSA_GetDeviceConfig", Serial.constData(), 0, 2009);
        modes->setCurrentIndex(1);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Generate QR code error."));
        // The address and the picture are still those of the last good read, so the page alone
        // does not show that confirming is blocked.
        QCOMPARE(part<QLabel>(dialog, "reservedEmailLabel")->text(), QString::fromLatin1(ReservedEmail));
        QCOMPARE(shownQrCode(dialog), qrCode(second));
        edit(dialog, "emailCodeEdit")->setText(QString::fromLatin1(EmailCode));
        typePasswords(dialog, "emailNewPwdEdit", "emailConfirmPwdEdit", NewPassword);
        VESSA_Test_ClearCalls();
        confirm(dialog);
        QCOMPARE(m_shown.last().text, QStringLiteral("Generate QR code error."));
        QVERIFY(resetRequests().isEmpty());

        QTemporaryDir target(m_folder.filePath(QStringLiteral("no-request-XXXXXX")));
        m_chosenFolder = target.path();
        QTest::mouseClick(part<QWidget>(dialog, "exportEmailCodeBtn"), Qt::LeftButton);
        // The export names the error of the failed read: 2009 reads as "Device rejected." here, as
        // it does for the key export.
        QCOMPARE(m_shown.last().text, QStringLiteral("Get key error.Device rejected."));
        QVERIFY(QDir(target.path()).isEmpty());
    }

    // Lets each of the three exports fail while it writes. A file that was created but not filled
    // must be removed again, so the folder has to be empty at the end.
    void exportsOnAFullDiskLeaveNoFile()
    {
        QTemporaryDir target(m_folder.filePath(QStringLiteral("full-XXXXXX")));
        m_chosenFolder = target.path();
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, true, 0, 0, QString());
        QStringList shown;
        for (int mode : { 0, 3 }) {
            open(dialog, mode);
            // A limit of 0 bytes makes any write fail. It lasts for one round of the loop, so the
            // next page is opened without it.
            const FileSizeLimit full(0);
            QVERIFY(full.isSet());
            if (mode == 0) {
                QTest::mouseClick(part<QWidget>(dialog, "m_btnExport"), Qt::LeftButton);
            } else {
                QTest::mouseClick(part<QWidget>(dialog, "m_btnSaveEmailQrcode"), Qt::LeftButton);
                QTest::mouseClick(part<QWidget>(dialog, "exportEmailCodeBtn"), Qt::LeftButton);
            }
            // open() clears m_shown at the start of the next round, so the texts are gathered here
            // first.
            for (const auto& message : qAsConst(m_shown))
                shown << message.text;
        }
        QCOMPARE(shown,
            QStringList(
                { QStringLiteral("Create device key file error."), QStringLiteral("Save QR code error."), QStringLiteral("Create device key file error.") }));
        QVERIFY(QDir(target.path()).isEmpty());
    }

    void exportsTheEmailRequest()
    {
        QTemporaryDir target(m_folder.filePath(QStringLiteral("email-XXXXXX")));
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, false, true, 0, 0, QString());
        open(dialog, 3);

        // Cancelled choosers do nothing.
        m_chosenFolder.clear();
        QTest::mouseClick(part<QWidget>(dialog, "m_btnSaveEmailQrcode"), Qt::LeftButton);
        QTest::mouseClick(part<QWidget>(dialog, "exportEmailCodeBtn"), Qt::LeftButton);
        QVERIFY(m_shown.isEmpty());

        m_chosenFolder = target.path();
        QTest::mouseClick(part<QWidget>(dialog, "m_btnSaveEmailQrcode"), Qt::LeftButton);
        QTest::mouseClick(part<QWidget>(dialog, "exportEmailCodeBtn"), Qt::LeftButton);
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Saved."));
        QCOMPARE(m_shown.at(1).text, QStringLiteral("Exported."));
        QCOMPARE(m_shown.at(1).kind, 0);
        // Neither export moves the remembered folder.
        QCOMPARE(m_chooserStarts.size(), 4);
        QCOMPARE(QSet<QString>(m_chooserStarts.begin(), m_chooserStarts.end()).size(), 1);
        QVERIFY(m_chooserStarts.at(3) != target.path());

        const QFileInfoList files = QDir(target.path()).entryInfoList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        const QRegularExpression name(QStringLiteral("^VC-R2140_KEY_01-\\d{12}\\.(BMP|xml)$"));
        for (const QFileInfo& file : files) {
            QVERIFY2(name.match(file.fileName()).hasMatch(), qPrintable(file.fileName()));
            QCOMPARE(file.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        }
        // The two files are told apart by suffix and not by order. The minute in the name may
        // change between the two exports, and then the time decides which sorts first.
        const QString picture = files.at(0).suffix() == QLatin1String("BMP") ? files.at(0).filePath() : files.at(1).filePath();
        const QString request = files.at(0).suffix() == QLatin1String("xml") ? files.at(0).filePath() : files.at(1).filePath();
        QImage saved;
        QVERIFY(saved.load(picture, "BMP"));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), qrCode(EmailRequest));
        QFile requestFile(request);
        QVERIFY(requestFile.open(QIODevice::ReadOnly));
        QCOMPARE(requestFile.readAll(), EmailRequest);

        // An export never replaces a file: whatever minute the next save falls in, its name is taken.
        const QDateTime now = QDateTime::currentDateTime();
        // Two names are enough as long as the save follows within a minute. At 10:07:59 the names
        // end in 1007 and 1008, so a save that falls just after the full minute still finds its
        // name taken. A name that exists already is left alone, since it may be the picture saved
        // above.
        for (const QDateTime& time : { now, now.addSecs(60) }) {
            QFile taken(target.filePath(QStringLiteral("VC-R2140_KEY_01-") + time.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".BMP")));
            if (!taken.exists()) {
                QVERIFY(taken.open(QIODevice::WriteOnly));
                taken.write("taken");
            }
        }
        QTest::mouseClick(part<QWidget>(dialog, "m_btnSaveEmailQrcode"), Qt::LeftButton);
        QCOMPARE(m_shown.last().text, QStringLiteral("Save QR code error."));
        QCOMPARE(m_shown.last().kind, 2);
        // The refused save must have left the earlier picture as it was.
        QVERIFY(saved.load(picture, "BMP"));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), qrCode(EmailRequest));
    }

    // Positions say where in the device's reply the numbers stand. The asked column lists the
    // numbers the page must take over; when it is empty the whole reply is refused.
    void questionNumbersComeFromTheFixedList_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("asked");
        const QString unreadable = QStringLiteral("Get questions failed.");
        // The entry of an answer starts at 676 + 392 times the number, so only 1 to 15 can be
        // accepted. Number 40 would start at 16356, past the 14256 bytes of the request, and -1
        // would start at 284, inside the path field that begins at 280.
        const QList<int> first3 { 0, 1, 2 };
        // Numbers measured to write past the request, over its other fields, or to drop an answer.
        for (int hostile : { 0x17FFFFFF, 514957810, 2147483647, 10956549, 40, 16, 0, -1 })
            QTest::addRow("number %d", hostile) << first3 << QList<int> { 2, hostile, 15 } << unreadable << QList<int>();
        // Two answers to question 8 would share the entry at 676 + 3136 = 3812, and the second
        // would overwrite the first.
        QTest::newRow("a number named twice") << first3 << QList<int> { 8, 2, 8 } << unreadable << QList<int>();
        // Three good numbers come first, yet one bad number among the positions read spoils the
        // reply.
        QTest::newRow("a hostile number among four") << QList<int> { 0, 1, 2, 3 } << QList<int> { 1, 2, 3, 40 } << unreadable << QList<int>();
        // The page keeps the order of the reply and does not sort by number.
        QTest::newRow("the edges 1 and 15") << first3 << QList<int> { 15, 1, 7 } << QString() << QList<int> { 15, 1, 7 };
        QTest::newRow("numbers at their own positions") << QList<int> { 1, 7, 14 } << QList<int> { 1, 7, 14 } << QString() << QList<int> { 1, 7, 14 };
        QTest::newRow("the last positions read") << QList<int> { 12, 13, 14 } << QList<int> { 3, 1, 15 } << QString() << QList<int> { 3, 1, 15 };
        // Only the positions 0 to 14 are read, so two questions are found, one short of the three
        // needed.
        QTest::newRow("position 15 is not read") << QList<int> { 0, 1, 15 } << QList<int> { 1, 2, 3 } << QStringLiteral("Please set questions first.")
                                                 << QList<int>();
        QTest::newRow("a hostile number at position 15 is not read")
            << QList<int> { 0, 1, 2, 15 } << QList<int> { 4, 5, 6, 0x17FFFFFF } << QString() << QList<int> { 4, 5, 6 };
    }

    void questionNumbersComeFromTheFixedList()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, message);
        QFETCH(QList<int>, asked);
        const QByteArray reply = questionReply(positions, numbers);
        // Set before the dialog is built, because the questions are read at the first entry to
        // their page. It replaces the answer to command 6 of the configuration call.
        VESSA_Test_SetHostileReply("VESSA_GetDeviceConfig", Serial.constData(), 6, reply.constData(), unsigned(reply.size()), 1, 0);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, false, true, false, 0, 0, QString());
        // open() is not used here, as it clears m_shown at its end and the message given on
        // entering the page would be lost.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        part<QComboBox>(dialog, "m_cmbSecurityMode")->setCurrentIndex(1);

        QCOMPARE(m_shown.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_shown.at(0).text, message);
        QCOMPARE(part<QWidget>(dialog, "m_pFrameSecurityQuestion")->isEnabled(), message.isEmpty());
        QList<int> shown;
        for (const char* name : { "m_cmbQuestion1", "m_cmbQuestion2", "m_cmbQuestion3" })
            shown.append(part<QComboBox>(dialog, name)->currentData().toInt());
        // A refused reply leaves each box at question 1, the first of the fixed list.
        QCOMPARE(shown, asked.isEmpty() ? QList<int>({ 1, 1, 1 }) : asked);

        // Whatever the page offers, confirming sends the answers only to the questions the device holds.
        const QStringList answers { "first answer", "second answer", "third answer" };
        for (int i = 0; i < 3; ++i)
            edit(dialog, qPrintable(QStringLiteral("m_lineEditAnswer%1").arg(i + 1)))->setText(answers.at(i));
        typePasswords(dialog, "questionPwdEdit", "questionConfirmPasswordEdit", NewPassword);
        // Taken before confirming, so that a refusal inside the dialog can be told from a try the
        // device has counted.
        const int retries = VESSA_Test_GetDeviceValue(Serial.constData(), "retriesLeft");
        m_shown.clear();
        VESSA_Test_ClearCalls();
        confirm(dialog);

        const QList<QByteArray> requests = resetRequests();
        // Confirming gives this message for every refused reply, even where entering the page
        // asked to set questions first.
        if (asked.isEmpty()) {
            QCOMPARE(m_shown.size(), 1);
            QCOMPARE(m_shown.at(0).text, QStringLiteral("Get questions failed."));
            QVERIFY(requests.isEmpty());
            QCOMPARE(VESSA_Test_GetDeviceValue(Serial.constData(), "retriesLeft"), retries);
            return;
        }
        QCOMPARE(requests.size(), 1);
        QByteArray expected = expectedRequest(5, 0, NewPassword.toLatin1());
        // The answer of the first row goes to the number of the first row. With 15, 1 and 7 asked,
        // "first answer" belongs in entry 15.
        for (int i = 0; i < 3; ++i)
            putAnswer(expected, asked.at(i), answers.at(i).toLatin1());
        QCOMPARE(requests.at(0).toHex(), expected.toHex());
    }

    // The confirmation column names the second field to fill for the password rows and stays empty
    // for the key, the answer and the code, which have none.
    void refusesTextsTheCodecCannotCarry_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The toolkit's codec is GB2312 here, which has no sharp s.
        const QString password = QStringLiteral("Stra\u00dfe12");
        const QString code = QStringLiteral("Ma\u00df-738");
        const QString passwordMessage = QStringLiteral("The password contains characters the device cannot accept.");
        QTest::newRow("typed secret key") << 0 << "m_lineEditFilePath" << QString() << code << "The secret key contains characters the device cannot accept.";
        QTest::newRow("key page password") << 0 << "m_lineEditNewPassword"
                                           << "m_lineEditConfirmPassword" << password << passwordMessage;
        QTest::newRow("GUID page password") << 1 << "m_lineEditNewPassword2"
                                            << "m_lineEditConfirmPassword2" << password << passwordMessage;
        QTest::newRow("answer 2") << 2 << "m_lineEditAnswer2" << QString() << code << "The answer contains characters the device cannot accept.";
        QTest::newRow("question page password") << 2 << "questionPwdEdit"
                                                << "questionConfirmPasswordEdit" << password << passwordMessage;
        QTest::newRow("e-mail code") << 3 << "emailCodeEdit" << QString() << code << "The email code contains characters the device cannot accept.";
        QTest::newRow("e-mail page password") << 3 << "emailNewPwdEdit"
                                              << "emailConfirmPwdEdit" << password << passwordMessage;
    }

    void refusesTextsTheCodecCannotCarry()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QString, confirmation);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
        open(dialog, mode);
        fillValidReset(dialog, mode);
        // Comes after fillValidReset(), so the text under test is the only thing that can be
        // refused.
        edit(dialog, qPrintable(field))->setText(text);
        if (!confirmation.isEmpty())
            edit(dialog, qPrintable(confirmation))->setText(text);
        const int retries = VESSA_Test_GetDeviceValue(Serial.constData(), "retriesLeft");
        VESSA_Test_ClearCalls();
        confirm(dialog);

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, 2);
        QCOMPARE(m_shown.at(0).text, message);
        QVERIFY(resetRequests().isEmpty());
        // The count of tries must not move, since the text is refused before the device hears of
        // it.
        QCOMPARE(VESSA_Test_GetDeviceValue(Serial.constData(), "retriesLeft"), retries);
        QCOMPARE(edit(dialog, qPrintable(field))->text(), text);
        QVERIFY(dialog.isVisible());
    }

    // The read column tells whether the file is accepted at all, and the key is what must come out
    // of it. An accepted empty file and a refused file both have an empty key, so the column is
    // needed to tell them apart.
    void keyFileReadsAsText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("key");
        const QByteArray mebibyte(1024 * 1024, 'k');
        // A carriage return without a line feed behind it is part of the key unless it stands at
        // the very end.
        QTest::newRow("a carriage return inside the key stays") << QByteArray("AB\rCD") << true << QByteArray("AB\rCD");
        QTest::newRow("line-end pairs read as line feeds") << QByteArray("AB\r\nCD\r\nEF") << true << QByteArray("AB\nCD\nEF");
        QTest::newRow("closing line ends dropped") << QByteArray("AB\r\n\r\n\n") << true << QByteArray("AB");
        QTest::newRow("closing carriage return dropped") << QByteArray("AB\r\rCD\r") << true << QByteArray("AB\r\rCD");
        QTest::newRow("empty file") << QByteArray() << true << QByteArray();
        QTest::newRow("exactly 1 MiB read whole") << mebibyte << true << mebibyte;
        // The limit applies to the file as stored: 1048574 bytes of key and two of line end make
        // exactly 1048576. The line end is dropped only afterwards.
        QTest::newRow("1 MiB of key and its line end") << mebibyte.left(mebibyte.size() - 2) + "\r\n" << true << mebibyte.left(mebibyte.size() - 2);
        QTest::newRow("one byte past 1 MiB") << mebibyte + 'k' << false << QByteArray();
    }

    void keyFileReadsAsText()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(QByteArray, key);
        const QString path = writeFile(QStringLiteral("key.xml"), content);
        // Has to be announced before the read. Qt Test also fails the row if the warning never
        // comes, so the text of the message is part of what is checked.
        if (!read)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not read: .*key\\.xml holds more than 1048576 bytes$")));
        const std::optional<QByteArray> imported = VessaTool::readKeyFile(path);
        // An empty optional means the file was refused, while an optional holding an empty array
        // is a good read of an empty file.
        QCOMPARE(imported.has_value(), read);
        if (read)
            QCOMPARE(*imported, key);
    }

    // Each row puts something at the path that must not be read as a key or GUID, and each must
    // end in the same message. For the FIFO without a writer and the endless device, the test also
    // has to come back at all.
    void importsOnlyRegularFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("made");
        QTest::addColumn<SpecialFile>("kind");
        QTest::newRow("key file: missing") << 0 << false << SpecialFile::AtCap;
        QTest::newRow("key file: a FIFO") << 0 << true << SpecialFile::Fifo;
        QTest::newRow("key file: a FIFO nobody writes to") << 0 << true << SpecialFile::WriterlessFifo;
        QTest::newRow("key file: one byte over 1 MiB") << 0 << true << SpecialFile::PastCap;
        QTest::newRow("key file: a folder") << 0 << true << SpecialFile::Folder;
        QTest::newRow("key file: a device through a link") << 0 << true << SpecialFile::DeviceLink;
        QTest::newRow("GUID file: a FIFO") << 1 << true << SpecialFile::Fifo;
        QTest::newRow("GUID file: a FIFO nobody writes to") << 1 << true << SpecialFile::WriterlessFifo;
        QTest::newRow("GUID file: a folder") << 1 << true << SpecialFile::Folder;
        QTest::newRow("GUID file: a device through a link") << 1 << true << SpecialFile::DeviceLink;
        // Making a device node needs rights that an ordinary account may not have, so these rows
        // exist only where it can be done.
        if (SpecialFiles::canMakeDevices()) {
            QTest::newRow("key file: a device that never ends") << 0 << true << SpecialFile::Device;
            QTest::newRow("GUID file: a device that never ends") << 1 << true << SpecialFile::Device;
        }
    }

    void importsOnlyRegularFiles()
    {
        QFETCH(int, mode);
        QFETCH(bool, made);
        QFETCH(SpecialFile, kind);
        QTemporaryDir folder(m_folder.filePath(QStringLiteral("special-XXXXXX")));
        const QString path = folder.filePath(QStringLiteral("answer.xml"));
        // Declared before the dialog and so destroyed after it, which keeps the special file in
        // place for as long as the dialog may use the path. It stays null in the row about a
        // missing file.
        std::unique_ptr<SpecialFileAt> special;
        if (made) {
            special = std::make_unique<SpecialFileAt>(kind, path, QByteArray(), 1024 * 1024, 'k');
            QVERIFY(special->isMade());
        }
        ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, false, 0, 0, QString());
        open(dialog, mode);
        if (mode == 0) {
            // Selects reading from a file. Otherwise the path below would be taken for a typed key
            // and sent.
            part<QRadioButton>(dialog, "m_radioBtnAutoInput")->setChecked(true);
            edit(dialog, "m_lineEditFilePath")->setText(path);
            typePasswords(dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", NewPassword);
        } else {
            edit(dialog, "m_lineEditGuidFilePath")->setText(path);
            typePasswords(dialog, "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", NewPassword);
        }
        VESSA_Test_ClearCalls();
        confirm(dialog);

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Open file failed."));
        // The file is opened before the device is called, so a refused file must cost no request.
        QVERIFY(resetRequests().isEmpty());
        QVERIFY(dialog.isVisible());
    }

private:
    // Every input of the way filled so that confirming sends a request.
    void fillValidReset(ResetPasswordDialog& dialog, int mode)
    {
        switch (mode) {
        case 0:
            edit(dialog, "m_lineEditFilePath")->setText(QString::fromLatin1(ResetKey));
            typePasswords(dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", NewPassword);
            break;
        case 1:
            edit(dialog, "m_lineEditGuidFilePath")->setText(writeFile(QStringLiteral("valid.guid"), GuidBytes));
            typePasswords(dialog, "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", NewPassword);
            break;
        case 2:
            // These are not the device's answers. They only need to be acceptable to the dialog,
            // since the caller replaces a field before it confirms.
            for (const char* answer : { "m_lineEditAnswer1", "m_lineEditAnswer2", "m_lineEditAnswer3" })
                edit(dialog, answer)->setText(QStringLiteral("answer"));
            typePasswords(dialog, "questionPwdEdit", "questionConfirmPasswordEdit", NewPassword);
            break;
        default:
            edit(dialog, "emailCodeEdit")->setText(QString::fromLatin1(EmailCode));
            typePasswords(dialog, "emailNewPwdEdit", "emailConfirmPwdEdit", NewPassword);
            break;
        }
    }

    // Brings the dialog to a page and onto the screen, then forgets the messages so far, so that a
    // test counts only what comes later. A failed check in here returns from this helper and not
    // from the test that called it.
    void open(ResetPasswordDialog& dialog, int mode)
    {
        auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
        // The item data holds the page number, so the lookup works whichever ways the device
        // offers. A way that is not offered gives -1 and fails the check in the next line.
        modes->setCurrentIndex(modes->findData(mode));
        QCOMPARE(part<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), mode);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        m_shown.clear();
    }

    // The click is delivered at once and runs the dialog's handler before it returns, so messages
    // and logged calls can be checked right after it.
    void confirm(ResetPasswordDialog& dialog) { QTest::mouseClick(part<QPushButton>(dialog, "btnConfirm"), Qt::LeftButton); }

    // Sets the text directly instead of sending keys, so characters that no key press here could
    // produce go in as well.
    void typePasswords(ResetPasswordDialog& dialog, const char* newName, const char* confirmationName, const QString& password)
    {
        edit(dialog, newName)->setText(password);
        edit(dialog, confirmationName)->setText(password);
    }

    // Makes the expected picture with the toolkit's own encoder. Both this and shownQrCode()
    // convert to the same format, so that only the pixels can make a difference.
    static QImage qrCode(const QByteArray& text)
    {
        kelui::QtQrEncode encoder;
        encoder.setString(QString::fromLatin1(text));
        return encoder.QRCode(100).convertToFormat(QImage::Format_RGB32);
    }

    static QImage shownQrCode(const ResetPasswordDialog& dialog)
    {
        return part<QLabel>(dialog, "qrPicLabel")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Returns the full path, or an empty text if the file cannot be opened. An existing file of
    // that name is emptied first, so rows may reuse names. The file is closed on return, so the
    // bytes are written out before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        return file.fileName();
    }

    // Lives as long as the test object and is shared by all tests. Those that count files make a
    // folder of their own inside it.
    QTemporaryDir m_folder;
    // The messages since the last clear, oldest first. init() and open() both empty the list.
    QList<Shown> m_shown;
    QString m_chosen;
    QString m_chosenFolder;
    // The start folder of each chooser opened in this row, in order, including those that were
    // cancelled.
    QStringList m_chooserStarts;
    ModalDeadline m_modalDeadline;
};

// Creates the QApplication the widgets need and runs the slots. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(ResetPasswordDialogTest)
#include "tst_ResetPasswordDialog.moc"
