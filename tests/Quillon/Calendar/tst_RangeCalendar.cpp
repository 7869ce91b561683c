/*
 * Checks the widget with a begin and an end calendar, the popup built on it, and the two read-only
 * fields that show a range as text. Tests reach the inner controls by object name, drive them by
 * clicks or by emitting their signals, and read the outcome from labels, signal spies and the
 * captured notification text. Confirm is the common path: the click is always reported, a changed
 * range in the right order is passed on, and a wrong order gives a notification instead. The
 * fields pass their stored range to the popup on opening and follow its picks. The notification
 * text is shared between tests, so it is dropped after each one.
 */
#include "CalendarTestHelpers.h"
#include "NotificationWindow.h"

#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/RangeDateEdit.h"
#include "Calendar/TimeEdit.h"
#include "Dialogs/WarnDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace calendartest;
using kelui::BeginEndCalendarTimePopup;
using kelui::BeginEndCalendarWidget;
using kelui::InformationDlg;
using kelui::RangeDateEdit;
using kelui::RangeDateTimeEdit;

namespace {

// Finds the calendar by object name at any depth, so the same helper serves the bare widget and
// the popup. Renaming the object in the widget breaks this at run time, not at compile time.
kelui::CalendarWidget* beginCalendar(const QWidget* range) { return range->findChild<kelui::CalendarWidget*>(QStringLiteral("m_pBeginCalendarWidget")); }

kelui::CalendarWidget* endCalendar(const QWidget* range) { return range->findChild<kelui::CalendarWidget*>(QStringLiteral("m_pEndCalendarWidget")); }

QString label(const QWidget* range, const char* name) { return range->findChild<QLabel*>(QLatin1String(name))->text(); }

// Looks for QAbstractButton, which covers push buttons and tool buttons alike. The event goes
// straight to the button, so tests also use it on a range widget they never show.
void clickChild(const QWidget* range, const char* name) { QTest::mouseClick(range->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton); }

}

using kelui::CalendarWidget;

// Has no shared window: the widgets under test live on each test's stack, and a popup goes with
// its owner.
class tst_RangeCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void confirmChecksOrder_data();
    void confirmChecksOrder();
    void confirmWithTimes();
    void confirmWithoutChangeEmitsOnlyClick();
    void monthLabelsNameTheShownMonthsFromTheStart();
    void beginMonthButtonMovesBoth();
    void endMonthButtonMovesEnd();
    void timeGridsPickIntoFields();
    void setWithTimeTwiceConnectsOnce();
    void dateModeHidesTimeFields();
    void popupClosesOnPressOutside();
    void rangeEditShowsAndReportsRange();
    void rangeEditKeepsStoredRangeOnOpening();
    void rangeEditFollowsDayClicks();
    void dateTimeRangeSevenDays_data();
    void dateTimeRangeSevenDays();
    void dateTimeRangeTwiceEmitsOnce();
    void dateTimeRangeConfirmInGap();
    void buttonTogglesPopups();
};

// Runs after each data row too. Without it, the refusal of one row would still be there when the
// next row expects an empty text.
void tst_RangeCalendar::cleanup() { notificationwindow::drop(); }

// Begin must be strictly before end: the same day is refused just like a reversed range.
void tst_RangeCalendar::confirmChecksOrder_data()
{
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same day") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << false;
    QTest::newRow("begin after end") << QDate(2024, 3, 6) << QDate(2024, 3, 5) << false;
    QTest::newRow("begin before end") << QDate(2024, 3, 5) << QDate(2024, 3, 6) << true;
}

