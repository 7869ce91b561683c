/*
 * Checks two families of tool tips, the ordinary one and the status one, which have the same kind
 * of interface but keep separate labels, fonts and texts. A test shows a tip through the static
 * functions, then looks at the label behind it: its text, place, lifetime and whether a hide is
 * pending. Hiding has two forms, at once or after a delay, and many tests turn on which one an
 * event or call starts. The label and the look of the tips are static state, so every test starts
 * with a fresh window and ends by clearing the tips.
 */
#include "TimerBounds.h"
#include "Widgets/ToolTip.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include <algorithm>

using kelui::CToolLabelForStatus;
using kelui::ToolLabel;
using kelui::ToolTip;
using kelui::ToolTipForStatus;

class tst_ToolTip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsTextInOwnLabel();
    void emptyTextWithoutTipDoesNothing();
    void emptyTextHidesAfterDelay_data();
    void emptyTextHidesAfterDelay();
    void unchangedTipKeepsLifetime_data();
    void unchangedTipKeepsLifetime();
    void lifetimeGrowsWithLength_data();
    void lifetimeGrowsWithLength();
    void placesTipInsideScreen_data();
    void placesTipInsideScreen();
    void showNearScreenEdgeFlipsTip();
    void applicationEventsHideTip_data();
    void applicationEventsHideTip();
    void hidingAtOnceKeepsLabelUntilNextTip();
    void mouseMoveOutsideRectHides_data();
    void mouseMoveOutsideRectHides();
    void refusesNullWidgetWhileRectSet();
    void tipsTakeFontAndPalette();
    void statusTipStandsApart();
    void refusesOtherThreads();

private:
    // Created anew by init() and deleted by cleanup(), which QTest runs around each test row. It
    // serves as the widget that tips belong to and as the target of the sent events.
    QWidget* m_window = nullptr;
};

