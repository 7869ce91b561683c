#ifndef TESTS_SUPPORT_RUNFOLDERCOPY_H
#define TESTS_SUPPORT_RUNFOLDERCOPY_H

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The settings the build ships (VESSA_SHIPPED_DIR), by their path in the run folder. The run
// folder's own may hold what its user saved there.
inline QString shippedSetting(const QString& path) { return QDir(qEnvironmentVariable("VESSA_SHIPPED_DIR")).filePath(path); }

// Tests never touch the built run folder (VESSA_RUN_DIR): they work on a copy of it, or of one of
// its subfolders, with the files' permissions kept so that the program and plug-ins still load.
// The copy holds the shipped settings in place of the user's.
inline bool copyRunFolder(const QString& target, const QString& subfolder = QString())
{
    const QString runDir = qEnvironmentVariable("VESSA_RUN_DIR");
    const QString shippedDir = qEnvironmentVariable("VESSA_SHIPPED_DIR");
    if (runDir.isEmpty() || shippedDir.isEmpty())
        return false;
    const auto copyFolder = [&target, &subfolder](const QString& folder) {
        const QDir source(folder);
        const QString from = subfolder.isEmpty() ? source.absolutePath() : source.absoluteFilePath(subfolder);
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString copy = QDir(target).filePath(source.relativeFilePath(file));
            if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || (QFileInfo::exists(copy) && !QFile::remove(copy)) || !QFile::copy(file, copy))
                return false;
        }
        return true;
    };
    return copyFolder(runDir) && copyFolder(shippedDir);
}

// The devices of the sample network in @p runFolder: the blocks of its SampleDevices.ini; -1
// when it cannot be read.
inline int sampleDeviceCount(const QString& runFolder)
{
    QFile samples(QDir(runFolder).filePath(QStringLiteral("SampleDevices.ini")));
    if (!samples.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : samples.readAll().split('\n'))
        count += line.trimmed() == "[device]" ? 1 : 0;
    return count;
}

#endif
