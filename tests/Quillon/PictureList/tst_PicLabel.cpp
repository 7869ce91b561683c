/*
 * Feeds picture labels with files, many assembled byte by byte, and checks what they decode,
 * refuse, draw and report. The helpers write headers that claim huge sizes in small files, so a
 * refusal has to come from the claimed size and not from the length of the file. A file test
 * writes into a temporary directory, puts the path on a label and asks for the pixmap; a warning
 * it expects is registered before that, since the message may come as soon as the picture is
 * wanted. The last tests turn to caption, check box, mouse and painting.
 */
#include "PictureList/PicLabel.h"

#include "Core/File.h"
#include "ImageBytes.h"
#include "PublicControlFunc.h"
#include "SpecialFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

using kelui::EditablePicLabel;
using kelui::PicLabel;

// What a label makes of a file: shows it, refuses it before decoding it, or finds it does not load.
enum class Outcome { Shown, Refused, Unreadable };
// Lets the enum be stored in a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Outcome)

class tst_PicLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void animationFrames_data();
    void animationFrames();
    void takesPicturesThatExist();
    void readsThePathItChecked();
    void decodesAtTheShownSize();
    void decodesTallGifHeadersAtTheShownSize();
    void refusesPicturesPastTheBound();
    void boundsThePlaceholder_data();
    void boundsThePlaceholder();
    void boundsWhatIsDecoded_data();
    void boundsWhatIsDecoded();
    void showsBitmapsStoredEitherWay_data();
    void showsBitmapsStoredEitherWay();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void pictureRectFollowsTheCaption();
    void captionReplacesTipsAsPlainText();
    void checkBoxReportsItsState();
    void pressesReachTheParent();
    void drawsStrokesWithTheLeftButton();
    void drawsTheSelectionFrame();
};

void tst_PicLabel::animationFrames_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("frame");
    // The rows agree with 8 - state % 8: 3 gives 5, 8 gives 8, and 9 gives 7 again as 1 does. The
    // remainder keeps its sign in C++, so -1 gives 9.
    QTest::newRow("1") << 1 << 7;
    QTest::newRow("3") << 3 << 5;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9") << 9 << 7;
    QTest::newRow("-1") << -1 << 9;
}

void tst_PicLabel::animationFrames()
{
    QFETCH(int, state);
    QTEST(kelui::PicBaseLabel::AnimationFrame(state), "frame");
}

void tst_PicLabel::takesPicturesThatExist()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));

    PicLabel label;
    label.PutPicture(3, path);
    QCOMPARE(label.GetLsh(), 3u);
    QCOMPARE(label.GetPicturePath(), path);
    QCOMPARE(label.GetPixmap().size(), QSize(8, 6));

    // For a path without a file the label takes the new serial but keeps the old path and picture.
    label.PutPicture(4, dir.filePath(QStringLiteral("missing.png")));
    QCOMPARE(label.GetLsh(), 4u);
    QCOMPARE(label.GetPicturePath(), path);
    QCOMPARE(label.GetPixmap().size(), QSize(8, 6));

    QPixmap blue(20, 10);
    blue.fill(Qt::blue);
    label.PutPicture(5, blue);
    // A pixmap handed over directly also sets the label's size, unlike one read from a path.
    QCOMPARE(label.size(), QSize(20, 10));
}

