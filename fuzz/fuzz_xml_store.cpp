// The XML store: whatever it loads, it saves back as a file that loads as the same document,
// and saving that gives the same bytes again. Hostile depth or names are refused at load.
#include "FuzzInputFile.h"

#include "Core/GenericDS.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>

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
    writeInputFile(input, data, size);
    kelui::GenericDS store;
    if (!store.loadXML(input) || store.GetName().isEmpty())
        return 0;
    FUZZ_CHECK(store.SaveXML(saved));
    const QByteArray first = readAll(saved);
    kelui::GenericDS again;
    FUZZ_CHECK(again.loadXML(saved) && again.GetName() == store.GetName() && again.GetChildrenCount() == store.GetChildrenCount());
    FUZZ_CHECK(again.SaveXML(saved) && readAll(saved) == first);
    return 0;
}
