/*
 * Drives a ScheduleFrame with public calls and simulated mouse and key input, then compares the
 * week it gives back. QtTest runs init() before each data row, which shows a fresh editable
 * seven-row frame in m_frame, and cleanup() destroys it afterwards. Weeks are built by period()
 * and emptyWeek(), loaded, and flattened by describe() into the text form the expected values use.
 * Buttons, views, scenes and map keys count days from 0, whereas GetCurrentSceneDay(),
 * OnCheckdDay() and the ScheduleDaySelect ids count from 1. The day chooser and the time strip are
 * also tested on their own, without m_frame.
 */
#include "NotificationWindow.h"
#include "ScheduleTestHelpers.h"

#include "CheckWidget/CheckBox.h"
#include "InitGuiModule.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleFrame.h"
#include "Schedule/ScheduleTimeFrame.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using namespace scheduletest;
using kelui::ScheduleData;
using kelui::ScheduleDaySelect;
using kelui::ScheduleFrame;
using kelui::ScheduleTemplateData;
using kelui::ScheduleTimeFrame;

// Lets the data tables hold whole weeks: addColumn() and QFETCH store values by meta type. The
// macro has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(kelui::ScheduleTemplateData)

namespace {

// Takes whole hours from 0 to 23. QTime(24, 0) is invalid, so a period reaching the end of the day
// is written out with 23:59 instead.
ScheduleData period(int beginHour, int endHour, ScheduleData::ScheduleItemType type = ScheduleData::Continuous)
{
    return ScheduleData(QTime(beginHour, 0), QTime(endHour, 0), type);
}

// Inserts an empty list for each day rather than leaving the map empty, because
// LoadScheduleTemplate() ignores a week whose number of keys differs from the number of rows. A
// frame with the holiday row therefore needs emptyWeek(8).
ScheduleTemplateData emptyWeek(int days = 7)
{
    ScheduleTemplateData week;
    for (int day = 0; day < days; ++day)
        week.insert(day, {});
    return week;
}

// Writes a week as one comparable line: Monday from 08:00 to 10:00 as Continuous becomes
// "0:08:00:00-10:00:00/1", and an empty day is just "3:". The number after the slash is the
// numeric schedule type. Days are separated by a space and contain none themselves, so one day can
// be cut out with section().
QString describe(const ScheduleTemplateData& week)
{
    QStringList days;
    // Periods are written in stored order, without sorting, so a change of order inside a day
    // fails the comparison too.
    for (auto it = week.cbegin(); it != week.cend(); ++it) {
        QStringList periods;
        for (const ScheduleData& data : it.value())
            periods << QStringLiteral("%1-%2/%3")
                           .arg(data.GetBeginTime().toString(QStringLiteral("hh:mm:ss")), data.GetEndTime().toString(QStringLiteral("hh:mm:ss")))
                           .arg(data.GetScheduleType());
        days << QStringLiteral("%1:%2").arg(it.key()).arg(periods.join(QLatin1Char(',')));
    }
    return days.join(QLatin1Char(' '));
}

QStringList buttonNames(const ScheduleFrame& frame)
{
    QStringList names;
    // Runs to DayCount(), so the list grows to eight names once the holiday row is loaded.
    for (int day = 0; day < frame.DayCount(); ++day)
        names << frame.DayButton(day)->objectName();
    return names;
}

// The lookup goes by object name and gives null for an unknown one, so the strip's fields must
// keep the names the tests pass in.
QTimeEdit* field(const ScheduleTimeFrame* strip, const char* name) { return strip->findChild<QTimeEdit*>(QLatin1String(name)); }

}

class tst_ScheduleFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rowsAndDayNames();
    // QtTest pairs a slot with its table by name: loadAndReadBack() runs once for each row of
    // loadAndReadBack_data(). Renaming one without the other silently breaks the pair.
    void loadAndReadBack_data();
    void loadAndReadBack();
    void loadWithWrongKeyCountLoadsNothing();
    void maximumTakesZeroToEight_data();
    void maximumTakesZeroToEight();
    void dayButtonSelectsAllBars();
    void barPressOpensTimeStripBelowIt();
    void typedTimesGoToCurrentDay();
    void timeStripKeys();
    void copyReplacesTargetDay_data();
    void copyReplacesTargetDay();
    void daySelectIdsAndOkOrder();
    void daySelectAllBoxAndOutsideDays();
    void daySelectHidesOnPressOutside();
    void clearAndReadOnly();
    void newDaysStartEditable_data();
    void newDaysStartEditable();

