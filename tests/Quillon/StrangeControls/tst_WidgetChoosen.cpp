/*
 * Tests a row that shows up to five of its widgets between two buttons, which slide the visible
 * window by one place per click. The Chooser fixture fills the row with labels numbered from 1 and
 * reduces the state to two short strings: the numbers on show and which buttons are enabled. The
 * tests click, switch widgets on or off, add one twice or delete one, and compare those strings.
 * How many widgets count decides how far the window can slide.
 */
#include "Button/PushButton.h"
#include "StrangeControls/WidgetChoosen.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Keeps plain pointers to the labels next to the chooser that displays them. A test that deletes a
// label must also take it out of the list, since shown() reads each entry.
struct Chooser {
    explicit Chooser(int count)
    {
        for (int index = 1; index <= count; ++index) {
            auto* label = new QLabel(QString::number(index));
            widgets.append(label);
            chooser.AddWidget(label);
        }
        // Relies on the order of the chooser's direct children: the first PushButton is taken as
        // previous, the second as next. value() yields null instead of failing if one is missing.
        const QList<kelui::PushButton*> buttons = chooser.findChildren<kelui::PushButton*>(QString(), Qt::FindDirectChildrenOnly);
        previous = buttons.value(0);
        next = buttons.value(1);
        // isVisible() is false for children of a hidden parent, so without this call shown() would
        // come back empty.
        chooser.show();
    }

    // The numbers of the visible widgets, "2 3 4 5 6".
    QString shown() const
    {
        QStringList numbers;
        for (QLabel* label : widgets)
            if (label->isVisible())
                numbers.append(label->text());
        return numbers.join(QLatin1Char(' '));
    }
    // "<>" with "-" for a disabled button.
    QString buttons() const
    {
        // Six widgets at the start of the row give "->": nothing to go back to, one more ahead.
        return QString(previous->isEnabled() ? QLatin1Char('<') : QLatin1Char('-')) + (next->isEnabled() ? QLatin1Char('>') : QLatin1Char('-'));
    }

    kelui::WidgetChoosen chooser;
    QList<QLabel*> widgets;
    kelui::PushButton* previous = nullptr;
    kelui::PushButton* next = nullptr;
};

} // namespace

class tst_WidgetChoosen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsFrameTheRow();
    void windowSlidesWithTheButtons_data();
    void windowSlidesWithTheButtons();
    void widgetSwitchedOffIsSkipped();
    void widgetHiddenByTheWindowStaysOffOnceControlledOutside();
    void addingTwiceKeepsTheFirstEntry();
    void unknownAndNullWidgetsAreIgnored();
    void widgetDeletedElsewhereLeavesTheRow();
};

// Checks the fixed button size and that the first label starts right of the previous button while
// the last ends left of the next one.
void tst_WidgetChoosen::buttonsFrameTheRow()
{
    Chooser fixture(2);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.chooser));
    QCOMPARE(fixture.previous->size(), QSize(15, 32));
    QCOMPARE(fixture.next->size(), QSize(15, 32));
    QVERIFY(!fixture.previous->icon().isNull());
    // Maps into the chooser's coordinates, so widgets can be compared even if they have different
    // parents.
    const auto placed = [&fixture](QWidget* widget) { return QRect(widget->mapTo(&fixture.chooser, QPoint(0, 0)), widget->size()); };
    QVERIFY(placed(fixture.previous).right() < placed(fixture.widgets.first()).left());
    QVERIFY(placed(fixture.next).left() > placed(fixture.widgets.last()).right());
}

// With n widgets the window has n - 5 + 1 starting places. Eight give four, so three clicks on
// next reach "4 5 6 7 8", where next is disabled and a fourth click changes nothing. Up to five
// widgets fit at once and both buttons stay disabled.
void tst_WidgetChoosen::windowSlidesWithTheButtons_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("clicks"); // n next, p previous
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("buttons");

    QTest::newRow("three fit") << 3 << QString() << QStringLiteral("1 2 3") << QStringLiteral("--");
    QTest::newRow("five fit") << 5 << QString() << QStringLiteral("1 2 3 4 5") << QStringLiteral("--");
    QTest::newRow("six start at 1") << 6 << QString() << QStringLiteral("1 2 3 4 5") << QStringLiteral("->");
    QTest::newRow("six, next") << 6 << QStringLiteral("n") << QStringLiteral("2 3 4 5 6") << QStringLiteral("<-");
    QTest::newRow("six, next and back") << 6 << QStringLiteral("np") << QStringLiteral("1 2 3 4 5") << QStringLiteral("->");
    QTest::newRow("eight, next once") << 8 << QStringLiteral("n") << QStringLiteral("2 3 4 5 6") << QStringLiteral("<>");
    QTest::newRow("eight, next twice") << 8 << QStringLiteral("nn") << QStringLiteral("3 4 5 6 7") << QStringLiteral("<>");
    QTest::newRow("eight, next three times") << 8 << QStringLiteral("nnn") << QStringLiteral("4 5 6 7 8") << QStringLiteral("<-");
    QTest::newRow("eight, a fourth next is disabled") << 8 << QStringLiteral("nnnn") << QStringLiteral("4 5 6 7 8") << QStringLiteral("<-");
}

