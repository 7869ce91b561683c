/*
 * Drives four small kelui buttons with real mouse clicks and checks what a user or a listener
 * would notice: style sheet pictures, visibility of a linked widget, focus, signal counts and
 * painted segments. Most tests put the button in a plain parent window, show it, wait for the
 * window, click, and then compare. Arrow direction is read from the style sheet text through
 * showsArrow, while painting is read from a recording style installed on the widget. Each test
 * builds its own widgets, so none depends on the order of the slots.
 */
#include "FlatButton.h"
#include "FoldButton.h"
#include "PinButton.h"
#include "TimeUnitButton.h"

#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Matches the picture name up to its ".png", case-sensitively, so "left" is not satisfied by
// "leftSel.png".
bool showsArrow(const QWidget& pin, const char* picture)
{
    return pin.styleSheet().contains(QStringLiteral("border-image:url(:/kelui/complex/Images/System/Complex/%1.png)").arg(QLatin1String(picture)));
}

// Records the push-button segments a widget draws.
class SegmentStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style, so the recorder draws on the same base
    // whatever the platform's default is.
    SegmentStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_PushButton) {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            const QRect& r = button->rect;
            // One entry reads like "W 33,0 33x24 selected": text, position, size. The suffix needs
            // both the focus and the mouse-over state; one alone leaves it off.
            segments.append(QStringLiteral("%1 %2,%3 %4x%5%6")
                                .arg(button->text)
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height())
                                .arg((button->state & State_HasFocus) && (button->state & State_MouseOver) ? QStringLiteral(" selected") : QString()));
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const in QStyle and still has to append here.
    mutable QStringList segments;
};

}

class tst_SmallWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pinButtonIsSmallLeftArrow();
    void pinButtonWithoutBuddyOnlySignals();
    void pinButtonTogglesBuddyBeforeSignalling();
    void pinButtonForgetsDeletedBuddy();
    void foldButtonTogglesControlledWidget();
    void flatButtonTakesNoFocus();
    void timeUnitReleaseSelectsSegment_data();
    void timeUnitReleaseSelectsSegment();
    void timeUnitPaintsThreeSegments();
};

void tst_SmallWidgets::pinButtonIsSmallLeftArrow()
{
    kelui::PinButton pin;
    QCOMPARE(pin.size(), QSize(14, 69));
    QCOMPARE(pin.minimumSize(), QSize(14, 69));
    QCOMPARE(pin.maximumSize(), QSize(14, 69));
    QVERIFY(showsArrow(pin, "left"));
    QVERIFY(pin.styleSheet().contains(QStringLiteral("leftSel.png")));
}