namespace {

// The pixmap must not be null, as a null image has no pixel to read.
QRgb centreOf(const QPixmap& pixmap) { return pixmap.toImage().pixel(pixmap.width() / 2, pixmap.height() / 2); }

bool savePicture(const QString& path, const QSize& size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The format is named, so the extension of the path does not decide it.
    return image.save(path, "PNG");
}

QByteArray littleEndian16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

// Takes 64 bits so that 2147483648 fits, and keeps the low 32, so that a negative number comes out
// in two's complement: -2 is written as fe ff ff ff.
QByteArray littleEndian32(qint64 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(quint32(value), bytes.data());
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// The checksum that both PNG and gzip use: low bit first, started with all ones and inverted at
// the end. Bytes pass through uchar because a negative char would be widened with ones and spoil
// the upper bits.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

// The header of a PNG and no pixels (an empty data chunk): enough for a reader to tell its size and pixel format.
QByteArray pngHeader(quint32 width, quint32 height, int bitDepth, int colourType)
{
    // The chunk's type and its 13 data bytes: width, height, depth, colour type and three zeros.
    // They are kept together because the checksum covers the type too, while the length written
    // before them counts the data alone.
    const QByteArray header
        = "IHDR" + bigEndian32(width) + bigEndian32(height) + QByteArray(1, char(bitDepth)) + QByteArray(1, char(colourType)) + QByteArray(3, '\0');
    return QByteArray::fromHex("89504e470d0a1a0a") + bigEndian32(13) + header + bigEndian32(crc32(header)) + bigEndian32(0) + "IDAT"
        + bigEndian32(crc32("IDAT")) + bigEndian32(0) + "IEND" + bigEndian32(crc32("IEND"));
}

// An icon whose one directory entry claims 16 x 16 and holds the image given.
QByteArray iconHolding(const QByteArray& image)
{
    // 16 x 16, no palette, one plane of 32 bits.
    const QByteArray claim = QByteArray::fromHex("1010000001002000");
    // The image starts right after the six-byte file header and the one 16-byte entry, hence the
    // offset of 22.
    return littleEndian16(0) + littleEndian16(1) + littleEndian16(1) + claim + littleEndian32(image.size()) + littleEndian32(6 + 16) + image;
}

// The header of a lossless WebP of width x height and no pixels.
QByteArray webpHeader(int width, int height)
{
    // Width less one fills the low 14 bits and height less one the next 14. For 16384 both fields
    // hold 16383, the largest value they can take.
    const QByteArray lossless = QByteArray::fromHex("2f") + littleEndian32(quint32(width - 1) | quint32(height - 1) << 14 | 1u << 28) + QByteArray(8, '\0');
    // The outer length counts the WEBP word (4), the chunk's own header (8) and its data.
    return "RIFF" + littleEndian32(4 + 8 + lossless.size()) + "WEBP" + "VP8L" + littleEndian32(lossless.size()) + lossless;
}

// The bytes as a gzip member: qCompress's zlib stream without its length, header and check.
QByteArray gzipped(const QByteArray& bytes)
{
    const QByteArray zlib = qCompress(bytes, 9);
    // Drops six bytes in front, the length qCompress adds (4) and the zlib header (2), and the
    // four of the zlib check behind. gzip follows the bare stream with its own checksum and length
    // instead.
    const QByteArray deflated = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    return QByteArray::fromHex("1f8b08000000000000ff") + deflated + littleEndian32(crc32(bytes)) + littleEndian32(bytes.size());
}

// The xlink prefix is declared whatever the content, so that elements using xlink:href parse.
QByteArray drawing(int width, int height, const QByteArray& content = "<rect width=\"40\" height=\"30\" fill=\"red\"/>")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + QByteArray::number(width) + "\" height=\""
        + QByteArray::number(height) + "\">" + content + "</svg>";
}

QByteArray encodedWith(const QImage& image, const char* format, int compression, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setCompression(compression);
    writer.setProgressiveScanWrite(progressive);
    // A failed write returns no bytes, so a row that expects a picture fails instead of testing
    // half a file.
    return writer.write(image) ? bytes : QByteArray();
}

// The markers of a one-component JPEG of width x height whose frame is of the kind given (0xc0 in
// one scan, 0xc2 progressive), and no coefficients.
QByteArray jpegHeader(int frame, int width, int height)
{
    // A JPEG frame stores its height before its width.
    QByteArray size(4, '\0');
    qToBigEndian<quint16>(quint16(height), size.data());
    qToBigEndian<quint16>(quint16(width), size.data() + 2);
    // The frame's length, 000b, is 11: itself (2), the precision (1), the size (4) and the single
    // component with its count (4).
    return QByteArray::fromHex("ffd8ff") + char(frame) + QByteArray::fromHex("000b08") + size + QByteArray::fromHex("01011100")
        + QByteArray::fromHex("ffda000801010000003f00ffd9");
}

// A 24-bit bitmap of two rows, the top one red and the bottom one blue, in the order its height's sign gives.
QByteArray twoRowBitmap(bool topDown, qint64 height = 2)
{
    // Two pixels, blue green red, and the padding to four bytes.
    const QByteArray red = QByteArray::fromHex("0000ff0000ff0000");
    const QByteArray blue = QByteArray::fromHex("ff0000ff00000000");
    // Bitmaps store the bottom row first unless the height is negative. The rows are swapped along
    // with the sign, so both kinds show red above blue.
    const QByteArray pixels = topDown ? red + blue : blue + red;
    const QByteArray info = littleEndian32(40) + littleEndian32(2) + littleEndian32(topDown ? -height : height) + littleEndian16(1) + littleEndian16(24)
        + littleEndian32(0) + littleEndian32(pixels.size()) + littleEndian32(2835) + littleEndian32(2835) + littleEndian32(0) + littleEndian32(0);
    // The pixels start at 14 + 40 = 54, and with two rows of 8 bytes the file has 70. A larger
    // height changes the header alone.
    return "BM" + littleEndian32(14 + info.size() + pixels.size()) + littleEndian32(0) + littleEndian32(14 + info.size()) + info + pixels;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure. The file is closed on return, so whoever reads it next
    // finds the buffered bytes written out.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}

void tst_PicLabel::readsThePathItChecked()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")));
    QVERIFY(savePicture(dir.filePath(QStringLiteral("a/b.png")), QSize(8, 6), Qt::red));
    // Here a backslash is an ordinary character of the name, so this file lies beside the
    // directory a, not in it. The two colours tell which of the files was read.
    const QString backslashed = dir.filePath(QStringLiteral("a\\b.png"));
    QVERIFY(savePicture(backslashed, QSize(8, 6), Qt::blue));

    PicLabel label;
    label.PutPicture(1, backslashed);
    QCOMPARE(label.GetPicturePath(), backslashed);
    QCOMPARE(centreOf(label.GetPixmap()), QColor(Qt::blue).rgb());

    // With the other file gone, a label that turned the backslash into a slash would have nothing
    // to read.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("a/b.png"))));
    PicLabel alone;
    alone.PutPicture(2, backslashed);
    QVERIFY(!alone.GetPixmap().isNull());
    QCOMPARE(centreOf(alone.GetPixmap()), QColor(Qt::blue).rgb());
}

void tst_PicLabel::decodesAtTheShownSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(savePicture(path, QSize(400, 300), Qt::green));

