/*
 * Loads the shared skin once, then builds real slider widgets and checks what they paint and how
 * their child widgets are laid out. Most tests follow one path: build and size a slider, set its
 * day, show it, wait until the window is exposed and the view's buffer holds a picture, then read
 * pixels from that buffer. The axis test goes another way and repaints the chart onto a recording
 * device, so it can compare rectangles instead of colours. Waiting comes before reading
 * throughout, because sizes and paint results are settled by events that run after show().
 */
#include "CommonSkinLoading.h"
#include "PaintRecorder.h"
#include "ScopedTimeZone.h"
#include "SliderHelpers.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "InitGuiModule.h"
#include "LineEdit/LineEdit.h"
#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/SingleTimeSlider.h"
#include "TimeSlider/TagEditDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

using kelui::MultiTimeSlider;
using kelui::SingleTimeSlider;
using kelui::struTimeSliderData::TimeSegmentParam;
using namespace SliderHelpers;

namespace {

// The smallest rectangle holding every pixel of the area whose colour is none of the given ones.
QRect inkIn(const QImage& image, const QRect& area, const QVector<QColor>& plain)
{
    // A null QRect united with another gives that other one, so the first ink pixel sets the box
    // and later ones widen it. With no ink, or an empty area, the result stays null and isEmpty()
    // tells the caller. The area has to lie inside the image, since pixelColor() has no valid
    // colour outside it.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!plain.contains(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The weights add up to 1, so the result runs from 0 for black to 1 for white. Green counts most
// and blue least, which lets colours of different hue be compared by brightness alone.
qreal luminance(const QColor& colour) { return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF(); }

// Copies the picture the view has painted so far, not what a fresh paint would give. Before the
// first paint the image can be null, so callers first wait for a buffer or for an expected pixel.
QImage bufferOf(QWidget& slider) { return viewOf(slider)->GetBuffer().toImage(); }

}

// The time sliders as the tool shows them: with the skin's style sheets, pictures and style.
class tst_TimeSlidersUnderSkin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these private slots by name. initTestCase() runs once before the rest, init()
    // before each test and each data row, and a slot ending in _data fills the table for the slot
    // of the same name without that ending.
    void initTestCase();
    void init();
    void zoomButtonsShowPictures();
    void rowNamesKeepToTheirColumnAndBar_data();
    void rowNamesKeepToTheirColumnAndBar();
    void mouseTimeLeavesTheLabelsAndReads_data();
    void mouseTimeLeavesTheLabelsAndReads();
    void singleSliderShowsItsGroove();
    void axisLabelsStayInsideTheView_data();
    void axisLabelsStayInsideTheView();
    void calendarButtonShowsTheWholeDate();
    void tagDialogFieldsFit();

private:
    std::unique_ptr<ScopedTimeZone> m_zone;
};

// When this check fails, Qt Test runs none of the tests, so a skin that did not load shows up as
// one failure here and not as many misleading ones below.
void tst_TimeSlidersUnderSkin::initTestCase() { QVERIFY(loadCommonSkin()); }

void tst_TimeSlidersUnderSkin::init() { m_zone = std::make_unique<ScopedTimeZone>("Europe/Berlin"); }

void tst_TimeSlidersUnderSkin::zoomButtonsShowPictures()
{
    MultiTimeSlider multi;
    SingleTimeSlider single;
    // Called before the loop so that the single slider already has this mode when it is shown and
    // its zoom buttons are tested for visibility.
    single.ShowMaxsize();
    for (QWidget* slider : { static_cast<QWidget*>(&multi), static_cast<QWidget*>(&single) }) {
        slider->resize(600, 100);
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(slider));
        for (const char* name : { "ZoomInBtn", "ZoomOutBtn" }) {
            auto* button = slider->findChild<kelui::ToolButton*>(QLatin1String(name));
            QVERIFY(button->isVisible());
            // A button without a picture still exists and is visible, so the icon is rendered at
            // the size the button uses. A null pixmap means there is nothing to draw.
            QVERIFY2(!button->icon().pixmap(button->iconSize()).isNull(), name);
        }
    }
}

void tst_TimeSlidersUnderSkin::rowNamesKeepToTheirColumnAndBar_data()
{
    // The two bar columns are the first and last pixel row of the bar, both included: 84 to 107 is
    // 24 rows, 21 to 30 is 10.
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<int>("barTop");
    QTest::addColumn<int>("barBottom");

    // The name of row 1, next to its bar.
    QTest::newRow("rows 24 pixels high") << false << 84 << 107;
    QTest::newRow("simplified rows 10 pixels high") << true << 21 << 30;
}

