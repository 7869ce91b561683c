/*
 * Puts the C functions of the SDK on top of the simulated network. An entry point builds a Call,
 * adds its arguments in order for the call log and ends with run() or onDevice(), which does the
 * work under the network's mutex and returns the result. A forced result or a waiting hostile
 * reply takes the place of the real work, so neither the device nor discovery is touched then. The
 * bodies capture arguments by reference, which holds because they run before the entry point
 * returns.
 */
#include "vessa/VessaSdk.h"

#include "DeviceCommands.h"
#include "HostileReply.h"
#include "SimulatedNetwork.h"

#include <cstdint>
#include <cstring>

using namespace vessa;

namespace {

/*
 * One call into the library: it goes into the call log with its argument bytes as they were
 * when the call began, answers with a forced result when a test set one, and otherwise runs.
 */
class Call {
public:
    // Keeps the caller's pointer to the id without copying it, so a Call must not outlive the
    // function that made it.
    explicit Call(const char* function, const char* deviceId = nullptr)
        : m_function(function)
        , m_deviceId(deviceId)
    {
        m_logged.name = function;
    }

    Call& integer(std::int64_t value)
    {
        Bytes bytes(4);
        // Logs the low 32 bits with the lowest byte first, whatever the machine's own order:
        // 0x01020304 becomes 04 03 02 01. Going through an unsigned type gives negative numbers a
        // defined pattern, so -1 becomes four bytes of ff.
        for (int i = 0; i < 4; ++i)
            bytes[std::size_t(i)] = static_cast<unsigned char>(std::uint64_t(value) >> (8 * i));
        m_logged.args.emplace_back(std::move(bytes));
        return *this;
    }

    // The terminating zero is logged as well, so an empty string is one zero byte and differs from
    // a null pointer, which is an empty optional.
    Call& text(const char* value) { return bytes(value, value ? std::strlen(value) + 1 : 0); }

    Call& bytes(const void* value, std::size_t size)
    {
        if (!value) {
            m_logged.args.emplace_back();
            return *this;
        }
        const auto* first = static_cast<const unsigned char*>(value);
        // Reads size bytes from the caller at once, also from an output area, whose content before
        // the call is what gets logged. The whole area must therefore be readable.
        m_logged.args.emplace_back(Bytes(first, first + size));
        return *this;
    }

    // The area a test's hostile reply for @p command may fill in place of the device's answer.
    Call& replyArea(unsigned command, void* out, std::size_t size)
    {
        m_command = command;
        m_out = static_cast<unsigned char*>(out);
        m_outSize = size;
        return *this;
    }

    Call& pointer(const void* value)
    {
        // Logs the address itself and nothing of what it points to. The local variable may go away
        // afterwards, since bytes() copies it.
        const auto address = reinterpret_cast<std::uintptr_t>(value);
        return bytes(value ? &address : nullptr, sizeof address);
    }

    template <typename Body> int run(Body body)
    {
        SimulatedNetwork& network = SimulatedNetwork::instance();
        std::unique_lock<std::mutex> lock(network.mutex);
        // Logged before anything can refuse the call, so failed calls appear too. The entry is
        // moved out, so a Call can run once.
        network.calls.push_back(std::move(m_logged));
        Outcome outcome { 0, VESSA_NOERROR };
        // The forced result is asked for first, and when there is one a hostile reply stays
        // waiting for a later call. Without replyArea() the area is null and the command 0, so
        // such a reply sets just the outcome.
        if (!network.takeForcedResult(m_function, m_deviceId, outcome)
            && !takeHostileReply(network, m_function, m_deviceId, m_command, m_out, m_outSize, outcome))
            outcome = body(network, lock);
        // Still under the lock, so no other call's error comes between; stop() has taken the lock
        // again by the time it returns.
        network.finishCall(m_function, outcome);
        return outcome.result;
    }