    PicLabel label;
    label.resize(100, 80);
    label.PutPicture(1, path);
    QCOMPARE(label.GetPixmap().size(), QSize(100, 80));
    // The picture follows the label's size without another PutPicture.
    label.resize(200, 150);
    QCOMPARE(label.GetPixmap().size(), QSize(200, 150));
    label.resize(1000, 100);
    // Each side is limited by itself: min(400, 1000) = 400 and min(300, 100) = 100. The picture is
    // not enlarged past its own size, and its proportions are not kept.
    QCOMPARE(label.GetPixmap().size(), QSize(400, 100));
    QCOMPARE(centreOf(label.GetPixmap()), QColor(Qt::green).rgb());
}

void tst_PicLabel::decodesTallGifHeadersAtTheShownSize()
{
    // A one-pixel picture whose header claims a screen of 1 x 36865: the GIF reader decodes the
    // whole screen whatever size it is asked for.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tall.gif"));
    QVERIFY(writeFile(path, gifWithScreen(1, 36865)));

    PicLabel label;
    label.resize(160, 120);
    label.PutPicture(1, path);
    const QSize shown = label.GetPixmap().size();
    // Just the upper limits are checked, since the exact shape of so thin a picture does not
    // matter here.
    QVERIFY2(shown.width() <= 160 && shown.height() <= 120, qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
}

void tst_PicLabel::refusesPicturesPastTheBound()
{
    // One bit a pixel: a file of a few kilobytes that decodes to hundreds of megabytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    const int side = 8193;
    // The cost is counted at four bytes a pixel, not at the one bit stored: 8193 x 8193 x 4 =
    // 268500996, the number in the warning below.
    QVERIFY(qint64(side) * side * 4 > kelui::File::DecodedPictureLimit);
    {
        QImage huge(side, side, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(path, "PNG"));
    }
    // The file itself stays small, so a limit on its length could not explain the refusal.
    QVERIFY(QFileInfo(path).size() < 1024 * 1024);

    // Registered before the label gets the picture. Qt Test fails a test whose expected message
    // does not arrive, so this also proves that the warning is given.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/huge.png not decoded: it would take 268500996 bytes, more than 134217728$")));
    PicLabel label;
    label.resize(100, 80);
    label.PutPicture(1, path);
    // A refused picture still sets the path, whereas a missing file leaves the old one in place.
    QCOMPARE(label.GetPicturePath(), path);
    QVERIFY(label.GetPixmap().isNull());
}

void tst_PicLabel::boundsThePlaceholder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");

    QTest::newRow("a picture") << filledPicture(QSize(8, 6), Qt::red) << QSize(8, 6);
    // An invalid size marks a row whose picture must be refused.
    QTest::newRow("a picture past the bound") << pngPastTheDecodeBound() << QSize();
    QTest::newRow("a PNG claiming 20000 x 20000") << pngHeader(20000, 20000, 8, 6) << QSize();
}