void tst_ToolTip::init()
{
    // Shown first: activating a window hides every tip.
    m_window = new QWidget;
    m_window->resize(200, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_ToolTip::cleanup()
{
    // Deleted and not just hidden, because a hidden label stays the current instance, and some
    // tests need to start without one. When no tip was shown the pointer is null, which delete
    // accepts.
    delete ToolLabel::instance;
    // The status label is only hidden here and may still exist in a later test.
    ToolTipForStatus::HideTipImmediately();
    delete m_window;
}

void tst_ToolTip::showsTextInOwnLabel()
{
    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use"));

    QVERIFY(ToolTip::IsVisible());
    QCOMPARE(ToolTip::Text(), QStringLiteral("Address in use"));
    QVERIFY(ToolLabel::instance);
    QCOMPARE(ToolLabel::instance->objectName(), QStringLiteral("ctooltip_label"));
    QCOMPARE(ToolLabel::instance->windowType(), Qt::ToolTip);
    // An ordinary tip must not make the status family report one as well.
    QVERIFY(!ToolTipForStatus::IsVisible());
}

void tst_ToolTip::emptyTextWithoutTipDoesNothing()
{
    ToolTip::ShowText(QPoint(100, 100), QString());
    QVERIFY(!ToolTip::IsVisible());
    // Empty text with no tip on screen must not even create a label.
    QVERIFY(!ToolLabel::instance);
    QCOMPARE(ToolTip::Text(), QString());
}

void tst_ToolTip::emptyTextHidesAfterDelay_data()
{
    QTest::addColumn<bool>("hideText");
    // Both rows expect the same result: showing an empty text and calling HideText() are two ways
    // to start the delayed hide.
    QTest::newRow("empty text") << false;
    QTest::newRow("HideText") << true;
}

void tst_ToolTip::emptyTextHidesAfterDelay()
{
    QFETCH(bool, hideText);
    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use"));
    // A guarded pointer, so the end of the test can see that the label was destroyed and not
    // merely hidden.
    QPointer<ToolLabel> label = ToolLabel::instance;

    // The one real-time check of the tips' timers: the clock starts before the call it measures.
    QElapsedTimer clock;
    clock.start();
    if (hideText)
        ToolTip::HideText();
    else
        ToolTip::ShowText(QPoint(100, 100), QString());

    // Right after the call the tip is still on screen and only the hide timer runs.
    QVERIFY(ToolTip::IsVisible());
    QVERIFY(label->isHidePending());
    QTRY_VERIFY(!ToolTip::IsVisible());
    // Checks the lower bound alone: the tip may not vanish before the 300 ms delay, while lateness
    // is limited only by the waiting time of QTRY_VERIFY.
    QVERIFY2(clock.elapsed() >= earliestFiring(300), qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(!label);
}

void tst_ToolTip::unchangedTipKeepsLifetime_data()
{
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<bool>("visibleLater");

    // A pending hide shows whether the second call restarted the tip.
    QTest::newRow("same text") << QStringLiteral("Port in use") << false;
    QTest::newRow("other text") << QStringLiteral("Address in use") << true;
}

void tst_ToolTip::unchangedTipKeepsLifetime()
{
    QFETCH(QString, secondText);
    QFETCH(bool, visibleLater);

    // The position and the widget are the same in both calls, so the text alone decides whether
    // the tip counts as changed.
    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Port in use"), m_window);
    ToolLabel* label = ToolLabel::instance;
    // Starts the delayed hide and leaves the tip visible, so the next call meets a tip that is
    // about to go.
    label->hideTip();

    ToolTip::ShowText(QPoint(100, 100), secondText, m_window);
    // A visible label is reused even for a new text; compare hidingAtOnceKeepsLabelUntilNextTip,
    // where a hidden one is replaced.
    QCOMPARE(ToolLabel::instance, label);
    QCOMPARE(ToolTip::Text(), secondText);

    // An unchanged tip keeps its pending hide and disappears, while a new text cancels the hide
    // and the tip stays.
    QCOMPARE(label->isHidePending(), !visibleLater);
    if (!visibleLater)
        QTRY_VERIFY(!ToolTip::IsVisible());
}

void tst_ToolTip::lifetimeGrowsWithLength_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lifetime");

    const int ordinary = 8000;
    const int status = 31536000;
    // The rows follow base + 40 ms for each character beyond 100. For 150 characters that is 8000
    // + 50 * 40 = 10000, and 100 or fewer add nothing.
    QTest::newRow("empty") << ordinary << 0 << 8000;
    QTest::newRow("100 characters") << ordinary << 100 << 8000;
    QTest::newRow("101 characters") << ordinary << 101 << 8040;
    QTest::newRow("150 characters") << ordinary << 150 << 10000;
    QTest::newRow("status tip of 100 characters") << status << 100 << 31536000;
    QTest::newRow("status tip of 150 characters") << status << 150 << 31538000;
}

void tst_ToolTip::lifetimeGrowsWithLength()
{
    QFETCH(int, base);
    QFETCH(int, length);
    QFETCH(int, lifetime);

    QCOMPARE(ToolLabel::lifetimeFor(base, length), lifetime);

    // A shown tip is given the lifetime of its kind and text.
    if (length == 0)
        return;
    const QString text(length, QLatin1Char('x'));
    // The base tells the two kinds apart: 8000 belongs to the ordinary tip, the other value to the
    // status tip.
    const bool status = base != 8000;
    if (status)
        ToolTipForStatus::ShowText(QPoint(100, 100), text);
    else
        ToolTip::ShowText(QPoint(100, 100), text);
    // ToolLabel::instance leads to the ordinary label alone, so the label is looked up among all
    // widgets to cover both kinds.
    const QWidgetList widgets = QApplication::allWidgets();
    const auto shown = std::find_if(widgets.cbegin(), widgets.cend(), [status, &text](QWidget* widget) {
        auto* label = qobject_cast<ToolLabel*>(widget);
        // Visibility and text rule out labels left over from earlier rows. The status label is
        // also a ToolLabel, so the second cast is needed to tell which kind was found.
        return label && label->isVisible() && label->text() == text && bool(qobject_cast<CToolLabelForStatus*>(label)) == status;
    });
    QVERIFY(shown != widgets.cend());
    QCOMPARE(static_cast<ToolLabel*>(*shown)->lifetime(), lifetime);
}

void tst_ToolTip::placesTipInsideScreen_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("topLeft");

    const QRect first(0, 0, 800, 600);
    const QRect second(800, 0, 1024, 768);
    const QSize tip(50, 20);
    // The tip normally sits 2 pixels right of and 21 below the point: (100, 100) gives (102, 121).
    QTest::newRow("below right of the point") << QPoint(100, 100) << tip << first << QPoint(102, 121);
    // 792 + 50 would pass the edge at 800, so the tip moves left by its width and 4 more: 792 - 50
    // - 4 = 738.
    QTest::newRow("right edge: left of the point") << QPoint(790, 100) << tip << first << QPoint(738, 121);
    // 611 + 20 would pass the bottom at 600, so the tip moves up by its height and 24 more: 611 -
    // 20 - 24 = 567.
    QTest::newRow("bottom edge: above the point") << QPoint(100, 590) << tip << first << QPoint(102, 567);
    QTest::newRow("corner: both") << QPoint(790, 590) << tip << first << QPoint(738, 567);
    // The second screen ends at 800 + 1024 = 1824. Since 1812 + 50 passes that, the result is 1812
    // - 54 = 1758; an edge taken from the width alone would be wrong here.
    QTest::newRow("second screen's right edge") << QPoint(1810, 100) << tip << second << QPoint(1758, 121);
    QTest::newRow("second screen's left edge") << QPoint(801, 100) << tip << second << QPoint(803, 121);
    // Flipping would give 102 - 904 = -802, so the left edge of the screen takes over.
    QTest::newRow("wider than the screen") << QPoint(100, 100) << QSize(900, 20) << first << QPoint(0, 121);
    // The tip fits the screen but not this point: 32 + 780 passes 800, and the flip gives 32 - 784
    // = -752, which is again raised to 0.
    QTest::newRow("flipped past the left edge") << QPoint(30, 100) << QSize(780, 20) << first << QPoint(0, 121);
}

void tst_ToolTip::placesTipInsideScreen()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QPoint, topLeft);

    QCOMPARE(ToolLabel::tipPosition(pos, size, screen), topLeft);
}

