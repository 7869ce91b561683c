#include "NotificationWindow.h"
#include "ScheduleTestHelpers.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace scheduletest;
using kelui::GraphicsView;
using kelui::ScheduleData;
using kelui::ScheduleDayScene;
using kelui::ScheduleTimeItem;

Q_DECLARE_METATYPE(QList<int>)

class tst_ScheduleDay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void drawsByDragging_data();
    void drawsByDragging();
    void pressWithoutMoveDrawsNothing();
    void drawingStopsAtMaximum_data();
    void drawingStopsAtMaximum();
    void maximumTakesZeroToEight_data();
    void maximumTakesZeroToEight();
    void typedTimes_data();
    void typedTimes();
    void typedTimesNeedAChangedBar();
    void deleteOnlyInSelectedDay();
    void readOnlyViewDropsMoves();
    void dragsStopAtLimits_data();
    void dragsStopAtLimits();
    void movedBarTakesNeighbourTimes();
    void fixedBarReportsButDoesNotMove();
    void cursorsFollowZones_data();
    void cursorsFollowZones();
    void barWithoutViewReportsNullPoint();
    void loadingChecksNothingButWidth();
    void barTakenOutOutlivesItsScene();

private:
    ScheduleTimeItem* addBar(int x, int width);

    std::unique_ptr<ScheduleDayScene> m_scene;
    std::unique_ptr<GraphicsView> m_view;
};

void tst_ScheduleDay::init()
{
    m_scene.reset(new ScheduleDayScene(0, 0, 576, 14));
    m_view.reset(new GraphicsView(m_scene.get()));
    m_view->setFixedSize(576, 14);
    m_view->SetMouseChaned(false);
    m_scene->SetSelected(true);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_ScheduleDay::cleanup()
{
    m_view.reset();
    m_scene.reset();
    notificationwindow::drop();
}

// A bar at pixel x, width pixels wide, through the loader (times from the same pixels).
ScheduleTimeItem* tst_ScheduleDay::addBar(int x, int width)
{
    m_scene->AddTimeItem(kelui::SchedulePosToTime(576, x), kelui::SchedulePosToTime(576, x + width), ScheduleData::Continuous);
    return m_scene->TimeItems().last();
}

void tst_ScheduleDay::drawsByDragging_data()
{
    QTest::addColumn<bool>("neighbour");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("bars");
    QTest::newRow("rightwards") << false << 100 << 150 << QStringLiteral("100+50");
    QTest::newRow("leftwards keeps the press as right edge") << false << 150 << 100 << QStringLiteral("100+50");
    QTest::newRow("back to the start leaves one pixel") << false << 100 << 100 << QStringLiteral("100+1");
    QTest::newRow("past the track's end") << false << 500 << 700 << QStringLiteral("500+76");
    QTest::newRow("up to the next bar") << true << 100 << 300 << QStringLiteral("192+48 100+92");
    QTest::newRow("leftwards up to the previous bar") << true << 300 << 100 << QStringLiteral("192+48 240+60");
}

void tst_ScheduleDay::drawsByDragging()
{
    QFETCH(bool, neighbour);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, bars);
    if (neighbour)
        m_scene->AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleData::Event);
    m_scene->OnTypeChange(ScheduleData::Command);
    QSignalSpy saveEnabled(m_scene.get(), &ScheduleDayScene::SetSaveBtnEnable);

    drag(m_view.get(), from, to);

    QCOMPARE(scheduletest::bars(m_scene.get()), bars);
    QCOMPARE(m_scene->TimeItems().last()->GetItemType(), ScheduleData::Command);
    QVERIFY(m_scene->HasModify());
    QCOMPARE(saveEnabled.count(), 1);
}

void tst_ScheduleDay::pressWithoutMoveDrawsNothing()
{
    press(m_view.get(), 100);
    release(m_view.get(), 100);
    QCOMPARE(m_scene->TimeItems().size(), 0);
    QVERIFY(!m_scene->HasModify());

    drag(m_view.get(), 100, 125);
    QCOMPARE(times(m_scene.get()), QStringLiteral("04:10:00-05:12:00"));
}

void tst_ScheduleDay::drawingStopsAtMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<bool>("draws");
    QTest::newRow("below the maximum") << 3 << 2 << true;
    QTest::newRow("at the maximum") << 3 << 3 << false;
    QTest::newRow("loaded past the maximum") << 3 << 4 << false;
    QTest::newRow("maximum lowered to zero") << 0 << 0 << false;
}

void tst_ScheduleDay::drawingStopsAtMaximum()
{
    QFETCH(int, maximum);
    QFETCH(int, loaded);
    QFETCH(bool, draws);
    for (int i = 0; i < loaded; ++i)
        addBar(10 + 20 * i, 10);
    m_scene->SetMaxItemNum(maximum);

    drag(m_view.get(), 300, 350);

    QCOMPARE(m_scene->TimeItems().size(), loaded + (draws ? 1 : 0));
}

