// The cost model of pictures read from outside: every format's bombs are refused or bounded before
// they are decoded, through File::DecodeImage() and through every widget that shows a picture from a
// file, measured in a child process under an address-space limit; valid photographs and long
// animations still load.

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
    const QString work = QStringLiteral("decoding it would take ");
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
        { PictureBomb::JpegEmptyScans, "jpeg", ReplySize, still, work },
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
        MemoryBound);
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
                || kind.bomb == PictureBomb::PngImageDataPastRows || kind.bomb == PictureBomb::JpegEmptyScans || kind.bomb == PictureBomb::GifCodesPastFrame
                || kind.bomb == PictureBomb::GifNamedOtherPicture || kind.bomb == PictureBomb::TiffJpegStripScans
                || kind.bomb == PictureBomb::IconClaimingItsResource || kind.bomb == PictureBomb::TgaFillingItsFile || kind.bomb == PictureBomb::DrawingUses;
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
        MemoryBound);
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
    QTest::addColumn<bool>("movie");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");

    const QSize photograph(5472, 3648);
    QTest::newRow("20-megapixel photograph") << QByteArray("JPEG") << false << false << photograph << 1;
    QTest::newRow("20-megapixel photograph in progressive scans") << QByteArray("JPEG") << true << false << photograph << 1;
    QTest::newRow("20-megapixel PNG") << QByteArray("PNG") << false << false << photograph << 1;
    QTest::newRow("1,000-frame GIF, its first picture") << QByteArray("GIF") << false << false << QSize(200, 150) << 1000;
    QTest::newRow("1,000-frame GIF as a movie") << QByteArray("GIF") << false << true << QSize(200, 150) << 1000;
}

void tst_PictureCost::validPicturesStillLoad()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, progressive);
    QFETCH(bool, movie);
    QFETCH(QSize, size);
    QFETCH(int, frames);

    const QString path = m_folder.filePath(QStringLiteral("valid.") + QString::fromLatin1(format.toLower()));
    const ChildCost cost = costInChild(
        [&](CostMeter& meter) {
            const QByteArray bytes = format == "GIF" ? animation(size, frames) : photograph(size, format, progressive);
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

QTEST_MAIN(tst_PictureCost)
#include "tst_PictureCost.moc"