void tst_RangeCalendar::confirmChecksOrder()
{
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(bool, accepted);
    BeginEndCalendarWidget range;
    range.show();
    QVERIFY(QTest::qWaitForWindowExposed(&range));
    QCOMPARE(range.width(), 2 * 191 + 30);
    // Gives the widget a stored range that differs from all the rows, since Confirm reports dates
    // only when they changed.
    range.SetDate(QDate(2024, 2, 1), QDate(2024, 2, 2));
    beginCalendar(&range)->SetSelectedDate(begin);
    endCalendar(&range)->SetSelectedDate(end);
    // The spies start after the calendars are set, so they count Confirm's signals alone.
    QSignalSpy dates(&range, &BeginEndCalendarWidget::SignalDateChanged);
    QSignalSpy clicks(&range, &BeginEndCalendarWidget::SignalClickedConfirmBtn);
    clickChild(&range, "m_pConfirmBtn");
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(dates.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(dates.at(0), (QVariantList { begin, end }));
    QCOMPARE(notificationwindow::text(), accepted ? QString() : QStringLiteral("The start time should be earlier than the end time."));
}

// With both ends on the same day the times decide: 10:00:00 to 10:00:01 is accepted, 10:00:00 to
// 10:00:00 is refused.
void tst_RangeCalendar::confirmWithTimes()
{
    BeginEndCalendarWidget range(nullptr, true);
    range.SetDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    endCalendar(&range)->SetSelectedDate(QDate(2024, 3, 5));
    beginCalendar(&range)->SetSelectedDate(QDate(2024, 3, 5));
    range.findChild<kelui::TimeEdit*>(QStringLiteral("m_pBeginTimeEdit"))->setTime(QTime(10, 0, 0));
    range.findChild<kelui::TimeEdit*>(QStringLiteral("m_pEndTimeEdit"))->setTime(QTime(10, 0, 1));
    QSignalSpy times(&range, &BeginEndCalendarWidget::SignalDateTimeChanged);
    clickChild(&range, "m_pConfirmBtn");
    QCOMPARE(times.count(), 1);
    QCOMPARE(times.at(0), (QVariantList { QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)), QDateTime(QDate(2024, 3, 5), QTime(10, 0, 1)) }));

    range.findChild<kelui::TimeEdit*>(QStringLiteral("m_pEndTimeEdit"))->setTime(QTime(10, 0, 0));
    clickChild(&range, "m_pConfirmBtn");
    // Still 1 from the accepted confirm before it; the refused one adds no signal.
    QCOMPARE(times.count(), 1);
    QCOMPARE(notificationwindow::text(), QStringLiteral("The start time should be earlier than the end time."));
}

// 5 March to 5 March would be refused as a new choice, as the "same day" row of confirmChecksOrder
// shows. Here it is the stored range, so there is neither a date signal nor a notification: the
// test for a change has to come before the test of the order.
void tst_RangeCalendar::confirmWithoutChangeEmitsOnlyClick()
{
    BeginEndCalendarWidget range;
    range.SetDate(QDate(2024, 3, 5), QDate(2024, 3, 5));
    QSignalSpy dates(&range, &BeginEndCalendarWidget::SignalDateChanged);
    QSignalSpy clicks(&range, &BeginEndCalendarWidget::SignalClickedConfirmBtn);
    clickChild(&range, "m_pConfirmBtn");
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(dates.count(), 0);
    QCOMPARE(notificationwindow::text(), QString());
}

// The month labels name the months the calendars show before any SetDate(): they were empty.
void tst_RangeCalendar::monthLabelsNameTheShownMonthsFromTheStart()
{
    // Covers the date mode and the mode with time fields, neither of which may depend on a later
    // SetDate() for its labels.
    for (bool withTime : { false, true }) {
        BeginEndCalendarWidget range(nullptr, withTime);
        const QString shown = QDate::currentDate().toString(QStringLiteral("yyyy.MM"));
        QCOMPARE(label(&range, "m_pMonthLabelBegin"), shown);
        QCOMPARE(label(&range, "m_pMonthLabelEnd"), shown);
    }
}