void tst_ScheduleDay::maximumTakesZeroToEight_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9 ignored") << 9 << 5;
    QTest::newRow("-1 ignored") << -1 << 5;
}

void tst_ScheduleDay::maximumTakesZeroToEight()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QCOMPARE(m_scene->GetMaxItemNum(), 8);
    m_scene->SetMaxItemNum(5);
    m_scene->SetMaxItemNum(value);
    QCOMPARE(m_scene->GetMaxItemNum(), maximum);
}

void tst_ScheduleDay::typedTimes_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("bar");
    const QString unchanged = QStringLiteral("08:00:00-10:00:00");
    QTest::newRow("out of order") << QTime(10, 0) << QTime(9, 0) << QStringLiteral("the start time should be earlier than the end time.") << unchanged;
    QTest::newRow("equal") << QTime(9, 0) << QTime(9, 0) << QStringLiteral("the start time should be earlier than the end time.") << unchanged;
    QTest::newRow("shorter than a pixel") << QTime(8, 0) << QTime(8, 1) << QStringLiteral("The time interval is too short, please enlarge the time interval.")
                                          << unchanged;
    QTest::newRow("overlapping") << QTime(11, 0) << QTime(12, 30) << QStringLiteral("There is overlap with the other period of time in the same day.")
                                 << unchanged;
    QTest::newRow("one pixel accepted") << QTime(8, 0) << QTime(8, 3) << QString() << QStringLiteral("08:00:00-08:03:00");
    QTest::newRow("touching accepted") << QTime(10, 0) << QTime(12, 0) << QString() << QStringLiteral("10:00:00-12:00:00");
    QTest::newRow("23:59 ends the day") << QTime(20, 0) << QTime(23, 59) << QString() << QStringLiteral("20:00:00-23:59:59");
}

void tst_ScheduleDay::typedTimes()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(QString, message);
    QFETCH(QString, bar);
    m_scene->AddTimeItem(QTime(12, 0), QTime(14, 0), ScheduleData::Event);
    m_scene->AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleData::Continuous);
    ScheduleTimeItem* target = m_scene->TimeItems().last();
    press(m_view.get(), 216);
    release(m_view.get(), 216);
    QSignalSpy changed(m_scene.get(), &ScheduleDayScene::SignalTimeItemChange);

    m_scene->ModifyTimeItemLastSelect(begin, end, m_view.get());

    QCOMPARE(notificationwindow::text(), message);
    QCOMPARE(times(m_scene.get()).section(QLatin1Char(' '), 1), bar);
    QCOMPARE(changed.count(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(int(target->x()), kelui::ScheduleTimeToPos(576, begin));
        QVERIFY(m_scene->HasModify());
    }
}

void tst_ScheduleDay::typedTimesNeedAChangedBar()
{
    addBar(100, 20);
    QSignalSpy changed(m_scene.get(), &ScheduleDayScene::SignalTimeItemChange);
    m_scene->ModifyTimeItemLastSelect(QTime(1, 0), QTime(0, 0), m_view.get());
    QCOMPARE(notificationwindow::text(), QString());
    QCOMPARE(changed.count(), 0);
}

void tst_ScheduleDay::deleteOnlyInSelectedDay()
{
    addBar(100, 20);
    addBar(200, 20);
    press(m_view.get(), 110);
    release(m_view.get(), 110);
    QSignalSpy deleted(m_scene.get(), &ScheduleDayScene::SignalTimeItemDeleteSelect);

    m_scene->SetSelected(false);
    m_scene->DeleteSelectItem();
    QCOMPARE(bars(m_scene.get()), QStringLiteral("100+20 200+20"));
    QCOMPARE(deleted.count(), 0);

    m_scene->SetSelected(true);
    m_scene->DeleteSelectItem();
    QCOMPARE(bars(m_scene.get()), QStringLiteral("200+20"));
    QCOMPARE(deleted.count(), 1);
    QVERIFY(m_scene->HasModify());
    // The deleted bar was the last changed one: typed times now have no target.
    m_scene->ModifyTimeItemLastSelect(QTime(1, 0), QTime(2, 0), m_view.get());
    QCOMPARE(bars(m_scene.get()), QStringLiteral("200+20"));
}

void tst_ScheduleDay::readOnlyViewDropsMoves()
{
    ScheduleTimeItem* bar = addBar(100, 20);
    m_view->SetMouseChaned(true);
    QSignalSpy changed(m_scene.get(), &ScheduleDayScene::SignalTimeItemChange);

    drag(m_view.get(), 300, 350);
    QCOMPARE(m_scene->TimeItems().size(), 1);

    drag(m_view.get(), 110, 150);
    QCOMPARE(bars(m_scene.get()), QStringLiteral("100+20"));
    QVERIFY(bar->isSelected());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_scene->HasModify());
}

