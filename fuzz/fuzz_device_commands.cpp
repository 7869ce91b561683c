// The stand-in discovery library's command handlers, given any request bytes and areas of any size
// (each its own heap block, so a read or write past it is caught) by a device of the sample
// network. A handler answers 1 with no error or 0 with one, never writes outside the caller's area,
// keeps the attempt counter in range, and changes nothing but that counter when it refuses.
#include "FuzzCheck.h"
#include "FuzzReader.h"

#include "DeviceCommands.h"
#include "DeviceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vessa::Outcome;
using vessa::SimulatedDevice;

std::vector<SimulatedDevice>* sampleDevices = nullptr;

using Reader = FuzzReader;

// What a refusal must leave as it was: everything but the attempt counter and the lock.
auto keptState(const SimulatedDevice& d)
{
    return std::make_tuple(d.activated, d.password, d.verificationCode, d.channelPassword, d.wifiSsid, d.wifiPassword, d.answers, d.guid, d.reservedEmail,
        d.ipv4, d.mask, d.gateway, d.ipv6, d.ipv6Gateway, d.ipv6Prefix, d.devicePort, d.httpPort, d.sdkServicePort, d.dhcp, d.cloudStatus, d.cloudCodeState,
        d.wifiRegion, d.wifiEnhancement, d.lastResetType, d.lastResetIpc);
}

struct CommandShape {
    unsigned command;
    unsigned inSize;
    unsigned outSize;
    bool sizeFieldIn;
    bool sizeFieldOut;
    int passwordOffset; // -1: the command carries no password
    unsigned passwordWidth;
};

constexpr CommandShape getShapes[] = {
    { 1, 0, 260, false, false, -1, 0 },
    { 2, 0, 388, false, false, -1, 0 },
    { 5, 144, 388, false, true, 0, 16 },
    { 6, 0, 13076, false, true, -1, 0 },
    { 21, 0, 652, false, false, -1, 0 },
};

constexpr CommandShape setShapes[] = {
    { 7, 13076, 128, true, false, 12548, 16 },
    { 8, 152, 128, true, false, 8, 144 },
    { 9, 160, 128, true, false, 16, 144 },
    { 15, 148, 128, false, false, 4, 144 },
    { 16, 160, 128, false, false, 0, 16 },
    { 20, 276, 128, true, false, 4, 16 },
};

