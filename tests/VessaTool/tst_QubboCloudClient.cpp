#include "CloudSettings.h"
#include "Core/File.h"
#include "HttpsTestServer.h"
#include "ImageBytes.h"
#include "PictureBombs.h"
#include "QubboCloudClient.h"
#include "SpecialFiles.h"
#include "WaitDeadline.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using VessaTool::CloudSettings;
using VessaTool::QubboCloudClient;

namespace {

const QByteArray CaptchaPath = "/checkcodeServlet";
const QByteArray UnbindPath = "/api/device/unbind/byother";

HttpsTestServer::Reply json(const QByteArray& body)
{
    HttpsTestServer::Reply reply;
    reply.body = body;
    return reply;
}

// What ends a run of refresh presses: one more press, or the dialog left.
enum class LastStep { Press, Abandon };

HttpsTestServer::Reply picture(Qt::GlobalColor color, int delayMs = 0)
{
    HttpsTestServer::Reply reply;
    reply.body = pngPicture(color);
    reply.contentType = "image/png";
    reply.delayMs = delayMs;
    return reply;
}

}

Q_DECLARE_METATYPE(LastStep)

class QubboCloudClientTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QSslSocket::supportsSsl());
        QVERIFY(m_certificates.isValid());
        const QString failure = makeTestCertificates(m_certificates.path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        qRegisterMetaType<QNetworkReply::NetworkError>();
        qRegisterMetaType<QNetworkReply*>();
    }

    void loadsSettingsFromUserFile()
    {
        {
            QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud"));
            QCOMPARE(file.fileName(), QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))).filePath(QStringLiteral("VessaTool/Cloud.ini")));
            file.setValue(QStringLiteral("BaseUrl"), QStringLiteral("https://cloud.example.test:8443/cloud/"));
            file.setValue(QStringLiteral("CaFile"), QStringLiteral("/etc/private-ca.pem"));
            file.setValue(QStringLiteral("TransferTimeout"), 1500);
            file.setValue(QStringLiteral("RequestDeadline"), 4500);
            file.setValue(QStringLiteral("CalvexSite"), QStringLiteral("http://www.example.test"));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("brand site is no https address")));
        const CloudSettings settings = CloudSettings::load();
        QCOMPARE(settings.baseUrl(), QUrl(QStringLiteral("https://cloud.example.test:8443/cloud")));
        QCOMPARE(settings.caFile(), QStringLiteral("/etc/private-ca.pem"));
        QCOMPARE(settings.transferTimeout(), 1500);
        QCOMPARE(settings.requestDeadline(), 4500);
        QCOMPARE(settings.brandSite(0), QUrl(QStringLiteral("https://www.orvant-connect.com")));
        QCOMPARE(settings.brandSite(1), QUrl(QStringLiteral("https://www.calvex.com")));
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud")).clear();
        QCOMPARE(CloudSettings::load().baseUrl(), QUrl(QStringLiteral("https://www.qubbo.com")));
        QCOMPARE(CloudSettings::load().transferTimeout(), 30000);
        QCOMPARE(CloudSettings::load().requestDeadline(), 60000);
    }

    void settingsAreReadOnlyFromRegularFiles_data() { addSpecialFileRows(); }

    void settingsAreReadOnlyFromRegularFiles()
    {
        QFETCH(SpecialFile, kind);
        QFETCH(bool, read);
        const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/VessaTool");
        QVERIFY(QDir().mkpath(folder));
        QFile::remove(folder + QStringLiteral("/Cloud.ini"));
        const SpecialFileAt special(kind, folder + QStringLiteral("/Cloud.ini"), "[General]\nBaseUrl=https://cloud.example.test\nTransferTimeout=1500\n",
            kelui::File::DocumentLimit, '\n');
        QVERIFY(special.isMade());
        expectRefusal(kind, read, QStringLiteral("Cloud.ini"));
        const CloudSettings settings = CloudSettings::load();
        QCOMPARE(settings.baseUrl(), QUrl(read ? QStringLiteral("https://cloud.example.test") : QStringLiteral("https://www.qubbo.com")));
        QCOMPARE(settings.transferTimeout(), read ? 1500 : 30000);
    }

    void authoritiesAreReadOnlyFromRegularFiles_data() { addSpecialFileRows(); }

    void authoritiesAreReadOnlyFromRegularFiles()
    {
        QFETCH(SpecialFile, kind);
        QFETCH(bool, read);
        QFile authority(QDir(m_certificates.path()).filePath(QStringLiteral("ca.pem")));
        QVERIFY(authority.open(QIODevice::ReadOnly));
        const QString path = QDir(m_certificates.path()).filePath(QStringLiteral("special-ca.pem"));
        const SpecialFileAt special(kind, path, authority.readAll(), kelui::File::DocumentLimit, '\n');
        QVERIFY(special.isMade());
        auto server = startServer(QStringLiteral("server"));
        server->setReply(UnbindPath, json("{\"resultCode\":\"0\"}"));
        CloudSettings settings = settingsFor(*server);
        settings.setCaFile(path);
        expectRefusal(kind, read, QStringLiteral("special-ca.pem"));
        if (!read)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No certificate could be read from the cloud CA file")));
        QubboCloudClient client(settings);
        QSignalSpy failed(&client, &QubboCloudClient::requestFailed);
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        QTRY_COMPARE(failed.count() + answered.count(), 1);
        QCOMPARE(answered.count(), read ? 1 : 0);
    }

    void durationsMustBePositive_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("duration");
        for (const auto& setting : { qMakePair(QStringLiteral("TransferTimeout"), 30000), qMakePair(QStringLiteral("RequestDeadline"), 60000) }) {
            const QByteArray key = setting.first.toLatin1();
            QTest::newRow(key + ", one millisecond") << setting.first << QVariant(1) << 1;
            QTest::newRow(key + ", zero gives the default") << setting.first << QVariant(0) << setting.second;
            QTest::newRow(key + ", negative gives the default") << setting.first << QVariant(-5) << setting.second;
            QTest::newRow(key + ", no number gives the default") << setting.first << QVariant(QStringLiteral("soon")) << setting.second;
        }
    }

    void durationsMustBePositive()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, written);
        QFETCH(int, duration);
        {
            QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud"));
            file.setValue(key, written);
        }
        const CloudSettings settings = CloudSettings::load();
        QCOMPARE(key == QLatin1String("TransferTimeout") ? settings.transferTimeout() : settings.requestDeadline(), duration);
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud")).clear();
    }

    void timeLeft_data()
    {
        QTest::addColumn<qint64>("sinceStart");
        QTest::addColumn<qint64>("sinceProgress");
        QTest::addColumn<int>("transferTimeout");
        QTest::addColumn<int>("requestDeadline");
        QTest::addColumn<qint64>("left");
        QTest::newRow("just sent") << qint64(0) << qint64(0) << 5000 << 60000 << qint64(5000);
        QTest::newRow("silent for most of the time-out") << qint64(3000) << qint64(3000) << 5000 << 60000 << qint64(2000);
        QTest::newRow("silent for the whole time-out") << qint64(5000) << qint64(5000) << 5000 << 60000 << qint64(0);
        QTest::newRow("silent past the time-out") << qint64(9000) << qint64(9000) << 5000 << 60000 << qint64(0);
        QTest::newRow("a byte a moment ago, far from the deadline") << qint64(20000) << qint64(1000) << 5000 << 60000 << qint64(4000);
        // A byte every 4 s: the time-out never comes, the deadline does.
        QTest::newRow("a byte just now, the deadline near") << qint64(58000) << qint64(0) << 5000 << 60000 << qint64(2000);
        QTest::newRow("a byte just now, at the deadline") << qint64(60000) << qint64(0) << 5000 << 60000 << qint64(0);
        QTest::newRow("a byte just now, past the deadline") << qint64(64000) << qint64(0) << 5000 << 60000 << qint64(0);
        QTest::newRow("a deadline shorter than the time-out") << qint64(0) << qint64(0) << 5000 << 3000 << qint64(3000);
    }

    void timeLeft()
    {
        QFETCH(qint64, sinceStart);
        QFETCH(qint64, sinceProgress);
        QFETCH(int, transferTimeout);
        QFETCH(int, requestDeadline);
        QFETCH(qint64, left);
        QCOMPARE(QubboCloudClient::timeLeft(sinceStart, sinceProgress, transferTimeout, requestDeadline), left);
    }

    void tricklingReplyEndsAtTheDeadline_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("requestDeadline");
        QTest::addColumn<bool>("arrives");
        // A picture of some ten seconds of bytes: the deadline ends the request long before the last.
        QTest::newRow("a captcha past the deadline") << CaptchaPath << 1500 << false;
        // Three seconds of bytes, longer than the time-out in all: each byte restarts it.
        QTest::newRow("a result code within the deadline") << UnbindPath << 60000 << true;
    }

    // A server that sends its reply a byte at a time, each well within the time-out.
    void tricklingReplyEndsAtTheDeadline()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, requestDeadline);
        QFETCH(bool, arrives);
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply trickling = path == CaptchaPath ? picture(Qt::red) : json("{\"resultCode\":\"0\"}" + QByteArray(12, ' '));
        QVERIFY(path == UnbindPath || trickling.body.size() > 100);
        trickling.trickleMs = 100;
        server->setReply(path, trickling);
        CloudSettings settings = settingsFor(*server);
        settings.setTransferTimeout(2000);
        settings.setRequestDeadline(requestDeadline);
        QubboCloudClient client(settings);
        QSignalSpy failed(&client, &QubboCloudClient::requestFailed);
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        if (path == CaptchaPath)
            client.requestCaptcha();
        else
            client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        // Whichever comes: the whole reply, or the failure.
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() + received.count() + answered.count() > 0, 60000);
        const bool arrived = answered.count() == 1 || (received.count() == 1 && !received.at(0).at(0).value<QImage>().isNull());
        QCOMPARE(arrived, arrives);
        QCOMPARE(failed.count(), arrives ? 0 : 1);
        if (!arrives)
            QCOMPARE(failed.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
    }

    void refusesBaseAddressThatIsNotHttps_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:%1");
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:%1");
        QTest::newRow("user info") << QStringLiteral("https://user:secret@127.0.0.1:%1");
    }

    void refusesBaseAddressThatIsNotHttps()
    {
        QFETCH(QString, address);
        auto server = startServer(QStringLiteral("server"));
        CloudSettings settings = settingsFor(*server);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no https address; nothing will be sent")));
        settings.setBaseUrl(address.arg(server->serverPort()));
        QCOMPARE(settings.baseUrl(), QUrl());
        QubboCloudClient client(settings);
        QSignalSpy failed(&client, &QubboCloudClient::requestFailed);
        client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::ProtocolUnknownError);
        QVERIFY(server->requests().isEmpty());
    }

    void asksForCaptchaOfNewIdentity()
    {
        auto server = startServer(QStringLiteral("server"));
        server->setReply(CaptchaPath, picture(Qt::red));
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        const QString identity = client.requestCaptcha();
        QVERIFY(identity.toLongLong() >= before && identity.toLongLong() <= QDateTime::currentSecsSinceEpoch());

        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).value<QImage>().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(server->requests().size(), 1);
        const HttpsTestServer::Request request = server->requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, "/checkcodeServlet?indexcode=" + identity.toLatin1());
        QCOMPARE(request.body, QByteArray());
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    }

    void reportsBodyThatIsNoPictureAsEmpty()
    {
        auto server = startServer(QStringLiteral("server"));
        server->setReply(CaptchaPath, json("{\"resultCode\":\"-1\"}"));
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        client.requestCaptcha();
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(received.at(0).at(0).value<QImage>().isNull());
    }

    // A reply of a few bytes whose picture would decode to gigabytes.
    void refusesPicturePastTheDecodeBound()
    {
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply lying;
        lying.body = gifWithScreen(16000, 16000);
        lying.contentType = "image/gif";
        server->setReply(CaptchaPath, lying);
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture from the cloud service's captcha reply not decoded: ")));
        client.requestCaptcha();
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(received.at(0).at(0).value<QImage>().isNull());
    }

    // The captcha is decoded on a thread of its own: the decoder's warning of a refused picture comes from there.
    void decodesCaptchaAwayFromTheWindow()
    {
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply bomb;
        bomb.body = pictureBomb(PictureBomb::PngCompressedText, 64 * 1024);
        bomb.contentType = "image/png";
        server->setReply(CaptchaPath, bomb);
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        static QAtomicPointer<QThread> warnedFrom;
        warnedFrom.storeRelaxed(nullptr);
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg && message.startsWith(QLatin1String("Picture from the cloud service's captcha reply not decoded: ")))
                warnedFrom.storeRelaxed(QThread::currentThread());
        });
        client.requestCaptcha();
        QTRY_COMPARE(received.count(), 1);
        qInstallMessageHandler(previous);
        QVERIFY(received.at(0).at(0).value<QImage>().isNull());
        QVERIFY(warnedFrom.loadRelaxed());
        QVERIFY(warnedFrom.loadRelaxed() != QThread::currentThread());
    }

    // The client may go while its captcha is decoded: nothing of it is touched then, and nothing is reported.
    void clientMayGoWhileItsCaptchaIsDecoded()
    {
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply large;
        large.body = filledPicture(QSize(3000, 2000), Qt::darkCyan);
        large.contentType = "image/png";
        server->setReply(CaptchaPath, large);
        auto* client = new QubboCloudClient(settingsFor(*server));
        bool reported = false;
        connect(client, &QubboCloudClient::captchaReceived, this, [&reported] { reported = true; });
        QPointer<QubboCloudClient> alive(client);
        connect(client->findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished, client, &QObject::deleteLater);
        client->requestCaptcha();
        QTRY_VERIFY(!alive);
        // The decoding has ended and what it posted is delivered: a turn of the event loop shows
        // that nothing more comes of it.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!reported);
    }

    void refusesReplyPastItsCap_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("announcedOnly");
        QTest::newRow("captcha") << CaptchaPath << false;
        QTest::newRow("unbinding") << UnbindPath << false;
        // Headers announcing more, and no byte after them: the failure comes at once, long before
        // the transfer time-out.
        QTest::newRow("captcha announcing more") << CaptchaPath << true;
        QTest::newRow("unbinding announcing more") << UnbindPath << true;
    }

    void refusesReplyPastItsCap()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, announcedOnly);
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply reply = json("{\"resultCode\":\"0\"" + QByteArray(int(kelui::File::DocumentLimit), ' ') + "}");
        if (announcedOnly) {
            reply.announcedLength = reply.body.size();
            reply.body.clear();
        }
        server->setReply(path, reply);
        CloudSettings settings = settingsFor(*server);
        settings.setTransferTimeout(announcedOnly ? 600000 : settings.transferTimeout());
        QubboCloudClient client(settings);
        QSignalSpy failed(&client, &QubboCloudClient::requestFailed);
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        if (path == CaptchaPath)
            client.requestCaptcha();
        else
            client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
        QCOMPARE(failed.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::ProtocolFailure);
        QCOMPARE(answered.count(), 0);
    }

    // The picture's place must say that no picture comes, and then the failure is shown.
    void reportsFailedCaptchaAsEmptyBeforeTheFailure()
    {
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply missing;
        missing.status = 404;
        server->setReply(CaptchaPath, missing);
        QubboCloudClient client(settingsFor(*server));
        QStringList reports;
        connect(&client, &QubboCloudClient::captchaReceived, this,
            [&reports](const QImage& picture) { reports << (picture.isNull() ? QStringLiteral("no picture") : QStringLiteral("picture")); });
        connect(&client, &QubboCloudClient::requestFailed, this, [&reports] { reports << QStringLiteral("failed"); });
        client.requestCaptcha();
        QTRY_COMPARE(reports, (QStringList { QStringLiteral("no picture"), QStringLiteral("failed") }));
    }

    // A newer request aborts the older one's transfer at once, rather than wait for its reply, and
    // only the newer picture is shown.
    void newerCaptchaAbortsTheOlderTransfer()
    {
        auto server = startServer(QStringLiteral("server"));
        server->queueReply(CaptchaPath, picture(Qt::red, 600000));
        server->setReply(CaptchaPath, picture(Qt::blue));
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        // The replies go as soon as they are done: what each ended in is read as it ends.
        QVector<QNetworkReply::NetworkError> ended;
        connect(client.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished, this,
            [&ended](QNetworkReply* reply) { ended.append(reply->error()); });
        client.requestCaptcha();
        QTRY_COMPARE(server->requests().size(), 1);
        client.requestCaptcha();
        QTRY_COMPARE(ended.size(), 2);
        QCOMPARE(ended, (QVector<QNetworkReply::NetworkError> { QNetworkReply::OperationCanceledError, QNetworkReply::NoError }));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).value<QImage>().pixelColor(5, 5), QColor(Qt::blue));
    }

    void decodesOneCaptchaAtATime_data()
    {
        QTest::addColumn<bool>("eachReplyFirst");
        QTest::addColumn<LastStep>("last");
        // Every reply arrives while the first picture decodes, each superseding the one that waits.
        QTest::newRow("replies arriving while a picture decodes") << true << LastStep::Press;
        // Pressed faster than the server answers: the transfers are aborted on the way.
        QTest::newRow("presses faster than the replies") << false << LastStep::Press;
        QTest::newRow("abandoned while a picture decodes") << true << LastStep::Abandon;
    }

    // Refresh pressed again and again: the picture decoding goes on, the latest waits for it and is
    // decoded next, and none in between is decoded or shown.
    void decodesOneCaptchaAtATime()
    {
        QFETCH(bool, eachReplyFirst);
        QFETCH(LastStep, last);
        // A transfer aborted before the server saw it takes no reply: only replies that all arrive
        // can each have a colour of their own.
        const QVector<Qt::GlobalColor> colors { Qt::red, Qt::green, Qt::cyan, Qt::magenta, Qt::yellow, Qt::blue };
        auto server = startServer(QStringLiteral("server"));
        for (int color = 0; color < colors.size() - 1; ++color) {
            if (color == 0 || eachReplyFirst)
                server->queueReply(CaptchaPath, picture(colors.at(color)));
        }
        server->setReply(CaptchaPath, picture(colors.last()));
        struct Decodes {
            QSemaphore firstMayEnd;
            QAtomicInt running;
            QAtomicInt most;
            QMutex mutex;
            QVector<QColor> colors;
        };
        auto decodes = std::make_shared<Decodes>();
        QubboCloudClient client(settingsFor(*server));
        client.setCaptchaDecoder([decodes](const QByteArray& body) {
            const int running = decodes->running.fetchAndAddOrdered(1) + 1;
            int most = decodes->most.loadAcquire();
            while (running > most && !decodes->most.testAndSetOrdered(most, running))
                most = decodes->most.loadAcquire();
            const QImage image = kelui::File::DecodeImage(body, QStringLiteral("test"));
            bool first = false;
            {
                QMutexLocker locker(&decodes->mutex);
                decodes->colors.append(image.isNull() ? QColor() : image.pixelColor(5, 5));
                first = decodes->colors.size() == 1;
            }
            // Held until the test has pressed on; never for ever, so that a failing test ends.
            if (first)
                decodes->firstMayEnd.tryAcquire(1, 60000);
            decodes->running.fetchAndSubOrdered(1);
            return image;
        });
        const auto decodedColors = [decodes] {
            QMutexLocker locker(&decodes->mutex);
            return decodes->colors;
        };
        QSignalSpy received(&client, &QubboCloudClient::captchaReceived);
        QSignalSpy finished(client.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        client.requestCaptcha();
        QTRY_COMPARE(decodedColors().size(), 1);
        const int presses = last == LastStep::Press ? colors.size() : colors.size() - 1;
        for (int press = 1; press < presses; ++press) {
            client.requestCaptcha();
            if (eachReplyFirst)
                QTRY_COMPARE(finished.count(), press + 1);
        }
        if (last == LastStep::Abandon)
            client.abandonPending();
        QTRY_COMPARE(finished.count(), presses);
        decodes->firstMayEnd.release();

        if (last == LastStep::Press) {
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(received.at(0).at(0).value<QImage>().pixelColor(5, 5), QColor(Qt::blue));
        }
        // Until no decode runs once what the last one posted is taken: the end of one may begin
        // the next, however many there are.
        QVERIFY(turnUntil([] {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return QThreadPool::globalInstance()->activeThreadCount() == 0;
        }));
        QCOMPARE(received.count(), last == LastStep::Press ? 1 : 0);
        QCOMPARE(decodedColors(), last == LastStep::Press ? (QVector<QColor> { Qt::red, Qt::blue }) : QVector<QColor> { Qt::red });
        QCOMPARE(decodes->most.loadAcquire(), 1);
    }

    void postsUnbindFormExactly_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("plain") << QStringList { QStringLiteral("VC-C2140-I20230105CCWRA10000002"), QStringLiteral("1718000000"), QStringLiteral("ab12CD"),
            QStringLiteral("VC-C2140-I"), QStringLiteral("V5.7.3 build 230105"), QStringLiteral("00-00-5e-00-53-02"), QStringLiteral("192.0.2.12") }
                               << QByteArray("deviceSerialNo=VC-C2140-I20230105CCWRA10000002&identity=1718000000&capcha=ab12CD&devType=VC-C2140-I"
                                             "&deviceVersion=V5.7.3+build+230105&mac=00-00-5e-00-53-02&localIp=192.0.2.12");
        QTest::newRow("blanks and ampersand in the version") << QStringList { QStringLiteral("S1"), QStringLiteral("1"), QStringLiteral("c"),
            QStringLiteral("T"), QStringLiteral("V4.2 build&220301 =x"), QStringLiteral("m"),
            QStringLiteral("i") } << QByteArray("deviceSerialNo=S1&identity=1&capcha=c&devType=T&deviceVersion=V4.2+build%26220301+%3Dx&mac=m&localIp=i");
        QTest::newRow("slash, plus and percent") << QStringList { QStringLiteral("VR-N3204/P2022"), QStringLiteral("1"), QStringLiteral("a+b%c"),
            QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("m"),
            QStringLiteral("i") } << QByteArray("deviceSerialNo=VR-N3204%2FP2022&identity=1&capcha=a%2Bb%25c&devType=T&deviceVersion=V&mac=m&localIp=i");
        QTest::newRow("Latin-1 letter") << QStringList { QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QStringLiteral("Cam\u00e9ra"),
            QStringLiteral("V"), QStringLiteral("m"), QStringLiteral("i") }
                                        << QByteArray("deviceSerialNo=S&identity=1&capcha=c&devType=Cam%E9ra&deviceVersion=V&mac=m&localIp=i");
    }

    void postsUnbindFormExactly()
    {
        QFETCH(QStringList, values);
        QFETCH(QByteArray, body);
        auto server = startServer(QStringLiteral("server"));
        server->setReply(UnbindPath, json("{\"resultCode\":\"0\"}"));
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        client.postUnbind(values.at(0), values.at(1), values.at(2), values.at(3), values.at(4), values.at(5), values.at(6));
        QTRY_COMPARE(answered.count(), 1);

        const HttpsTestServer::Request request = server->requestsFor(UnbindPath).value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.body, body);
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.headers.value("content-length"), QByteArray::number(body.size()));
        // What the service decodes is what was sent.
        const QUrlQuery decoded(QString::fromLatin1(QByteArray(request.body).replace('+', "%20")));
        QCOMPARE(QUrl::fromPercentEncoding(decoded.queryItemValue(QStringLiteral("deviceVersion"), QUrl::FullyEncoded).toLatin1()), values.at(4));
    }

    void readsResultCode_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::newRow("string zero") << QByteArray("{\"resultCode\":\"0\",\"resultDes\":\"ok\"}") << QStringLiteral("0");
        QTest::newRow("string code") << QByteArray("{\"resultCode\":\"2074\"}") << QStringLiteral("2074");
        QTest::newRow("integer code") << QByteArray("{\"resultCode\":2074}") << QStringLiteral("2074");
        QTest::newRow("negative integer") << QByteArray("{\"resultCode\":-6}") << QStringLiteral("-6");
        QTest::newRow("text that is not JSON") << QByteArray("Service Unavailable") << QString();
        QTest::newRow("empty body") << QByteArray() << QString();
        QTest::newRow("array root") << QByteArray("[\"resultCode\",\"0\"]") << QString();
        QTest::newRow("no code member") << QByteArray("{\"result\":\"0\"}") << QString();
        QTest::newRow("null code") << QByteArray("{\"resultCode\":null}") << QString();
    }

    void readsResultCode()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        auto server = startServer(QStringLiteral("server"));
        server->setReply(UnbindPath, json(reply));
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toString(), code);
    }

    void refusesUntrustedServer_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<bool>("withCaFile");
        QTest::newRow("self-signed") << QStringLiteral("self-signed") << true;
        QTest::newRow("other host name") << QStringLiteral("other-host") << true;
        QTest::newRow("private authority not configured") << QStringLiteral("server") << false;
    }

    void refusesUntrustedServer()
    {
        QFETCH(QString, certificate);
        QFETCH(bool, withCaFile);
        auto server = startServer(certificate);
        server->setReply(UnbindPath, json("{\"resultCode\":\"0\"}"));
        CloudSettings settings = settingsFor(*server);
        if (!withCaFile)
            settings.setCaFile(QString());
        QubboCloudClient client(settings);
        QSignalSpy failed(&client, &QubboCloudClient::requestFailed);
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::SslHandshakeFailedError);
        QCOMPARE(answered.count(), 0);
        QVERIFY(server->requests().isEmpty());
    }

    void reportsNetworkFailure_data()
    {
        QTest::addColumn<HttpsTestServer::Reply>("reply");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<int>("transferTimeout");
        HttpsTestServer::Reply late = json("{\"resultCode\":\"0\"}");
        late.delayMs = 20000;
        HttpsTestServer::Reply dropped;
        dropped.drop = true;
        HttpsTestServer::Reply missing;
        missing.status = 404;
        // Only the time-out row has a short limit: on a loaded machine the handshake alone can
        // take longer than it, and the other rows would then fail as time-outs.
        QTest::newRow("transfer time-out") << late << QNetworkReply::TimeoutError << 300;
        QTest::newRow("dropped connection") << dropped << QNetworkReply::RemoteHostClosedError << 30000;
        QTest::newRow("not found") << missing << QNetworkReply::ContentNotFoundError << 30000;
        // Deeper than the JSON reader's own limit: it throws rather than answering false.
        QTest::newRow("nested 2000 deep") << json(QByteArray(2000, '[') + QByteArray(2000, ']')) << QNetworkReply::ProtocolFailure << 30000;
        // Past the client's own limit of nesting, within the library's.
        QTest::newRow("nested 100 deep") << json(QByteArray(100, '[') + QByteArray(100, ']')) << QNetworkReply::ProtocolFailure << 30000;
    }

    void reportsNetworkFailure()
    {
        QFETCH(HttpsTestServer::Reply, reply);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(int, transferTimeout);
        auto server = startServer(QStringLiteral("server"));
        server->setReply(UnbindPath, reply);
        CloudSettings settings = settingsFor(*server);
        settings.setTransferTimeout(transferTimeout);
        QubboCloudClient client(settings);
        QSignalSpy failed(&client, &QubboCloudClient::requestFailed);
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        // Whichever comes: a reply read as an answer fails here at once.
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() + answered.count() > 0, 60000);
        QCOMPARE(answered.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).value<QNetworkReply::NetworkError>(), error);
        // Qt posts again, a few times, on a connection dropped before any answer.
        QVERIFY(!server->requests().isEmpty());
    }

    void abandonedRequestsStaySilent()
    {
        auto server = startServer(QStringLiteral("server"));
        HttpsTestServer::Reply late = json("{\"resultCode\":\"0\"}");
        late.delayMs = 200;
        server->setReply(UnbindPath, late);
        QubboCloudClient client(settingsFor(*server));
        QSignalSpy answered(&client, &QubboCloudClient::unbindAnswered);
        QSignalSpy finished(client.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        client.postUnbind(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("c"), QString(), QString(), QString(), QString());
        client.abandonPending();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(answered.count(), 0);
    }

private:
    std::unique_ptr<HttpsTestServer> startServer(const QString& certificate)
    {
        const QDir folder(m_certificates.path());
        auto server
            = std::make_unique<HttpsTestServer>(folder.filePath(certificate + QStringLiteral(".pem")), folder.filePath(certificate + QStringLiteral(".key")));
        return server->start() ? std::move(server) : nullptr;
    }

    CloudSettings settingsFor(const HttpsTestServer& server) const
    {
        CloudSettings settings;
        settings.setBaseUrl(server.baseUrl().toString());
        settings.setCaFile(QDir(m_certificates.path()).filePath(QStringLiteral("ca.pem")));
        return settings;
    }

    QTemporaryDir m_certificates;
};

QTEST_GUILESS_MAIN(QubboCloudClientTest)
#include "tst_QubboCloudClient.moc"
