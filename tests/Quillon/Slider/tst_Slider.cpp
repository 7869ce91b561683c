/*
 * Tests how a slider answers the mouse and when it shows its value in a tooltip. A press on the
 * groove moves the handle under the cursor at once, but the released signal comes only when the
 * button goes up, and only if the value has changed. Most cases use a slider that is its own
 * window; the tooltip cases place it inside a host so that the mouse can enter it from outside.
 * Points to click are worked out from the style's groove and handle rectangles, not from fixed
 * coordinates, so they hold under different styles.
 */
#include "Slider/Slider.h"
#include "Widgets/ToolTip.h"

#include "SliderProbe.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

using ProbeSlider = SliderProbe<kelui::Slider>;

// Fixes the length along the slider's axis and takes the other dimension from the size hint. The
// window has been asked to show but may not be on screen yet, so callers that rely on that wait
// for exposure first. The caller owns the slider.
std::unique_ptr<ProbeSlider> shownSlider(Qt::Orientation orientation, int length = 200)
{
    auto slider = std::make_unique<ProbeSlider>(orientation);
    slider->setRange(0, 100);
    const QSize hint = slider->sizeHint();
    slider->setFixedSize(orientation == Qt::Horizontal ? QSize(length, hint.height()) : QSize(hint.width(), length));
    slider->show();
    return slider;
}

// A point on the groove, `fraction` of the way along it from its left or top end.
QPoint onGroove(const ProbeSlider& slider, double fraction)
{
    // On a groove 200 pixels wide, a fraction of 0.25 lands 50 pixels from its left edge. The cast
    // drops any part of a pixel.
    const QRect groove = slider.subControl(QStyle::SC_SliderGroove);
    if (slider.isHorizontal())
        return QPoint(groove.left() + int(fraction * groove.width()), groove.center().y());
    return QPoint(groove.center().x(), groove.top() + int(fraction * groove.height()));
}

// A slider inside a window, so that the mouse entering it is dispatched by Qt as for any child.
struct HostedSlider {
    HostedSlider()
        : slider(new ProbeSlider(Qt::Horizontal, &host))
    {
        slider->setRange(0, 100);
        // The offset of 20 leaves a bare margin around the slider, which moveMouseTo needs for its
        // first stop at (2, 2).
        slider->setGeometry(20, 20, 200, slider->sizeHint().height());
        host.resize(240, 80);
        host.show();
    }
    // Over the window's margin first: a mouse that arrives straight on a child enters only the window.
    void moveMouseTo(const QPoint& pointOnSlider)
    {
        QTest::mouseMove(host.windowHandle(), QPoint(2, 2));
        QTest::mouseMove(host.windowHandle(), slider->mapTo(&host, pointOnSlider));
    }

    // Must stay declared before `slider`: members are built in this order, and the slider takes
    // the host as its parent. The host also deletes the slider, so the raw pointer needs no
    // cleanup.
    QWidget host;
    ProbeSlider* slider;
};

int along(const ProbeSlider& slider, const QPoint& point) { return slider.isHorizontal() ? point.x() : point.y(); }

} // namespace

class tst_Slider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void grooveClickJumpsUnderCursor_data();
    void grooveClickJumpsUnderCursor();
    void otherButtonsAndChordsAreIgnored();
    void emptyRangeIgnoresPresses();
    void handlePressWithoutMoveReportsNothing();
    void dragReportsOnceOnRelease();
    void valueToolTipFollowsChanges();
    void valueToolTipStaysOffByDefault();
};

void tst_Slider::grooveClickJumpsUnderCursor_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("expectedValue");

    // A vertical slider has its maximum at the top.
    QTest::newRow("horizontal, a quarter along") << Qt::Horizontal << 0.25 << 25;
    QTest::newRow("horizontal, near the end") << Qt::Horizontal << 0.9 << 90;
    QTest::newRow("vertical, a quarter down") << Qt::Vertical << 0.25 << 75;
    QTest::newRow("vertical, halfway") << Qt::Vertical << 0.5 << 50;
}

void tst_Slider::grooveClickJumpsUnderCursor()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(double, fraction);
    QFETCH(int, expectedValue);

    auto slider = shownSlider(orientation);
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
    QSignalSpy released(slider.get(), &kelui::Slider::SignalValueChangedReleased);
    QVERIFY(released.isValid());

    const QPoint click = onGroove(*slider, fraction);
    QTest::mousePress(slider.get(), Qt::LeftButton, {}, click);
    // The handle's length is taken off the groove, so the value is near, not at, the fraction.
    QVERIFY2(qAbs(slider->value() - expectedValue) <= 5, qPrintable(QString::number(slider->value())));
    // The stricter check: whatever the value, the handle's centre must be within a pixel of the
    // click along the slider's axis.
    QVERIFY(qAbs(along(*slider, slider->handleCentre()) - along(*slider, click)) <= 1);
    // The value has already jumped, yet the signal waits for the release.
    QCOMPARE(released.count(), 0);

    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, click);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), slider->value());
}