void tst_SmallWidgets::pinButtonWithoutBuddyOnlySignals()
{
    QWidget window;
    auto* pin = new kelui::PinButton(&window);
    QSignalSpy clicked(pin, &kelui::PinButton::pinButtonClicked);
    QVERIFY(clicked.isValid());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(pin, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(showsArrow(*pin, "left"));
    // Even an explicit request for the right arrow leaves the left one while no buddy is set.
    pin->setRightArrowStyle();
    QVERIFY(showsArrow(*pin, "left"));
}

void tst_SmallWidgets::pinButtonTogglesBuddyBeforeSignalling()
{
    QWidget window;
    auto* pane = new QWidget(&window);
    auto* pin = new kelui::PinButton(&window);
    pin->setBuddy(pane);
    QList<bool> paneVisibleAtSignal;
    // Samples the pane while the signal is being delivered. The expected { false, true } therefore
    // holds only if the pin toggles its buddy before it emits.
    connect(pin, &kelui::PinButton::pinButtonClicked, pin, [&] { paneVisibleAtSignal.append(pane->isVisible()); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pane->isVisible());

    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(pane->isHidden());
    QVERIFY(showsArrow(*pin, "right"));
    QVERIFY(pin->styleSheet().contains(QStringLiteral("RightSel.png")));

    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(pane->isVisible());
    QVERIFY(showsArrow(*pin, "left"));
    QCOMPARE(paneVisibleAtSignal, QList<bool>({ false, true }));
}

void tst_SmallWidgets::pinButtonForgetsDeletedBuddy()
{
    QWidget window;
    auto* pin = new kelui::PinButton(&window);
    auto* pane = new QWidget(&window);
    pin->setBuddy(pane);
    QSignalSpy clicked(pin, &kelui::PinButton::pinButtonClicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Deleting the pane also takes it out of the window's children, so the window does not delete
    // it again. The pin must then act as if it had no buddy: it signals once and keeps the left
    // arrow.
    delete pane;
    QTest::mouseClick(pin, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(showsArrow(*pin, "left"));
}

void tst_SmallWidgets::foldButtonTogglesControlledWidget()
{
    QWidget window;
    auto* fold = new kelui::FoldButton(&window);
    auto* details = new QWidget(&window);
    QCOMPARE(fold->objectName(), QStringLiteral("FoldButton"));
    QVERIFY(fold->styleSheet().startsWith(QStringLiteral("kelui--FoldButton{border-image:url(:/button/Images/Control/Button/unfold.png);}")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Without a controlled widget a click changes nothing.
    QTest::mouseClick(fold, Qt::LeftButton);
    QVERIFY(fold->styleSheet().contains(QStringLiteral("/unfold.png")));

    fold->setControlledWidget(details);
    QTest::mouseClick(fold, Qt::LeftButton);
    QVERIFY(details->isHidden());
    // The whole rule is compared because "fold.png" alone is also part of "unfold.png".
    QVERIFY(fold->styleSheet().startsWith(QStringLiteral("kelui--FoldButton{border-image:url(:/button/Images/Control/Button/fold.png);}")));
    QVERIFY(fold->styleSheet().contains(QStringLiteral("fold_hover.png")));
    QTest::mouseClick(fold, Qt::LeftButton);
    QVERIFY(details->isVisible());
    QVERIFY(fold->styleSheet().contains(QStringLiteral("/unfold.png")));
}

void tst_SmallWidgets::flatButtonTakesNoFocus()
{
    QWidget window;
    auto* flat = new kelui::FlatButton(&window);
    QCOMPARE(flat->focusPolicy(), Qt::NoFocus);
    window.show();
    // Waits for activation, not just exposure: in an inactive window hasFocus() is false for any
    // widget, and the check below would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(flat, Qt::LeftButton);
    QVERIFY(!flat->hasFocus());
}

void tst_SmallWidgets::timeUnitReleaseSelectsSegment_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("rightButton");
    QTest::addColumn<int>("x");
    // The selection expected after the click; "emitted" is the number of change signals expected
    // with it.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("emitted");

    // 100 pixels wide: segments of 33 at x 0, 33 and 66; x 99 lies in none.
    QTest::newRow("week") << 0 << false << 33 << 1 << 1;
    // 98 is the last pixel of the third segment, 66 + 33 - 1.
    QTest::newRow("month") << 0 << false << 98 << 2 << 1;
    QTest::newRow("day from month") << 2 << false << 32 << 0 << 1;
    QTest::newRow("selected segment again") << 1 << false << 50 << 1 << 0;
    QTest::newRow("right edge outside every segment") << 1 << false << 99 << 1 << 0;
    // x 50 lies in segment 1, so an index still at 0 shows that the right button selects nothing.
    QTest::newRow("right button") << 0 << true << 50 << 0 << 0;
}

void tst_SmallWidgets::timeUnitReleaseSelectsSegment()
{
    QFETCH(int, start);
    QFETCH(bool, rightButton);
    QFETCH(int, x);
    QFETCH(int, index);
    QFETCH(int, emitted);

    kelui::TimeUnitButton unit;
    QCOMPARE(unit.currentIndex(), 0);
    // Set before the spy exists, so that only signals caused by the click are counted.
    unit.setCurrentIndex(start);
    unit.resize(100, 24);
    unit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unit));
    QSignalSpy changed(&unit, &kelui::TimeUnitButton::signalCurrentButtonChanged);
    QVERIFY(changed.isValid());

    QTest::mouseClick(&unit, rightButton ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
    QCOMPARE(unit.currentIndex(), index);
    QCOMPARE(changed.count(), emitted);
    QVERIFY(!unit.isDown());
}

void tst_SmallWidgets::timeUnitPaintsThreeSegments()
{
    SegmentStyle style;
    kelui::TimeUnitButton unit;
    // setStyle does not take ownership. The style is declared before the widget, so it is
    // destroyed after it.
    unit.setStyle(&style);
    unit.resize(100, 24);
    unit.setCurrentIndex(1);
    unit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&unit));
    // Drops what was painted while the window came up; repaint() then paints at once, leaving
    // exactly one pass to compare.
    style.segments.clear();
    unit.repaint();
    QCOMPARE(style.segments, QStringList({ QStringLiteral("D 0,0 33x24"), QStringLiteral("W 33,0 33x24 selected"), QStringLiteral("M 66,0 33x24") }));
}

QTEST_MAIN(tst_SmallWidgets)
#include "tst_SmallWidgets.moc"
