/*
 * Runs the simulated discovery. Requests change devices with the mutex held, report() and
 * reportAll() queue what is to be told, and the thread made by start() takes entries from the
 * front and hands them to the callback with the mutex released. A round over the whole network is
 * a single entry that refers to devices by index, so code that removes or replaces devices while
 * rounds are queued has to turn them into records, or drop them, first. stop() ends the thread and
 * discards what is left, and finishCall() keeps a call's error and logs its result.
 */
#include "SimulatedNetwork.h"

#include "platformcommon/StandInText.h"

#include "DeviceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vessa {

namespace {

    constexpr const char* SampleFileName = "SampleDevices.ini";
    constexpr const char* LogFileName = "VessaLibrary.log";

    std::string libraryDirectory() { return platformcommon::libraryDirectory(reinterpret_cast<const void*>(&libraryDirectory)); }

    unsigned intervalFromEnvironment(unsigned fallback)
    {
        const char* value = std::getenv("VESSA_AUTO_REQUEST_INTERVAL");
        if (!value || !*value)
            return fallback;
        char* end = nullptr;
        const unsigned long seconds = std::strtoul(value, &end, 10);
        // The whole value has to be a number: "15" gives 15, while "15s" stops at the "s" and
        // gives the fallback. "0" is accepted and turns the automatic rounds off, see run().
        return *end == '\0' ? static_cast<unsigned>(seconds) : fallback;
    }

    // Where a user's program keeps files of its own that outlast a run: the user's state folder,
    // $XDG_STATE_HOME or else ~/.local/state, and in it a folder of the library's own. Empty when
    // there is no home.
    std::string stateDirectory()
    {
        const char* state = std::getenv("XDG_STATE_HOME");
        // A relative path is passed over, as it would depend on the folder the program was started
        // from.
        if (state && state[0] == '/')
            return std::string(state) + "/vessa";
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return std::string();
        return std::string(home) + "/.local/state/vessa";
    }

    // Creates the folder and the missing folders above it, those owner-only.
    bool makeDirectories(const std::string& path)
    {
        // Starts at 1 to skip the root's slash. For "/a/b" the turns create "/a" and then "/a/b";
        // on the last one find() returns npos, and substr() then takes the whole path.
        for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            const std::string part = path.substr(0, slash);
            struct stat status { };
            // A part that exists already is fine as long as it is a folder. stat() follows links,
            // so a link to a folder passes too.
            if (::mkdir(part.c_str(), S_IRWXU) != 0 && (errno != EEXIST || ::stat(part.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)))
                return false;
            if (slash == std::string::npos)
                return true;
        }
    }

    bool writeAll(int fd, const std::string& text)
    {
        std::size_t written = 0;
        while (written < text.size()) {
            // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
            // An interrupted call is repeated; a return of 0 counts as a failure, or the loop
            // could turn forever.
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            written += std::size_t(n);
        }
        return true;
    }

}

// May be called without the mutex, which lives in the object itself: C++ makes other threads wait
// while the first caller constructs the static.
SimulatedNetwork& SimulatedNetwork::instance()
{
    // Never destroyed: the program's own singletons stop discovery from their destructors at
    // exit, which may run after this library's statics are gone.
    static SimulatedNetwork* network = new SimulatedNetwork;
    return *network;
}

SimulatedNetwork::SimulatedNetwork()
    : m_intervalSeconds(intervalFromEnvironment(30))
{
    const char* configured = std::getenv("VESSA_DEVICE_FILE");
    const std::string path = configured && *configured ? std::string(configured) : libraryDirectory() + "/" + SampleFileName;
    std::string error;
    // A device file that cannot be read is not fatal: the reason goes to stderr and the library
    // runs with no devices.
    if (!readDeviceFile(path, m_devices, error))
        std::fprintf(stderr, "vessa: %s: %s\n", path.c_str(), error.c_str());
}

