/*
 * Checks the popup's window type and layout, and what it does with mouse presses outside and
 * inside it. The fixture puts a button under the area around the popup, so a press that leaks
 * through on closing would be seen by the button's pressed signal. Content is added through the
 * popup, which then owns the widgets.
 */
#include "Widgets/MenuStyleWidget.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with a button under the popup's outside, as the popup's owner would have.
struct Fixture {
    Fixture()
    {
        owner.setGeometry(0, 0, 300, 300);
        button = new QPushButton(QStringLiteral("Below"), &owner);
        // Fills the whole owner, so a press anywhere outside the popup but over the owner would
        // land on the button.
        button->setGeometry(0, 0, 300, 300);
        owner.show();
        popup.setGeometry(100, 100, 80, 60);
        popup.SetContentWidget(new QLabel(QStringLiteral("Content")));
    }

    QWidget owner;
    QPushButton* button = nullptr;
    kelui::MenuStyleWidget popup;
};

} // namespace

class tst_MenuStyleWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isAFramelessPopup();
    void pressOutsideHidesAndIsNotReplayed();
    void pressInsideIsConsumed();
    void contentWidgetsFillTheGrid();
};

void tst_MenuStyleWidget::isAFramelessPopup()
{
    kelui::MenuStyleWidget popup;
    QCOMPARE(popup.windowType(), Qt::Popup);
    QCOMPARE(popup.frameShape(), QFrame::NoFrame);
    QCOMPARE(popup.layout()->contentsMargins(), QMargins());
}

void tst_MenuStyleWidget::pressOutsideHidesAndIsNotReplayed()
{
    Fixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.owner));
    fixture.popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.popup));
    QSignalSpy pressed(fixture.button, &QPushButton::pressed);

    // Through the popup's window, as the platform delivers it: Qt would replay the press to the button.
    QTest::mousePress(fixture.popup.windowHandle(), Qt::LeftButton, {}, QPoint(-50, -50));
    QTRY_VERIFY(!fixture.popup.isVisible());
    // The popup sits at (100, 100), so its (-50, -50) is (50, 50) in the owner: the release falls
    // where the press did, over the button.
    QTest::mouseRelease(fixture.owner.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    // Nothing to wait for: a turn of the event loop shows that no press reaches the button later.
    QCoreApplication::processEvents();
    QCOMPARE(pressed.count(), 0);
    // This attribute is what tells Qt not to resend the closing press to the widget beneath.
    QVERIFY(fixture.popup.testAttribute(Qt::WA_NoMouseReplay));
}

void tst_MenuStyleWidget::pressInsideIsConsumed()
{
    Fixture fixture;
    fixture.popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.popup));
    // Sent straight to the popup, so the label that fills it cannot take the press first. A true
    // result means that the popup handled it.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), fixture.popup.mapToGlobal(QPoint(2, 2)), Qt::LeftButton, Qt::LeftButton, {});
    QVERIFY(QApplication::sendEvent(&fixture.popup, &press));
    QVERIFY(fixture.popup.isVisible());
}

void tst_MenuStyleWidget::contentWidgetsFillTheGrid()
{
    kelui::MenuStyleWidget popup;
    auto* first = new QLabel(QStringLiteral("One"));
    auto* second = new QLabel(QStringLiteral("Two"));
    popup.SetContentWidget(first);
    // Null is ignored: it adds no cell, so the count below is 2.
    popup.SetContentWidget(nullptr);
    popup.SetContentWidget(second);
    QCOMPARE(popup.layout()->count(), 2);
    QCOMPARE(first->parentWidget(), &popup);
    QCOMPARE(second->parentWidget(), &popup);
}

QTEST_MAIN(tst_MenuStyleWidget)
#include "tst_MenuStyleWidget.moc"
