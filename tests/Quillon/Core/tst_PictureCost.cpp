// The cost model of pictures read from outside: every format's bombs are refused or bounded before
// they are decoded, through File::DecodeImage() and through every widget that shows a picture from a
// file, measured in a child process under an address-space limit; valid photographs, long
// animations and ordinary drawings still load; and what the model tells of each format and coding
// stays within a factor of what decoding it takes, measured against the same run's own decodes.

#include "ChildCost.h"
#include "PictureBombs.h"

#include "Core/File.h"
#include "Core/PictureCost.h"
#include "Dialogs/ChaseDialog.h"
#include "Dialogs/SnapShotDialog.h"
#include "Dialogs/WarnDlg.h"
#include "PictureList/PicLabel.h"
#include "PublicControlFunc.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <ctime>
#include <functional>

using kelui::PictureCost;

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * 1024;
// What a reply of the cloud service may hold, and what a picture file may.
constexpr qint64 ReplySize = 4 * MiB;
constexpr qint64 FileSize = kelui::File::PictureLimit;

// What a decode may take at most: the model's bound, and 64 MB for what it does not count.
constexpr qint64 MemoryBound = PictureCost::MemoryLimit + 64 * MiB;
constexpr double CpuBound = 1.0;

enum class Caller { PictureLabel, Placeholder, SnapshotPreview, SnapshotNotice, SplitCountChooser, BusyPicture, BusyMovie, PixmapHelper };
const Caller callers[] = { Caller::PictureLabel, Caller::Placeholder, Caller::SnapshotPreview, Caller::SnapshotNotice, Caller::SplitCountChooser,
    Caller::BusyPicture, Caller::BusyMovie, Caller::PixmapHelper };

const char* callerName(Caller caller)
{
    switch (caller) {
    case Caller::PictureLabel:
        return "picture label";
    case Caller::Placeholder:
        return "placeholder";
    case Caller::SnapshotPreview:
        return "snapshot preview";
    case Caller::SnapshotNotice:
        return "snapshot notice";
    case Caller::SplitCountChooser:
        return "split-count chooser";
    case Caller::BusyPicture:
        return "busy dialog's picture";
    case Caller::BusyMovie:
        return "busy dialog's movie";
    case Caller::PixmapHelper:
        return "pixmap helper";
    }
    return "";
}

QString sizeName(qint64 size) { return size >= MiB ? QStringLiteral("%1 MiB").arg(size / MiB) : QStringLiteral("%1 KiB").arg(size / KiB); }

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Shows the picture at @p path as the caller does, in a folder standing for the run folder.
QString showAs(Caller caller, const QString& folder, const QString& path)
{
    kelui::SetTargetPath(folder);
    switch (caller) {
    case Caller::PictureLabel: {
        kelui::PicLabel label;
        label.resize(160, 120);
        label.PutPicture(1, path);
        QImage canvas(label.size(), QImage::Format_ARGB32);
        label.render(&canvas);
        return QStringLiteral("%1 x %2").arg(label.GetPixmap().width()).arg(label.GetPixmap().height());
    }
    case Caller::Placeholder: {
        QDir(folder).mkpath(QStringLiteral("ChannelCapture"));
        QFile::rename(path, folder + QStringLiteral("/ChannelCapture/example_pic.png"));
        const kelui::PicLabel label;
        return QStringLiteral("%1 x %2").arg(label.GetPixmap().width()).arg(label.GetPixmap().height());
    }
    case Caller::SnapshotPreview: {
        kelui::SnapShotDialog dialog;
        dialog.SetSnapFile(path);
        // The preview is made by a call queued to the dialog as its path changes: delivered here,
        // whatever the event loop would run first.
        QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
        return QStringLiteral("preview %1").arg(!dialog.findChild<QLabel*>(QStringLiteral("m_pImageLabel"))->pixmap(Qt::ReturnByValue).isNull());
    }
    case Caller::SnapshotNotice: {
        QWidget parent;
        parent.resize(400, 300);
        kelui::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, &parent);
        return QStringLiteral("shown");
    }
    case Caller::SplitCountChooser: {
        QFile::rename(path, folder + QStringLiteral("/Cut_2_4.png"));
        const QString layouts = qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/WidgetLayout/");
        kelui::WidgetLayoutMgr manager;
        QWidget parent;
        manager.Init({ layouts + QStringLiteral("StandardWidgetLayout.xml"), layouts + QStringLiteral("WideScreenWidgetLayout.xml") }, &parent, {},
            kelui::SplitTypeData::Cut_2_4);
        kelui::SelectCutNum chooser(&manager);
        return QStringLiteral("chooser");
    }
    case Caller::BusyPicture: {
        kelui::ChaseImageDialog dialog(nullptr, path);
        return QStringLiteral("busy");
    }
    case Caller::BusyMovie: {
        kelui::ChaseDialog dialog(nullptr, path);
        // The first frame is decoded as the movie starts, the second as the movie comes to it.
        QMovie* movie = dialog.findChild<QMovie*>();
        const bool next = movie && movie->isValid() && movie->jumpToNextFrame();
        return QStringLiteral("%1 frames").arg(movie && movie->isValid() ? 1 + int(next) : 0);
    }
    case Caller::PixmapHelper:
        return QStringLiteral("%1 x %2").arg(kelui::QStringCovertPixmap(path).width()).arg(kelui::QStringCovertPixmap(path).height());
    }
    return QString();
}

QString costText(const ChildCost& cost)
{
    return QStringLiteral("%1 s of CPU, %2 MiB at the peak (%3)").arg(cost.cpuSeconds).arg(cost.peakBytes / MiB).arg(cost.report);
}

void verifyWithinBounds(const ChildCost& cost)
{
    QVERIFY2(cost.completed, qPrintable(cost.failure));
    qInfo("%s", qPrintable(costText(cost)));
    QVERIFY2(cost.cpuSeconds <= CpuBound, qPrintable(costText(cost)));
    if (memoryMeasurable())
        QVERIFY2(cost.peakBytes <= MemoryBound, qPrintable(costText(cost)));
}

// A child stopped at three times the bound tells a decode past it by an assertion of its own, long
// before the suite's time-out, and a wrong model that lets many bombs through stays quick to tell.
constexpr int ChildCpuLimitSeconds = 3;
constexpr int ChildWallLimitSeconds = 30;

// ---- Calibration ----

// What the model tells of a picture and what decoding it measures may differ by this much either
// way: the model errs on the costly side (worst-case data, the costliest filter, a loaded machine's
// figures), and the measurement is of a machine as loaded as it happens to be.
constexpr double CalibrationFactor = 10;

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// What File::DecodeImage() spends on @p bytes as a picture of @p format, refused or not: the
// model's walk and the reader's decode, on this thread's CPU clock, the least of three runs.
double measuredDecode(const QByteArray& bytes, const QByteArray& format)
{
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        const double start = threadCpuSeconds();
        PictureCost::of(bytes, format);
        reader.read();
        least = qMin(least, threadCpuSeconds() - start);
        // One run of half a second is as good as three.
        if (least > 0.5)
            break;
    }
    return least;
}

