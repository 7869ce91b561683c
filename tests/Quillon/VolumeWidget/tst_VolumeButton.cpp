/*
 * Drives a kelui::VolumeButton and the pop-up frame beneath it through mouse events, public calls
 * and the meta-object system, then checks what a user or owner would observe. The helpers at the
 * top reach the pop-up and its two child controls by object name, so a renamed object breaks every
 * test that looks for it. Tests that depend on a position or on presses put the button in a shown
 * window and wait until it is exposed before they send input; the others work on a button that is
 * not shown. Each test builds its own button, so no state passes from one to the next.
 */
#include "VolumeWidget/VolumeButton.h"

#include <QFrame>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// findChild searches recursively and gives null when no frame has this name. The two helpers below
// dereference the result without a check, so a missing pop-up shows up there as a crash rather
// than a failed check.
QFrame* popupOf(const kelui::VolumeButton& button) { return button.findChild<QFrame*>(QStringLiteral("VolumeWidgetUi")); }

QSlider* sliderOf(const kelui::VolumeButton& button) { return popupOf(button)->findChild<QSlider*>(QStringLiteral("m_pVolumeSlider")); }

QToolButton* soundButtonOf(const kelui::VolumeButton& button) { return popupOf(button)->findChild<QToolButton*>(QStringLiteral("m_pVolumnBtn")); }

// One flat colour fills the whole icon, so a test can tell which icon is in use by reading a
// single pixel.
QIcon solidIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A 22 by 22 button in a frameless window at a global position.
struct Placed {
    explicit Placed(const QPoint& topLeft)
        : window(nullptr, Qt::FramelessWindowHint)
        , button(new kelui::VolumeButton(&window))
    {
        // The 22-pixel width matters to the placement tests: a 27-pixel pop-up centred on it
        // starts (22 - 27) / 2 = -2 pixels from the button's left edge, by integer division.
        button->setGeometry(0, 0, 22, 22);
        window.setGeometry(QRect(topLeft, QSize(22, 22)));
        window.show();
    }
    // Owns the button as its child and deletes it. It must stay declared before the button,
    // because members are built in declaration order and the button takes the window as its
    // parent.
    QWidget window;
    kelui::VolumeButton* button;
};

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without the suffix, so
// such a pair must be renamed together.
class tst_VolumeButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsClosedWithTheSliderDisabled();
    void popupSitsCentredAboveTheButtonOnScreen_data();
    void popupSitsCentredAboveTheButtonOnScreen();
    void pressingTheButtonAgainClosesWithoutReopening();
    void pressElsewhereClosesAndMayReachItsTarget();
    void volumeChangesAreForwardedOnce();
    void soundButtonOnlyAsksAndTheOwnerSwitches();
    void iconsFollowTheState();
    void hidingTheButtonHidesThePopup();
};

void tst_VolumeButton::startsClosedWithTheSliderDisabled()
{
    kelui::VolumeButton button;
    QVERIFY(!button.IsSoundOpened());
    QFrame* popup = popupOf(button);
    QVERIFY(popup);
    QCOMPARE(popup->windowType(), Qt::Popup);
    // The expected positions in the placement test are worked out from this size, so the two have
    // to change together.
    QCOMPARE(popup->size(), QSize(27, 128));
    QSlider* slider = sliderOf(button);
    QVERIFY(!slider->isEnabled());
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->maximum(), 65535);
    QCOMPARE(button.GetVolumeValue(), 0);
}

void tst_VolumeButton::popupSitsCentredAboveTheButtonOnScreen_data()
{
    QTest::addColumn<QPoint>("buttonAt");
    QTest::addColumn<QPoint>("popupAt");

    // right() is the last column inside the area. With an area of 800 columns starting at 0 it is
    // 799: the right edge row puts the button at 778, where centring would put the pop-up at 776
    // to 802, and expects it at 772 instead.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint middle = screen.center();
    QTest::newRow("room above: centred, touching") << middle << QPoint(middle.x() - 2, middle.y() - 128);
    // Sitting above the button would need a top of screen.top() - 128, outside the area, so the
    // pop-up is held at the top and covers the button.
    QTest::newRow("top edge: brought down over the button") << QPoint(middle.x(), screen.top()) << QPoint(middle.x() - 2, screen.top());
    // The placement helper moves the left edge to the screen's right() less the width.
    QTest::newRow("right edge: moved left") << QPoint(screen.right() - 21, middle.y()) << QPoint(screen.right() - 27, middle.y() - 128);
    // Centring would start 2 pixels left of the area; only the horizontal position is corrected
    // and the height above the button stays.
    QTest::newRow("left edge: brought right") << QPoint(screen.left(), middle.y()) << QPoint(screen.left(), middle.y() - 128);
}