void tst_PicLabel::boundsThePlaceholder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    QTemporaryDir run;
    QVERIFY(QDir(run.path()).mkdir(QStringLiteral("ChannelCapture")));
    QVERIFY(writeFile(run.filePath(QStringLiteral("ChannelCapture/example_pic.png")), bytes));
    // The target path is shared by the process and the label takes its placeholder from there when
    // built, so it is set just before. It is cleared ahead of the comparison, because a failing
    // QCOMPARE leaves the function at once and the path would stay set for later tests.
    kelui::SetTargetPath(run.path());
    if (!size.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/ChannelCapture/example_pic.png not decoded: ")));
    const PicLabel label;
    kelui::SetTargetPath(QString());
    // A null pixmap measures 0 x 0, while an invalid QSize is -1 x -1, so the one is translated
    // into the other.
    QCOMPARE(label.GetPixmap().size(), size.isValid() ? size : QSize(0, 0));
}

void tst_PicLabel::boundsWhatIsDecoded_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");

    const QString picture = QStringLiteral("picture");
    // The bound is in bytes, at four a pixel or more: 128 MiB is 8192 x 4096 such pixels.
    // The reader names the one-pixel frame and allocates the screen.
    QTest::newRow("GIF screen of 8193 x 27393") << picture << gifWithScreen(8193, 27393) << Outcome::Refused;
    QTest::newRow("GIF screen of 8192 x 8192") << picture << gifWithScreen(8192, 8192) << Outcome::Refused;
    // Checking the sides apart could let this pass, but 1025 x 65535 x 4 is 268693500 bytes, about
    // twice the bound.
    QTest::newRow("GIF screen narrow but over by area") << picture << gifWithScreen(1025, 65535) << Outcome::Refused;
    // 8192 x 4096 x 4 = 134217728 equals the bound, which is still allowed.
    QTest::newRow("GIF screen of exactly the bound") << picture << gifWithScreen(8192, 4096) << Outcome::Shown;
    // Four channels of 16 bits take 8 bytes a pixel: 4096 x 4097 x 8 = 134250496, just over.
    // Counted at four bytes it would come to half the bound and pass.
    QTest::newRow("16-bit RGBA PNG over by its bytes") << picture << pngHeader(4096, 4097, 16, 6) << Outcome::Refused;
    QImage deep(64, 48, QImage::Format_RGBA64);
    deep.fill(Qt::green);
    QTest::newRow("16-bit RGBA PNG within") << picture << encodedImage(deep, "PNG") << Outcome::Shown;
    // One row more than the bound allows: 8192 x 4097 x 4 = 134250496.
    QImage tall(8192, 4097, QImage::Format_Mono);
    tall.fill(0);
    // What counts is the size of the picture inside; the directory entry's 16 x 16 would let it
    // through.
    QTest::newRow("icon of 16 x 16 holding a PNG past the bound") << picture << iconHolding(encodedImage(tall, "PNG")) << Outcome::Refused;
    QTest::newRow("icon of 16 x 16 holding a larger PNG within") << picture << iconHolding(encodedImage(deep, "PNG")) << Outcome::Shown;
    QTest::newRow("icon holding a PNG claiming 20000 x 20000") << picture << iconHolding(pngHeader(20000, 20000, 8, 6)) << Outcome::Refused;
    // The small size passes the bound, so the label does try to decode and then fails. This keeps
    // a broken picture apart from a refused one, which has a warning to expect.
    QTest::newRow("PNG within whose pixels are missing") << picture << pngHeader(4, 3, 8, 6) << Outcome::Unreadable;
    // This height has no positive counterpart in 32 bits, so taking its absolute value in an int
    // would overflow.
    QTest::newRow("bitmap of height -2147483648") << picture << twoRowBitmap(true, 2147483648LL) << Outcome::Refused;

    // A JPEG in several scans keeps every coefficient besides the picture, two bytes a sample.
    QTest::newRow("JPEG") << picture << filledPicture(QSize(8, 6), Qt::green, "JPEG") << Outcome::Shown;
    QTest::newRow("progressive JPEG") << picture << encodedWith(deep.convertToFormat(QImage::Format_RGB32), "JPEG", -1, true) << Outcome::Shown;
    // At four bytes a pixel this takes 100000000 bytes and passes; it then fails for want of
    // coefficients.
    QTest::newRow("grey JPEG of 5000 x 5000 in one scan") << picture << jpegHeader(0xc0, 5000, 5000) << Outcome::Unreadable;
    // The coefficients add 5000 x 5000 x 2 = 50000000 bytes, and 150000000 in all is over the
    // bound.
    QTest::newRow("grey progressive JPEG of 5000 x 5000") << picture << jpegHeader(0xc2, 5000, 5000) << Outcome::Refused;

    // A drawing costs its canvas and its tree, which is as large as its document.
    QTest::newRow("drawing of 40 x 30") << QStringLiteral("drawing.svg") << drawing(40, 30) << Outcome::Shown;
    // The bytes alone must be enough to recognise a drawing.
    QTest::newRow("drawing of 40 x 30 under no name of its kind") << picture << drawing(40, 30) << Outcome::Shown;
    // The canvas has 10000000000 pixels, more than 32 bits can count, so the product has to be
    // formed in a wider type.
    QTest::newRow("drawing of 100000 x 100000") << picture << drawing(100000, 100000) << Outcome::Refused;
    // The canvas is small here and the document is not: the element is 20 bytes long and repeated
    // 56320 times, which makes 1126400 bytes.
    QTest::newRow("drawing whose tree passes the bound")
        << picture << drawing(40, 30, QByteArray("<path d=\"M0 0L1 1\"/>").repeated(1100 * 1024 / 20)) << Outcome::Refused;
    // The reader decodes what an image element holds or names at that picture's own size, and
    // inflates a compressed drawing whole before it tells its size.
    const QByteArray held = "data:image/png;base64," + filledPicture(QSize(4, 3), Qt::red).toBase64();
    QTest::newRow("drawing holding a picture") << picture << drawing(40, 30, "<image width=\"4\" height=\"3\" xlink:href=\"" + held + "\"/>")
                                               << Outcome::Refused;
    // The element carries a namespace prefix, so the text <image does not occur in it; it has to
    // be recognised by its namespace and local name.
    QTest::newRow("drawing naming a picture file")
        << picture << drawing(40, 30, "<svg:image xmlns:svg=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"3\" xlink:href=\"picture.png\"/>")
        << Outcome::Refused;
    QTest::newRow("compressed drawing") << QStringLiteral("drawing.svgz") << gzipped(drawing(40, 30)) << Outcome::Refused;
    // Compression must be told from the content, as the name says nothing of it.
    QTest::newRow("compressed drawing named as plain") << QStringLiteral("drawing.svg") << gzipped(drawing(40, 30)) << Outcome::Refused;

    // Formats of Qt's further image plug-ins, bounded as the others are.
    QTest::newRow("TIFF") << picture << filledPicture(QSize(8, 6), Qt::green, "TIFF") << Outcome::Shown;
    // The same 8193 square as in the PNG test, now in a format that a plug-in reads.
    QImage mono(8193, 8193, QImage::Format_Mono);
    mono.fill(0);
    QTest::newRow("TIFF past the bound") << picture << encodedWith(mono, "TIFF", 1) << Outcome::Refused;
    QTest::newRow("WebP") << picture << filledPicture(QSize(8, 6), Qt::green, "WEBP") << Outcome::Shown;
    // 16384 x 16384 x 4 is 1073741824 bytes, claimed by a file of a few dozen.
    QTest::newRow("WebP claiming 16384 x 16384") << picture << webpHeader(16384, 16384) << Outcome::Refused;
    // A TGA has no mark of its own: only its name tells the reader.
    QTest::newRow("TGA") << QStringLiteral("picture.tga") << tgaPicture(2, 2, Qt::green) << Outcome::Shown;
    // At four bytes a pixel this comes to 256000000, nearly twice the bound.
    QTest::newRow("TGA claiming 8000 x 8000") << QStringLiteral("picture.tga") << tgaPicture(8000, 8000) << Outcome::Refused;
    // Frames that are pictures of their own sizes, which no header before them tells.
    QTest::newRow("MNG") << picture
                         << QByteArray::fromHex("8a4d4e470d0a1a0a") + bigEndian32(28) + "MHDR" + bigEndian32(1) + bigEndian32(1) + QByteArray(20, '\0')
            + bigEndian32(crc32("MHDR" + bigEndian32(1) + bigEndian32(1) + QByteArray(20, '\0'))) + pngHeader(20000, 20000, 8, 6).mid(8)
                         << Outcome::Refused;
}