SimulatedDevice* SimulatedNetwork::findDevice(const char* id)
{
    // Tested before the string is built, as making a std::string from a null pointer is undefined.
    if (!id)
        return nullptr;
    const std::string name = id;
    // The pointer returned leads into m_devices, so it is good only until devices are added,
    // removed or replaced.
    const auto found = std::find_if(m_devices.begin(), m_devices.end(), [&name](const SimulatedDevice& device) { return device.isNamedBy(name); });
    return found == m_devices.end() ? nullptr : &*found;
}

Outcome SimulatedNetwork::onDevice(const char* id, const std::function<Outcome(SimulatedDevice&)>& request)
{
    SimulatedDevice* device = findDevice(id);
    // A null id is a wrong parameter, while an id that names no device is a missing device.
    if (!device)
        return Outcome { 0, id ? VESSA_ERR_NO_DEVICE : VESSA_ERR_PARAMETER };
    // Both records are made with kind 0, so they differ only where the request changed something
    // discovery shows. Activating a device flips notActivated and queues a report; a request that
    // changes just the password queues none.
    const VessaLibraryDeviceInfo before = device->record(0);
    const Outcome outcome = request(*device);
    const VessaLibraryDeviceInfo after = device->record(0);
    // A device whose mark was cleared by clearReported() comes back as online, not as an update.
    if (m_started && std::memcmp(&before, &after, sizeof before) != 0)
        report(*device, device->reported ? VESSA_REPORT_UPDATE : VESSA_REPORT_ONLINE);
    return outcome;
}

void SimulatedNetwork::report(SimulatedDevice& device, int kind)
{
    device.lastReportKind = kind;
    device.reported = kind != VESSA_REPORT_OFFLINE;
    // The record is made now, so the entry keeps the device as it is at this moment, whatever
    // later requests change.
    m_queue.push_back(Queued { device.record(kind), {} });
    m_wake.notify_all();
}

void SimulatedNetwork::clearQueue()
{
    // The head has to go back to 0 along with the emptying, or queueEmpty() would compare an old
    // position with a size of 0 and stay false.
    m_queueHead = 0;
    // Keep a small array for the next round; give back what a large one took.
    if (m_queue.capacity() > 1024)
        std::vector<Queued>().swap(m_queue);
    else
        m_queue.clear();
}

void SimulatedNetwork::reportAll(int kind)
{
    // An entry for no devices would have roundFirst equal to roundEnd, which run() takes for a
    // finished record, and the record of a round is never filled in.
    if (m_devices.empty())
        return;
    // The marks are set for the whole round at once, although the records are made later, one at a
    // time, and show each device as it is then.
    for (SimulatedDevice& device : m_devices) {
        device.lastReportKind = kind;
        device.reported = kind != VESSA_REPORT_OFFLINE;
    }
    Queued round;
    round.roundFirst = 0;
    round.roundEnd = m_devices.size();
    round.roundKind = kind;
    m_queue.push_back(std::move(round));
    m_wake.notify_all();
}

void SimulatedNetwork::materialiseRounds()
{
    bool rounds = false;
    // Looks for a round first, so that a queue of finished records is left as it is and not
    // copied.
    for (std::size_t i = m_queueHead; i < m_queue.size() && !rounds; ++i)
        rounds = m_queue[i].roundEnd > m_queue[i].roundFirst;
    if (!rounds)
        return;
    std::vector<Queued> queue;
    for (std::size_t i = m_queueHead; i < m_queue.size(); ++i) {
        Queued& queued = m_queue[i];
        if (queued.roundEnd <= queued.roundFirst) {
            queue.push_back(std::move(queued));
            continue;
        }
        // Just the part not yet reported is turned into records: with five devices and two already
        // delivered, roundFirst is 2 and records are made for 2, 3 and 4. They take the round's
        // place, so the order of reports is kept.
        for (std::size_t device = queued.roundFirst; device < queued.roundEnd && device < m_devices.size(); ++device)
            queue.push_back(Queued { m_devices[device].record(queued.roundKind), {} });
    }
    // The copy began at the head, so entries already delivered are gone and the head starts again
    // at 0.
    m_queue.swap(queue);
    m_queueHead = 0;
}

