#include "QubboCloudClient.h"

#include "ToolLogging.h"

#include "Core/File.h"
#include "ModuleBesideProgram.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QtConcurrent>

#include <memory>
#include <utility>

namespace VessaTool {

namespace {

    constexpr qint64 ReplyLimit = kelui::File::DocumentLimit;

    QSslConfiguration tlsConfiguration(const QString& caFile)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        configuration.setProtocol(QSsl::TlsV1_2OrLater);
        // Reading the system's store takes a while; it does not change while the tool runs.
        static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        QList<QSslCertificate> authorities = system;
        if (!caFile.isEmpty()) {
            const std::optional<QByteArray> pem = kelui::File::ReadRegular(caFile, kelui::File::DocumentLimit);
            const QList<QSslCertificate> extra = pem ? QSslCertificate::fromData(*pem, QSsl::Pem) : QList<QSslCertificate>();
            if (extra.isEmpty())
                qCWarning(lcCloud) << "No certificate could be read from the cloud CA file" << caFile;
            authorities += extra;
        }
        configuration.setCaCertificates(authorities);
        return configuration;
    }

}

QubboCloudClient::QubboCloudClient(const CloudSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_manager(new QNetworkAccessManager(this))
    , m_captchaSerial(0)
    , m_session(0)
    , m_decodeCaptcha([](const QByteArray& body) { return kelui::File::DecodeImage(body, QStringLiteral("from the cloud service's captcha reply")); })
    , m_decoding(nullptr)
{
    m_request.setSslConfiguration(tlsConfiguration(settings.caFile()));
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
}

QubboCloudClient::~QubboCloudClient() = default;

QString QubboCloudClient::requestCaptcha()
{
    const QString identity = QString::number(QDateTime::currentSecsSinceEpoch());
    // A picture asked for earlier than the latest would not match the identity sent next: its
    // transfer and its decode would only hold the memory and the time the latest needs. The serial
    // moves first, so that the aborted reply's handler finds itself superseded.
    const quint64 serial = ++m_captchaSerial;
    dropCaptcha();
    m_captchaReply = post(QStringLiteral("/checkcodeServlet"), QStringLiteral("indexcode=") + identity, QByteArray(),
        [this, serial](QNetworkReply* reply, QNetworkReply::NetworkError error) {
            if (serial != m_captchaSerial)
                return;
            if (error != QNetworkReply::NoError) {
                Q_EMIT captchaReceived(QImage());
                Q_EMIT requestFailed(error);
            } else {
                decodeCaptcha(reply->readAll(), serial);
            }
        });
    return identity;
}

void QubboCloudClient::dropCaptcha()
{
    m_waitingBody.reset();
    if (m_captchaReply)
        m_captchaReply->abort();
    m_captchaReply.clear();
}

void QubboCloudClient::decodeCaptcha(QByteArray body, quint64 serial)
{
    // A decode cannot be stopped half way: a later picture waits for it rather than decode beside it.
    if (m_decoding) {
        m_waitingBody = std::move(body);
        return;
    }
    // Decoded away from the window, which stays responsive while a picture the cost model lets
    // through is decoded.
    auto* decoding = new QFutureWatcher<QImage>(this);
    m_decoding = decoding;
    connect(decoding, &QFutureWatcher<QImage>::finished, this, [this, decoding, serial] {
        m_decoding = nullptr;
        // A superseded picture is never taken out: it goes with its watcher.
        const QImage picture = serial == m_captchaSerial ? decoding->result() : QImage();
        decoding->deleteLater();
        // What waits is the latest's: an older one was dropped when a newer was asked for.
        if (std::optional<QByteArray> waiting = std::exchange(m_waitingBody, std::nullopt))
            decodeCaptcha(std::move(*waiting), m_captchaSerial);
        // Last: a receiver may ask for another picture, or delete the client.
        if (serial == m_captchaSerial)
            Q_EMIT captchaReceived(picture);
    });
    decoding->setFuture(QtConcurrent::run([decode = m_decodeCaptcha, body = std::move(body)] { return decode(body); }));
}

void QubboCloudClient::setCaptchaDecoder(CaptchaDecoder decoder) { m_decodeCaptcha = std::move(decoder); }

qint64 QubboCloudClient::timeLeft(qint64 sinceStart, qint64 sinceProgress, int transferTimeout, int requestDeadline)
{
    return qMax<qint64>(0, qMin(transferTimeout - sinceProgress, requestDeadline - sinceStart));
}

void QubboCloudClient::postUnbind(const QString& serialNumber, const QString& identity, const QString& captcha, const QString& deviceType,
    const QString& softwareVersion, const QString& mac, const QString& ipv4)
{
    const QByteArray body = formBody({ { QStringLiteral("deviceSerialNo"), serialNumber }, { QStringLiteral("identity"), identity },
        { QStringLiteral("capcha"), captcha }, { QStringLiteral("devType"), deviceType }, { QStringLiteral("deviceVersion"), softwareVersion },
        { QStringLiteral("mac"), mac }, { QStringLiteral("localIp"), ipv4 } });
    post(QStringLiteral("/api/device/unbind/byother"), QString(), body, [this](QNetworkReply* reply, QNetworkReply::NetworkError error) {
        if (error != QNetworkReply::NoError) {
            Q_EMIT requestFailed(error);
            return;
        }
        const std::optional<QString> code = parseResultCode(reply->readAll());
        if (!code) {
            qCWarning(lcCloud) << "[QubboCloudClient::postUnbind] the reply cannot be read: nested too deep, or its reader is missing";
            Q_EMIT requestFailed(QNetworkReply::ProtocolFailure);
            return;
        }
        // The reply itself may echo what was sent: only its code goes to the log.
        qCDebug(lcCloud).noquote() << "[QubboCloudClient::postUnbind] result code" << *code;
        Q_EMIT unbindAnswered(*code);
    });
}

void QubboCloudClient::abandonPending()
{
    ++m_captchaSerial;
    ++m_session;
    dropCaptcha();
}

QByteArray QubboCloudClient::formBody(const QVector<QPair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& field : fields) {
        if (!body.isEmpty())
            body += '&';
        QByteArray value = field.second.toLatin1().toPercentEncoding(QByteArrayLiteral(" *"));
        value.replace(' ', '+');
        body += field.first.toLatin1() + '=' + value;
    }
    return body;
}

