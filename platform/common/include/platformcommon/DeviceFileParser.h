#ifndef PLATFORMCOMMON_DEVICEFILEPARSER_H
#define PLATFORMCOMMON_DEVICEFILEPARSER_H

// The device file that both stand-in libraries read (the run folder's SampleDevices.ini): one
// parser of its lines and values, so that a file means the same to both.

#include <functional>
#include <string>

namespace platformcommon {

/**
 * What a reader does with the parts of a device file. Each returns the reason to refuse the
 * file, or the empty text to go on. @c entry is called with the key and the value, without the
 * blanks around them; @c endDevice after a device's last entry, before the next "[device]" line
 * and at the end of the text.
 */
struct DeviceFileReader {
    std::function<std::string()> beginDevice;
    std::function<std::string(const std::string& key, const std::string& value)> entry;
    std::function<std::string()> endDevice;
};

/**
 * Walks text in the device-file format: "[device]" starts a device, "<key> = <value>" gives one of
 * its values; blank lines and lines starting with "#" or ";" are left out, and blanks, tabs and
 * carriage returns around a line. Returns false at the first fault, with @p error naming the line
 * ("line 12: ..."): a line that is neither, a key before the first "[device]", or a reason that
 * @p reader gave (for @c endDevice the line of that device's "[device]").
 */
bool parseDeviceText(const std::string& text, const DeviceFileReader& reader, std::string& error);

/**
 * A value as an integer from @p minimum to @p maximum, written as C writes it (decimal, "0x" hex,
 * "0" octal): the empty text and the number in @p out, or the reason it is none.
 */
std::string toInteger(const std::string& value, long minimum, long maximum, int& out);

/** "yes", "on", "true", "1" or "no", "off", "false", "0": the empty text and the flag, or the reason. */
std::string toBool(const std::string& value, bool& out);

}

#endif
