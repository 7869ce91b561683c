#include "ModuleBesideProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

namespace VessaTool {

namespace {

    Q_LOGGING_CATEGORY(lcModules, "vessatool.modules", QtInfoMsg)

}

QFunctionPointer resolveBesideProgram(const QString& fileName, const char* symbol)
{
    // The library stays loaded when the QLibrary goes: QLibrary unloads only on unload().
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
    const QFunctionPointer found = module.resolve(symbol);
    if (!found)
        qCWarning(lcModules, "%s", qUtf8Printable(module.errorString()));
    return found;
}

}
