/*
 * Checks a line edit with a button at either end, and a filter edit built on it whose right button
 * clears the text. The first tests cover the text margins kept free for the buttons and the menus
 * these can open; the later ones cover the fading clear button and the change signal. Menus opened
 * by a click or the Tab key can block the test inside their own event loop, so a timer that reads
 * the position and closes the menu is set up beforehand. Fades run over time, so their end states
 * are awaited.
 */
#include "Button/IconButton.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/FilterLineEdit.h"
#include "WaitDeadline.h"

#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

using kelui::FancyLineEdit;
using kelui::FilterLineEdit;
using kelui::IconButton;

// Stands for the style whose frame needs the wider button margins; only its class name matters.
class OxygenStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The proxy takes ownership of the Fusion style and draws with it. Q_OBJECT makes the
    // meta-object report this class's name, so renaming the class would break the rows that use
    // it.
    OxygenStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
};

class tst_FancyLineEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marginsAndButtonEnds_data();
    void marginsAndButtonEnds();
    void menuOpensAtCursorWithoutClickSignal();
    void tabOntoMenuButtonOpensMenuAtItsCentre();
    void clearButtonFadesWithText();
    void clearButtonEmptiesAndReportsOnce();
    void sameTextReportedOnce();

private:
    static IconButton* button(FancyLineEdit* edit, FancyLineEdit::Side side);
    ModalDeadline m_modalDeadline;
};

// The private part creates the Left button first.
IconButton* tst_FancyLineEdit::button(FancyLineEdit* edit, FancyLineEdit::Side side)
{
    // Children are listed in creation order, so the side serves as the index. Anything but exactly
    // two buttons gives null instead of a wrong button.
    const QList<IconButton*> buttons = edit->findChildren<IconButton*>();
    return buttons.size() == 2 ? buttons.at(side) : nullptr;
}

void tst_FancyLineEdit::marginsAndButtonEnds_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<FancyLineEdit::Side>("side");
    QTest::addColumn<int>("pixmapWidth");
    QTest::addColumn<bool>("oxygen");
    QTest::addColumn<int>("leftMargin");
    QTest::addColumn<int>("rightMargin");

    // The reserved margin is the pixmap width plus 8, so no pixmap still leaves 0 + 8 = 8.
    QTest::newRow("left button without pixmap reserves 8") << Qt::LeftToRight << FancyLineEdit::Left << 0 << false << 8 << 0;
    QTest::newRow("right button reserves pixmap plus 8") << Qt::LeftToRight << FancyLineEdit::Right << 16 << false << 0 << 24;
    // Sides follow the reading direction: in right-to-left the Right button takes the left margin,
    // 20 + 8 = 28.
    QTest::newRow("right button stands left in right-to-left") << Qt::RightToLeft << FancyLineEdit::Right << 20 << false << 28 << 0;
    QTest::newRow("left button stands right in right-to-left") << Qt::RightToLeft << FancyLineEdit::Left << 10 << false << 0 << 18;
    // The usual rule would give 8 here, which this style raises to 24.
    QTest::newRow("oxygen style reserves at least 24") << Qt::LeftToRight << FancyLineEdit::Right << 0 << true << 0 << 24;
    // 20 + 8 = 28 is already above 24, so the minimum changes nothing.
    QTest::newRow("oxygen style keeps wider margins") << Qt::LeftToRight << FancyLineEdit::Left << 20 << true << 28 << 0;
}

