/*
 * Turns the text of a device file into a list of simulated devices and refuses the text as a whole
 * if one entry, one finished device or one pair of names is wrong. A shared parser drives the work
 * through three callbacks: one appends an empty device, one looks up a key's setter and applies it
 * to the last device, and one checks that device once its keys are in. Name clashes are looked for
 * after that, over the complete list. Reasons for refusal travel as strings, where empty means
 * success. The caller's list receives the new devices only at the very end, and a failure leaves
 * it empty.
 */
#include "DeviceFile.h"

#include "platformcommon/DeviceFileParser.h"
#include "platformcommon/StandInText.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace vessa {

namespace {

    using platformcommon::toBool;
    using platformcommon::toInteger;
    using platformcommon::trimmed;

    // A key's value turned into the device, or the reason it can't be.
    using Setter = std::function<std::string(SimulatedDevice&, const std::string&)>;

    // The width counts bytes, not characters, and is inclusive: with 16, a value of 16 bytes is
    // stored and one of 17 is refused, leaving the member as it was.
    Setter text(std::string SimulatedDevice::*member, std::size_t width)
    {
        return [member, width](SimulatedDevice& device, const std::string& value) {
            if (value.size() > width)
                return "longer than " + std::to_string(width) + " bytes";
            device.*member = value;
            // The lambda's return type is deduced, so each return must yield std::string; a bare
            // "" here would not compile beside the concatenated text above.
            return std::string();
        };
    }

    // Both bounds are passed on to toInteger, which receives the member itself as its target, so
    // no separate assignment follows.
    Setter integer(int SimulatedDevice::*member, long minimum, long maximum)
    {
        return [member, minimum, maximum](SimulatedDevice& device, const std::string& value) { return toInteger(value, minimum, maximum, device.*member); };
    }

    Setter flag(bool SimulatedDevice::*member)
    {
        return [member](SimulatedDevice& device, const std::string& value) { return toBool(value, device.*member); };
    }

    Setter choice(int SimulatedDevice::*member, std::unordered_map<std::string, int> names)
    {
        // The map is captured by value because the setter outlives this call; a reference to the
        // parameter would dangle. Names are matched exactly, including case.
        return [member, names](SimulatedDevice& device, const std::string& value) {
            const auto found = names.find(value);
            if (found == names.end())
                return "unknown value: " + value;
            device.*member = found->second;
            return std::string();
        };
    }

    // "<left> : <right>", split at the first colon.
    bool splitPair(const std::string& value, std::string& left, std::string& right)
    {
        // Splitting at the first colon lets the right side hold more of them: "home : a:b" gives
        // "home" and "a:b". The left side can never contain one. Without a colon both outputs stay
        // untouched.
        const auto colon = value.find(':');
        if (colon == std::string::npos)
            return false;
        left = trimmed(value.substr(0, colon));
        right = trimmed(value.substr(colon + 1));
        return true;
    }

    std::string setCapabilities(SimulatedDevice& device, const std::string& value)
    {
        // The names are spread over three bytes of the device, so each entry pairs the byte to
        // change with the bit to set in it.
        struct Bit {
            std::uint8_t SimulatedDevice::*byte;
            std::uint8_t mask;
        };
        static const std::unordered_map<std::string, Bit> bits = {
            { "ipv6", { &SimulatedDevice::capability, CapIpv6 } },
            { "ipv6-modifiable", { &SimulatedDevice::capability, CapIpv6Modifiable } },
            { "dhcp", { &SimulatedDevice::capability, CapDhcp } },
            { "new-reset", { &SimulatedDevice::capability, CapNewReset } },
            { "reset-ipc", { &SimulatedDevice::capability, CapResetIpc } },
            { "key-qr", { &SimulatedDevice::recovery, RecoveryKeyQr } },
            { "reset-flag", { &SimulatedDevice::recovery, RecoveryResetFlag } },
            { "guid", { &SimulatedDevice::recovery, RecoveryGuid } },
            { "questions", { &SimulatedDevice::recovery, RecoveryQuestions } },
            { "wifi-enhancement", { &SimulatedDevice::recovery, RecoveryWifiEnhancement } },
            { "channel-password", { &SimulatedDevice::extra, ExtraChannelPassword } },
            { "reserved-email", { &SimulatedDevice::extra, ExtraReservedEmail } },
            { "wifi-ssid", { &SimulatedDevice::extra, ExtraWifiSsid } },
        };
        std::istringstream names(value);
        std::string name;
        while (std::getline(names, name, ',')) {
            name = trimmed(name);
            // Empty pieces are skipped, so "dhcp,,guid" and a trailing comma are accepted, and an
            // empty list sets nothing.
            if (name.empty())
                continue;
            const auto found = bits.find(name);
            if (found == bits.end())
                return "unknown capability: " + name;
            // Bits are only ever added, so a name given twice does no harm and bits already set
            // survive. For "dhcp, guid", the first pass sets CapDhcp in capability and the second
            // RecoveryGuid in recovery.
            device.*(found->second.byte) |= found->second.mask;
        }
        return std::string();
    }

