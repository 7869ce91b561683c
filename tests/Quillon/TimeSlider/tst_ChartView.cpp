/*
 * Drives two chart widgets, MultiChartView and SingleChartView, through their public calls and
 * checks properties, button layout, signals and drawn pixels. The tests build their own views, so
 * none depends on another's state. Where button positions depend on a real layout, the view is
 * shown and its exposure awaited first; where drawing alone matters, the image is read from
 * GetBuffer or grab without showing the view. Posted events and resizes take effect in the event
 * loop, so their results are polled with the QTRY macros.
 */
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "TimeSlider/GrooveSeries.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/SingleChartView.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelui::MultiChartView;
using kelui::SingleChartView;

namespace {

// Counts the calls of RedrawChart and then lets the base class draw, so a test can read both the
// count and a real buffer. Calls from inside the view are counted too, as the method is virtual.
class CountingView : public MultiChartView {
public:
    using MultiChartView::MultiChartView;
    void RedrawChart() override
    {
        ++redraws;
        MultiChartView::RedrawChart();
    }
    int redraws = 0;
};

QPoint buttonPosition(const QWidget& view, const char* name) { return view.findChild<QWidget*>(QLatin1String(name))->pos(); }

}

class tst_ChartView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void propertiesHaveDefaults_data();
    void propertiesHaveDefaults();
    void propertiesKeepWrittenValues();
    void setTimeReportsNewDatesOnce();
    void redrawsOncePerPostedEventOrResize();
    void bufferTakesThePaletteBackground();
    void midLineFromY31_data();
    void midLineFromY31();
    void multiViewPlacesButtons();
    void simplifyStyleKeepsCalendarHidden();
    void singleViewLayouts();
    void emptyViewKeepsNoBuffer();
    void buttonsEmitSignals();
};

void tst_ChartView::propertiesHaveDefaults_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("axis name") << QByteArray("m_colorAxisName") << QVariant(QColor(114, 114, 114));
    QTest::newRow("axis text") << QByteArray("m_colorAxisText") << QVariant(QColor(150, 150, 150));
    QTest::newRow("axis small text") << QByteArray("m_colorAxisSmallText") << QVariant(QColor(81, 81, 81));
    QTest::newRow("scale line") << QByteArray("m_colorScaleLine") << QVariant(QColor(114, 114, 114));
    QTest::newRow("mid line time text") << QByteArray("m_colorMidLineTimeText") << QVariant(QColor(Qt::white));
    QTest::newRow("mid line shown") << QByteArray("m_bShowMidLine") << QVariant(true);
    QTest::newRow("mid line") << QByteArray("m_colorMidLine") << QVariant(QColor(Qt::yellow));
    QTest::newRow("mouse text") << QByteArray("m_colorMouseText") << QVariant(QColor(Qt::white));
    QTest::newRow("tag") << QByteArray("m_colorTag") << QVariant(QColor(131, 131, 131));
    QTest::newRow("top background") << QByteArray("m_colorTopBackground") << QVariant(QColor(Qt::black));
    QTest::newRow("grid line") << QByteArray("m_colorGridLine") << QVariant(QColor(Qt::black));
    // A default-made QColor is invalid, which marks the background as not set. It compares unequal
    // to black, so a view that starts with a black background would fail this row.
    QTest::newRow("left background unset") << QByteArray("m_colorLeftChartBackground") << QVariant(QColor());
    QTest::newRow("right background unset") << QByteArray("m_colorRightChartBackground") << QVariant(QColor());
    QTest::newRow("selected row frame") << QByteArray("m_colorSelectGridLine") << QVariant(QColor(Qt::red));
    QTest::newRow("marquees off") << QByteArray("m_bOpenSelectRect") << QVariant(false);
    QTest::newRow("marquee fill") << QByteArray("m_colorSelectRect") << QVariant(QColor(84, 90, 93));
    QTest::newRow("marquee opacity") << QByteArray("m_dSelectRectOpacity") << QVariant(0.7);
}

void tst_ChartView::propertiesHaveDefaults()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    MultiChartView view;
    // property() gives an invalid QVariant for an undeclared name, so a renamed property fails
    // here as well as a changed default.
    QCOMPARE(view.property(property.constData()), value);
}

