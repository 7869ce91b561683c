#include "Dir.h"

#include <QDir>
#include <QFile>

namespace kelui {

bool Dir::MkDir(const QString& path)
{
    if (!QDir().mkdir(path))
        return false;
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    return QFile::setPermissions(path, QFile::permissions(path) | owner);
}

bool Dir::MkPath(const QString& path) { return QDir().mkpath(path); }

}