// 31 January plus one month is cut to 29 February, the last day of that month in 2024. The end was
// 10 February, which would now lie before the begin, so it is expected on 29 February as well.
void tst_RangeCalendar::beginMonthButtonMovesBoth()
{
    BeginEndCalendarWidget range;
    range.SetDate(QDate(2024, 1, 31), QDate(2024, 2, 10));
    QCOMPARE(label(&range, "m_pMonthLabelBegin"), QStringLiteral("2024.01"));
    clickChild(&range, "m_pNextMonthBegin");
    QCOMPARE(range.GetSelectedBeginDate(), QDate(2024, 2, 29));
    QCOMPARE(range.GetSelectedEndDate(), QDate(2024, 2, 29));
    QCOMPARE(label(&range, "m_pMonthLabelBegin"), QStringLiteral("2024.02"));
    QCOMPARE(label(&range, "m_pMonthLabelEnd"), QStringLiteral("2024.02"));
    // Compares just the tail, which leaves the words in front of the date free.
    QVERIFY(label(&range, "m_pLabelToday").endsWith(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
}

// 10 March goes back to 10 February, still after 31 January, so the begin calendar and its label
// must stay as they are.
void tst_RangeCalendar::endMonthButtonMovesEnd()
{
    BeginEndCalendarWidget range;
    range.SetDate(QDate(2024, 1, 31), QDate(2024, 3, 10));
    clickChild(&range, "m_pPrevMonthEnd");
    QCOMPARE(range.GetSelectedBeginDate(), QDate(2024, 1, 31));
    QCOMPARE(range.GetSelectedEndDate(), QDate(2024, 2, 10));
    QCOMPARE(label(&range, "m_pMonthLabelBegin"), QStringLiteral("2024.01"));
    QCOMPARE(label(&range, "m_pMonthLabelEnd"), QStringLiteral("2024.02"));
}

void tst_RangeCalendar::timeGridsPickIntoFields()
{
    BeginEndCalendarWidget range(nullptr, true);
    range.SetDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)), QDateTime(QDate(2024, 3, 2), QTime(11, 0)));
    range.show();
    QVERIFY(QTest::qWaitForWindowExposed(&range));
    auto* field = range.findChild<kelui::TimeEdit*>(QStringLiteral("m_pBeginTimeEdit"));
    // The current section decides which grid the click opens, so it is set before the signal. The
    // signal is emitted by hand, because a real click could move the section.
    field->setCurrentSectionIndex(0);
    Q_EMIT field->signalClicked();
    auto* hours = range.findChild<kelui::TimePickGrid*>(QStringLiteral("HourTimeEditPopupClass"));
    QVERIFY(hours && hours->isVisible());
    // The grid opens with the field's present hour selected.
    QCOMPARE(hours->Table()->selectionModel()->selectedIndexes().at(0).data().toString(), QStringLiteral("10"));
    // QRect::bottomRight() is the last pixel inside, so adding (1, 1) gives the first one beyond.
    // The grid therefore ends in the row just above the field's top row. Both sides are in the
    // range widget's coordinates.
    QCOMPARE(hours->geometry().bottomRight() + QPoint(1, 1), field->mapTo(&range, field->rect().topRight()));
    QTableWidget* table = hours->Table();
    // Item views receive the mouse on their viewport, and visualItemRect() uses its coordinates.
    // There is no release: the press alone has to pick the value and close the grid.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(1, 1)).center());
    // The cell in row 1, column 1 replaces the hour 10 with 7 and leaves minutes and seconds
    // alone.
    QCOMPARE(field->time(), QTime(7, 20, 30));
    QVERIFY(!hours->isVisible());

    // Sections count from zero, so 2 is the field's third one; the grid it opens carries the
    // minute name.
    field->setCurrentSectionIndex(2);
    Q_EMIT field->signalClicked();
    auto* minutes = range.findChild<kelui::TimePickGrid*>(QStringLiteral("MinuteTimeEditPopupClass"));
    QVERIFY(minutes->isVisible());
    table = minutes->Table();
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(1, 0)).center());
    QCOMPARE(field->time(), QTime(7, 20, 30));

    // A click on a day, a month change, and a press on the background close an open grid.
    Q_EMIT field->signalClicked();
    clickDay(beginCalendar(&range), QDate(2024, 3, 12));
    QVERIFY(!minutes->isVisible());
    Q_EMIT field->signalClicked();
    clickChild(&range, "m_pNextMonthEnd");
    QVERIFY(!minutes->isVisible());
    Q_EMIT field->signalClicked();
    // Three pixels below the top edge at mid-width, sent to the range widget itself and not to one
    // of its children.
    QTest::mouseClick(&range, Qt::LeftButton, Qt::NoModifier, QPoint(range.width() / 2, 3));
    QVERIFY(!minutes->isVisible());
}

