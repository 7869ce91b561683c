#ifndef PLATFORMCOMMON_STANDINTEXT_H
#define PLATFORMCOMMON_STANDINTEXT_H

// Small helpers the stand-in libraries share for reading their device file.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace platformcommon {

/** The text without leading and trailing blanks, tabs and carriage returns. */
inline std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

/** The most a device file may hold: a hundred thousand devices take less than ten megabytes. */
constexpr std::size_t deviceFileLimit = 16 * 1024 * 1024;

/**
 * Reads the regular file at @p path into @p content when it holds at most @p maxBytes; no more
 * than @p maxBytes and one byte are read. The file is opened without waiting and checked once
 * open, so that a FIFO never blocks, a device that never ends is not read, and nothing swapped in
 * under the name after the check is read. false, with the reason in @p failure, for a missing
 * file, a folder, a device, a FIFO, a socket or a longer file.
 */
inline bool readWholeFile(const std::string& path, std::string& content, std::string& failure, std::size_t maxBytes = deviceFileLimit)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failure = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    const auto refuse = [descriptor, &failure](const std::string& reason) {
        ::close(descriptor);
        failure = reason;
        return false;
    };
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return refuse("is not a regular file");
    const std::string tooLong = "holds more than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        return refuse(tooLong);
    // The size is only where reading starts: the file may grow while it is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
    char buffer[64 * 1024];
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(descriptor, buffer, std::min(sizeof buffer, maxBytes + 1 - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refuse(std::string("cannot be read: ") + std::strerror(errno));
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes.size() > maxBytes)
        return refuse(tooLong);
    ::close(descriptor);
    content = std::move(bytes);
    return true;
}

/** The folder of the shared library that holds @p symbol, "." when it cannot be told. */
inline std::string libraryDirectory(const void* symbol)
{
    Dl_info info;
    if (dladdr(symbol, &info) == 0 || !info.dli_fname)
        return ".";
    const std::string path = info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}

#endif