void tst_Slider::otherButtonsAndChordsAreIgnored()
{
    auto slider = shownSlider(Qt::Horizontal);
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
    QSignalSpy released(slider.get(), &kelui::Slider::SignalValueChangedReleased);
    const QPoint click = onGroove(*slider, 0.75);

    QTest::mouseClick(slider.get(), Qt::RightButton, {}, click);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(released.count(), 0);

    // A left press while the right button is held is a chord.
    QMouseEvent chord(QEvent::MouseButtonPress, click, slider->mapToGlobal(click), Qt::LeftButton, Qt::LeftButton | Qt::RightButton, {});
    QApplication::sendEvent(slider.get(), &chord);
    // An event starts out accepted, so this holds only if the press was ignored on its way through
    // the slider.
    QVERIFY(!chord.isAccepted());
    QCOMPARE(slider->value(), 0);
}

void tst_Slider::emptyRangeIgnoresPresses()
{
    auto slider = shownSlider(Qt::Horizontal);
    // With minimum equal to maximum there is no value to move to, so even a plain left press on
    // the groove has to be left unaccepted.
    slider->setRange(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, onGroove(*slider, 0.5), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(slider.get(), &press);
    QVERIFY(!press.isAccepted());
}

void tst_Slider::handlePressWithoutMoveReportsNothing()
{
    auto slider = shownSlider(Qt::Horizontal);
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
    slider->setValue(40);
    QSignalSpy released(slider.get(), &kelui::Slider::SignalValueChangedReleased);

    // Press and release at the handle's own centre. Unlike a groove click this changes no value,
    // so the release has nothing to report.
    QTest::mouseClick(slider.get(), Qt::LeftButton, {}, slider->handleCentre());
    QCOMPARE(slider->value(), 40);
    QCOMPARE(released.count(), 0);
}

void tst_Slider::dragReportsOnceOnRelease()
{
    auto slider = shownSlider(Qt::Horizontal);
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
    slider->setValue(10);
    QSignalSpy released(slider.get(), &kelui::Slider::SignalValueChangedReleased);
    // Measured before the press, so the release point is settled before the drag starts. The spy
    // sees nothing of it because the probe blocks signals.
    const QPoint target = slider->handleCentreAt(30);

    // Events go to the window rather than the widget, so Qt dispatches them to the slider as it
    // would real mouse input.
    QWindow* window = slider->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, slider->handleCentre());
    QTest::mouseMove(window, slider->handleCentreAt(20));
    QTest::mouseMove(window, target);
    // Both moves are done and still nothing is reported; the single signal below carries the final
    // value, not the 20 passed on the way.
    QCOMPARE(released.count(), 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, target);

    QCOMPARE(slider->value(), 30);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), 30);

    // A right click afterwards is not a press of the slider's, so nothing is reported for it.
    QTest::mouseClick(window, Qt::RightButton, {}, onGroove(*slider, 0.9));
    QCOMPARE(released.count(), 1);
}

void tst_Slider::valueToolTipFollowsChanges()
{
    HostedSlider hosted;
    ProbeSlider* slider = hosted.slider;
    QVERIFY(QTest::qWaitForWindowExposed(&hosted.host));
    slider->SetToolTipVisible(true);
    hosted.moveMouseTo(onGroove(*slider, 0.5));
    // Entering is handled by the event loop, so this polls until it has happened. The value is
    // changed only once the mouse is known to be over the slider.
    QTRY_VERIFY(slider->underMouse());

    slider->setValue(42);
    QTRY_COMPARE(kelui::ToolTip::Text(), QStringLiteral("42"));
    QVERIFY(kelui::ToolTip::IsVisible());
    // The tip is reached through static calls and so does not belong to this slider; hiding it
    // keeps it from staying up into the next test.
    kelui::ToolTip::HideTipImmediately();
}

void tst_Slider::valueToolTipStaysOffByDefault()
{
    HostedSlider hosted;
    ProbeSlider* slider = hosted.slider;
    QVERIFY(QTest::qWaitForWindowExposed(&hosted.host));
    hosted.moveMouseTo(onGroove(*slider, 0.5));
    QTRY_VERIFY(slider->underMouse());

    // A different number from the 42 of the test before, so text left over from there cannot be
    // taken for a tip of this slider.
    slider->setValue(17);
    // The tip is asked for through a queued call; deliver it, then look.
    QCoreApplication::sendPostedEvents(slider, QEvent::MetaCall);
    QVERIFY(kelui::ToolTip::Text() != QStringLiteral("17"));
}

QTEST_MAIN(tst_Slider)
#include "tst_Slider.moc"