// The constructor has already turned the time fields on, so both calls are repeats and must not
// connect the field's click again.
void tst_RangeCalendar::setWithTimeTwiceConnectsOnce()
{
    BeginEndCalendarWidget range(nullptr, true);
    range.SetWithTime();
    range.SetWithTime();
    range.show();
    QVERIFY(QTest::qWaitForWindowExposed(&range));
    auto* field = range.findChild<kelui::TimeEdit*>(QStringLiteral("m_pEndTimeEdit"));
    field->setTime(QTime(10, 20, 30));
    field->setCurrentSectionIndex(0);
    // A second handling of the click would create a second grid.
    Q_EMIT field->signalClicked();
    QCOMPARE(range.findChildren<kelui::TimePickGrid*>().count(), 1);
    QVERIFY(range.findChild<QWidget*>(QStringLiteral("m_pEndTimeBgFrame"))->isVisible());
}

void tst_RangeCalendar::dateModeHidesTimeFields()
{
    BeginEndCalendarWidget range;
    range.show();
    // isVisible() is false for any child of a hidden window, so the checks below mean something
    // only once the widget is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&range));
    QVERIFY(!range.findChild<QWidget*>(QStringLiteral("m_pBeginTimeBgFrame"))->isVisible());
    // Without the time rows the form is no taller than it needs: no band above the calendars.
    const QWidget* header = range.findChild<QWidget*>(QStringLiteral("m_pBeginHeader"));
    QVERIFY2(header->height() <= header->sizeHint().height(), qPrintable(QString::number(header->height())));
    // In date mode a click signal from the hidden time field must not create a grid.
    Q_EMIT range.findChild<kelui::TimeEdit*>(QStringLiteral("m_pBeginTimeEdit"))->signalClicked();
    QVERIFY(range.findChildren<kelui::TimePickGrid*>().isEmpty());
    range.SetWithTime();
    QVERIFY(range.findChild<QWidget*>(QStringLiteral("m_pBeginTimeBgFrame"))->isVisible());
    // Turning the time fields on while the widget is shown has to make it tall enough for the
    // added rows.
    QVERIFY(range.height() >= range.sizeHint().height());
}