void tst_ScheduleDay::dragsStopAtLimits_data()
{
    QTest::addColumn<QList<int>>("setup");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QString>("bars");
    // setup: x and width of each bar, the dragged one first; path: the press, then each move.
    QTest::newRow("move") << QList<int> { 100, 20 } << QList<int> { 110, 150 } << QStringLiteral("140+20");
    QTest::newRow("move flush against the next bar") << QList<int> { 100, 20, 192, 48 } << QList<int> { 110, 200 } << QStringLiteral("172+20 192+48");
    QTest::newRow("move flush against the previous bar") << QList<int> { 100, 20, 48, 24 } << QList<int> { 110, 20 } << QStringLiteral("72+20 48+24");
    QTest::newRow("move stops at the track's end") << QList<int> { 100, 20 } << QList<int> { 110, 575 } << QStringLiteral("556+20");
    QTest::newRow("move stops at the track's start") << QList<int> { 100, 20 } << QList<int> { 110, 0 } << QStringLiteral("0+20");
    QTest::newRow("width 6 moves by its middle") << QList<int> { 100, 6 } << QList<int> { 103, 113 } << QStringLiteral("110+6");
    QTest::newRow("width 6 left edge") << QList<int> { 100, 6 } << QList<int> { 100, 90 } << QStringLiteral("90+16");
    QTest::newRow("width 6 right edge") << QList<int> { 100, 6 } << QList<int> { 106, 120 } << QStringLiteral("100+20");
    QTest::newRow("left edge keeps one pixel") << QList<int> { 100, 6 } << QList<int> { 100, 130 } << QStringLiteral("105+1");
    QTest::newRow("right edge keeps one pixel") << QList<int> { 100, 6 } << QList<int> { 106, 80 } << QStringLiteral("100+1");
    QTest::newRow("right edge stops at the next bar") << QList<int> { 100, 6, 150, 10 } << QList<int> { 106, 200 } << QStringLiteral("100+50 150+10");
    QTest::newRow("left edge stops at the track's start") << QList<int> { 10, 6 } << QList<int> { 10, 0, -20 } << QStringLiteral("0+16");
    QTest::newRow("width 1 at the start grows right only") << QList<int> { 0, 1 } << QList<int> { 0, 10 } << QStringLiteral("0+11");
    QTest::newRow("width 1 at the end grows left only") << QList<int> { 575, 1 } << QList<int> { 575, 570 } << QStringLiteral("570+6");
    QTest::newRow("width 1 elsewhere: first step left picks the left edge")
        << QList<int> { 300, 1 } << QList<int> { 300, 299, 290 } << QStringLiteral("290+11");
    QTest::newRow("width 2: first step right picks the right edge") << QList<int> { 300, 2 } << QList<int> { 301, 302, 310 } << QStringLiteral("300+11");
}

void tst_ScheduleDay::dragsStopAtLimits()
{
    QFETCH(QList<int>, setup);
    QFETCH(QList<int>, path);
    QFETCH(QString, bars);
    for (int i = 0; i + 1 < setup.size(); i += 2)
        addBar(setup.at(i), setup.at(i + 1));
    ScheduleTimeItem* dragged = m_scene->TimeItems().first();
    QSignalSpy modified(dragged, &ScheduleTimeItem::SignalTimeItemModify);

    press(m_view.get(), path.first());
    for (int i = 1; i < path.size(); ++i)
        dragTo(m_view.get(), path.at(i));
    release(m_view.get(), path.last());

    QCOMPARE(scheduletest::bars(m_scene.get()), bars);
    QVERIFY(modified.count() > 0);
    QTime begin;
    QTime end;
    dragged->GetGeometry(begin, end);
    QCOMPARE(begin, kelui::SchedulePosToTime(576, int(dragged->x())));
}

void tst_ScheduleDay::movedBarTakesNeighbourTimes()
{
    m_scene->AddTimeItem(QTime(8, 0), QTime(10, 1), ScheduleData::Event);
    m_scene->AddTimeItem(QTime(12, 1), QTime(13, 0), ScheduleData::Continuous);
    QCOMPARE(bars(m_scene.get()), QStringLiteral("192+48 288+24"));

    press(m_view.get(), 300);
    dragTo(m_view.get(), 301);
    // Moved by whole pixels, both typed times are recomputed, 12:01 included.
    QCOMPARE(times(m_scene.get()).section(QLatin1Char(' '), 1), QStringLiteral("12:02:00-13:02:00"));
    dragTo(m_view.get(), 200);
    release(m_view.get(), 200);

    QCOMPARE(bars(m_scene.get()), QStringLiteral("192+48 240+24"));
    // Pixel 240 reads 10:00, before the neighbour's 10:01: the neighbour's end wins.
    QCOMPARE(times(m_scene.get()).section(QLatin1Char(' '), 1), QStringLiteral("10:01:00-11:00:00"));
}

