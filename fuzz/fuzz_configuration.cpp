// The tool's configuration file. Whatever it holds, reading it and every getter return; a key the
// tool rewrites is read back with the new value, and every other key keeps its value.
#include "FuzzInputFile.h"

#include "ConfigureManager.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using kel::ConfigureManager;

constexpr int KeyCount = ConfigureManager::Filter + 1;

QStringList values(const ConfigureManager& configuration)
{
    QStringList texts;
    for (int key = 0; key < KeyCount; ++key) {
        const kel::Configure* entry = configuration.find(key);
        texts.append(entry ? entry->getValue() : QString());
    }
    return texts;
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Setup.xml"));
    writeInputFile(path, data, size);
    ConfigureManager& configuration = ConfigureManager::Instance();
    if (!configuration.load(path)) {
        FUZZ_CHECK(values(configuration).join(QString()).isEmpty());
        return 0;
    }
    (void)configuration.getTranslator();
    (void)configuration.getLanguages();
    (void)configuration.getVersionType();
    (void)configuration.getPingThread();
    (void)configuration.getTaskThread();
    (void)configuration.getLogSaveDay();
    (void)configuration.getFilter();
    if (size == 0)
        return 0;

    // What the tool writes: a language number, a skin name, and a text that needs escaping.
    static const QString newValues[] = { QStringLiteral("1"), QStringLiteral("CommonSkin"), QStringLiteral("<&>\"' x") };
    const int key = data[0] % KeyCount;
    const QString value = newValues[data[size - 1] % 3];
    const QStringList before = values(configuration);
    if (!configuration.setValue(key, value))
        return 0;
    QStringList expected = before;
    expected[key] = value;
    FUZZ_CHECK(configuration.load(path));
    FUZZ_CHECK(values(configuration) == expected);
    return 0;
}