private:
    // Null between cleanup() and the next init(), so state set on the frame by one row cannot
    // reach the next.
    std::unique_ptr<ScheduleFrame> m_frame;
};

void tst_ScheduleFrame::init()
{
    // Set before the frame is built, so that the button texts come out as the English names
    // rowsAndDayNames() compares with, whatever the machine's own locale is.
    kelui::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_frame.reset(new ScheduleFrame);
    // Editing is switched on and the mouse filter off, since both decide whether a drag changes
    // bars. clearAndReadOnly() turns the filter back on to test it.
    m_frame->SetEnableEdit(true);
    m_frame->SetFilter(false);
    m_frame->resize(750, 500);
    m_frame->show();
    // Geometry and mouse positions are only dependable once the window is exposed. If this check
    // fails, QtTest skips the test function for that row.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void tst_ScheduleFrame::cleanup()
{
    m_frame.reset();
    // A refused edit leaves a notification text behind, as in typedTimesGoToCurrentDay(). It is
    // dropped after the frame is gone, so that a later test does not read it.
    notificationwindow::drop();
}

void tst_ScheduleFrame::rowsAndDayNames()
{
    QCOMPARE(m_frame->DayCount(), 7);
    QStringList texts;
    for (int day = 0; day < 7; ++day)
        texts << m_frame->DayButton(day)->text();
    QCOMPARE(texts, QStringList({ "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" }));
    QCOMPARE(m_frame->DayButton(0)->size(), QSize(50, 34));
    // 576 pixels for 24 hours make 24 pixels an hour, or 2.5 minutes a pixel. The x positions in
    // the other tests follow from this: 200 is 08:20.
    QCOMPARE(m_frame->DayView(0)->size(), QSize(576, 14));
    QCOMPARE(m_frame->DayView(0)->parentWidget()->objectName(), QStringLiteral("pScheduleOuter"));
    QCOMPARE(m_frame->DayView(0)->parentWidget()->size(), QSize(635, 44));
    QCOMPARE(m_frame->DayScene(0)->sceneRect(), QRectF(0, 0, 576, 14));
    // 0 means that no day is current. Monday would be 1.
    QCOMPARE(m_frame->GetCurrentSceneDay(), 0);

    // The second call must add nothing: the count goes from seven to eight, not nine.
    m_frame->LoadHoliday();
    m_frame->LoadHoliday();
    QCOMPARE(m_frame->DayCount(), 8);
    QCOMPARE(m_frame->DayButton(7)->text(), QStringLiteral("Holiday"));
    QCOMPARE(m_frame->TimeFrame()->size(), QSize(164, 20));
    QVERIFY(!m_frame->TimeFrame()->isVisible());
}

void tst_ScheduleFrame::loadAndReadBack_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<ScheduleTemplateData>("week");
    QTest::addColumn<QString>("readBack");
    // Ends the expected text for rows that only fill Monday and Tuesday; the leading space
    // separates it from day 1.
    const QString emptyRest = QStringLiteral(" 2: 3: 4: 5: 6:");

    ScheduleTemplateData ordered = emptyWeek();
    // Noon comes before eight o'clock on purpose. The frame must give the periods back in the
    // order they were loaded, not sorted by time.
    ordered[0] = { period(12, 14, ScheduleData::Event), period(8, 10), period(20, 23, ScheduleData::Command) };
    ordered[1] = { ScheduleData(QTime(22, 0), QTime(23, 59), ScheduleData::Intelligent) };
    QTest::newRow("insertion order, not time order") << 8 << ordered
                                                     << QStringLiteral("0:12:00:00-14:00:00/2,08:00:00-10:00:00/1,20:00:00-23:00:00/3 1:22:00:00-23:59:59/16")
            + emptyRest;

    // Ten periods that touch but do not overlap, so only the maximum of 3 can drop any. The first
    // three, from 00:00 to 03:00, must remain.
    ScheduleTemplateData ten = emptyWeek();
    for (int hour = 0; hour < 10; ++hour)
        ten[0].push_back(period(hour, hour + 1));
    QTest::newRow("at most the maximum") << 3 << ten << QStringLiteral("0:00:00:00-01:00:00/1,01:00:00-02:00:00/1,02:00:00-03:00:00/1 1:") + emptyRest;

    ScheduleTemplateData skipped = emptyWeek();
    // 05:00 to 05:00 has no length, and one minute is 0.4 pixels at 24 pixels an hour. Both are
    // dropped, and only 07:00 to 08:00 is read back.
    skipped[0] = { period(5, 5), ScheduleData(QTime(6, 0), QTime(6, 1), ScheduleData::Continuous), period(7, 8) };
    QTest::newRow("empty and sub-pixel periods skipped") << 8 << skipped << QStringLiteral("0:07:00:00-08:00:00/1 1:") + emptyRest;

    // Found by fuzzing: a period with an invalid time was shown and read back.
    ScheduleTemplateData invalid = emptyWeek();
    // One period lacks a valid begin and the next a valid end, so each side is checked separately.
    // The valid third one shows that skipping does not stop the load.
    invalid[0] = { ScheduleData(QTime(), QTime(1, 0), ScheduleData::Continuous), ScheduleData(QTime(2, 0), QTime(), ScheduleData::Event), period(7, 8) };
    QTest::newRow("periods with invalid times skipped") << 8 << invalid << QStringLiteral("0:07:00:00-08:00:00/1 1:") + emptyRest;

    // Days 0 to 5 plus key 9 make seven keys, which passes the count check. Day 6 then has to read
    // as empty, and the period under key 9, which has no row, must not turn up anywhere.
    ScheduleTemplateData missing;
    for (int day = 0; day < 6; ++day)
        missing.insert(day, {});
    missing.insert(9, { period(1, 2) });
    QTest::newRow("a missing day reads as empty") << 8 << missing << QStringLiteral("0: 1:") + emptyRest;
}

