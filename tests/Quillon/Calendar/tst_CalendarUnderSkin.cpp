#include "CalendarTestHelpers.h"
#include "CommonSkinLoading.h"

#include <QtTest>

using namespace calendartest;
using kelui::CalendarWidget;

// The month calendar as the tool shows it: with the skin's style sheets and style, whose generic
// item-view rules would otherwise decide how its days look.
class tst_CalendarUnderSkin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void daysThatIgnoreClicksLookApart();
    void selectedDayShowsTheAccent();
};

void tst_CalendarUnderSkin::initTestCase() { QVERIFY(loadCommonSkin()); }

void tst_CalendarUnderSkin::daysThatIgnoreClicksLookApart()
{
    CalendarWidget calendar;
    calendar.SetDateRange(QDate(2024, 5, 4), QDate(2024, 5, 28));
    calendar.SetSelectedDate(QDate(2024, 5, 15));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    const auto foreground = [&calendar](const QDate& date) { return cellOf(&calendar, date).data(Qt::ForegroundRole).value<QBrush>().color(); };
    const auto background = [&calendar](const QDate& date) { return cellOf(&calendar, date).data(Qt::BackgroundRole).value<QBrush>().color(); };
    // 14 May is an ordinary weekday; 1 June belongs to the next month; 2 May lies before the minimum.
    QVERIFY(foreground(QDate(2024, 6, 3)) != foreground(QDate(2024, 5, 14)));
    QVERIFY(background(QDate(2024, 5, 2)) != background(QDate(2024, 5, 14)));
    QCOMPARE(background(QDate(2024, 5, 14)), QColor(0xFF, 0xFF, 0xFF));
}

void tst_CalendarUnderSkin::selectedDayShowsTheAccent()
{
    CalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2024, 5, 15));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    const QRect cell = gridOf(&calendar)->visualRect(cellOf(&calendar, QDate(2024, 5, 15)));
    const QImage image = gridOf(&calendar)->viewport()->grab().toImage();
    // Top, middle and bottom of the cell's left edge, clear of the digits.
    for (int y : { cell.top() + 1, cell.center().y(), cell.bottom() - 1 })
        QCOMPARE(image.pixelColor(cell.left() + 2, y), QColor(0x2D, 0x8C, 0xF0));
}

QTEST_MAIN(tst_CalendarUnderSkin)
#include "tst_CalendarUnderSkin.moc"
