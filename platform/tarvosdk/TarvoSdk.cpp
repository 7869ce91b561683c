/*
 * Answers the TarvoSDK calls from device records held in memory instead of over a network. The
 * login, configuration and logout calls pass through Library::call(), which takes the lock, lets a
 * forced outcome replace the real work, sets the thread's last error and writes the log line. A
 * login hands out a handle tied to a serial number, and the configuration call finds the device
 * again through it. The test functions lock the same mutex themselves and change the shared state
 * directly, without a log line. TARVO_Init must come before a login.
 */
#include "tarvosdk/TarvoSdk.h"

#include "platformcommon/StandInText.h"
#include "tarvosdk/TarvoTestControl.h"

#include "TarvoDevices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

using namespace tarvo;

namespace {

// The outcome of one call, whether a test set it beforehand or the call's own body worked it out.
struct Forced {
    int result;
    int lastError;
};

// Kept per thread, so a call on one thread cannot overwrite the error another thread is about to
// read. TARVO_GetLastError() therefore needs no lock.
thread_local int lastError = TARVO_NOERROR;

// Passes its own address so that the directory found is that of the binary holding this code.
std::string libraryDirectory() { return platformcommon::libraryDirectory(reinterpret_cast<const void*>(&libraryDirectory)); }

// The one shared state behind the C functions. Its members are public because the test functions
// use them directly, and they must hold the mutex while doing so.
class Library {
public:
    static Library& instance()
    {
        // Never destroyed: a program's singletons may log out from their destructors at exit.
        static Library* library = new Library;
        return *library;
    }

    std::mutex mutex;
    bool initialised = false;
    std::vector<Device> devices;
    std::map<int, std::string> logins; // handle to the serial number of the device logged into
    // Counts up and is not set back by a reset, so an ended handle is not handed out again.
    int nextHandle = 0;
    // Keyed by function name with at most one outcome waiting for each; call() removes it on use.
    std::map<std::string, Forced> forced;
    std::string log;

    // The pointer leads into the device list, so it is good only while the mutex is held and the
    // list is unchanged.
    const Device* findDevice(const std::string& address, int port) const
    {
        // The address is compared as text, and of two devices at the same address and port the
        // first one answers.
        const auto found = std::find_if(devices.begin(), devices.end(), [&](const Device& device) { return device.address == address && device.port == port; });
        return found == devices.end() ? nullptr : &*found;
    }

    // Runs @p body unless a test forced this call's outcome; logs the call with its result.
    template <typename Body> int call(const char* function, const std::string& arguments, Body body)
    {
        // The lock is held while the body runs, so a body must not use call() again: the mutex is
        // not recursive.
        std::lock_guard<std::mutex> lock(mutex);
        Forced outcome { 0, TARVO_NOERROR };
        const auto force = forced.find(function);
        if (force != forced.end()) {
            outcome = force->second;
            // A forced outcome serves one call only; the next one runs its body again.
            forced.erase(force);
        } else {
            outcome = body();
        }
        // Success is stored too, so an earlier failure does not linger after a call that worked.
        lastError = outcome.lastError;
        log += std::string(function) + (arguments.empty() ? "" : " ") + arguments + " = " + std::to_string(outcome.result) + "\n";
        return outcome.result;
    }

private:
    Library()
    {
        const char* configured = std::getenv("VESSA_DEVICE_FILE");
        // An empty variable counts as unset. If the file cannot be used, the library still starts,
        // with no devices, and the reason goes to stderr.
        const std::string path = configured && *configured ? std::string(configured) : libraryDirectory() + "/SampleDevices.ini";
        std::string error;
        if (!readDeviceFile(path, devices, error))
            std::fprintf(stderr, "tarvosdk: %s: %s\n", path.c_str(), error.c_str());
    }
};

Forced failure(int error) { return Forced { 0, error }; }

}

