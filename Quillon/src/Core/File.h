#ifndef QUILLON_CORE_FILE_H
#define QUILLON_CORE_FILE_H

#include "quillon_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class QFile;
class QIODevice;
class QImage;
class QMovie;
class QSize;

namespace kelui {

/** Reading and saving whole files named by a path, such as style sheets, stores and pictures. */
class QUILLON_EXPORT File {
public:
    /** The cap for documents: XML stores, style sheets, translations, pages, settings, certificates. */
    static constexpr qint64 DocumentLimit = 4 * 1024 * 1024;
    /** The cap for picture files. */
    static constexpr qint64 PictureLimit = 64 * 1024 * 1024;
    /**
     * The cap for what one picture decodes to. Readers decode the whole picture before it is
     * scaled, at four bytes a pixel or more (eight for 16-bit colour): 128 MiB takes an 8K capture
     * (7680 × 4320) and keeps a file of a few bytes from costing gigabytes.
     */
    static constexpr qint64 DecodedPictureLimit = qint64(128) * 1024 * 1024;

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
     * content, or else as the file name's suffix says, when its cost (PictureCost, told from its
     * bytes before any is decoded) stays within every limit: DecodedPictureLimit for its pixels,
     * and the model's own for what the reader keeps, the metadata and the work. A null image when it
     * cannot be read or decoded, and a warning when it costs more or its cost cannot be told before
     * decoding it (a drawing holding pictures, a picture whose frames or entries are pictures of
     * their own sizes). With a valid @p fitIn the picture is decoded at no more than that size in
     * either direction, never larger than it is. @p pictureSize, when given, receives the picture's
     * own size, or an invalid size.
     */
    static QImage ReadImage(const QString& path, const QSize& fitIn, QSize* pictureSize = nullptr);
    static QImage ReadImage(const QString& path);

    /**
     * The picture in @p bytes, decoded as ReadImage() decodes a file's bytes, by content only: for
     * pictures that come from elsewhere than a file (a server's reply). @p origin names them in
     * the warning.
     */
    static QImage DecodeImage(QByteArray bytes, const QString& origin);

    /**
     * Gives @p movie the frames of the file, read as ReadImage() reads, when each frame it decodes
     * stays within the same limits, the movie's copy of its frame counted; false, and the movie left
     * as it was, otherwise. The frames are read from memory, in a buffer the movie owns.
     */
    static bool OpenMovie(QMovie& movie, const QString& path);

    /**
     * Whether @p device holds a picture that ReadImage(), DecodeImage() or OpenMovie() measured
     * before handing it to Qt's reader: an image-format plug-in that measures what it is given
     * need not measure it again.
     */
    static bool IsMeasuredPicture(const QIODevice* device);

    /**
     * Which step of Save() failed, which tells what the path holds afterwards. Opening: the file may
     * not be written (its name, what the name leads to, its permissions), and Writing: the writing
     * failed; both leave the old content, or no file where there was none. A file rewritten in place
     * (see Save()) may also end in Flushing: the new content was written whole, but the flush to disk
     * or the closing failed, so the file reads the new content, which the disk may not keep; or in
     * Restoring: the writing failed half way and the old content could not be put back, so the file
     * holds neither whole.
     */
    enum class SaveStep { Opening, Writing, Flushing, Restoring };

    /**
     * Replaces the content of the file at @p path with @p bytes, so that a failed save, a full
     * disk included, leaves the old file whole: the bytes go into a new file beside it, without a
     * name where the file system allows, which takes its place only once every write and the flush
     * to disk have succeeded. A save cut short (the process killed) leaves at most a hidden file
     * ".~<up to 32 bytes of the name>.<6 letters>" beside it (a new file made where the file system
     * makes unnamed files leaves none), which a later save of the file, or RecoverSave(), removes
     * once it is untouched for ten minutes and no save holds it (where the folder can be listed).
     * A link is saved through to the regular file it leads to and stays a link. The file keeps its
     * permissions, its owner and group and its other hard links: where the folder refuses a new
     * file, the owner cannot be kept or the file has other hard links, it is rewritten in place
     * instead, and only once the room for the new content is reserved, so that the disk cannot
     * refuse the writes half way; should it fail all the same, the old content is put back where
     * the file can be read. While it is rewritten in place, a copy of its old content, whole and on
     * disk before the first byte is written over, stands beside it as ".~<up to 32 bytes of the
     * name>.<the file's inode number in hexadecimal>.old", and goes once the new content is whole:
     * a save cut short leaves the copy, which the next save of the file, or RecoverSave(), puts
     * back. Only where the folder takes no new file, or the user may not read the file, is it
     * rewritten without a copy, and a save cut short there may leave it neither old nor new.
     * Nothing at the path: a new file is made. Refused: a name that
     * cannot be encoded (see CanBeEncoded()), a folder, a device, a FIFO or a socket, directly or
     * through a link, a link to nothing, and a file this user may not write. A warning tells every
     * failure: "Not written: <path> <reason>" where the old content stands, "Written unconfirmed:
     * <path> ..." (Flushing) and "Damaged: <path> ..." (Restoring); @p failedStep, when given,
     * receives its step.
     */
    static bool Save(const QString& path, const QByteArray& bytes, SaveStep* failedStep = nullptr);

    /**
     * What a save of the file at @p path that was cut short left beside it: puts back the old
     * content kept while the file was rewritten in place, unless that save still runs, and removes
     * the temporaries Save() removes, also where no file stands at the path yet. True, with a warning "Restored: <path> ...", when the old
     * content was put back. The XML store calls it before it reads a file, so that a program's next
     * start reads whole settings; Save() does it first.
     */
    static bool RecoverSave(const QString& path);

    /** The picture in the format that the path's suffix names, saved as Save() saves; false when it cannot be encoded in that format. */
    static bool SaveImage(const QString& path, const QImage& image);

    /** Who may read a file that SaveNew() makes: as the process makes files, or its owner alone. */
    enum class NewFileAccess { Default, OwnerOnly };
    enum class NewFileResult { Saved, NameTaken, Failed, Cancelled };

    /**
     * Makes a new file at @p path holding @p bytes. A name that is taken, also by a link, is left
     * as it is (NameTaken, no warning). A name that cannot be encoded, and a file that cannot be
     * written whole and flushed to disk, which is removed again, give Failed, with a warning
     * "Not written: <path> <reason>". Where the file system makes files without a name, the file
     * takes its name only once it is whole and on disk, so that nothing partial ever stands under
     * it. Safe to call from any thread; @p cancelled, when given, is read while the bytes are
     * written: once it is set, the save stops and leaves no file (Cancelled), unless the file
     * already has its name.
     */
    static NewFileResult SaveNew(
        const QString& path, const QByteArray& bytes, NewFileAccess access = NewFileAccess::Default, const std::atomic<bool>* cancelled = nullptr);

    /**
     * Whether the system's encoding names a file by exactly these characters. False when it cannot
     * carry one of them, and for a path holding U+FFFD, which decoding puts for bytes that are no
     * text: such a path came from another name, and written to, it would make another file. Always
     * true where file names are text (Windows).
     */
    static bool CanBeEncoded(const QString& path);

    /** The bytes with every carriage return and line feed pair as one line feed; lone carriage returns stay. */
    static QByteArray WithLineFeedLineEnds(QByteArray bytes);
};

}

#endif
