/*
 * Wraps the discovery library's C calls and turns its callbacks into Qt signals. Reports arrive on
 * the library's thread, are checked, converted and filtered there, then wait in a queue guarded by
 * a mutex. A posted event takes them over to the handler's thread, which signals them in timed
 * slices so that painting and input get their turn. Configuration calls go straight to the
 * library, but those that build a command record refuse a text that does not fit, and
 * getLastError() then answers with a parameter error. Filters belong before start(), because the
 * callback reads them without a lock.
 */
#include "VessaHandler.h"

#include "PublicControlFunc.h"
#include "ToolLogging.h"

#include "vessa/VessaSdk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Vessa {

namespace {
    constexpr int ConfigOutputSize = 128;
    constexpr int TextProbeLength = 64;

    // A report is usable when at least one of these text fields ends within TextProbeLength bytes.
    constexpr std::size_t ProbedTextOffsets[] = { 0, 12, 60, 80, 96, 128, 176, 224 };

    // The event that runs a slice of reports on the handler's thread.
    QEvent::Type deliveryEventType()
    {
        // Registered once, on first use. Both the library's thread and the handler's come through
        // here, and C++ makes the initialisation of a local static thread-safe.
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    // Reads up to 64 bytes from the offset, past the end of the shorter fields. The last probe
    // starts at 224 and ends at 287, well inside the library's record of at least 560 bytes.
    bool hasTerminatorWithinProbe(const unsigned char* record, std::size_t offset) { return std::memchr(record + offset, '\0', TextProbeLength) != nullptr; }

    bool isUsableRecord(const VessaLibraryDeviceInfo* libraryRecord)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(libraryRecord);
        bool anyText = false;
        for (std::size_t offset : ProbedTextOffsets)
            anyText = anyText || hasTerminatorWithinProbe(bytes, offset);
        // A coarse test for garbage, not for content: an all-zero record passes both halves, and
        // is dropped later because its report kind 0 matches no case in discoveryCallback().
        return anyText && (libraryRecord->validity == 0 || libraryRecord->validity == 1);
    }

    // A command record: zero-filled, fields written at fixed offsets. A text that does not fit its
    // field marks the record unusable instead of being cut.
    class CommandRecord {
    public:
        // The zero fill doubles as the padding of short texts and of the gaps between fields, so
        // the put functions write only what they are given.
        explicit CommandRecord(int size)
            : m_bytes(size, '\0')
        {
        }

        void putU8(int offset, unsigned char value) { m_bytes[offset] = char(value); }
        // Byte order is fixed whatever the host's: 152 is stored as 98 00 00 00.
        void putU32(int offset, quint32 value) { qToLittleEndian(value, m_bytes.data() + offset); }
        void putText(int offset, int width, const QByteArray& text)
        {
            // The width counts encoded bytes, not characters. A text of exactly the width goes in
            // without a terminator: 144 bytes fit a 144-byte field, 145 do not. Once cleared,
            // m_fits stays false, so one check after all the puts is enough.
            if (text.size() > width) {
                m_fits = false;
                return;
            }
            std::memcpy(m_bytes.data() + offset, text.constData(), size_t(text.size()));
        }

        bool fits() const { return m_fits; }
        const QByteArray& bytes() const { return m_bytes; }

    private:
        QByteArray m_bytes;
        bool m_fits = true;
    };

}

// The default clock is a steady one, so setting the system time during a delivery cannot stretch
// or cut a slice.
VessaHandler::VessaHandler()
    : m_clock([] { return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count()); })
    , m_started(false)
    , m_refusedLastCall(false)
{
    setLogToFile(nullptr, 3, 1);
}

// The library holds this object as its callback's user data, so discovery has to end before the
// object does.
VessaHandler::~VessaHandler() { stop(); }

bool VessaHandler::start()
{
    if (m_started)
        return true;
    // The pointer passed as user data is cast back to VessaHandler in discoveryCallback().
    m_started = VESSA_Start_V40(&VessaHandler::discoveryCallback, 1, this) >= 1;
    return m_started;
}

