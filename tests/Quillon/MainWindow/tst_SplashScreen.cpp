/*
 * Checks where and in which colour the splash screen writes its version and message, by rendering
 * it over a plain white picture and measuring the pixels of the text colour. SetVersionInfo() or
 * SetMessageInfo() comes first, then grab() renders the widget without showing it, and inkBox()
 * reduces the image to one rectangle to compare with the expected band.
 */
#include "MainWindow/SplashScreen.h"

#include <QTest>

namespace {

// The bounding box of the pixels in `colour`, give or take anti-aliasing.
QRect inkBox(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A pixel counts when each channel is within 60 of the colour. For red text on white,
            // the background fails on green and blue, which are 255 away.
            if (qAbs(pixel.red() - colour.red()) < 60 && qAbs(pixel.green() - colour.green()) < 60 && qAbs(pixel.blue() - colour.blue()) < 60)
                box |= QRect(x, y, 1, 1);
        }
    }
    // The box stays empty when nothing matched, so callers check isEmpty() before they trust its
    // position.
    return box;
}

QPixmap whitePicture()
{
    QPixmap pixmap(400, 400);
    pixmap.fill(Qt::white);
    return pixmap;
}

} // namespace

class tst_SplashScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void versionIsWrittenLeftAlignedInItsBand();
    void messageIsWrittenInItsColourAndAlignment_data();
    void messageIsWrittenInItsColourAndAlignment();
    void clickDoesNotClose();
};

void tst_SplashScreen::versionIsWrittenLeftAlignedInItsBand()
{
    kelui::SplashScreen splash(whitePicture());
    splash.SetVersionInfo(QStringLiteral("Version 2.0.0.3"));
    const QRect box = inkBox(splash.grab().toImage(), Qt::black);
    QVERIFY(!box.isEmpty());
    QVERIFY2(QRect(24, 274, 352, 83).contains(box), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // Glyphs may start slightly inside their cell, hence the 3 pixels of slack.
    QVERIFY(box.left() <= 24 + 3);
    // Vertically centred in the band.
    QVERIFY(qAbs(box.center().y() - (274 + 83 / 2)) <= 4);
}

void tst_SplashScreen::messageIsWrittenInItsColourAndAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("expectedCentreX"); // -1: starts at the band's left edge

    // The band starts at 24 and is 352 wide, so its middle is 24 + 352 / 2 = 200.
    QTest::newRow("centred") << int(Qt::AlignHCenter | Qt::AlignVCenter) << 200;
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << -1;
}

void tst_SplashScreen::messageIsWrittenInItsColourAndAlignment()
{
    QFETCH(int, alignment);
    QFETCH(int, expectedCentreX);

    kelui::SplashScreen splash(whitePicture());
    splash.SetMessageInfo(QStringLiteral("Loading devices"), Qt::Alignment(alignment), Qt::red);
    const QRect box = inkBox(splash.grab().toImage(), Qt::red);
    QVERIFY(!box.isEmpty());
    QVERIFY(QRect(24, 235, 352, 40).contains(box));
    if (expectedCentreX < 0)
        QVERIFY(box.left() <= 24 + 3);
    else
        QVERIFY(qAbs(box.center().x() - expectedCentreX) <= 3);
}

void tst_SplashScreen::clickDoesNotClose()
{
    kelui::SplashScreen splash(whitePicture());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // A stock QSplashScreen hides itself on a mouse press, so this one has to suppress that.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(splash.isVisible());
}

QTEST_MAIN(tst_SplashScreen)
#include "tst_SplashScreen.moc"
