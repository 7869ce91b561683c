/*
 * Checks the month calendar through its setters, its buttons and its grid: defaults, date limits,
 * paging, ranges, day marks, text formats and the header. Three things are kept apart throughout:
 * the selected date, the grid's current cell and the month on show. Paging moves the last two and
 * leaves the selected date alone. A new calendar starts at today's date, so tests that depend on a
 * certain month set a date first. The last tests take away the selected or the current cell and
 * check that paging still goes on from the month on show.
 */
#include "CalendarTestHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

using namespace calendartest;
using kelui::CalendarWidget;

class tst_CalendarWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void freshCalendar();
    void minimumMovesSelection();
    void limitsDisableButtons();
    void pagingKeepsDay_data();
    void pagingKeepsDay();
    void buttonsFollowCurrentCellWithinLimits();
    void rangeSelection();
    void dayMarks();
    void drawsMarkTriangle();
    void textFormats();
    void headerVisibility();
    void limitDaysAreSelectable_data();
    void limitDaysAreSelectable();
    void pagingWithoutSelectedDayShown_data();
    void pagingWithoutSelectedDayShown();
    void pagingWithoutCurrentCell_data();
    void pagingWithoutCurrentCell();

private:
    // Made anew by init() and deleted by cleanup(), so limits, marks and formats do not carry over
    // from one test to the next.
    CalendarWidget* m_calendar = nullptr;
};

// The calendar is on screen before the test starts, because later tests click its buttons, grab
// its pixels and ask whether parts of it are visible.
void tst_CalendarWidget::init()
{
    m_calendar = new CalendarWidget;
    m_calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_calendar));
}

void tst_CalendarWidget::cleanup() { delete m_calendar; }

// The defaults are read first, while today is still selected; the colours are then checked in a
// fixed month, as the layout of today's month varies.
void tst_CalendarWidget::freshCalendar()
{
    QCOMPARE(m_calendar->size(), QSize(191, 200));
    QCOMPARE(m_calendar->GetSelectedDate(), QDate::currentDate());
    QCOMPARE(m_calendar->GetMonthShown(), QDate::currentDate().month());
    QCOMPARE(m_calendar->GetFirstDayOfWeek(), QLocale::system().firstDayOfWeek());
    QCOMPARE(m_calendar->GetSelectionMode(), CalendarWidget::SingleSelection);
    QHeaderView* columns = gridOf(m_calendar)->horizontalHeader();
    QCOMPARE(columns->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!columns->sectionsClickable());
    // Seven columns of 27 pixels take up 189 of the 191 pixels of width.
    for (int column = 0; column < 7; ++column)
        QCOMPARE(columns->sectionSize(column), 27);

    // Weekends red, header cells included; days of the neighbouring months in the disabled colour.
    kelui::CalendarModel* model = modelOf(m_calendar);
    m_calendar->SetSelectedDate(QDate(2024, 5, 15));
    // The column of a weekday depends on the first day of the week, which comes from the system's
    // locale here, so the model is asked for it.
    const int saturday = model->GetColumnForDayOfWeek(Qt::Saturday);
    const int monday = model->GetColumnForDayOfWeek(Qt::Monday);
    QCOMPARE(model->index(0, saturday).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(cellOf(m_calendar, QDate(2024, 5, 18)).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(
        cellOf(m_calendar, QDate(2024, 5, 20)).data(Qt::ForegroundRole).value<QColor>(), gridOf(m_calendar)->palette().color(QPalette::Active, QPalette::Text));
    // 31 May 2024 is a Friday, so the last row shows days of June and its Monday must have the
    // disabled colour.
    QCOMPARE(model->index(model->rowCount() - 1, monday).data(Qt::ForegroundRole).value<QColor>(),
        gridOf(m_calendar)->palette().color(QPalette::Disabled, QPalette::Text));
    QCOMPARE(gridOf(m_calendar)->selectionModel()->selectedIndexes(), QModelIndexList { cellOf(m_calendar, QDate(2024, 5, 15)) });
    QCOMPARE(m_calendar->findChild<QLabel*>(QStringLiteral("m_pYearLabel"))->text(), QStringLiteral("2024"));
}

// A minimum before the selected day changes nothing. One after it, 3 July against 15 May, moves
// the selection to the minimum and the month on show with it, each reported once.
void tst_CalendarWidget::minimumMovesSelection()
{
    m_calendar->SetSelectedDate(QDate(2024, 5, 15));
    QSignalSpy selection(m_calendar, &CalendarWidget::SignalSelectionChanged);
    QSignalSpy months(m_calendar, &CalendarWidget::SignalYearMonthChanged);
    m_calendar->SetMinimumDate(QDate(2024, 5, 1));
    QCOMPARE(selection.count(), 0);
    m_calendar->SetMinimumDate(QDate(2024, 7, 3));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 7, 3));
    QCOMPARE(months.count(), 1);
    QCOMPARE(months.at(0), (QVariantList { 2024, 7 }));
    // Neither an invalid minimum nor an invalid date to select may change the selection, so the
    // count stays at 1.
    m_calendar->SetMinimumDate(QDate());
    m_calendar->SetSelectedDate(QDate());
    QCOMPARE(selection.count(), 1);
}