void tst_ScheduleFrame::loadAndReadBack()
{
    QFETCH(int, maximum);
    QFETCH(ScheduleTemplateData, week);
    QFETCH(QString, readBack);
    m_frame->SetMaxItemNum(maximum);
    // Marks a day as changed beforehand, so that CheckForSave() returning false below proves that
    // loading resets the mark.
    m_frame->DayScene(3)->SetModify(true);

    m_frame->LoadScheduleTemplate(week);

    QCOMPARE(describe(m_frame->GetCurTemplateData()), readBack);
    QVERIFY(!m_frame->CheckForSave());
}

void tst_ScheduleFrame::loadWithWrongKeyCountLoadsNothing()
{
    // A valid week goes in first. If a refused load cleared the rows instead of leaving them,
    // Wednesday's period would be missing at the end.
    ScheduleTemplateData week = emptyWeek();
    week[2] = { period(1, 2) };
    m_frame->LoadScheduleTemplate(week);

    // One key too many and one too few for seven rows. Monday's 03:00 to 04:00 must not appear,
    // and the empty six-day week must not wipe Wednesday.
    ScheduleTemplateData eight = emptyWeek(8);
    eight[0] = { period(3, 4) };
    m_frame->LoadScheduleTemplate(eight);
    ScheduleTemplateData six = emptyWeek(6);
    m_frame->LoadScheduleTemplate(six);

    QCOMPARE(describe(m_frame->GetCurTemplateData()), QStringLiteral("0: 1: 2:01:00:00-02:00:00/1 3: 4: 5: 6:"));
}

void tst_ScheduleFrame::maximumTakesZeroToEight_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("5") << 5 << 5;
    // A value outside 0 to 8 leaves the old maximum in place, which for a new frame is 8.
    QTest::newRow("negative ignored") << -1 << 8;
    QTest::newRow("9 ignored") << 9 << 8;
}

void tst_ScheduleFrame::maximumTakesZeroToEight()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    m_frame->SetMaxItemNum(value);
    QCOMPARE(m_frame->GetMaxItemNum(), maximum);
    // The maximum is kept by each day's scene, so it is checked on a row as well as on the frame.
    QCOMPARE(m_frame->DayScene(4)->GetMaxItemNum(), maximum);
    ScheduleTemplateData week = emptyWeek();
    week[4] = { period(1, 2), period(3, 4) };
    m_frame->LoadScheduleTemplate(week);
    // Two periods are loaded, so a maximum of 0 leaves none and 5 or 8 leaves both.
    QCOMPARE(m_frame->DayScene(4)->TimeItems().size(), std::min(maximum, 2));
}