void tst_ScheduleDay::fixedBarReportsButDoesNotMove()
{
    ScheduleTimeItem* bar = addBar(100, 20);
    m_scene->SetEnableEdit(false);
    QSignalSpy changed(bar, &ScheduleTimeItem::SignalTimeItemChange);
    QSignalSpy modified(bar, &ScheduleTimeItem::SignalTimeItemModify);

    drag(m_view.get(), 110, 150);

    QCOMPARE(bars(m_scene.get()), QStringLiteral("100+20"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(modified.count(), 0);
    QVERIFY(bar->acceptHoverEvents());
    QCOMPARE(int(bar->flags()), 0x1 | 0x2 | 0x800);
}

void tst_ScheduleDay::cursorsFollowZones_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("middle") << 100 << 20 << 110 << int(Qt::OpenHandCursor);
    QTest::newRow("left zone") << 100 << 20 << 101 << int(Qt::SizeHorCursor);
    QTest::newRow("right zone") << 100 << 20 << 119 << int(Qt::SizeHorCursor);
    QTest::newRow("width 1 at the start") << 0 << 1 << 0 << int(Qt::SizeHorCursor);
    QTest::newRow("width 1 at the end") << 575 << 1 << 575 << int(Qt::SizeHorCursor);
    QTest::newRow("width 5 has no middle pixel") << 100 << 5 << 102 << int(Qt::SizeHorCursor);
    QTest::newRow("width 6 has one") << 100 << 6 << 103 << int(Qt::OpenHandCursor);
}

void tst_ScheduleDay::cursorsFollowZones()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, at);
    QFETCH(int, shape);
    addBar(x, width);
    QTest::mouseMove(m_view->viewport(), scheduletest::at(at));
    QTRY_VERIFY(m_view->underMouse());
    hover(m_view.get(), at);
    QCOMPARE(int(m_view->viewport()->cursor().shape()), shape);

    if (shape != Qt::OpenHandCursor)
        return;
    press(m_view.get(), at);
    QCOMPARE(int(m_view->viewport()->cursor().shape()), int(Qt::ClosedHandCursor));
    release(m_view.get(), at);
    QCOMPARE(int(m_view->viewport()->cursor().shape()), int(Qt::OpenHandCursor));
}

void tst_ScheduleDay::barWithoutViewReportsNullPoint()
{
    ScheduleDayScene scene(0, 0, 576, 14);
    scene.AddTimeItem(QTime(8, 0), QTime(9, 0), ScheduleData::Continuous);
    ScheduleTimeItem* bar = scene.TimeItems().first();
    QSignalSpy changed(bar, &ScheduleTimeItem::SignalTimeItemChange);
    QSignalSpy modified(bar, &ScheduleTimeItem::SignalTimeItemModify);

    bar->SetGeometry(200, 10, QTime(), QTime(), true);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(2).toPoint(), QPoint());
    QCOMPARE(changed.first().at(0).toTime(), QTime(8, 20));
    QCOMPARE(modified.count(), 1);
}

void tst_ScheduleDay::barTakenOutOutlivesItsScene()
{
    auto scene = std::make_unique<ScheduleDayScene>(0, 0, 576, 14);
    scene->AddTimeItem(QTime(8, 0), QTime(9, 0), ScheduleData::Continuous);
    std::unique_ptr<ScheduleTimeItem> bar(scene->TimeItems().first());
    scene->removeItem(bar.get());
    scene.reset();
    QSignalSpy changed(bar.get(), &ScheduleTimeItem::SignalTimeItemChange);

    bar->SetGeometry(200, 10, QTime(10, 0), QTime(11, 0), true);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar->GetWidth(), 10);
}

void tst_ScheduleDay::loadingChecksNothingButWidth()
{
    m_scene->AddTimeItem(QTime(0, 0), QTime(0, 1), ScheduleData::Continuous);
    QCOMPARE(m_scene->TimeItems().size(), 0);
    m_scene->AddTimeItem(QTime(0, 0), QTime(0, 2), ScheduleData::Continuous);
    m_scene->AddTimeItem(QTime(8, 1), QTime(9, 0), ScheduleData::Event);
    m_scene->AddTimeItem(QTime(8, 30), QTime(23, 59), ScheduleData::Event);
    QCOMPARE(bars(m_scene.get()), QStringLiteral("0+1 192+24 204+372"));
    QCOMPARE(times(m_scene.get()), QStringLiteral("00:00:00-00:02:00 08:01:00-09:00:00 08:30:00-23:59:59"));
    QVERIFY(!m_scene->HasModify());
}

QTEST_MAIN(tst_ScheduleDay)
#include "tst_ScheduleDay.moc"
