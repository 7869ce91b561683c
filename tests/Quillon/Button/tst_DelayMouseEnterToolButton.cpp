/*
 * Checks that DelayMouseEnterToolButton reports an enter only after the pointer has rested on it
 * for the delay, while a leave is reported at once and cancels a pending enter. Each test gets a
 * new window from init, with the pointer parked outside the button, and moves it with simulated
 * mouse events.
 */
#include "Button/DelayMouseEnterToolButton.h"
#include "TimerBounds.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the timer events a widget receives, so a test can tell that a delay has run out.
class TimerEventCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        // False lets the event go on to the button, whose own timer handling must still run.
        return false;
    }
};

} // namespace

class tst_DelayMouseEnterToolButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void restingReportsEnterAfterDelay();
    void shortPassReportsOnlyLeave();
    void buttonMovedAwayReportsNoEnter();

private:
    // In the 200 by 120 window this is (195, 115), clear of the button both at its first place and
    // after the move to (120, 70).
    QPoint outside() const { return QPoint(m_window->width() - 5, m_window->height() - 5); }

    // Owns the button, so m_button is valid only from init to cleanup.
    std::unique_ptr<QWidget> m_window;
    kelui::DelayMouseEnterToolButton* m_button = nullptr;
};

void tst_DelayMouseEnterToolButton::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 120);
    m_button = new kelui::DelayMouseEnterToolButton(m_window.get());
    m_button->setGeometry(10, 10, 40, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mouseMove(m_window.get(), outside());
}

void tst_DelayMouseEnterToolButton::cleanup() { m_window.reset(); }

void tst_DelayMouseEnterToolButton::restingReportsEnterAfterDelay()
{
    QSignalSpy entered(m_button, &kelui::DelayMouseEnterToolButton::SignalMouseEnter);
    QSignalSpy left(m_button, &kelui::DelayMouseEnterToolButton::SignalMouseLeave);
    QVERIFY(entered.isValid());
    QVERIFY(left.isValid());

    QElapsedTimer sinceEnter;
    // Started before the move, so the measured time cannot come out shorter than the button's own
    // wait.
    sinceEnter.start();
    QTest::mouseMove(m_button, m_button->rect().center());
    QVERIFY(m_button->IsMouseIn());
    QCOMPARE(entered.count(), 0);

    QTRY_COMPARE(entered.count(), 1);
    QVERIFY2(sinceEnter.elapsed() >= earliestFiring(500), QByteArray::number(sinceEnter.elapsed()).constData());
    QCOMPARE(left.count(), 0);

    QTest::mouseMove(m_window.get(), outside());
    QVERIFY(!m_button->IsMouseIn());
    QCOMPARE(left.count(), 1);
    QCOMPARE(entered.count(), 1);
}

void tst_DelayMouseEnterToolButton::shortPassReportsOnlyLeave()
{
    QSignalSpy entered(m_button, &kelui::DelayMouseEnterToolButton::SignalMouseEnter);
    QSignalSpy left(m_button, &kelui::DelayMouseEnterToolButton::SignalMouseLeave);

    QTest::mouseMove(m_button, m_button->rect().center());
    QTest::mouseMove(m_window.get(), outside());
    QCOMPARE(left.count(), 1);

    // Well past the delay: the leave stopped it, so nothing follows.
    QVERIFY(!entered.wait(1500));
    QCOMPARE(left.count(), 1);
}

void tst_DelayMouseEnterToolButton::buttonMovedAwayReportsNoEnter()
{
    QSignalSpy entered(m_button, &kelui::DelayMouseEnterToolButton::SignalMouseEnter);
    QSignalSpy left(m_button, &kelui::DelayMouseEnterToolButton::SignalMouseLeave);
    TimerEventCounter timers;
    m_button->installEventFilter(&timers);

    QTest::mouseMove(m_button, m_button->rect().center());
    // The pointer stays near (29, 24) in the window while the button now begins at (120, 70), so
    // the pointer is off it although the mouse never moved.
    m_button->move(120, 70);
    QVERIFY(!m_button->IsMouseIn());

    // A timer event must arrive first; otherwise a count of zero could just mean that the delay
    // was still running.
    QTRY_VERIFY(timers.count > 0);
    QCOMPARE(entered.count(), 0);
    QCOMPARE(left.count(), 0);
}

QTEST_MAIN(tst_DelayMouseEnterToolButton)
#include "tst_DelayMouseEnterToolButton.moc"
