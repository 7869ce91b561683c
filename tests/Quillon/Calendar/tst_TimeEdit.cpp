/*
 * Checks a time field that takes a picked number into its current section, and the hour and minute
 * grids that offer such numbers. The slots run one after another under QTEST_MAIN, each building
 * its own widgets, and a _data function supplies the rows for the slot it is named after. Grid
 * tests send the mouse to the viewport of the grid's table, because item views receive their mouse
 * events there, and watch SignalTimeChanged through a spy.
 */
#include "Calendar/TimeEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QtTest>

using kelui::HourTimeEditPopup;
using kelui::MinuteTimeEditPopup;
using kelui::TimeEdit;
using kelui::TimePickGrid;

class tst_TimeEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesPickIntoCurrentSection_data();
    void writesPickIntoCurrentSection();
    void reportsClicksOnTextOnly();
    void gridsHideThenEmit_data();
    void gridsHideThenEmit();
    void pressOnEmptyStripPicksNothing();
    void selectsCurrentValue_data();
    void selectsCurrentValue();
};

void tst_TimeEdit::writesPickIntoCurrentSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("value");
    QTest::addColumn<QTime>("expected");
    // The 7 milliseconds have no section in hh:mm:ss, so finding them again shows that the parts
    // of the time not picked are kept.
    QTest::newRow("minute") << 1 << 45 << QTime(10, 45, 30, 7);
    QTest::newRow("hour") << 0 << 7 << QTime(7, 20, 30, 7);
    QTest::newRow("second") << 2 << 55 << QTime(10, 20, 55, 7);
    // 45 would do as a minute but is no hour, so the whole time has to stay as it was.
    QTest::newRow("hour out of range") << 0 << 45 << QTime(10, 20, 30, 7);
}

void tst_TimeEdit::writesPickIntoCurrentSection()
{
    QFETCH(int, section);
    QFETCH(int, value);
    QFETCH(QTime, expected);
    TimeEdit field(QTime(10, 20, 30, 7));
    // Sections 0, 1 and 2 mean hour, minute and second only under this format.
    QCOMPARE(field.displayFormat(), QStringLiteral("hh:mm:ss"));
    field.setCurrentSectionIndex(section);
    field.onChangeTime(value);
    QCOMPARE(field.time(), expected);
}

void tst_TimeEdit::reportsClicksOnTextOnly()
{
    TimeEdit field(QTime(10, 20, 30));
    field.resize(120, 24);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QSignalSpy clicks(&field, &TimeEdit::signalClicked);

    // Initialised from the field, the option carries its rectangle, so the style returns the up
    // button in the coordinates that mouseClick expects.
    QStyleOptionSpinBox option;
    option.initFrom(&field);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QRect up = field.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &field);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, up.center());
    QCOMPARE(clicks.count(), 0);

    // Reported on the release, once.
    QLineEdit* text = field.findChild<QLineEdit*>();
    // The line edit is a child widget covering the text, so the mouse events there go to it and
    // not to the field.
    QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(8, text->height() / 2));
    QCOMPARE(clicks.count(), 0);
    QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, QPoint(8, text->height() / 2));
    QCOMPARE(clicks.count(), 1);
}

void tst_TimeEdit::gridsHideThenEmit_data()
{
    QTest::addColumn<bool>("hours");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    // Six cells make a row. An hour is row * 6 + column, here 3 * 6 + 5 = 23; a minute is five
    // times that, so row 1, column 5 gives 11 * 5 = 55.
    QTest::newRow("hour 23") << true << 3 << 5 << 23;
    QTest::newRow("hour 0") << true << 0 << 0 << 0;
    QTest::newRow("minute 55") << false << 1 << 5 << 55;
    QTest::newRow("minute 10") << false << 0 << 2 << 10;
}

void tst_TimeEdit::gridsHideThenEmit()
{
    QFETCH(bool, hours);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, value);
    QWidget owner;
    owner.resize(300, 200);
    TimePickGrid* grid = hours ? static_cast<TimePickGrid*>(new HourTimeEditPopup(&owner)) : new MinuteTimeEditPopup(&owner);
    QCOMPARE(grid->Table()->size(), hours ? QSize(130, 88) : QSize(130, 49));
    QCOMPARE(grid->Table()->focusPolicy(), Qt::NoFocus);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    bool hiddenWhenEmitted = false;
    QSignalSpy picks(grid, &TimePickGrid::SignalTimeChanged);
    // The lambda runs during the emission and so catches the order of hiding and emitting, which a
    // look after the press could not tell.
    connect(grid, &TimePickGrid::SignalTimeChanged, this, [&] { hiddenWhenEmitted = grid->isHidden(); });
    QTableWidget* table = grid->Table();
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(row, column)).center());
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.at(0).at(0).toInt(), value);
    QVERIFY(hiddenWhenEmitted);
}

void tst_TimeEdit::pressOnEmptyStripPicksNothing()
{
    QWidget owner;
    auto* grid = new HourTimeEditPopup(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QSignalSpy picks(grid, &TimePickGrid::SignalTimeChanged);
    QWidget* viewport = grid->Table()->viewport();
    // In the table of 130 by 88, x = 125 lies right of the last column and y = 82 below the last
    // row.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(125, 10));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 82));
    QCOMPARE(picks.count(), 0);
    QVERIFY(grid->isVisible());
}

void tst_TimeEdit::selectsCurrentValue_data()
{
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("hour 7") << true << QStringLiteral("7") << 1 << 1;
    // Values are matched as text, not as numbers; -1 stands for no cell.
    QTest::newRow("leading zero matches nothing") << true << QStringLiteral("07") << -1 << -1;
    QTest::newRow("7 is no minute") << false << QStringLiteral("7") << -1 << -1;
    QTest::newRow("minute 25") << false << QStringLiteral("25") << 0 << 5;
}

void tst_TimeEdit::selectsCurrentValue()
{
    QFETCH(bool, hours);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QWidget owner;
    TimePickGrid* grid = hours ? static_cast<TimePickGrid*>(new HourTimeEditPopup(&owner)) : new MinuteTimeEditPopup(&owner);
    // Selecting 10 first gives both grids a selection and a current cell. A text without a match
    // must then clear the selection but leave the current cell in place.
    grid->SetSelectedTime(QStringLiteral("10"));
    const QModelIndex before = grid->Table()->currentIndex();
    grid->SetSelectedTime(text);
    const QModelIndexList selected = grid->Table()->selectionModel()->selectedIndexes();
    if (row < 0) {
        QVERIFY(selected.isEmpty());
        QCOMPARE(grid->Table()->currentIndex(), before);
    } else {
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).row(), row);
        QCOMPARE(selected.at(0).column(), column);
    }
}

QTEST_MAIN(tst_TimeEdit)
#include "tst_TimeEdit.moc"
