#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

namespace {

// A message is its UTF-8 length as a 32-bit big-endian number, then the bytes; the receiver
// answers one byte once it has emitted the message.
constexpr char receiptByte = '\x06';
constexpr int lengthSize = 4;
// The messages are short texts; a longer claim is a broken or hostile sender, not a message.
constexpr quint32 maximumLength = 1024 * 1024;

QString instanceFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The temporary folder is shared between users, so the name carries the user as well as the id;
// the hash keeps ids that differ only in characters unfit for a file name apart.
QString instanceBaseName(const QString& appId)
{
    QString safeId;
    for (const QChar c : appId)
        safeId.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    const QByteArray key = appId.toUtf8() + '\0' + qgetenv("USER");
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("qtsingleapp-%1-%2").arg(safeId.left(32), QString::fromLatin1(hash));
}

}

class QtSingleApplication::Private {
public:
    explicit Private(const QString& appId)
        : id(appId)
        , basePath(instanceFolder() + QLatin1Char('/') + instanceBaseName(appId))
        , lock(basePath + QStringLiteral(".lock"))
    {
        // Age alone never makes the lock stale: only the death of the instance holding it does.
        lock.setStaleLockTime(0);
    }

    QString serverName() const
    {
#ifdef Q_OS_WIN
        return QFileInfo(basePath).fileName();
#else
        return basePath + QStringLiteral(".socket");
#endif
    }

    void listen(QtSingleApplication* application);
    void readMessage(QtSingleApplication* application, QLocalSocket* socket);

    QString id;
    QString basePath;
    QLockFile lock;
    bool running = false;
    QLocalServer* server = nullptr;
};

void QtSingleApplication::Private::listen(QtSingleApplication* application)
{
    server = new QLocalServer(application);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock means no living instance owns the socket: one left behind by a crash goes.
    QLocalServer::removeServer(serverName());
    if (!server->listen(serverName())) {
        qWarning("QtSingleApplication: cannot listen on %s: %s", qPrintable(serverName()), qPrintable(server->errorString()));
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, application, [this, application] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, application, [this, application, socket] { readMessage(application, socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readMessage(application, socket);
        }
    });
}

void QtSingleApplication::Private::readMessage(QtSingleApplication* application, QLocalSocket* socket)
{
    if (socket->bytesAvailable() < lengthSize)
        return;
    uchar header[lengthSize];
    socket->peek(reinterpret_cast<char*>(header), lengthSize);
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > maximumLength) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(lengthSize) + length)
        return;
    socket->skip(lengthSize);
    const QString message = QString::fromUtf8(socket->read(length));
    emit application->messageReceived(message);
    socket->write(&receiptByte, 1);
    socket->flush();
}

QtSingleApplication::QtSingleApplication(int& argc, char** argv, const QString& appId)
    : QApplication(argc, argv)
    , d(new Private(appId))
{
    QDir().mkpath(instanceFolder());
    if (d->lock.tryLock(0)) {
        d->listen(this);
    } else if (d->lock.error() == QLockFile::LockFailedError) {
        d->running = true;
    } else {
        // A lock that cannot be written must not keep every instance from starting.
        qWarning("QtSingleApplication: cannot create %s; not checking for another instance", qPrintable(d->basePath + QStringLiteral(".lock")));
    }
}

QtSingleApplication::~QtSingleApplication()
{
    if (d->server)
        d->server->close();
}

bool QtSingleApplication::isRunning() const { return d->running; }

QString QtSingleApplication::id() const { return d->id; }

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    if (!d->running)
        return false;
    QDeadlineTimer deadline(qMax(0, timeout));
    QLocalSocket socket;
    socket.connectToServer(d->serverName());
    if (!socket.waitForConnected(deadline.remainingTime()))
        return false;
    const QByteArray bytes = message.toUtf8();
    uchar header[lengthSize];
    qToBigEndian<quint32>(quint32(bytes.size()), header);
    socket.write(reinterpret_cast<const char*>(header), lengthSize);
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(deadline.remainingTime()))
            return false;
    }
    if (!socket.waitForReadyRead(deadline.remainingTime()))
        return false;
    char receipt = 0;
    return socket.getChar(&receipt) && receipt == receiptByte;
}
