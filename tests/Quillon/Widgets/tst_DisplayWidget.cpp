/*
 * Draws a small test picture through the display widget at various sizes and scales, then reads
 * pixels back from a grab. Scale is a percentage that sets how many pixels of the image are kept
 * before it is stretched over the whole widget, so a low scale costs detail but not area. The
 * green column serves as the detail detector, and the red and blue halves show where the picture
 * lies.
 */
#include "Widgets/DisplayWidget.h"

#include <QPainter>
#include <QTest>

namespace {

// Red on the left half, blue on the right, with a one-pixel green column at x = 1: a column that
// survives only at full resolution.
QImage halves(int width, int height)
{
    // A new QImage has undefined pixels, so the two halves must cover it fully. Taking width -
    // width / 2 gives blue the spare column: a width of 101 splits into 50 and 51.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    painter.fillRect(1, 0, 1, height, Qt::green);
    return image;
}

QColor shownAt(kelui::DisplayWidget& widget, int x, int y) { return widget.grab().toImage().pixelColor(x, y); }

// Wants an exact match anywhere in the grab, so green that has been blended with its neighbours
// does not count.
bool shows(kelui::DisplayWidget& widget, const QColor& colour)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class tst_DisplayWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullScaleStretchesTheImageOverTheWidget();
    void lowScaleLosesDetail();
    void zeroScaleShowsNothing();
    void parentConstructorStartsAtOnePercent();
    void scalesOutsideZeroToHundredAreRefused_data();
    void scalesOutsideZeroToHundredAreRefused();
    void resizingFollowsTheWidget();
};

void tst_DisplayWidget::fullScaleStretchesTheImageOverTheWidget()
{
    kelui::DisplayWidget widget(halves(100, 50), 100);
    widget.resize(400, 300);
    // The widget is four times as wide as the image, so green covers x 4 to 7 and the halves meet
    // at 200, between the probes at 190 and 210.
    QCOMPARE(shownAt(widget, 0, 150), QColor(Qt::red));
    QCOMPARE(shownAt(widget, 5, 150), QColor(Qt::green)); // x 1 of 100 stretched fourfold
    QCOMPARE(shownAt(widget, 190, 299), QColor(Qt::red));
    QCOMPARE(shownAt(widget, 210, 0), QColor(Qt::blue));
    QCOMPARE(shownAt(widget, 399, 299), QColor(Qt::blue));
}

void tst_DisplayWidget::lowScaleLosesDetail()
{
    kelui::DisplayWidget widget(halves(100, 50), 100);
    widget.resize(400, 300);
    QVERIFY(shows(widget, Qt::green));

    widget.setScale(10); // 10 by 5 pixels, stretched back
    QCOMPARE(widget.scale(), 10.0f);
    QVERIFY(!shows(widget, Qt::green));
    // The probes sit in the middle of each half, well away from the edge at 200 where scaling may
    // mix the colours.
    QCOMPARE(shownAt(widget, 100, 150), QColor(Qt::red));
    QCOMPARE(shownAt(widget, 300, 150), QColor(Qt::blue));
}

void tst_DisplayWidget::zeroScaleShowsNothing()
{
    kelui::DisplayWidget widget(halves(100, 50), 0);
    widget.resize(200, 100);
    QVERIFY(!shows(widget, Qt::red));
    QVERIFY(!shows(widget, Qt::blue));
}

void tst_DisplayWidget::parentConstructorStartsAtOnePercent()
{
    QWidget parent;
    auto* widget = new kelui::DisplayWidget(&parent);
    QCOMPARE(widget->scale(), 1.0f);
    widget->resize(200, 100);
    // One percent of 200 by 100 leaves one red and one blue pixel, each stretched over 100
    // columns.
    widget->setImage(halves(200, 100)); // 2 by 1 pixels
    QCOMPARE(widget->scale(), 1.0f);
    QCOMPARE(shownAt(*widget, 5, 50), QColor(Qt::red));
    QVERIFY(!shows(*widget, Qt::green));
}

void tst_DisplayWidget::scalesOutsideZeroToHundredAreRefused_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("negative") << -1.0f;
    QTest::newRow("above 100") << 100.5f;
}

void tst_DisplayWidget::scalesOutsideZeroToHundredAreRefused()
{
    QFETCH(float, scale);
    // Starting from 50 tells refusal from clamping, which would give 0 or 100.
    kelui::DisplayWidget widget(halves(100, 50), 50);
    widget.setScale(scale);
    QCOMPARE(widget.scale(), 50.0f);
}

void tst_DisplayWidget::resizingFollowsTheWidget()
{
    kelui::DisplayWidget widget(halves(100, 50), 100);
    widget.resize(100, 50);
    QCOMPARE(shownAt(widget, 60, 25), QColor(Qt::blue));
    widget.resize(300, 50);
    // At 100 wide the halves meet at 50, so x = 60 is blue. At 300 they meet at 150, and the same
    // x is red.
    QCOMPARE(shownAt(widget, 60, 25), QColor(Qt::red));
    QCOMPARE(shownAt(widget, 160, 25), QColor(Qt::blue));
}

QTEST_MAIN(tst_DisplayWidget)
#include "tst_DisplayWidget.moc"
