/*
 * Walks the text line by line and passes each device's start, entries and end to the reader,
 * stopping at the first fault. The callbacks run as lines are met, so a failed parse may come
 * after earlier devices were already handed over. The two converters also return an empty string
 * for success, so an entry callback can pass their result straight on.
 */
#include "platformcommon/DeviceFileParser.h"

#include "platformcommon/StandInText.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace platformcommon {

bool parseDeviceText(const std::string& text, const DeviceFileReader& reader, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // The line of the open device's header; 0 means none yet, as lines count from 1.
    int deviceLine = 0;
    const auto fail = [&error](int at, const std::string& reason) {
        error = "line " + std::to_string(at) + ": " + reason;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = trimmed(line);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line == "[device]") {
            if (deviceLine != 0) {
                const std::string fault = reader.endDevice();
                if (!fault.empty())
                    return fail(deviceLine, fault);
            }
            deviceLine = lineNumber;
            const std::string fault = reader.beginDevice();
            if (!fault.empty())
                return fail(lineNumber, fault);
            continue;
        }
        // Only the first equals sign splits, so "a = b=c" gives the key "a" and the value "b=c".
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return fail(lineNumber, "expected [device] or <key> = <value>");
        if (deviceLine == 0)
            return fail(lineNumber, "key outside a [device] block");
        const std::string fault = reader.entry(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
        if (!fault.empty())
            return fail(lineNumber, fault);
    }
    // No header follows the last device, so it is closed here.
    if (deviceLine != 0) {
        const std::string fault = reader.endDevice();
        if (!fault.empty())
            return fail(deviceLine, fault);
    }
    error.clear();
    return true;
}

std::string toInteger(const std::string& value, long minimum, long maximum, int& out)
{
    // strtol sets errno on overflow but never clears it, so a stale ERANGE would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(value.c_str(), &end, 0);
    // Empty text leaves end on the terminator, so without its own test it would pass as 0.
    if (value.empty() || *end != '\0' || errno == ERANGE)
        return "not a number: " + value;
    if (number < minimum || number > maximum)
        return "out of range " + std::to_string(minimum) + ".." + std::to_string(maximum) + ": " + value;
    out = static_cast<int>(number);
    return std::string();
}

std::string toBool(const std::string& value, bool& out)
{
    if (value == "yes" || value == "on" || value == "true" || value == "1") {
        out = true;
        return std::string();
    }
    if (value == "no" || value == "off" || value == "false" || value == "0") {
        out = false;
        return std::string();
    }
    return "not yes or no: " + value;
}

}
