/*
 * Drives the pop-up calendar, the calendar with time field, the wall-time conversion and the
 * calendar edit, mostly through simulated input, and checks what they report. For the pop-up
 * tests, init() opens an owner window, record() turns the popup's signals into lines of text in
 * m_events, and the test compares that list, so the order of signals is checked as well as their
 * dates. When record() is called matters: a SetDate() before it leaves no line in the list. The
 * time widget tests build their widgets on the stack and do not use the owner window.
 */
#include "CalendarTestHelpers.h"

#include "Button/PushButton.h"
#include "Calendar/CalendarEdit.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/CalendarTimeWidget.h"
#include "Calendar/TimeEdit.h"
#include "PublicControlFunc.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <ctime>

using namespace calendartest;
using kelui::CalendarTimePopup;
using kelui::CalendarTimeWidget;
using kelui::CalendarWidget;

namespace {

// Sets the process's time zone for one scope.
class TimeZoneScope {
public:
    // m_saved is filled in the initialiser list, so the old value is read before the body
    // overwrites it.
    explicit TimeZoneScope(const QByteArray& zone)
        : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Setting the variable is not enough by itself: tzset() makes the C library read TZ again.
        tzset();
    }
    // Puts the old zone back when the scope ends. A failing QVERIFY or QCOMPARE returns from the
    // test function, and the destructor still runs then, so the changed zone does not carry over
    // into later tests.
    ~TimeZoneScope()
    {
        qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

}

class tst_CalendarPopups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void popupPickOrder();
    void popupEscapeReportsOldDate();
    void popupPressOutside();
    void popupKeysReportEachChange();
    void popupLimitMovesSelection();
    void popupInstallsCalendarOnce();
    void confirmReportsOnlyChanges();
    void timeGridsFollowSection_data();
    void timeGridsFollowSection();
    void gridsCloseOnMonthChangeAndDayClick();
    void wallTimeInGap_data();
    void wallTimeInGap();
    void confirmInGapEmitsValidTime();
    void getDateTimeKeepsSpec();
    void calendarEditOwnsItsCalendar();

private:
    // Reported signals as text, in order of arrival. init() empties it, and a test may empty it
    // again to drop the signals of its own preparation.
    QStringList m_events;
    // Made by init() and deleted by cleanup(), so it is a new window for each test and each data
    // row.
    QWidget* m_owner = nullptr;
};

// QtTest runs this before each test function and each data row. If the window is not exposed, the
// check fails and the test function is not run.
void tst_CalendarPopups::init()
{
    m_events.clear();
    m_owner = new QWidget;
    m_owner->resize(400, 300);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner));
}

void tst_CalendarPopups::cleanup() { delete m_owner; }

// Appends one line for each signal, such as "new 2024-05-05". The popup is also the context object
// of the connections, so they end with it; the list is held by pointer and must still exist
// whenever the popup emits.
static void record(CalendarTimePopup* popup, QStringList* events)
{
    QObject::connect(
        popup, &CalendarTimePopup::activated, popup, [events](QDate date) { *events << QStringLiteral("activated ") + date.toString(Qt::ISODate); });
    QObject::connect(
        popup, &CalendarTimePopup::newDateSelected, popup, [events](QDate date) { *events << QStringLiteral("new ") + date.toString(Qt::ISODate); });
    QObject::connect(
        popup, &CalendarTimePopup::hidingCalendar, popup, [events](QDate date) { *events << QStringLiteral("hiding ") + date.toString(Qt::ISODate); });
    QObject::connect(popup, &CalendarTimePopup::resetButton, popup, [events] { *events << QStringLiteral("reset"); });
}

