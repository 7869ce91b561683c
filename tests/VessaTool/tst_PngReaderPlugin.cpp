// The run folder's PNG plug-in: reading the skin's pictures loads no other image-format plug-in,
// a picture read through it is the picture that was written, and a picture that would cost its
// reader far more than it shows is refused before Qt's reader sees it.

#include "ChildCost.h"
#include "Core/PictureCost.h"
#include "PictureBombs.h"

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

QImage picture(QImage::Format format, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2D, 0x8C, 0xF0, 200));
    painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1));
    painter.end();
    return format == QImage::Format_Indexed8 ? image.convertToFormat(format, Qt::ThresholdDither) : image.convertToFormat(format);
}

}

class tst_PngReaderPlugin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void skinPicturesLoadNoOtherFormatPlugin();
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void iconsFromFilesHoldTheirPicture();
    void builtInPicturesTellTheSizeQtsReaderTells_data();
    void builtInPicturesTellTheSizeQtsReaderTells();
    void measuresEveryPictureFirst_data();
    void measuresEveryPictureFirst();

private:
    QString writePicture(const QString& name, const QImage& image);
    QTemporaryDir dir;
};

void tst_PngReaderPlugin::initTestCase()
{
    QVERIFY(dir.isValid());
    // As the tool does: its plug-ins folder among the library paths before the first picture.
    QCoreApplication::addLibraryPath(QStringLiteral(PLUGIN_ROOT));
}

void tst_PngReaderPlugin::skinPicturesLoadNoOtherFormatPlugin()
{
    // First of all: writing a PNG, Qt asks every plug-in whether it writes PNG.
    QPluginLoader skin(QStringLiteral(PLUGIN_ROOT "/skins/libCommonSkin.so"));
    QVERIFY2(skin.instance(), qPrintable(skin.errorString()));
    const QString windowIcon = QStringLiteral(":/kelui/complex/Images/System/Complex/calculate.png");
    // As the style sheets and the window icon read them.
    const QIcon icon(windowIcon);
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(64, 64) }));
    QVERIFY(!icon.pixmap(QSize(64, 64)).isNull());
    QImageReader reader(windowIcon);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(64, 64));
    QVERIFY(!reader.read().isNull());
    QVERIFY(!QPixmap(QStringLiteral(":/MovraDesk/Qss/Images/search_disabled.png")).isNull());

    const QByteArray mapped = mappedFiles();
    QVERIFY(mapped.contains("libVessaPngReader"));
    QVERIFY2(!mapped.contains("imageformats/libq"), mapped.constData());
}

// A built-in picture's size comes from its header; a header that is not whole and sound goes to
// Qt's reader as before, which tells no size.
void tst_PngReaderPlugin::builtInPicturesTellTheSizeQtsReaderTells_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sound") << QStringLiteral(":/pictureheaders/sound.png") << QSize(3, 2);
    QTest::newRow("header's check sum wrong") << QStringLiteral(":/pictureheaders/header-check-sum-wrong.png") << QSize();
    QTest::newRow("no width") << QStringLiteral(":/pictureheaders/no-width.png") << QSize();
    QTest::newRow("a bit depth its colour type has not") << QStringLiteral(":/pictureheaders/bit-depth-3.png") << QSize();
    QTest::newRow("a palette picture without its palette") << QStringLiteral(":/pictureheaders/palette-without-plte.png") << QSize();
    QTest::newRow("a chunk before the data with its check sum wrong") << QStringLiteral(":/pictureheaders/palette-check-sum-wrong.png") << QSize();
    QTest::newRow("a text before the data") << QStringLiteral(":/pictureheaders/text-before-data.png") << QSize(3, 2);
    // Every picture of the skin, as its style sheets and windows ask for them.
    QPluginLoader skin(QStringLiteral(PLUGIN_ROOT "/skins/libCommonSkin.so"));
    QVERIFY2(skin.instance(), qPrintable(skin.errorString()));
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/"), { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++pictures) {
        const QString path = it.next();
        if (!path.startsWith(QLatin1String(":/pictureheaders/")))
            QTest::newRow(qPrintable(path)) << path << QImage(path).size();
    }
    QVERIFY(pictures > 100);
}

void tst_PngReaderPlugin::builtInPicturesTellTheSizeQtsReaderTells()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    const QImage read = reader.read();
    if (size.isValid())
        QCOMPARE(read.size(), size);
    else
        QVERIFY(read.isNull());
}

QString tst_PngReaderPlugin::writePicture(const QString& name, const QImage& image)
{
    const QString path = dir.filePath(name);
    return image.save(path, "png") ? path : QString();
}