struct CalibrationPicture {
    const char* name;
    const char* format;
    bool accepted; // what the model decides of it
    std::function<QByteArray()> make;
    bool reference = false; // one of those the time of a step is measured by
    // An arithmetic decoder's cost is not told by the data: such a picture is taken for the
    // costliest of its size and scans, and only a decode past that is a fault.
    bool costliestOfItsSize = false;
};

QByteArray comb(int teeth, const char* style)
{
    QByteArray points;
    for (int tooth = 0; tooth < teeth; ++tooth)
        points += QByteArray::number(tooth * 1000 / teeth) + (tooth % 2 ? ",1000 " : ",0 ");
    return drawingOf(QSize(1000, 1000), "<polyline points=\"" + points + "\" " + style + "/>");
}

QByteArray repeatedElement(const QSize& size, const QByteArray& element, int count, const QByteArray& definitions = QByteArray())
{
    return drawingOf(size, definitions + element.repeated(count));
}

// Pictures of every format and coding Qt reads here, as a camera, an encoder or a drawing program
// makes them, and the bombs whose cost the model tells by each of its steps, sized to decode in some
// milliseconds to a second.
const QVector<CalibrationPicture>& calibrationPictures()
{
    const QSize photo(1200, 900);
    static const QVector<CalibrationPicture> pictures {
        { "JPEG, one Huffman-coded scan", "jpeg", true, [=] { return jpegPhotograph(QSize(2000, 1500), JpegCoding::Huffman, false); }, true },
        { "JPEG, Huffman-coded progressive scans", "jpeg", true, [=] { return jpegPhotograph(QSize(2000, 1500), JpegCoding::Huffman, true); } },
        { "JPEG, one arithmetic-coded scan", "jpeg", true, [=] { return jpegPhotograph(QSize(1024, 768), JpegCoding::Arithmetic, false); } },
        { "JPEG, arithmetic-coded progressive scans", "jpeg", true, [=] { return jpegPhotograph(QSize(1024, 768), JpegCoding::Arithmetic, true); } },
        { "JPEG of 3 megapixels, one arithmetic-coded scan", "jpeg", false, [=] { return jpegPhotograph(QSize(2000, 1500), JpegCoding::Arithmetic, false); } },
        { "JPEG, 200 empty Huffman-coded scans", "jpeg", true, [] { return jpegScans(PictureBomb::JpegEmptyScans, 200); } },
        { "JPEG, 1,855 empty Huffman-coded scans with a restart at every block", "jpeg", false,
            [] { return jpegScans(PictureBomb::JpegRestartEveryBlock, 1855); } },
        { "JPEG, 3 empty arithmetic-coded scans of a flat grey", "jpeg", true, [] { return jpegScans(PictureBomb::JpegArithmeticEmptyScans, 3); }, false,
            true },
        { "JPEG, 1,855 empty arithmetic-coded scans", "jpeg", false, [] { return jpegScans(PictureBomb::JpegArithmeticEmptyScans, 1855); } },
        { "JPEG, 6 arithmetic-coded scans going on with zeros", "jpeg", false, [] { return jpegScans(PictureBomb::JpegArithmeticScans, 1); } },
        { "JPEG, 16 Huffman-coded scans of data", "jpeg", true, [] { return jpegScans(PictureBomb::JpegScansOfData, 16); } },
        { "PNG, grey of 1 bit", "png", true, [=] { return pngPhotograph(QSize(2400, 1800), 0, 1, false); } },
        { "PNG, grey of 1 bit, interlaced", "png", true, [=] { return pngPhotograph(QSize(2400, 1800), 0, 1, true); } },
        { "PNG, grey of 8 bits", "png", true, [=] { return pngPhotograph(photo, 0, 8, false); } },
        { "PNG, grey of 16 bits", "png", true, [=] { return pngPhotograph(photo, 0, 16, false); } },
        { "PNG, RGB of 8 bits", "png", true, [=] { return pngPhotograph(photo, 2, 8, false); }, true },
        { "PNG, RGB of 8 bits, interlaced", "png", true, [=] { return pngPhotograph(photo, 2, 8, true); } },
        { "PNG, RGB of 16 bits", "png", true, [=] { return pngPhotograph(photo, 2, 16, false); } },
        { "PNG, palette of 4 bits", "png", true, [=] { return pngPhotograph(photo, 3, 4, false); } },
        { "PNG, palette of 8 bits, interlaced", "png", true, [=] { return pngPhotograph(photo, 3, 8, true); } },
        { "PNG, grey and alpha of 8 bits", "png", true, [=] { return pngPhotograph(photo, 4, 8, false); } },
        { "PNG, RGBA of 8 bits", "png", true, [=] { return pngPhotograph(photo, 6, 8, false); } },
        { "PNG, RGBA of 8 bits, interlaced", "png", true, [=] { return pngPhotograph(photo, 6, 8, true); } },
        { "PNG, RGBA of 16 bits, interlaced", "png", true, [=] { return pngPhotograph(photo, 6, 16, true); } },
        { "PNG, RGB as Qt writes it", "png", true, [=] { return photograph(QSize(2000, 1500), "PNG", false); } },
        { "PNG, empty chunks", "png", true, [] { return pictureBomb(PictureBomb::PngEmptyChunks, ReplySize); } },
        { "PNG, compressed text", "png", false, [] { return pictureBomb(PictureBomb::PngCompressedText, KiB); } },
        { "GIF, every code a pixel", "gif", true, [=] { return gifPhotograph(photo); }, true },
        { "GIF, 100 frames", "gif", true, [] { return animation(QSize(1000, 750), 100); } },
        { "GIF, codes past the frame", "gif", true, [] { return pictureBomb(PictureBomb::GifCodesPastFrame, 2 * KiB); } },
        { "TIFF, uncompressed", "tiff", true, [=] { return tiffPhotograph(QSize(2000, 1500), 1); } },
        { "TIFF, LZW", "tiff", true, [=] { return tiffPhotograph(photo, 5); }, true },
        { "TIFF, JPEG", "tiff", true, [=] { return tiffPhotograph(photo, 7); } },
        { "TIFF, Deflate", "tiff", true, [=] { return tiffPhotograph(photo, 8); } },
        { "TIFF, PackBits", "tiff", true, [=] { return tiffPhotograph(QSize(2000, 1500), 32773); } },
        { "WebP, lossy", "webp", true, [=] { return photograph(photo, "WEBP", false); }, true },
        { "BMP", "bmp", true, [=] { return photograph(QSize(2000, 1500), "BMP", false); } },
        { "TGA", "tga", true, [] { return pictureBomb(PictureBomb::TgaFillingItsFile, 2 * MiB); } },
        { "drawing, a chart", "svg", true, [] { return ordinaryDrawing(); }, true },
        { "drawing, a comb of 40 teeth filled", "svg", true, [] { return comb(40, "fill=\"#3060a0\""); } },
        { "drawing, a comb of 100 teeth filled", "svg", false, [] { return comb(100, "fill=\"#3060a0\""); } },
        { "drawing, a comb of 300 teeth stroked thinly", "svg", true, [] { return comb(300, "fill=\"none\" stroke=\"red\""); } },
        { "drawing, 40 rectangles across the canvas", "svg", true,
            [] { return repeatedElement(QSize(2000, 2000), "<rect width=\"2000\" height=\"2000\" fill=\"#3060a0\" fill-opacity=\"0.5\"/>", 40); } },
        { "drawing, 20 rectangles through a gradient", "svg", true,
            [] {
                return repeatedElement(QSize(1000, 1000), "<rect width=\"1000\" height=\"1000\" fill=\"url(#g)\"/>", 20,
                    "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/></radialGradient></defs>");
            } },
        { "drawing, 100 circles filled", "svg", true,
            [] { return repeatedElement(QSize(1000, 1000), "<circle cx=\"500\" cy=\"500\" r=\"450\" fill=\"#c03030\"/>", 100); } },
        { "drawing, 100 circles stroked", "svg", true,
            [] {
                return repeatedElement(QSize(1000, 1000), "<circle cx=\"500\" cy=\"500\" r=\"450\" fill=\"none\" stroke=\"red\" stroke-width=\"4\"/>", 100);
            } },
        { "drawing, a wave of 200 curves", "svg", true,
            [] {
                QByteArray curves;
                for (int i = 0; i < 200; ++i)
                    curves += " C" + QByteArray::number(i * 5 + 1) + " 400 " + QByteArray::number(i * 5 + 4) + " 600 " + QByteArray::number(i * 5 + 5) + " 500";
                return drawingOf(QSize(1000, 1000), "<path d=\"M0 500" + curves + "\" fill=\"none\" stroke=\"red\" stroke-width=\"2\"/>");
            } },
        { "drawing, a border of 200 arcs", "svg", true,
            [] {
                QByteArray arcs;
                for (int i = 0; i < 200; ++i)
                    arcs += " A2.5 2.5 0 0 1 " + QByteArray::number(i * 5 + 5) + " 500";
                return drawingOf(QSize(1000, 1000), "<path d=\"M0 500" + arcs + "\" fill=\"#c0d0f0\" stroke=\"red\" stroke-width=\"2\"/>");
            } },
        { "drawing, uses of uses of a small path", "svg", true,
            [] {
                QByteArray body = "<path id=\"u0\" d=\"M0 0 L40 10 L0 20 Z\" fill=\"#3060a0\"/>";
                for (int level = 1; level <= 3; ++level) {
                    body += "<g id=\"u" + QByteArray::number(level) + "\">";
                    for (int i = 0; i < 10; ++i)
                        body += "<use xlink:href=\"#u" + QByteArray::number(level - 1) + "\" x=\"" + QByteArray::number(i * 3) + "\"/>";
                    body += "</g>";
                }
                return drawingOf(QSize(1000, 1000), body);
            } },
    };
    return pictures;
}

