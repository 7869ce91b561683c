/*
 * Drives UnbundQubboDialog through its own widgets against a local HTTPS server and a simulated
 * device, then checks what the user sees and what both sides received. Before each test row,
 * init() loads the device, redirects warnings into m_shown, starts the server and fills in the
 * device records. Most tests then set the server's reply, open the dialog with openFor(), submit
 * it with confirm() and compare the warning, the recorded requests and the device call log. Device
 * checks are expected to finish within the click, while cloud answers arrive later and are waited
 * for with the QTRY macros.
 */
#include "ChildCost.h"
#include "ConfigureManager.h"
#include "Core/File.h"
#include "Core/PictureCost.h"
#include "HttpsTestServer.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "UnbundQubboDialog.h"
#include "WarningDialog.h"

#include "ImageBytes.h"
#include "PictureBombs.h"
#include "tarvosdk/TarvoTestControl.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSettings>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using VessaTool::WarningDialog;

namespace {

// Replies and recorded requests are looked up by path alone: the captcha request's target carries
// "?indexcode=..." and is still found under this key.
const QByteArray CaptchaPath = "/checkcodeServlet";
const QByteArray UnbindPath = "/api/device/unbind/byother";
// The same serial stands in Devices and, written out, in the expected form body of
// postsUnbindFormOfProvedAdministrator(), so the three change together.
const QString Serial = QStringLiteral("VC-C2140-I20230105CCWRA10000002");

// The address and port match what init() puts in the records; port 8001 in a test row therefore
// finds no device. "admin" logs in with the password line, and of the two further accounts the
// tests expect "operator" (1) to be refused and "deputy" (2) to count as an administrator.
const char* const Devices = R"(
[device]
serial = VC-C2140-I20230105CCWRA10000002
ipv4 = 192.0.2.12
devicePort = 8000
activated = yes
password = Right#Pass1
tarvo.user = operator : Oper#Pass1 : 1
tarvo.user = deputy : Depu#Pass1 : 2
)";

// One recorded warning. The tests expect kind 0 for success and kind 2 for failures.
struct Shown {
    int kind;
    QString text;
};