void tst_ChartView::propertiesKeepWrittenValues()
{
    MultiChartView multi;
    QVERIFY(multi.setProperty("m_colorAxisSmallText", QColor(1, 2, 3)));
    QCOMPARE(multi.property("m_colorAxisSmallText").value<QColor>(), QColor(1, 2, 3));
    QCOMPARE(multi.objectName(), QStringLiteral("MultiChartView"));

    SingleChartView single;
    single.resize(200, 60);
    QPixmap groove(10, 11);
    groove.fill(Qt::magenta);
    // The range 0 to 60 matches the view's height, one unit to a pixel. A groove 11 high from 26
    // reaches 36, so y 30 lies on it.
    single.YAxis().SetRange(0, 60);
    single.YAxis().SetReversed(false);
    single.YAxis().SetScaled(false);
    auto* grooveSeries = new kelui::GrooveSeries;
    grooveSeries->AddPoint(0, 26);
    single.AddSeries(grooveSeries);
    QVERIFY(single.setProperty("m_pixGroove", groove));
    // The pixmap is 10 wide, so its colour at x 100 shows that the groove runs along the chart.
    // RedrawChart is not called, so the buffer must be current after the property is written.
    QCOMPARE(single.GetBuffer().toImage().pixelColor(100, 30), QColor(Qt::magenta));
}

void tst_ChartView::setTimeReportsNewDatesOnce()
{
    MultiChartView view;
    QSignalSpy dates(&view, &MultiChartView::SignalCalendarDateChanged);
    QVERIFY(dates.isValid());
    const QDateTime morning(QDate(2024, 5, 1), QTime(8, 0));
    view.SetTime(morning);
    view.SetTime(morning.addSecs(3600));
    QCOMPARE(dates.count(), 1);
    // takeFirst empties the spy, so the count of 1 further down stands for the second date alone.
    QCOMPARE(dates.takeFirst().at(0).toDate(), QDate(2024, 5, 1));
    view.SetTime(morning.addDays(1));
    QCOMPARE(dates.count(), 1);
    QCOMPARE(dates.takeFirst().at(0).toDate(), QDate(2024, 5, 2));
    QCOMPARE(view.GetTime(), morning.addDays(1));
    QCOMPARE(view.findChild<kelui::PushButton*>(QStringLiteral("CalendarBtn"))->text(), QStringLiteral("2024.05.02 08:00:00"));
}

void tst_ChartView::redrawsOncePerPostedEventOrResize()
{
    CountingView view;
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.redraws > 0);
    view.redraws = 0;

    // The event queue takes ownership of posted events, hence the plain new. QEvent::User events
    // are not merged, so three posts must give three redraws.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(&view, new QEvent(QEvent::User));
    // postEvent just queues; nothing is delivered until the next macro runs the event loop.
    QCOMPARE(view.redraws, 0);
    QTRY_COMPARE(view.redraws, 3);

    view.resize(320, 100);
    QTRY_COMPARE(view.redraws, 4);
    QCOMPARE(view.GetBuffer().size(), QSize(320, 100));
}

void tst_ChartView::bufferTakesThePaletteBackground()
{
    MultiChartView view;
    QPalette palette = view.palette();
    palette.setColor(view.backgroundRole(), QColor(10, 20, 30));
    view.setPalette(palette);
    view.resize(100, 60);
    view.RedrawChart();
    QCOMPARE(view.GetBuffer().toImage().pixelColor(50, 50), QColor(10, 20, 30));
}

void tst_ChartView::midLineFromY31_data()
{
    QTest::addColumn<bool>("shown");

    QTest::newRow("shown") << true;
    QTest::newRow("switched off") << false;
}

void tst_ChartView::midLineFromY31()
{
    QFETCH(bool, shown);

    // Chart from x 15, 300 wide: the centre is x 165.
    MultiChartView view;
    view.setStyleSheet(QStringLiteral("background: black"));
    view.setProperty("m_bShowMidLine", shown);
    view.resize(330, 100);
    // At width 330 the button would span x 82 to 246 near the top, across the column at 165, and
    // grab paints child widgets too.
    view.SetCalendarButtonHidden(true);
    view.RedrawChart();
    const QImage image = view.grab().toImage();
    // Comparing with shown lets one line check both data rows: yellow when on, another colour when
    // off. 33 and 97 lie near the two ends of the line.
    QCOMPARE(image.pixelColor(165, 33) == QColor(Qt::yellow), shown);
    QCOMPARE(image.pixelColor(165, 97) == QColor(Qt::yellow), shown);
    QVERIFY(image.pixelColor(165, 29) != QColor(Qt::yellow));
    QVERIFY(image.pixelColor(170, 50) != QColor(Qt::yellow));
}