// Picking a day closes the popup without further help, and the signals must come as new date,
// activated, reset. The date held before the pick must not be reported through hidingCalendar.
void tst_CalendarPopups::popupPickOrder()
{
    auto* popup = new CalendarTimePopup(m_owner);
    QCOMPARE(popup->size(), QSize(191, 200));
    record(popup, &m_events);
    popup->SetDate(QDate(2024, 5, 5));
    QCOMPARE(m_events, QStringList { QStringLiteral("new 2024-05-05") });
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Drops the line from SetDate() and anything showing the popup added, so that the list starts
    // with what the click causes.
    m_events.clear();
    clickDay(popup->GetCalendarWidget(), QDate(2024, 5, 7));
    QTRY_VERIFY(!popup->isVisible());
    // Compares the first three entries and lets others follow; the check after it still rules out
    // a report of the old date among them.
    QCOMPARE(m_events.mid(0, 3).join(QStringLiteral(", ")), QStringLiteral("new 2024-05-07, activated 2024-05-07, reset"));
    QVERIFY(!m_events.contains(QStringLiteral("hiding 2024-05-05")));
}

// Escape gives up the choice: reset comes first, then hidingCalendar with the date that was set
// before, here 5 May.
void tst_CalendarPopups::popupEscapeReportsOldDate()
{
    auto* popup = new CalendarTimePopup(m_owner);
    popup->SetDate(QDate(2024, 5, 5));
    // Recording starts after SetDate(), otherwise "new 2024-05-05" would head the list.
    record(popup, &m_events);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(m_events, (QStringList { QStringLiteral("reset"), QStringLiteral("hiding 2024-05-05") }));
}

// A press outside closes the popup as Escape does, but reports reset alone, without
// hidingCalendar.
void tst_CalendarPopups::popupPressOutside()
{
    auto* popup = new CalendarTimePopup(m_owner);
    popup->SetDate(QDate(2024, 5, 5));
    record(popup, &m_events);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // The position is in the popup's own coordinates, so it lies 20 pixels left of and above its
    // top-left corner.
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(m_events, QStringList { QStringLiteral("reset") });
}

// Keys move the date without ending the choice: Right goes from 5 to 6 May, Down a week on to 13
// May. Each step is reported as a new date, with no activated or reset in between.
void tst_CalendarPopups::popupKeysReportEachChange()
{
    auto* popup = new CalendarTimePopup(m_owner);
    popup->SetDate(QDate(2024, 5, 5));
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    record(popup, &m_events);
    QTest::keyClick(gridOf(popup->GetCalendarWidget()), Qt::Key_Right);
    QTest::keyClick(gridOf(popup->GetCalendarWidget()), Qt::Key_Down);
    QCOMPARE(m_events, (QStringList { QStringLiteral("new 2024-05-06"), QStringLiteral("new 2024-05-13") }));
    // The reset must already be in the list when close() returns, as the next line does not wait
    // for it.
    popup->close();
    QCOMPARE(m_events.last(), QStringLiteral("reset"));
}

// 5 May lies before the new range, so the selection moves to the first allowed day, 1 June, and
// the move is reported once.
void tst_CalendarPopups::popupLimitMovesSelection()
{
    auto* popup = new CalendarTimePopup(m_owner);
    popup->SetDate(QDate(2024, 5, 5));
    record(popup, &m_events);
    popup->SetDateRange(QDate(2024, 6, 1), QDate(2024, 12, 31));
    QCOMPARE(m_events, QStringList { QStringLiteral("new 2024-06-01") });
    QCOMPARE(popup->GetSelectedDate(), QDate(2024, 6, 1));
}

// Handing the popup the calendar it already has must neither delete it nor connect it a second
// time. Handing it another one deletes the old calendar and makes the popup the parent of the new
// one.
void tst_CalendarPopups::popupInstallsCalendarOnce()
{
    auto* popup = new CalendarTimePopup(m_owner);
    // A QPointer turns null when its object is deleted, which is how the checks below tell whether
    // the calendar is still alive.
    QPointer<CalendarWidget> calendar = popup->GetCalendarWidget();
    popup->SetCalendarWidget(calendar);
    QVERIFY(calendar);
    QCOMPARE(popup->GetCalendarWidget(), calendar.data());
    record(popup, &m_events);
    popup->SetDate(QDate(2024, 5, 5));
    // A second set of connections would show up here as the same line twice.
    QCOMPARE(m_events, QStringList { QStringLiteral("new 2024-05-05") });

    auto* other = new CalendarWidget;
    popup->SetCalendarWidget(other);
    QVERIFY(!calendar);
    QCOMPARE(other->parentWidget(), popup);
}