void tst_TimeSlidersUnderSkin::rowNamesKeepToTheirColumnAndBar()
{
    QFETCH(bool, simplified);
    QFETCH(int, barTop);
    QFETCH(int, barBottom);

    MultiTimeSlider slider;
    slider.resize(894, 200);
    if (simplified)
        slider.SetShowSimplifyMode();
    slider.SetTimeSliderCount(3);
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    const QString name = QStringLiteral("Camera 01");
    // Row 0 gets an empty name and row 2 none at all, so the only name text near row 1 should be
    // its own.
    slider.SetChartNames({ QString(), name });
    // Bars over the whole day in every row: a name under them would be hidden.
    for (int row = 0; row < 3; ++row) {
        // The segment starts a day early and ends at the close of the shown day, so the red bar
        // reaches both ends of the chart and leaves no gap where a misplaced name could show up as
        // background.
        QList<TimeSegmentParam> day { { at(QStringLiteral("2024-04-30T00:00:00")), at(QStringLiteral("2024-05-02T00:00:00")), QColor(Qt::red), 1 } };
        slider.AddTime(day, row);
    }
    // Names and bars arrive after the window is shown, so the test waits until row 1's bar is in
    // the buffer before it takes the picture it measures.
    QTRY_COMPARE(bufferOf(slider).pixelColor(450, barTop), QColor(Qt::red));

    const QImage image = bufferOf(slider);
    const QRect chart = viewOf(slider)->GetChartRect();
    // Three colours count as empty: the name column's background, the chart's background below the
    // rows, and the bar. The two sampled points must be free of text and lines, or their colour
    // would be ignored as ink everywhere.
    const QVector<QColor> plain { image.pixelColor(1, barTop), image.pixelColor(chart.center().x(), image.height() - 4), QColor(Qt::red) };
    // The search starts at the left edge, ends before the middle of the chart and reaches 12
    // pixels above and below the bar. For the 24-pixel row that is y 72 to 118, so a name that
    // strays out of its column or row is still found and fails the checks below.
    const QRect ink = inkIn(image, QRect(0, barTop - 12, chart.center().x(), barBottom - barTop + 24), plain);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.right() < chart.left(), qPrintable(QStringLiteral("name ink to x %1, chart from %2").arg(ink.right()).arg(chart.left())));
    QVERIFY2(ink.top() >= barTop && ink.bottom() <= barBottom,
        qPrintable(QStringLiteral("name ink from y %1 to %2, bar from %3 to %4").arg(ink.top()).arg(ink.bottom()).arg(barTop).arg(barBottom)));
    // Wide enough for the whole name, elided past its column's limit only.
    QVERIFY(ink.width() >= 20);
}

void tst_TimeSlidersUnderSkin::mouseTimeLeavesTheLabelsAndReads_data()
{
    QTest::addColumn<bool>("multiRow");

    QTest::newRow("multi-row slider") << true;
    QTest::newRow("single-channel slider") << false;
}

void tst_TimeSlidersUnderSkin::mouseTimeLeavesTheLabelsAndReads()
{
    QFETCH(bool, multiRow);

    std::unique_ptr<kelui::TimeSlider> slider;
    if (multiRow)
        slider = std::make_unique<MultiTimeSlider>();
    else
        slider = std::make_unique<SingleTimeSlider>();
    // Both kinds are driven through the base class pointer from here on. They differ only in
    // height, and the pointer position below, at y 20, lies inside either.
    slider->resize(894, multiRow ? 120 : 60);
    slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider->show();
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
    slider->OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    QTRY_VERIFY(!bufferOf(*slider).isNull());
    // Delivers whatever is still queued for the view, so that a late update is already in the
    // first picture and is not mistaken for the effect of the mouse.
    QCoreApplication::sendPostedEvents(viewOf(*slider));
    const QImage before = bufferOf(*slider);
    // Over a tick label: 04:00, a sixth of the way along the chart.
    const QRect chart = viewOf(*slider)->GetChartRect();
    // The chart shows 24 hours, so a sixth of its width is 4 hours after midnight. The chart's
    // left edge is added because it need not start at the view's edge.
    const QPoint pointer(chart.left() + chart.width() / 6, 20);
    moveMouse(viewOf(*slider), pointer);
    // The first difference between the buffers is the sign that the mouse time has been painted.
    // Nothing else is changed after the first picture.
    QTRY_VERIFY(bufferOf(*slider) != before);
    const QImage after = bufferOf(*slider);
    // Taken in the pointer's column at the very top of the view. This pixel has to be plain
    // background, as each changed pixel is compared with it.
    const QColor background = before.pixelColor(pointer.x(), 1);
    int changed = 0;
    qreal contrast = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixelColor(x, y) == after.pixelColor(x, y))
                continue;
            ++changed;
            // A pixel that the mouse time changed must have been background before. Had it
            // belonged to a label or a tick, the new text would be covering it.
            QVERIFY2(before.pixelColor(x, y) == background, qPrintable(QStringLiteral("the mouse time covers (%1, %2)").arg(x).arg(y)));
            // Keeps the largest difference, not the average, because the smoothed edges of letters
            // lie close to the background. On white, with luminance 1, at least one text pixel
            // must fall below 0.6 to pass the limit of 0.4.
            contrast = qMax(contrast, qAbs(luminance(after.pixelColor(x, y)) - luminance(background)));
        }
    }
    QVERIFY(changed > 0);
    QVERIFY2(contrast > 0.4, qPrintable(QString::number(contrast)));
}

