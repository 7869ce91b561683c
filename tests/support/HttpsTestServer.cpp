/*
 * Makes throwaway certificates with the openssl command and serves canned HTTPS replies with them
 * on the loopback address. The certificates have to exist before a client connects, because the
 * server opens its certificate and key files anew for each connection, not in its constructor or
 * in start(). A connection gathers bytes until one whole request is in, records it and hands it to
 * answer(), which takes a queued reply, else the standing one for the path, else a 404. All of
 * this is driven by the event loop of the server's thread, so a test that blocks that thread gets
 * no answer.
 */
#include "HttpsTestServer.h"

#include "ChildProcess.h"
#include "ImageBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <memory>

namespace {

// Empty on success, else the description of the run, so callers can chain steps on isEmpty(). The
// plain file names in the arguments, such as "ca.pem", resolve inside the folder because it is the
// working directory.
QString runOpenssl(const QString& folder, const QStringList& arguments)
{
    ChildProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.finish(60000) || !openssl.exitedWith(0))
        return QString::fromLocal8Bit(openssl.describe());
    return QString();
}

QStringList newKeyArguments(const QString& name)
{
    // The key type is tied to incomingConnection(), which reads the file as QSsl::Ec and gives no
    // passphrase: -nodes leaves the key unencrypted for that.
    return { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
        QStringLiteral("-nodes"), QStringLiteral("-keyout"), name + QStringLiteral(".key") };
}

// A leaf certificate for @p altNames, signed by the test authority.
QString makeSignedCertificate(const QString& folder, const QString& name, const QString& altNames)
{
    // First a key and a signing request, then the signature below. The signature reads ca.pem and
    // ca.key from the same folder, so the authority must have been made before.
    QString failure = runOpenssl(folder,
        QStringList { QStringLiteral("req") } + newKeyArguments(name)
            + QStringList { QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-out"), name + QStringLiteral(".csr") });
    if (!failure.isEmpty())
        return failure;
    // The extensions go in by file, since "openssl x509 -req" does not take those of a request
    // over by itself. Without subjectAltName a client would have no host name or address to match.
    QFile extensions(QDir(folder).filePath(name + QStringLiteral(".ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + extensions.fileName();
    extensions.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" + altNames.toLatin1() + "\n");
    // Closing writes the buffered text out before openssl, another process, reads the file.
    extensions.close();
    return runOpenssl(folder,
        { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), name + QStringLiteral(".csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
            QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
            QStringLiteral("-extfile"), extensions.fileName(), QStringLiteral("-out"), name + QStringLiteral(".pem") });
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

}

QString makeTestCertificates(const QString& folder)
{
    const QStringList selfSignedRequest { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-days"), QStringLiteral("2") };
    // The authority comes first, as the two signed pairs need its key. Each later step runs only
    // while no step has failed, so the string returned is that of the first failure.
    QString failure = runOpenssl(folder,
        selfSignedRequest + newKeyArguments(QStringLiteral("ca"))
            + QStringList { QStringLiteral("-subj"), QStringLiteral("/CN=Test Authority"), QStringLiteral("-addext"),
                QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
                QStringLiteral("-out"), QStringLiteral("ca.pem") });
    if (failure.isEmpty())
        failure = makeSignedCertificate(folder, QStringLiteral("server"), QStringLiteral("IP:127.0.0.1,DNS:localhost"));
    if (failure.isEmpty())
        failure = makeSignedCertificate(folder, QStringLiteral("other-host"), QStringLiteral("DNS:other.invalid"));
    if (failure.isEmpty())
        failure = runOpenssl(folder,
            selfSignedRequest + newKeyArguments(QStringLiteral("self-signed"))
                + QStringList { QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                    QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-out"), QStringLiteral("self-signed.pem") });
    return failure;
}

HttpsTestServer::HttpsTestServer(const QString& certificateFile, const QString& keyFile, QObject* parent)
    : QTcpServer(parent)
    , m_certificateFile(certificateFile)
    , m_keyFile(keyFile)
{
}

// Port 0 lets the system choose a free port, so tests can run side by side. The chosen port is
// known only after this succeeds, and baseUrl() is of use only from then on.
bool HttpsTestServer::start() { return listen(QHostAddress::LocalHost, 0); }

QUrl HttpsTestServer::baseUrl() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(serverPort())); }

void HttpsTestServer::setReply(const QByteArray& path, const Reply& reply) { m_replies.insert(path, reply); }

void HttpsTestServer::queueReply(const QByteArray& path, const Reply& reply) { m_queued[path].append(reply); }

QList<HttpsTestServer::Request> HttpsTestServer::requestsFor(const QByteArray& path) const
{
    QList<Request> matching;
    for (const Request& request : m_requests) {
        if (request.path() == path)
            matching.append(request);
    }
    return matching;
}

void HttpsTestServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    QFile certificate(m_certificateFile);
    QFile key(m_keyFile);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
    socket->setPrivateKey(QSslKey(&key, QSsl::Ec, QSsl::Pem));
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);

    // Shared, because the captures of a lambda that is not mutable are const, and the bytes must
    // outlive each single call.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        // A request may arrive in several pieces, so nothing is parsed until the blank line is
        // there; after that, each further piece parses the headers again from the start.
        const int headerEnd = received->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = received->left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing or unreadable length counts as 0. With the blank line at 100 and a length of
        // 20, the request is whole at 100 + 4 + 20 = 124 bytes.
        const int length = request.headers.value("content-length", "0").toInt();
        if (received->size() < headerEnd + 4 + length)
            return;
        request.body = received->mid(headerEnd + 4, length);
        // Ends the parsing for this connection, so later bytes are not taken for a second request.
        // The deleteLater() connection has the socket as its receiver and stays.
        socket->disconnect(this);
        m_requests.append(request);
        answer(socket, request);
    });
    socket->startServerEncryption();
}

void HttpsTestServer::answer(QSslSocket* socket, const Request& request)
{
    QList<Reply>& queued = m_queued[request.path()];
    Reply reply;
    if (!queued.isEmpty())
        reply = queued.takeFirst();
    else if (m_replies.contains(request.path()))
        reply = m_replies.value(request.path());
    else
        reply.status = 404;

    // The socket is the timer's context: when the client leaves during the delay and the socket is
    // deleted, the call is dropped with it.
    QTimer::singleShot(reply.delayMs, socket, [socket, reply] {
        if (reply.drop) {
            socket->abort();
            return;
        }
        QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
        response += "Content-Type: " + reply.contentType + "\r\n";
        const bool announced = reply.announcedLength >= 0;
        response += "Content-Length: " + QByteArray::number(announced ? reply.announcedLength : reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (reply.trickleMs > 0) {
            socket->write(response);
            auto* trickle = new QTimer(socket);
            auto sent = std::make_shared<int>(0);
            QObject::connect(trickle, &QTimer::timeout, socket, [socket, trickle, sent, body = reply.body] {
                // Tested before writing, so the connection closes one interval after the last
                // byte: a body of 3 bytes at 10 ms is sent at 10, 20 and 30 ms and closed at 40.
                if (*sent == body.size()) {
                    trickle->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid((*sent)++, 1));
            });
            trickle->start(reply.trickleMs);
            return;
        }
        socket->write(response + reply.body);
        // The rest of an announced body never comes: the client must not wait for it.
        if (!announced)
            socket->disconnectFromHost();
    });
}

QByteArray pngPicture(Qt::GlobalColor color) { return filledPicture(QSize(60, 24), color); }
