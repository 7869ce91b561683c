#include "QubboCloudClient.h"

#include "ToolLogging.h"

#include "Core/File.h"
#include "ModuleBesideProgram.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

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
{
    m_request.setSslConfiguration(tlsConfiguration(settings.caFile()));
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
}

QubboCloudClient::~QubboCloudClient() = default;

QString QubboCloudClient::requestCaptcha()
{
    const QString identity = QString::number(QDateTime::currentSecsSinceEpoch());
    const quint64 serial = ++m_captchaSerial;
    post(QStringLiteral("/checkcodeServlet"), QStringLiteral("indexcode=") + identity, QByteArray(),
        [this, serial](QNetworkReply* reply, QNetworkReply::NetworkError error) {
            // A picture asked for earlier than the latest would not match the identity sent next.
            if (serial != m_captchaSerial)
                return;
            if (error != QNetworkReply::NoError) {
                Q_EMIT captchaReceived(QImage());
                Q_EMIT requestFailed(error);
            } else {
                // Decoded away from the window, which stays responsive while a picture the cost
                // model lets through is decoded.
                auto* decoding = new QFutureWatcher<QImage>(this);
                connect(decoding, &QFutureWatcher<QImage>::finished, this, [this, decoding, serial] {
                    decoding->deleteLater();
                    if (serial == m_captchaSerial)
                        Q_EMIT captchaReceived(decoding->result());
                });
                decoding->setFuture(QtConcurrent::run(
                    [body = reply->readAll()] { return kelui::File::DecodeImage(body, QStringLiteral("from the cloud service's captcha reply")); }));
            }
        });
    return identity;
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

void QubboCloudClient::post(const QString& path, const QString& query, const QByteArray& body, const Handler& handler)
{
    const quint64 session = m_session;
    if (m_settings.baseUrl().isEmpty()) {
        QTimer::singleShot(0, this, [this, session, handler] {
            if (session == m_session)
                handler(nullptr, QNetworkReply::ProtocolUnknownError);
        });
        return;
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

    // Qt's own transfer time-out ends a reply as cancelled; ours says it timed out.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(m_settings.transferTimeout());
    auto timedOut = std::make_shared<bool>(false);
    connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    const auto restart = [timer] { timer->start(); };
    connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    // A captcha and a result code are small: a server that sends more, or announces more, is
    // refused before its reply fills the memory; a length announced past the cap as soon as the
    // headers tell it, not once the bytes come or the time is out.
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::metaDataChanged, timer, [reply, tooLarge] {
        bool announced = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (announced && length > ReplyLimit) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, timer, [reply, timer, tooLarge](qint64 received, qint64 total) {
        if (received > ReplyLimit || total > ReplyLimit) {
            *tooLarge = true;
            reply->abort();
            return;
        }
        timer->start();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, timer, timedOut, tooLarge, session, handler] {
        timer->stop();
        reply->deleteLater();
        if (session != m_session)
            return;
        const QNetworkReply::NetworkError error = *tooLarge ? QNetworkReply::ProtocolFailure : *timedOut ? QNetworkReply::TimeoutError : reply->error();
        if (error != QNetworkReply::NoError)
            qCDebug(lcCloud).noquote() << "[QubboCloudClient]" << reply->url().path() << "failed with network error" << int(error);
        handler(reply, error);
    });
    timer->start();
}

}