void tst_WidgetChoosen::windowSlidesWithTheButtons()
{
    QFETCH(int, count);
    QFETCH(QString, clicks);
    QFETCH(QString, shown);
    QFETCH(QString, buttons);

    Chooser fixture(count);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.chooser));
    for (const QChar click : clicks)
        QTest::mouseClick(click == QLatin1Char('n') ? fixture.next : fixture.previous, Qt::LeftButton);
    QCOMPARE(fixture.shown(), shown);
    QCOMPARE(fixture.buttons(), buttons);
}

// Switching off the second of six leaves five that count, so 6 moves into view and neither button
// has anywhere to go. Switching it on again brings back six and enables next.
void tst_WidgetChoosen::widgetSwitchedOffIsSkipped()
{
    Chooser fixture(6);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.chooser));
    fixture.chooser.SetWidgetVisible(fixture.widgets.at(1), false);
    // Five countable widgets now fill the window; the one switched off is closed up over.
    QCOMPARE(fixture.shown(), QStringLiteral("1 3 4 5 6"));
    QCOMPARE(fixture.buttons(), QStringLiteral("--"));

    fixture.chooser.SetWidgetVisible(fixture.widgets.at(1), true);
    QCOMPARE(fixture.shown(), QStringLiteral("1 2 3 4 5"));
    QCOMPARE(fixture.buttons(), QStringLiteral("->"));
}

// Seven widgets would give three starting places. Once widget 7 is set from outside while the
// window hides it, six are left to count and give two, so a single click ends at "2 3 4 5 6" with
// next disabled.
void tst_WidgetChoosen::widgetHiddenByTheWindowStaysOffOnceControlledOutside()
{
    Chooser fixture(7);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.chooser));
    fixture.chooser.SetWidgetVisible(fixture.widgets.at(6), true); // widget 7, outside the window
    QCOMPARE(fixture.shown(), QStringLiteral("1 2 3 4 5"));
    QVERIFY(!fixture.widgets.at(6)->isVisible());

    // Hidden by the window, it no longer counts: two clicks reach the last start, not three.
    QTest::mouseClick(fixture.next, Qt::LeftButton);
    QCOMPARE(fixture.shown(), QStringLiteral("2 3 4 5 6"));
    QCOMPARE(fixture.buttons(), QStringLiteral("<-"));
    QVERIFY(!fixture.widgets.at(6)->isVisible());
}

// The index property counts from 1 in the order of adding. Adding the first label again must
// neither renumber it to 4 nor make a second entry.
void tst_WidgetChoosen::addingTwiceKeepsTheFirstEntry()
{
    Chooser fixture(3);
    fixture.chooser.AddWidget(fixture.widgets.first());
    QCOMPARE(fixture.widgets.first()->property("__brelkan_widgetIndex__").toInt(), 1);
    QCOMPARE(fixture.widgets.last()->property("__brelkan_widgetIndex__").toInt(), 3);
    QCOMPARE(fixture.shown(), QStringLiteral("1 2 3"));
}

// A label that was never added must be neither shown nor marked with the property that records
// outside control, and adding null must leave the row unchanged.
void tst_WidgetChoosen::unknownAndNullWidgetsAreIgnored()
{
    Chooser fixture(2);
    QLabel stranger(QStringLiteral("stranger"));
    fixture.chooser.SetWidgetVisible(&stranger, true);
    fixture.chooser.AddWidget(nullptr);
    QVERIFY(!stranger.property("__control_by_outside__").isValid());
    QVERIFY(!stranger.isVisible());
    QCOMPARE(fixture.shown(), QStringLiteral("1 2"));
}

void tst_WidgetChoosen::widgetDeletedElsewhereLeavesTheRow()
{
    Chooser fixture(6);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.chooser));
    // takeAt removes the pointer from the fixture's list before the label is deleted, so shown()
    // does not touch it afterwards.
    delete fixture.widgets.takeAt(1);

    // The first label is already visible, so this asks for no new state of its own. Five labels
    // remain and all fit, which brings 6 into view and disables both buttons.
    fixture.chooser.SetWidgetVisible(fixture.widgets.first(), true);
    QCOMPARE(fixture.shown(), QStringLiteral("1 3 4 5 6"));
    QCOMPARE(fixture.buttons(), QStringLiteral("--"));
    // A click on the disabled button must not move the window.
    QTest::mouseClick(fixture.next, Qt::LeftButton);
    QCOMPARE(fixture.shown(), QStringLiteral("1 3 4 5 6"));
}

QTEST_MAIN(tst_WidgetChoosen)
#include "tst_WidgetChoosen.moc"