void tst_ToolTip::showNearScreenEdgeFlipsTip()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Five pixels from both edges leaves no room right of or below the point, so both flips apply.
    const QPoint pos(screen.right() - 5, screen.bottom() - 5);

    ToolTip::ShowText(pos, QStringLiteral("Address in use"));

    const QRect tip(ToolLabel::instance->pos(), ToolLabel::instance->size());
    // The same sums as in placesTipInsideScreen_data, written out with the real size of the tip,
    // which depends on the font.
    QCOMPARE(tip.left(), pos.x() + 2 - tip.width() - 4);
    QCOMPARE(tip.top(), pos.y() + 21 - tip.height() - 24);
    QVERIFY(screen.contains(tip));
}

void tst_ToolTip::applicationEventsHideTip_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("hiddenAtOnce");
    QTest::addColumn<bool>("hiddenLater");

    QTest::newRow("click") << QEvent::MouseButtonPress << false << false;
    QTest::newRow("wheel") << QEvent::Wheel << false << false;
    QTest::newRow("focus change") << QEvent::FocusIn << false << false;
    // A leave event starts the delayed hide, in contrast to the window events below, which hide
    // the tip at once.
    QTest::newRow("leave") << QEvent::Leave << false << true;
    QTest::newRow("window activation") << QEvent::WindowActivate << true << true;
    QTest::newRow("window deactivation") << QEvent::WindowDeactivate << true << true;
}