// A button is disabled when its direction leads to no month within the limits. From March 2024
// there is nothing earlier, but April can still be reached.
void tst_CalendarWidget::limitsDisableButtons()
{
    auto* prevMonth = m_calendar->findChild<QToolButton*>(QStringLiteral("m_pPrevMonth"));
    auto* prevYear = m_calendar->findChild<QToolButton*>(QStringLiteral("m_pPrevYear"));
    auto* nextMonth = m_calendar->findChild<QToolButton*>(QStringLiteral("m_pNextMonth"));
    auto* nextYear = m_calendar->findChild<QToolButton*>(QStringLiteral("m_pNextYear"));
    m_calendar->SetDateRange(QDate(2024, 3, 10), QDate(2024, 4, 20));
    m_calendar->SetSelectedDate(QDate(2024, 3, 15));
    QVERIFY(!prevMonth->isEnabled());
    QVERIFY(!prevYear->isEnabled());
    QVERIFY(nextMonth->isEnabled());
    // A year on from 15 March 2024 lies past the maximum, so the step stops at April 2024 instead
    // of being refused. From there both forward buttons are disabled.
    QTest::mouseClick(nextYear, Qt::LeftButton);
    QCOMPARE(m_calendar->GetMonthShown(), 4);
    QVERIFY(!nextMonth->isEnabled());
    QVERIFY(!nextYear->isEnabled());
    QVERIFY(prevMonth->isEnabled());
}

// Covers the change of year and days the next month lacks: 31 January becomes 29 February in the
// leap year 2024 and 28 February in 2023.
void tst_CalendarWidget::pagingKeepsDay_data()
{
    QTest::addColumn<QDate>("current");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("December to January") << QDate(2024, 12, 10) << QDate(2025, 1, 10);
    QTest::newRow("31 January to 29 February") << QDate(2024, 1, 31) << QDate(2024, 2, 29);
    QTest::newRow("31 January to 28 February") << QDate(2023, 1, 31) << QDate(2023, 2, 28);
}

// The current cell moves to the same day of the next month, or to its last day if that is shorter.
// The selected date stays where it was.
void tst_CalendarWidget::pagingKeepsDay()
{
    QFETCH(QDate, current);
    QFETCH(QDate, expected);
    m_calendar->SetSelectedDate(current);
    m_calendar->ShowNextMonth();
    QCOMPARE(m_calendar->GetYearShown(), expected.year());
    QCOMPARE(m_calendar->GetMonthShown(), expected.month());
    QCOMPARE(gridOf(m_calendar)->currentIndex(), cellOf(m_calendar, expected));
    QCOMPARE(m_calendar->GetSelectedDate(), current);
}

