/*
 * Checks that a point's two sign tests are strict on both axes, that points convert to and from
 * QPoint, and that events keep the type QEvent::User when copied or assigned.
 */
#include "Core/Event.h"
#include "Core/Point.h"

#include <QTest>

class tst_PointAndEvent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signTests_data();
    void signTests();
    void assignsFromQPoint();
    void eventIsAlwaysUserType();
};

void tst_PointAndEvent::signTests_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("minus");
    // Zero has no sign here, so one zero coordinate fails both tests: (5, 0) is not plus and (-3,
    // 0) is not minus.
    QTest::newRow("origin") << 0 << 0 << false << false;
    QTest::newRow("bothOne") << 1 << 1 << true << false;
    QTest::newRow("zeroX") << 0 << 5 << false << false;
    QTest::newRow("zeroY") << 5 << 0 << false << false;
    QTest::newRow("bothMinusOne") << -1 << -1 << false << true;
    QTest::newRow("mixedSigns") << -3 << 4 << false << false;
    QTest::newRow("minusAndZero") << -3 << 0 << false << false;
}

void tst_PointAndEvent::signTests()
{
    // Runs once per data row; names and types must match the addColumn calls.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, plus);
    QFETCH(bool, minus);
    const kelui::Point point(x, y);
    QCOMPARE(point.IsPlusPoint(), plus);
    QCOMPARE(point.IsMinusPoint(), minus);
}

void tst_PointAndEvent::assignsFromQPoint()
{
    kelui::Point point;
    QCOMPARE(QPoint(point), QPoint(0, 0));
    point = QPoint(-2, -7);
    QCOMPARE(QPoint(point), QPoint(-2, -7));
    QVERIFY(point.IsMinusPoint());
    const kelui::Point other(3, 4);
    point = other;
    QVERIFY(point.IsPlusPoint());
}

void tst_PointAndEvent::eventIsAlwaysUserType()
{
    const kelui::Event event;
    // The literal pins the numeric value of QEvent::User, which the later enum comparisons would
    // not.
    QCOMPARE(int(event.type()), 1000);
    kelui::Event copy(event);
    QCOMPARE(copy.type(), QEvent::User);
    copy = event;
    QCOMPARE(copy.type(), QEvent::User);
}

// Creates a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_PointAndEvent)
#include "tst_PointAndEvent.moc"