// Seconds a step of the model takes here and now: the median over a photograph of each of the
// commonest formats and a chart of what decoding them measures against what the model tells,
// measured again beside each picture, as the machine is as loaded as it is then.
double secondsPerStep()
{
    static const QVector<QPair<QByteArray, const char*>> references = [] {
        QVector<QPair<QByteArray, const char*>> made;
        for (const CalibrationPicture& picture : calibrationPictures()) {
            if (picture.reference)
                made.append({ picture.make(), picture.format });
        }
        return made;
    }();
    QVector<double> ratios;
    for (const auto& reference : references) {
        const PictureCost cost = PictureCost::of(reference.first, reference.second);
        ratios.append(measuredDecode(reference.first, reference.second) / double(cost.passWork() + cost.work()));
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

}

Q_DECLARE_METATYPE(Caller)
Q_DECLARE_METATYPE(PictureCost::Reading)

class tst_PictureCost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusesForTheLimitPassed_data();
    void refusesForTheLimitPassed();
    void keepsEveryCoefficientOfPicturesInScans_data();
    void keepsEveryCoefficientOfPicturesInScans();
    void decodesBombsWithinBounds_data();
    void decodesBombsWithinBounds();
    void callersShowBombsWithinBounds_data();
    void callersShowBombsWithinBounds();
    void readerNamedBySuffixIsMeasuredBeforeItIsAsked();
    void validPicturesStillLoad_data();
    void validPicturesStillLoad();
    void estimatesWhatDecodingTakes_data();
    void estimatesWhatDecodingTakes();
    void costsEachScanByItsCoding_data();
    void costsEachScanByItsCoding();
    void passesEachPixelAsItsReaderDoes_data();
    void passesEachPixelAsItsReaderDoes();
    void costsEachPngPassByItsRows_data();
    void costsEachPngPassByItsRows();
    void readsDrawingNumbersAsTheirGrammar_data();
    void readsDrawingNumbersAsTheirGrammar();
    void costsDrawingsByWhatTheirShapesCover_data();
    void costsDrawingsByWhatTheirShapesCover();
    void drawsWhatUsesNameEachTime();

private:
    QTemporaryDir m_folder;
};

