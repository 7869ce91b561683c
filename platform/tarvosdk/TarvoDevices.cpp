#include "TarvoDevices.h"

#include "tarvosdk/TarvoSdk.h"

#include "platformcommon/StandInText.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace tarvo {

namespace {

    using platformcommon::trimmed;

    bool toInteger(const std::string& value, long minimum, long maximum, int& out)
    {
        errno = 0;
        char* end = nullptr;
        const long number = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || errno == ERANGE || number < minimum || number > maximum)
            return false;
        out = static_cast<int>(number);
        return true;
    }

    // "<name> : <password> : <privilege>"; the password may itself hold colons.
    std::string toAccount(const std::string& value, Account& account)
    {
        const auto first = value.find(':');
        const auto last = value.rfind(':');
        if (first == std::string::npos || first == last)
            return "expected <name> : <password> : <privilege>";
        account.name = trimmed(value.substr(0, first));
        account.password = trimmed(value.substr(first + 1, last - first - 1));
        if (account.name.empty() || account.name.size() > TARVO_USER_NAME_LENGTH || account.password.size() > 16)
            return "name of 1 to 16 bytes and password of at most 16 bytes expected";
        if (!toInteger(trimmed(value.substr(last + 1)), 0, 255, account.privilege))
            return "privilege 0..255 expected";
        return std::string();
    }

    // Readers of the same file own the other keys; only a misspelt key of ours is a fault.
    std::string apply(Device& device, Account& administrator, const std::string& key, const std::string& value)
    {
        if (key == "serial")
            device.serial = value;
        else if (key == "ipv4")
            device.address = value;
        else if (key == "devicePort") {
            if (!toInteger(value, 0, 65535, device.port))
                return "devicePort 0..65535 expected";
        } else if (key == "activated")
            device.activated = value == "yes" || value == "on" || value == "true" || value == "1";
        else if (key == "userName")
            administrator.name = value;
        else if (key == "password")
            administrator.password = value;
        else if (key == "tarvo.user") {
            Account account;
            const std::string fault = toAccount(value, account);
            if (!fault.empty())
                return fault;
            device.accounts.push_back(account);
        } else if (key.compare(0, 6, "tarvo.") == 0)
            return "unknown key " + key;
        return std::string();
    }

    // The administrator the discovery side knows comes first in the user list.
    void finish(Device& device, Account administrator)
    {
        if (!device.activated || administrator.password.empty())
            return;
        if (administrator.name.empty())
            administrator.name = "admin";
        administrator.privilege = TARVO_PRIVILEGE_ADMINISTRATOR;
        device.accounts.insert(device.accounts.begin(), administrator);
    }

}

bool parseDeviceText(const std::string& text, std::vector<Device>& devices, std::string& error)
{
    std::vector<Device> parsed;
    Account administrator;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        devices.clear();
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = trimmed(line);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line == "[device]") {
            if (!parsed.empty())
                finish(parsed.back(), administrator);
            parsed.emplace_back();
            administrator = Account();
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return fail("expected [device] or <key> = <value>");
        if (parsed.empty())
            return fail("key outside a [device] block");
        const std::string fault = apply(parsed.back(), administrator, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
        if (!fault.empty())
            return fail(fault);
        if (parsed.back().accounts.size() >= TARVO_MAX_USERS)
            return fail("more than 31 extra accounts");
    }
    if (!parsed.empty())
        finish(parsed.back(), administrator);
    devices = std::move(parsed);
    error.clear();
    return true;
}

bool readDeviceFile(const std::string& path, std::vector<Device>& devices, std::string& error)
{
    std::string content;
    if (!platformcommon::readWholeFile(path, content, error)) {
        devices.clear();
        return false;
    }
    return parseDeviceText(content, devices, error);
}

}
