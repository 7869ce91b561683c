/*
 * Tests the table model behind a month calendar: how six week rows map to dates, how headers and
 * cells look, and how limits, the selected date and the selected range affect each other. Each
 * test gets a new model with a view attached, since the model takes font, palette and locale from
 * that view. A QAbstractItemModelTester watches the model as well, so a wrong row count or change
 * signal fails a test that does not check for it.
 */
#include "Calendar/CalendarModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using kelui::CalendarModel;
using kelui::struCalendarData;

class tst_CalendarModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mapsCellsAndDates_data();
    void mapsCellsAndDates();
    void weekdayColumns();
    void headerFormats_data();
    void headerFormats();
    void blankCellsAreGreyedButFound();
    void daysOutsideLimitsAreGreyedWithoutFlags();
    void dateStateSignals();
    void limitsStayOrdered();
    void viewDeletedFirstLeavesTheApplicationsLook();

private:
    // The three objects have no parent; init() creates them for each test and cleanup() deletes
    // them.
    CalendarModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
};

void tst_CalendarModel::init()
{
    m_model = new CalendarModel;
    // In QtTest mode a broken model rule is reported as a failure of the running test.
    m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_view = new QTableView;
    m_view->setModel(m_model);
    // setModel() tells the view about its model, while this call tells the model which view to
    // take its look from.
    m_model->SetView(m_view);
}

void tst_CalendarModel::viewDeletedFirstLeavesTheApplicationsLook()
{
    QFont big = m_view->font();
    // A size 9 points above the view's own cannot be mistaken for the application font in the
    // comparison after the deletion.
    big.setPointSize(big.pointSize() + 9);
    m_view->setFont(big);
    const QModelIndex day = m_model->index(3, 3);
    QCOMPARE(day.data(Qt::FontRole).value<QFont>().pointSize(), big.pointSize());

    delete m_view;
    // cleanup() deletes this pointer again, which is harmless only when it is null.
    m_view = nullptr;
    // The model outlives its view here and has to fall back to the application's font instead of
    // reading the deleted widget.
    QCOMPARE(day.data(Qt::FontRole).value<QFont>().pointSize(), QApplication::font().pointSize());
    QVERIFY(day.data(Qt::ForegroundRole).isValid());
}

void tst_CalendarModel::cleanup()
{
    delete m_view;
    // The tester goes before the model it observes.
    delete m_tester;
    delete m_model;
}

void tst_CalendarModel::mapsCellsAndDates_data()
{
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("rowOfFirst");
    QTest::addColumn<int>("columnOfFirst");
    QTest::addColumn<QDate>("topLeft");

    // Week rows start at row 1, under the header row.
    QTest::newRow("Sunday first, month begins on Sunday") << 7 << 2015 << 2 << 2 << 0 << QDate(2015, 1, 25);
    // 1 May 2024 is a Wednesday, two columns after Monday, so row 1 starts two days earlier on 29
    // April.
    QTest::newRow("Monday first, month begins on Wednesday") << 1 << 2024 << 5 << 1 << 2 << QDate(2024, 4, 29);
    QTest::newRow("Monday first, month begins on Monday") << 1 << 2024 << 1 << 2 << 0 << QDate(2023, 12, 25);
    for (int firstDay = 1; firstDay <= 7; ++firstDay) {
        // March 2024 begins on a Friday (5).
        const int column = (5 - firstDay + 7) % 7;
        QTest::newRow(qPrintable(QStringLiteral("March 2024, first day %1").arg(firstDay)))
            << firstDay << 2024 << 3 << (column == 0 ? 2 : 1) << column << QDate(2024, 3, 1).addDays(-(column == 0 ? 7 : column));
    }
}