    std::string addQuestion(SimulatedDevice& device, const std::string& value)
    {
        std::string number;
        std::string answer;
        int k = 0;
        if (!splitPair(value, number, answer) || answer.empty())
            return "expected <number> : <answer>";
        // Range checking comes before the insertion, so keys in the answers map stay within 1 to
        // 15.
        const std::string fault = toInteger(number, 1, 15, k);
        if (!fault.empty())
            return fault;
        if (answer.size() > 256)
            return "answer longer than 256 bytes";
        // emplace does not overwrite: a second answer for the same number leaves the first in
        // place and is reported.
        if (!device.answers.emplace(k, answer).second)
            return "question " + number + " given twice";
        return std::string();
    }

    std::string addWifiNetwork(SimulatedDevice& device, const std::string& value)
    {
        WifiNetwork network;
        // The name must not be empty, but the password may be: "cafe :" adds a network with an
        // empty password. A name containing a colon can't be expressed, since the split happens at
        // the first one.
        if (!splitPair(value, network.ssid, network.password) || network.ssid.empty())
            return "expected <ssid> : <password>";
        device.wifiNetworks.push_back(network);
        return std::string();
    }

    const std::unordered_map<std::string, Setter>& setters()
    {
        using D = SimulatedDevice;
        // Built once, on first use. A new key needs only a row here, with limits that suit its
        // member. The lowest int is written as a subtraction because 2147483648 does not fit a
        // 32-bit long.
        static const std::unordered_map<std::string, Setter> table = {
            { "serial", text(&D::serial, 48) },
            { "mac", text(&D::mac, 20) },
            { "type", text(&D::deviceType, 24) },
            { "typeCode", integer(&D::typeCode, -2147483647L - 1, 2147483647L) },
            { "softwareVersion", text(&D::softwareVersion, 48) },
            { "dspVersion", text(&D::dspVersion, 48) },
            { "startTime", text(&D::startTime, 48) },
            { "channels", integer(&D::channels, 0, 1024) },
            { "ipv4", text(&D::ipv4, 16) },
            { "mask", text(&D::mask, 16) },
            { "gateway", text(&D::gateway, 16) },
            { "ipv6", text(&D::ipv6, 46) },
            { "ipv6Gateway", text(&D::ipv6Gateway, 46) },
            { "ipv6Prefix", integer(&D::ipv6Prefix, 0, 128) },
            { "devicePort", integer(&D::devicePort, 0, 65535) },
            { "httpPort", integer(&D::httpPort, 0, 65535) },
            { "sdkServicePort", integer(&D::sdkServicePort, -2147483647L - 1, 2147483647L) },
            { "dhcp", flag(&D::dhcp) },
            { "details", flag(&D::detailsPresent) },
            { "capabilities", setCapabilities },
            { "cloudSupport", choice(&D::cloudSupported, { { "unknown", 0 }, { "yes", 1 }, { "no", 2 } }) },
            { "cloudStatus", choice(&D::cloudStatus, { { "unknown", 0 }, { "on", 1 }, { "off", 2 } }) },
            { "cloudCodeState", integer(&D::cloudCodeState, 0, 255) },
            { "verificationCode", text(&D::verificationCode, 12) },
            { "wifiRegionMask", integer(&D::wifiRegionMask, 0, 255) },
            { "wifiRegion", integer(&D::wifiRegion, 0, 255) },
            { "wifiEnhancement", integer(&D::wifiEnhancement, 0, 1) },
            { "wifiSsid", text(&D::wifiSsid, 32) },
            { "wifiPassword", text(&D::wifiPassword, 64) },
            { "wifiNetwork", addWifiNetwork },
            { "emailResetType", integer(&D::emailResetType, 0, 255) },
            { "passwordRule", integer(&D::passwordRule, 0, 255) },
            { "userName", text(&D::userName, 33) },
            { "activated", flag(&D::activated) },
            { "password", text(&D::password, 16) },
            { "channelPassword", text(&D::channelPassword, 144) },
            { "question", addQuestion },
            { "guid", text(&D::guid, 128) },
            { "reservedEmail", text(&D::reservedEmail, 127) },
            { "serviceMailbox", text(&D::serviceMailbox, 255) },
            { "emailQrText", text(&D::emailQrText, 255) },
            { "emailCode", text(&D::emailCode, 255) },
            { "keyData", text(&D::keyData, 384) },
            { "resetKey", text(&D::resetKey, 255) },
            { "securityCode", text(&D::securityCode, 32) },
            { "defaultPassword", text(&D::defaultPassword, 16) },
            { "retries", integer(&D::maxRetries, 1, 255) },
            { "lockMinutes", integer(&D::lockMinutes, 0, 255) },
        };
        // Handing out a reference to the one table matters to the lookup in parseDeviceText, which
        // compares iterators from two separate calls.
        return table;
    }

