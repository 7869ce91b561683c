// The device file of the simulated networks, read by both stand-in libraries. Any text is either
// refused with a line named and no device kept, or gives devices that fit their record fields,
// name themselves uniquely and report what the file said.
#include "FuzzCheck.h"

#include "DeviceFile.h"
#include "TarvoDevices.h"

#include "tarvosdk/TarvoSdk.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// A record's text field as the program reads it: up to the first NUL, never past the width.
template <std::size_t Width> std::string fieldText(const char (&field)[Width])
{
    const void* end = std::memchr(field, '\0', Width);
    return std::string(field, end ? static_cast<const char*>(end) - field : Width);
}

// The text up to its first NUL, as a fixed field can carry it.
std::string beforeNul(const std::string& text) { return text.substr(0, text.find('\0')); }

void checkVessa(const std::string& text)
{
    std::vector<vessa::SimulatedDevice> devices(1);
    std::string error;
    if (!vessa::parseDeviceText(text, devices, error)) {
        FUZZ_CHECK(devices.empty() && !error.empty());
        return;
    }
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(vessa::findNameClash({}, devices).empty());
    for (const vessa::SimulatedDevice& device : devices) {
        FUZZ_CHECK(!device.serial.empty() && !device.mac.empty());
        FUZZ_CHECK(device.activated != device.password.empty());
        FUZZ_CHECK(device.isNamedBy(device.serial) && device.isNamedBy(device.mac));
        const VessaLibraryDeviceInfo record = device.record(1);
        FUZZ_CHECK(fieldText(record.serialNumber) == beforeNul(device.serial));
        FUZZ_CHECK(fieldText(record.mac) == beforeNul(device.mac));
        FUZZ_CHECK(fieldText(record.ipv6Address) == beforeNul(device.ipv6));
        FUZZ_CHECK(fieldText(record.tailText527) == beforeNul(device.userName));
        FUZZ_CHECK(record.devicePort == device.devicePort && record.reportKind == 1 && record.validity == 0);
        FUZZ_CHECK(record.notActivated == (device.activated ? 0 : 1));
    }
}

void checkTarvo(const std::string& text)
{
    std::vector<tarvo::Device> devices(1);
    std::string error;
    if (!tarvo::parseDeviceText(text, devices, error)) {
        FUZZ_CHECK(devices.empty() && !error.empty());
        return;
    }
    FUZZ_CHECK(error.empty());
    for (const tarvo::Device& device : devices) {
        FUZZ_CHECK(device.port >= 0 && device.port <= 65535);
        FUZZ_CHECK(device.accounts.size() <= TARVO_MAX_USERS);
        for (const tarvo::Account& account : device.accounts)
            FUZZ_CHECK(!account.name.empty() && account.privilege >= 0 && account.privilege <= 255);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkVessa(text);
    checkTarvo(text);
    return 0;
}