void tst_PngReaderPlugin::readsBackWhatWasWritten_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("scaled");
    QTest::newRow("colour with alpha") << int(QImage::Format_ARGB32) << QSize(64, 64) << QSize();
    QTest::newRow("colour") << int(QImage::Format_RGB32) << QSize(37, 21) << QSize();
    QTest::newRow("palette") << int(QImage::Format_Indexed8) << QSize(16, 16) << QSize();
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << QSize(9, 30) << QSize();
    QTest::newRow("one pixel") << int(QImage::Format_ARGB32) << QSize(1, 1) << QSize();
    QTest::newRow("scaled on reading") << int(QImage::Format_ARGB32) << QSize(64, 64) << QSize(16, 16);
}

void tst_PngReaderPlugin::readsBackWhatWasWritten()
{
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(QSize, scaled);
    const QImage written = picture(QImage::Format(format), size);
    const QString path = writePicture(QStringLiteral("%1.png").arg(QTest::currentDataTag()), written);
    QVERIFY(!path.isEmpty());

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), size);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    const QImage read = reader.read();
    QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
    if (scaled.isValid()) {
        // Qt's PNG reader scales in its own way, which is not QImage::scaled()'s.
        QCOMPARE(read.size(), scaled);
    } else {
        QCOMPARE(read.size(), written.size());
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), written.convertToFormat(QImage::Format_ARGB32));
    }
    // A PNG holds one picture: a second read ends.
    QVERIFY(!reader.canRead());
    QVERIFY(reader.read().isNull());
}

void tst_PngReaderPlugin::iconsFromFilesHoldTheirPicture()
{
    const QImage written = picture(QImage::Format_ARGB32, QSize(48, 48));
    const QString path = writePicture(QStringLiteral("icon.png"), written);
    QVERIFY(!path.isEmpty());
    // Qt's icons read a file until no picture is left.
    const QIcon icon(path);
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(48, 48) }));
    QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32), written);
    // A file whose name does not say PNG is known by its content.
    const QString unnamed = dir.filePath(QStringLiteral("icon.picture"));
    QVERIFY(QFile::copy(path, unnamed));
    QCOMPARE(QImage(unnamed).convertToFormat(QImage::Format_ARGB32), written);
}

void tst_PngReaderPlugin::measuresEveryPictureFirst_data()
{
    QTest::addColumn<PictureBomb>("bomb");
    QTest::newRow("compressed text") << PictureBomb::PngCompressedText;
    QTest::newRow("text after the image data") << PictureBomb::PngTextAfterImageData;
    QTest::newRow("colour profiles") << PictureBomb::PngProfiles;
    QTest::newRow("image data past the rows") << PictureBomb::PngImageDataPastRows;
}

// As the style sheets, icons and pixmaps of the whole program read pictures: Qt's own calls.
void tst_PngReaderPlugin::measuresEveryPictureFirst()
{
    QFETCH(PictureBomb, bomb);
    const QString path = dir.filePath(QStringLiteral("bomb.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(pictureBomb(bomb, 4 * 1024 * 1024)) > 0);
    }
    const ChildCost cost = costInChild(
        [&](CostMeter& meter) {
            static QStringList warnings;
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtWarningMsg)
                    warnings.append(message);
            });
            meter.start();
            QImageReader reader(path);
            const bool sized = reader.size().isValid();
            const bool read = !reader.read().isNull();
            const bool pixmap = !QPixmap(path).isNull();
            const bool icon = !QIcon(path).pixmap(QSize(16, 16)).isNull();
            return QStringLiteral("%1 %2 %3 %4 %5").arg(sized).arg(read).arg(pixmap).arg(icon).arg(warnings.value(0));
        },
        kelui::PictureCost::MemoryLimit + 64 * 1024 * 1024);
    QVERIFY2(cost.completed, qPrintable(cost.failure));
    QVERIFY2(cost.cpuSeconds <= 1.0, qPrintable(QStringLiteral("%1 s").arg(cost.cpuSeconds)));
    if (memoryMeasurable())
        QVERIFY2(cost.peakBytes <= kelui::PictureCost::MemoryLimit + 64 * 1024 * 1024, qPrintable(QString::number(cost.peakBytes)));
    QVERIFY2(cost.report.startsWith(QStringLiteral("0 0 0 0 Picture %1 not decoded: ").arg(path)), qPrintable(cost.report));
}

QTEST_MAIN(tst_PngReaderPlugin)
#include "tst_PngReaderPlugin.moc"