void tst_PictureCost::initTestCase()
{
    QVERIFY(m_folder.isValid());
    for (const char* format : { "svg", "tiff", "webp", "tga", "mng", "icns", "wbmp", "ico" })
        QVERIFY2(QImageReader::supportedImageFormats().contains(format), "Qt's image plug-ins are missing: scripts/setup-debian.sh installs them");
    // What every caller needs beside the picture (fonts, styles, plug-ins) is made here, once, so
    // that a child measures the picture alone.
    const QString picture = m_folder.filePath(QStringLiteral("warm.png"));
    for (const Caller caller : callers) {
        QVERIFY(writeFile(picture, QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC")));
        showAs(caller, m_folder.path(), picture);
    }
    for (const PictureBombKind& kind : pictureBombKinds())
        PictureCost::of(pictureBomb(kind.bomb, 64 * KiB), kind.suffix);
    kelui::SetTargetPath(QString());
}

void tst_PictureCost::refusesForTheLimitPassed_data()
{
    QTest::addColumn<PictureBomb>("bomb");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<PictureCost::Reading>("reading");
    QTest::addColumn<QString>("refusal"); // how the refusal begins; empty when the picture may be decoded

    const auto still = PictureCost::Reading::FirstPicture;
    const auto movie = PictureCost::Reading::EveryFrame;
    const QString pixels = QStringLiteral("it would take \\d+ bytes, more than ");
    const QString metadata = QStringLiteral("what it carries beside its pixels would take ");
    const QString memory = QStringLiteral("it would take \\d+ bytes with what its reader keeps");
    const QString work = QStringLiteral("decoding it would take \\d+ steps of work");
    const QString everything = QStringLiteral("decoding it would take \\d+ steps in all");
    const QString untold = QStringLiteral("what a ");
    const struct {
        PictureBomb bomb;
        const char* format;
        qint64 size;
        PictureCost::Reading reading;
        QString refusal;
    } rows[] = {
        { PictureBomb::PngCompressedText, "png", ReplySize, still, metadata },
        { PictureBomb::PngInternationalText, "png", ReplySize, still, metadata },
        { PictureBomb::PngTextAfterImageData, "png", ReplySize, still, metadata },
        { PictureBomb::PngPlainText, "png", ReplySize, still, metadata },
        { PictureBomb::PngProfiles, "png", ReplySize, still, metadata },
        { PictureBomb::PngImageDataPastRows, "png", ReplySize, still, work },
        { PictureBomb::PngEmptyChunks, "png", ReplySize, still, QString() },
        { PictureBomb::PngEmptyChunks, "png", FileSize, still, work },
        { PictureBomb::PngTextAfterSmallText, "png", 64 * KiB, still, metadata },
        { PictureBomb::PngInterlacedGrain, "png", ReplySize, still, QString() },
        { PictureBomb::PngInterlacedGrain, "png", FileSize, still, everything },
        { PictureBomb::JpegEmptyScans, "jpeg", ReplySize, still, work },
        { PictureBomb::JpegArithmeticEmptyScans, "jpeg", 64 * KiB, still, work },
        { PictureBomb::JpegArithmeticScans, "jpeg", 64 * KiB, still, work },
        { PictureBomb::JpegArithmeticPicture, "jpeg", 64 * KiB, still, work },
        { PictureBomb::JpegScansOfData, "jpeg", ReplySize, still, QString() },
        { PictureBomb::JpegScansOfData, "jpeg", FileSize, still, work },
        { PictureBomb::JpegRestartEveryBlock, "jpeg", 64 * KiB, still, QString() },
        { PictureBomb::JpegRestartEveryBlock, "jpeg", ReplySize, still, work },
        { PictureBomb::JpegComments, "jpeg", ReplySize, still, metadata },
        { PictureBomb::JpegProfileMarkers, "jpeg", ReplySize, still, QString() },
        { PictureBomb::JpegProfileMarkers, "jpeg", FileSize, still, metadata },
        { PictureBomb::GifCodesPastFrame, "gif", ReplySize, still, work },
        { PictureBomb::GifFramesOnLargeScreen, "gif", ReplySize, still, QString() },
        { PictureBomb::GifFramesOnLargeScreen, "gif", FileSize, still, work },
        { PictureBomb::GifFramesOnLargeScreen, "gif", ReplySize, movie, work },
        { PictureBomb::GifLateCodesPastFrame, "gif", ReplySize, still, QString() },
        { PictureBomb::GifLateCodesPastFrame, "gif", ReplySize, movie, work },
        { PictureBomb::GifExtensions, "gif", ReplySize, still, QString() },
        { PictureBomb::GifExtensions, "gif", FileSize, still, work },
        { PictureBomb::GifNamedOtherPicture, "gif", KiB, still, untold },
        { PictureBomb::TiffTagValues, "tiff", FileSize, still, metadata },
        { PictureBomb::TiffJpegStripScans, "tiff", ReplySize, still, work },
        { PictureBomb::TiffLargeTiles, "tiff", 64 * KiB, still, memory },
        { PictureBomb::TiffOldJpeg, "tiff", 64 * KiB, still, untold },
        { PictureBomb::WebpProfile, "webp", FileSize, still, metadata },
        { PictureBomb::WebpFrames, "webp", 64 * KiB, still, memory },
        { PictureBomb::IconClaimingItsResource, "ico", 64 * KiB, still, memory },
        { PictureBomb::IconHoldingTextPng, "ico", ReplySize, still, metadata },
        { PictureBomb::BitmapClaimingPixels, "bmp", 64 * KiB, still, pixels },
        { PictureBomb::TgaFillingItsFile, "tga", ReplySize, still, QString() },
        { PictureBomb::TgaFillingItsFile, "tga", FileSize, still, work },
        { PictureBomb::PnmClaimingPixels, "ppm", 64 * KiB, still, pixels },
        { PictureBomb::XpmClaimingPixels, "xpm", 64 * KiB, still, pixels },
        { PictureBomb::WbmpClaimingPixels, "wbmp", 64 * KiB, still, pixels },
        { PictureBomb::MngFrames, "mng", 64 * KiB, still, untold },
        { PictureBomb::IcnsEntries, "icns", 64 * KiB, still, untold },
        { PictureBomb::DrawingElements, "svg", 64 * KiB, still, work },
        { PictureBomb::DrawingElements, "svg", ReplySize, still, pixels },
        { PictureBomb::DrawingUses, "svg", 64 * KiB, still, work },
        { PictureBomb::DrawingText, "svg", 64 * KiB, still, work },
        { PictureBomb::DrawingText, "svg", KiB, still, work },
        { PictureBomb::DrawingZigzag, "svg", 64 * KiB, still, work },
        { PictureBomb::DrawingComb, "svg", 2 * KiB, still, work },
        { PictureBomb::DrawingFontGlyphs, "svg", 64 * KiB, still, work },
    };
    for (const auto& row : rows) {
        const auto kinds = pictureBombKinds();
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const PictureBombKind& candidate) { return candidate.bomb == row.bomb; });
        QTest::addRow("%s, %s, %s", kind->name, qPrintable(sizeName(row.size)), row.reading == movie ? "every frame" : "first picture")
            << row.bomb << QByteArray(row.format) << row.size << row.reading << row.refusal;
    }
}

// Which limit a bomb passes: the one made for what it does, not another that happens to catch it.
void tst_PictureCost::refusesForTheLimitPassed()
{
    QFETCH(PictureBomb, bomb);
    QFETCH(QByteArray, format);
    QFETCH(qint64, size);
    QFETCH(PictureCost::Reading, reading);
    QFETCH(QString, refusal);

    const PictureCost cost = PictureCost::of(pictureBomb(bomb, size), format, reading);
    if (refusal.isEmpty())
        QCOMPARE(cost.refusal(), QString());
    else
        QVERIFY2(QRegularExpression(QLatin1Char('^') + refusal).match(cost.refusal()).hasMatch(), qPrintable(cost.refusal()));
}

