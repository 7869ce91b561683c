#include "ModuleBesideProgram.h"

#include "ToolLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace VessaTool {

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