void tst_PicLabel::boundsWhatIsDecoded()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);

    // Without its plug-in a format would not decode and its rows would fail for a misleading
    // reason, so support is checked up front.
    for (const char* format : { "svg", "tiff", "webp", "tga", "mng" })
        QVERIFY2(QImageReader::supportedImageFormats().contains(format), "Qt's image plug-ins are missing: scripts/setup-debian.sh installs them");
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(writeFile(path, bytes));
    // Refused from the headers alone, before a byte is decoded.
    if (outcome == Outcome::Refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/%1 not decoded: ").arg(QRegularExpression::escape(fileName))));
    PicLabel label;
    label.resize(160, 120);
    label.PutPicture(1, path);
    const QPixmap shown = label.GetPixmap();
    // Refused and unreadable files both end as a null pixmap; the warning expected above is what
    // tells them apart.
    QCOMPARE(!shown.isNull(), outcome == Outcome::Shown);
    // Holds for the null pixmap too, which measures 0 x 0.
    QVERIFY(shown.width() <= 160 && shown.height() <= 120);
    // Refused once, not at every size the label takes.
    label.resize(100, 80);
    QCOMPARE(label.GetPixmap().isNull(), outcome != Outcome::Shown);
}

void tst_PicLabel::showsBitmapsStoredEitherWay_data()
{
    QTest::addColumn<bool>("topDown");

    QTest::newRow("bottom row first") << false;
    QTest::newRow("top row first, height negative") << true;
}

