/*
 * Lets tests shape the simulated network and read back its devices and call log through plain C
 * functions. All of them work on the single SimulatedNetwork instance, whose mutex guards the
 * devices, the forced results and the logged calls. Text input is parsed into a local list first,
 * and only a complete list is handed to the network under the lock. Readers look a device or call
 * up, then copy the result out before the lock goes, so no pointer into the network reaches the
 * caller.
 */
#include "vessa/VessaTestControl.h"

#include "DeviceFile.h"
#include "HostileReply.h"
#include "SimulatedNetwork.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

using namespace vessa;

namespace {

// The mutex is not recursive, so a function holding this lock must not call another that takes it.
// The result has to be kept in a named variable; a discarded one would unlock at once.
std::unique_lock<std::mutex> lockNetwork() { return std::unique_lock<std::mutex>(SimulatedNetwork::instance().mutex); }

// Maps a value's name to a function that reads it from a device. The time is passed in so that the
// lock entries are judged at the caller's instant; the others ignore it.
const std::unordered_map<std::string, std::function<int(const SimulatedDevice&, Clock::time_point)>>& deviceValues()
{
    using D = const SimulatedDevice&;
    using T = Clock::time_point;
    // "locked" is worked out, not just read: a lockMinutes of 0 means a lock without end,
    // otherwise the lock counts only until lockedUntil. A device locked for 30 minutes thus reads
    // 1 at minute 29 and 0 at minute 30, even while its locked flag is still set.
    static const std::unordered_map<std::string, std::function<int(D, T)>> values = {
        { "activated", [](D d, T) { return int(d.activated); } },
        { "retriesLeft", [](D d, T) { return d.retriesLeft; } },
        { "locked", [](D d, T now) { return int(d.locked && (d.lockMinutes == 0 || now < d.lockedUntil)); } },
        { "lockMinutes", [](D d, T now) { return d.remainingLockMinutes(now); } },
        { "cloudSupported", [](D d, T) { return d.cloudSupported; } },
        { "cloudStatus", [](D d, T) { return d.cloudStatus; } },
        { "cloudCodeState", [](D d, T) { return d.cloudCodeState; } },
        { "wifiRegionMask", [](D d, T) { return d.wifiRegionMask; } },
        { "wifiRegion", [](D d, T) { return d.wifiRegion; } },
        { "wifiEnhancement", [](D d, T) { return d.wifiEnhancement; } },
        { "devicePort", [](D d, T) { return d.devicePort; } },
        { "httpPort", [](D d, T) { return d.httpPort; } },
        { "sdkServicePort", [](D d, T) { return d.sdkServicePort; } },
        { "dhcp", [](D d, T) { return int(d.dhcp); } },
        { "ipv6Prefix", [](D d, T) { return d.ipv6Prefix; } },
        { "questionCount", [](D d, T) { return int(d.answers.size()); } },
        { "reported", [](D d, T) { return int(d.reported); } },
        { "lastReportKind", [](D d, T) { return d.lastReportKind; } },
        { "lastResetType", [](D d, T) { return d.lastResetType; } },
        { "lastResetIpc", [](D d, T) { return d.lastResetIpc; } },
    };
    return values;
}

// Answers are named "answer<number>"; a question that is not set has no answer to match.
const std::string* secretOf(const SimulatedDevice& device, const std::string& name)
{
    // Pointers to members let one table serve every device; the caller's device is applied to the
    // member found.
    static const std::unordered_map<std::string, std::string SimulatedDevice::*> secrets = {
        { "password", &SimulatedDevice::password },
        { "channelPassword", &SimulatedDevice::channelPassword },
        { "wifiPassword", &SimulatedDevice::wifiPassword },
        { "verificationCode", &SimulatedDevice::verificationCode },
        { "guid", &SimulatedDevice::guid },
        { "securityCode", &SimulatedDevice::securityCode },
        { "resetKey", &SimulatedDevice::resetKey },
        { "emailCode", &SimulatedDevice::emailCode },
    };
    const auto found = secrets.find(name);
    if (found != secrets.end())
        return &(device.*(found->second));
    // Static because its address is returned and must outlive the call.
    static const std::string noAnswer;
    // The whole name is compared, so "answer3" matches but "answer03" and "answer16" fall through
    // to null. An unset answer 3 yields the empty text, which VESSA_Test_CheckSecret turns into 0
    // (no match) where null would give -1 (unknown name).
    for (int number = 1; number <= 15; ++number) {
        if (name == "answer" + std::to_string(number)) {
            const auto answer = device.answers.find(number);
            return answer == device.answers.end() ? &noAnswer : &answer->second;
        }
    }
    return nullptr;
}

// Kept apart from secretOf so that VESSA_Test_GetDeviceText cannot copy out a secret: "password"
// is not in this table and gives null.
const std::string* publicTextOf(const SimulatedDevice& device, const std::string& name)
{
    static const std::unordered_map<std::string, std::string SimulatedDevice::*> texts = {
        { "wifiSsid", &SimulatedDevice::wifiSsid },
        { "reservedEmail", &SimulatedDevice::reservedEmail },
        { "ipv4", &SimulatedDevice::ipv4 },
        { "mask", &SimulatedDevice::mask },
        { "gateway", &SimulatedDevice::gateway },
        { "ipv6", &SimulatedDevice::ipv6 },
        { "ipv6Gateway", &SimulatedDevice::ipv6Gateway },
    };
    const auto found = texts.find(name);
    return found == texts.end() ? nullptr : &(device.*(found->second));
}

// The pointer leads into the log itself, so it is good only while the caller holds the lock;
// VESSA_Test_ClearCalls would invalidate it. A negative or too large index gives null.
const LoggedCall* loggedCall(int index)
{
    const auto& calls = SimulatedNetwork::instance().calls;
    return index >= 0 && std::size_t(index) < calls.size() ? &calls[std::size_t(index)] : nullptr;
}

int installDevices(std::vector<SimulatedDevice> devices, bool replace)
{
    // Counted before the move, since a moved-from vector's size cannot be relied on.
    const int count = int(devices.size());
    auto lock = lockNetwork();
    SimulatedNetwork& network = SimulatedNetwork::instance();
    const bool installed = replace ? network.replaceDevices(std::move(devices)) : network.addDevices(std::move(devices));
    return installed ? count : -1;
}

}

