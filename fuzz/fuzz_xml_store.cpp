// The XML store: whatever it loads, it saves back as a file that loads as the same document,
// and saving that gives the same bytes again. Hostile depth or names are refused at load.
#include "Core/GenericDS.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.xml"));
    const QString saved = folder.filePath(QStringLiteral("saved.xml"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
            std::abort();
    }
    kelui::GenericDS store;
    if (!store.loadXML(input) || store.GetName().isEmpty())
        return 0;
    if (!store.SaveXML(saved))
        std::abort();
    const QByteArray first = readAll(saved);
    kelui::GenericDS again;
    if (!again.loadXML(saved) || again.GetName() != store.GetName() || again.GetChildrenCount() != store.GetChildrenCount())
        std::abort();
    if (!again.SaveXML(saved) || readAll(saved) != first)
        std::abort();
    return 0;
}
