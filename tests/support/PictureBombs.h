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
    PngTextAfterSmallText, // a small zTXt chunk, then zTXt chunks of a mebibyte of text each
    PngInterlacedGrain, // an interlaced RGBA picture of grain, every row filtered by Paeth: its reader's costliest pass
    JpegEmptyScans, // a progressive picture whose last scan header is repeated, without data
    JpegArithmeticEmptyScans, // the same, arithmetic-coded
    JpegArithmeticScans, // arithmetic-coded scans of every AC coefficient cut short, which the decoder goes on with zeros: every block full
    JpegArithmeticPicture, // a picture of 8192 × 4096 in one arithmetic-coded scan of a kilobyte, every block full so
    JpegScansOfData, // a progressive picture whose scan of every AC coefficient is repeated, data and all
    JpegRestartEveryBlock, // empty scans with a restart due at every block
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
    TiffOldJpeg, // an old-style JPEG strip of empty scans, which the library's decoder does not bound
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
    DrawingComb, // a polyline whose edges cross every row of a canvas of 1000 × 1000 side by side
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

/** One of the JPEG bombs of repeated scans (JpegEmptyScans to JpegRestartEveryBlock) with @p repeats repetitions of its scans. */
QByteArray jpegScans(PictureBomb bomb, int repeats);

/** A drawing of @p size holding @p body. */
QByteArray drawingOf(const QSize& size, const QByteArray& body);

/** A photograph-like picture of @p size: smooth shades and fine detail, as a camera's; with shades of transparency when @p alpha. */
QByteArray photograph(const QSize& size, const char* format, bool progressive, bool alpha = false);

/** A drawing of 800 × 600 as a chart is drawn: a frame, a ring and a line of 300 points, 2.5 KB. */
QByteArray ordinaryDrawing();

/** How a JPEG's coefficients are coded. */
enum class JpegCoding { Huffman, Arithmetic };

/** A photograph-like JPEG of @p size, written by libjpeg itself: Qt's writer has no arithmetic coding. */
QByteArray jpegPhotograph(const QSize& size, JpegCoding coding, bool progressive);

/**
 * A photograph-like PNG of @p size in @p colourType (0 grey, 2 RGB, 3 palette, 4 grey and alpha,
 * 6 RGBA) at @p depth bits a sample, Adam7-interlaced or not, every row filtered by Paeth: Qt's
 * writer has no grey and alpha, few depths and no interlace. Its rows deflated, or @p stored as they are.
 */
QByteArray pngPhotograph(const QSize& size, int colourType, int depth, bool interlaced, bool stored = false);

/** A photograph-like RGB TIFF of @p size in one strip, of @p compression (1 none, 5 LZW, 7 JPEG, 8 Deflate, 32773 PackBits). */
QByteArray tiffPhotograph(const QSize& size, quint16 compression);

/** A photograph-like GIF of @p size in one frame of 256 colours, each of its codes one pixel. */
QByteArray gifPhotograph(const QSize& size);

/** A GIF of @p frames frames of @p size, each one colour, as an encoder writes them. */
QByteArray animation(const QSize& size, int frames);

#endif
