#ifndef VESSATOOL_QUBBOCLOUDCLIENT_H
#define VESSATOOL_QUBBOCLOUDCLIENT_H

#include "CloudReply.h"
#include "CloudSettings.h"

#include <QByteArray>
#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QNetworkAccessManager;
template <typename T> class QFutureWatcher;

namespace VessaTool {

/**
 * The two requests of the cloud's web interface that release a device from its account: the
 * captcha picture bound to an identity, and the unbind form. Both are HTTPS POSTs whose server
 * certificate chain and host name are checked against the system's authorities and the
 * configured CA file; a failed check fails the request before anything is sent.
 *
 * Replies arrive asynchronously. Only the reply to the latest captcha request is reported, and
 * abandonPending() silences every request sent before it. A captcha request supersedes the one
 * before it: that one's transfer is aborted, and its picture is not decoded, or, when its decode
 * has begun, dropped as that decode ends. One picture at most is decoded at a time, and one at
 * most waits for it.
 *
 * A request fails when it goes without progress for the transfer time-out, and when it lasts
 * past the request deadline however it progresses (see timeLeft()).
 */
class QubboCloudClient : public QObject {
    Q_OBJECT

public:
    explicit QubboCloudClient(const CloudSettings& settings, QObject* parent = nullptr);
    ~QubboCloudClient() override;

    /** Makes a new identity (seconds since 1970 UTC, decimal), asks for its picture and returns it. */
    QString requestCaptcha();
    /** Sends the unbind form; the fields go in this order, each Latin-1 and form-encoded. */
    void postUnbind(const QString& serialNumber, const QString& identity, const QString& captcha, const QString& deviceType, const QString& softwareVersion,
        const QString& mac, const QString& ipv4);
    /** Nothing sent so far will be reported; a captcha transfer is aborted, and its picture not decoded. */
    void abandonPending();

    /** Decodes a captcha reply's body, on a thread of the global pool. */
    using CaptchaDecoder = std::function<QImage(const QByteArray& body)>;
    /** Replaces the decoder (by default kelui::File::DecodeImage()), so that a test can count and hold the decodes. */
    void setCaptchaDecoder(CaptchaDecoder decoder);

    /**
     * Milliseconds left before a request times out that began @p sinceStart milliseconds ago and
     * last progressed (sent or received a byte) @p sinceProgress milliseconds ago: the less of
     * what the transfer time-out and the request deadline leave; 0 once either has passed.
     */
    static qint64 timeLeft(qint64 sinceStart, qint64 sinceProgress, int transferTimeout, int requestDeadline);

    /** "key=value" pairs joined by "&", each value Latin-1 and encoded as application/x-www-form-urlencoded. */
    static QByteArray formBody(const QVector<QPair<QString, QString>>& fields);
    /**
     * The member "resultCode" of a JSON object reply as text; empty when the reply holds none;
     * nothing when the reply is nested too deep to be read at all, or when the module that reads
     * the replies (CloudReply.h), loaded with the first reply, cannot be loaded.
     */
    static std::optional<QString> parseResultCode(const QByteArray& reply);
    /** As above, read by @p read (the module's reader, or the same function linked in); nothing when it is null. */
    static std::optional<QString> parseResultCode(const QByteArray& reply, CloudReplyReader read);

Q_SIGNALS:
    /**
     * The latest captcha reply, decoded away from the GUI thread; a null image when its body is no
     * picture, costs more than the toolkit's picture bound lets through, or the request failed
     * (before requestFailed). A reply abandoned or superseded while it is decoded is not reported.
     */
    void captchaReceived(const QImage& picture);
    /** The unbind reply's result code, empty when it carries none. */
    void unbindAnswered(const QString& resultCode);
    /**
     * A request failed: TimeoutError after the transfer time-out or past the request deadline, SslHandshakeFailedError for an
     * untrusted server, ProtocolFailure for a reply that holds or announces more than 4 MiB.
     */
    void requestFailed(QNetworkReply::NetworkError error);

private:
    using Handler = std::function<void(QNetworkReply*, QNetworkReply::NetworkError)>;
    /** The reply, or null when nothing is sent (no base address): the handler is then called later. */
    QNetworkReply* post(const QString& path, const QString& query, const QByteArray& body, const Handler& handler);
    /** Decodes the latest captcha's body now, or after the decode that runs. */
    void decodeCaptcha(QByteArray body, quint64 serial);
    /** Aborts the transfer of the captcha asked for last and forgets its waiting body. */
    void dropCaptcha();

    CloudSettings m_settings;
    QNetworkAccessManager* m_manager;
    QNetworkRequest m_request;
    quint64 m_captchaSerial;
    quint64 m_session;
    CaptchaDecoder m_decodeCaptcha;
    QPointer<QNetworkReply> m_captchaReply;
    // The decode that runs, and the body of a later captcha that waits for it.
    QFutureWatcher<QImage>* m_decoding;
    std::optional<QByteArray> m_waitingBody;
};

}

#endif