void tst_PictureCost::keepsEveryCoefficientOfPicturesInScans_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<qint64>("kept");

    // The writer samples colour at half the width and height: luma blocks of 16 × 16 pixels
    // rounded up to the sampling, and chroma blocks of their own; 128 bytes a block.
    QImage image(1001, 603, QImage::Format_RGB32);
    image.fill(qRgb(40, 160, 90));
    QByteArray progressive;
    {
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(image));
    }
    // Luma: 126 × 76 blocks (1001 / 8, 603 / 8 rounded up, then to even); chroma: 63 × 38 each.
    QTest::newRow("progressive, colour sampled at half") << progressive << qint64((126 * 76 + 2 * 63 * 38) * 128);
    QByteArray baseline;
    {
        QBuffer buffer(&baseline);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "JPEG"));
    }
    QTest::newRow("one scan") << baseline << qint64(0);
    QByteArray grey;
    {
        QBuffer buffer(&grey);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(image.convertToFormat(QImage::Format_Grayscale8)));
    }
    QTest::newRow("progressive grey") << grey << qint64(126 * 76 * 128);
}

void tst_PictureCost::keepsEveryCoefficientOfPicturesInScans()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(qint64, kept);

    const PictureCost cost = PictureCost::of(jpeg, "jpeg");
    QCOMPARE(cost.refusal(), QString());
    QCOMPARE(cost.size(), QSize(1001, 603));
    QCOMPARE(cost.pictureBytes(), qint64(1001) * 603 * 4);
    QCOMPARE(cost.keptBytes(), kept);
}

void tst_PictureCost::decodesBombsWithinBounds_data()
{
    QTest::addColumn<PictureBomb>("bomb");
    QTest::addColumn<qint64>("size");
    for (const PictureBombKind& kind : pictureBombKinds()) {
        for (const qint64 size : { 64 * KiB, ReplySize, FileSize })
            QTest::addRow("%s, %s", kind.name, qPrintable(sizeName(size))) << kind.bomb << size;
    }
}

void tst_PictureCost::decodesBombsWithinBounds()
{
    QFETCH(PictureBomb, bomb);
    QFETCH(qint64, size);

    const ChildCost cost = costInChild(
        [&](CostMeter& meter) {
            const QByteArray bytes = pictureBomb(bomb, size);
            meter.start();
            const QImage image = kelui::File::DecodeImage(bytes, QStringLiteral("made"));
            return QStringLiteral("%1 x %2 from %3 bytes").arg(image.width()).arg(image.height()).arg(bytes.size());
        },
        MemoryBound, ChildCpuLimitSeconds, ChildWallLimitSeconds);
    verifyWithinBounds(cost);
}

void tst_PictureCost::callersShowBombsWithinBounds_data()
{
    QTest::addColumn<Caller>("caller");
    QTest::addColumn<PictureBomb>("bomb");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<qint64>("size");

    for (const Caller caller : callers) {
        for (const PictureBombKind& kind : pictureBombKinds()) {
            // The movie takes every kind; the others one of each format, and the bombs of frames.
            const bool shown = caller == Caller::BusyMovie || kind.frames || kind.bomb == PictureBomb::PngCompressedText
                || kind.bomb == PictureBomb::PngImageDataPastRows || kind.bomb == PictureBomb::JpegEmptyScans || kind.bomb == PictureBomb::JpegArithmeticScans
                || kind.bomb == PictureBomb::JpegArithmeticPicture || kind.bomb == PictureBomb::GifCodesPastFrame
                || kind.bomb == PictureBomb::GifNamedOtherPicture || kind.bomb == PictureBomb::TiffJpegStripScans
                || kind.bomb == PictureBomb::IconClaimingItsResource || kind.bomb == PictureBomb::TgaFillingItsFile || kind.bomb == PictureBomb::DrawingUses
                || kind.bomb == PictureBomb::DrawingComb;
            if (shown)
                QTest::addRow("%s: %s", callerName(caller), kind.name) << caller << kind.bomb << QString::fromLatin1(kind.suffix) << ReplySize;
        }
    }
    QTest::addRow("picture label: %s, 64 MiB", "PNG image data past its rows")
        << Caller::PictureLabel << PictureBomb::PngImageDataPastRows << QStringLiteral("png") << FileSize;
    QTest::addRow("busy dialog's movie: %s, 64 MiB", "GIF codes past a later frame")
        << Caller::BusyMovie << PictureBomb::GifLateCodesPastFrame << QStringLiteral("gif") << FileSize;
    // Its reader takes a TGA's pixels byte by byte, far slower than one pass over them.
    QTest::addRow("picture label: %s, 64 MiB", "TGA filling its file")
        << Caller::PictureLabel << PictureBomb::TgaFillingItsFile << QStringLiteral("tga") << FileSize;
    // The costliest pass of all a PNG's reader makes, as large as the file may be.
    QTest::addRow("split-count chooser: %s, 64 MiB", "PNG interlaced grain")
        << Caller::SplitCountChooser << PictureBomb::PngInterlacedGrain << QStringLiteral("png") << FileSize;
}

void tst_PictureCost::callersShowBombsWithinBounds()
{
    QFETCH(Caller, caller);
    QFETCH(PictureBomb, bomb);
    QFETCH(QString, suffix);
    QFETCH(qint64, size);

    QTemporaryDir folder(m_folder.filePath(QStringLiteral("run-XXXXXX")));
    QVERIFY(folder.isValid());
    const ChildCost cost = costInChild(
        [&](CostMeter& meter) {
            const QString path = folder.filePath(QStringLiteral("picture.") + suffix);
            if (!writeFile(path, pictureBomb(bomb, size)))
                return QStringLiteral("not written");
            meter.start();
            return showAs(caller, folder.path(), path);
        },
        MemoryBound, ChildCpuLimitSeconds, ChildWallLimitSeconds);
    verifyWithinBounds(cost);
}

// A file's suffix names a reader that reads the bytes as its format, whatever mark they carry, and
// the GIF reader makes its screen while it is only asked whether it can read them. The child has
// room for that screen, so that making it shows in the peak rather than failing unseen.
void tst_PictureCost::readerNamedBySuffixIsMeasuredBeforeItIsAsked()
{
    QTemporaryDir folder(m_folder.filePath(QStringLiteral("run-XXXXXX")));
    QVERIFY(folder.isValid());
    const ChildCost cost = costInChild(
        [&](CostMeter& meter) {
            const QString path = folder.filePath(QStringLiteral("picture.gif"));
            if (!writeFile(path, pictureBomb(PictureBomb::GifNamedOtherPicture, KiB)))
                return QStringLiteral("not written");
            meter.start();
            return showAs(Caller::PictureLabel, folder.path(), path);
        },
        4 * MemoryBound);
    verifyWithinBounds(cost);
}