void tst_TimeSlidersUnderSkin::singleSliderShowsItsGroove()
{
    SingleTimeSlider slider;
    slider.resize(600, 60);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    // The groove spans y 26 to 36; no recordings lie on it.
    QTRY_VERIFY(!bufferOf(slider).isNull());
    const QImage image = bufferOf(slider);
    // One row just inside the top edge, one in the middle and one just inside the bottom edge, so
    // a groove that is missing or too thin fails. Row 5 of the same column serves as the
    // background to compare with.
    for (int y : { 27, 31, 35 })
        QVERIFY(image.pixelColor(300, y) != image.pixelColor(300, 5));
}

void tst_TimeSlidersUnderSkin::axisLabelsStayInsideTheView_data()
{
    QTest::addColumn<bool>("multiRow");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("width");

    // Four widths with four layouts each give 16 rows. The width is part of the row name, which
    // keeps the names distinct.
    for (int width : { 200, 600, 894, 1280 }) {
        QTest::addRow("single-channel slider, %d pixels", width) << false << false << width;
        QTest::addRow("single-channel slider maximised, %d pixels", width) << false << true << width;
        QTest::addRow("multi-row slider, %d pixels", width) << true << false << width;
        QTest::addRow("simplified multi-row slider, %d pixels", width) << true << true << width;
    }
}