    // Runs after a device's last key, because these rules relate several keys that may come in any
    // order. Besides checking, it completes the device, hence the non-const reference.
    std::string checkDevice(SimulatedDevice& device)
    {
        if (device.serial.empty())
            return "device without serial";
        if (device.mac.empty())
            return "device without mac";
        // The two flags are equal exactly in the bad cases: activated with an empty password (true
        // and true), or not activated with a password (false and false).
        if (device.activated == device.password.empty())
            return device.activated ? "activated device without password" : "password given for a device that is not activated";
        if (!device.securityCode.empty() && device.defaultPassword.empty())
            return "securityCode given without defaultPassword";
        // Copied here rather than in the setter, so that the counter also starts at the maximum
        // when the file gives no "retries" key.
        device.retriesLeft = device.maxRetries;
        return std::string();
    }

}

bool parseDeviceText(const std::string& text, std::vector<SimulatedDevice>& devices, std::string& error)
{
    // Devices are gathered in a local list, so a half-read file never reaches the caller.
    std::vector<SimulatedDevice> parsed;
    platformcommon::DeviceFileReader reader;
    reader.beginDevice = [&parsed] {
        parsed.emplace_back();
        return std::string();
    };
    // Relies on beginDevice having run, since back() on an empty vector is undefined.
    reader.entry = [&parsed](const std::string& key, const std::string& value) {
        // Dotted keys belong to other readers of the same file.
        if (key.find('.') != std::string::npos)
            return std::string();
        const auto setter = setters().find(key);
        if (setter == setters().end())
            return "unknown key " + key;
        const std::string fault = setter->second(parsed.back(), value);
        // The key is put before the reason, for example "mask: longer than 16 bytes".
        return fault.empty() ? fault : key + ": " + fault;
    };
    reader.endDevice = [&parsed] { return checkDevice(parsed.back()); };
    if (!platformcommon::parseDeviceText(text, reader, error)) {
        devices.clear();
        return false;
    }
    // checkDevice refuses a device without a serial, so the serial returned for a clash is not
    // empty and can't be mistaken for the "no clash" result.
    const std::string clash = findNameClash({}, parsed);
    if (!clash.empty()) {
        error = clash + " names two devices";
        devices.clear();
        return false;
    }
    devices = std::move(parsed);
    error.clear();
    return true;
}

// Returns the serial of the first added device whose serial or MAC is already taken, or an empty
// string. Added devices are compared with the existing ones and with those added before them;
// existing devices are not compared with each other.
std::string findNameClash(const std::vector<SimulatedDevice>& existing, const std::vector<SimulatedDevice>& added)
{
    // A device is named by its serial as written and by its MAC in any case, and either name may
    // be given for either: hashed names keep a file of many thousands of devices linear.
    std::unordered_set<std::string> serials;
    std::unordered_set<std::string> macs;
    const auto lower = [](std::string text) {
        // The unsigned char parameter is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char may hold.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const auto remember = [&](const SimulatedDevice& device) {
        if (!device.serial.empty())
            serials.insert(device.serial);
        if (!device.mac.empty())
            macs.insert(lower(device.mac));
    };
    // Each name is looked up in both sets, so a serial "aa:01" clashes with another device's MAC
    // "AA:01". Empty names never match.
    const auto known = [&](const std::string& id) { return !id.empty() && (serials.count(id) != 0 || macs.count(lower(id)) != 0); };
    serials.reserve(existing.size() + added.size());
    macs.reserve(existing.size() + added.size());
    for (const SimulatedDevice& device : existing)
        remember(device);
    for (const SimulatedDevice& device : added) {
        // The test precedes remember, otherwise each device would clash with itself, and a device
        // whose own serial equals its MAC would be refused.
        if (known(device.serial) || known(device.mac))
            return device.serial;
        remember(device);
    }
    return std::string();
}

// A file that can't be read ends like one that can't be parsed: false, an empty list, and the
// reason in error.
bool readDeviceFile(const std::string& path, std::vector<SimulatedDevice>& devices, std::string& error)
{
    std::string content;
    if (!platformcommon::readWholeFile(path, content, error)) {
        devices.clear();
        return false;
    }
    return parseDeviceText(content, devices, error);
}

}
