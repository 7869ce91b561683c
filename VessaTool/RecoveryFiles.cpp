/*
 * Names, creates and reads the files that password recovery exchanges with the user, and provides
 * a folder for working copies. Exports get their name from the serial number and the time, then go
 * through kelui::File::SaveNew with owner-only access, which reports a taken name. Imports are
 * read up to a fixed bound. The functions share no state, and failure comes back as false, an
 * empty path or nullopt, which callers must check.
 */
#include "RecoveryFiles.h"

#include "Core/File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace VessaTool {

namespace {

    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    constexpr qint64 KeyFileLimit = 1024 * 1024;

    bool isPlainFileNameCharacter(QChar character)
    {
        const ushort code = character.unicode();
        return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') || code == '.' || code == '_' || code == '-';
    }

}

QString recoveryExportFileName(const QString& directory, const QString& serialNumber, const QDateTime& time, const QString& extension)
{
    QString name = serialNumber;
    // A "/" in the serial would otherwise add a folder level: "AB/12" becomes "AB_12".
    for (QChar& character : name) {
        if (!isPlainFileNameCharacter(character))
            character = QLatin1Char('_');
    }
    QString path = directory;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Two exports within one minute get the same name, so writeOwnerOnlyFile() refuses the second.
    return path + name + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMddHHmm")) + extension;
}

bool writeOwnerOnlyFile(const QString& path, const QByteArray& bytes)
{
    // Made with its final permissions in one step, so the secret is never readable by others.
    return kelui::File::SaveNew(path, bytes, kelui::File::NewFileAccess::OwnerOnly) == kelui::File::NewFileResult::Saved;
}

QString writeNewOwnerOnlyFile(const QString& path, const QByteArray& bytes)
{
    constexpr int MostTries = 100;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A dot in a folder name is no extension: "/w/key.xml" gives "/w/key-2.xml", but "/a.b/key"
    // gives "/a.b/key-2".
    const int split = dot > slash ? dot : path.size();
    for (int number = 1; number <= MostTries; ++number) {
        const QString candidate = number == 1 ? path : path.left(split) + QLatin1Char('-') + QString::number(number) + path.mid(split);
        switch (kelui::File::SaveNew(candidate, bytes, kelui::File::NewFileAccess::OwnerOnly)) {
        case kelui::File::NewFileResult::Saved:
            return candidate;
        case kelui::File::NewFileResult::NameTaken:
            // Goes on with the for loop; only a taken name is worth another try.
            continue;
        case kelui::File::NewFileResult::Failed:
        case kelui::File::NewFileResult::Cancelled:
            return QString();
        }
    }
    return QString();
}

std::optional<QByteArray> readKeyFile(const QString& path)
{
    std::optional<QByteArray> key = kelui::File::ReadRegular(path, KeyFileLimit);
    if (!key)
        return std::nullopt;
    // As text: line-end pairs become line feeds, and only they; the line ends that close the file
    // are no part of the key.
    *key = kelui::File::WithLineFeedLineEnds(*key);
    // A file of line ends alone yields an empty key, not nullopt.
    while (key->endsWith('\n') || key->endsWith('\r'))
        key->chop(1);
    return key;
}

std::optional<QByteArray> readGuidFile(const QString& path, int fieldBytes)
{
    QFile file;
    if (!kelui::File::OpenRegular(file, path))
        return std::nullopt;
    // Never longer than fieldBytes, which resetByGuidFile() relies on when it copies the result
    // into the request.
    const QByteArray head = file.read(fieldBytes);
    const int end = head.indexOf('\0');
    return end < 0 ? head : head.left(end);
}

QString privateWorkFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/work");
    // mkpath() also succeeds on an existing folder, whose permissions are then tightened; the
    // owner needs the execute bit to enter it.
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerOnly | QFile::ExeOwner))
        return QString();
    // A folder that another user could enter is no place for a secret.
    const QFileInfo info(folder);
    if (info.isSymLink()
        || info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther))
        return QString();
    return folder;
}

QString recoveryStartFolder() { return QDir::homePath(); }

}
