#ifndef VESSATOOL_VESSAHANDLER_H
#define VESSATOOL_VESSAHANDLER_H

#include "Singleton.h"
#include "VessaDeviceInfo.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

struct VessaLibraryDeviceInfo;

namespace Vessa {

/** Hides devices from the online reports; the tool installs none. */
class DeviceFilter {
public:
    virtual ~DeviceFilter() = default;
    /** True when the device is to be hidden. */
    virtual bool isFiltered(VessaDeviceInfo* device) = 0;
};

/**
 * The program's only gateway to the discovery library. Reports arrive on the library's thread and
 * leave as signals carrying a record by value, emitted on the handler's own thread in the order the
 * library reported them; receivers on other threads get them queued. Reports that arrive while
 * earlier ones wait for the handler's thread join them, so a burst of reports costs one call across
 * threads. The handler's thread emits them in slices, each one turn of its event loop (see
 * deliverySliceBudget()): a large site answering at once leaves that thread free to paint and
 * take input in between. Reports queued
 * when discovery stops are still emitted; those queued when the handler is destroyed are not.
 * Every other call is synchronous on the calling thread and turns the library's result into a
 * bool by the rule each call documents.
 *
 * A wrapper that must put a text into a fixed-width record field refuses a text whose bytes do not
 * fit (false, no library call); getLastError() then reports 2005 (incorrect parameters).
 */
class VessaHandler : public QObject, public Singleton::CSingleton<VessaHandler> {
    Q_OBJECT

public:
    /** The program uses Instance(); a separate handler is for tests. */
    VessaHandler();
    ~VessaHandler() override;

    /** Starts discovery once; true when already started or the library accepts. */
    bool start();
    /** True when not started, or when the library stops (the started flag is then cleared). */
    bool stop();
    bool isStarted() const;
    bool sendInquiry();
    bool clearup();
    bool setLogToFile(const char* logDirectory, int logLevel, int autoDelete);
    bool resetDefaultPasswd(const char* deviceId, const char* securityCode);
    int getLastError();
    bool modifyDeviceNetParam(const char* mac, const char* password, VessaNetParam* param);
    bool modifyDeviceNetParam_V40(const char* mac, const char* password, VessaNetParam* param, char* out, int outSize);
    /** Appends a filter (not owned); null is ignored. Only before start(): the library's thread reads the list unlocked. */
    void addFilter(DeviceFilter* filter);
    int setAutoRequestInterval(unsigned int seconds);
    bool resetPasswd(const char* deviceId, const void* request);
    bool resetPasswd_V40(const char* deviceId, const void* request, void* out);
    bool getDeviceConfig(const char* deviceId, int command, const void* in, int inSize, void* out, int outSize);
    bool setDeviceConfig(const char* deviceId, int command, const void* in, int inSize, void* out, int outSize);
    /** Command 8; true only when the library returns exactly 1. @p out takes 128 bytes. */
    bool setOrvantConnectEnable(const char* deviceId, unsigned char enable, const QString& password, char* out);
    /** Command 9; true only on exactly 1. */
    bool setOrvantConnectVerifyCode(const char* deviceId, const QString& code, const QString& password, char* out);
    /** Command 15, type 2; true only on exactly 1. */
    bool setWifiEnhancement(const char* deviceId, bool on, const QString& password, char* out);
    /** Command 15, type 1; true on any non-zero result. */
    bool setWifiRegion(const char* deviceId, unsigned char region, const QString& password, char* out);
    /** Command 16; true on any non-zero result. Texts outside Latin-1 are refused rather than sent as "?". */
    bool setChannelDefaultPassword(const char* deviceId, const QString& first, const QString& second);
    bool activateDevice(const char* deviceId, const char* password);
    /** Filter rule 3 when @p on, else 0; true on any non-zero result. */
    bool setDeviceFilterRule(bool on);
    QString getErrorMessage(int code) const;

    /** True when a filter hides the device; the first filter that answers true ends the scan. */
    bool isFiltered(VessaDeviceInfo* device) const;
    /** Handler's thread: true while reports wait to be emitted, queued or in hand for the next slice. */
    bool hasReportsWaiting() const;

    /** The shortest slice of reports, which ends after at least one report. */
    static constexpr qint64 DeliverySliceNanoseconds = 16 * 1000 * 1000;
    /**
     * How long the next slice runs when the thread was away from the reports for
     * @p awayNanoseconds since the last slice (repainting, laying out, taking input): at least
     * DeliverySliceNanoseconds, and at least as long as it was away, so that the reports get half
     * of the thread at the least however long a view takes over its rows.
     */
    static qint64 deliverySliceBudget(qint64 awayNanoseconds);
    /** Whether a slice that has run for @p elapsedNanoseconds and emitted @p delivered reports ends. */
    static bool deliverySliceEnds(qint64 elapsedNanoseconds, int delivered, qint64 budgetNanoseconds);
    /** Nanoseconds on a clock that never goes back, by which the slices are timed. */
    using DeliveryClock = std::function<qint64()>;
    /** Replaces the slices' clock (by default the system's steady clock), so that a test can tell the time. */
    void setDeliveryClock(DeliveryClock clock);
    /**
     * True while a slice of reports is being emitted: a receiver may gather the reports of the
     * slice and act on them at signalReportsDelivered().
     */
    bool isDeliveringReports() const { return m_deliveringSlices > 0; }

Q_SIGNALS:
    void signalDeviceOnline(VessaDeviceInfo device);
    void signalDeviceOffline(VessaDeviceInfo device);
    void signalDeviceUpdate(VessaDeviceInfo device);
    /** After the reports of a slice, before the event loop goes on. */
    void signalReportsDelivered();

protected:
    bool event(QEvent* event) override;

private:
    static void discoveryCallback(const VessaLibraryDeviceInfo* libraryRecord, void* userData);
    /** Library thread: queues the report, asking the handler's thread for a delivery when none is asked for. */
    void queueReport(const VessaDeviceInfo& device);
    /** Any thread: posts the event that runs deliverReports() on the handler's thread. */
    void askForDelivery();
    bool hasReportInHand() const { return m_inHandChunk < m_inHand.size(); }
    /** Takes the oldest report in hand out, giving back each chunk once it is emptied. */
    VessaDeviceInfo takeReportInHand();
    /** Handler thread: emits the reports queued so far, in order, for one slice; asks for the next slice when some are left. */
    void deliverReports();
    bool refuse();

    QVector<DeviceFilter*> m_filters;
    mutable QMutex m_reportsMutex;
    // The reports waiting for the handler's thread, in chunks: a burst of thousands grows by a
    // chunk at a time instead of copying every report queued so far, and with few allocations on
    // the library's thread. Each record's report kind says which signal it takes.
    QVector<QVector<VessaDeviceInfo>> m_reports;
    // Whether a delivery is asked for and not yet begun; with the queue, under the mutex.
    bool m_deliveryAsked = false;
    // Handler thread only: the chunks taken from the queue, the place of the next report to emit
    // in them, and when the last slice that left reports behind ended (-1 when none did).
    QVector<QVector<VessaDeviceInfo>> m_inHand;
    int m_inHandChunk = 0;
    int m_inHandNext = 0;
    DeliveryClock m_clock;
    qint64 m_sliceEnded = -1;
    // Slices being emitted: a receiver that runs the event loop may begin another inside one.
    int m_deliveringSlices = 0;
    bool m_started;
    bool m_refusedLastCall;
};

}

#endif