void tst_ScheduleFrame::dayButtonSelectsAllBars()
{
    ScheduleTemplateData week = emptyWeek();
    week[0] = { period(1, 2), period(3, 4) };
    m_frame->LoadScheduleTemplate(week);
    QSignalSpy selected(m_frame.get(), &ScheduleFrame::SignalScenceSelected);

    QTest::mouseClick(m_frame->DayButton(0), Qt::LeftButton);
    // Button 0 gives current day 1: the current day counts from 1.
    QCOMPARE(m_frame->GetCurrentSceneDay(), 1);
    QCOMPARE(m_frame->DayScene(0)->selectedItems().size(), 2);
    QVERIFY(m_frame->DayScene(0)->IsSelected());
    QCOMPARE(selected.last().at(0).toBool(), true);
    // The selected button is marked by its object name, so exactly one name in the list may
    // differ.
    QCOMPARE(buttonNames(*m_frame).join(QLatin1Char(' ')), QStringLiteral("SelectedDayBtn DayBtn DayBtn DayBtn DayBtn DayBtn DayBtn"));
    QVERIFY(m_frame->DayButton(0)->font().underline());

    // Cleared so that the count below covers the second click alone. Moving to Tuesday, which has
    // no bars, must report false exactly once.
    selected.clear();
    QTest::mouseClick(m_frame->DayButton(1), Qt::LeftButton);
    QCOMPARE(m_frame->GetCurrentSceneDay(), 2);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toBool(), false);
    QVERIFY(!m_frame->DayScene(0)->IsSelected());
    // Leaving Monday resets the scene's own IsSelected() state, but its two items stay selected
    // for Qt. Code that needs to know whether a day is active must therefore ask IsSelected(), not
    // selectedItems().
    QCOMPARE(m_frame->DayScene(0)->selectedItems().size(), 2);
    QCOMPARE(buttonNames(*m_frame).join(QLatin1Char(' ')), QStringLiteral("DayBtn SelectedDayBtn DayBtn DayBtn DayBtn DayBtn DayBtn"));
    QVERIFY(!m_frame->DayButton(0)->font().underline());
    // Selecting through the day button does not open the time strip; pressing a bar does, as the
    // next test shows.
    QVERIFY(!m_frame->TimeFrame()->isVisible());
}

void tst_ScheduleFrame::barPressOpensTimeStripBelowIt()
{
    ScheduleTemplateData week = emptyWeek();
    // The 30 seconds are there to show that the strip displays whole minutes only.
    week[2] = { ScheduleData(QTime(8, 0, 30), QTime(23, 59), ScheduleData::Continuous) };
    m_frame->LoadScheduleTemplate(week);
    kelui::GraphicsView* view = m_frame->DayView(2);

    // x 200 is 08:20 and lies inside the bar, which begins at about 192. Wednesday must become
    // current day 3 from this press alone.
    press(view, 200);
    release(view, 200);

    ScheduleTimeFrame* strip = m_frame->TimeFrame();
    QVERIFY(strip->isVisible());
    QCOMPARE(m_frame->GetCurrentSceneDay(), 3);
    QCOMPARE(buttonNames(*m_frame).at(2), QStringLiteral("SelectedDayBtn"));
    const QPoint pressed = m_frame->mapFromGlobal(view->viewport()->mapToGlobal(at(200)));
    const QWidget* outer = view->parentWidget();
    // The strip is placed 68 pixels left of the press and 42 below the top of the row. Both points
    // are mapped into the frame's coordinates first, because the view sits inside the row's outer
    // widget.
    QCOMPARE(strip->pos(), QPoint(pressed.x() - 68, outer->mapTo(m_frame.get(), QPoint(0, 0)).y() + 42));
    QCOMPARE(field(strip, "m_pEditStartTime")->time(), QTime(8, 0));
    QCOMPARE(field(strip, "m_pEditStopTime")->time(), QTime(23, 59));
    QCOMPARE(field(strip, "m_pEditStartTime")->displayFormat(), QStringLiteral("HH:mm"));
    QCOMPARE(field(strip, "m_pEditStartTime")->text(), QStringLiteral("08:00"));
}

