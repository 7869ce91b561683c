#ifndef TESTS_SUPPORT_FULLDISK_H
#define TESTS_SUPPORT_FULLDISK_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// A disk that refuses writes, made for one piece of work in a child process, so that the test's
// own process keeps its limits and nothing is left mounted when the child ends.
struct ChildSettings {
    // Files cannot grow past this many bytes (writes past it fail as on a full disk); -1 leaves the limit.
    qint64 fileSizeLimit = -1;
    // The administrator is bound by permissions as any user is (without effect for other users).
    bool boundByPermissions = false;
    // When not empty, this folder becomes an empty tmpfs of tmpfsBytes, seen by the child alone.
    // Needs the administrator: without, the report begins with "set-up failed".
    QString tmpfsFolder;
    qint64 tmpfsBytes = 64 * 1024;
};

namespace FullDisk {

inline QByteArray setUp(const ChildSettings& settings)
{
    if (!settings.tmpfsFolder.isEmpty()) {
        const QByteArray options = "size=" + QByteArray::number(settings.tmpfsBytes);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", QFile::encodeName(settings.tmpfsFolder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            return "set-up failed: no tmpfs of the child's own";
    }
    if (settings.boundByPermissions && ::geteuid() == 0) {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        __user_cap_data_struct data[2] {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return "set-up failed: capget";
        for (int capability : { CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER }) {
            data[capability / 32].effective &= ~(1u << (capability % 32));
            data[capability / 32].permitted &= ~(1u << (capability % 32));
        }
        if (::syscall(SYS_capset, &header, data) != 0)
            return "set-up failed: capset";
    }
    if (settings.fileSizeLimit >= 0) {
        // Past the limit a write fails with EFBIG; the signal that would end the process is ignored.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "set-up failed: getrlimit";
        limit.rlim_cur = rlim_t(settings.fileSizeLimit);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "set-up failed: setrlimit";
    }
    return QByteArray();
}

}

// Runs the work in a child process set up as asked and answers the report the work returned (a
// text the test compares), or what went wrong with the child. The work runs without the other
// threads of the test and with log output dropped: it does plain file work and reports.
inline QByteArray runInChild(const ChildSettings& settings, const std::function<QByteArray()>& work)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return "no pipe to the child";
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return "no child";
    }
    if (child == 0) {
        ::close(ends[0]);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        QByteArray report = FullDisk::setUp(settings);
        if (report.isEmpty())
            report = work();
        const char* data = report.constData();
        qint64 left = report.size();
        while (left > 0) {
            const ssize_t written = ::write(ends[1], data, size_t(left));
            if (written <= 0)
                break;
            data += written;
            left -= written;
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    QByteArray report;
    bool finished = false;
    for (;;) {
        pollfd end { ends[0], POLLIN, 0 };
        if (::poll(&end, 1, 60 * 1000) <= 0)
            break;
        char buffer[4096];
        const ssize_t read = ::read(ends[0], buffer, sizeof buffer);
        if (read <= 0) {
            finished = read == 0;
            break;
        }
        report.append(buffer, int(read));
    }
    ::close(ends[0]);
    if (!finished)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!finished)
        return "the child did not finish within a minute";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return report + " (the child ended abnormally)";
    return report;
}

// While it lives, files of the test's own process cannot grow past the limit, for work that cannot
// run in a child (a web view's threads would not survive the fork). Every thread is bound by it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(bytes);
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_saved {};
    void (*m_signal)(int) = SIG_DFL;
    bool m_set = false;
};

// Fills the file system of the folder with a file of filler until it takes no more.
inline bool fillUp(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    // What a page of its own would still take, a byte at a time.
    while (filler.write("f", 1) == 1) { }
    return true;
}

#endif