std::optional<QString> QubboCloudClient::parseResultCode(const QByteArray& reply)
{
    // Loaded with the first reply and kept; without it no reply can be read.
    static const auto read = reinterpret_cast<CloudReplyReader>(resolveBesideProgram(cloudReplyModuleName(), cloudReplyReaderName));
    return parseResultCode(reply, read);
}

std::optional<QString> QubboCloudClient::parseResultCode(const QByteArray& reply, CloudReplyReader read)
{
    QString code;
    if (!read || !read(reply, &code))
        return std::nullopt;
    return code;
}

QNetworkReply* QubboCloudClient::post(const QString& path, const QString& query, const QByteArray& body, const Handler& handler)
{
    const quint64 session = m_session;
    if (m_settings.baseUrl().isEmpty()) {
        QTimer::singleShot(0, this, [this, session, handler] {
            if (session == m_session)
                handler(nullptr, QNetworkReply::ProtocolUnknownError);
        });
        return nullptr;
    }
    QUrl url = m_settings.baseUrl();
    url.setPath(url.path() + path);
    if (!query.isEmpty())
        url.setQuery(query);
    QNetworkRequest request = m_request;
    request.setUrl(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    qCDebug(lcCloud).noquote() << "[QubboCloudClient] POST" << url.path();
    QNetworkReply* reply = m_manager->post(request, body);

    // Qt's own transfer time-out ends a reply as cancelled, and restarts with every byte, so that
    // a server trickling a byte now and then would hold the request open for ever: ours says it
    // timed out, and a deadline ends it however it progresses.
    struct Transfer {
        QElapsedTimer sinceStart;
        qint64 lastProgress = 0;
        bool timedOut = false;
        bool tooLarge = false;
    };
    auto transfer = std::make_shared<Transfer>();
    transfer->sinceStart.start();
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    const int transferTimeout = m_settings.transferTimeout();
    const int requestDeadline = m_settings.requestDeadline();
    const auto left = [transfer, transferTimeout, requestDeadline] {
        const qint64 now = transfer->sinceStart.elapsed();
        return timeLeft(now, now - transfer->lastProgress, transferTimeout, requestDeadline);
    };
    const auto progressed = [transfer, timer, left] {
        transfer->lastProgress = transfer->sinceStart.elapsed();
        timer->start(int(left()));
    };
    // A timer may fire a little early: only a time that has passed ends the request.
    connect(timer, &QTimer::timeout, reply, [reply, timer, transfer, left] {
        if (const qint64 remaining = left()) {
            timer->start(int(remaining));
            return;
        }
        transfer->timedOut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::uploadProgress, timer, progressed);
    // A captcha and a result code are small: a server that sends more, or announces more, is
    // refused before its reply fills the memory; a length announced past the cap as soon as the
    // headers tell it, not once the bytes come or the time is out.
    connect(reply, &QNetworkReply::metaDataChanged, timer, [reply, transfer] {
        bool announced = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (announced && length > ReplyLimit) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, timer, [reply, transfer, progressed](qint64 received, qint64 total) {
        if (received > ReplyLimit || total > ReplyLimit) {
            transfer->tooLarge = true;
            reply->abort();
            return;
        }
        progressed();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, timer, transfer, session, handler] {
        timer->stop();
        reply->deleteLater();
        if (session != m_session)
            return;
        const QNetworkReply::NetworkError error = transfer->tooLarge ? QNetworkReply::ProtocolFailure
            : transfer->timedOut                                     ? QNetworkReply::TimeoutError
                                                                     : reply->error();
        if (error != QNetworkReply::NoError)
            qCDebug(lcCloud).noquote() << "[QubboCloudClient]" << reply->url().path() << "failed with network error" << int(error);
        handler(reply, error);
    });
    timer->start(int(left()));
    return reply;
}

}