void tst_ScheduleFrame::typedTimesGoToCurrentDay()
{
    ScheduleTemplateData week = emptyWeek();
    week[1] = { period(8, 10), period(12, 14) };
    m_frame->LoadScheduleTemplate(week);
    // 08:20 hits the first bar, so the times typed below apply to that period and not to the one
    // at 12:00.
    press(m_frame->DayView(1), 200);
    release(m_frame->DayView(1), 200);
    ScheduleTimeFrame* strip = m_frame->TimeFrame();
    QSignalSpy finished(strip, &ScheduleTimeFrame::SignalEditingFinished);

    field(strip, "m_pEditStartTime")->setTime(QTime(9, 0));
    field(strip, "m_pEditStopTime")->setTime(QTime(23, 59));
    QTest::mouseClick(strip->findChild<QPushButton*>(QStringLiteral("m_pBtnOk")), Qt::LeftButton);
    // Setting the two times emits nothing by itself; the single signal comes from the OK button.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toTime(), QTime(23, 59));
    // 09:00 to 23:59 would cover the period from 12:00 to 14:00, so the change is refused with a
    // message.
    QCOMPARE(notificationwindow::text(), QStringLiteral("There is overlap with the other period of time in the same day."));

    // Only the end is corrected; the start field still holds 09:00. Ending at 12:00, exactly where
    // the next period starts, is not an overlap.
    field(strip, "m_pEditStopTime")->setTime(QTime(12, 0));
    QTest::mouseClick(strip->findChild<QPushButton*>(QStringLiteral("m_pBtnOk")), Qt::LeftButton);
    QCOMPARE(describe(m_frame->GetCurTemplateData()).section(QLatin1Char(' '), 1, 1), QStringLiteral("1:09:00:00-12:00:00/1,12:00:00-14:00:00/1"));
    QVERIFY(m_frame->CheckForSave());
}

void tst_ScheduleFrame::timeStripKeys()
{
    // The strip gets a plain window as parent, so that its key handling is tested without a frame.
    QWidget window;
    auto* strip = new ScheduleTimeFrame(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    strip->SetTimes(QTime(8, 0, 30), QTime(23, 59, 59));
    QSignalSpy finished(strip, &ScheduleTimeFrame::SignalEditingFinished);
    QTimeEdit* start = field(strip, "m_pEditStartTime");
    start->setFocus();

    // Escape must neither finish the edit nor close the window around the strip.
    QTest::keyClick(start, Qt::Key_Escape);
    QCOMPARE(finished.count(), 0);
    QVERIFY(window.isVisible());
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    // The seconds set above are gone in the signal too: 08:00:30 arrives as 08:00 and 23:59:59 as
    // 23:59.
    QCOMPARE(finished.first().at(0).toTime(), QTime(8, 0));
    QCOMPARE(finished.first().at(1).toTime(), QTime(23, 59));
    QCOMPARE(strip->findChild<QLabel*>(QStringLiteral("m_pLabelTo"))->text(), QStringLiteral("-"));
}

void tst_ScheduleFrame::copyReplacesTargetDay_data()
{
    // "from" is a button index counted from 0, or -1 for no click, and "to" is a day number
    // counted from 1. From 0 to 4 thus copies Monday to Thursday, which is key 3 in the expected
    // text.
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<bool>("modified");
    QTest::newRow("replaces, in the source's order")
        << false << 0 << 4
        << QStringLiteral("0:12:00:00-13:00:00/2,01:00:00-02:00:00/1 1: 2:05:00:00-06:00:00/3 3:12:00:00-13:00:00/2,01:00:00-02:00:00/1 4: 5: 6:") << true;
    QTest::newRow("an empty day empties the target") << false << 1 << 3 << QStringLiteral("0:12:00:00-13:00:00/2,01:00:00-02:00:00/1 1: 2: 3: 4: 5: 6:")
                                                     << true;
    // Button 0 is day 1, so source and target are the same day. The week must stay unmodified.
    QTest::newRow("onto itself does nothing") << false << 0 << 1
                                              << QStringLiteral("0:12:00:00-13:00:00/2,01:00:00-02:00:00/1 1: 2:05:00:00-06:00:00/3 3: 4: 5: 6:") << false;
    // Day 8 is the holiday. With seven rows there is no such target, so the call is ignored and
    // nothing is marked as changed.
    QTest::newRow("onto a missing holiday does nothing")
        << false << 0 << 8 << QStringLiteral("0:12:00:00-13:00:00/2,01:00:00-02:00:00/1 1: 2:05:00:00-06:00:00/3 3: 4: 5: 6:") << false;
    QTest::newRow("onto the holiday")
        << true << 0 << 8
        << QStringLiteral("0:12:00:00-13:00:00/2,01:00:00-02:00:00/1 1: 2:05:00:00-06:00:00/3 3: 4: 5: 6: 7:12:00:00-13:00:00/2,01:00:00-02:00:00/1") << true;
    QTest::newRow("no current day does nothing") << false << -1 << 3
                                                 << QStringLiteral("0:12:00:00-13:00:00/2,01:00:00-02:00:00/1 1: 2:05:00:00-06:00:00/3 3: 4: 5: 6:") << false;
}

void tst_ScheduleFrame::copyReplacesTargetDay()
{
    QFETCH(bool, holiday);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, readBack);
    QFETCH(bool, modified);
    if (holiday)
        m_frame->LoadHoliday();
    // The holiday row needs an eighth key, otherwise the load would be ignored and the comparison
    // would run against an empty week.
    ScheduleTemplateData week = emptyWeek(holiday ? 8 : 7);
    week[0] = { period(12, 13, ScheduleData::Event), period(1, 2) };
    week[2] = { period(5, 6, ScheduleData::Command) };
    m_frame->LoadScheduleTemplate(week);
    // The click makes the source day current. Without it the current day stays 0 and the copy has
    // no source.
    if (from >= 0)
        QTest::mouseClick(m_frame->DayButton(from), Qt::LeftButton);

    m_frame->OnCheckdDay(to);

    QCOMPARE(describe(m_frame->GetCurTemplateData()), readBack);
    QCOMPARE(m_frame->CheckForSave(), modified);
}

