#ifndef QUILLON_CORE_FILE_H
#define QUILLON_CORE_FILE_H

#include "quillon_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QFile;
class QImage;
class QSaveFile;

namespace kelui {

/** Reading whole files named by a path, such as style sheets, stores and pictures. */
class QUILLON_EXPORT File {
public:
    /** The cap for documents: XML stores, style sheets, translations, pages, settings, certificates. */
    static constexpr qint64 DocumentLimit = 4 * 1024 * 1024;
    /** The cap for pictures. */
    static constexpr qint64 PictureLimit = 64 * 1024 * 1024;

    /**
     * The file's bytes as Latin-1 text up to the first zero byte, read as ReadRegular() reads with
     * DocumentLimit; an empty string, and a debug line "Unable to open <path>: <reason>", when the
     * file cannot be read.
     */
    static QString ReadAll(const QString& path);

    /**
     * ReadAll() of every name in the folder, joined in list order without separator; a "/" is put
     * after the folder unless it ends with one. A file that cannot be read adds nothing.
     */
    static QString ReadAll(const QStringList& names, const QString& directory);

    /**
     * The bytes of the regular file at @p path when it holds at most @p maxBytes; no more than
     * @p maxBytes and one byte are read. The file is opened without waiting and checked once open,
     * so that a FIFO never blocks, a device that never ends is not read, and nothing swapped in
     * under the name after the check is read. Nothing for a missing file, a folder, a device, a FIFO,
     * a socket or a longer file; a warning names the reason, except for a missing file. Qt resource
     * paths (":/...") are read too. @p failure, when given, receives the reason.
     */
    static std::optional<QByteArray> ReadRegular(const QString& path, qint64 maxBytes, QString* failure = nullptr);

    /**
     * Opens @p file on @p path for reading as ReadRegular() does, for readers that take only a part
     * of it; false, with the same warnings, when it is no regular file or cannot be opened.
     */
    static bool OpenRegular(QFile& file, const QString& path, QString* failure = nullptr);

    /**
     * The picture in the file, read as ReadRegular() reads with PictureLimit and decoded by its
     * content, or else as the file name's suffix says; a null image when it cannot be read or decoded.
     */
    static QImage ReadImage(const QString& path);

    /**
     * Opens @p file for writing when its name names nothing or a regular file, directly or through
     * a link; false, with a warning, for a folder, a device, a FIFO or a socket. Qt would put the
     * new file in the place of a device or FIFO that the name leads to.
     */
    static bool OpenSaveFile(QSaveFile& file);

    /** The bytes with every carriage return and line feed pair as one line feed; lone carriage returns stay. */
    static QByteArray WithLineFeedLineEnds(QByteArray bytes);
};

}

#endif
