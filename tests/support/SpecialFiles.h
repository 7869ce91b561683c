#ifndef TESTS_SUPPORT_SPECIALFILES_H
#define TESTS_SUPPORT_SPECIALFILES_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a reader or a writer may find at a path that the user or the run folder supplies: the kinds
// it must refuse without waiting, reading without end or putting a file in their place, and
// regular files at and just past a reader's cap. Every special file is one the test makes in its
// own folder: a device is a node of the test's own, never one of the machine's, so that a writer
// that goes wrong replaces nothing but the test's own files.
enum class SpecialFile {
    Fifo, // with a writer that lets a waiting reader go with an empty file
    DeviceLink, // a link to a device node of the test's own that reads without end; a link to a FIFO where none can be made
    Folder,
    PastCap,
    AtCap,
    WriterlessFifo, // nobody opens the other end: a reader or writer that waits on it fails the test within seconds
    Socket,
    FifoLink, // a link to a FIFO that nobody opens the other end of
    SocketLink,
    Device, // a device node of the test's own, only where the test can make one
    DanglingLink,
};
Q_DECLARE_METATYPE(SpecialFile)

namespace SpecialFiles {

// How long a reader or writer may wait on a FIFO before the test fails.
constexpr std::chrono::seconds fifoDeadline { 5 };

inline bool makeSocket(const QByteArray& name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // Bound, the name stays a socket node after the socket is closed.
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return bound;
}

// A character device with the numbers of the one that reads zeros without end, made at the name;
// false where this user or the file system allows none that can be opened.
inline bool makeDevice(const QByteArray& name)
{
    if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        return false;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        ::unlink(name.constData());
        return false;
    }
    ::close(descriptor);
    return true;
}

// Whether this run can make device nodes in its temporary folder (as the administrator, on a file
// system that lets them be opened). Probed in a folder of its own: a name in the shared temporary
// folder may hold another process's file, which a failed probe must not remove.
inline bool canMakeDevices()
{
    static const bool can = [] {
        const QTemporaryDir folder;
        if (!folder.isValid())
            return false;
        const QByteArray probe = QFile::encodeName(folder.filePath(QStringLiteral("device")));
        const bool made = makeDevice(probe);
        if (made)
            ::unlink(probe.constData());
        return made;
    }();
    return can;
}

inline QByteArray currentTest()
{
    QByteArray test = QCoreApplication::applicationName().toUtf8()
        + "::" + (QTest::currentTestFunction() ? QByteArray(QTest::currentTestFunction()) : QByteArray("initialisation"));
    if (QTest::currentDataTag())
        test += '(' + QByteArray(QTest::currentDataTag()) + ')';
    return test;
}

}

// The rows of a table over what readers must take or refuse: "kind", and "read", true where the
// file is to be read.
inline void addSpecialFileRows()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("a FIFO") << SpecialFile::Fifo << false;
    QTest::newRow("a FIFO nobody writes to") << SpecialFile::WriterlessFifo << false;
    QTest::newRow("a device through a link") << SpecialFile::DeviceLink << false;
    QTest::newRow("a folder") << SpecialFile::Folder << false;
    QTest::newRow("one byte past the cap") << SpecialFile::PastCap << false;
    QTest::newRow("exactly the cap") << SpecialFile::AtCap << true;
}

// The rows of a table over what a writer must refuse and leave as it is: "kind". The device rows
// come only where the test can make its own device nodes.
inline void addSpecialWriteRows()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("a FIFO nobody reads") << SpecialFile::WriterlessFifo;
    QTest::newRow("a link to a FIFO") << SpecialFile::FifoLink;
    QTest::newRow("a socket") << SpecialFile::Socket;
    QTest::newRow("a link to a socket") << SpecialFile::SocketLink;
    QTest::newRow("a folder") << SpecialFile::Folder;
    QTest::newRow("a link to nothing") << SpecialFile::DanglingLink;
    if (SpecialFiles::canMakeDevices()) {
        QTest::newRow("a device") << SpecialFile::Device;
        QTest::newRow("a device through a link") << SpecialFile::DeviceLink;
    }
}

// Expects the warning that names a refused file: the reader falls back with a log line.
inline void expectRefusal(SpecialFile kind, bool read, const QString& fileName)
{
    if (read)
        return;
    const QString reason = kind == SpecialFile::PastCap ? QStringLiteral("holds more than \\d+ bytes") : QStringLiteral("is not a regular file");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not read: .*/%1 %2$").arg(QRegularExpression::escape(fileName), reason)));
}

// Expects the warning of a writer that refuses what it found at the path.
inline void expectWriteRefusal(SpecialFile kind, const QString& fileName)
{
    const QString reason = kind == SpecialFile::DanglingLink ? QStringLiteral("is a link to nothing") : QStringLiteral("is not a regular file");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not written: .*/%1 %2$").arg(QRegularExpression::escape(fileName), reason)));
}

