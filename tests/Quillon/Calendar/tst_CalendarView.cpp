/*
 * Sends keys, wheel turns and mouse events to the day grid of a calendar and checks both sides of
 * the exchange: the requests the grid emits, logged as text in m_events, and what the calendar
 * then shows or has selected. The grid asks for a date through its signals and the calendar
 * carries the request out. Tests start from the state init() sets up, with May 2024 on show, weeks
 * starting on Monday and 15 May selected, and the expected dates are worked out from there. Most
 * comparisons cover the whole log, so an extra signal fails them as surely as a missing one.
 */
#include "CalendarTestHelpers.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using namespace calendartest;
using kelui::CalendarView;
using kelui::CalendarWidget;

class tst_CalendarView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keysAskForDates_data();
    void keysAskForDates();
    void wheelTurnsMonths_data();
    void wheelTurnsMonths();
    void clickAsksForDayThenReportsIt();
    void clickOnGreyedNeighbourDayTurnsMonth();
    void ignoredPresses_data();
    void ignoredPresses();
    void dragSelectsInReadingOrder();
    void dragIntoNeighbourMonthEndsAtLastCell();
    void mouseMoveCarriesCurrentCell();
    void noSelectionIgnoresKeysAndButtons();

private:
    // One line for each grid signal: "show", "change", "clicked" or "range", followed by its
    // dates.
    QStringList m_events;
    CalendarWidget* m_calendar = nullptr;
    // The grid inside m_calendar. It goes when the calendar is deleted, so it is valid only
    // between init() and cleanup().
    CalendarView* m_grid = nullptr;
};

// The calendar is set up before the signals are connected, so its preparation leaves nothing in
// the log.
void tst_CalendarView::init()
{
    m_calendar = new CalendarWidget;
    // Fixes the layout of the weeks, which a new calendar takes from the system's locale; rows and
    // columns used below depend on it.
    m_calendar->SetFirstDayOfWeek(Qt::Monday);
    m_calendar->SetSelectedDate(QDate(2024, 5, 15));
    m_grid = gridOf(m_calendar);
    m_events.clear();
    connect(m_grid, &CalendarView::SignalShowDate, this, [this](QDate date) { m_events << QStringLiteral("show ") + date.toString(Qt::ISODate); });
    // The flag is logged as 1 or 0: the key tests expect 1, the click tests 0.
    connect(m_grid, &CalendarView::SignalChangeDate, this,
        [this](QDate date, bool multi) { m_events << QStringLiteral("change %1 %2").arg(date.toString(Qt::ISODate)).arg(multi); });
    connect(m_grid, &CalendarView::SignalClicked, this, [this](QDate date) { m_events << QStringLiteral("clicked ") + date.toString(Qt::ISODate); });
    connect(m_grid, &CalendarView::SignalSelectDate, this,
        [this](QDate begin, QDate end) { m_events << QStringLiteral("range %1 %2").arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)); });
    m_calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_calendar));
}

void tst_CalendarView::cleanup() { delete m_calendar; }

// Steps from 15 May: Up and Down move by a week, Left and Right by a day, Home and End go to the
// first and last day of the month, and the page keys keep the day while changing the month. With a
// right-to-left layout, Left and Right swap.
void tst_CalendarView::keysAskForDates_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("expected");
    QTest::newRow("up") << int(Qt::Key_Up) << false << QStringLiteral("change 2024-05-08 1");
    QTest::newRow("down") << int(Qt::Key_Down) << false << QStringLiteral("change 2024-05-22 1");
    QTest::newRow("left") << int(Qt::Key_Left) << false << QStringLiteral("change 2024-05-14 1");
    QTest::newRow("right") << int(Qt::Key_Right) << false << QStringLiteral("change 2024-05-16 1");
    QTest::newRow("left, right to left") << int(Qt::Key_Left) << true << QStringLiteral("change 2024-05-16 1");
    QTest::newRow("right, right to left") << int(Qt::Key_Right) << true << QStringLiteral("change 2024-05-14 1");
    QTest::newRow("home") << int(Qt::Key_Home) << false << QStringLiteral("change 2024-05-01 1");
    QTest::newRow("end") << int(Qt::Key_End) << false << QStringLiteral("change 2024-05-31 1");
    QTest::newRow("page up") << int(Qt::Key_PageUp) << false << QStringLiteral("change 2024-04-15 1");
    QTest::newRow("page down") << int(Qt::Key_PageDown) << false << QStringLiteral("change 2024-06-15 1");
}