void tst_VolumeButton::popupSitsCentredAboveTheButtonOnScreen()
{
    QFETCH(QPoint, buttonAt);
    QFETCH(QPoint, popupAt);

    Placed placed(buttonAt);
    QVERIFY(QTest::qWaitForWindowExposed(&placed.window));
    QFrame* popup = popupOf(*placed.button);
    // The offscreen platform gives undecorated pop-ups a 2-pixel frame all the same; real ones have none.
    popup->setWindowFlags(popup->windowFlags() | Qt::FramelessWindowHint);
    QTest::mouseClick(placed.button, Qt::LeftButton);
    // Polls instead of checking once, so the pop-up may also appear on a later turn of the event
    // loop.
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), popupAt);
    popup->hide();
}

void tst_VolumeButton::pressingTheButtonAgainClosesWithoutReopening()
{
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    Placed placed(middle);
    QVERIFY(QTest::qWaitForWindowExposed(&placed.window));
    // Opened by a direct call, so that the press sent below is the first one the test makes.
    placed.button->PopupVolumeWidget();
    QFrame* popup = popupOf(*placed.button);
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // Through the pop-up's window, as the platform delivers a press outside a pop-up.
    const QPoint onButton = popup->mapFromGlobal(placed.button->mapToGlobal(QPoint(11, 11)));
    // The point is in the pop-up's coordinates but outside its frame: the button's centre (11, 11)
    // lies at about (13, 139), below the 128-pixel height.
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, {}, onButton);
    QTRY_VERIFY(!popup->isVisible());
    // Goes to the button's window because the pop-up is hidden by now. A button that had taken the
    // press would emit its click on this release, which is when a reopening would start.
    QTest::mouseRelease(placed.window.windowHandle(), Qt::LeftButton, {}, QPoint(11, 11));
    // Nothing to wait for: a turn of the event loop shows that the press does not open it again later.
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    // What keeps Qt from delivering the closing press to the button again, where platforms replay it.
    QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
}

void tst_VolumeButton::pressElsewhereClosesAndMayReachItsTarget()
{
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    Placed placed(middle);
    QVERIFY(QTest::qWaitForWindowExposed(&placed.window));
    QFrame* popup = popupOf(*placed.button);
    // Closed once by a press on the button, then opened again and closed by a press elsewhere.
    placed.button->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // The first round matters because a press on the button leaves WA_NoMouseReplay set on the
    // pop-up. The check at the end then shows that the attribute does not stick for later presses.
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, {}, popup->mapFromGlobal(placed.button->mapToGlobal(QPoint(11, 11))));
    QTRY_VERIFY(!popup->isVisible());
    QTest::mouseRelease(placed.window.windowHandle(), Qt::LeftButton, {}, QPoint(11, 11));
    placed.button->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // Left of the pop-up at about half its height, so clear of both the frame and the button below
    // it.
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, {}, QPoint(-100, 60));
    QTRY_VERIFY(!popup->isVisible());
    // With the attribute off, Qt is free to pass the closing press on to whatever lies under it.
    QVERIFY(!popup->testAttribute(Qt::WA_NoMouseReplay));
    QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, {}, QPoint(-100, 60));
}

