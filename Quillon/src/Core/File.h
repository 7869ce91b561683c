#ifndef QUILLON_CORE_FILE_H
#define QUILLON_CORE_FILE_H

#include "quillon_export.h"

#include <QString>
#include <QStringList>

namespace kelui {

/** Reading whole text files, such as style sheets. */
class QUILLON_EXPORT File {
public:
    /**
     * The file's bytes as Latin-1 text up to the first zero byte; an empty string, and a debug
     * line "Unable to open <path>: <reason>", when the file cannot be opened.
     */
    static QString ReadAll(const QString& path);

    /**
     * ReadAll() of every name in the folder, joined in list order without separator; a "/" is put
     * after the folder unless it ends with one. A file that cannot be read adds nothing.
     */
    static QString ReadAll(const QStringList& names, const QString& directory);
};

}

#endif