void tst_RangeCalendar::popupClosesOnPressOutside()
{
    QWidget owner;
    owner.resize(600, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto* popup = new BeginEndCalendarTimePopup(false, &owner);
    popup->SetDate(QDate(2024, 3, 5), QDate(2024, 3, 8));
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Qt hands a press outside an open popup to the popup itself, with coordinates beyond its
    // rectangle. A negative position sent to the popup reproduces that.
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    QTRY_VERIFY(!popup->isVisible());
    // Shows the same object again, so closing must hide the popup without deleting it.
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Refused or not, Confirm closes the popup.
    beginCalendar(popup)->SetSelectedDate(QDate(2024, 3, 9));
    // The begin is now 9 March and the end still 8 March, so the order is refused and the
    // notification appears, yet the popup closes.
    clickChild(popup, "m_pConfirmBtn");
    QVERIFY(!popup->isVisible());
    QCOMPARE(notificationwindow::text(), QStringLiteral("The start time should be earlier than the end time."));
}

// Before a range is set the text is empty, although GetDateRange() already gives today for both
// ends. Setting the same range a second time must not emit again.
void tst_RangeCalendar::rangeEditShowsAndReportsRange()
{
    RangeDateEdit field;
    QVERIFY(field.isReadOnly());
    QCOMPARE(field.text(), QString());
    QDate begin;
    QDate end;
    field.GetDateRange(begin, end);
    QCOMPARE(begin, QDate::currentDate());
    QCOMPARE(end, QDate::currentDate());
    QSignalSpy changes(&field, &RangeDateEdit::SignalDateChanged);
    field.SetDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
    field.SetDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
    QCOMPARE(field.text(), QStringLiteral("2024.05.01-2024.05.03"));
    QCOMPARE(changes.count(), 1);
    field.GetDateRange(begin, end);
    QCOMPARE(begin, QDate(2024, 5, 1));
    QCOMPARE(end, QDate(2024, 5, 3));
}

void tst_RangeCalendar::rangeEditKeepsStoredRangeOnOpening()
{
    RangeDateEdit field;
    field.resize(220, 24);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.SetDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
    // Created after SetDateRange(), so a count of 0 further down means that opening the popup
    // alone reports no change.
    QSignalSpy changes(&field, &RangeDateEdit::SignalDateChanged);
    Q_EMIT field.SignalRightButtonClicked();
    BeginEndCalendarTimePopup* popup = field.GetPopup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    // The popup starts from the field's stored range, not from today. Filling its calendars must
    // not feed back into the field, which the checks below confirm through signal, range and text.
    QCOMPARE(popup->GetSelectedBeginDate(), QDate(2024, 5, 1));
    QCOMPARE(popup->GetSelectedEndDate(), QDate(2024, 5, 3));
    QCOMPARE(changes.count(), 0);
    QDate begin;
    QDate end;
    field.GetDateRange(begin, end);
    QCOMPARE(begin, QDate(2024, 5, 1));
    QCOMPARE(end, QDate(2024, 5, 3));
    QCOMPARE(field.text(), QStringLiteral("2024.05.01-2024.05.03"));
    const QPoint frameOffset = field.geometry().topLeft() - field.frameGeometry().topLeft();
    // The popup's top row lies on the field's bottom row. The field is a window of its own here,
    // so the frame offset is taken from the field.
    QCOMPARE(popup->pos(), field.mapToGlobal(QPoint(0, field.height() - 1)) + frameOffset);
}

void tst_RangeCalendar::rangeEditFollowsDayClicks()
{
    RangeDateEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.SetDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
    Q_EMIT field.SignalRightButtonClicked();
    BeginEndCalendarTimePopup* popup = field.GetPopup();
    QTRY_VERIFY(popup->isVisible());
    QSignalSpy changes(&field, &RangeDateEdit::SignalDateChanged);
    clickDay(endCalendar(popup), QDate(2024, 5, 9));
    // The field follows a day click at once, before Confirm: 9 May on the end calendar gives 9 May
    // for both ends. The click on 2 May in the begin calendar then leads to 2 to 9 May.
    QCOMPARE(field.text(), QStringLiteral("2024.05.09-2024.05.09"));
    clickDay(beginCalendar(popup), QDate(2024, 5, 2));
    clickChild(popup, "m_pConfirmBtn");
    QVERIFY(!popup->isVisible());
    QCOMPARE(field.text(), QStringLiteral("2024.05.02-2024.05.09"));
    // Looks at the last signal because day clicks can report ranges on the way; the final pair is
    // what counts.
    QCOMPARE(changes.last(), (QVariantList { QDate(2024, 5, 2), QDate(2024, 5, 9) }));
}

// The span is counted by calendar date, not by elapsed time. 1 March 23:59:59 to 7 March 00:00 is
// six dates apart and accepted; 1 to 8 March is seven and refused, so the difference must stay
// below 7.
void tst_RangeCalendar::dateTimeRangeSevenDays_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("within six days by date") << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59)) << QDateTime(QDate(2024, 3, 7), QTime(0, 0)) << true;
    QTest::newRow("seven days by date") << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << QDateTime(QDate(2024, 3, 8), QTime(0, 0)) << false;
    // The difference is minus four days, which is below the limit: this field checks the span but
    // not the order.
    QTest::newRow("end before begin is shown as given") << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << true;
}

