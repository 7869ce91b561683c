#ifndef TESTS_SUPPORT_RUNFOLDERCOPY_H
#define TESTS_SUPPORT_RUNFOLDERCOPY_H

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Tests never touch the built run folder (VESSA_RUN_DIR): they work on a copy of it, or of one of
// its subfolders, with the files' permissions kept so that the program and plug-ins still load.
inline bool copyRunFolder(const QString& target, const QString& subfolder = QString())
{
    const QString runDir = QString::fromLocal8Bit(qgetenv("VESSA_RUN_DIR"));
    if (runDir.isEmpty())
        return false;
    const QDir source(runDir);
    const QString from = subfolder.isEmpty() ? source.absolutePath() : source.absoluteFilePath(subfolder);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy = QDir(target).filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

#endif