// The buttons count from the current cell, as the wheel does. The mouse has made 12 May current,
// so the next month leads to 12 June although 15 May is selected.
void tst_CalendarWidget::buttonsFollowCurrentCellWithinLimits()
{
    m_calendar->SetSelectedDate(QDate(2024, 5, 15));
    moveOver(gridOf(m_calendar)->viewport(), centreOf(m_calendar, QDate(2024, 5, 12)), Qt::NoButton);
    QTest::mouseClick(m_calendar->findChild<QToolButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
    QCOMPARE(m_calendar->GetMonthShown(), 6);
    QCOMPARE(gridOf(m_calendar)->currentIndex(), cellOf(m_calendar, QDate(2024, 6, 12)));
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 5, 15));

    // A year on from 12 June 2024 would pass this maximum, so the next-year button ends on the
    // maximum itself, 5 September 2024.
    m_calendar->SetMaximumDate(QDate(2024, 9, 5));
    QTest::mouseClick(m_calendar->findChild<QToolButton*>(QStringLiteral("m_pNextYear")), Qt::LeftButton);
    QCOMPARE(m_calendar->GetMonthShown(), 9);
    QCOMPARE(gridOf(m_calendar)->currentIndex(), cellOf(m_calendar, QDate(2024, 9, 5)));
}

// The range is handed back as it was given, even where it starts before the minimum. The single
// selected date is held to the limits and becomes 4 May.
void tst_CalendarWidget::rangeSelection()
{
    m_calendar->SetSelectionMode(CalendarWidget::MultiSelection);
    m_calendar->SetMinimumDate(QDate(2024, 5, 4));
    m_calendar->SetSelectedDate(QDate(2024, 5, 2), QDate(2024, 5, 9));
    QDate begin;
    QDate end;
    m_calendar->GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2024, 5, 2));
    QCOMPARE(end, QDate(2024, 5, 9));
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 5, 4));
    // 2 and 3 May lie before the minimum: they cannot be selected, so 4 to 9 May are highlighted.
    QCOMPARE(gridOf(m_calendar)->selectionModel()->selectedIndexes().count(), 6);
}

// A day has one mark colour, and setting another replaces it. Removing all blue marks therefore
// spares the first day, blue at first but green by then. A day without a mark gives an invalid
// colour.
void tst_CalendarWidget::dayMarks()
{
    const QDate day(2024, 5, 15);
    m_calendar->SetDayMarkColor(day, Qt::blue);
    m_calendar->SetDayMarkColor(day, Qt::green);
    m_calendar->SetDayMarkColor(day.addDays(1), Qt::blue);
    m_calendar->SetDayMarkColor(day.addDays(2), Qt::blue);
    QCOMPARE(m_calendar->GetColorByTickType(day), QColor(Qt::green));
    m_calendar->RemoveAllDayMarkByColor(Qt::blue);
    QVERIFY(!m_calendar->GetColorByTickType(day.addDays(1)).isValid());
    QCOMPARE(m_calendar->GetColorByTickType(day), QColor(Qt::green));
    m_calendar->RemoveDayMark(day);
    QVERIFY(!m_calendar->GetColorByTickType(day).isValid());
}

// The mark is a right-angled triangle in the cell's bottom-right corner, with legs a third of the
// cell's shorter side. Pixels just inside and just outside it are sampled.
void tst_CalendarWidget::drawsMarkTriangle()
{
    const QDate day(2024, 5, 21);
    // Selects another day, so that the selection's highlight does not lie on the marked cell.
    m_calendar->SetSelectedDate(QDate(2024, 5, 1));
    m_calendar->SetDayMarkColor(day, QColor(0, 0, 255));
    const QRect cell = gridOf(m_calendar)->visualRect(cellOf(m_calendar, day));
    QCOMPARE(cell.width(), 27);
    const QImage image = gridOf(m_calendar)->viewport()->grab().toImage();
    const int leg = std::min(cell.width(), cell.height()) / 3;
    // A third of the width of 27 would be 9, so a leg of 8 means the height decides and lies
    // between 24 and 26 pixels.
    QCOMPARE(leg, 8);
    QCOMPARE(image.pixelColor(cell.right() - 1, cell.bottom() - 1), QColor(0, 0, 255));
    // Offsets of 1 and 5 from the corner add up to 6, within the leg of 8, so this pixel is
    // inside. The last check uses 6 and 6, which add up to 12 and lie beyond the slanted edge.
    QCOMPARE(image.pixelColor(cell.right() - 1, cell.bottom() - 5), QColor(0, 0, 255));
    QVERIFY(image.pixelColor(cell.right() - leg - 1, cell.bottom() - 1) != QColor(0, 0, 255));
    QVERIFY(image.pixelColor(cell.right() - 6, cell.bottom() - 6) != QColor(0, 0, 255));
}