void tst_ScheduleFrame::daySelectIdsAndOkOrder()
{
    QWidget owner;
    ScheduleDaySelect chooser(&owner, true);
    const auto* group = chooser.findChild<QButtonGroup*>(QStringLiteral("buttonGroup"));
    QVERIFY(group);
    const char* const names[] = { "pMonChkBox", "pTueChkBox", "pWedChkBox", "pThuChkBox", "pFriChkBox", "pSatChkBox", "pSunChkBox", "pHolidayChkBox" };
    // Ids must be 1 to 8 in weekday order, because the chooser reports a day by its id. A button
    // outside the group gives -1 and fails here.
    for (int id = 1; id <= 8; ++id)
        QCOMPARE(group->id(chooser.findChild<QAbstractButton*>(QLatin1String(names[id - 1]))), id);
    QSignalSpy checked(&chooser, &ScheduleDaySelect::SignalCheckedDay);

    chooser.show();
    // Day 3 is the source of the copy: its box is ticked but disabled, and it must be missing from
    // the reported days.
    chooser.SetCurCheckedDay(3);
    auto* wednesday = chooser.findChild<QAbstractButton*>(QStringLiteral("pWedChkBox"));
    QVERIFY(wednesday->isChecked());
    QVERIFY(!wednesday->isEnabled());
    tick(chooser.findChild<QAbstractButton*>(QStringLiteral("pAllChkBox")));
    QTest::mouseClick(chooser.findChild<QAbstractButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);

    QList<int> order;
    for (const QList<QVariant>& arguments : qAsConst(checked))
        order << arguments.at(0).toInt();
    // OK emits one signal for each ticked day, in this fixed order rather than in numeric order:
    // Monday, Friday, Tuesday, Saturday, Sunday, Thursday, holiday.
    QCOMPARE(order, QList<int>({ 1, 5, 2, 6, 7, 4, 8 }));
    QVERIFY(!chooser.isVisible());
}

