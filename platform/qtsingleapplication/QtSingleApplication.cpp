#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A message is its UTF-8 length as a 32-bit big-endian number, then the bytes; the receiver
// answers one byte once it has emitted the message.
constexpr char receiptByte = '\x06';
constexpr int lengthSize = 4;
// The messages are short texts; a longer claim is a broken or hostile sender, not a message.
constexpr quint32 maximumLength = 1024 * 1024;

// The folder the lock and the socket go to: the runtime folder, else the temporary folder. A
// folder whose name is no text in the system's encoding reads back as the name of another one,
// which Qt would make and use: such a folder is opened by the bytes the environment names it by,
// and named through that descriptor while the instance lives.
class InstanceFolder {
public:
    InstanceFolder()
    {
#ifdef Q_OS_UNIX
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArrayLiteral("/tmp") : qgetenv("TMPDIR");
        if (isText(runtime) && isText(temporary)) {
            const QString location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            m_path = location.isEmpty() ? QDir::tempPath() : location;
            QDir().mkpath(m_path);
            return;
        }
        const QByteArray folder = isOwnFolder(runtime) ? runtime : temporary;
        if (isText(folder)) {
            m_path = QFile::decodeName(folder);
            return;
        }
        m_descriptor = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_descriptor >= 0 && ::access("/proc/self/fd", X_OK) == 0)
            m_path = QStringLiteral("/proc/self/fd/%1").arg(m_descriptor);
#else
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        m_path = runtime.isEmpty() ? QDir::tempPath() : runtime;
        QDir().mkpath(m_path);
#endif
    }
    ~InstanceFolder()
    {
#ifdef Q_OS_UNIX
        if (m_descriptor >= 0)
            ::close(m_descriptor);
#endif
    }
    InstanceFolder(const InstanceFolder&) = delete;
    InstanceFolder& operator=(const InstanceFolder&) = delete;

    /** Empty when there is no folder to use. */
    QString path() const { return m_path; }

private:
#ifdef Q_OS_UNIX
    static bool isText(const QByteArray& name)
    {
        const QString decoded = QFile::decodeName(name);
        return !decoded.contains(QChar(QChar::ReplacementCharacter)) && QFile::encodeName(decoded) == name;
    }
    // As the runtime folder must be: a folder of this user's own.
    static bool isOwnFolder(const QByteArray& name)
    {
        struct stat status { };
        return !name.isEmpty() && ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
    }

    int m_descriptor = -1;
#endif
    QString m_path;
};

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
        , basePath(folder.path().isEmpty() ? QString() : folder.path() + QLatin1Char('/') + instanceBaseName(appId))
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
    // Before the lock and the socket, which are named through it and go before it.
    InstanceFolder folder;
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
    if (d->basePath.isEmpty()) {
        qWarning("QtSingleApplication: no folder for the lock of %s; not checking for another instance", qPrintable(appId));
    } else if (d->lock.tryLock(0)) {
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