void tst_PictureCost::validPicturesStillLoad_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<bool>("movie");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");

    const QSize photograph(5472, 3648);
    QTest::newRow("20-megapixel photograph") << QByteArray("JPEG") << false << false << false << photograph << 1;
    QTest::newRow("20-megapixel photograph in progressive scans") << QByteArray("JPEG") << true << false << false << photograph << 1;
    QTest::newRow("20-megapixel PNG") << QByteArray("PNG") << false << false << false << photograph << 1;
    // Four channels a pixel: taken for three, its image data would look like data past its rows.
    QTest::newRow("1,500 x 1,500 PNG with alpha") << QByteArray("PNG") << false << true << false << QSize(1500, 1500) << 1;
    QTest::newRow("1,000-frame GIF, its first picture") << QByteArray("GIF") << false << false << false << QSize(200, 150) << 1000;
    QTest::newRow("1,000-frame GIF as a movie") << QByteArray("GIF") << false << false << true << QSize(200, 150) << 1000;
    QTest::newRow("800 x 600 drawing of a chart") << QByteArray("SVG") << false << false << false << QSize(800, 600) << 1;
}

void tst_PictureCost::validPicturesStillLoad()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, progressive);
    QFETCH(bool, alpha);
    QFETCH(bool, movie);
    QFETCH(QSize, size);
    QFETCH(int, frames);

    const QString path = m_folder.filePath(QStringLiteral("valid.") + QString::fromLatin1(format.toLower()));
    const ChildCost cost = costInChild(
        [&](CostMeter& meter) {
            const QByteArray bytes = format == "GIF" ? animation(size, frames)
                : format == "SVG"                    ? ordinaryDrawing()
                                                     : photograph(size, format, progressive, alpha);
            if (!writeFile(path, bytes))
                return QStringLiteral("not written");
            meter.start();
            if (!movie) {
                const QSize read = kelui::File::ReadImage(path).size();
                const QSize decoded = kelui::File::DecodeImage(bytes, QStringLiteral("made")).size();
                return QStringLiteral("%1 x %2, %3 x %4").arg(read.width()).arg(read.height()).arg(decoded.width()).arg(decoded.height());
            }
            QMovie shown;
            if (!kelui::File::OpenMovie(shown, path))
                return QStringLiteral("refused");
            // Played over and over: once through is enough.
            int shownFrames = 1;
            shown.jumpToFrame(0);
            while (shownFrames < shown.frameCount() && shown.jumpToNextFrame())
                ++shownFrames;
            return QStringLiteral("%1 x %2, %3 frames of %4")
                .arg(shown.currentImage().width())
                .arg(shown.currentImage().height())
                .arg(shownFrames)
                .arg(shown.frameCount());
        },
        MemoryBound, 60);
    QVERIFY2(cost.completed, qPrintable(cost.failure));
    const QString expected = movie ? QStringLiteral("%1 x %2, %3 frames of %3").arg(size.width()).arg(size.height()).arg(frames)
                                   : QStringLiteral("%1 x %2, %1 x %2").arg(size.width()).arg(size.height());
    QCOMPARE(cost.report, expected);
    if (memoryMeasurable())
        QVERIFY2(cost.peakBytes <= MemoryBound, qPrintable(costText(cost)));
}

void tst_PictureCost::estimatesWhatDecodingTakes_data()
{
    QTest::addColumn<int>("picture");
    for (int picture = 0; picture < calibrationPictures().size(); ++picture)
        QTest::newRow(calibrationPictures()[picture].name) << picture;
}

// The model's steps, calibrated against decodes: what it tells of a picture of each format and
// coding, its pass and its work, against what decoding the picture measures, in the time a step
// takes in this very run. Neither a decode ten times what the model tells gets through, nor a
// decode a tenth of it is refused for it; and what the model decides of each picture is pinned.
void tst_PictureCost::estimatesWhatDecodingTakes()
{
    QFETCH(int, picture);

    const CalibrationPicture& calibration = calibrationPictures()[picture];
    const QByteArray bytes = calibration.make();
    const PictureCost cost = PictureCost::of(bytes, calibration.format);
    QVERIFY2(cost.isKnown(), qPrintable(cost.refusal()));
    QCOMPARE(cost.refusal().isEmpty(), calibration.accepted);
    const double measured = measuredDecode(bytes, calibration.format);
    const double estimated = double(cost.passWork() + cost.work()) * secondsPerStep();
    const QString figures = QStringLiteral("%1 steps (%2 s as steps take here), decoded in %3 s: %4")
                                .arg(cost.passWork() + cost.work())
                                .arg(estimated)
                                .arg(measured)
                                .arg(cost.refusal());
    qInfo("%s", qPrintable(figures));
    // A walk stops where it passes a limit: of a picture refused, the model tells the least it takes.
    if (calibration.accepted)
        QVERIFY2(measured <= estimated * CalibrationFactor, qPrintable(figures));
    if (!calibration.costliestOfItsSize)
        QVERIFY2(estimated <= measured * CalibrationFactor, qPrintable(figures));
}

void tst_PictureCost::costsEachScanByItsCoding_data()
{
    QTest::addColumn<PictureBomb>("scans");
    QTest::addColumn<qint64>("steps"); // what each more repetition of the scans adds

    // Each scan begun (2,000), its marker (200) and its header (8 bytes, 1 a byte), and each of
    // its blocks visited (16); a restart at every block (40 each); an arithmetic decoder deciding
    // every coefficient a refinement scan names (10 each) or a first scan does (120 each).
    QTest::newRow("empty Huffman-coded scan of 2048 x 2048") << PictureBomb::JpegEmptyScans << qint64(2208 + 65536 * 16);
    QTest::newRow("empty Huffman-coded scan, a restart at every block") << PictureBomb::JpegRestartEveryBlock << qint64(2208 + 16384 * (16 + 40));
    QTest::newRow("empty arithmetic-coded refinement scan") << PictureBomb::JpegArithmeticEmptyScans << qint64(2208 + 16384 * (16 + 63 * 10));
}

// The deterministic side of the calibration: what a scan of each coding adds, whatever its data.
void tst_PictureCost::costsEachScanByItsCoding()
{
    QFETCH(PictureBomb, scans);
    QFETCH(qint64, steps);

    const PictureCost two = PictureCost::of(jpegScans(scans, 2), "jpeg");
    const PictureCost three = PictureCost::of(jpegScans(scans, 3), "jpeg");
    QCOMPARE(three.refusal(), QString());
    QCOMPARE(three.work() - two.work(), steps);
    QCOMPARE(three.passWork(), two.passWork());
}