void tst_TimeSlidersUnderSkin::axisLabelsStayInsideTheView()
{
    QFETCH(bool, multiRow);
    QFETCH(bool, maximised);
    QFETCH(int, width);

    // "maximised" is the simplified layout for the multi-row slider.
    std::unique_ptr<kelui::TimeSlider> slider;
    if (multiRow) {
        // The layout is chosen through the concrete type, and only then does ownership move to the
        // base class pointer that the rest of the test uses.
        auto multi = std::make_unique<MultiTimeSlider>();
        if (maximised)
            multi->SetShowSimplifyMode();
        slider = std::move(multi);
    } else {
        auto single = std::make_unique<SingleTimeSlider>();
        if (maximised)
            single->ShowMaxsize();
        slider = std::move(single);
    }
    slider->resize(width, multiRow ? 120 : 60);
    slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider->show();
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
    // A whole day from midnight to midnight at normal size: labelled ticks at both ends.
    slider->OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    kelui::ChartView* view = viewOf(*slider);
    QTRY_VERIFY(!view->GetBuffer().isNull());
    QCoreApplication::sendPostedEvents(view);

    // The labels are drawn as pictures of their text, as is the groove.
    PaintRecorder recorder(view->size());
    {
        QPainter painter(&recorder);
        // A painter opened on the widget would start with the widget's font and text colour. One
        // opened on another device does not, so both are set by hand; with another font the labels
        // would have other widths.
        painter.setFont(view->font());
        painter.setPen(view->palette().color(view->foregroundRole()));
        view->PaintChart(&painter);
    }
    const QRect inside = view->rect();
    // Starts left of every valid x, so a chart that paints no pictures at all fails the check for
    // the last label.
    int rightmost = -1;
    for (const QRect& picture : qAsConst(recorder.pictures)) {
        QVERIFY2(inside.contains(picture),
            qPrintable(QStringLiteral("a picture at x %1 to %2 in a view %3 wide").arg(picture.left()).arg(picture.right()).arg(view->width())));
        rightmost = qMax(rightmost, picture.right());
    }
    // The last label is there, not left out; the simplified layout's stands left of its tick, clear
    // of the zoom buttons.
    if (!(multiRow && maximised))
        QVERIFY2(rightmost >= view->GetChartRect().right(), qPrintable(QString::number(rightmost)));

    // Each label stands beside its tick: three blank pixels from every tick, clear of the other
    // labels and of the buttons over the view.
    const auto* axis = static_cast<const kelui::AxisSeries*>(view->FindSeries(kelui::ChartSeriesTypeAxis));
    QVERIFY(axis);
    const QVector<QRect> labels = axis->PaintedLabels();
    // On a chart of 76 pixels the ticks stand too close for any label between them.
    if (width >= 600) {
        QRect lastMajor;
        for (const QRect& tick : axis->PaintedTicks()) {
            // Major ticks are told apart by being two pixels wide. The loop keeps the last one it
            // meets, so this relies on the ticks being listed from left to right.
            if (tick.width() == 2)
                lastMajor = tick;
        }
        QVERIFY(!labels.isEmpty());
        const QRect last = labels.constLast();
        // The label may stand on either side of its tick, hence the absolute distance. With a
        // clearance of 3 and a label 30 wide the limit is 35, while a label right beside its tick
        // is about 19 away, centre to centre. A label belonging to an earlier tick would be
        // farther off.
        QVERIFY2(qAbs(last.center().x() - lastMajor.center().x()) <= last.width() + kelui::AxisSeries::LabelClearance + 2,
            qPrintable(QStringLiteral("the last label at x %1, the last tick at x %2").arg(last.x()).arg(lastMajor.x())));
    }
    // Direct children only, because their geometry is given in the view's coordinates, the same as
    // the labels'. A deeper child's geometry would be relative to its own parent.
    const QList<QAbstractButton*> buttons = view->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < labels.size(); ++i) {
        // Growing the label on all four sides turns the clearance into a plain overlap test. With
        // a clearance of 3, a label at x 100 to 129 grows to 97 to 132: a tick at 133 leaves three
        // blank pixels and passes, one at 132 fails. With no labels, as may happen at width 200,
        // the loop checks nothing.
        const QRect clear = labels.at(i).adjusted(
            -kelui::AxisSeries::LabelClearance, -kelui::AxisSeries::LabelClearance, kelui::AxisSeries::LabelClearance, kelui::AxisSeries::LabelClearance);
        for (const QRect& tick : axis->PaintedTicks())
            QVERIFY2(!clear.intersects(tick), qPrintable(QStringLiteral("the tick at x %1 runs into the label at x %2").arg(tick.x()).arg(labels.at(i).x())));
        // Comparing each label with the one before it is enough as long as the labels are listed
        // in order along the axis.
        if (i > 0)
            QVERIFY(!labels.at(i).intersects(labels.at(i - 1)));
        for (const QAbstractButton* button : buttons) {
            // A hidden button keeps its geometry but covers nothing, so it is passed over.
            if (button->isVisible())
                QVERIFY2(!labels.at(i).intersects(button->geometry()), qPrintable(button->objectName()));
        }
    }
}

void tst_TimeSlidersUnderSkin::calendarButtonShowsTheWholeDate()
{
    MultiTimeSlider slider;
    slider.resize(600, 100);
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.SetCurrentTime(at(QStringLiteral("2024-05-01T12:00:00")));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    auto* button = slider.findChild<kelui::PushButton*>(QStringLiteral("CalendarBtn"));
    QCOMPARE(button->text(), QStringLiteral("2024.05.01 12:00:00"));
    QCOMPARE(button->size(), QSize(165, 20));
    // The size hint is the width the style wants for the text plus its padding. If it were larger
    // than the fixed 165 pixels, the date would be cut off.
    QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(QString::number(button->sizeHint().width())));
}

void tst_TimeSlidersUnderSkin::tagDialogFieldsFit()
{
    kelui::TagEditDialog dialog;
    // The dialog takes the time as text, so it is written in the format the GUI code itself
    // supplies.
    dialog.SetTagTime(at(QStringLiteral("2024-05-01T12:00:00")).toString(kelui::GetGuiDateTimeFormat()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : { "TagTimeEdit", "TagNameEdit" }) {
        auto* field = dialog.findChild<kelui::LineEdit*>(QLatin1String(name));
        QCOMPARE(field->size(), QSize(160, 28));
        QVERIFY2(field->parentWidget()->rect().contains(field->geometry()), name);
        // Fitting into its parent is not enough when that parent is itself cut off, so the field's
        // corner is also mapped into the dialog and checked there.
        QVERIFY(dialog.rect().contains(QRect(field->mapTo(&dialog, QPoint()), field->size())));
    }
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Only texts ending in a colon are measured, which picks out the captions. The check runs
        // after the dialog is shown, when the style sheet's font is in effect.
        if (label->text().endsWith(QLatin1Char(':')))
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }
}

QTEST_MAIN(tst_TimeSlidersUnderSkin)
#include "tst_TimeSlidersUnderSkin.moc"