void tst_ToolTip::applicationEventsHideTip()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, hiddenAtOnce);
    QFETCH(bool, hiddenLater);

    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use"));
    const QPoint inside(10, 10);

    // Mouse, wheel and focus handlers expect their own event classes, so these events are built in
    // full. For the remaining types a plain QEvent carries enough.
    switch (type) {
    case QEvent::MouseButtonPress:
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, inside);
        break;
    case QEvent::Wheel: {
        QWheelEvent wheel(inside, m_window->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event goes to the window and not to the tip, so a reaction shows that the tip
        // notices events meant for other widgets.
        QCoreApplication::sendEvent(m_window, &wheel);
        break;
    }
    case QEvent::FocusIn: {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_window, &focus);
        break;
    }
    default: {
        QEvent event(type);
        QCoreApplication::sendEvent(m_window, &event);
        break;
    }
    }

    QCOMPARE(!ToolTip::IsVisible(), hiddenAtOnce);
    // A pending hide means something only while the tip is still visible.
    if (!hiddenAtOnce)
        QCOMPARE(ToolLabel::instance->isHidePending(), hiddenLater);
    if (hiddenLater)
        QTRY_VERIFY(!ToolTip::IsVisible());
}

void tst_ToolTip::hidingAtOnceKeepsLabelUntilNextTip()
{
    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use"));
    QPointer<ToolLabel> hidden = ToolLabel::instance;

    ToolTip::HideTipImmediately();

    QVERIFY(!ToolTip::IsVisible());
    // The text outlives the hide, because the label is kept and Text() still reads from it.
    QCOMPARE(ToolTip::Text(), QStringLiteral("Address in use"));
    QVERIFY(hidden);

    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Port in use"));
    // The old label is gone as soon as ShowText() returns, with no event loop in between.
    QVERIFY(!hidden);
    QVERIFY(ToolTip::IsVisible());
    QCOMPARE(ToolTip::Text(), QStringLiteral("Port in use"));
}

void tst_ToolTip::mouseMoveOutsideRectHides_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<bool>("visibleLater");

    // The area and the mouse position are both in the window's coordinates. A null area, as in the
    // last row, sets no limit on the mouse.
    QTest::newRow("inside the area") << QRect(0, 0, 50, 20) << QPoint(10, 10) << true;
    QTest::newRow("outside the area") << QRect(0, 0, 50, 20) << QPoint(120, 60) << false;
    QTest::newRow("no area") << QRect() << QPoint(120, 60) << true;
}

void tst_ToolTip::mouseMoveOutsideRectHides()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, mouse);
    QFETCH(bool, visibleLater);

    ToolTip::ShowText(m_window->mapToGlobal(QPoint(10, 10)), QStringLiteral("Level 3"), m_window, rect);
    ToolLabel* label = ToolLabel::instance;
    const QPoint global = m_window->mapToGlobal(mouse);
    // The move is sent to the label itself, so the point has to be turned from window to global
    // and then to label coordinates.
    QMouseEvent move(QEvent::MouseMove, label->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);

    // Leaving the area does not hide the tip at once; it starts the delayed hide.
    QVERIFY(ToolTip::IsVisible());
    QCOMPARE(label->isHidePending(), !visibleLater);
    if (!visibleLater)
        QTRY_VERIFY(!ToolTip::IsVisible());
}