void tst_ScheduleFrame::daySelectAllBoxAndOutsideDays()
{
    QWidget owner;
    ScheduleDaySelect chooser(&owner, false);
    auto* all = chooser.findChild<QAbstractButton*>(QStringLiteral("pAllChkBox"));
    auto* holiday = chooser.findChild<QAbstractButton*>(QStringLiteral("pHolidayChkBox"));
    // The chooser is not shown yet, so isVisible() would be false for any box. isHidden() tells
    // whether this one was hidden explicitly.
    QVERIFY(holiday->isHidden());
    QCOMPARE(chooser.findChild<QButtonGroup*>(QStringLiteral("buttonGroup"))->id(holiday), -1);

    chooser.SetCurCheckedDay(2);
    // Without the holiday the valid days are 1 to 7. The numbers 8, 0 and -1 are ignored, and day
    // 2 stays current.
    chooser.SetCurCheckedDay(8);
    chooser.SetCurCheckedDay(0);
    chooser.SetCurCheckedDay(-1);
    QCOMPARE(chooser.GetCurCheckedDay(), 2);

    chooser.show();
    tick(all);
    for (const char* name : { "pMonChkBox", "pWedChkBox", "pSunChkBox" })
        QVERIFY(chooser.findChild<QAbstractButton*>(QLatin1String(name))->isChecked());
    auto* friday = chooser.findChild<QAbstractButton*>(QStringLiteral("pFriChkBox"));
    // Unticking one day takes the tick off the box for the whole week, and ticking it again puts
    // it back.
    tick(friday);
    QVERIFY(!all->isChecked());
    tick(friday);
    QVERIFY(all->isChecked());
    // Unticking the whole week clears Friday but not Tuesday: that is day 2, the current day,
    // whose tick stays.
    tick(all);
    QVERIFY(!friday->isChecked());
    QVERIFY(chooser.findChild<QAbstractButton*>(QStringLiteral("pTueChkBox"))->isChecked());
}

void tst_ScheduleFrame::daySelectHidesOnPressOutside()
{
    QWidget owner;
    ScheduleDaySelect chooser(&owner, false);
    QCOMPARE(chooser.windowType(), Qt::Popup);
    chooser.move(100, 100);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // An open popup also receives presses outside its own area, with coordinates relative to
    // itself. (5, 5) is inside and keeps it open, while (-20, -20) is outside and hides it.
    QTest::mousePress(&chooser, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(chooser.isVisible());
    QTest::mousePress(&chooser, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QVERIFY(!chooser.isVisible());
}

void tst_ScheduleFrame::clearAndReadOnly()
{
    ScheduleTemplateData week = emptyWeek();
    week[0] = { period(1, 2) };
    m_frame->LoadScheduleTemplate(week);
    m_frame->SetFilter(true);
    // The same drag runs twice, first with the mouse filtered and then not, so the filter alone
    // explains why no bar and then one bar appears.
    drag(m_frame->DayView(3), 100, 200);
    QCOMPARE(m_frame->DayScene(3)->TimeItems().size(), 0);
    m_frame->SetFilter(false);
    drag(m_frame->DayView(3), 100, 200);
    QCOMPARE(m_frame->DayScene(3)->TimeItems().size(), 1);

    m_frame->Clear();
    QCOMPARE(describe(m_frame->GetCurTemplateData()), QStringLiteral("0: 1: 2: 3: 4: 5: 6:"));
    // Clear() marks each row as changed, including those that held nothing before.
    for (int day = 0; day < 7; ++day)
        QVERIFY(m_frame->DayScene(day)->HasModify());
}

void tst_ScheduleFrame::newDaysStartEditable_data()
{
    QTest::addColumn<int>("day");
    QTest::newRow("Monday") << 0;
    QTest::newRow("Holiday") << 7;
}

// A frame nobody has called SetEnableEdit on: its bars move under the mouse.
void tst_ScheduleFrame::newDaysStartEditable()
{
    QFETCH(int, day);
    ScheduleFrame frame;
    // Loaded for both rows of the table, so that index 7 exists and the frame is set up alike for
    // Monday and the holiday.
    frame.LoadHoliday();
    frame.SetFilter(false);
    frame.resize(750, 500);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    kelui::ScheduleDayScene* scene = frame.DayScene(day);
    scene->AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleData::Continuous);
    // bars() gives position and width in pixels: 08:00 is 8 * 24 = 192 and two hours are 48.
    QCOMPARE(bars(scene), QStringLiteral("192+48"));

    // Grabs the bar at its middle, 216 or 09:00, and pulls it 40 pixels to the right. It starts at
    // 232 afterwards, which is 09:40, and its width stays 48, so it was moved and not stretched.
    drag(frame.DayView(day), 216, 256);
    QCOMPARE(bars(scene), QStringLiteral("232+48"));
    QVERIFY(scene->HasModify());
}

// The test class is defined in this source file, so the moc output has to be included after it for
// its slots to be found.
QTEST_MAIN(tst_ScheduleFrame)
#include "tst_ScheduleFrame.moc"