bool VessaHandler::stop()
{
    if (!m_started)
        return true;
    // When the library fails to stop, m_started stays true: a later stop() asks again, and start()
    // does not register the callback twice.
    if (VESSA_Stop() < 1)
        return false;
    m_started = false;
    return true;
}

bool VessaHandler::isStarted() const { return m_started; }

bool VessaHandler::sendInquiry()
{
    // Forgets an earlier refusal, so that getLastError() asks the library about this call.
    m_refusedLastCall = false;
    return VESSA_SendInquiry() >= 1;
}

bool VessaHandler::clearup()
{
    m_refusedLastCall = false;
    return VESSA_Clearup() >= 1;
}

bool VessaHandler::setLogToFile(const char* logDirectory, int logLevel, int autoDelete)
{
    m_refusedLastCall = false;
    return VESSA_SetLogToFile(logLevel, logDirectory, autoDelete) >= 1;
}

bool VessaHandler::resetDefaultPasswd(const char* deviceId, const char* securityCode)
{
    m_refusedLastCall = false;
    return VESSA_ResetDefaultPasswd(deviceId, securityCode) >= 1;
}

int VessaHandler::getLastError()
{
    // A refused call never reached the library, whose own last error would belong to some earlier
    // call.
    if (m_refusedLastCall)
        return VESSA_ERR_PARAMETER;
    return VESSA_GetLastError();
}

bool VessaHandler::modifyDeviceNetParam(const char* mac, const char* password, VessaNetParam* param)
{
    m_refusedLastCall = false;
    return VESSA_ModifyDeviceNetParam(mac, password, param) >= 1;
}

bool VessaHandler::modifyDeviceNetParam_V40(const char* mac, const char* password, VessaNetParam* param, char* out, int outSize)
{
    m_refusedLastCall = false;
    return VESSA_ModifyDeviceNetParam_V40(mac, password, param, out, static_cast<unsigned int>(outSize)) >= 1;
}

void VessaHandler::addFilter(DeviceFilter* filter)
{
    Q_ASSERT(!m_started);
    // Where assertions are compiled out, a filter that comes after start() is ignored: appending
    // it could reallocate the list while the library's thread walks it.
    if (filter && !m_started)
        m_filters.append(filter);
}

int VessaHandler::setAutoRequestInterval(unsigned int seconds)
{
    m_refusedLastCall = false;
    // The library's value is passed on as it is, not reduced to success or failure like the
    // results around it.
    return VESSA_SetAutoRequestInterval(seconds);
}

bool VessaHandler::resetPasswd(const char* deviceId, const void* request)
{
    m_refusedLastCall = false;
    return VESSA_ResetPasswd(deviceId, request) >= 1;
}

bool VessaHandler::resetPasswd_V40(const char* deviceId, const void* request, void* out)
{
    m_refusedLastCall = false;
    return VESSA_ResetPasswd_V40(deviceId, request, out) >= 1;
}

// The sizes must not be negative: the casts to unsigned would turn -1 into 4294967295.
bool VessaHandler::getDeviceConfig(const char* deviceId, int command, const void* in, int inSize, void* out, int outSize)
{
    m_refusedLastCall = false;
    return VESSA_GetDeviceConfig(deviceId, static_cast<unsigned int>(command), in, static_cast<unsigned int>(inSize), out, static_cast<unsigned int>(outSize))
        >= 1;
}

bool VessaHandler::setDeviceConfig(const char* deviceId, int command, const void* in, int inSize, void* out, int outSize)
{
    m_refusedLastCall = false;
    return VESSA_SetDeviceConfig(deviceId, static_cast<unsigned int>(command), in, static_cast<unsigned int>(inSize), out, static_cast<unsigned int>(outSize))
        >= 1;
}

// Returns false so that a setter can leave with "return refuse()" and record the reason in the
// same step.
bool VessaHandler::refuse()
{
    m_refusedLastCall = true;
    return false;
}

