#ifndef TESTS_SUPPORT_COMMONSKINLOADING_H
#define TESTS_SUPPORT_COMMONSKINLOADING_H

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QStyle>
#include <QStyleFactory>

// Registers the skin plug-in's pictures and style sheets as resources, and nothing more: for tests
// of code that falls back to the skin's pictures. The test target must depend on CommonSkin.
inline bool loadCommonSkinResources()
{
    QPluginLoader skin(qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/plugins/skins/libCommonSkin.so"));
    return skin.load();
}

// Dresses the application as the tool does: the run folder's skin pictures and style sheets, and
// its style. Faults that only the skin shows (a rule that overrides a colour, a missing picture)
// need this; the test target must depend on CommonSkin and CommonStyle.
inline bool loadCommonSkin()
{
    const QString runFolder = qEnvironmentVariable("VESSA_RUN_DIR");
    if (!loadCommonSkinResources())
        return false;
    QCoreApplication::addLibraryPath(runFolder + QStringLiteral("/plugins"));
    QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle"));
    if (!style)
        return false;
    QApplication::setStyle(style);
    const QString toolkitFolder = QStringLiteral(":/MovraDesk/Qss/Qss/MovraGUIToolkit/");
    QString sheet;
    const QStringList toolkitSheets = QDir(toolkitFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : toolkitSheets) {
        if (name == QStringLiteral("MacSpecial.qss"))
            continue;
        QFile file(toolkitFolder + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        sheet += QString::fromUtf8(file.readAll());
    }
    qApp->setStyleSheet(sheet);
    return !sheet.isEmpty();
}

#endif
