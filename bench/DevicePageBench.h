#ifndef BENCH_DEVICEPAGEBENCH_H
#define BENCH_DEVICEPAGEBENCH_H

// What the device table benchmarks share: the program folder as a temporary copy of the run
// folder's, the offscreen platform's notices left out, and the device page shown as the tool shows
// it. Each benchmark is built with BENCH_RUN_DIR naming the run folder.

#include "ConfigureManager.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "PublicControlFunc.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace DevicePageBench {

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
// into the current folder: both become @p folder, with the run folder's Setup.xml and
// ColumnConfig.xml. False when they cannot be copied or read.
inline bool useProgramFolder(const QTemporaryDir& folder)
{
    if (!folder.isValid())
        return false;
    const QDir runFolder(QStringLiteral(BENCH_RUN_DIR));
    for (const QString& name : { QStringLiteral("Setup.xml"), QStringLiteral("ColumnConfig.xml") }) {
        if (!QFile::copy(runFolder.filePath(name), QDir(folder.path()).filePath(name)))
            return false;
    }
    kelui::SetTargetPath(folder.path());
    QDir::setCurrent(folder.path());
    return kel::ConfigureManager::Instance().load(QDir(folder.path()).filePath(QStringLiteral("Setup.xml")));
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