// Confirming reports the date only if it differs from the one given to SetDateTime(); the confirm
// signal comes either way, after the date. Confirming does not set a new starting point: with 1
// March set and 2 March picked, two clicks report 2 March twice.
void tst_CalendarPopups::confirmReportsOnlyChanges()
{
    CalendarTimeWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.width(), 191);
    widget.SetDateTime(QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    connect(&widget, &CalendarTimeWidget::SignalDateChanged, this, [this](QDateTime value) { m_events << value.toString(Qt::ISODate); });
    connect(&widget, &CalendarTimeWidget::SignalClickedConfirmBtn, this, [this] { m_events << QStringLiteral("confirm"); });
    QTest::mouseClick(widget.GetConfirmButton(), Qt::LeftButton);
    QCOMPARE(m_events, QStringList { QStringLiteral("confirm") });
    clickDay(widget.GetCalendarWidget(), QDate(2020, 3, 2));
    QTest::mouseClick(widget.GetConfirmButton(), Qt::LeftButton);
    QTest::mouseClick(widget.GetConfirmButton(), Qt::LeftButton);
    QCOMPARE(m_events.join(QStringLiteral(", ")), QStringLiteral("confirm, 2020-03-02T10:00:00, confirm, 2020-03-02T10:00:00, confirm"));
}

// The section numbers are the time field's own: 0 hours, 1 minutes, 2 seconds. Minutes and seconds
// use the same grid. Its numbers include 25 but not 33, so for the seconds no cell is expected to
// be selected.
void tst_CalendarPopups::timeGridsFollowSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("selected");
    QTest::newRow("hour") << 0 << QStringLiteral("HourTimeEditPopupClass") << QStringLiteral("10");
    QTest::newRow("minute") << 1 << QStringLiteral("MinuteTimeEditPopupClass") << QStringLiteral("25");
    QTest::newRow("second, not among the numbers") << 2 << QStringLiteral("MinuteTimeEditPopupClass") << QString();
}

// The grid that opens belongs to the section the field is in, and picking a number changes that
// section alone.
void tst_CalendarPopups::timeGridsFollowSection()
{
    QFETCH(int, section);
    QFETCH(QString, grid);
    QFETCH(QString, selected);
    CalendarTimeWidget widget;
    widget.SetDateTime(QDateTime(QDate(2020, 3, 1), QTime(10, 25, 33)));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    kelui::TimeEdit* field = widget.GetTimeEdit();
    field->setCurrentSectionIndex(section);
    // Stands in for a click on the field; the section must be set before it, since it decides
    // which grid opens.
    Q_EMIT field->signalClicked();
    auto* frame = widget.findChild<kelui::TimePickGrid*>(grid);
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    // The grid's bottom-right corner sits on the field's top-right corner.
    QCOMPARE(frame->geometry().bottomRight() + QPoint(1, 1), field->mapTo(&widget, field->rect().topRight()));
    const QModelIndexList cells = frame->Table()->selectionModel()->selectedIndexes();
    QCOMPARE(cells.isEmpty() ? QString() : cells.at(0).data().toString(), selected);

    QTableWidget* table = frame->Table();
    // The press alone picks the number and closes the grid; no release is sent, and the next check
    // does not wait.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(0, 1)).center());
    QVERIFY(!frame->isVisible());
    // Indexed by section. The cell at row 0, column 1 holds 1 in the hour grid and 5 in the minute
    // grid, so 10:25:33 becomes 01:25:33, 10:05:33 or 10:25:05.
    const QTime expected[] = { QTime(1, 25, 33), QTime(10, 5, 33), QTime(10, 25, 5) };
    QCOMPARE(field->time(), expected[section]);
}