Outcome SimulatedNetwork::start(VESSA_DeviceFindCallBack callback, void* userData)
{
    if (!callback)
        return Outcome { 0, VESSA_ERR_PARAMETER };
    if (m_started)
        return Outcome { 0, VESSA_ERR_ALREADY_STARTED };
    m_started = true;
    m_callback = callback;
    m_userData = userData;
    clearQueue();
    for (SimulatedDevice& device : m_devices)
        device.reported = false;
    reportAll(VESSA_REPORT_ONLINE);
    // The first round is queued just above, so the next automatic one comes a full interval from
    // now.
    m_lastRound = Clock::now();
    // The thread first locks the mutex the caller holds, so it delivers nothing before the caller
    // lets go of it.
    m_thread = std::thread(&SimulatedNetwork::run, this);
    return Outcome { 1, VESSA_NOERROR };
}

Outcome SimulatedNetwork::stop(std::unique_lock<std::mutex>& lock)
{
    // While one stop() waits in its join, m_stopping turns a second one away before it touches
    // m_thread, which has been moved out by then.
    if (!m_started || m_stopping)
        return Outcome { 0, VESSA_ERR_NOT_STARTED };
    // Joining the discovery thread from the callback it is running would never return.
    if (std::this_thread::get_id() == m_thread.get_id())
        return Outcome { 0, VESSA_ERR_PARAMETER };
    m_stopping = true;
    m_wake.notify_all();
    std::thread worker = std::move(m_thread);
    // run() needs the mutex to wake from its wait or to return from the callback, so joining with
    // it held would never end. m_started stays true meanwhile, so start() is refused until the old
    // thread is gone.
    lock.unlock();
    worker.join();
    lock.lock();
    m_started = false;
    m_stopping = false;
    m_callback = nullptr;
    m_userData = nullptr;
    // Reports not yet delivered are dropped. That empties the queue with no thread left to say so,
    // hence the wake-up for waitIdle() below.
    clearQueue();
    m_idle.notify_all();
    return Outcome { 1, VESSA_NOERROR };
}

Outcome SimulatedNetwork::sendInquiry()
{
    if (!m_started)
        return Outcome { 0, VESSA_ERR_NOT_STARTED };
    reportAll(VESSA_REPORT_ONLINE_REPLY);
    return Outcome { 1, VESSA_NOERROR };
}

Outcome SimulatedNetwork::clearReported()
{
    // Clears the marks and nothing else; discovery goes on. Until it is reported again, a device
    // that is removed or replaced is not announced as offline.
    for (SimulatedDevice& device : m_devices)
        device.reported = false;
    return Outcome { 1, VESSA_NOERROR };
}

Outcome SimulatedNetwork::setLogToFile(int level, const char* directory, int autoDelete)
{
    // The old log is closed before anything is checked, so a call that fails leaves no log open.
    if (m_logFile >= 0) {
        ::close(m_logFile);
        m_logFile = -1;
    }
    if (level <= 0)
        return Outcome { 1, VESSA_NOERROR };
    // Without a folder, never the working folder: a log there would land, and be emptied, wherever
    // the program happens to be started from.
    const std::string folder = directory ? std::string(directory) : stateDirectory();
    // Only the library's own folder is created; one given by the caller has to exist.
    if (folder.empty() || (!directory && !makeDirectories(folder)))
        return Outcome { 0, VESSA_ERR_PARAMETER };
    const std::string path = folder + "/" + LogFileName;
    // Without waiting, as a FIFO under the name would block the opening itself (O_NOFOLLOW stops
    // only a link), and taken only when what was opened is a regular file of no other name (a hard
    // link planted as the log would lose its file's content and permissions); emptied only then.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat status { };
    // An existing log may have been created with wider permissions.
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1 || (autoDelete && ::ftruncate(fd, 0) != 0)
        || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        if (fd >= 0)
            ::close(fd);
        return Outcome { 0, VESSA_ERR_PARAMETER };
    }
    m_logFile = fd;
    return Outcome { 1, VESSA_NOERROR };
}

Outcome SimulatedNetwork::setFilterRule(int rule) { return Outcome { rule >= 0 ? 1 : 0, rule >= 0 ? VESSA_NOERROR : VESSA_ERR_PARAMETER }; }

