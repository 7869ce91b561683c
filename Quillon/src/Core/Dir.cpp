/*
 * Creates folders, refusing a path that cannot be encoded before touching the disk.
 */
#include "Dir.h"

#include "File.h"

#include <QDir>
#include <QFile>

namespace kelui {

bool Dir::MkDir(const QString& path)
{
    if (!File::CanBeEncoded(path) || !QDir().mkdir(path))
        return false;
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Adds the owner's bits to those already set, keeping the others.
    return QFile::setPermissions(path, QFile::permissions(path) | owner);
}

bool Dir::MkPath(const QString& path) { return File::CanBeEncoded(path) && QDir().mkpath(path); }

}