// A key must cause exactly one request, and the calendar must have followed it by the time the key
// event returns.
void tst_CalendarView::keysAskForDates()
{
    QFETCH(int, key);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, expected);
    if (rightToLeft)
        m_grid->setLayoutDirection(Qt::RightToLeft);
    QTest::keyClick(m_grid, Qt::Key(key));
    QCOMPARE(m_events, QStringList { expected });
    // "change " takes seven characters and an ISO date ten, so mid(7, 10) cuts 2024-05-08 out of
    // "change 2024-05-08 1".
    QCOMPARE(m_calendar->GetSelectedDate().toString(Qt::ISODate), expected.mid(7, 10));
    // Typed letters never move the cursor.
    QTest::keyClick(m_grid, Qt::Key_A);
    QCOMPARE(m_events.count(), 1);
}

// Qt counts 120 for one notch, positive when turned away from the user. A delta of 240 goes two
// months back to March, while 119 makes no whole step: the date on show is asked for again,
// unchanged.
void tst_CalendarView::wheelTurnsMonths_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one notch away shows the month before") << 120 << QStringLiteral("show 2024-04-15");
    QTest::newRow("just under a notch makes no step") << 119 << QStringLiteral("show 2024-05-15");
    QTest::newRow("one notch towards the user") << -120 << QStringLiteral("show 2024-06-15");
    QTest::newRow("two notches") << 240 << QStringLiteral("show 2024-03-15");
}

// The wheel turns the month on show but leaves the selected day at 15 May.
void tst_CalendarView::wheelTurnsMonths()
{
    QFETCH(int, delta);
    QFETCH(QString, expected);
    const QPoint pos = centreOf(m_calendar, QDate(2024, 5, 15));
    QWheelEvent wheel(pos, m_grid->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid->viewport(), &wheel);
    QCOMPARE(m_events, QStringList { expected });
    // "show " takes five characters; the rest of the entry is the date, and its month must be the
    // one on show.
    QCOMPARE(m_calendar->GetMonthShown(), QDate::fromString(expected.mid(5), Qt::ISODate).month());
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 5, 15));
}

// The request for the day comes before the report of the click, so whoever handles SignalClicked
// finds the new day already selected.
void tst_CalendarView::clickAsksForDayThenReportsIt()
{
    clickDay(m_calendar, QDate(2024, 5, 20));
    QCOMPARE(m_events, (QStringList { QStringLiteral("change 2024-05-20 0"), QStringLiteral("clicked 2024-05-20") }));
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 5, 20));
}

void tst_CalendarView::clickOnGreyedNeighbourDayTurnsMonth()
{
    // Monday first: May 2024 opens with 29 and 30 April.
    clickDay(m_calendar, QDate(2024, 4, 30));
    // The same two signals as for a day of the month on show; the month turns because the calendar
    // goes to the day asked for.
    QCOMPARE(m_events, (QStringList { QStringLiteral("change 2024-04-30 0"), QStringLiteral("clicked 2024-04-30") }));
    QCOMPARE(m_calendar->GetMonthShown(), 4);
}

// Row 0 holds the weekday names and weeks start in row 1. Row 1, column 0 is 29 April, blank once
// the neighbouring months' days are hidden. Row 3, column 0 is 13 May, one day before the minimum
// set in the test.
void tst_CalendarView::ignoredPresses_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("blankNeighbours");
    QTest::newRow("header row") << 0 << 3 << false;
    QTest::newRow("blank cell") << 1 << 0 << true;
    QTest::newRow("day before the minimum") << 3 << 0 << false;
}

// None of these cells may cause a signal, not even SignalClicked. The minimum of 14 May leaves the
// selected 15 May allowed.
void tst_CalendarView::ignoredPresses()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, blankNeighbours);
    m_calendar->SetMinimumDate(QDate(2024, 5, 14));
    if (blankNeighbours)
        m_calendar->SetOtherDayShown(false);
    const QPoint pos = m_grid->visualRect(m_grid->model()->index(row, column)).center();
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(m_events, QStringList());
}

