#ifndef BENCH_DEVICEPAGEBENCH_H
#define BENCH_DEVICEPAGEBENCH_H

// What the device table benchmarks share: a private home (PrivateHome.h), the program folder as a
// temporary copy of the run folder's, the offscreen platform's notices left out, the device page
// shown as the tool shows it, and the readings of memory and CPU time. Each benchmark is built with
// BENCH_SHIPPED_DIR naming the settings the build ships.

#include "PrivateHome.h"

#include "ConfigureManager.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "FreedMemory.h"
#include "PublicControlFunc.h"
#include "VessaDeviceInfo.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace DevicePageBench {

// Ends the benchmark as failed, saying why.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), what);
    std::exit(1);
}

// The process's resident memory in bytes, as /proc reports it now.
inline qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        fail("/proc/self/statm cannot be read");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The CPU time of all the process's threads so far.
inline qint64 processCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline QtMessageHandler& forwardedMessages()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform's notice for every window shown says nothing about the benchmark.
inline void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()") && forwardedMessages())
        forwardedMessages()(type, context, message);
}

inline void leaveOutPlatformNotices() { forwardedMessages() = qInstallMessageHandler(dropPlatformNotices); }

// The page reads and may write its files in the program folder, and the library writes its log
// into the current folder: both become @p folder, with the Setup.xml and ColumnConfig.xml the
// build ships, not those the run folder's user saved. False when they cannot be copied or read.
inline bool useProgramFolder(const QTemporaryDir& folder)
{
    if (!folder.isValid())
        return false;
    const QDir shipped(QStringLiteral(BENCH_SHIPPED_DIR));
    for (const QString& name : { QStringLiteral("Setup.xml"), QStringLiteral("ColumnConfig.xml") }) {
        if (!QFile::copy(shipped.filePath(name), QDir(folder.path()).filePath(name)))
            return false;
    }
    kelui::SetTargetPath(folder.path());
    QDir::setCurrent(folder.path());
    return kel::ConfigureManager::Instance().load(QDir(folder.path()).filePath(QStringLiteral("Setup.xml")));
}

// Ends an event loop after a time, and remembers that it did: a wait that the benchmark cannot
// bound itself fails instead of hanging.
class LoopDeadline {
public:
    LoopDeadline(QEventLoop& loop, int milliseconds)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &loop, [this, &loop] {
            m_passed = true;
            loop.quit();
        });
        m_timer.start(milliseconds);
    }
    bool passed() const { return m_passed; }

private:
    QTimer m_timer;
    bool m_passed = false;
};

// Before the application is made: only the reports a benchmark starts, no periodic rounds of the
// simulated library, and the platform's notices left out.
inline void beforeApplication()
{
    // The C library set as the program sets it.
    VessaTool::returnLargeBlocksWhenFreed();
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    leaveOutPlatformNotices();
}

// After it: the device records cross threads, and @p folder is the program folder.
inline void afterApplication(const QTemporaryDir& folder)
{
    registerDeviceMetaTypes();
    if (!useProgramFolder(folder))
        fail("the program folder cannot be made from the shipped Setup.xml and ColumnConfig.xml");
}

// The handler's discovery started or stopped, or the benchmark fails.
inline void startDiscovery()
{
    if (!Vessa::VessaHandler::Instance()->start())
        fail("discovery does not start");
}

inline void stopDiscovery()
{
    if (!Vessa::VessaHandler::Instance()->stop())
        fail("discovery does not stop");
}

// A page shown as the tool shows it, over an empty store, and its model (null when it has none);
// fed by the handler as the main window connects them when @p connectHandler.
inline std::unique_ptr<VessaTool::DeviceDisplayPage> shownPage(VessaTool::DeviceInfoModel** model, bool connectHandler)
{
    VessaDeviceInfoManager::Instance()->clear();
    std::unique_ptr<VessaTool::DeviceDisplayPage> page(new VessaTool::DeviceDisplayPage);
    *model = page->findChild<VessaTool::DeviceInfoModel*>();
    if (connectHandler) {
        Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
        QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, page.get(), &VessaTool::DeviceDisplayPage::onDeviceLogin);
        QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOffline, page.get(), &VessaTool::DeviceDisplayPage::onDeviceLogout);
        QObject::connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, page.get(), &VessaTool::DeviceDisplayPage::onDeviceUpdate);
    }
    page->resize(1000, 700);
    page->show();
    QCoreApplication::processEvents();
    return page;
}

}

#endif