void tst_ChartView::multiViewPlacesButtons()
{
    MultiChartView view;
    view.resize(600, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Counted from the right edge: a gap of 4 and a button 17 wide give x 579, and another gap and
    // button give 558 for zooming in.
    QCOMPARE(buttonPosition(view, "ZoomOutBtn"), QPoint(600 - 4 - 17, 4));
    QCOMPARE(buttonPosition(view, "ZoomInBtn"), QPoint(600 - 4 - 17 - 4 - 17, 4));
    QCOMPARE(buttonPosition(view, "CalendarBtn"), QPoint((600 - 165) / 2, 2));
    int left = 0;
    int right = 0;
    view.GetMargins(left, right);
    QCOMPARE(left, 15);
    QCOMPARE(right, 15);
    // 600 less two margins of 15 leaves 570, and the chart ends 2 pixels above the view's bottom.
    QCOMPARE(view.GetChartRect(), QRect(15, 0, 570, 118));
}

void tst_ChartView::simplifyStyleKeepsCalendarHidden()
{
    MultiChartView view;
    view.resize(400, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetSimplifyStyle();
    // The new size calls for a new layout, which must not bring the calendar button back.
    view.resize(500, 100);
    QTRY_COMPARE(view.GetBuffer().width(), 500);
    QCOMPARE(view.objectName(), QStringLiteral("SimplifyMultiChartView"));
    QVERIFY(view.findChild<kelui::PushButton*>(QStringLiteral("CalendarBtn"))->isHidden());
    QCOMPARE(view.findChild<kelui::ToolButton*>(QStringLiteral("ZoomInBtn"))->size(), QSize(15, 15));
    QCOMPARE(view.GetChartRect().width(), 500 - 15 - 50);
    QCOMPARE(buttonPosition(view, "ZoomOutBtn"), QPoint(500 - 4 - 15, 4));
}

void tst_ChartView::singleViewLayouts()
{
    SingleChartView view;
    view.resize(500, 60);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* zoomIn = view.findChild<kelui::ToolButton*>(QStringLiteral("ZoomInBtn"));
    auto* zoomOut = view.findChild<kelui::ToolButton*>(QStringLiteral("ZoomOutBtn"));
    QVERIFY(zoomIn->isHidden());
    QCOMPARE(zoomIn->size(), QSize(32, 26));

    view.SetMaxSizeLayout();
    QVERIFY(zoomIn->isVisible());
    QVERIFY(zoomOut->isVisible());
    // The right margin is 100, so the chart ends at x 400. The first button starts 2 pixels after
    // it at 402, the second at 402 + 32 + 3 = 437.
    QCOMPARE(zoomOut->pos(), QPoint(500 - 100 + 2, 17));
    QCOMPARE(zoomIn->pos(), QPoint(500 - 100 + 2 + 32 + 3, 17));
    int left = 0;
    int right = 0;
    view.GetMargins(left, right);
    QCOMPARE(left, 24);
    QCOMPARE(right, 100);

    view.SetNormalSizeLayout();
    QVERIFY(zoomIn->isHidden());
    QCOMPARE(zoomOut->pos(), QPoint(500 - 8 + 2, 17));
    // The single-channel slider never answers the calendar button; shown, it covered the corner.
    QVERIFY(view.findChild<kelui::PushButton*>(QStringLiteral("CalendarBtn"))->isHidden());
}

void tst_ChartView::emptyViewKeepsNoBuffer()
{
    CountingView view;
    view.resize(200, 80);
    view.RedrawChart();
    QVERIFY(!view.GetBuffer().isNull());
    // A width of zero must drop the buffer made above and not leave the old image behind.
    view.resize(0, 80);
    view.RedrawChart();
    QVERIFY(view.GetBuffer().isNull());
    QVERIFY(view.grab().isNull() || view.grab().width() == 0);
}

void tst_ChartView::buttonsEmitSignals()
{
    MultiChartView view;
    QSignalSpy zoomIn(&view, &MultiChartView::SignalZoomIn);
    QSignalSpy zoomOut(&view, &MultiChartView::SignalZoomOut);
    QSignalSpy calendar(&view, &MultiChartView::SignalCalendarBtnClicked);
    QSignalSpy moves(&view, &MultiChartView::SignalMoveLeft);
    // The presses go straight to the buttons and no release follows, so the signals have to come
    // on the press.
    QTest::mousePress(view.findChild<QWidget*>(QStringLiteral("ZoomInBtn")), Qt::LeftButton);
    QTest::mousePress(view.findChild<QWidget*>(QStringLiteral("ZoomOutBtn")), Qt::LeftButton);
    QTest::mousePress(view.findChild<QWidget*>(QStringLiteral("CalendarBtn")), Qt::LeftButton);
    QCOMPARE(zoomIn.count(), 1);
    QCOMPARE(zoomOut.count(), 1);
    QCOMPARE(calendar.count(), 1);
    QCOMPARE(moves.count(), 0);
}

// QTEST_MAIN makes the QApplication that widgets need. The moc file is included because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_ChartView)
#include "tst_ChartView.moc"