// Puts the kind of file at a path, which must be free, and removes it again. The regular files
// hold the content followed by the filler up to the cap, or one byte past it. A link leads to a
// node beside the path, hidden from folder listings. A FIFO nobody opens the other end of fails
// the test, naming it, when a reader or writer still waits on it past the deadline.
class SpecialFileAt {
public:
    SpecialFileAt(SpecialFile kind, const QString& path, const QByteArray& content = QByteArray(), qint64 cap = 0, char filler = ' ')
        : m_kind(kind)
        , m_path(QFile::encodeName(path))
        , m_node(QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName() + QStringLiteral(".node")))
    {
        switch (kind) {
        case SpecialFile::Fifo:
            m_made = ::mkfifo(m_path.constData(), 0600) == 0;
            if (m_made)
                m_thread = std::thread([this] { releaseReaders(); });
            break;
        case SpecialFile::WriterlessFifo:
            m_made = ::mkfifo(m_path.constData(), 0600) == 0;
            if (m_made)
                watch(m_path);
            break;
        case SpecialFile::Socket:
            m_made = SpecialFiles::makeSocket(m_path);
            break;
        case SpecialFile::Device:
            m_made = SpecialFiles::makeDevice(m_path);
            break;
        case SpecialFile::FifoLink:
            m_made = ::mkfifo(m_node.constData(), 0600) == 0 && link();
            if (m_made)
                watch(m_node);
            break;
        case SpecialFile::SocketLink:
            m_made = SpecialFiles::makeSocket(m_node) && link();
            break;
        case SpecialFile::DeviceLink:
            if (SpecialFiles::makeDevice(m_node)) {
                m_made = link();
            } else {
                m_made = ::mkfifo(m_node.constData(), 0600) == 0 && link();
                if (m_made)
                    watch(m_node);
            }
            break;
        case SpecialFile::DanglingLink:
            m_made = link();
            break;
        case SpecialFile::Folder:
            m_made = ::mkdir(m_path.constData(), 0700) == 0;
            break;
        case SpecialFile::PastCap:
        case SpecialFile::AtCap: {
            const qint64 size = kind == SpecialFile::AtCap ? cap : cap + 1;
            QFile file(QFile::decodeName(m_path));
            m_made = content.size() <= size && file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
                && file.write(QByteArray(int(size - content.size()), filler)) == size - content.size();
            break;
        }
        }
        m_made = m_made && ::lstat(m_path.constData(), &m_madeAt) == 0;
        if (m_made && isLink())
            m_made = ::lstat(m_node.constData(), &m_madeNode) == 0 || (kind == SpecialFile::DanglingLink && errno == ENOENT);
    }

    ~SpecialFileAt()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        // Whatever a writer left in their place goes too.
        if (m_kind == SpecialFile::Folder)
            QDir(QFile::decodeName(m_path)).removeRecursively();
        ::remove(m_path.constData());
        ::remove(m_node.constData());
    }

    SpecialFileAt(const SpecialFileAt&) = delete;
    SpecialFileAt& operator=(const SpecialFileAt&) = delete;

    bool isMade() const { return m_made; }

    // Whether the path, and a link's node, are still the files that were made: none replaced,
    // moved or made where a link leads to nothing.
    bool isUnchanged() const
    {
        struct stat now { };
        if (::lstat(m_path.constData(), &now) != 0 || !same(now, m_madeAt))
            return false;
        if (!isLink())
            return true;
        char target[4096];
        const ssize_t length = ::readlink(m_path.constData(), target, sizeof target);
        if (length <= 0 || QByteArray(target, int(length)) != m_node)
            return false;
        if (m_kind == SpecialFile::DanglingLink)
            return ::lstat(m_node.constData(), &now) != 0 && errno == ENOENT;
        return ::lstat(m_node.constData(), &now) == 0 && same(now, m_madeNode);
    }

private:
    static bool same(const struct stat& one, const struct stat& other)
    {
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino && (one.st_mode & S_IFMT) == (other.st_mode & S_IFMT);
    }

    bool isLink() const
    {
        return m_kind == SpecialFile::DeviceLink || m_kind == SpecialFile::FifoLink || m_kind == SpecialFile::SocketLink || m_kind == SpecialFile::DanglingLink;
    }

    bool link() { return ::symlink(m_node.constData(), m_path.constData()) == 0; }

    // Opens the writing end now and then: succeeds only while a reader has the FIFO open.
    void releaseReaders()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopped.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stop; })) {
            const int descriptor = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }

    // Past the deadline, looks for a reader or a writer blocked in opening the FIFO: opening the
    // other end without waiting succeeds, or lets a waiting writer through, only while there is one.
    // A reader that opens it without waiting and lets it go at once is never there when looked for.
    void watch(const QByteArray& fifo)
    {
        const QByteArray test = SpecialFiles::currentTest();
        m_thread = std::thread([this, fifo, test] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_stopped.wait_for(lock, SpecialFiles::fifoDeadline, [this] { return m_stop; }))
                return;
            do {
                const char* waiting = nullptr;
                const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    ::close(writer);
                    waiting = "a reader";
                }
                const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (reader >= 0) {
                    pollfd other { reader, POLLIN, 0 };
                    if (::poll(&other, 1, 50) > 0)
                        waiting = "a writer";
                    ::close(reader);
                }
                if (waiting) {
                    const QByteArray message = "FAIL!  : " + test + ": " + waiting + " waited on the FIFO at " + fifo + " for more than "
                        + QByteArray::number(qint64(SpecialFiles::fifoDeadline.count())) + " s\n";
                    std::fputs(message.constData(), stderr);
                    std::fflush(stderr);
                    std::_Exit(EXIT_FAILURE);
                }
            } while (!m_stopped.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; }));
        });
    }

    SpecialFile m_kind;
    QByteArray m_path;
    QByteArray m_node;
    bool m_made = false;
    struct stat m_madeAt { };
    struct stat m_madeNode { };
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};

#endif
