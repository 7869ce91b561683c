// Compiled without precompiled headers and without fortified wrappers: the C library's headers
// must come first and declare these calls plainly, so that the definitions below stand in for them.
#undef _FORTIFY_SOURCE

#include "SystemCallFaults.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Fault {
    bool armed = false;
    int error = 0;
    qint64 passing = 0;
    int times = 0;
};

struct State {
    std::mutex mutex;
    QByteArray folder;
    Fault faults[5];
    // Bytes still to pass before a write stops the process; -1 while no stop is asked.
    qint64 stopAfter = -1;
    std::function<void()> lockHook;
};

State& state()
{
    static State* const instance = new State;
    return *instance;
}

// Whether anything is asked at all: the calls of every other test, and of Qt, go straight on.
std::atomic<bool> anything { false };

Fault& faultFor(SystemCallFaults::Call call) { return state().faults[int(call)]; }

QByteArray pathOf(int descriptor)
{
    char buffer[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), buffer, PATH_MAX);
    return length > 0 ? QByteArray(buffer, int(length)) : QByteArray();
}

// The state's mutex is held.
bool insideFolder(const QByteArray& path)
{
    const QByteArray& folder = state().folder;
    return !folder.isEmpty() && path.startsWith(folder + '/');
}

// The error the call is to fail with, or 0 to pass it on; the state's mutex is held.
int takeFailure(SystemCallFaults::Call call)
{
    Fault& fault = faultFor(call);
    if (!fault.armed)
        return 0;
    if (fault.passing > 0) {
        --fault.passing;
        return 0;
    }
    if (fault.times > 0 && --fault.times == 0)
        fault.armed = false;
    return fault.error;
}

int failWith(int error)
{
    errno = error;
    return -1;
}

// The error the call on a file in the folder is to fail with, or 0 to pass it on.
int failureOf(SystemCallFaults::Call call, int descriptor)
{
    if (!anything)
        return 0;
    const QByteArray path = pathOf(descriptor);
    std::lock_guard<std::mutex> locked(state().mutex);
    return insideFolder(path) ? takeFailure(call) : 0;
}

// The same for a flush: of a regular file only, as the folder's own flush passes.
int flushFailureOf(int descriptor)
{
    struct stat status { };
    if (!anything || ::syscall(SYS_fstat, descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return failureOf(SystemCallFaults::Call::Fsync, descriptor);
}

}

namespace SystemCallFaults {

void setFolder(const QString& folder)
{
    std::lock_guard<std::mutex> locked(state().mutex);
    char* real = folder.isEmpty() ? nullptr : ::realpath(QFile::encodeName(folder).constData(), nullptr);
    state().folder = real ? QByteArray(real) : QByteArray();
    ::free(real);
    anything = !state().folder.isEmpty();
}

void fail(Call call, int error, qint64 passing, int times)
{
    std::lock_guard<std::mutex> locked(state().mutex);
    faultFor(call) = Fault { true, error, passing, times };
}

void stopAtFirstWrite() { stopAfterWriting(0); }

void stopAfterWriting(qint64 bytes)
{
    std::lock_guard<std::mutex> locked(state().mutex);
    state().stopAfter = bytes;
}

void beforeLock(std::function<void()> hook)
{
    std::lock_guard<std::mutex> locked(state().mutex);
    state().lockHook = std::move(hook);
}

void clear()
{
    std::lock_guard<std::mutex> locked(state().mutex);
    for (Fault& fault : state().faults)
        fault = Fault();
    state().stopAfter = -1;
    state().lockHook = nullptr;
    state().folder.clear();
    anything = false;
}

}

// Seen by the libraries, which the project's hidden visibility would keep them from.
#define STANDS_IN __attribute__((visibility("default")))

extern "C" {

STANDS_IN ssize_t write(int descriptor, const void* data, size_t size)
{
    if (anything) {
        const QByteArray path = pathOf(descriptor);
        std::unique_lock<std::mutex> locked(state().mutex);
        if (insideFolder(path)) {
            qint64& stopAfter = state().stopAfter;
            if (stopAfter == 0) {
                stopAfter = -1;
                locked.unlock();
                ::raise(SIGSTOP);
                locked.lock();
            } else if (stopAfter > 0) {
                size = size_t(qMin<qint64>(qint64(size), stopAfter));
                stopAfter -= qint64(size);
            }
            Fault& fault = faultFor(SystemCallFaults::Call::Write);
            if (fault.armed && fault.passing < qint64(size)) {
                if (fault.passing == 0) {
                    if (fault.times > 0 && --fault.times == 0)
                        fault.armed = false;
                    return failWith(fault.error);
                }
                size = size_t(fault.passing);
            }
            if (fault.armed)
                fault.passing -= qint64(size);
        }
    }
    return ::syscall(SYS_write, descriptor, data, size);
}

STANDS_IN int fsync(int descriptor)
{
    if (const int error = flushFailureOf(descriptor))
        return failWith(error);
    return int(::syscall(SYS_fsync, descriptor));
}

STANDS_IN int fdatasync(int descriptor)
{
    if (const int error = flushFailureOf(descriptor))
        return failWith(error);
    return int(::syscall(SYS_fdatasync, descriptor));
}

STANDS_IN int close(int descriptor)
{
    const int error = failureOf(SystemCallFaults::Call::Close, descriptor);
    const int closed = int(::syscall(SYS_close, descriptor));
    return error ? failWith(error) : closed;
}

STANDS_IN int ftruncate(int descriptor, off_t length) __THROW
{
    if (const int error = failureOf(SystemCallFaults::Call::Ftruncate, descriptor))
        return failWith(error);
    return int(::syscall(SYS_ftruncate, descriptor, length));
}

STANDS_IN int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    if (anything && (flags & O_TMPFILE) == O_TMPFILE) {
        const QByteArray where = path[0] == '/' ? QByteArray(path) : (folder == AT_FDCWD ? QByteArray() : pathOf(folder));
        std::lock_guard<std::mutex> locked(state().mutex);
        if (!where.isEmpty() && where == state().folder) {
            if (const int error = takeFailure(SystemCallFaults::Call::MakeUnnamed))
                return failWith(error);
        }
    }
    return int(::syscall(SYS_openat, folder, path, flags, mode));
}

STANDS_IN int flock(int descriptor, int operation) __THROW
{
    std::function<void()> hook;
    if (anything) {
        const QByteArray path = pathOf(descriptor);
        std::lock_guard<std::mutex> locked(state().mutex);
        if (insideFolder(path)) {
            hook = std::move(state().lockHook);
            state().lockHook = nullptr;
        }
    }
    if (hook)
        hook();
    return int(::syscall(SYS_flock, descriptor, operation));
}
}