// An open grid must close on a month change, on a click on a day and on a click on the widget's
// own area. The field's signal opens it again between these steps.
void tst_CalendarPopups::gridsCloseOnMonthChangeAndDayClick()
{
    CalendarTimeWidget widget;
    widget.SetDateTime(QDateTime(QDate(2020, 3, 1), QTime(10, 25, 33)));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    kelui::TimeEdit* field = widget.GetTimeEdit();
    field->setCurrentSectionIndex(0);
    Q_EMIT field->signalClicked();
    auto* hours = widget.findChild<kelui::TimePickGrid*>(QStringLiteral("HourTimeEditPopupClass"));
    QVERIFY(hours->isVisible());
    widget.GetCalendarWidget()->ShowNextMonth();
    QVERIFY(!hours->isVisible());
    Q_EMIT field->signalClicked();
    QVERIFY(hours->isVisible());
    // April is on show after ShowNextMonth(), so this day belongs to the month shown and the click
    // does not turn the month.
    clickDay(widget.GetCalendarWidget(), QDate(2020, 4, 8));
    QVERIFY(!hours->isVisible());
    Q_EMIT field->signalClicked();
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, widget.height() - 2));
    QVERIFY(!hours->isVisible());
}

// On 31 March 2024 Berlin's clocks go from 02:00 to 03:00, so 02:30 does not exist and becomes
// 03:30, an hour later. In Santiago 8 September 2024 begins at 01:00, so even midnight can be
// missing.
void tst_CalendarPopups::wallTimeInGap_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("Berlin spring gap") << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << QTime(2, 30) << QTime(3, 30);
    QTest::newRow("Berlin ordinary time") << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << QTime(3, 30) << QTime(3, 30);
    QTest::newRow("Santiago midnight gap") << QByteArray("America/Santiago") << QDate(2024, 9, 8) << QTime(0, 0) << QTime(1, 0);
}

// A time inside the gap must give a valid result on the same date, moved forward past the gap. An
// invalid date gives an invalid result, whatever the time.
void tst_CalendarPopups::wallTimeInGap()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QTime, expected);
    TimeZoneScope scope(zone);
    const QDateTime result = kelui::LocalDateTime(date, time);
    QVERIFY(result.isValid());
    QCOMPARE(result.date(), date);
    QCOMPARE(result.time(), expected);
    QVERIFY(!kelui::LocalDateTime(QDate(), time).isValid());
}

// 02:30 exists on 30 March but not on 31 March. Changing just the day therefore leads into the
// gap, and confirming must report 03:30 instead of an invalid value.
void tst_CalendarPopups::confirmInGapEmitsValidTime()
{
    // Declared before the widget, so the widget is destroyed while the zone still applies.
    TimeZoneScope scope("Europe/Berlin");
    CalendarTimeWidget widget;
    widget.SetDateTime(QDateTime(QDate(2024, 3, 30), QTime(2, 30)));
    widget.GetCalendarWidget()->SetSelectedDate(QDate(2024, 3, 31));
    QSignalSpy changes(&widget, &CalendarTimeWidget::SignalDateChanged);
    widget.GetConfirmButton()->click();
    QCOMPARE(changes.count(), 1);
    const QDateTime reported = changes.at(0).at(0).toDateTime();
    QVERIFY(reported.isValid());
    QCOMPARE(reported.time(), QTime(3, 30));
}

// GetDateTime() writes date and time into the caller's value but leaves its time specification
// alone. Here the UTC value must become 10:00 UTC; 10:00 local time would be a different moment
// wherever local time is not UTC.
void tst_CalendarPopups::getDateTimeKeepsSpec()
{
    CalendarTimeWidget widget;
    widget.SetDateTime(QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    QDateTime value(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    widget.GetDateTime(value);
    QCOMPARE(value, QDateTime(QDate(2020, 3, 1), QTime(10, 0), Qt::UTC));
}

// The edit, not the window around it, is the calendar's parent. The inner block ends the edit's
// life while m_owner lives on, so the calendar has to go with the edit.
void tst_CalendarPopups::calendarEditOwnsItsCalendar()
{
    QPointer<QCalendarWidget> calendar;
    {
        kelui::CalendarEdit edit(m_owner);
        calendar = edit.GetCalendar();
        QCOMPARE(calendar->parentWidget(), &edit);
        QVERIFY(calendar->isHidden());
    }
    QVERIFY(!calendar);
}

QTEST_MAIN(tst_CalendarPopups)
#include "tst_CalendarPopups.moc"
