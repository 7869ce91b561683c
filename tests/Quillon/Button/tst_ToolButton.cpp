/*
 * Covers a tool button with an optional guard against rapid repeated clicks, and its custom
 * tooltip, together with two related button classes whose look is checked. The guard lets one
 * click through and refuses further presses until an interval has run out in the event loop. Tests
 * for refusal therefore click without running the loop, and the test for release keeps clicking
 * while the loop runs.
 */
#include "Button/IconToolButton.h"
#include "Button/ToolButton.h"
#include "Button/ToolPushButton.h"
#include "TimerBounds.h"

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

class tst_ToolButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void guardRefusesClicksWithinInterval_data();
    void guardRefusesClicksWithinInterval();
    void guardLetsClickThroughAfterInterval_data();
    void guardLetsClickThroughAfterInterval();
    void refusedPressGoesToParent();
    void customToolTipTakesPrecedence_data();
    void customToolTipTakesPrecedence();
    void toolPushButtonLooksFlat();
    void iconToolButtonIsAddressableByClass();
};

void tst_ToolButton::guardRefusesClicksWithinInterval_data()
{
    QTest::addColumn<bool>("configure");
    QTest::addColumn<bool>("guardOn");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("expectedClicks");

    // With configure false neither setter is called, so this row checks that a new button has no
    // guard.
    QTest::newRow("new button") << false << false << 0 << 3;
    QTest::newRow("guard on, one second") << true << true << 1000 << 1;
    QTest::newRow("guard on, zero interval") << true << true << 0 << 1;
    // An interval has no effect while the guard is off.
    QTest::newRow("guard off, one second") << true << false << 1000 << 3;
    QTest::newRow("guard off, zero interval") << true << false << 0 << 3;
}

void tst_ToolButton::guardRefusesClicksWithinInterval()
{
    QFETCH(bool, configure);
    QFETCH(bool, guardOn);
    QFETCH(int, interval);
    QFETCH(int, expectedClicks);

    kelui::ToolButton button;
    if (configure) {
        button.SetClickIntervalEnable(guardOn);
        button.SetClickInterval(interval);
    }
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QVERIFY(clicked.isValid());

    // No event loop runs between the clicks, so even a zero interval has not run out.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), expectedClicks);
}

void tst_ToolButton::guardLetsClickThroughAfterInterval_data()
{
    QTest::addColumn<int>("interval");

    QTest::newRow("one second") << 1000;
    QTest::newRow("zero interval") << 0;
}

void tst_ToolButton::guardLetsClickThroughAfterInterval()
{
    QFETCH(int, interval);

    kelui::ToolButton button;
    button.SetClickIntervalEnable(true);
    button.SetClickInterval(interval);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    QElapsedTimer sinceFirstClick;
    // Started before the first click, the clock cannot show less time than the guard has really
    // been active.
    sinceFirstClick.start();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The comma expression clicks at each poll until one gets through. Refused clicks must not
    // restart the interval, or the polling would hold off a one-second guard until the timeout.
    // The macro evaluates the expression once more for its final comparison; the guard, armed
    // again by the second click, refuses that one and the count stays 2.
    QTRY_COMPARE_WITH_TIMEOUT((QTest::mouseClick(&button, Qt::LeftButton), clicked.count()), 2, interval + 5000);
    QVERIFY2(sinceFirstClick.elapsed() >= earliestFiring(interval), QByteArray::number(sinceFirstClick.elapsed()).constData());
}

namespace {

// Counts presses that reach the parent, which Qt passes up when the child ignores the event.
class PressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

void tst_ToolButton::refusedPressGoesToParent()
{
    PressRecorder parent;
    // The parent owns the button and deletes it when the test returns.
    auto* button = new kelui::ToolButton(&parent);
    button->SetClickIntervalEnable(true);
    // A minute is long enough not to run out during the test.
    button->SetClickInterval(60000);
    QSignalSpy pressed(button, &QAbstractButton::pressed);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    // The accepted press stops at the button.
    QCOMPARE(parent.presses, 0);

    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(parent.presses, 1);
    // A refused press must not leave the button looking held down.
    QVERIFY(!button->isDown());
}

void tst_ToolButton::customToolTipTakesPrecedence_data()
{
    QTest::addColumn<QString>("customText");
    QTest::addColumn<QString>("expectedTip");

    QTest::newRow("custom text") << QStringLiteral("Close the window") << QStringLiteral("Close the window");
    // Without custom text the tip set through setToolTip() appears.
    QTest::newRow("empty custom text") << QString() << QStringLiteral("Close");
}

void tst_ToolButton::customToolTipTakesPrecedence()
{
    QFETCH(QString, customText);
    QFETCH(QString, expectedTip);

    kelui::ToolButton button;
    button.setToolTip(QStringLiteral("Close"));
    button.setCustomToolTip(customText);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QPoint pos = button.rect().center();
    QHelpEvent request(QEvent::ToolTip, pos, button.mapToGlobal(pos));
    QApplication::sendEvent(&button, &request);

    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expectedTip);
    QToolTip::hideText();
}

void tst_ToolButton::toolPushButtonLooksFlat()
{
    kelui::ToolPushButton button;
    QVERIFY(button.autoRaise());
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void tst_ToolButton::iconToolButtonIsAddressableByClass()
{
    kelui::IconToolButton button;
    QVERIFY(!button.autoRaise());
    // Style sheets write "::" in class names as "--". Both rules set the same property and the
    // later one wins if it matches, so autoRaise turns true only when the class name is
    // recognised.
    button.setStyleSheet(QStringLiteral("QToolButton { qproperty-autoRaise: false; } kelui--IconToolButton { qproperty-autoRaise: true; }"));
    // Properties set by qproperty are applied when the widget is polished, which has not happened
    // for a button that was not shown.
    button.ensurePolished();
    QVERIFY(button.autoRaise());
}

QTEST_MAIN(tst_ToolButton)
#include "tst_ToolButton.moc"