void tst_ToolTip::refusesNullWidgetWhileRectSet()
{
    const QPoint pos = m_window->mapToGlobal(QPoint(10, 10));
    ToolTip::ShowText(pos, QStringLiteral("Level 3"), m_window, QRect(0, 0, 50, 20));
    ToolLabel* label = ToolLabel::instance;

    // Has to come before the call that warns. The test also fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, "CToolTip::setTipRect: Cannot pass null widget if rect is set");
    label->setTipRect(nullptr, QRect());

    // The refused call must leave the old 50 x 20 area in force: x = 10 is inside it, so nothing
    // has changed, while x = 60 is outside and calls for a new tip.
    QVERIFY(!label->tipChanged(QPoint(10, 10), QStringLiteral("Level 3"), m_window));
    QVERIFY(label->tipChanged(QPoint(60, 10), QStringLiteral("Level 3"), m_window));
}

void tst_ToolTip::tipsTakeFontAndPalette()
{
    const QFont oldFont = ToolTip::Font();
    const QPalette oldPalette = ToolTip::Palette();
    QFont font = oldFont;
    // Differs from the default size, so the checks on the status family below can tell that it was
    // left alone.
    font.setPointSize(oldFont.pointSize() + 7);
    QPalette palette = oldPalette;
    palette.setColor(QPalette::ToolTipBase, QColor(0x12, 0x34, 0x56));

    ToolTip::SetFont(font);
    ToolTip::SetPalette(palette);
    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use"));

    QCOMPARE(ToolTip::Font().pointSize(), font.pointSize());
    QCOMPARE(ToolLabel::instance->font().pointSize(), font.pointSize());
    QCOMPARE(ToolLabel::instance->palette().color(QPalette::ToolTipBase), QColor(0x12, 0x34, 0x56));
    QCOMPARE(ToolTip::Palette().color(QPalette::ToolTipBase), QColor(0x12, 0x34, 0x56));
    QVERIFY(ToolTipForStatus::Font().pointSize() != font.pointSize());
    QVERIFY(ToolTipForStatus::Palette().color(QPalette::ToolTipBase) != QColor(0x12, 0x34, 0x56));

    // The font and palette are static and cleanup() does not reset them, so later tests would
    // inherit the changed ones.
    ToolTip::SetFont(oldFont);
    ToolTip::SetPalette(oldPalette);
}

void tst_ToolTip::statusTipStandsApart()
{
    ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use"));
    ToolTipForStatus::ShowText(QPoint(300, 300), QStringLiteral("Recording"));

    QVERIFY(ToolTip::IsVisible());
    QVERIFY(ToolTipForStatus::IsVisible());
    QCOMPARE(ToolTip::Text(), QStringLiteral("Address in use"));
    QCOMPARE(ToolTipForStatus::Text(), QStringLiteral("Recording"));
    QVERIFY(!qobject_cast<CToolLabelForStatus*>(ToolLabel::instance));

    // Hiding one family must not touch the other.
    ToolTip::HideTipImmediately();
    QVERIFY(ToolTipForStatus::IsVisible());

    // Gives the status tip an area first, which is what makes the next call, without a widget,
    // draw the warning.
    ToolTipForStatus::ShowText(QPoint(300, 300), QStringLiteral("Recording"), m_window, QRect(0, 0, 10, 10));
    QTest::ignoreMessage(QtWarningMsg, "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set");
    ToolTipForStatus::ShowText(QPoint(300, 300), QStringLiteral("Paused"));
    // The missing widget is refused for the area, but the new text is shown all the same.
    QCOMPARE(ToolTipForStatus::Text(), QStringLiteral("Paused"));
}

void tst_ToolTip::refusesOtherThreads()
{
#ifndef QT_NO_DEBUG
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    QThread* worker = QThread::create([] { ToolTip::ShowText(QPoint(100, 100), QStringLiteral("Address in use")); });
    worker->start();
    // The thread has to be finished before it is deleted, as destroying a running QThread aborts
    // the program.
    QVERIFY(worker->wait(5000));
    delete worker;

    // The refused call must not have created a label from the wrong thread.
    QVERIFY(!ToolLabel::instance);
    QVERIFY(!ToolTip::IsVisible());
}

QTEST_MAIN(tst_ToolTip)
#include "tst_ToolTip.moc"