void tst_CalendarModel::mapsCellsAndDates()
{
    QFETCH(int, firstDay);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, rowOfFirst);
    QFETCH(int, columnOfFirst);
    QFETCH(QDate, topLeft);

    m_model->SetFirstColumnDay(Qt::DayOfWeek(firstDay));
    m_model->ShowMonth(year, month);
    int row = -1;
    int column = -1;
    m_model->GetCellForDate(QDate(year, month, 1), &row, &column);
    QCOMPARE(row, rowOfFirst);
    QCOMPARE(column, columnOfFirst);
    QCOMPARE(m_model->GetDateForCell(1, 0), topLeft);
    QCOMPARE(m_model->index(row, column).data().toString(), QStringLiteral("1"));

    // Every cell maps back to its date, in reading order.
    for (int r = 1; r <= 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QDate date = m_model->GetDateForCell(r, c);
            // Row 2, column 3 is 7 * 1 + 3 = 10 days after the top left.
            QCOMPARE(date, topLeft.addDays(7 * (r - 1) + c));
            m_model->GetCellForDate(date, &row, &column);
            QCOMPARE(row, r);
            QCOMPARE(column, c);
        }
    }
    // The grid holds 6 * 7 = 42 days, offsets 0 to 41, so -1 and 42 are the nearest dates outside
    // it. Either output pointer may be null when the caller wants just the other.
    m_model->GetCellForDate(topLeft.addDays(-1), &row, nullptr);
    QCOMPARE(row, -1);
    m_model->GetCellForDate(topLeft.addDays(42), nullptr, &column);
    QCOMPARE(column, -1);
    // Row 0 is the header; row 7 and column 7 lie one past the grid.
    QVERIFY(m_model->GetDateForCell(0, 0).isNull());
    QVERIFY(m_model->GetDateForCell(7, 0).isNull());
    QVERIFY(m_model->GetDateForCell(1, 7).isNull());
}

void tst_CalendarModel::weekdayColumns()
{
    m_model->SetFirstColumnDay(Qt::Wednesday);
    QCOMPARE(m_model->GetDayOfWeekForColumn(0), Qt::Wednesday);
    // Wednesday is 3, and 3 + 5 = 8 wraps round to Monday, 1.
    QCOMPARE(m_model->GetDayOfWeekForColumn(5), Qt::Monday);
    // Column 7 is past the week and gives Sunday, not the Wednesday that wrapping round would
    // give.
    QCOMPARE(m_model->GetDayOfWeekForColumn(7), Qt::Sunday);
    // Tuesday comes just before the first day, so it lands in the last column: (2 - 3 + 7) % 7 =
    // 6.
    QCOMPARE(m_model->GetColumnForDayOfWeek(Qt::Tuesday), 6);
    QCOMPARE(m_model->GetColumnForDayOfWeek(Qt::DayOfWeek(0)), -1);
    QCOMPARE(m_model->GetColumnForDayOfWeek(Qt::DayOfWeek(8)), -1);
}

void tst_CalendarModel::headerFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("headerText");
    QTest::newRow("no header") << int(struCalendarData::NoHeader) << 6 << false;
    QTest::newRow("single letters") << int(struCalendarData::SingleLetterHeader) << 7 << true;
    QTest::newRow("other formats keep an empty row") << 2 << 7 << false;
}

void tst_CalendarModel::headerFormats()
{
    QFETCH(int, format);
    QFETCH(int, rows);
    QFETCH(bool, headerText);

    // The header letter comes from the view's locale, so it is fixed here to keep "M" independent
    // of the machine.
    m_view->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_model->SetFirstColumnDay(Qt::Monday);
    m_model->ShowMonth(2015, 2);
    m_model->SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat(format));
    QCOMPARE(m_model->rowCount(), rows);
    // The six week rows come last, so the first of them is row 0 without a header and row 1 with
    // one. The date there has to be the same in both layouts.
    const QDate firstWeekDay = m_model->GetDateForCell(rows - 6, 0);
    QCOMPARE(firstWeekDay, QDate(2015, 1, 26));
    if (rows == 7) {
        QCOMPARE(m_model->index(0, 0).data().toString(), headerText ? QStringLiteral("M") : QString());
        QVERIFY(m_model->GetDateForCell(0, 0).isNull());
    }
    // Back to the default keeps the model consistent both ways.
    m_model->SetHorizontalHeaderFormat(struCalendarData::SingleLetterHeader);
    QCOMPARE(m_model->rowCount(), 7);
}

void tst_CalendarModel::blankCellsAreGreyedButFound()
{
    m_model->ShowMonth(2015, 2);
    m_model->SetFirstColumnDay(Qt::Sunday);
    m_model->SetOtherDayShown(false);
    // With Sunday first, row 1 runs from 25 to 31 January, so column 3 is the 28th.
    const QModelIndex januaryCell = m_model->index(1, 3);
    QCOMPARE(januaryCell.data().toString(), QString());
    // Hiding the other months' days makes the lookup one-sided: the cell no longer gives a date,
    // but GetCellForDate() below still finds the cell for that date.
    QVERIFY(m_model->GetDateForCell(1, 3).isNull());
    // A blank cell keeps the base class's flags, unlike a day outside the limits, which has none.
    QCOMPARE(m_model->flags(januaryCell), m_model->QAbstractTableModel::flags(januaryCell));
    const QPalette palette = m_view->palette();
    QCOMPARE(januaryCell.data(Qt::BackgroundRole).value<QColor>(), palette.color(QPalette::Active, QPalette::Window));
    QCOMPARE(januaryCell.data(Qt::ForegroundRole).value<QColor>(), palette.color(QPalette::Disabled, QPalette::Text));
    int row = -1;
    int column = -1;
    m_model->GetCellForDate(QDate(2015, 1, 28), &row, &column);
    QCOMPARE(row, 1);
    QCOMPARE(column, 3);
}