// A format set for a date reaches its cell as tool tip and font.
void tst_CalendarWidget::textFormats()
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setToolTip(QStringLiteral("holiday"));
    m_calendar->SetSelectedDate(QDate(2024, 5, 1));
    m_calendar->SetDateTextFormat(QDate(2024, 5, 9), bold);
    QCOMPARE(cellOf(m_calendar, QDate(2024, 5, 9)).data(Qt::ToolTipRole).toString(), QStringLiteral("holiday"));
    QVERIFY(cellOf(m_calendar, QDate(2024, 5, 9)).data(Qt::FontRole).value<QFont>().bold());
    // With an invalid date the call clears the formats of all dates; the weekday formats are kept
    // apart, so Sunday stays red.
    m_calendar->SetDateTextFormat(QDate(), QTextCharFormat());
    QVERIFY(m_calendar->GetDateTextFormat().isEmpty());
    QCOMPARE(m_calendar->GetWeekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
}

// IsHeaderVisible() tells whether the header can be seen, not just whether it was switched on: it
// is false while the calendar itself is hidden.
void tst_CalendarWidget::headerVisibility()
{
    QVERIFY(m_calendar->IsHeaderVisible());
    m_calendar->SetHeaderVisible(false);
    QVERIFY(!m_calendar->IsHeaderVisible());
    m_calendar->SetHeaderVisible(true);
    m_calendar->hide();
    QVERIFY(!m_calendar->IsHeaderVisible());
}

void tst_CalendarWidget::limitDaysAreSelectable_data()
{
    QTest::addColumn<QDate>("clicked");
    QTest::addColumn<QDate>("selected");

    // Limits 4 to 20 May 2024; 10 May is selected before the click.
    QTest::newRow("the minimum") << QDate(2024, 5, 4) << QDate(2024, 5, 4);
    QTest::newRow("the maximum") << QDate(2024, 5, 20) << QDate(2024, 5, 20);
    QTest::newRow("the day before the minimum") << QDate(2024, 5, 3) << QDate(2024, 5, 10);
    QTest::newRow("the day after the maximum") << QDate(2024, 5, 21) << QDate(2024, 5, 10);
}

// Both limits count as allowed days. A click one day outside them, on 3 or 21 May, leaves 10 May
// selected and highlighted.
void tst_CalendarWidget::limitDaysAreSelectable()
{
    QFETCH(QDate, clicked);
    QFETCH(QDate, selected);

    m_calendar->SetDateRange(QDate(2024, 5, 4), QDate(2024, 5, 20));
    m_calendar->SetSelectedDate(QDate(2024, 5, 10));
    clickDay(m_calendar, clicked);
    QCOMPARE(m_calendar->GetSelectedDate(), selected);
    QCOMPARE(gridOf(m_calendar)->selectionModel()->selectedIndexes(), QModelIndexList { cellOf(m_calendar, selected) });
}

