#ifndef TESTS_SUPPORT_SPECIALFILES_H
#define TESTS_SUPPORT_SPECIALFILES_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a reader may find at a path that the user or the run folder supplies: the kinds it must
// refuse without waiting or reading without end, and regular files at and just past its cap.
enum class SpecialFile { Fifo, DeviceLink, Folder, PastCap, AtCap };
Q_DECLARE_METATYPE(SpecialFile)

// The rows of a table over the kinds: "kind", and "read", true where the file is to be read.
inline void addSpecialFileRows()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("a FIFO") << SpecialFile::Fifo << false;
    QTest::newRow("/dev/zero through a link") << SpecialFile::DeviceLink << false;
    QTest::newRow("a folder") << SpecialFile::Folder << false;
    QTest::newRow("one byte past the cap") << SpecialFile::PastCap << false;
    QTest::newRow("exactly the cap") << SpecialFile::AtCap << true;
}

// Expects the warning that names a refused file: the reader falls back with a log line.
inline void expectRefusal(SpecialFile kind, bool read, const QString& fileName)
{
    if (read)
        return;
    const QString reason = kind == SpecialFile::PastCap ? QStringLiteral("holds more than \\d+ bytes") : QStringLiteral("is not a regular file");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not read: .*/%1 %2$").arg(QRegularExpression::escape(fileName), reason)));
}

// Puts the kind of file at a path, which must be free, and removes it again. The regular files
// hold the content followed by the filler up to the cap, or one byte past it. A FIFO comes with a
// writer that keeps opening and closing it: a reader blocked on opening it is let go and reads an
// empty file, so that a reader that waits fails its test instead of hanging it.
class SpecialFileAt {
public:
    SpecialFileAt(SpecialFile kind, const QString& path, const QByteArray& content = QByteArray(), qint64 cap = 0, char filler = ' ')
        : m_kind(kind)
        , m_path(path)
    {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case SpecialFile::Fifo:
            m_made = ::mkfifo(name.constData(), 0600) == 0;
            if (m_made)
                m_writer = std::thread([this, name] { releaseReaders(name); });
            break;
        case SpecialFile::DeviceLink:
            m_made = ::symlink("/dev/zero", name.constData()) == 0;
            break;
        case SpecialFile::Folder:
            m_made = QDir().mkdir(path);
            break;
        case SpecialFile::PastCap:
        case SpecialFile::AtCap: {
            const qint64 size = kind == SpecialFile::AtCap ? cap : cap + 1;
            QFile file(path);
            m_made = content.size() <= size && file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
                && file.write(QByteArray(int(size - content.size()), filler)) == size - content.size();
            break;
        }
        }
    }

    ~SpecialFileAt()
    {
        m_stop = true;
        if (m_writer.joinable())
            m_writer.join();
        if (m_kind == SpecialFile::Folder)
            QDir().rmdir(m_path);
        else
            ::unlink(QFile::encodeName(m_path).constData());
        // Run by the administrator, a writer that follows the link replaces the device itself.
        struct stat device { };
        if (m_kind == SpecialFile::DeviceLink && (::stat("/dev/zero", &device) != 0 || !S_ISCHR(device.st_mode)))
            qFatal("/dev/zero was replaced through the link at %s", qUtf8Printable(m_path));
    }

    SpecialFileAt(const SpecialFileAt&) = delete;
    SpecialFileAt& operator=(const SpecialFileAt&) = delete;

    bool isMade() const { return m_made; }

private:
    void releaseReaders(const QByteArray& name)
    {
        while (!m_stop) {
            // Succeeds only while a reader has the FIFO open.
            const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                ::close(descriptor);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    SpecialFile m_kind;
    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop { false };
    std::thread m_writer;
};

#endif
