#ifndef PLATFORMCOMMON_STANDINTEXT_H
#define PLATFORMCOMMON_STANDINTEXT_H

// Small helpers the stand-in libraries share for reading their device file.

#include <dlfcn.h>

#include <fstream>
#include <sstream>
#include <string>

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

/** Reads the whole file into @p content; false when it cannot be read. */
inline bool readWholeFile(const std::string& path, std::string& content)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    content = buffer.str();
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