// The record holds its own size at 0, the switch at 4 and the password from 8 to 151. The caller's
// out buffer must have room for ConfigOutputSize (128) bytes, as in the other setters that take
// one, because that is the size the library is told.
bool VessaHandler::setOrvantConnectEnable(const char* deviceId, unsigned char enable, const QString& password, char* out)
{
    CommandRecord record(152);
    record.putU32(0, 152);
    record.putU8(4, enable);
    record.putText(8, 144, kelui::ConvertFromUnicode(password));
    if (!record.fits())
        return refuse();
    m_refusedLastCall = false;
    return VESSA_SetDeviceConfig(deviceId, 8, record.bytes().constData(), 152, out, ConfigOutputSize) == 1;
}

bool VessaHandler::setOrvantConnectVerifyCode(const char* deviceId, const QString& code, const QString& password, char* out)
{
    CommandRecord record(160);
    record.putU32(0, 160);
    // The code has bytes 4 to 15, right up to the password at 16, so 12 bytes are accepted and 13
    // refuse the whole call.
    record.putText(4, 12, kelui::ConvertFromUnicode(code));
    record.putText(16, 144, kelui::ConvertFromUnicode(password));
    if (!record.fits())
        return refuse();
    m_refusedLastCall = false;
    return VESSA_SetDeviceConfig(deviceId, 9, record.bytes().constData(), 160, out, ConfigOutputSize) == 1;
}

// Shares command 15 with setWifiRegion(). Byte 0 tells the two apart: 2 here with the value in
// byte 2, 1 there with the value in byte 1. Neither record starts with its size.
bool VessaHandler::setWifiEnhancement(const char* deviceId, bool on, const QString& password, char* out)
{
    CommandRecord record(148);
    record.putU8(0, 2);
    record.putU8(2, on ? 1 : 0);
    record.putText(4, 144, kelui::ConvertFromUnicode(password));
    if (!record.fits())
        return refuse();
    m_refusedLastCall = false;
    return VESSA_SetDeviceConfig(deviceId, 15, record.bytes().constData(), 148, out, ConfigOutputSize) == 1;
}

bool VessaHandler::setWifiRegion(const char* deviceId, unsigned char region, const QString& password, char* out)
{
    CommandRecord record(148);
    record.putU8(0, 1);
    record.putU8(1, region);
    record.putText(4, 144, kelui::ConvertFromUnicode(password));
    if (!record.fits())
        return refuse();
    m_refusedLastCall = false;
    return VESSA_SetDeviceConfig(deviceId, 15, record.bytes().constData(), 148, out, ConfigOutputSize) != 0;
}

bool VessaHandler::setChannelDefaultPassword(const char* deviceId, const QString& first, const QString& second)
{
    // Tested before the conversion, since toLatin1() would replace a character such as U+20AC and
    // the call would then set a password nobody typed.
    if (!isLatin1Text(first) || !isLatin1Text(second))
        return refuse();
    CommandRecord record(160);
    record.putText(0, 16, first.toLatin1());
    record.putText(16, 144, second.toLatin1());
    if (!record.fits())
        return refuse();
    m_refusedLastCall = false;
    // The library's output is not handed on; the caller learns only whether the call succeeded.
    char out[ConfigOutputSize] = {};
    const int result = VESSA_SetDeviceConfig(deviceId, 16, record.bytes().constData(), 160, out, ConfigOutputSize);
    if (result == 0)
        qCDebug(lcDiscovery) << "[VessaHandler::setChannelDefaultPassword] failed, error" << VESSA_GetLastError();
    return result != 0;
}

bool VessaHandler::activateDevice(const char* deviceId, const char* password)
{
    m_refusedLastCall = false;
    if (VESSA_ActivateDevice(deviceId, password) >= 1)
        return true;
    VESSA_GetLastError();
    return false;
}

bool VessaHandler::setDeviceFilterRule(bool on)
{
    m_refusedLastCall = false;
    const int result = on ? VESSA_SetDeviceFilterRule(3, 0, 0) : VESSA_SetDeviceFilterRule(0, 0, 0);
    if (result == 0)
        qCDebug(lcDiscovery) << "[VessaHandler::setDeviceFilterRule] error" << VESSA_GetLastError();
    return result != 0;
}

