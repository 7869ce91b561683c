/*
 * Checks that DelayButton reports a release only after a quiet interval, that a checked button
 * holds the report back, and that Qt's own click signals still come at once. The tests use real
 * timers, so elapsed time is held against the lower bound from earliestFiring.
 */
#include "Button/DelayButton.h"
#include "TimerBounds.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using kelui::DelayButton;

class tst_DelayButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsLastReleaseAfterQuietInterval();
    void waitsWhileChecked();
    void keepsQtClicks();
};

void tst_DelayButton::reportsLastReleaseAfterQuietInterval()
{
    // Must equal the button's built-in response time, as this test sets none.
    const int defaultResponseTime = 2000;
    DelayButton button(QStringLiteral("Apply"));
    QSignalSpy spy(&button, &DelayButton::SignalDelayRelease);
    QVERIFY(spy.isValid());

    QElapsedTimer sinceFirstRelease;
    QTest::mouseClick(&button, Qt::LeftButton);
    sinceFirstRelease.start();
    QTest::qWait(1000); // the user's pause between two clicks
    // On a loaded machine the pause can outlast the response time, and the report is then due.
    if (sinceFirstRelease.elapsed() < earliestFiring(defaultResponseTime))
        QCOMPARE(spy.count(), 0);
    spy.clear();
    QElapsedTimer sinceLastRelease;
    QTest::mouseClick(&button, Qt::LeftButton);
    sinceLastRelease.start();

    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    // Shows that the second click restarted the wait: counting on from the first, the report would
    // come only about 2000 - 1000 = 1000 ms after the second.
    QVERIFY2(sinceLastRelease.elapsed() >= earliestFiring(defaultResponseTime), qPrintable(QString::number(sinceLastRelease.elapsed())));
    QTest::qWait(defaultResponseTime / 2); // nothing more may follow
    QCOMPARE(spy.count(), 1);
}

void tst_DelayButton::waitsWhileChecked()
{
    const int responseTime = 150;
    DelayButton button(QStringLiteral("Hold"));
    button.setCheckable(true);
    button.SetResponseTime(responseTime);
    QSignalSpy spy(&button, &DelayButton::SignalDelayRelease);

    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QTest::qWait(responseTime * 4); // several response times pass while checked
    QCOMPARE(spy.count(), 0);

    // No click follows, so unchecking from code must be enough to let the held report out.
    button.setChecked(false);
    QTRY_COMPARE(spy.count(), 1);
}

void tst_DelayButton::keepsQtClicks()
{
    DelayButton button(QStringLiteral("Apply"));
    QSignalSpy clicked(&button, &DelayButton::clicked);
    QSignalSpy released(&button, &DelayButton::released);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(released.count(), 1);
}

QTEST_MAIN(tst_DelayButton)
#include "tst_DelayButton.moc"