// Dragging backwards from 10 to 3 May still gives a range with the earlier day first. The cells
// are taken in reading order, so all eight days are selected; both ends are Fridays, and a
// rectangle between them would hold just two cells.
void tst_CalendarView::dragSelectsInReadingOrder()
{
    m_calendar->SetSelectionMode(CalendarWidget::MultiSelection);
    QSignalSpy ranges(m_calendar, &CalendarWidget::SignalDateChanged);
    QWidget* viewport = m_grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(m_calendar, QDate(2024, 5, 10)));
    moveOver(viewport, centreOf(m_calendar, QDate(2024, 5, 6)), Qt::LeftButton);
    moveOver(viewport, centreOf(m_calendar, QDate(2024, 5, 3)), Qt::LeftButton);
    QCOMPARE(m_grid->selectionModel()->selectedIndexes().count(), 8);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(m_calendar, QDate(2024, 5, 3)));
    // The range comes first, then the click, which names the day where the button was released and
    // not the one where it was pressed.
    QCOMPARE(m_events, (QStringList { QStringLiteral("range 2024-05-03 2024-05-10"), QStringLiteral("clicked 2024-05-03") }));
    QCOMPARE(ranges.count(), 1);
    QDate begin;
    QDate end;
    m_calendar->GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2024, 5, 3));
    QCOMPARE(end, QDate(2024, 5, 10));
    // The range is kept apart from the single selected date, which stays at 15 May.
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 5, 15));
    QCOMPARE(m_grid->selectionModel()->selectedIndexes().count(), 8);
}

// The move onto 2 June is ignored, so the range keeps its last end, 30 May, and the click reports
// that day too. The range is not filled up to 31 May, which the pointer did not stop on.
void tst_CalendarView::dragIntoNeighbourMonthEndsAtLastCell()
{
    m_calendar->SetSelectionMode(CalendarWidget::MultiSelection);
    QWidget* viewport = m_grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(m_calendar, QDate(2024, 5, 28)));
    moveOver(viewport, centreOf(m_calendar, QDate(2024, 5, 30)), Qt::LeftButton);
    moveOver(viewport, centreOf(m_calendar, QDate(2024, 6, 2)), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(m_calendar, QDate(2024, 6, 2)));
    QCOMPARE(m_events, (QStringList { QStringLiteral("range 2024-05-28 2024-05-30"), QStringLiteral("clicked 2024-05-30") }));
}

// Moving the mouse with no button pressed makes the cell below it current without selecting it.
// The wheel then counts from the current cell: from 12 May to 12 June, not from the selected 15
// May.
void tst_CalendarView::mouseMoveCarriesCurrentCell()
{
    moveOver(m_grid->viewport(), centreOf(m_calendar, QDate(2024, 5, 12)), Qt::NoButton);
    QCOMPARE(m_grid->currentIndex(), cellOf(m_calendar, QDate(2024, 5, 12)));
    QCOMPARE(m_calendar->GetSelectedDate(), QDate(2024, 5, 15));
    // The position near the corner plays no part in the result; the date comes from the current
    // cell.
    QWheelEvent wheel(QPointF(5, 5), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid->viewport(), &wheel);
    QCOMPARE(m_events, QStringList { QStringLiteral("show 2024-06-12") });
}

// Without selection, keys and clicks cause no signal at all, but the wheel still turns months and
// the grid still reports the mouse entering it.
void tst_CalendarView::noSelectionIgnoresKeysAndButtons()
{
    m_calendar->SetSelectionMode(CalendarWidget::NoSelection);
    QSignalSpy entered(m_grid, &CalendarView::SignalEnterCalendar);
    QTest::keyClick(m_grid, Qt::Key_Down);
    clickDay(m_calendar, QDate(2024, 5, 20));
    QCOMPARE(m_events, QStringList());
    QWheelEvent wheel(QPointF(5, 5), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid->viewport(), &wheel);
    QCOMPARE(m_events, QStringList { QStringLiteral("show 2024-04-15") });
    QEvent enter(QEvent::Enter);
    // The enter event goes to the grid itself, whereas mouse and wheel events go to its viewport.
    QApplication::sendEvent(m_grid, &enter);
    QCOMPARE(entered.count(), 1);
}

QTEST_MAIN(tst_CalendarView)
#include "tst_CalendarView.moc"
