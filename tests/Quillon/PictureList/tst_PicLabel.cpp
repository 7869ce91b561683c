#include "PictureList/PicLabel.h"

#include "Core/File.h"
#include "SpecialFiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

using kelui::EditablePicLabel;
using kelui::PicLabel;

class tst_PicLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void animationFrames_data();
    void animationFrames();
    void takesPicturesThatExist();
    void readsThePathItChecked();
    void decodesAtTheShownSize();
    void decodesTallGifHeadersAtTheShownSize();
    void refusesGifScreensPastTheBound();
    void refusesPicturesPastTheBound();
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

    label.PutPicture(4, dir.filePath(QStringLiteral("missing.png")));
    QCOMPARE(label.GetLsh(), 4u);
    QCOMPARE(label.GetPicturePath(), path);
    QCOMPARE(label.GetPixmap().size(), QSize(8, 6));

    QPixmap blue(20, 10);
    blue.fill(Qt::blue);
    label.PutPicture(5, blue);
    QCOMPARE(label.size(), QSize(20, 10));
}

namespace {

QRgb centreOf(const QPixmap& pixmap) { return pixmap.toImage().pixel(pixmap.width() / 2, pixmap.height() / 2); }

bool savePicture(const QString& path, const QSize& size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

}

void tst_PicLabel::readsThePathItChecked()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a")));
    QVERIFY(savePicture(dir.filePath(QStringLiteral("a/b.png")), QSize(8, 6), Qt::red));
    const QString backslashed = dir.filePath(QStringLiteral("a\\b.png"));
    QVERIFY(savePicture(backslashed, QSize(8, 6), Qt::blue));

    PicLabel label;
    label.PutPicture(1, backslashed);
    QCOMPARE(label.GetPicturePath(), backslashed);
    QCOMPARE(centreOf(label.GetPixmap()), QColor(Qt::blue).rgb());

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
    label.resize(200, 150);
    QCOMPARE(label.GetPixmap().size(), QSize(200, 150));
    label.resize(1000, 100);
    QCOMPARE(label.GetPixmap().size(), QSize(400, 100));
    QCOMPARE(centreOf(label.GetPixmap()), QColor(Qt::green).rgb());
}

void tst_PicLabel::decodesTallGifHeadersAtTheShownSize()
{
    // A one-pixel picture whose header claims a screen of 1 x 36865: the GIF reader decodes the
    // whole screen whatever size it is asked for.
    const QByteArray gif = QByteArray::fromHex("474946383961"
                                               "01000190800000"
                                               "000000ffffff"
                                               "2c000000000100010000"
                                               "0202440100"
                                               "3b");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tall.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(gif), qint64(gif.size()));
    file.close();

    PicLabel label;
    label.resize(160, 120);
    label.PutPicture(1, path);
    const QSize shown = label.GetPixmap().size();
    QVERIFY2(shown.width() <= 160 && shown.height() <= 120, qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
}

void tst_PicLabel::refusesGifScreensPastTheBound()
{
    // A one-pixel frame on a screen of 8193 x 27393: the reader names the frame, allocates the screen.
    const QByteArray gif = QByteArray::fromHex("474946383961"
                                               "0120016b800000"
                                               "000000ffffff"
                                               "2c000000000100010000"
                                               "0202440100"
                                               "3b");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(gif), qint64(gif.size()));
    file.close();

    PicLabel label;
    label.resize(160, 120);
    label.PutPicture(1, path);
    QVERIFY(label.GetPixmap().isNull());
}

void tst_PicLabel::refusesPicturesPastTheBound()
{
    // One bit a pixel: a file of a few kilobytes that decodes to hundreds of megabytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    const int side = 8193;
    QVERIFY(qint64(side) * side > PicLabel::MaxPicturePixels);
    {
        QImage huge(side, side, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(path, "PNG"));
    }
    QVERIFY(QFileInfo(path).size() < 1024 * 1024);

    PicLabel label;
    label.resize(100, 80);
    label.PutPicture(1, path);
    QCOMPARE(label.GetPicturePath(), path);
    QVERIFY(label.GetPixmap().isNull());
}

void tst_PicLabel::readsOnlyRegularFiles_data() { addSpecialFileRows(); }

void tst_PicLabel::readsOnlyRegularFiles()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    // Opening a FIFO to read waits for a writer that never comes; a device never ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("special.png"));
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "PNG"));
    // Bytes after the picture's end are no part of it.
    const SpecialFileAt special(kind, path, png, kelui::File::PictureLimit, '\0');
    QVERIFY(special.isMade());
    PicLabel label;
    label.resize(8, 6);
    label.PutPicture(1, path);
    QCOMPARE(label.GetPicturePath(), path);
    expectRefusal(kind, read, QStringLiteral("special.png"));
    QCOMPARE(label.GetPixmap().size(), read ? QSize(8, 6) : QSize(0, 0));
}

void tst_PicLabel::pictureRectFollowsTheCaption()
{
    PicLabel label(4, 3, 2, 1);
    label.resize(100, 80);
    QCOMPARE(label.PictureRect(), QRect(4, 3, 94, 76));
    label.SetText(QStringLiteral("Gate"));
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
    shown.setHtml(label.toolTip());
    QCOMPARE(shown.toPlainText(), markup);
    label.SetTips(QStringLiteral("other"));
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
    QCOMPARE(changed.count(), 1);
    kelui::PicBaseLabel base;
    base.SetChckBoxState(true);
    QVERIFY(!base.GetChckBoxState());
}

void tst_PicLabel::pressesReachTheParent()
{
    struct Parent : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } parent;
    parent.resize(200, 200);
    auto* label = new PicLabel(&parent);
    label->setGeometry(10, 10, 100, 80);
    label->PutPicture(7, QString());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(label, &PicLabel::SignalPicLabelClicked);
    QSignalSpy doubled(label, &PicLabel::SignalDoubleClicked);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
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
    QVERIFY(label.grab().toImage().pixelColor(0, 20) != QColor(255, 255, 0));
    label.SetSelected(true);
    QCOMPARE(label.grab().toImage().pixelColor(0, 20), QColor(255, 255, 0));
    label.SetSelColor(Qt::blue);
    QCOMPARE(label.grab().toImage().pixelColor(0, 20), QColor(Qt::blue));
}

QTEST_MAIN(tst_PicLabel)
#include "tst_PicLabel.moc"
