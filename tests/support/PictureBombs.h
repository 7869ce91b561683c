#ifndef TESTS_SUPPORT_PICTUREBOMBS_H
#define TESTS_SUPPORT_PICTUREBOMBS_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

// Pictures made to cost their reader far more than their size or their pixels tell, for every
// format Qt reads here, made in memory at about the size asked for.
enum class PictureBomb {
    PngCompressedText, // zTXt chunks, each inflating to 8 MB of text before the image data
    PngInternationalText, // the same as compressed iTXt chunks
    PngTextAfterImageData, // zTXt chunks after the image data, read once the pixels are
    PngPlainText, // tEXt chunks of plain text
    PngProfiles, // iCCP chunks inflating to 8 MB each
    PngImageDataPastRows, // one pixel whose image data inflates to gigabytes
    PngEmptyChunks, // chunks of nothing, each handled and checked
    JpegEmptyScans, // a progressive picture whose last scan header is repeated, without data
    JpegComments, // comment markers, copied into the picture's text
    JpegProfileMarkers, // APP2 markers, which the reader keeps
    GifCodesPastFrame, // a one-pixel frame whose codes spell billions of pixels
    GifFramesOnLargeScreen, // one-pixel frames on a screen of 4096 × 4096, each copied for a movie
    GifLateCodesPastFrame, // a plain first frame, then one whose codes spell billions of pixels
    GifExtensions, // comment extensions before the only frame
    GifNamedOtherPicture, // a TIFF's mark in a file named .gif, whose bytes where a GIF tells its screen claim 11392 × 11308
    TiffTagValues, // a tag whose values fill the file
    TiffJpegStripScans, // a JPEG strip whose scans repeat without data (the library stops at its own 100 unless told more)
    TiffLargeTiles, // one pixel in a tile of 65535 × 65535
    WebpProfile, // a colour profile chunk the size of the file
    WebpFrames, // frames on a canvas of 8192 × 4096
    IconClaimingItsResource, // an icon whose entry claims to take 2 GB
    IconHoldingTextPng, // an icon whose picture is a PNG of compressed text
    BitmapClaimingPixels, // a bitmap header claiming 16384 × 16384
    TgaFillingItsFile, // a TGA as large as its file holds: its reader takes no larger claim
    PnmClaimingPixels, // a plain PPM claiming 30000 × 30000
    XpmClaimingPixels, // an XPM claiming 30000 × 30000
    WbmpClaimingPixels, // a WBMP claiming 2^28 × 2^28
    MngFrames, // an MNG holding a PNG of 20000 × 20000
    IcnsEntries, // an icon family holding a PNG of 20000 × 20000
    DrawingElements, // rectangles each covering a canvas of 2000 × 2000
    DrawingUses, // groups of uses of groups of uses of a rectangle, 11,111 drawn
    DrawingText, // text to lay out and draw
    DrawingZigzag, // a path whose segments cross a canvas of 2000 × 2000 to and fro
    DrawingFontGlyphs, // text drawn in a font of the drawing's own, whose glyph zigzags so
};

Q_DECLARE_METATYPE(PictureBomb)

struct PictureBombKind {
    PictureBomb bomb;
    const char* name;
    const char* suffix; // of a file holding it: some formats carry no mark of their own
    bool frames; // costs its reader per frame: a movie shows it
};

/** Every kind of bomb, with its name. */
QList<PictureBombKind> pictureBombKinds();

/** A bomb of about @p size bytes (at least what one unit of it takes). */
QByteArray pictureBomb(PictureBomb bomb, qint64 size);

/** A photograph-like picture of @p size: smooth shades and fine detail, as a camera's. */
QByteArray photograph(const QSize& size, const char* format, bool progressive);

/** A GIF of @p frames frames of @p size, each one colour, as an encoder writes them. */
QByteArray animation(const QSize& size, int frames);

#endif
