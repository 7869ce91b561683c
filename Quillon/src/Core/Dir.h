#ifndef QUILLON_CORE_DIR_H
#define QUILLON_CORE_DIR_H

#include "quillon_export.h"

#include <QString>

namespace kelui {

/** Creating folders; relative paths are taken from the process's current folder. */
class QUILLON_EXPORT Dir {
public:
    /**
     * Creates one folder level, whose parent must exist, readable, writable and searchable by
     * its owner; false when it cannot be created (also when it exists) or the permissions fail,
     * and for a path that cannot be encoded (File::CanBeEncoded()), which would make another folder.
     */
    static bool MkDir(const QString& path);

    /**
     * Creates the folder with all missing parents; true also when it already exists, false for a
     * path that cannot be encoded.
     */
    static bool MkPath(const QString& path);
};

}

#endif