void tst_RangeCalendar::dateTimeRangeSevenDays()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(bool, accepted);
    RangeDateTimeEdit field;
    QSignalSpy changes(&field, &RangeDateTimeEdit::signalDataTimeChanged);
    field.setDateTimeRange(begin, end);
    QCOMPARE(changes.count(), accepted ? 1 : 0);
    const QString format = QStringLiteral("yyyy.MM.dd hh:mm:ss");
    // A refused range never reaches the text, so a new field stays empty.
    QCOMPARE(field.text(), accepted ? begin.toString(format) + QLatin1Char('-') + end.toString(format) : QString());
    QCOMPARE(notificationwindow::text(), accepted ? QString() : QStringLiteral("The time range out of 7 days."));
    QDateTime storedBegin;
    QDateTime storedEnd;
    field.getDateTimeRange(storedBegin, storedEnd);
    // After a refusal the stored begin must not be the refused one.
    QCOMPARE(storedBegin == begin, accepted);
}

void tst_RangeCalendar::dateTimeRangeTwiceEmitsOnce()
{
    RangeDateTimeEdit field;
    QSignalSpy changes(&field, &RangeDateTimeEdit::signalDataTimeChanged);
    const QDateTime begin(QDate(2024, 3, 1), QTime(8, 0));
    field.setDateTimeRange(begin, begin.addDays(1));
    // Wipes the text so that the next call has something to restore: an unchanged range has to
    // write the text again but must not emit a second signal.
    field.setText(QString());
    field.setDateTimeRange(begin, begin.addDays(1));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field.text(), QStringLiteral("2024.03.01 08:00:00-2024.03.02 08:00:00"));
}

void tst_RangeCalendar::dateTimeRangeConfirmInGap()
{
    // 02:30 on 31 March 2024 does not exist in Berlin (the tests' zone); the range still shows it moved on.
    RangeDateTimeEdit field;
    field.setDateTimeRange(QDateTime(QDate(2024, 3, 30), QTime(12, 0)), QDateTime(QDate(2024, 3, 30), QTime(13, 0)));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    Q_EMIT field.SignalRightButtonClicked();
    BeginEndCalendarTimePopup* popup = field.GetPopup();
    QTRY_VERIFY(popup->isVisible());
    endCalendar(popup)->SetSelectedDate(QDate(2024, 3, 31));
    // Berlin's clocks go from 02:00 to 03:00 that night, so 02:30 moves on by the missing hour and
    // appears as 03:30 in the text below.
    popup->findChild<kelui::TimeEdit*>(QStringLiteral("m_pEndTimeEdit"))->setTime(QTime(2, 30));
    QSignalSpy changes(&field, &RangeDateTimeEdit::signalDataTimeChanged);
    clickChild(popup, "m_pConfirmBtn");
    QCOMPARE(changes.count(), 1);
    // Argument 1 is the end of the range. A local time inside the gap can make a QDateTime
    // invalid, so the end has to be put right before it is emitted.
    QVERIFY(changes.at(0).at(1).toDateTime().isValid());
    QCOMPARE(field.text(), QStringLiteral("2024.03.30 12:00:00-2024.03.31 03:30:00"));
}

// Three button signals open, close and open the popup again. signalCalendarShow accompanies the
// openings alone, hence a count of 2.
void tst_RangeCalendar::buttonTogglesPopups()
{
    RangeDateTimeEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QSignalSpy shows(&field, &RangeDateTimeEdit::signalCalendarShow);
    Q_EMIT field.SignalRightButtonClicked();
    QTRY_VERIFY(field.GetPopup()->isVisible());
    Q_EMIT field.SignalRightButtonClicked();
    // Closing takes effect within the signal, so this is checked without waiting, unlike the
    // openings.
    QVERIFY(!field.GetPopup()->isVisible());
    Q_EMIT field.SignalRightButtonClicked();
    QTRY_VERIFY(field.GetPopup()->isVisible());
    QCOMPARE(shows.count(), 2);
}

QTEST_MAIN(tst_RangeCalendar)
#include "tst_RangeCalendar.moc"
