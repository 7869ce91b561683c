#ifndef TESTS_SUPPORT_HTTPSTESTSERVER_H
#define TESTS_SUPPORT_HTTPSTESTSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QTcpServer>
#include <QUrl>

/*
 * Certificates made with the openssl command in @p folder: "ca.pem" (the authority), and key and
 * certificate pairs "<name>.key"/"<name>.pem" for "server" (signed by the authority for 127.0.0.1
 * and localhost), "other-host" (signed by it for other.invalid only) and "self-signed" (for
 * 127.0.0.1, signed by itself). Returns an empty string, or what failed.
 */
QString makeTestCertificates(const QString& folder);

/*
 * An HTTPS server on 127.0.0.1 that records each request and answers it with the reply set for
 * its path (without query): one request per connection, "Connection: close".
 */
class HttpsTestServer : public QTcpServer {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    };

    struct Reply {
        QByteArray body;
        QByteArray contentType = "application/json";
        int status = 200;
        int delayMs = 0; // before answering
        bool drop = false; // close the connection instead of answering
        qint64 announcedLength = -1; // the Content-Length sent instead of the body's; the connection then stays open
        int trickleMs = 0; // when above 0: the body sent a byte at a time, this long apart
    };

    HttpsTestServer(const QString& certificateFile, const QString& keyFile, QObject* parent = nullptr);

    bool start();
    QUrl baseUrl() const;

    /** The answer to every request for @p path that no queued reply takes; 404 without one. */
    void setReply(const QByteArray& path, const Reply& reply);
    /** An answer for the next request for @p path only; queued replies go first, in order. */
    void queueReply(const QByteArray& path, const Reply& reply);

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsFor(const QByteArray& path) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void answer(class QSslSocket* socket, const Request& request);

    QString m_certificateFile;
    QString m_keyFile;
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, QList<Reply>> m_queued;
    QList<Request> m_requests;
};

Q_DECLARE_METATYPE(HttpsTestServer::Reply)

/** A small PNG of one colour, as a captcha picture. */
QByteArray pngPicture(Qt::GlobalColor color);

#endif