Outcome SimulatedNetwork::setAutoRequestInterval(unsigned seconds)
{
    m_intervalSeconds = seconds;
    // Starts the count again, and the wake-up below makes run() work out a new due time. Without
    // it the thread would sleep on to the old one, or without end if the interval had been 0.
    m_lastRound = Clock::now();
    m_wake.notify_all();
    return Outcome { 1, VESSA_NOERROR };
}

bool SimulatedNetwork::takeForcedResult(const std::string& function, const char* deviceId, Outcome& outcome)
{
    const auto matches = [&](const ForcedResult& forced) {
        if (forced.function != function)
            return false;
        if (!forced.deviceId)
            return true;
        if (!deviceId)
            return false;
        // Plain equality comes first, so a result can be forced for an id that no device has. The
        // lookup after it covers a result set by serial for a call made by MAC, and the reverse.
        if (*forced.deviceId == deviceId)
            return true;
        const SimulatedDevice* device = findDevice(forced.deviceId->c_str());
        return device && device->isNamedBy(deviceId);
    };
    const auto found = std::find_if(forcedResults.begin(), forcedResults.end(), matches);
    if (found == forcedResults.end())
        return false;
    // Copied out before the erase, which invalidates found. A forced result serves one call, and
    // of several that fit the one added first is taken.
    outcome = Outcome { found->result, found->error };
    forcedResults.erase(found);
    return true;
}

void SimulatedNetwork::finishCall(const std::string& function, const Outcome& outcome)
{
    // Set on success too, so a call that works replaces the error of the one before it.
    m_lastError = outcome.error;
    writeLogLine(function + " result=" + std::to_string(outcome.result) + " error=" + std::to_string(outcome.error));
}

void SimulatedNetwork::writeLogLine(const std::string& line)
{
    if (m_logFile < 0)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    char stamp[32];
    // The stamp takes 20 characters and a terminating zero, well within the 32.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    writeAll(m_logFile, stamp + line + "\n");
}

bool SimulatedNetwork::replaceDevices(std::vector<SimulatedDevice> devices)
{
    // Queued rounds refer to the old devices by index, so their records have to be made before the
    // list is exchanged. The offline reports below also need the old devices and follow in the
    // queue, so the callback hears of a device before it hears that it left.
    materialiseRounds();
    if (m_started) {
        for (SimulatedDevice& device : m_devices) {
            if (device.reported)
                report(device, VESSA_REPORT_OFFLINE);
        }
    }
    m_devices = std::move(devices);
    if (m_started)
        reportAll(VESSA_REPORT_ONLINE);
    return true;
}

bool SimulatedNetwork::addDevices(std::vector<SimulatedDevice> devices)
{
    // Checked before anything is inserted, so a refused batch leaves the list as it was.
    if (!findNameClash(m_devices, devices).empty())
        return false;
    const std::size_t first = m_devices.size();
    // Appending keeps the indexes of the devices already there, so queued rounds stay correct.
    // They end at the old count and leave out the new devices, which are reported one by one
    // below.
    m_devices.insert(m_devices.end(), devices.begin(), devices.end());
    if (m_started) {
        for (std::size_t i = first; i < m_devices.size(); ++i)
            report(m_devices[i], VESSA_REPORT_ONLINE);
    }
    return true;
}

bool SimulatedNetwork::removeDevice(const char* id)
{
    SimulatedDevice* device = findDevice(id);
    if (!device)
        return false;
    materialiseRounds();
    device = findDevice(id);
    // Queued before the erase, while there is still a device to make the record from.
    if (m_started && device->reported)
        report(*device, VESSA_REPORT_OFFLINE);
    // The distance from the start of the array is the index. The devices behind it move down by
    // one, which is why the rounds were turned into records above.
    m_devices.erase(m_devices.begin() + (device - m_devices.data()));
    return true;
}

void SimulatedNetwork::reset()
{
    // No device is announced as offline. Discovery, its interval and the log file stay as they
    // are, so a running thread simply finds nothing to report.
    m_devices.clear();
    clearQueue();
    forcedResults.clear();
    calls.clear();
    m_lastError = VESSA_NOERROR;
    m_idle.notify_all();
}