// Reads the simulated device's call log, one entry per line. An empty log gives an empty list
// because empty parts are skipped, which is what checksInputInOrder() relies on.
QStringList callLog()
{
    // The first call passes no buffer and only asks for the length; the extra byte holds the
    // terminating zero, at which constData() then ends the text.
    QByteArray log(TARVO_Test_CallLog(nullptr, 0) + 1, '\0');
    TARVO_Test_CallLog(log.data(), unsigned(log.size()));
    return QString::fromLatin1(log.constData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every login that succeeded is ended by the next call but one at the latest, with its handle.
bool everyLoginLoggedOut(const QStringList& calls)
{
    // Only a non-negative handle matches. A line ending in "= -1" has no match and is skipped, so
    // a failed login needs no logout.
    const QRegularExpression login(QStringLiteral("^TARVO_Login_V30 .* = (\\d+)$"));
    for (int i = 0; i < calls.size(); ++i) {
        const QRegularExpressionMatch match = login.match(calls.at(i));
        if (!match.hasMatch())
            continue;
        // The logout must name the same handle and itself return 1; a logout that failed does not
        // count.
        const QString logout = QStringLiteral("TARVO_Logout %1 = 1").arg(match.captured(1));
        // The second position leaves room for one call between login and logout, such as reading
        // the user list. value() gives an empty string past the end, so a login that closes the
        // log fails the check instead of reading out of range.
        if (calls.value(i + 1) != logout && calls.value(i + 2) != logout)
            return false;
    }
    return true;
}

// Wraps a body in a reply that the server holds back for delayMs milliseconds; the delay lets a
// test outlast the transfer timeout or close the dialog before the answer.
HttpsTestServer::Reply json(const QByteArray& body, int delayMs = 0)
{
    HttpsTestServer::Reply reply;
    reply.body = body;
    reply.delayMs = delayMs;
    return reply;
}

// Has to live outside the test class: a Qt message handler is a plain function pointer and cannot
// carry an object.
QStringList capturedLog;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) { capturedLog.append(message); }

}

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// "_data". initTestCase() runs once, while init() and cleanup() surround every row, so no row sees
// the server or warnings of the one before.
class UnbundQubboDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The cloud's debug lines are under test; they stay off unless asked.
        QLoggingCategory::setFilterRules(QStringLiteral("vessatool.cloud.debug=true"));
        // Every test needs HTTPS. A failure here stops the run with a clear cause, rather than as
        // a network error in each test.
        QVERIFY(QSslSocket::supportsSsl());
        QVERIFY(m_folder.isValid());
        // An empty string means success; otherwise the text says what went wrong. startServer()
        // and writeCloudSettings() later pick their files from this folder by name.
        const QString failure = makeTestCertificates(m_folder.path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // QSignalSpy stores the argument of QNetworkAccessManager::finished in a QVariant, which
        // needs this type registered; see reopeningStartsClean().
        qRegisterMetaType<QNetworkReply*>();
    }

    void init()
    {
        TARVO_Test_Reset();
        QCOMPARE(TARVO_Test_AddDevices(Devices), 1);
        m_shown.clear();
        // Warnings end up in m_shown instead of waiting for a user. The lambda holds this object,
        // so cleanup() takes it off again.
        WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_shown.append(Shown { message.kind, message.text }); });
        QVERIFY(startServer(QStringLiteral("server")));
        m_record = VessaDeviceInfo();
        m_record.devicePort = 8000;
        QVERIFY(setFixedFieldBytes(m_record.deviceType, "VC-C2140-I"));
        // The blank and the ampersand are deliberate test data: in the posted form they must
        // become "V5.7.3+build%26230105".
        QVERIFY(setFixedFieldBytes(m_record.softwareVersion, "V5.7.3 build&230105"));
        m_device = DeviceInfo();
        // The entries are picked by position: 2 is the address, 3 the serial and 4 the hardware
        // address. They reappear in the form as localIp, deviceSerialNo and mac.
        m_device[2] = QStringLiteral("192.0.2.12");
        m_device[3] = Serial;
        m_device[4] = QStringLiteral("00-00-5e-00-53-02");
    }

    // Qt Test calls this after a failed row too, so neither the recorder nor a running server
    // carries over.
    void cleanup()
    {
        WarningDialog::setRecorder(nullptr);
        m_server.reset();
    }

    void titleNamesConfiguredBrand_data()
    {
        QTest::addColumn<QByteArray>("versionType");
        QTest::addColumn<QString>("title");
        QTest::newRow("Orvant-Connect") << QByteArray("0") << QStringLiteral("Unbind Orvant-Connect Account");
        QTest::newRow("Calvex") << QByteArray("1") << QStringLiteral("Unbind Calvex Account");
    }

    // Writes a setup file with the row's version type, loads it into the shared configuration and
    // reads the title of a dialog built while it is in force.
    void titleNamesConfiguredBrand()
    {
        QFETCH(QByteArray, versionType);
        QFETCH(QString, title);
        QFile setup(m_folder.filePath(QStringLiteral("Setup.xml")));
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<VersionType>\n<Value>" + versionType + "</Value>\n</VersionType>\n</Setup>\n");
        // Closing flushes the text to disk before load() opens the file by name.
        setup.close();
        QVERIFY(kel::ConfigureManager::Instance().load(setup.fileName()));
        UnbundQubboDialog dialog;
        // The configuration is a singleton, so it is cleared before the comparison; a failed
        // comparison leaves the function at once and would otherwise pass the brand on to later
        // tests. It also means the title must already be set when the constructor ends.
        kel::ConfigureManager::Instance().clear();
        QCOMPARE(dialog.windowTitle(), title);
    }

    void showsMessageOfResultCode_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Builds the reply with the code as a JSON string: code("-6") gives {"resultCode":"-6"}.
        // The two "integer" rows write the body by hand to cover a code sent as a number.
        const auto code = [](const char* value) { return QByteArray("{\"resultCode\":\"") + value + "\"}"; };
        QTest::newRow("0") << code("0") << 0 << QStringLiteral("Success.");
        QTest::newRow("-6") << code("-6") << 2 << QStringLiteral("Parameter error.");
        QTest::newRow("1012") << code("1012") << 2 << QStringLiteral("Verification code is invalid.");
        QTest::newRow("1011") << code("1011") << 2 << QStringLiteral("Verification code error.");
        QTest::newRow("-1") << code("-1") << 2 << QStringLiteral("Server internal error.");
        QTest::newRow("2070") << code("2070") << 2 << QStringLiteral("Device unbind with IP exceeds limit.");
        QTest::newRow("2071") << code("2071") << 2 << QStringLiteral("The device unbinds the external network IP does not match.");
        QTest::newRow("2072") << code("2072") << 2 << QStringLiteral("The device unbinding parameters do not match.");
        QTest::newRow("2073") << code("2073") << 2 << QStringLiteral("Unbundling of equipment cannot cross areas.");
        QTest::newRow("2003") << code("2003") << 2 << QStringLiteral("The device is not online.");
        QTest::newRow("2074") << code("2074") << 2 << QStringLiteral("The device is not bound.");
        QTest::newRow("integer 2074") << QByteArray("{\"resultCode\":2074}") << 2 << QStringLiteral("The device is not bound.");
        QTest::newRow("integer 0") << QByteArray("{\"resultCode\":0}") << 0 << QStringLiteral("Success.");
        // Unknown codes, bodies that are not JSON and empty bodies share one general message, and
        // none of them may pass as success.
        QTest::newRow("unknown code") << code("9999") << 2 << QStringLiteral("Failed.");
        QTest::newRow("text that is not JSON") << QByteArray("<html>busy</html>") << 2 << QStringLiteral("Failed.");
        QTest::newRow("empty body") << QByteArray() << 2 << QStringLiteral("Failed.");
    }

    // Submits valid input and lets the server's reply decide the outcome: success closes the
    // dialog as accepted, whereas a refusal leaves it open and fetches a fresh captcha.
    void showsMessageOfResultCode()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_server->setReply(UnbindPath, json(reply));
        UnbundQubboDialog dialog;
        openFor(dialog);
        confirm(dialog, QStringLiteral("admin"), QStringLiteral("Right#Pass1"), QStringLiteral("ab12CD"));

        QTRY_COMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, kind);
        QCOMPARE(m_shown.at(0).text, message);
        const bool success = kind == 0;
        // Rejected is 0, which is also the result of a dialog still open, so the visibility check
        // below is what proves that a refusal did not close it.
        QCOMPARE(dialog.result(), success ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.isVisible(), !success);
        // A refusal asks for a new picture at once.
        QTRY_COMPARE(m_server->requestsFor(CaptchaPath).size(), success ? 1 : 2);
    }

    void postsUnbindFormOfProvedAdministrator_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Both fields carry blanks that must be gone before the login, as the simulated device
        // knows only "admin" with "Right#Pass1".
        QTest::newRow("device administrator, blanks around") << QStringLiteral(" admin ") << QStringLiteral("Right#Pass1 ");
        QTest::newRow("second administrator account") << QStringLiteral("deputy") << QStringLiteral("Depu#Pass1");
    }

    // Follows one submission from end to end: the captcha's identity, the posted form, the order
    // of device calls and the debug log. The reply is a refusal, but the form has been sent by
    // then.
    void postsUnbindFormOfProvedAdministrator()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        m_server->setReply(UnbindPath, json("{\"resultCode\":\"2074\"}"));
        UnbundQubboDialog dialog;
        openFor(dialog);
        // Cleared after openFor(), so the log holds just the lines written from the submission
        // onwards.
        capturedLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        confirm(dialog, user, password, QStringLiteral(" ab12CD "));
        QTRY_COMPARE(m_shown.size(), 1);
        qInstallMessageHandler(previous);

        // The value the dialog sent when asking for the picture must come back as the form's
        // identity, which ties the typed code to that picture. The first request is the right one,
        // since the refusal may already have asked for a second picture.
        const QByteArray identity = m_server->requestsFor(CaptchaPath).at(0).target.mid(int(qstrlen("/checkcodeServlet?indexcode=")));
        QCOMPARE(m_server->requestsFor(UnbindPath).size(), 1);
        // The whole body is compared, so field order and encoding count too. The typed code
        // appears without its blanks, and neither user name nor password is part of the form.
        QCOMPARE(m_server->requestsFor(UnbindPath).at(0).body,
            "deviceSerialNo=VC-C2140-I20230105CCWRA10000002&identity=" + identity
                + "&capcha=ab12CD&devType=VC-C2140-I&deviceVersion=V5.7.3+build%26230105&mac=00-00-5e-00-53-02&localIp=192.0.2.12");
        QCOMPARE(TARVO_Test_OpenLoginCount(), 0);
        const QStringList calls = callLog();
        // Exactly login, configuration read and logout; with the first two checked by name,
        // everyLoginLoggedOut() pins the third.
        QCOMPARE(calls.size(), 3);
        QVERIFY(calls.at(0).startsWith(QStringLiteral("TARVO_Login_V30 192.0.2.12:8000 %1 = ").arg(user.trimmed())));
        QVERIFY(calls.at(1).startsWith(QStringLiteral("TARVO_GetDVRConfig ")));
        QVERIFY(everyLoginLoggedOut(calls));

        // Path and result code only: no answer, password or form in the debug log.
        const QString log = capturedLog.join(QLatin1Char('\n'));
        QVERIFY(log.contains(QStringLiteral("/api/device/unbind/byother")));
        QVERIFY(log.contains(QStringLiteral("2074")));
        QVERIFY2(!log.contains(QStringLiteral("ab12CD")), qPrintable(log));
        // Trimmed, because a search for "Right#Pass1 " with its trailing blank could miss the bare
        // password in the log.
        QVERIFY(!log.contains(password.trimmed()));
        QVERIFY(!log.contains(QStringLiteral("deviceSerialNo")));
        QVERIFY(!log.contains(QStringLiteral("V5.7.3")));
    }

    void sendsNothingToCloudWithoutAdministrator_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("userListFails");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << QStringLiteral("admin") << QStringLiteral("Wrong#Pass1") << 8000 << false
                                        << QStringLiteral("Incorrect username or password.");
        QTest::newRow("blank user name") << QStringLiteral("   ") << QStringLiteral("Right#Pass1") << 8000 << false
                                         << QStringLiteral("Incorrect username or password.");
        QTest::newRow("device unreachable") << QStringLiteral("admin") << QStringLiteral("Right#Pass1") << 8001 << false
                                            << QStringLiteral("Connect the device failed.");
        QTest::newRow("user list unreadable") << QStringLiteral("admin") << QStringLiteral("Right#Pass1") << 8000 << true
                                              << QStringLiteral("Connect the device failed.");
        QTest::newRow("operator account") << QStringLiteral("operator") << QStringLiteral("Oper#Pass1") << 8000 << false
                                          << QStringLiteral("The user is not administrator.");
    }

    // The cloud would answer success, so an unbind request that slipped through would show up in
    // the message as well as in the request list.
    void sendsNothingToCloudWithoutAdministrator()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, port);
        QFETCH(bool, userListFails);
        QFETCH(QString, message);
        m_server->setReply(UnbindPath, json("{\"resultCode\":\"0\"}"));
        m_record.devicePort = port;
        // Only the configuration read is made to fail. The login before it succeeds, so this row
        // also proves that the error path logs out.
        if (userListFails)
            TARVO_Test_ForceNextResult("TARVO_GetDVRConfig", 0, TARVO_ERR_TIMEOUT);
        UnbundQubboDialog dialog;
        openFor(dialog);
        const QPixmap picture = dialog.findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"))->pixmap(Qt::ReturnByValue);
        confirm(dialog, user, password, QStringLiteral("ab12CD"));

        // Compared without waiting: the device's refusal must have been reported by the time the
        // click returns.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, 2);
        QCOMPARE(m_shown.at(0).text, message);
        QVERIFY(m_server->requestsFor(UnbindPath).isEmpty());
        // Unlike a refusal by the cloud, a failed device check must not use up the captcha: no
        // second request and the same picture. The pixmaps are compared as images because QPixmap
        // has no equality operator.
        QCOMPARE(m_server->requestsFor(CaptchaPath).size(), 1);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"))->pixmap(Qt::ReturnByValue).toImage(), picture.toImage());
        QCOMPARE(TARVO_Test_OpenLoginCount(), 0);
        QVERIFY(everyLoginLoggedOut(callLog()));
        QVERIFY(dialog.isVisible());
    }

    void checksInputInOrder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("marked");
        // Everything is missing here, yet only the user name is reported: checks stop at the first
        // fault. The last column names the field to be marked, and an empty name means none.
        QTest::newRow("all empty") << QString() << QString() << QString() << QStringLiteral("User name cannot be empty.") << QStringLiteral("usernameEdit");
        QTest::newRow("password empty") << QStringLiteral("admin") << QString() << QString() << QStringLiteral("Password cannot be empty.")
                                        << QStringLiteral("passwordEdit");
        QTest::newRow("code empty") << QStringLiteral("admin") << QStringLiteral("Right#Pass1") << QString() << QStringLiteral("Verify code cannot be empty.")
                                    << QString();
        // Latin-1 letters pass; the euro sign would reach the device as "?".
        QTest::newRow("password outside Latin-1") << QStringLiteral("admin") << QStringLiteral("R\u00e9ght#Pass\u20ac") << QStringLiteral("1234")
                                                  << QStringLiteral("The password contains characters the device cannot accept.")
                                                  << QStringLiteral("passwordEdit");
        QTest::newRow("user name outside Latin-1") << QStringLiteral("\u7ba1\u7406") << QStringLiteral("Right#Pass1") << QStringLiteral("1234")
                                                   << QStringLiteral("The user name contains characters the device cannot accept.")
                                                   << QStringLiteral("usernameEdit");
    }

    // Each row must give one message and reach the device with no call at all. For "all empty",
    // usernameEdit is in the Error state and the other two stay Normal.
    void checksInputInOrder()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, marked);
        UnbundQubboDialog dialog;
        openFor(dialog);
        confirm(dialog, user, password, code);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, message);
        QVERIFY(callLog().isEmpty());
        for (const QString& name : { QStringLiteral("usernameEdit"), QStringLiteral("passwordEdit"), QStringLiteral("verifyCodeEdit") }) {
            auto* edit = dialog.findChild<kelui::MultiStateLineEdit*>(name);
            QCOMPARE(edit->property("state").toString(), name == marked ? QStringLiteral("Error") : QStringLiteral("Normal"));
            // A click into a field takes its error mark away; on an unmarked field it must change
            // nothing.
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(edit->property("state").toString(), QStringLiteral("Normal"));
        }
    }

    void reportsNetworkFailureAndKeepsPicture_data()
    {
        QTest::addColumn<HttpsTestServer::Reply>("reply");
        QTest::addColumn<QString>("message");
        HttpsTestServer::Reply dropped;
        dropped.drop = true;
        // The reply is held back for 20000 ms while the test sets a transfer timeout of 400 ms, so
        // the client gives up long before the answer is due.
        QTest::newRow("time-out") << json("{\"resultCode\":\"0\"}", 20000) << QStringLiteral("The connection to the remote server timed out.");
        QTest::newRow("dropped connection") << dropped << QStringLiteral("Error code: 2\nConnect network error.");
    }

    void reportsNetworkFailureAndKeepsPicture()
    {
        QFETCH(HttpsTestServer::Reply, reply);
        QFETCH(QString, message);
        m_server->setReply(UnbindPath, reply);
        // Replaces the 30000 ms written by startServer(). This comes before the dialog is created,
        // as in the other tests, where the settings are in place by then.
        writeCloudSettings(m_server->baseUrl(), 400);
        UnbundQubboDialog dialog;
        openFor(dialog);
        confirm(dialog, QStringLiteral("admin"), QStringLiteral("Right#Pass1"), QStringLiteral("ab12CD"));
        QTRY_COMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, 2);
        QCOMPARE(m_shown.at(0).text, message);
        QVERIFY(dialog.isVisible());
        // After a network failure the picture stays and no new one is requested, in contrast to a
        // refusal with a result code.
        QCOMPARE(m_server->requestsFor(CaptchaPath).size(), 1);
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"))->pixmap(Qt::ReturnByValue).isNull());
    }

    void captchaPlaceShowsPictureOrSaysItIsMissing_data()
    {
        QTest::addColumn<HttpsTestServer::Reply>("reply");
        QTest::addColumn<QSize>("picture"); // as sent; none when invalid
        QTest::addColumn<QString>("text");
        HttpsTestServer::Reply small;
        small.body = pngPicture(Qt::darkGreen);
        small.contentType = "image/png";
        HttpsTestServer::Reply tall;
        tall.contentType = "image/png";
        tall.body = filledPicture(QSize(240, 90), Qt::darkGreen);
        HttpsTestServer::Reply missing;
        missing.status = 404;
        const QString notLoaded = QStringLiteral("Not loaded.");
        // An invalid QSize marks the rows without a picture, for which the test stops after
        // checking the text.
        QTest::newRow("picture") << small << QSize(60, 24) << QString();
        QTest::newRow("picture taller than its place") << tall << QSize(240, 90) << QString();
        QTest::newRow("body that is no picture") << json("{\"resultCode\":\"-1\"}") << QSize() << notLoaded;
        QTest::newRow("request failed") << missing << QSize() << notLoaded;
    }

    // Opens the dialog by hand, because openFor() waits for a picture that two of the rows never
    // deliver.
    void captchaPlaceShowsPictureOrSaysItIsMissing()
    {
        QFETCH(HttpsTestServer::Reply, reply);
        QFETCH(QSize, picture);
        QFETCH(QString, text);
        m_server->setReply(CaptchaPath, reply);
        UnbundQubboDialog dialog;
        dialog.setDeviceInfo(m_device, m_record);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* place = dialog.findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
        // Waits for either outcome, picture or text; the comparisons below then tell which one
        // came.
        QTRY_VERIFY(!place->pixmap(Qt::ReturnByValue).isNull() || !place->text().isEmpty());
        QCOMPARE(place->text(), text);
        QVERIFY(place->frameShape() != QFrame::NoFrame);
        if (!picture.isValid())
            return;
        // A picture taller than the row keeps its proportions at the row's height.
        const int height = qMin(picture.height(), place->contentsRect().height());
        // The width follows the height, rounded. With a place 36 pixels high, 240 x 90 would
        // become 240 * 36 / 90 = 96 by 36, while 60 x 24 would keep its size since pictures are
        // not enlarged.
        QCOMPARE(place->pixmap(Qt::ReturnByValue).size(), QSize(qRound(picture.width() * qreal(height) / picture.height()), height));
    }

    void captchaBombsCostLittle_data()
    {
        QTest::addColumn<PictureBomb>("bomb");
        for (const PictureBombKind& kind : pictureBombKinds())
            QTest::newRow(kind.name) << kind.bomb;
    }

    // Straight from the service's reply, as large as the reply may be: shown or refused within the
    // picture bound, measured in a child under an address-space limit.
    void captchaBombsCostLittle()
    {
        QFETCH(PictureBomb, bomb);
        // The limit for decoding a picture plus 64 MiB for everything else the child needs. It
        // serves both as the child's limit and as the peak allowed afterwards.
        constexpr qint64 bound = kelui::PictureCost::MemoryLimit + 64 * 1024 * 1024;
        // The string returned by the lambda comes back as cost.report, and an empty one means that
        // neither picture nor text appeared.
        const ChildCost cost = costInChild(
            [&](CostMeter& meter) {
                HttpsTestServer::Reply reply;
                // Stays 1024 bytes below the document limit, so that the size of the reply alone
                // is no reason to refuse it.
                reply.body = pictureBomb(bomb, kelui::File::DocumentLimit - 1024);
                reply.contentType = "image/png";
                m_server->setReply(CaptchaPath, reply);
                UnbundQubboDialog dialog;
                dialog.setDeviceInfo(m_device, m_record);
                // Started after the bomb and the dialog have been built, just before show() sets
                // off the request.
                meter.start();
                dialog.show();
                auto* place = dialog.findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
                if (!QTest::qWaitFor([place] { return !place->pixmap(Qt::ReturnByValue).isNull() || !place->text().isEmpty(); }, 30000))
                    return QString();
                // Showing the picture and refusing it are both acceptable; only the cost is
                // judged.
                return place->pixmap(Qt::ReturnByValue).isNull() ? place->text() : QStringLiteral("shown");
            },
            bound);
        QVERIFY2(cost.completed, qPrintable(cost.failure));
        QVERIFY2(!cost.report.isEmpty(), "no captcha came");
        QVERIFY2(cost.cpuSeconds <= 1.0, qPrintable(QStringLiteral("%1 s of CPU").arg(cost.cpuSeconds)));
        // The peak is checked only where the platform lets it be measured; the CPU limit applies
        // everywhere.
        if (memoryMeasurable())
            QVERIFY2(cost.peakBytes <= bound, qPrintable(QStringLiteral("%1 MiB at the peak").arg(cost.peakBytes / 1024 / 1024)));
    }

    void refusesUntrustedServer()
    {
        // Replaces the server from init() with one whose certificate was not issued by the
        // configured CA. startServer() also points the settings at the new address.
        QVERIFY(startServer(QStringLiteral("self-signed")));
        m_server->setReply(UnbindPath, json("{\"resultCode\":\"0\"}"));
        UnbundQubboDialog dialog;
        dialog.setDeviceInfo(m_device, m_record);
        dialog.show();
        // The captcha request fails first and gives the first message. Submitting then gives a
        // second one, because the unbind request meets the same certificate.
        QTRY_COMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).text, QStringLiteral("Error code: 6\nConnect network error."));
        confirm(dialog, QStringLiteral("admin"), QStringLiteral("Right#Pass1"), QStringLiteral("ab12CD"));
        QTRY_COMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.at(1).text, QStringLiteral("Error code: 6\nConnect network error."));
        QCOMPARE(TARVO_Test_OpenLoginCount(), 0);
        // The connection breaks off during the TLS handshake, so no HTTP request, and with it no
        // form data, reaches the server.
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(dialog.isVisible());
    }

    // Closes the dialog while an unbind request is pending, opens it again for another device and
    // checks that nothing from the first use shows through.
    void reopeningStartsClean()
    {
        m_server->setReply(UnbindPath, json("{\"resultCode\":\"0\"}", 300));
        UnbundQubboDialog dialog;
        openFor(dialog);
        // Created after the first captcha has arrived, so the count of 2 awaited below stands for
        // the abandoned unbind request and the second captcha.
        QSignalSpy finished(dialog.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        confirm(dialog, QStringLiteral("admin"), QStringLiteral("Right#Pass1"), QStringLiteral("ab12CD"));
        // The request has to be at the server before the dialog closes; otherwise there might be
        // no late answer to test.
        QTRY_COMPARE(m_server->requestsFor(UnbindPath).size(), 1);
        dialog.reject();

        m_device[3] = QStringLiteral("OTHER-SERIAL");
        openFor(dialog);
        QCOMPARE(m_server->requestsFor(CaptchaPath).size(), 2);
        for (const QString& name : { QStringLiteral("usernameEdit"), QStringLiteral("passwordEdit"), QStringLiteral("verifyCodeEdit") })
            QVERIFY(dialog.findChild<kelui::MultiStateLineEdit*>(name)->text().isEmpty());
        // The first use's late "0" must not accept the second.
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(m_shown.isEmpty());
        QVERIFY(dialog.isVisible());
    }

    // Pasting must leave the field empty, and copying must leave the clipboard as it was. The
    // context menu is off because it would offer the same actions by mouse.
    void passwordKeepsClipboardOut()
    {
        UnbundQubboDialog dialog;
        openFor(dialog);
        QApplication::clipboard()->setText(QStringLiteral("Pasted#1"));
        auto* password = dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("passwordEdit"));
        QTest::keyClick(password, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(password->text(), QString());
        QTest::keyClicks(password, QStringLiteral("Typed#1"));
        password->selectAll();
        QTest::keyClick(password, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Pasted#1"));
        QCOMPARE(password->maxLength(), 16);
        QCOMPARE(password->contextMenuPolicy(), Qt::NoContextMenu);
    }

private:
    // Starts a server with the named certificate and key and a valid captcha as its default
    // picture. Returns false if it cannot start, in which case the cloud settings stay as they
    // were.
    bool startServer(const QString& certificate)
    {
        const QDir folder(m_folder.path());
        // The assignment destroys a server left from an earlier call, along with its recorded
        // requests.
        m_server
            = std::make_unique<HttpsTestServer>(folder.filePath(certificate + QStringLiteral(".pem")), folder.filePath(certificate + QStringLiteral(".key")));
        HttpsTestServer::Reply picture;
        picture.body = pngPicture(Qt::darkGreen);
        picture.contentType = "image/png";
        m_server->setReply(CaptchaPath, picture);
        if (!m_server->start())
            return false;
        writeCloudSettings(m_server->baseUrl(), 30000);
        return true;
    }

    // Points the dialog's cloud client at the given address, with a timeout in milliseconds.
    // ca.pem is the configured CA whichever certificate the server uses, which is why
    // "self-signed" is refused.
    void writeCloudSettings(const QUrl& baseUrl, int timeout)
    {
        // A local object on purpose: its destructor writes the file, so the values are stored when
        // the function returns.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud"));
        settings.setValue(QStringLiteral("BaseUrl"), baseUrl.toString());
        settings.setValue(QStringLiteral("CaFile"), QDir(m_folder.path()).filePath(QStringLiteral("ca.pem")));
        settings.setValue(QStringLiteral("TransferTimeout"), timeout);
    }

    // Shows the dialog for the device and waits for its captcha picture.
    void openFor(UnbundQubboDialog& dialog)
    {
        // Counting from the requests already made lets the same dialog be opened twice: the second
        // time asked is 1 and the wait is for 2.
        const int asked = m_server->requestsFor(CaptchaPath).size();
        dialog.setDeviceInfo(m_device, m_record);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(m_server->requestsFor(CaptchaPath).size(), asked + 1);
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
        QTRY_VERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
        // Drops the device calls made so far, so that callLog() afterwards shows just those caused
        // by the submission.
        TARVO_Test_ClearCalls();
    }

    // Key by key, as a keyboard of any layout delivers the characters (keyClicks() knows ASCII only).
    static void type(QWidget* edit, const QString& text)
    {
        // The character travels as the event's text with no known key, so letters such as the e
        // with acute or the euro sign reach the field. An empty string sends no events and leaves
        // the field empty.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    // Types into the three fields and clicks the confirm button. Text is added to what a field
    // already holds, so the fields are expected to be empty.
    void confirm(UnbundQubboDialog& dialog, const QString& user, const QString& password, const QString& code)
    {
        type(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("usernameEdit")), user);
        type(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("passwordEdit")), password);
        type(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("verifyCodeEdit")), code);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    }

    // Holds the certificates, keys and Setup.xml for the whole run and is deleted with the test
    // object.
    QTemporaryDir m_folder;
    std::unique_ptr<HttpsTestServer> m_server;
    QList<Shown> m_shown;
    DeviceInfo m_device;
    VessaDeviceInfo m_record;
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(UnbundQubboDialogTest)
#include "tst_UnbundQubboDialog.moc"