extern "C" {

int TARVO_Init(void)
{
    Library& library = Library::instance();
    return library.call("TARVO_Init", std::string(), [&library] {
        // This runs inside the body, so a forced result for TARVO_Init leaves the library as it
        // was.
        library.initialised = true;
        return Forced { 1, TARVO_NOERROR };
    });
}

int TARVO_Login_V30(const char* address, unsigned short port, const char* userName, const char* password, TarvoLoginDeviceInfo* deviceInfo)
{
    Library& library = Library::instance();
    // A std::string must not be built from a null pointer, and this text is needed for the log
    // before the body checks its arguments.
    const std::string where = std::string(address ? address : "(null)") + ":" + std::to_string(port);
    return library.call("TARVO_Login_V30", where + " " + (userName ? userName : "(null)"), [&]() -> Forced {
        if (!library.initialised)
            return Forced { -1, TARVO_ERR_NOT_INITIALISED };
        if (!address || !userName || !password)
            return Forced { -1, TARVO_ERR_PARAMETER };
        const Device* device = library.findDevice(address, port);
        if (!device)
            return Forced { -1, TARVO_ERR_CONNECT };
        if (!device->activated)
            return Forced { -1, TARVO_ERR_NOT_ACTIVATED };
        const bool known = std::any_of(
            device->accounts.begin(), device->accounts.end(), [&](const Account& account) { return account.name == userName && account.password == password; });
        if (!known)
            return Forced { -1, TARVO_ERR_PASSWORD };
        if (deviceInfo) {
            // Zeroing first pads a short serial number with NULs; one of 48 bytes or more fills
            // the field without a terminator.
            std::memset(deviceInfo, 0, sizeof *deviceInfo);
            std::memcpy(deviceInfo->serialNumber, device->serial.data(), std::min(device->serial.size(), sizeof deviceInfo->serialNumber));
        }
        const int handle = library.nextHandle++;
        // The serial number is kept, not a pointer, because the test functions can replace or
        // extend the device list while a login is open.
        library.logins[handle] = device->serial;
        return Forced { handle, TARVO_NOERROR };
    });
}

int TARVO_GetDVRConfig(int loginHandle, unsigned int command, int channel, void* buffer, unsigned int bufferSize, int* returnedSize)
{
    Library& library = Library::instance();
    return library.call("TARVO_GetDVRConfig", std::to_string(loginHandle) + " " + std::to_string(command), [&]() -> Forced {
        if (!library.initialised)
            return failure(TARVO_ERR_NOT_INITIALISED);
        const auto login = library.logins.find(loginHandle);
        if (login == library.logins.end())
            return failure(TARVO_ERR_NO_LOGIN);
        if (command != TARVO_GET_USER_CONFIG || channel != 0)
            return failure(TARVO_ERR_NOT_SUPPORTED);
        auto* config = static_cast<TarvoUserConfig*>(buffer);
        // The order matters: the buffer must be known to exist and be large enough before its size
        // field is read.
        if (!config || !returnedSize || bufferSize < sizeof(TarvoUserConfig) || config->size != sizeof(TarvoUserConfig))
            return failure(TARVO_ERR_PARAMETER);
        const auto device
            = std::find_if(library.devices.begin(), library.devices.end(), [&](const Device& candidate) { return candidate.serial == login->second; });
        // A login outlives its device when another device file is loaded, and then ends up here.
        if (device == library.devices.end())
            return failure(TARVO_ERR_CONNECT);
        std::memset(config, 0, sizeof *config);
        // The clearing above wiped the caller's size as well, so it is written again.
        config->size = sizeof *config;
        for (std::size_t i = 0; i < device->accounts.size() && i < TARVO_MAX_USERS; ++i) {
            // Exactly 16 bytes fill the field without a terminator.
            std::memcpy(
                config->users[i].userName, device->accounts[i].name.data(), std::min<std::size_t>(device->accounts[i].name.size(), TARVO_USER_NAME_LENGTH));
            config->users[i].privilege = static_cast<unsigned char>(device->accounts[i].privilege);
        }
        *returnedSize = static_cast<int>(sizeof *config);
        return Forced { 1, TARVO_NOERROR };
    });
}

int TARVO_Logout(int loginHandle)
{
    Library& library = Library::instance();
    return library.call("TARVO_Logout", std::to_string(loginHandle), [&]() -> Forced {
        if (library.logins.erase(loginHandle) == 0)
            return failure(TARVO_ERR_NO_LOGIN);
        return Forced { 1, TARVO_NOERROR };
    });
}

int TARVO_GetLastError(void) { return lastError; }

int TARVO_Test_LoadDeviceFile(const char* path)
{
    std::vector<Device> devices;
    std::string error;
    // The file is read into a local list before the lock is taken, so a bad file leaves the
    // present devices alone.
    if (!path || !readDeviceFile(path, devices, error))
        return -1;
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    library.devices = std::move(devices);
    return static_cast<int>(library.devices.size());
}

int TARVO_Test_AddDevices(const char* deviceText)
{
    std::vector<Device> devices;
    std::string error;
    if (!deviceText || !parseDeviceText(deviceText, devices, error))
        return -1;
    // If this is the first use of the library, the default device file is loaded here and the new
    // devices follow its own.
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    library.devices.insert(library.devices.end(), devices.begin(), devices.end());
    return static_cast<int>(devices.size());
}

void TARVO_Test_Reset(void)
{
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    // The initialised flag and the handle counter stay as they are, so no new TARVO_Init is needed
    // after a reset.
    library.devices.clear();
    library.logins.clear();
    library.forced.clear();
    library.log.clear();
}

void TARVO_Test_ForceNextResult(const char* function, int result, int error)
{
    if (!function)
        return;
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    // A second outcome for the same function replaces the first. A name that no call uses simply
    // waits until a reset.
    library.forced[function] = Forced { result, error };
}

int TARVO_Test_OpenLoginCount(void)
{
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    return static_cast<int>(library.logins.size());
}

int TARVO_Test_CallLog(char* buffer, unsigned int bufferSize)
{
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    if (buffer && bufferSize > 0) {
        // One byte is kept for the terminator; the check for a size above 0 keeps the subtraction
        // from wrapping.
        const std::size_t length = std::min<std::size_t>(library.log.size(), bufferSize - 1);
        std::memcpy(buffer, library.log.data(), length);
        buffer[length] = '\0';
    }
    // The full length lets a caller ask with a null buffer first and then allocate one byte more
    // than the answer.
    return static_cast<int>(library.log.size());
}

void TARVO_Test_ClearCalls(void)
{
    Library& library = Library::instance();
    std::lock_guard<std::mutex> lock(library.mutex);
    library.log.clear();
}
}