bool SimulatedNetwork::inject(const void* bytes, unsigned size)
{
    if (!m_started || !bytes || size == 0)
        return false;
    // A shorter report is padded with zeros to a whole record, a longer one handed on whole.
    Queued queued;
    std::memset(&queued.record, 0, sizeof queued.record);
    const auto* first = static_cast<const unsigned char*>(bytes);
    // With a record of 560 bytes, a report of 600 puts 560 in the record and 40 in beyond, while
    // one of 100 leaves beyond empty. The round fields stay 0, which marks the entry as a finished
    // record.
    const std::size_t head = std::min<std::size_t>(size, sizeof queued.record);
    std::memcpy(&queued.record, first, head);
    queued.beyond.assign(first + head, first + size);
    m_queue.push_back(std::move(queued));
    m_wake.notify_all();
    return true;
}

bool SimulatedNetwork::waitIdle(std::unique_lock<std::mutex>& lock, int timeoutMs)
{
    // Inside the callback m_delivering is true until it returns, so waiting there could only run
    // out the time.
    if (m_started && std::this_thread::get_id() == m_thread.get_id())
        return false;
    // An empty queue is not enough, as the last entry leaves it before its callback has run. A
    // negative timeout is treated as 0, a single look without waiting.
    return m_idle.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)), [this] { return queueEmpty() && !m_delivering; });
}

void SimulatedNetwork::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!m_stopping) {
        if (!queueEmpty()) {
            Queued queued;
            Queued& head = m_queue[m_queueHead];
            if (head.roundEnd > head.roundFirst) {
                // The round's next device answers; past the devices there are, the round ends.
                const std::size_t device = head.roundFirst++;
                if (head.roundFirst == head.roundEnd || device >= m_devices.size()) {
                    head.roundFirst = head.roundEnd;
                    ++m_queueHead;
                }
                if (device >= m_devices.size()) {
                    if (queueEmpty())
                        clearQueue();
                    continue;
                }
                // Made before clearQueue() below, as head refers into the array that call empties.
                queued.record = m_devices[device].record(head.roundKind);
            } else {
                // Taken out of the array: reports made while the lock is released may move it.
                queued = std::move(m_queue[m_queueHead++]);
            }
            if (queueEmpty())
                clearQueue();
            // The callback gets a single pointer, so a report longer than a record is joined into
            // one block with its extra bytes right behind the record.
            Bytes whole;
            if (!queued.beyond.empty()) {
                const auto* record = reinterpret_cast<const unsigned char*>(&queued.record);
                whole.assign(record, record + sizeof queued.record);
                whole.insert(whole.end(), queued.beyond.begin(), queued.beyond.end());
            }
            m_delivering = true;
            const VESSA_DeviceFindCallBack callback = m_callback;
            void* const userData = m_userData;
            // Released so that the callback can call back into the library, which locks the same
            // mutex. The record handed over is this thread's own copy and does not change
            // meanwhile.
            lock.unlock();
            callback(whole.empty() ? &queued.record : reinterpret_cast<const VessaLibraryDeviceInfo*>(whole.data()), userData);
            lock.lock();
            m_delivering = false;
            continue;
        }
        // Reached only with the queue empty and no callback running, which is just what waitIdle()
        // waits for.
        m_idle.notify_all();
        // An interval of 0 means no automatic rounds: the thread sleeps until a report, a new
        // interval or stop() wakes it.
        if (m_intervalSeconds == 0) {
            m_wake.wait(lock);
            continue;
        }
        const Clock::time_point due = m_lastRound + std::chrono::seconds(m_intervalSeconds);
        if (Clock::now() >= due) {
            // Counted from now and not from the due time, so rounds missed during a long callback
            // are not made up in a burst.
            m_lastRound = Clock::now();
            reportAll(VESSA_REPORT_ONLINE);
            continue;
        }
        // May end early for a new report, a stop or no reason at all; the loop looks at everything
        // again, so that does no harm.
        m_wake.wait_until(lock, due);
    }
}

}
