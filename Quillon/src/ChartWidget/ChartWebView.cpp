/*
 * Loads the chart web module as a Qt plug-in from the toolkit's own folder and hands out the
 * interface object it provides.
 */
#include "ChartWidget/ChartWebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace {

// The module lies beside the toolkit library, which need not be the program's folder (tests).
QString toolkitFolder()
{
#ifdef Q_OS_UNIX
    Dl_info info;
    // Asks the dynamic linker which binary contains this very function.
    if (dladdr(reinterpret_cast<void*>(&LoadChartWebViews), &info) != 0 && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
#endif
    return QCoreApplication::applicationDirPath();
}

}

ChartWebViews* LoadChartWebViews()
{
    // Initialised once, so a failed load is remembered as null and not tried again.
    static ChartWebViews* const views = [] {
        QPluginLoader module(QDir(toolkitFolder()).filePath(QStringLiteral(QUILLON_CHART_WEB_MODULE)));
        ChartWebViews* loaded = qobject_cast<ChartWebViews*>(module.instance());
        if (!loaded)
            qDebug("[LoadChartWebViews]%s", qPrintable(module.errorString()));
        return loaded;
    }();
    return views;
}