namespace {

// From June 2024: the next-month button, the previous-year button and one wheel notch towards the
// user; beforeEachStep runs before each of them.
void pageFromJune2024(CalendarWidget* calendar, const std::function<void()>& beforeEachStep)
{
    // The checks in here return from this function alone when they fail. The calling test is
    // marked as failed but carries on with its next line.
    QCOMPARE(calendar->GetYearShown(), 2024);
    QCOMPARE(calendar->GetMonthShown(), 6);
    beforeEachStep();
    QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
    QCOMPARE(calendar->GetYearShown(), 2024);
    QCOMPARE(calendar->GetMonthShown(), 7);
    beforeEachStep();
    QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("m_pPrevYear")), Qt::LeftButton);
    QCOMPARE(calendar->GetYearShown(), 2023);
    QCOMPARE(calendar->GetMonthShown(), 7);
    // Runs again before the wheel, because each step may have set the cells anew.
    beforeEachStep();
    QWidget* viewport = gridOf(calendar)->viewport();
    const QPoint middle = viewport->rect().center();
    // A negative delta of one notch goes a month forward, from July to August 2023.
    QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(calendar->GetYearShown(), 2023);
    QCOMPARE(calendar->GetMonthShown(), 8);
}

// The ways in which the grid is made to lose its current cell: by clearing its selection model or
// by resetting the view.
enum class CurrentCellLoss { SelectionCleared, GridReset };

}

// Lets the enum travel through QVariant, which the test data table needs. The macro has to stand
// at global scope, so the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(CurrentCellLoss)

void tst_CalendarWidget::pagingWithoutSelectedDayShown_data()
{
    QTest::addColumn<bool>("reversedRange");

    QTest::newRow("after a reversed range") << true;
    QTest::newRow("after switching to ranges while another month is shown") << false;
}

// Paging must not rely on a selected cell. Without one it still has the current cell in June 2024
// to count from.
void tst_CalendarWidget::pagingWithoutSelectedDayShown()
{
    QFETCH(bool, reversedRange);

    // Both leave no selected cell on the shown month, June 2024; the current cell stays on it.
    if (reversedRange) {
        m_calendar->SetSelectedDate(QDate(2024, 6, 12));
        m_calendar->SetSelectionMode(CalendarWidget::MultiSelection);
        // The end lies before the beginning, so no day is highlighted, as the check below
        // confirms.
        m_calendar->SetSelectedDate(QDate(2024, 6, 20), QDate(2024, 6, 10));
    } else {
        m_calendar->SetSelectedDate(QDate(2024, 5, 15));
        m_calendar->ShowNextMonth();
        // 15 May is still the selected date, but June is on show, so switching to ranges leaves no
        // highlighted cell there.
        m_calendar->SetSelectionMode(CalendarWidget::MultiSelection);
    }
    QVERIFY(gridOf(m_calendar)->selectionModel()->selectedIndexes().isEmpty());
    pageFromJune2024(m_calendar, [this] { QVERIFY(gridOf(m_calendar)->currentIndex().isValid()); });
}

void tst_CalendarWidget::pagingWithoutCurrentCell_data()
{
    QTest::addColumn<CurrentCellLoss>("loss");

    // The calendar's own gestures always leave a current cell (Qt's drag handling sets it again
    // after the grid clears its selection model); Qt's own calls on the grid do not.
    QTest::newRow("selection model cleared") << CurrentCellLoss::SelectionCleared;
    QTest::newRow("grid reset") << CurrentCellLoss::GridReset;
}

// With no current cell, paging must count from the month on show. Counting from the selected 12
// March would make the first step end in April instead of July 2024.
void tst_CalendarWidget::pagingWithoutCurrentCell()
{
    QFETCH(CurrentCellLoss, loss);

    // The selected day lies in another month than the one shown: paging goes on from the shown month.
    m_calendar->SetSelectedDate(QDate(2024, 3, 12));
    // Turns to June 2024 without touching the selected date, which the last check finds still at
    // 12 March.
    m_calendar->SetCurrentYearMonth(2024, 6);
    kelui::CalendarView* grid = gridOf(m_calendar);
    // The current cell is taken away before each step, not just once, so that the buttons and the
    // wheel are all tested without one.
    pageFromJune2024(m_calendar, [grid, loss] {
        if (loss == CurrentCellLoss::SelectionCleared)
            grid->selectionModel()->clear();
        else
            grid->reset();
        QVERIFY(!grid->currentIndex().isValid());
    });
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 3, 12));
}

QTEST_MAIN(tst_CalendarWidget)
#include "tst_CalendarWidget.moc"