    template <typename Request> int onDevice(Request request)
    {
        // Goes through the network's onDevice(), so an unknown id fails before the request runs,
        // and a change in the device's record is reported.
        return run([this, &request](SimulatedNetwork& network, std::unique_lock<std::mutex>&) { return network.onDevice(m_deviceId, request); });
    }

private:
    std::string m_function;
    const char* m_deviceId;
    LoggedCall m_logged;
    unsigned m_command = 0;
    unsigned char* m_out = nullptr;
    std::size_t m_outSize = 0;
};

const unsigned char* asBytes(const void* pointer) { return static_cast<const unsigned char*>(pointer); }

unsigned char* asBytes(void* pointer) { return static_cast<unsigned char*>(pointer); }

// The reset request carries no size beside it, only its own size field: a request whose field
// is not the record's size may be as short as the field, so nothing past it is read.
std::size_t resetRequestBytes(const void* request)
{
    if (!request)
        return 0;
    const unsigned char* bytes = asBytes(request);
    // Put together byte by byte, so the request needs no alignment and the order does not depend
    // on the machine: 04 01 00 00 gives 260.
    const std::uint32_t sizeField = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    return sizeField == ResetRequestSize ? std::size_t(ResetRequestSize) : sizeof sizeField;
}

using Configuration = Outcome (*)(SimulatedDevice&, unsigned, const unsigned char*, unsigned, unsigned char*, unsigned, Clock::time_point);

// Shared by reading and writing a configuration, which differ only in the function passed in. The
// command also goes to replyArea(), so a hostile reply set for one command is not used up by
// another. The time is read when the request runs, after any wait for the mutex.
int configurationCall(
    const char* function, Configuration configuration, const char* deviceId, unsigned command, const void* in, unsigned inSize, void* out, unsigned outSize)
{
    return Call(function, deviceId)
        .text(deviceId)
        .integer(command)
        .bytes(in, inSize)
        .integer(inSize)
        .bytes(out, outSize)
        .integer(outSize)
        .replyArea(command, out, outSize)
        .onDevice([&](SimulatedDevice& device) { return configuration(device, command, asBytes(in), inSize, asBytes(out), outSize, Clock::now()); });
}

}