void putU32(unsigned char* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

void putText(std::vector<unsigned char>& bytes, size_t offset, size_t width, const std::string& text)
{
    if (offset + width <= bytes.size())
        std::memcpy(bytes.data() + offset, text.data(), std::min(width, text.size()));
}

// A heap block of exactly @p size bytes (none for 0), so that the sanitizer sees its edges.
std::unique_ptr<unsigned char[]> area(const std::vector<unsigned char>& bytes)
{
    if (bytes.empty())
        return nullptr;
    std::unique_ptr<unsigned char[]> block(new unsigned char[bytes.size()]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

Outcome configuration(SimulatedDevice& device, Reader& input, bool set)
{
    const uint8_t pick = input.byte();
    const uint8_t flags = input.byte();
    const size_t shapeCount = set ? std::size(setShapes) : std::size(getShapes);
    CommandShape shape = set ? setShapes[pick % shapeCount] : getShapes[pick % shapeCount];
    // Now and then a command no device knows, or sizes no caller should give.
    if (flags & 1)
        shape.command = input.byte();
    if (flags & 2) {
        shape.inSize = input.u16() % 16384;
        shape.outSize = input.u16() % 16384;
    }
    std::vector<unsigned char> in = input.rest(shape.inSize);
    std::vector<unsigned char> out(shape.outSize, 0);
    if ((flags & 4) && shape.sizeFieldIn && in.size() >= 4)
        putU32(in.data(), shape.inSize);
    if ((flags & 4) && shape.sizeFieldOut && out.size() >= 4)
        putU32(out.data(), shape.outSize);
    if ((flags & 8) && shape.passwordOffset >= 0) {
        std::vector<unsigned char> field(shape.passwordWidth, 0);
        putText(field, 0, shape.passwordWidth, device.password);
        if (size_t(shape.passwordOffset) + shape.passwordWidth <= in.size())
            std::memcpy(in.data() + shape.passwordOffset, field.data(), field.size());
    }
    const auto inArea = area(in);
    const auto outArea = area(out);
    const auto now = vessa::Clock::now();
    return set ? vessa::setConfig(device, shape.command, inArea.get(), unsigned(in.size()), outArea.get(), unsigned(out.size()), now)
               : vessa::getConfig(device, shape.command, inArea.get(), unsigned(in.size()), outArea.get(), unsigned(out.size()), now);
}

Outcome reset(SimulatedDevice& device, Reader& input)
{
    const uint8_t flags = input.byte();
    std::vector<unsigned char> request = input.rest(vessa::ResetRequestSize);
    if (flags & 1)
        putU32(request.data(), vessa::ResetRequestSize);
    // The device's own proofs, so that the checks past them are reached too.
    if (flags & 2) {
        switch (request[4]) {
        case 3:
            putText(request, 24, 256, device.resetKey);
            break;
        case 4:
            putText(request, 540, 136, device.guid);
            break;
        case 5:
            for (const auto& answer : device.answers) {
                const size_t entry = 676 + 392 * size_t(answer.first);
                if (entry + 392 > request.size())
                    continue;
                putU32(request.data() + entry, uint32_t(answer.first));
                putText(request, entry + 4, 256, answer.second);
                request[entry + 260] = 1;
            }
            break;
        case 6:
            putText(request, 24, 256, device.emailCode);
            break;
        default:
            break;
        }
    }
    // A key file named by the request is one of ours: the fuzzer's own bytes, by a relative path.
    if (request[4] == 2 && (flags & 4))
        putText(request, 280, 256, std::string("key.txt"));
    const auto requestArea = area(request);
    std::vector<unsigned char> counters(input.byte() % 4, 0);
    const auto counterArea = area(counters);
    return vessa::resetPassword(device, requestArea.get(), vessa::CounterArea { counterArea.get(), counters.size() }, vessa::Clock::now());
}

Outcome modify(SimulatedDevice& device, Reader& input)
{
    const uint8_t flags = input.byte();
    const std::string password = (flags & 1) ? device.password : input.text();
    std::vector<unsigned char> counters(input.byte() % 4, 0);
    const auto counterArea = area(counters);
    const auto param = area(input.rest(vessa::NetParamSize));
    return vessa::modifyNetParam(device, password.c_str(), param.get(), vessa::CounterArea { counterArea.get(), counters.size() }, vessa::Clock::now());
}

Outcome run(SimulatedDevice& device, Reader& input)
{
    switch (input.byte() % 7) {
    case 0:
        return configuration(device, input, false);
    case 1:
        return configuration(device, input, true);
    case 2:
        return reset(device, input);
    case 3:
        return modify(device, input);
    case 4: {
        const std::string password = input.text();
        return vessa::activate(device, password.c_str());
    }
    case 5: {
        const std::string code = input.text();
        return vessa::restoreDefaultPassword(device, code.c_str(), vessa::Clock::now());
    }
    default: {
        const bool configure = input.byte() & 1;
        const std::string ssid = input.text();
        const std::string password = input.text();
        return configure ? vessa::configureWifi(device, ssid.c_str(), password.c_str()) : vessa::checkWifi(device, ssid.c_str(), password.c_str());
    }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    // A key file named by a request is looked up from here.
    FUZZ_CHECK(QDir::setCurrent(folder.path()));
    sampleDevices = new std::vector<SimulatedDevice>;
    std::string error;
    FUZZ_CHECK(vessa::readDeviceFile(VESSA_SAMPLE_DEVICE_FILE, *sampleDevices, error));
    FUZZ_CHECK(!sampleDevices->empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    SimulatedDevice device = sampleDevices->at(input.byte() % sampleDevices->size());
    const uint8_t setUp = input.byte();
    // A device that has not yet locked itself, or one that has.
    if (setUp & 1) {
        device.locked = true;
        device.retriesLeft = 0;
        device.lockedUntil = vessa::Clock::now() + std::chrono::minutes(device.lockMinutes);
    }
    if (setUp & 2) {
        QFile key(QStringLiteral("key.txt"));
        FUZZ_CHECK(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        key.write(device.resetKey.data(), qint64(device.resetKey.size()));
    }
    const auto before = keptState(device);

    const Outcome outcome = run(device, input);
    FUZZ_CHECK(outcome.result == 0 || outcome.result == 1);
    FUZZ_CHECK((outcome.result == 1) == (outcome.error == 0));
    FUZZ_CHECK(device.retriesLeft >= 0 && device.retriesLeft <= device.maxRetries);
    if (outcome.result == 0)
        FUZZ_CHECK(keptState(device) == before);
    for (const auto& answer : device.answers)
        FUZZ_CHECK(!answer.second.empty());
    FUZZ_CHECK(device.wifiRegion >= 0 && device.wifiRegion < 8);
    return 0;
}