QString VessaHandler::getErrorMessage(int code) const
{
    switch (code) {
    case 2005:
        return tr("Incorrect parameters.");
    case 2007:
        return tr("Sending the data failed.");
    case 2009:
        return tr("Device rejected.");
    case 2011:
        return tr("Time out.");
    case 2015:
        return tr("Sending failed.");
    case 2016:
        return tr("Receiving failed.");
    case 2018:
        return tr("Device is locked.");
    case 2022:
        return tr("The encrypted string is required.");
    case 2023:
        return tr("The exported file is expired.");
    case 2024:
        return tr("Wrong password.");
    case 2026:
        return tr("Invalid GUID.");
    case 2027:
        return tr("Incorrect answer.");
    case 2028:
        return tr("Setting the number of security questions failed.");
    case 2033:
        return tr("Invalid verification code.");
    default:
        // An unlisted code still gives a text that names it: 2030 becomes "Error2030:others"
        // before translation.
        return tr("Error%1:others").arg(code);
    }
}

bool VessaHandler::isFiltered(VessaDeviceInfo* device) const
{
    // The first filter that matches decides, and those added after it are not asked.
    for (DeviceFilter* filter : m_filters) {
        if (filter->isFiltered(device))
            return true;
    }
    return false;
}

bool VessaHandler::hasReportsWaiting() const
{
    QMutexLocker locker(&m_reportsMutex);
    // Reports already taken off the queue but not yet signalled count as waiting too.
    return hasReportInHand() || !m_reports.isEmpty();
}

void VessaHandler::discoveryCallback(const VessaLibraryDeviceInfo* libraryRecord, void* userData)
{
    // Runs on the library's thread: it touches only its arguments, the filter list (fixed before
    // discovery starts) and the queue of reports.
    if (!libraryRecord || !userData)
        return;
    if (!isUsableRecord(libraryRecord))
        return;
    auto* handler = static_cast<VessaHandler*>(userData);
    // A copy of its own, so nothing queued points into the library's record after the callback
    // returns.
    VessaDeviceInfo device = deviceInfoFromLibraryRecord(*libraryRecord);
    switch (device.reportKind) {
    case ReportOnline:
    case ReportOnlineReply:
        if (!handler->isFiltered(&device))
            handler->queueReport(device);
        break;
    case ReportUpdated:
    case ReportOffline:
        // Not filtered, so receivers can get an update or a departure for a device whose arrival
        // was filtered out.
        handler->queueReport(device);
        break;
    default:
        break;
    }
}

// A slice may last as long as the thread was away from the reports, but has at least the fixed
// minimum. If 40 ms passed since the last slice and that exceeds the minimum, this one gets 40 ms,
// about half of the thread's time.
qint64 VessaHandler::deliverySliceBudget(qint64 awayNanoseconds) { return std::max(DeliverySliceNanoseconds, awayNanoseconds); }

bool VessaHandler::deliverySliceEnds(qint64 elapsedNanoseconds, int delivered, qint64 budgetNanoseconds)
{
    // At least one report goes out per slice, so the queue shrinks even when the budget is already
    // spent.
    return delivered > 0 && elapsedNanoseconds >= budgetNanoseconds;
}

void VessaHandler::setDeliveryClock(DeliveryClock clock) { m_clock = std::move(clock); }

void VessaHandler::queueReport(const VessaDeviceInfo& device)
{
    // A call across threads per report cost more than listing the device; reports that come while
    // a delivery is asked for ride along with it.
    bool ask = false;
    {
        QMutexLocker locker(&m_reportsMutex);
        constexpr int chunkSize = 128;
        // Full chunks are left alone and a new one is started, so records already queued are not
        // copied as the queue grows: 300 reports lie in chunks of 128, 128 and 44.
        if (m_reports.isEmpty() || m_reports.last().size() == chunkSize) {
            m_reports.append(QVector<VessaDeviceInfo>());
            m_reports.last().reserve(chunkSize);
        }
        m_reports.last().append(device);
        // Only the report that finds no delivery pending asks for one. Test and set share one
        // lock, so of a hundred reports in a row the first posts an event and the rest do not.
        ask = !m_deliveryAsked;
        m_deliveryAsked = true;
    }
    if (ask)
        askForDelivery();
}