void tst_CalendarModel::daysOutsideLimitsAreGreyedWithoutFlags()
{
    m_model->ShowMonth(2024, 5);
    m_model->SetRange(QDate(2024, 5, 10), QDate(2024, 5, 20));
    int row = -1;
    int column = -1;
    const QPalette palette = m_view->palette();
    // These are the days directly before and after the permitted range.
    for (const QDate& date : { QDate(2024, 5, 9), QDate(2024, 5, 21) }) {
        m_model->GetCellForDate(date, &row, &column);
        const QModelIndex cell = m_model->index(row, column);
        QCOMPARE(m_model->flags(cell), Qt::NoItemFlags);
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), palette.color(QPalette::Active, QPalette::Window));
    }
    // The limits are inclusive: the 10th itself can be selected and has the normal background.
    m_model->GetCellForDate(QDate(2024, 5, 10), &row, &column);
    QVERIFY(m_model->flags(m_model->index(row, column)).testFlag(Qt::ItemIsSelectable));
    QCOMPARE(m_model->index(row, column).data(Qt::BackgroundRole).value<QColor>(), palette.color(QPalette::Active, QPalette::Base));
    QCOMPARE(m_model->index(row, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void tst_CalendarModel::dateStateSignals()
{
    QSignalSpy changes(m_model, &CalendarModel::SignalDateChanged);
    m_model->SetRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    m_model->SetDate(QDate(2024, 6, 1));
    m_model->SetDate(QDate(2024, 6, 1));
    // Setting the range announced nothing, the first SetDate() did, and the repeated one did not.
    QCOMPARE(changes.count(), 1);
    // Compared before clamping: announced although it clamps to the maximum.
    m_model->SetDate(QDate(2024, 12, 31));
    m_model->SetDate(QDate(2025, 3, 1));
    // 31 December brings the count to 2. March 2025 differs from it and is announced as the third,
    // although the date ends up unchanged.
    QCOMPARE(changes.count(), 3);
    QCOMPARE(m_model->GetSelectedDate(), QDate(2024, 12, 31));
    // The signal carries the clamped date, not the one asked for.
    QCOMPARE(changes.last().at(0).toDate(), QDate(2024, 12, 31));

    m_model->SetSelectedRange(QDate(2024, 6, 9), QDate(2024, 6, 3));
    m_model->SetSelectedRange(QDate(2024, 6, 9), QDate(2024, 6, 3));
    QCOMPARE(changes.count(), 4);
    // A selected range given backwards is stored as given, with the later date as its beginning,
    // and setting it again is silent.
    QCOMPARE(m_model->GetRangeBegin(), QDate(2024, 6, 9));
    // Changing the selected range leaves the selected date alone.
    QCOMPARE(m_model->GetSelectedDate(), QDate(2024, 12, 31));
}

void tst_CalendarModel::limitsStayOrdered()
{
    m_model->SetRange(QDate(2024, 5, 1), QDate(2024, 5, 31));
    m_model->SetDate(QDate(2024, 5, 15));
    // The new minimum lies after the maximum of 31 May, so it pulls both the maximum and the
    // selected date up to 10 June.
    m_model->SetMinimumDate(QDate(2024, 6, 10));
    QCOMPARE(m_model->GetMaximumDate(), QDate(2024, 6, 10));
    QCOMPARE(m_model->GetSelectedDate(), QDate(2024, 6, 10));
    // An invalid date is ignored and does not remove the limit.
    m_model->SetMinimumDate(QDate());
    QCOMPARE(m_model->GetMinimumDate(), QDate(2024, 6, 10));

    // Limits given in reverse are swapped, unlike a selected range. The selected 10 June then lies
    // before the new minimum and moves up to 1 September.
    m_model->SetRange(QDate(2024, 9, 30), QDate(2024, 9, 1));
    QCOMPARE(m_model->GetMinimumDate(), QDate(2024, 9, 1));
    QCOMPARE(m_model->GetMaximumDate(), QDate(2024, 9, 30));
    QCOMPARE(m_model->GetSelectedDate(), QDate(2024, 9, 1));
}

QTEST_MAIN(tst_CalendarModel)
#include "tst_CalendarModel.moc"