void tst_PictureCost::passesEachPixelAsItsReaderDoes_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<qint64>("steps"); // a pixel

    // A pixel decoded and converted by the costliest of the readers measured, by a JPEG's beside
    // what its scans count, stored as it is shown, or cleared on a drawing's canvas.
    const QSize size(160, 120);
    QTest::newRow("GIF") << gifPhotograph(size) << QByteArray("gif") << qint64(16);
    QTest::newRow("WebP") << photograph(size, "WEBP", false) << QByteArray("webp") << qint64(16);
    QTest::newRow("TIFF in LZW") << tiffPhotograph(size, 5) << QByteArray("tiff") << qint64(16);
    QTest::newRow("JPEG") << jpegPhotograph(size, JpegCoding::Huffman, true) << QByteArray("jpeg") << qint64(8);
    QTest::newRow("TIFF uncompressed") << tiffPhotograph(size, 1) << QByteArray("tiff") << qint64(4);
    QTest::newRow("TIFF in PackBits") << tiffPhotograph(size, 32773) << QByteArray("tiff") << qint64(4);
    QTest::newRow("BMP") << photograph(size, "BMP", false) << QByteArray("bmp") << qint64(4);
    QTest::newRow("drawing") << drawingOf(size, QByteArray()) << QByteArray("svg") << qint64(2);
}

// The deterministic side of each format's pass.
void tst_PictureCost::passesEachPixelAsItsReaderDoes()
{
    QFETCH(QByteArray, picture);
    QFETCH(QByteArray, format);
    QFETCH(qint64, steps);

    const PictureCost cost = PictureCost::of(picture, format);
    QCOMPARE(cost.refusal(), QString());
    QCOMPARE(cost.passWork(), qint64(160) * 120 * steps);
}

void tst_PictureCost::costsEachPngPassByItsRows_data()
{
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<qint64>("pass"); // of a picture of 64 x 48 stored, without its zlib stream's header and check

    // Each pixel converted (6 steps at 8 bits a sample or more, as many eighths at fewer), each byte
    // of the rows unfiltered (4) and copied out of the stream once as the walk inflates it and once
    // as the reader does (1 each); interlaced, each pixel and byte put in place (2 and 3).
    const auto pass = [](int depth, qint64 rows, bool interlaced) {
        const qint64 pixels = 64 * 48;
        return pixels * 6 * qMin(depth, 8) / 8 + rows * 4 + 2 * rows + (interlaced ? pixels * 2 + rows * 3 : 0);
    };
    QTest::newRow("grey of 1 bit") << 0 << 1 << false << pass(1, 48 * 9, false);
    QTest::newRow("grey of 16 bits") << 0 << 16 << false << pass(16, 48 * 129, false);
    QTest::newRow("RGB of 8 bits") << 2 << 8 << false << pass(8, 48 * 193, false);
    QTest::newRow("palette of 4 bits") << 3 << 4 << false << pass(4, 48 * 33, false);
    QTest::newRow("grey and alpha of 8 bits") << 4 << 8 << false << pass(8, 48 * 129, false);
    QTest::newRow("RGBA of 8 bits") << 6 << 8 << false << pass(8, 48 * 257, false);
    // Adam7's seven passes: 6, 6, 6, 12, 12, 24 and 24 rows of 8, 8, 16, 16, 32, 32 and 64 pixels.
    const qint64 interlacedRows = 6 * (1 + 32) + 6 * (1 + 32) + 6 * (1 + 64) + 12 * (1 + 64) + 12 * (1 + 128) + 24 * (1 + 128) + 24 * (1 + 256);
    QTest::newRow("RGBA of 8 bits, interlaced") << 6 << 8 << true << pass(8, interlacedRows, true);
}

// The deterministic side of a PNG's pass: what its rows cost, whatever they hold; what a block of
// codes costs beside a stored one, decoded twice, 12 steps a byte each time.
void tst_PictureCost::costsEachPngPassByItsRows()
{
    QFETCH(int, colourType);
    QFETCH(int, depth);
    QFETCH(bool, interlaced);
    QFETCH(qint64, pass);

    const QSize size(64, 48);
    const PictureCost stored = PictureCost::of(pngPhotograph(size, colourType, depth, interlaced, true), "png");
    QCOMPARE(stored.refusal(), QString());
    // The zlib stream's header and check are read as codes: six bytes at the most.
    QVERIFY2(stored.passWork() >= pass && stored.passWork() <= pass + 2 * 12 * 6, qPrintable(QStringLiteral("%1 against %2").arg(stored.passWork()).arg(pass)));
    const QByteArray deflated = pngPhotograph(size, colourType, depth, interlaced);
    const qint64 imageData = qFromBigEndian<quint32>(deflated.constData() + deflated.indexOf("IDAT") - 4);
    const PictureCost coded = PictureCost::of(deflated, "png");
    // The stream's header, check and blocks' headers, some bytes in all, are told as either.
    QVERIFY2(qAbs(coded.passWork() - stored.passWork() - 2 * 12 * imageData) <= 2 * 12 * 16,
        qPrintable(QStringLiteral("%1 against %2 with %3 bytes of codes").arg(coded.passWork()).arg(stored.passWork()).arg(imageData)));
}

void tst_PictureCost::readsDrawingNumbersAsTheirGrammar_data()
{
    QTest::addColumn<QByteArray>("points");
    QTest::addColumn<QByteArray>("same"); // the same points, written otherwise

    QTest::newRow("decimals") << QByteArray("0,0 10.5,300 20.25,0") << QByteArray("0 0 10.5 300 20.25 0");
    QTest::newRow("a second point ends a number") << QByteArray("0,0 1.5.5 300,0") << QByteArray("0,0 1.5,0.5 300,0");
    QTest::newRow("a sign begins a number") << QByteArray("0,0 300-1-2,0") << QByteArray("0,0 300,-1 -2,0");
    QTest::newRow("exponents") << QByteArray("0,0 1e2,3E2 2.5e+2,-0") << QByteArray("0,0 100,300 250,0");
    QTest::newRow("exponent of a negative power") << QByteArray("0,0 3e2,1e-1") << QByteArray("0,0 300,0.1");
    QTest::newRow("signs and points") << QByteArray("+0-.5 +300.,.5") << QByteArray("0 -0.5 300 0.5");
}

// A line read with each number where the grammar puts it costs as the same line written plainly;
// a digit or point taken for a number of its own would move its points.
void tst_PictureCost::readsDrawingNumbersAsTheirGrammar()
{
    QFETCH(QByteArray, points);
    QFETCH(QByteArray, same);

    const auto line = [](const QByteArray& list) {
        return PictureCost::of(drawingOf(QSize(400, 400), "<polyline points=\"" + list + "\" fill=\"#3060a0\" stroke=\"red\" stroke-width=\"3\"/>"), "svg");
    };
    QCOMPARE(line(points).refusal(), QString());
    QCOMPARE(line(points).work(), line(same).work());
    // The same numbers shifted by one are another line.
    QVERIFY(line(points).work() != line("0 " + same + " 0").work());
}