void tst_FancyLineEdit::marginsAndButtonEnds()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(FancyLineEdit::Side, side);
    QFETCH(int, pixmapWidth);
    QFETCH(bool, oxygen);
    QFETCH(int, leftMargin);
    QFETCH(int, rightMargin);

    // Declared before the edit so that it is destroyed after it; setStyle does not take ownership.
    OxygenStyle style;
    FancyLineEdit edit;
    if (oxygen)
        edit.setStyle(&style);
    edit.setLayoutDirection(direction);
    edit.resize(200, 24);
    const FancyLineEdit::Side other = side == FancyLineEdit::Left ? FancyLineEdit::Right : FancyLineEdit::Left;
    if (pixmapWidth > 0) {
        QPixmap pixmap(pixmapWidth, 12);
        pixmap.fill(Qt::red);
        edit.SetButtonPixmap(side, pixmap);
    }
    edit.SetButtonVisible(side, true);

    QCOMPARE(edit.textMargins(), QMargins(leftMargin, 0, rightMargin, 0));
    QCOMPARE(edit.IsButtonVisible(side), true);
    QCOMPARE(edit.IsButtonVisible(other), false);
    QCOMPARE(edit.ButtonPixmap(side).width(), pixmapWidth);
    QVERIFY(edit.ButtonPixmap(other).isNull());

    const QRect geometry = button(&edit, side)->geometry();
    QCOMPARE(geometry.height(), edit.height());
    // The data sets one margin per row, so a left margin above zero tells which end the button
    // occupies.
    if (leftMargin > 0) {
        QCOMPARE(geometry.left(), 0);
        // The button reaches a little past the text margin. QRect::right() is the last column
        // inside, so a margin of 8 means columns 0 to 12.
        QCOMPARE(geometry.right(), leftMargin + 4);
    } else {
        // With a margin of 24 in an edit 200 wide, the button covers columns 172 to 199.
        QCOMPARE(geometry.left(), edit.width() - (rightMargin + 4));
        QCOMPARE(geometry.right(), edit.width() - 1);
    }
}

void tst_FancyLineEdit::menuOpensAtCursorWithoutClickSignal()
{
    FancyLineEdit edit;
    QMenu menu;
    menu.addAction(QStringLiteral("Recent"));
    edit.SetButtonVisible(FancyLineEdit::Left, true);
    edit.SetButtonMenu(FancyLineEdit::Left, &menu);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QSignalSpy clicked(&edit, &FancyLineEdit::SignalButtonClicked);
    QSignalSpy leftClicked(&edit, &FancyLineEdit::SignalLeftButtonClicked);
    QVERIFY(clicked.isValid());

    // Puts the pointer away from the button, so a menu opened at the button's position would not
    // pass as one opened at the cursor.
    QCursor::setPos(edit.mapToGlobal(QPoint(40, 30)));
    QPoint menuPosition;
    QPoint cursorPosition;
    // Queued before the click, because the click does not return while the menu is open; the timer
    // fires inside the menu's loop and closes it.
    QTimer::singleShot(0, &menu, [&] {
        menuPosition = menu.pos();
        // Read at the same moment as the menu's position, so the comparison does not depend on
        // setPos having reached the requested point.
        cursorPosition = QCursor::pos();
        menu.close();
    });
    QTest::mouseClick(button(&edit, FancyLineEdit::Left), Qt::LeftButton);

    QCOMPARE(menuPosition, cursorPosition);
    // A button with a menu opens it instead of reporting a click, on both the general and the left
    // signal.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(leftClicked.count(), 0);
    QCOMPARE(edit.ButtonMenu(FancyLineEdit::Left), &menu);
}

void tst_FancyLineEdit::tabOntoMenuButtonOpensMenuAtItsCentre()
{
    // A focusable widget ahead of the edit takes the focus when the window activates.
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* edit = new FancyLineEdit(&window);
    edit->setGeometry(0, 30, 200, 24);
    QMenu menu;
    menu.addAction(QStringLiteral("Recent"));
    edit->SetButtonVisible(FancyLineEdit::Left, true);
    edit->SetButtonMenu(FancyLineEdit::Left, &menu);
    edit->SetMenuTabFocusTrigger(FancyLineEdit::Left, true);
    QVERIFY(edit->HasMenuTabFocusTrigger(FancyLineEdit::Left));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus must rest on the other widget first, so that the edit gains it through the
    // explicit call below.
    QTRY_VERIFY(first->hasFocus());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    IconButton* const left = button(edit, FancyLineEdit::Left);
    QPoint menuPosition;
    QTimer poll;
    // Polls until the menu is visible, because the moment it opens after the key press is not
    // fixed; closing it also ends a blocking key press.
    connect(&poll, &QTimer::timeout, &menu, [&] {
        if (!menu.isVisible())
            return;
        menuPosition = menu.pos();
        menu.close();
    });
    poll.start(10);
    QTest::keyClick(edit, Qt::Key_Tab);
    // The poll captures local variables by reference and has no more work once the key press has
    // returned.
    poll.stop();

    // Opened from the keyboard, the menu belongs at the button's centre, wherever the pointer
    // happens to be.
    QCOMPARE(menuPosition, left->mapToGlobal(left->rect().center()));
    // The window's focus widget, not hasFocus(): on a loaded machine the window may not be active
    // again yet after the pop-up closed, and the question is where the focus goes, not when.
    QTRY_COMPARE(window.focusWidget(), static_cast<QWidget*>(edit));
}