void tst_PicLabel::showsBitmapsStoredEitherWay()
{
    QFETCH(bool, topDown);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.bmp"));
    QVERIFY(writeFile(path, twoRowBitmap(topDown)));
    PicLabel label;
    label.resize(160, 120);
    label.PutPicture(1, path);
    const QImage shown = label.GetPixmap().toImage();
    // The picture is smaller than the label and is not enlarged, so its four pixels can be read
    // back one by one.
    QCOMPARE(shown.size(), QSize(2, 2));
    // Opposite corners are compared, so a picture read upside down would show blue here and red
    // below.
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::blue));
}

// The rows come from a shared helper, which supplies the columns kind and read fetched below.
void tst_PicLabel::readsOnlyRegularFiles_data() { addSpecialFileRows(); }

void tst_PicLabel::readsOnlyRegularFiles()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    // Opening a FIFO to read waits for a writer that never comes; a device never ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("special.png"));
    const QByteArray png = filledPicture(QSize(8, 6), Qt::red);
    // Bytes after the picture's end are no part of it.
    const SpecialFileAt special(kind, path, png, kelui::File::PictureLimit, '\0');
    QVERIFY(special.isMade());
    PicLabel label;
    // The label is as large as the picture, so a picture that is read keeps its 8 x 6.
    label.resize(8, 6);
    label.PutPicture(1, path);
    QCOMPARE(label.GetPicturePath(), path);
    // The expectation has to be in place before the pixmap is asked for on the next line.
    expectRefusal(kind, read, QStringLiteral("special.png"));
    QCOMPARE(label.GetPixmap().size(), read ? QSize(8, 6) : QSize(0, 0));
}

void tst_PicLabel::pictureRectFollowsTheCaption()
{
    PicLabel label(4, 3, 2, 1);
    label.resize(100, 80);
    // The four margins are left, top, right and bottom: 100 - 4 - 2 = 94 and 80 - 3 - 1 = 76.
    QCOMPARE(label.PictureRect(), QRect(4, 3, 94, 76));
    label.SetText(QStringLiteral("Gate"));
    // With a caption the picture area becomes a square of 55, centred at x = 22 by integer
    // division. It ends at 5 + 55 = 60, which leaves 20 pixels below it.
    QCOMPARE(label.PictureRect(), QRect((100 - 55) / 2, 5, 55, 55));
}