extern "C" {

int VESSA_Start_V40(VESSA_DeviceFindCallBack callback, int mode, void* userData)
{
    // The mode goes into the log and has no effect on discovery.
    return Call("VESSA_Start_V40").pointer(reinterpret_cast<const void*>(callback)).integer(mode).pointer(userData).run([&](SimulatedNetwork& network, auto&) {
        return network.start(callback, userData);
    });
}

int VESSA_Stop(void)
{
    // Hands the lock on, as stop() has to release it while it waits for the discovery thread.
    return Call("VESSA_Stop").run([](SimulatedNetwork& network, std::unique_lock<std::mutex>& lock) { return network.stop(lock); });
}

int VESSA_SendInquiry(void)
{
    return Call("VESSA_SendInquiry").run([](SimulatedNetwork& network, auto&) { return network.sendInquiry(); });
}

int VESSA_Clearup(void)
{
    // Forgets which devices were reported; discovery keeps running and its callback stays set.
    return Call("VESSA_Clearup").run([](SimulatedNetwork& network, auto&) { return network.clearReported(); });
}

int VESSA_SetLogToFile(int logLevel, const char* logDirectory, int autoDelete)
{
    return Call("VESSA_SetLogToFile").integer(logLevel).text(logDirectory).integer(autoDelete).run([&](SimulatedNetwork& network, auto&) {
        return network.setLogToFile(logLevel, logDirectory, autoDelete);
    });
}

int VESSA_SetDeviceFilterRule(int rule, int reserved1, int reserved2)
{
    // The two reserved numbers are only logged; the answer depends on rule alone, and a negative
    // one is refused.
    return Call("VESSA_SetDeviceFilterRule").integer(rule).integer(reserved1).integer(reserved2).run([&](SimulatedNetwork& network, auto&) {
        return network.setFilterRule(rule);
    });
}

int VESSA_SetAutoRequestInterval(unsigned int seconds)
{
    return Call("VESSA_SetAutoRequestInterval").integer(seconds).run([&](SimulatedNetwork& network, auto&) { return network.setAutoRequestInterval(seconds); });
}

int VESSA_GetLastError(void)
{
    // The last error is both the result and this call's own error, so finishCall() stores the same
    // value again and asking twice gives the same answer.
    return Call("VESSA_GetLastError").run([](SimulatedNetwork& network, auto&) { return Outcome { network.lastError(), network.lastError() }; });
}

int VESSA_ActivateDevice(const char* deviceId, const char* password)
{
    return Call("VESSA_ActivateDevice", deviceId).text(deviceId).text(password).onDevice([&](SimulatedDevice& device) { return activate(device, password); });
}

int VESSA_ModifyDeviceNetParam(const char* mac, const char* password, const struct VessaNetParam* param)
{
    // The same request as the V40 form, but the caller has no output area, so an empty CounterArea
    // goes along. NetParamSize bytes of param are read for the log whichever device is named.
    return Call("VESSA_ModifyDeviceNetParam", mac).text(mac).text(password).bytes(param, NetParamSize).onDevice([&](SimulatedDevice& device) {
        return modifyNetParam(device, password, asBytes(param), CounterArea(), Clock::now());
    });
}

int VESSA_ModifyDeviceNetParam_V40(const char* mac, const char* password, const struct VessaNetParam* param, char* out, unsigned int outSize)
{
    // There is no command here, so replyArea() gets 0, which is also what a HostileReply holds
    // when its command is not set.
    return Call("VESSA_ModifyDeviceNetParam_V40", mac)
        .text(mac)
        .text(password)
        .bytes(param, NetParamSize)
        .bytes(out, outSize)
        .integer(outSize)
        .replyArea(0, out, outSize)
        .onDevice([&](SimulatedDevice& device) {
            return modifyNetParam(device, password, asBytes(param), CounterArea { asBytes(out), outSize }, Clock::now());
        });
}

int VESSA_ResetPasswd(const char* deviceId, const void* request)
{
    return Call("VESSA_ResetPasswd", deviceId).text(deviceId).bytes(request, resetRequestBytes(request)).onDevice([&](SimulatedDevice& device) {
        return resetPassword(device, asBytes(request), CounterArea(), Clock::now());
    });
}

int VESSA_ResetPasswd_V40(const char* deviceId, const void* request, void* out)
{
    // No size comes with out, so a pointer that is not null must lead to at least ResetReplySize
    // bytes, which are read for the log before the reset runs.
    return Call("VESSA_ResetPasswd_V40", deviceId)
        .text(deviceId)
        .bytes(request, resetRequestBytes(request))
        .bytes(out, ResetReplySize)
        .replyArea(0, out, ResetReplySize)
        .onDevice([&](SimulatedDevice& device) {
            return resetPassword(device, asBytes(request), CounterArea { asBytes(out), ResetReplySize }, Clock::now());
        });
}

int VESSA_ResetDefaultPasswd(const char* deviceId, const char* securityCode)
{
    // The time is taken inside the request, so a lock is judged at the moment the device is
    // reached.
    return Call("VESSA_ResetDefaultPasswd", deviceId).text(deviceId).text(securityCode).onDevice([&](SimulatedDevice& device) {
        return restoreDefaultPassword(device, securityCode, Clock::now());
    });
}

int VESSA_GetDeviceConfig(const char* deviceId, unsigned int command, const void* in, unsigned int inSize, void* out, unsigned int outSize)
{
    return configurationCall("VESSA_GetDeviceConfig", getConfig, deviceId, command, in, inSize, out, outSize);
}

int VESSA_SetDeviceConfig(const char* deviceId, unsigned int command, const void* in, unsigned int inSize, void* out, unsigned int outSize)
{
    return configurationCall("VESSA_SetDeviceConfig", setConfig, deviceId, command, in, inSize, out, outSize);
}

int VESSA_WifiParamCheck(const char* mac, const char* ssid, const char* password)
{
    return Call("VESSA_WifiParamCheck", mac).text(mac).text(ssid).text(password).onDevice([&](SimulatedDevice& device) {
        return checkWifi(device, ssid, password);
    });
}

int VESSA_WifiParamCfg(const char* mac, const char* ssid, const char* password)
{
    // The argument is called mac but is matched by isNamedBy(), so a serial number names the
    // device as well.
    return Call("VESSA_WifiParamCfg", mac).text(mac).text(ssid).text(password).onDevice([&](SimulatedDevice& device) {
        return configureWifi(device, ssid, password);
    });
}
}
