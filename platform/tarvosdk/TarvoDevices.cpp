/*
 * Turns device-file text into Device records with the accounts that may log in. The shared parser
 * walks the text and calls back: one callback opens a record, one hands a key and its value to
 * apply(), and one closes the record through finish(). Records gather in a local list that
 * replaces the caller's only after the whole text has parsed, so a fault never leaves a
 * half-filled result.
 */
#include "TarvoDevices.h"

#include "tarvosdk/TarvoSdk.h"

#include "platformcommon/DeviceFileParser.h"
#include "platformcommon/StandInText.h"

namespace tarvo {

namespace {

    using platformcommon::toBool;
    using platformcommon::toInteger;
    using platformcommon::trimmed;

    // "<name> : <password> : <privilege>"; the password may itself hold colons.
    std::string toAccount(const std::string& value, Account& account)
    {
        // Splitting at the outermost colons keeps inner ones in the password: "ann : a:b : 2"
        // gives the name "ann", the password "a:b" and the privilege 2.
        const auto first = value.find(':');
        const auto last = value.rfind(':');
        // With a single colon both searches meet at the same place, and with none both find
        // nothing.
        if (first == std::string::npos || first == last)
            return "expected <name> : <password> : <privilege>";
        account.name = trimmed(value.substr(0, first));
        account.password = trimmed(value.substr(first + 1, last - first - 1));
        if (account.name.empty() || account.name.size() > TARVO_USER_NAME_LENGTH || account.password.size() > 16)
            return "name of 1 to 16 bytes and password of at most 16 bytes expected";
        // The range is that of one byte, the room TarvoUserEntry has for a privilege.
        const std::string fault = toInteger(trimmed(value.substr(last + 1)), 0, 255, account.privilege);
        if (!fault.empty())
            return "privilege: " + fault;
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
            const std::string fault = toInteger(value, 0, 65535, device.port);
            if (!fault.empty())
                return "devicePort: " + fault;
        } else if (key == "activated") {
            const std::string fault = toBool(value, device.activated);
            if (!fault.empty())
                return "activated: " + fault;
        } else if (key == "userName")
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
        // The credentials are kept apart until the block ends because "activated" may come after
        // them. Without a password no administrator account is made.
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
    platformcommon::DeviceFileReader reader;
    reader.beginDevice = [&] {
        parsed.emplace_back();
        // Starting afresh keeps one block's credentials from carrying over into the next.
        administrator = Account();
        return std::string();
    };
    reader.entry = [&](const std::string& key, const std::string& value) {
        const std::string fault = apply(parsed.back(), administrator, key, value);
        if (!fault.empty())
            return fault;
        // One of the 32 places stays free for the administrator that finish() may add: the 31st
        // extra account passes, the 32nd is a fault.
        return parsed.back().accounts.size() >= TARVO_MAX_USERS ? std::string("more than 31 extra accounts") : std::string();
    };
    reader.endDevice = [&] {
        finish(parsed.back(), administrator);
        return std::string();
    };
    if (!platformcommon::parseDeviceText(text, reader, error)) {
        devices.clear();
        return false;
    }
    devices = std::move(parsed);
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