extern "C" {

int VESSA_Test_LoadDeviceFile(const char* path)
{
    std::vector<SimulatedDevice> devices;
    std::string error;
    // Reading and parsing happen before the lock is taken, so a slow file does not hold up the
    // network, and a bad one leaves it unchanged.
    if (!path || !readDeviceFile(path, devices, error))
        return -1;
    return installDevices(std::move(devices), true);
}

int VESSA_Test_AddDevices(const char* deviceText)
{
    std::vector<SimulatedDevice> devices;
    std::string error;
    if (!deviceText || !parseDeviceText(deviceText, devices, error))
        return -1;
    return installDevices(std::move(devices), false);
}

int VESSA_Test_RemoveDevice(const char* serialOrMac)
{
    auto lock = lockNetwork();
    return SimulatedNetwork::instance().removeDevice(serialOrMac) ? 1 : 0;
}

void VESSA_Test_Reset(void)
{
    auto lock = lockNetwork();
    SimulatedNetwork::instance().reset();
    // The hostile replies are cleared by a call of their own, under the same lock as the network's
    // reset.
    clearHostileReplies();
}

int VESSA_Test_InjectRecord(const void* bytes, unsigned int size)
{
    auto lock = lockNetwork();
    return SimulatedNetwork::instance().inject(bytes, size) ? 1 : 0;
}

int VESSA_Test_WaitIdle(int timeoutMs)
{
    auto lock = lockNetwork();
    return SimulatedNetwork::instance().waitIdle(lock, timeoutMs) ? 1 : 0;
}

void VESSA_Test_ForceNextResult(const char* function, const char* deviceId, int result, int lastError)
{
    if (!function)
        return;
    auto lock = lockNetwork();
    // A null id becomes nullopt, which stands for any device and stays distinct from an empty id.
    SimulatedNetwork::instance().forcedResults.push_back(
        ForcedResult { function, deviceId ? std::optional<std::string>(deviceId) : std::nullopt, result, lastError });
}

void VESSA_Test_SetHostileReply(
    const char* function, const char* deviceId, unsigned int command, const void* bytes, unsigned int size, int result, int lastError)
{
    // Null bytes are accepted with size 0, which sets up a reply that carries only a result and an
    // error.
    if (!function || (!bytes && size > 0))
        return;
    HostileReply reply;
    reply.function = function;
    if (deviceId)
        reply.deviceId = std::string(deviceId);
    reply.command = command;
    const auto* first = static_cast<const unsigned char*>(bytes);
    // The bytes are copied, so the caller may free its buffer as soon as the call returns.
    reply.bytes.assign(first, first + size);
    reply.outcome = Outcome { result, lastError };
    auto lock = lockNetwork();
    addHostileReply(std::move(reply));
}

int VESSA_Test_GetDeviceRecord(const char* serialOrMac, VessaLibraryDeviceInfo* record)
{
    auto lock = lockNetwork();
    const SimulatedDevice* device = SimulatedNetwork::instance().findDevice(serialOrMac);
    if (!device || !record)
        return 0;
    *record = device->record(device->lastReportKind);
    return 1;
}

// Takes no lock here, because VESSA_Test_CheckSecret locks the mutex itself.
int VESSA_Test_CheckPassword(const char* serialOrMac, const char* password) { return VESSA_Test_CheckSecret(serialOrMac, "password", password); }

int VESSA_Test_GetDeviceValue(const char* serialOrMac, const char* name)
{
    auto lock = lockNetwork();
    const SimulatedDevice* device = SimulatedNetwork::instance().findDevice(serialOrMac);
    if (!device || !name)
        return -1;
    const auto value = deviceValues().find(name);
    return value == deviceValues().end() ? -1 : value->second(*device, Clock::now());
}

int VESSA_Test_CheckSecret(const char* serialOrMac, const char* name, const char* value)
{
    auto lock = lockNetwork();
    const SimulatedDevice* device = SimulatedNetwork::instance().findDevice(serialOrMac);
    const std::string* secret = device && name ? secretOf(*device, name) : nullptr;
    if (!secret)
        return -1;
    // An empty secret never matches, not even an empty value, so a test cannot mistake an unset
    // secret for a correct one.
    return value && !secret->empty() && *secret == value ? 1 : 0;
}

int VESSA_Test_GetDeviceText(const char* serialOrMac, const char* name, char* buffer, unsigned int bufferSize)
{
    auto lock = lockNetwork();
    const SimulatedDevice* device = SimulatedNetwork::instance().findDevice(serialOrMac);
    const std::string* text = device && name ? publicTextOf(*device, name) : nullptr;
    if (!text)
        return -1;
    if (buffer && bufferSize > 0) {
        // One byte is kept for the terminator: a text of 12 characters in a buffer of 8 is cut to
        // 7 plus the NUL, yet 12 is returned, which tells the caller it was cut. A null buffer or
        // size 0 just asks for the length.
        const std::size_t length = std::min<std::size_t>(text->size(), bufferSize - 1);
        std::memcpy(buffer, text->data(), length);
        buffer[length] = '\0';
    }
    return int(text->size());
}

int VESSA_Test_UnlockDevice(const char* serialOrMac)
{
    auto lock = lockNetwork();
    SimulatedDevice* device = SimulatedNetwork::instance().findDevice(serialOrMac);
    if (!device)
        return 0;
    // Clearing the flag is enough for "locked" to read 0, since it is tested before the lock's
    // length and end.
    device->locked = false;
    device->retriesLeft = device->maxRetries;
    return 1;
}

int VESSA_Test_CallCount(void)
{
    auto lock = lockNetwork();
    return int(SimulatedNetwork::instance().calls.size());
}

int VESSA_Test_CallName(int index, char* name, unsigned int nameSize)
{
    auto lock = lockNetwork();
    const LoggedCall* call = loggedCall(index);
    if (!call || !name || nameSize == 0)
        return 0;
    const std::size_t length = std::min<std::size_t>(call->name.size(), nameSize - 1);
    std::memcpy(name, call->name.data(), length);
    name[length] = '\0';
    return 1;
}

int VESSA_Test_CallArgCount(int index)
{
    auto lock = lockNetwork();
    const LoggedCall* call = loggedCall(index);
    return call ? int(call->args.size()) : -1;
}

int VESSA_Test_CallArg(int index, int arg, void* buffer, unsigned int bufferSize)
{
    auto lock = lockNetwork();
    const LoggedCall* call = loggedCall(index);
    if (!call || arg < 0 || std::size_t(arg) >= call->args.size())
        return -2;
    const auto& bytes = call->args[std::size_t(arg)];
    // An argument that was a null pointer is logged without bytes and gives -1, while an empty one
    // gives 0.
    if (!bytes)
        return -1;
    // Raw bytes are copied with no terminator added, so a text cut to the buffer's size does not
    // end in NUL.
    if (buffer)
        std::memcpy(buffer, bytes->data(), std::min<std::size_t>(bytes->size(), bufferSize));
    return int(bytes->size());
}

void VESSA_Test_ClearCalls(void)
{
    auto lock = lockNetwork();
    SimulatedNetwork::instance().calls.clear();
}
}