void tst_PicLabel::captionReplacesTipsAsPlainText()
{
    PicLabel label;
    label.SetTips(QStringLiteral("tip"));
    QCOMPARE(label.toolTip(), Qt::convertFromPlainText(QStringLiteral("tip"), Qt::WhiteSpaceNormal));
    const QString markup = QStringLiteral("<img width=65000 height=65000>");
    label.SetText(markup);
    QTextDocument shown;
    // A tool tip may be rendered as rich text, so the caption is parsed as such and must come out
    // as typed. Left unescaped, the tag would become an image element of 65000 x 65000 and its
    // text would be lost.
    shown.setHtml(label.toolTip());
    QCOMPARE(shown.toPlainText(), markup);
    label.SetTips(QStringLiteral("other"));
    // Setting the caption it already has leaves the tool tip alone, so the tip set in between
    // survives.
    label.SetText(markup);
    QCOMPARE(label.toolTip(), Qt::convertFromPlainText(QStringLiteral("other"), Qt::WhiteSpaceNormal));
}

void tst_PicLabel::checkBoxReportsItsState()
{
    PicLabel label;
    QSignalSpy changed(&label, &PicLabel::SignalPicCheckStateChanged);
    QVERIFY(!label.GetCheckBoxVisible());
    label.SetCheckBoxVisible(true);
    QVERIFY(label.GetCheckBoxVisible());
    label.SetChckBoxState(true);
    QVERIFY(label.GetChckBoxState());
    // Making the box visible sends nothing; the one signal comes from the change of state.
    QCOMPARE(changed.count(), 1);
    kelui::PicBaseLabel base;
    base.SetChckBoxState(true);
    // The base label accepts the call but has no state to keep, so it goes on answering false.
    QVERIFY(!base.GetChckBoxState());
}

void tst_PicLabel::pressesReachTheParent()
{
    // Counts the presses that travel up from the label; a parent of its own is needed because a
    // plain QWidget would ignore them unseen.
    struct Parent : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } parent;
    parent.resize(200, 200);
    auto* label = new PicLabel(&parent);
    label->setGeometry(10, 10, 100, 80);
    // An empty path brings no picture but still sets the serial, which the double click reports
    // below.
    label->PutPicture(7, QString());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(label, &PicLabel::SignalPicLabelClicked);
    QSignalSpy doubled(label, &PicLabel::SignalDoubleClicked);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    // The label emits its signal and still lets the press through, so a parent can react to
    // presses on its pictures.
    QCOMPARE(parent.presses, 1);
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toUInt(), 7u);
}

void tst_PicLabel::drawsStrokesWithTheLeftButton()
{
    EditablePicLabel label;
    label.resize(100, 100);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&label, QPoint(20, 20));
    QTest::mouseMove(&label, QPoint(30, 25));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(30, 25));
    // A right press also starts a stroke but records no points, so the list grows to two and its
    // last polygon is empty. Code that walks the strokes has to cope with empty ones.
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(50, 50));
    const QList<QPolygon> strokes = label.GetStrokes();
    QCOMPARE(strokes.size(), 2);
    QCOMPARE(strokes.first().first(), QPoint(10, 10));
    QVERIFY(strokes.last().isEmpty());
}

void tst_PicLabel::drawsTheSelectionFrame()
{
    PicLabel label;
    label.resize(60, 40);
    label.PutPicture(1, QPixmap());
    // Samples the left edge at half height, where the frame runs, and first makes sure that an
    // unselected label is not yellow there.
    QVERIFY(label.grab().toImage().pixelColor(0, 20) != QColor(255, 255, 0));
    label.SetSelected(true);
    QCOMPARE(label.grab().toImage().pixelColor(0, 20), QColor(255, 255, 0));
    // A new colour applies to a label that is already selected, at its next painting.
    label.SetSelColor(Qt::blue);
    QCOMPARE(label.grab().toImage().pixelColor(0, 20), QColor(Qt::blue));
}

QTEST_MAIN(tst_PicLabel)
#include "tst_PicLabel.moc"
