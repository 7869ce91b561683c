#include "ChildCost.h"

#include <QFile>
#include <QThreadPool>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <malloc.h>
#include <new>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define CHILD_COST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHILD_COST_UNDER_ASAN 1
#endif
#endif

namespace {

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM", "VmSize").
qint64 statusBytes(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What a child ends with when its work threw instead of returning.
constexpr int ChildOutOfMemory = 101;
constexpr int ChildThrew = 102;

struct Result {
    double cpuSeconds;
    qint64 peakBytes;
    int reportLength;
};

class ChildMeter : public CostMeter {
public:
    ChildMeter(qint64 memoryLimit, int cpuLimitSeconds)
        : m_memoryLimit(memoryLimit)
        , m_cpuLimitSeconds(cpuLimitSeconds)
    {
        measureFromHere();
    }

    // The limits hold from here on, counted from what the child holds now.
    void start() override
    {
        measureFromHere();
        if (memoryMeasurable()) {
            const rlim_t space = rlim_t(statusBytes("VmSize") + m_memoryLimit);
            const rlimit limit { space, RLIM_INFINITY };
            setrlimit(RLIMIT_AS, &limit);
        }
        const rlimit cpu { rlim_t(std::ceil(m_cpuAtStart) + m_cpuLimitSeconds), RLIM_INFINITY };
        setrlimit(RLIMIT_CPU, &cpu);
    }

    void measureFromHere()
    {
        // The peak restarts from what is resident now.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        m_baseline = statusBytes("VmRSS");
        m_cpuAtStart = cpuSeconds();
    }

    Result finish()
    {
        const double spent = cpuSeconds() - m_cpuAtStart;
        return { spent, qMax<qint64>(0, statusBytes("VmHWM") - m_baseline), 0 };
    }

private:
    qint64 m_memoryLimit;
    int m_cpuLimitSeconds;
    qint64 m_baseline = 0;
    double m_cpuAtStart = 0;
};

bool writeAll(int descriptor, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

}

bool memoryMeasurable()
{
#ifdef CHILD_COST_UNDER_ASAN
    return false;
#else
    return true;
#endif
}

ChildCost costInChild(const std::function<QString(CostMeter&)>& work, qint64 memoryLimit, int cpuLimitSeconds, int wallLimitSeconds)
{
    ChildCost cost;
    int channel[2];
    if (pipe(channel) != 0) {
        cost.failure = QStringLiteral("no pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return cost;
    }
    // Threads do not live on in a child, but a pool would still count its idle ones there and hand
    // them work that never runs: the pool lets its threads go first, and the child starts new ones.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = fork();
    if (child < 0) {
        cost.failure = QStringLiteral("no child: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        ::close(channel[0]);
        ::close(channel[1]);
        return cost;
    }
    if (child == 0) {
        ::close(channel[0]);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtFatalMsg)
                fprintf(stderr, "%s\n", qPrintable(message));
        });
        // One arena and one pooled thread: thread arenas and stacks would reserve address space
        // that nothing uses.
        mallopt(M_ARENA_MAX, 1);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        // A crash ends the child at once, without the test's own handler of fatal signals.
        for (const int fatal : { SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGXCPU })
            signal(fatal, SIG_DFL);
        ChildMeter meter(memoryLimit, cpuLimitSeconds);
        QByteArray report;
        // What escapes the work must end the child here: caught by the test's own run, the child
        // would go on to the end of the suite and wait there for the watchdog thread it never had.
        try {
            report = work(meter).toUtf8();
        } catch (const std::bad_alloc&) {
            ::_exit(ChildOutOfMemory);
        } catch (...) {
            ::_exit(ChildThrew);
        }
        Result result = meter.finish();
        result.reportLength = report.size();
        writeAll(channel[1], &result, sizeof result);
        writeAll(channel[1], report.constData(), size_t(report.size()));
        // Nothing of the test's own is torn down in the child.
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray received;
    timespec begun {};
    clock_gettime(CLOCK_MONOTONIC, &begun);
    bool timedOut = false;
    for (;;) {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 left = qint64(wallLimitSeconds) * 1000 - ((now.tv_sec - begun.tv_sec) * 1000 + (now.tv_nsec - begun.tv_nsec) / 1000000);
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd readable { channel[0], POLLIN, 0 };
        const int ready = poll(&readable, 1, int(qMin<qint64>(left, 1000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        received.append(buffer, int(count));
    }
    ::close(channel[0]);
    if (timedOut)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (timedOut) {
        cost.failure = QStringLiteral("still running after %1 s").arg(wallLimitSeconds);
    } else if (WIFSIGNALED(status)) {
        cost.failure = QStringLiteral("ended by signal %1 (%2)").arg(WTERMSIG(status)).arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == ChildOutOfMemory) {
        cost.failure = QStringLiteral("ran out of memory: an allocation past the limit threw");
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == ChildThrew) {
        cost.failure = QStringLiteral("the work threw an exception");
    } else if (received.size() < int(sizeof(Result))) {
        cost.failure = QStringLiteral("ended with status %1 before it reported").arg(WEXITSTATUS(status));
    } else {
        Result result;
        memcpy(&result, received.constData(), sizeof result);
        cost.completed = true;
        cost.cpuSeconds = result.cpuSeconds;
        cost.peakBytes = result.peakBytes;
        cost.report = QString::fromUtf8(received.mid(int(sizeof result), result.reportLength));
    }
    return cost;
}