void VessaHandler::askForDelivery()
{
    // At the priority of Qt's own repaint requests: posted after a slice's, a slice waits behind
    // them, where one at the default priority would go first and a window would paint every second
    // slice only.
    QCoreApplication::postEvent(this, new QEvent(deliveryEventType()), Qt::LowEventPriority);
}

VessaDeviceInfo VessaHandler::takeReportInHand()
{
    // Needs a report in hand; deliverReports() checks that first.
    QVector<VessaDeviceInfo>& chunk = m_inHand[m_inHandChunk];
    const VessaDeviceInfo report = chunk.at(m_inHandNext);
    // The position moves on before the caller emits anything. Taking report 127 of a full chunk
    // makes the counter 128, which frees the chunk and moves to the start of the next.
    if (++m_inHandNext == chunk.size()) {
        chunk = QVector<VessaDeviceInfo>();
        m_inHandNext = 0;
        ++m_inHandChunk;
    }
    return report;
}

bool VessaHandler::event(QEvent* event)
{
    if (event->type() != deliveryEventType())
        return QObject::event(event);
    deliverReports();
    return true;
}

void VessaHandler::deliverReports()
{
    {
        QMutexLocker locker(&m_reportsMutex);
        // Cleared before the first signal, so a report queued during this slice posts a new event,
        // which a receiver running its own event loop can already handle.
        m_deliveryAsked = false;
    }
    // A view lays out all its rows again after each slice that added some: a slice shorter than
    // that would leave the reports less of the thread as the table grows, and a million devices
    // took six times as long to list as in one turn.
    const qint64 sliceStart = m_clock();
    const qint64 budget = deliverySliceBudget(m_sliceEnded >= 0 ? sliceStart - m_sliceEnded : 0);
    // Each report leaves the queue before its signal: a receiver that runs the event loop meets
    // the next delivery with the following reports, not this one again.
    int delivered = 0;
    // A count rather than a flag, because such a nested delivery raises it to 2 and must leave it
    // at 1 for the outer one.
    ++m_deliveringSlices;
    for (;;) {
        if (!hasReportInHand()) {
            // Reports that came while earlier ones were in hand wait behind them.
            QMutexLocker locker(&m_reportsMutex);
            // Swapping takes the whole queue in one short step, so the library's thread hardly
            // waits for the lock. The used-up chunks that come back are dropped by the clear().
            m_inHand.swap(m_reports);
            m_reports.clear();
            m_inHandChunk = 0;
            m_inHandNext = 0;
            // A delivery can find nothing when an earlier slice has already taken its reports;
            // delivered then stays 0 and no signalReportsDelivered() follows.
            if (!hasReportInHand())
                break;
        }
        const VessaDeviceInfo report = takeReportInHand();
        if (report.reportKind == ReportUpdated)
            Q_EMIT signalDeviceUpdate(report);
        else if (report.reportKind == ReportOffline)
            Q_EMIT signalDeviceOffline(report);
        else
            Q_EMIT signalDeviceOnline(report);
        // Measured after the signal, so the time that directly connected receivers take counts
        // against the slice.
        if (deliverySliceEnds(m_clock() - sliceStart, ++delivered, budget))
            break;
    }
    --m_deliveringSlices;
    if (delivered > 0)
        Q_EMIT signalReportsDelivered();
    bool left = false;
    bool ask = false;
    {
        QMutexLocker locker(&m_reportsMutex);
        // Looked up only now, since receivers may have run a nested delivery and the library's
        // thread may have queued more.
        left = hasReportInHand() || !m_reports.isEmpty();
        // If queueReport() has asked meanwhile, its event serves the remaining reports as well and
        // a second one is not posted.
        ask = left && !m_deliveryAsked;
        m_deliveryAsked = m_deliveryAsked || ask;
    }
    // A delivery that empties the queue ends the burst: the next one begins with the shortest
    // slice, however long ago this one was.
    m_sliceEnded = left ? m_clock() : -1;
    // Posted, not called: what was posted meanwhile, and the window system's input, come first.
    if (ask)
        askForDelivery();
}
}
