#ifndef VESSA_SIMULATEDNETWORK_H
#define VESSA_SIMULATEDNETWORK_H

#include "DeviceCommands.h"
#include "SimulatedDevice.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vessa {

using Bytes = std::vector<unsigned char>;

/* One call into the library as the call log keeps it; an empty optional stands for a null pointer. */
struct LoggedCall {
    std::string name;
    std::vector<std::optional<Bytes>> args;
};

struct ForcedResult {
    std::string function;
    std::optional<std::string> deviceId;
    int result;
    int error;
};

/*
 * The library's whole state: the devices, the discovery thread and what it has reported, the
 * last error, the forced results, the call log and the log file. One mutex guards all of it;
 * the discovery callback runs without it, so a callback may call back into the library.
 */
class SimulatedNetwork {
public:
    static SimulatedNetwork& instance();

    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    std::mutex mutex;

    // Everything below is called with the mutex held.
    SimulatedDevice* findDevice(const char* id);
    /* Runs @p request on the device named by @p id and reports the device when its record changed. */
    Outcome onDevice(const char* id, const std::function<Outcome(SimulatedDevice&)>& request);

    Outcome start(VESSA_DeviceFindCallBack callback, void* userData);
    /* Joins the discovery thread, releasing @p lock meanwhile. */
    Outcome stop(std::unique_lock<std::mutex>& lock);
    Outcome sendInquiry();
    Outcome clearReported();
    Outcome setLogToFile(int level, const char* directory, int autoDelete);
    Outcome setFilterRule(int rule);
    Outcome setAutoRequestInterval(unsigned seconds);

    bool takeForcedResult(const std::string& function, const char* deviceId, Outcome& outcome);
    void finishCall(const std::string& function, const Outcome& outcome);
    int lastError() const { return m_lastError; }

    std::vector<LoggedCall> calls;
    std::vector<ForcedResult> forcedResults;

    // Test control.
    bool replaceDevices(std::vector<SimulatedDevice> devices);
    bool addDevices(std::vector<SimulatedDevice> devices);
    bool removeDevice(const char* id);
    void reset();
    bool inject(const void* bytes, unsigned size);
    bool waitIdle(std::unique_lock<std::mutex>& lock, int timeoutMs);

private:
    SimulatedNetwork();

    void report(SimulatedDevice& device, int kind);
    void reportAll(int kind);
    /** Turns the rounds still queued into the reports they stand for, before the devices they name change places. */
    void materialiseRounds();
    void clearQueue();
    bool queueEmpty() const { return m_queueHead == m_queue.size(); }
    void run();
    void writeLogLine(const std::string& line);

    std::vector<SimulatedDevice> m_devices;
    int m_lastError = VESSA_NOERROR;

    bool m_started = false;
    bool m_stopping = false;
    bool m_delivering = false;
    VESSA_DeviceFindCallBack m_callback = nullptr;
    void* m_userData = nullptr;
    std::thread m_thread;
    // Records in report order; m_queueHead is the next to deliver. One growing array instead of a
    // heap block per report: a large network reports tens of thousands of devices in one round.
    // A round of every device is one entry, the devices from roundFirst to roundEnd, whose records
    // the library's thread makes as it reports them, as devices answer on the wire: made by the
    // caller, a round of 100,000 devices held it for a seventh of a second.
    struct Queued {
        VessaLibraryDeviceInfo record;
        Bytes beyond; // an injected report longer than a record keeps its extra bytes here
        std::size_t roundFirst = 0;
        std::size_t roundEnd = 0;
        int roundKind = 0;
    };
    std::vector<Queued> m_queue;
    std::size_t m_queueHead = 0;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    unsigned m_intervalSeconds = 30;
    Clock::time_point m_lastRound;

    int m_logFile = -1;
};

}

#endif