void tst_FancyLineEdit::clearButtonFadesWithText()
{
    FilterLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    IconButton* const clear = button(&edit, FancyLineEdit::Right);
    // The same pixmap plus 8 rule as for other buttons; a pixmap 16 wide would give 24.
    const int clearMargin = edit.ButtonPixmap(FancyLineEdit::Right).width() + 8;

    QCOMPARE(edit.placeholderText(), QStringLiteral("Filter"));
    // The button counts as visible although it is fully transparent while the edit is empty;
    // hiding works through the opacity, the tool tip and the margin.
    QVERIFY(edit.IsButtonVisible(FancyLineEdit::Right));
    QVERIFY(edit.HasAutoHideButton(FancyLineEdit::Right));
    QCOMPARE(clear->GetIconOpacity(), 0.0f);
    QCOMPARE(clear->toolTip(), QString());
    QCOMPARE(edit.textMargins().right(), 0);

    QTest::keyClick(&edit, 'g');
    // Straight after the first character the fade must still be under way, not jump to its end.
    QVERIFY(clear->GetIconOpacity() < 1.0f);
    QTRY_COMPARE(clear->GetIconOpacity(), 1.0f);
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear Text"));
    QCOMPARE(edit.textMargins().right(), clearMargin);

    QTest::keyClick(&edit, 'a');
    // Compared at once without waiting: a second character must not restart the fade on a button
    // already shown.
    QCOMPARE(clear->GetIconOpacity(), 1.0f);
    QCOMPARE(clear->toolTip(), QStringLiteral("Clear Text"));
    QCOMPARE(edit.textMargins().right(), clearMargin);

    QTest::keyClick(&edit, Qt::Key_Backspace);
    // The second Backspace removes the last character, and that is what starts the fade out.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTRY_COMPARE(clear->GetIconOpacity(), 0.0f);
    QCOMPARE(clear->toolTip(), QString());
    QCOMPARE(edit.textMargins().right(), 0);
}

void tst_FancyLineEdit::clearButtonEmptiesAndReportsOnce()
{
    FilterLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Typed before the spies are created, so the signals of the four characters are not counted.
    QTest::keyClicks(&edit, QStringLiteral("gate"));
    QSignalSpy filterChanged(&edit, &FilterLineEdit::SignalFilterChanged);
    QSignalSpy clicked(&edit, &FancyLineEdit::SignalButtonClicked);
    QSignalSpy leftClicked(&edit, &FancyLineEdit::SignalLeftButtonClicked);
    QVERIFY(filterChanged.isValid());

    QTest::mouseClick(button(&edit, FancyLineEdit::Right), Qt::LeftButton);

    QCOMPARE(edit.text(), QString());
    QCOMPARE(filterChanged.count(), 1);
    // Clearing reports the new, empty text as a single change.
    QCOMPARE(filterChanged.at(0).at(0).toString(), QString());
    QCOMPARE(clicked.count(), 1);
    // The general signal carries the side of the button, and the left button's own signal must
    // stay silent.
    QCOMPARE(clicked.at(0).at(0).value<FancyLineEdit::Side>(), FancyLineEdit::Right);
    QCOMPARE(leftClicked.count(), 0);
}

void tst_FancyLineEdit::sameTextReportedOnce()
{
    FilterLineEdit edit;
    QSignalSpy filterChanged(&edit, &FilterLineEdit::SignalFilterChanged);

    edit.setText(QStringLiteral("Gate"));
    // Setting the text it already has must not be reported as another filter change.
    edit.setText(QStringLiteral("Gate"));

    QCOMPARE(filterChanged.count(), 1);
    // The text arrives with its capital letter unchanged.
    QCOMPARE(filterChanged.at(0).at(0).toString(), QStringLiteral("Gate"));
}

QTEST_MAIN(tst_FancyLineEdit)
#include "tst_FancyLineEdit.moc"
