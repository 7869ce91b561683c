#ifndef QUILLON_CORE_PICTURECOST_H
#define QUILLON_CORE_PICTURECOST_H

#include "quillon_export.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QImageReader;

namespace kelui {

/**
 * What Qt's reader of a format will take to decode a picture, told from the picture's bytes alone,
 * before a byte of it is decoded: the picture's pixels, what the reader keeps beside them (a JPEG's
 * coefficients, a GIF's list of frames, a movie's copy of its frame), what the picture carries
 * beside its pixels (text, colour profiles, markers, other chunks, as the reader and Qt hold them),
 * and the work the reader loops over beyond one pass over the pixels (chunks it inflates, scans,
 * codes, elements drawn). Every picture read from a file or the network is measured so before it
 * is decoded (File::ReadImage(), File::DecodeImage(), File::OpenMovie() and the run folder's PNG
 * plug-in) and refused when it passes a limit.
 *
 * The work is counted in steps of about a nanosecond each on a current desktop processor, measured
 * with pictures made for the purpose on Debian 12's Qt and libraries: one pass over the pixels as
 * the format's reader makes it (passWork(): a PNG's rows inflated and unfiltered, a JPEG's blocks
 * decoded once), and the work the reader loops over beyond it (work(): scans, chunks, codes,
 * elements drawn; for readers that take far longer a pixel, TGA and pictures written as text, their
 * pixels too).
 */
class QUILLON_EXPORT PictureCost {
public:
    /** Whether the picture is read once (its first picture) or frame after frame, as a movie shows it. */
    enum class Reading { FirstPicture, EveryFrame };

    /**
     * What decoding one picture may take in all: the pixels (File::DecodedPictureLimit) and what
     * the reader keeps beside them. 140 MiB takes a 20-megapixel photograph (5472 × 3648) in
     * progressive scans, which keeps 60 MB of coefficients beside its 80 MB of pixels.
     */
    static constexpr qint64 MemoryLimit = qint64(140) * 1024 * 1024;
    /** What a picture may carry beside its pixels, as held while it is decoded; nothing here shows it. */
    static constexpr qint64 MetadataLimit = qint64(16) * 1024 * 1024;
    /** The work of one decode beyond its pass, in steps: about a quarter of a second. A movie's frames are bounded each. */
    static constexpr qint64 WorkLimit = 250 * 1000 * 1000;
    /** The work of one decode in all, its pass and work() together, in steps: about a second. */
    static constexpr qint64 DecodeLimit = 1000 * 1000 * 1000;

    /**
     * The cost of decoding @p bytes with Qt's reader of @p format (as QImageReader::format()
     * names it), at no more than @p fitIn in either direction when it is valid. Of untold cost
     * (isKnown() false): a format this model does not know, a drawing that holds or names other
     * pictures or is compressed, pictures whose frames or entries are pictures of their own sizes
     * (MNG, ICNS), and a picture whose size cannot be told.
     */
    static PictureCost of(const QByteArray& bytes, const QByteArray& format, Reading reading = Reading::FirstPicture, const QSize& fitIn = QSize());
    /**
     * As above for the reader that is to decode @p bytes, of its format. Only of formats whose
     * headers Qt reads without decoding anything (bitmaps, icons' directories, and drawings once
     * their documents are measured) is the reader asked for the size.
     */
    static PictureCost of(QImageReader& reader, const QByteArray& bytes, Reading reading = Reading::FirstPicture, const QSize& fitIn = QSize());

    /** False when what decoding takes cannot be told before decoding. */
    bool isKnown() const { return m_known; }
    /** The picture's own size; invalid when it is not known. */
    QSize size() const { return m_size; }
    /** The pixels as decoded, at four bytes a pixel or more (a drawing's tree included). */
    qint64 pictureBytes() const { return m_pictureBytes; }
    /** What the reader keeps beside the pixels, metadataBytes() included. */
    qint64 keptBytes() const { return m_keptBytes; }
    /** Text, colour profiles, markers and other chunks, as the reader and Qt hold them. */
    qint64 metadataBytes() const { return m_metadataBytes; }
    /** Steps of one pass over the pixels: decoding each pixel once and converting it into the picture. */
    qint64 passWork() const { return m_passWork; }
    /** Steps beyond one pass over the pixels; for every frame, the work of the costliest frame. */
    qint64 work() const { return m_work; }

    /** Why the picture should not be decoded: past a limit, or of untold cost; empty when it may be. */
    QString refusal() const;

private:
    friend class PictureCostTally;
    // Which limit the cost passes, told as refusal() tells it; empty when it passes none.
    QString limitPassed() const;
    QByteArray m_format;
    QSize m_size;
    qint64 m_pictureBytes = 0;
    qint64 m_keptBytes = 0;
    qint64 m_metadataBytes = 0;
    qint64 m_passWork = 0;
    qint64 m_work = 0;
    bool m_known = true;
};

}

#endif
