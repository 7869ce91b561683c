#include "Schedule/ScheduleData.h"

#include <QtTest>

using kelui::ScheduleData;

class tst_ScheduleData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timeToPos_data();
    void timeToPos();
    void posToTime_data();
    void posToTime();
    void endOfDay_data();
    void endOfDay();
    void overlap_data();
    void overlap();
    void typeColours_data();
    void typeColours();
    void equalityNeedsTimesAndType();
};

void tst_ScheduleData::timeToPos_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("x");
    QTest::newRow("midnight") << QTime(0, 0) << 0;
    QTest::newRow("one minute rounds down") << QTime(0, 1) << 0;
    QTest::newRow("two minutes") << QTime(0, 2) << 1;
    QTest::newRow("three minutes") << QTime(0, 3) << 1;
    QTest::newRow("four minutes") << QTime(0, 4) << 2;
    QTest::newRow("quarter past one") << QTime(1, 15) << 30;
    QTest::newRow("eight") << QTime(8, 0) << 192;
    QTest::newRow("eight oh one") << QTime(8, 1) << 192;
    QTest::newRow("eight oh three") << QTime(8, 3) << 193;
    QTest::newRow("noon") << QTime(12, 0) << 288;
    QTest::newRow("seconds ignored") << QTime(12, 0, 59, 999) << 288;
    QTest::newRow("23:57") << QTime(23, 57) << 575;
    QTest::newRow("23:59 is the right edge") << QTime(23, 59) << 576;
    QTest::newRow("end of day") << QTime(23, 59, 59) << 576;
}

void tst_ScheduleData::timeToPos()
{
    QFETCH(QTime, time);
    QFETCH(int, x);
    QCOMPARE(kelui::ScheduleTimeToPos(kelui::ScheduleDayTrackWidth, time), x);
}

void tst_ScheduleData::posToTime_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QTime>("time");
    QTest::newRow("left edge") << 0 << QTime(0, 0);
    QTest::newRow("1") << 1 << QTime(0, 2);
    QTest::newRow("2") << 2 << QTime(0, 5);
    QTest::newRow("3") << 3 << QTime(0, 7);
    QTest::newRow("4") << 4 << QTime(0, 10);
    QTest::newRow("192") << 192 << QTime(8, 0);
    QTest::newRow("575") << 575 << QTime(23, 57);
    QTest::newRow("right edge has seconds") << 576 << QTime(23, 59, 59);
}

void tst_ScheduleData::posToTime()
{
    QFETCH(int, x);
    QFETCH(QTime, time);
    QCOMPARE(kelui::SchedulePosToTime(kelui::ScheduleDayTrackWidth, x), time);
}

void tst_ScheduleData::endOfDay_data()
{
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QTime>("stored");
    QTest::newRow("23:59") << QTime(23, 59) << QTime(23, 59, 59);
    QTest::newRow("23:59:30") << QTime(23, 59, 30) << QTime(23, 59, 59);
    QTest::newRow("23:58 kept") << QTime(23, 58) << QTime(23, 58);
    QTest::newRow("12:59 kept") << QTime(12, 59, 10) << QTime(12, 59, 10);
}

void tst_ScheduleData::endOfDay()
{
    QFETCH(QTime, end);
    QFETCH(QTime, stored);
    QCOMPARE(kelui::ScheduleEndOfDay(end), stored);
}

void tst_ScheduleData::overlap_data()
{
    QTest::addColumn<QTime>("begin1");
    QTest::addColumn<QTime>("end1");
    QTest::addColumn<QTime>("begin2");
    QTest::addColumn<QTime>("end2");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("touching") << QTime(8, 0) << QTime(12, 0) << QTime(12, 0) << QTime(18, 0) << false;
    QTest::newRow("touching, other first") << QTime(12, 0) << QTime(18, 0) << QTime(8, 0) << QTime(12, 0) << false;
    QTest::newRow("same begin") << QTime(8, 0) << QTime(12, 0) << QTime(8, 0) << QTime(9, 0) << true;
    QTest::newRow("one minute over") << QTime(8, 0) << QTime(12, 0) << QTime(11, 59) << QTime(13, 0) << true;
    QTest::newRow("inside") << QTime(10, 0) << QTime(11, 0) << QTime(8, 0) << QTime(12, 0) << true;
    QTest::newRow("apart") << QTime(1, 0) << QTime(2, 0) << QTime(3, 0) << QTime(4, 0) << false;
}

void tst_ScheduleData::overlap()
{
    QFETCH(QTime, begin1);
    QFETCH(QTime, end1);
    QFETCH(QTime, begin2);
    QFETCH(QTime, end2);
    QFETCH(bool, overlap);
    QCOMPARE(kelui::ScheduleOverlap(begin1, end1, begin2, end2), overlap);
}

void tst_ScheduleData::typeColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("continuous") << int(ScheduleData::Continuous) << QColor(93, 128, 248);
    QTest::newRow("event") << int(ScheduleData::Event) << QColor(197, 113, 45);
    QTest::newRow("command") << int(ScheduleData::Command) << QColor(142, 212, 99);
    QTest::newRow("intelligent") << int(ScheduleData::Intelligent) << QColor(QStringLiteral("#a0aade"));
    QTest::newRow("unknown drawn as event") << 7 << QColor(197, 113, 45);
}

void tst_ScheduleData::typeColours()
{
    QFETCH(int, type);
    QFETCH(QColor, colour);
    const QColor drawn = kelui::ScheduleTypeColor(ScheduleData::ScheduleItemType(type));
    QCOMPARE(drawn, colour);
    QCOMPARE(drawn.alpha(), 255);
}

void tst_ScheduleData::equalityNeedsTimesAndType()
{
    const ScheduleData period(QTime(8, 0), QTime(12, 0), ScheduleData::Continuous);
    QVERIFY(period == ScheduleData(QTime(8, 0), QTime(12, 0), ScheduleData::Continuous));
    QVERIFY(!(period == ScheduleData(QTime(8, 0), QTime(12, 0), ScheduleData::Event)));
    QVERIFY(!(period == ScheduleData(QTime(8, 0), QTime(12, 0, 1), ScheduleData::Continuous)));
    ScheduleData copy(QTime(), QTime(), ScheduleData::Command);
    copy = period;
    QVERIFY(copy == period);
}

QTEST_GUILESS_MAIN(tst_ScheduleData)
#include "tst_ScheduleData.moc"