void tst_VolumeButton::volumeChangesAreForwardedOnce()
{
    kelui::VolumeButton button;
    QSignalSpy changed(&button, &kelui::VolumeButton::SignalVolumeValueChanged);
    button.SetVolumeValue(300);
    // The same value again must not emit, hence the count of 1 after two calls.
    button.SetVolumeValue(300);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 300);
    QCOMPARE(button.GetVolumeValue(), 300); // also while the sound is closed

    // Called by name because the pop-up's own class is not included here. invokeMethod returns
    // false when the name or the argument types do not match, so the check also guards the slot's
    // signature.
    QVERIFY(QMetaObject::invokeMethod(popupOf(button), "OnVolumeValueChanged", Q_ARG(int, 500)));
    QCOMPARE(button.GetVolumeValue(), 500);
    // The value moved from 300 to 500 without a second signal, so a change that arrives through
    // this slot is not reported back to the owner.
    QCOMPARE(changed.count(), 1);

    QVERIFY(QMetaObject::invokeMethod(popupOf(button), "OnVolumeRangeChanged", Q_ARG(int, 0), Q_ARG(int, 100)));
    QCOMPARE(sliderOf(button)->maximum(), 100);
}

void tst_VolumeButton::soundButtonOnlyAsksAndTheOwnerSwitches()
{
    kelui::VolumeButton button;
    QSignalSpy opened(&button, &kelui::VolumeButton::SignalSoundOpened);
    // The owner answers every report, as owners do; the exchange must end.
    int calls = 0;
    // Connected after the spy, so the spy records a report before the answer to it causes the next
    // one. The click emits true, the answer opens the sound and emits true again, and the second
    // answer finds the sound open and emits nothing, which ends the exchange at two calls.
    connect(&button, &kelui::VolumeButton::SignalSoundOpened, &button, [&button, &calls](bool open) {
        ++calls;
        if (open)
            button.OpenSound();
        else
            button.CloseSound();
    });

    button.PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(popupOf(button)));
    // The signals arrive within the click itself, so the counts can be checked straight after it.
    QTest::mouseClick(soundButtonOf(button), Qt::LeftButton);
    QCOMPARE(opened.count(), 2); // the request, then the new state
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QCOMPARE(opened.at(1).at(0).toBool(), true);
    QCOMPARE(calls, 2);
    QVERIFY(button.IsSoundOpened());
    QVERIFY(sliderOf(button)->isEnabled());

    button.CloseSound();
    QVERIFY(!button.IsSoundOpened());
    QVERIFY(!sliderOf(button)->isEnabled());
    popupOf(button)->hide();
}

void tst_VolumeButton::iconsFollowTheState()
{
    kelui::VolumeButton button;
    QVERIFY(button.icon().isNull());
    // setProperty returns false for a name the class does not declare, so these checks also prove
    // that the icons are real properties.
    QVERIFY(button.setProperty("m_iconOpen", solidIcon(Qt::green)));
    QVERIFY(popupOf(button)->setProperty("m_iconOpen", solidIcon(Qt::blue)));
    QVERIFY(popupOf(button)->setProperty("m_iconClose", solidIcon(Qt::red)));
    QVERIFY(button.icon().isNull()); // closed, and no closed icon of its own

    button.OpenSound();
    // Equal cache keys mean both icons share the same data, a stricter test than comparing pixels.
    QCOMPARE(button.icon().cacheKey(), button.GetOpenSoundIcon().cacheKey());
    QCOMPARE(soundButtonOf(button)->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));

    // With no closed icon of its own, the button takes the pop-up's sound icon when the sound closes.
    button.CloseSound();
    QCOMPARE(soundButtonOf(button)->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(button.icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));

    // The sound is closed here, so a new closed icon has to show at once, without another change
    // of state.
    button.SetCloseSoundIcon(solidIcon(Qt::yellow));
    QCOMPARE(button.icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::yellow));
}

void tst_VolumeButton::hidingTheButtonHidesThePopup()
{
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    Placed placed(middle);
    QVERIFY(QTest::qWaitForWindowExposed(&placed.window));
    placed.button->PopupVolumeWidget();
    QTRY_VERIFY(popupOf(*placed.button)->isVisible());
    placed.button->hide();
    // Checked without polling: the pop-up has to be hidden by the time hide() returns.
    QVERIFY(!popupOf(*placed.button)->isVisible());
}

QTEST_MAIN(tst_VolumeButton)
#include "tst_VolumeButton.moc"