void tst_PictureCost::costsDrawingsByWhatTheirShapesCover_data()
{
    QTest::addColumn<QByteArray>("small");
    QTest::addColumn<int>("segments"); // of the small one
    QTest::addColumn<QByteArray>("large"); // the same shape covering more of the canvas, or drawn more

    const auto line = [](const char* points, const char* style) { return "<polyline points=\"" + QByteArray(points) + "\" fill=\"none\" " + style + "/>"; };
    const QByteArray unstroked = line("0,0 500,500", "");
    QTest::newRow("a longer line") << line("0,0 10,10", "stroke=\"red\" stroke-width=\"3\"") << 1 << line("0,0 900,900", "stroke=\"red\" stroke-width=\"3\"");
    QTest::newRow("a larger circle") << QByteArray("<circle cx=\"500\" cy=\"500\" r=\"10\"/>") << 4 << QByteArray("<circle cx=\"500\" cy=\"500\" r=\"400\"/>");
    QTest::newRow("a rectangle scaled up") << QByteArray("<rect width=\"10\" height=\"10\"/>") << 4
                                           << QByteArray("<g transform=\"scale(50)\"><rect width=\"10\" height=\"10\"/></g>");
    QTest::newRow("a line scaled up by a matrix") << line("0,0 10,10", "stroke=\"red\" stroke-width=\"3\"") << 1
                                                  << "<g transform=\"matrix(90 0 0 90 0 0)\">" + line("0,0 10,10", "stroke=\"red\" stroke-width=\"3\"")
            + "</g>";
    QTest::newRow("a line turned") << line("0,0 10,0", "stroke=\"red\" stroke-width=\"3\"") << 1
                                   << "<g transform=\"rotate(30), skewY(80)\">" + line("0,0 10,0", "stroke=\"red\" stroke-width=\"3\"") + "</g>";
    QTest::newRow("a path of larger curves") << QByteArray("<path d=\"M0 0 C10 0 10 10 0 10\"/>") << 1 << QByteArray("<path d=\"M0 0 C900 0 900 900 0 900\"/>");
    QTest::newRow("a larger arc") << QByteArray("<path d=\"M0 0 a5 5 0 1 1 10 0\"/>") << 1 << QByteArray("<path d=\"M0 0 a400 400 0 1 1 800 0\"/>");
    QTest::newRow("a view box shown larger") << QByteArray("<rect width=\"10\" height=\"10\" transform=\"rotate(1)\"/>") << 4
                                             << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 20 20\">"
                                                           "<rect width=\"10\" height=\"10\" transform=\"rotate(1)\"/></svg>");
    QTest::newRow("a stroke its style gives") << unstroked << 1 << line("0,0 500,500", "style=\"stroke: red; stroke-width: 40\"");
    QTest::newRow("a stroke a style sheet gives") << unstroked << 1 << QByteArray("<style>polyline { stroke: red; stroke-width: 40px }</style>") + unstroked;
    QTest::newRow("a stroke a group gives") << unstroked << 1 << "<g stroke=\"red\" stroke-width=\"40\">" + unstroked + "</g>";
    QTest::newRow("a stroke a use gives")
        << QByteArray("<defs><polyline id=\"p\" points=\"0,0 500,500\" fill=\"none\"/></defs><use xlink:href=\"#p\"/>") << 1
        << QByteArray("<defs><polyline id=\"p\" points=\"0,0 500,500\" fill=\"none\"/></defs><use xlink:href=\"#p\" stroke=\"red\" stroke-width=\"40\"/>");
    QTest::newRow("a fill through a gradient") << QByteArray("<rect width=\"1000\" height=\"1000\" fill=\"red\"/>") << 4
                                               << QByteArray("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                                                             "<stop offset=\"1\" stop-color=\"blue\"/></linearGradient></defs>"
                                                             "<rect width=\"1000\" height=\"1000\" fill=\"url(#g)\"/>");
    QTest::newRow("more edges across the same rows") << comb(10, "fill=\"blue\"") << 10 << comb(40, "fill=\"blue\"");
}

// What a shape costs grows with what it covers of the canvas: not the whole canvas a segment,
// and not nothing for what a transform, a style or a use makes of it.
void tst_PictureCost::costsDrawingsByWhatTheirShapesCover()
{
    QFETCH(QByteArray, small);
    QFETCH(int, segments);
    QFETCH(QByteArray, large);

    const auto document = [](const QByteArray& shape) { return shape.startsWith("<svg") ? shape : drawingOf(QSize(1000, 1000), shape); };
    const PictureCost smaller = PictureCost::of(document(small), "svg");
    const PictureCost larger = PictureCost::of(document(large), "svg");
    QCOMPARE(smaller.refusal(), QString());
    QVERIFY2(larger.work() > 2 * smaller.work(), qPrintable(QStringLiteral("%1 against %2 steps").arg(larger.work()).arg(smaller.work())));
    // Far less than a segment crossing the whole canvas, as each once counted.
    QVERIFY2(smaller.work() < qint64(segments) * 1000 * 1000, qPrintable(QString::number(smaller.work())));
}

// A use draws what it names once more, and a use of a group of uses draws each of theirs again.
void tst_PictureCost::drawsWhatUsesNameEachTime()
{
    const QByteArray path = "<path id=\"u0\" d=\"M0 0 L400 100 L0 200 Z\" fill=\"#3060a0\" stroke=\"red\" stroke-width=\"3\"/>";
    QByteArray nested = path;
    for (int level = 1; level <= 2; ++level) {
        nested += "<g id=\"u" + QByteArray::number(level) + "\">";
        for (int i = 0; i < 10; ++i)
            nested += "<use xlink:href=\"#u" + QByteArray::number(level - 1) + "\" x=\"" + QByteArray::number(i * 50) + "\"/>";
        nested += "</g>";
    }
    const PictureCost once = PictureCost::of(drawingOf(QSize(1000, 1000), path), "svg");
    const PictureCost drawnAgain = PictureCost::of(drawingOf(QSize(1000, 1000), nested), "svg");
    // The path, ten uses of it, and ten uses of those: 111 paths.
    QVERIFY2(drawnAgain.work() > 100 * once.work(), qPrintable(QStringLiteral("%1 against %2 steps").arg(drawnAgain.work()).arg(once.work())));
    QVERIFY2(drawnAgain.work() < 120 * once.work(), qPrintable(QStringLiteral("%1 against %2 steps").arg(drawnAgain.work()).arg(once.work())));
    // A use drawing it larger draws it larger.
    const PictureCost scaled = PictureCost::of(drawingOf(QSize(1000, 1000), path + "<use xlink:href=\"#u0\" transform=\"scale(2)\"/>"), "svg");
    QVERIFY2(scaled.work() > 3 * once.work(), qPrintable(QStringLiteral("%1 against %2 steps").arg(scaled.work()).arg(once.work())));
}

QTEST_MAIN(tst_PictureCost)
#include "tst_PictureCost.moc"
