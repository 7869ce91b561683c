/*
 * Tests a control made of an ON and an OFF button that behaves as a single switch. The state can
 * be read from isChecked(), from the text property "checked" and from signals, and the tests
 * compare these views with each other. They change it by mouse, by the space key, through
 * switchOn() and switchOff() and by writing the property. A request for the state already held
 * must stay silent. The last test checks that style sheet rules keyed on the property are applied
 * anew after a change.
 */
#include "Switch/Switch.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using kelui::Switch;

namespace {

enum class Input { Mouse, Space };
// ParentOnly stands for the constructor called without a state; On and Off pass the state
// explicitly.
enum class Construction { ParentOnly, On, Off };

// Searches the whole child tree by exact button text and returns null if nothing matches. The
// first test checks that both buttons exist; later ones use the result directly.
QPushButton* buttonOf(Switch& switcher, const QString& text)
{
    const QList<QPushButton*> buttons = switcher.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QPushButton* onButton(Switch& switcher) { return buttonOf(switcher, QStringLiteral("ON")); }
QPushButton* offButton(Switch& switcher) { return buttonOf(switcher, QStringLiteral("OFF")); }

}

// The enums are used as test data columns, which needs them declared as meta-types. The macro has
// to stand at global scope, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Construction)

class tst_Switch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsNamedForm();
    void startsInConstructedState_data();
    void startsInConstructedState();
    void buttonsActAsOneSwitch_data();
    void buttonsActAsOneSwitch();
    void announcesChangeInOrder();
    void propertyWriteIgnoresCase_data();
    void propertyWriteIgnoresCase();
    void styleSheetFollowsState();
};

// Besides name and buttons, this checks that the buttons fill the full height: in a form 40 pixels
// high both are 40 high.
void tst_Switch::buildsNamedForm()
{
    Switch switcher;
    QCOMPARE(switcher.objectName(), QStringLiteral("Switcher"));
    QVERIFY(onButton(switcher));
    QVERIFY(offButton(switcher));

    switcher.resize(150, 40);
    switcher.show();
    QVERIFY(QTest::qWaitForWindowExposed(&switcher));
    // The layout may settle after the window is exposed, so the first comparison polls; by then
    // the second button has its size too.
    QTRY_COMPARE(onButton(switcher)->height(), 40);
    QCOMPARE(offButton(switcher)->height(), 40);
}

void tst_Switch::startsInConstructedState_data()
{
    QTest::addColumn<Construction>("construction");
    QTest::addColumn<bool>("expectedOn");

    // Without an explicit state the switch starts on.
    QTest::newRow("parent only") << Construction::ParentOnly << true;
    QTest::newRow("built on") << Construction::On << true;
    QTest::newRow("built off") << Construction::Off << false;
}

void tst_Switch::startsInConstructedState()
{
    QFETCH(Construction, construction);
    QFETCH(bool, expectedOn);

    // The two constructors take different arguments, so the object is made on the heap through one
    // conditional.
    std::unique_ptr<Switch> switcher(construction == Construction::ParentOnly ? new Switch() : new Switch(construction == Construction::On));

    QCOMPARE(switcher->isChecked(), expectedOn);
    QCOMPARE(switcher->property("checked").toString(), expectedOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QCOMPARE(onButton(*switcher)->isChecked(), expectedOn);
    QCOMPARE(offButton(*switcher)->isChecked(), !expectedOn);
}

// expectedChanges lists real changes of state, not presses. Clicking OFF twice from on gives a
// single "OFF", and pressing the button of the current state gives none.
void tst_Switch::buttonsActAsOneSwitch_data()
{
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("pressedButtons");
    QTest::addColumn<bool>("expectedOn");
    QTest::addColumn<QStringList>("expectedChanges");

    const QString on = QStringLiteral("ON");
    const QString off = QStringLiteral("OFF");
    QTest::newRow("on, click OFF") << true << Input::Mouse << QStringList { off } << false << QStringList { off };
    QTest::newRow("on, click OFF twice") << true << Input::Mouse << QStringList { off, off } << false << QStringList { off };
    QTest::newRow("on, click ON") << true << Input::Mouse << QStringList { on } << true << QStringList {};
    QTest::newRow("off, click ON then OFF") << false << Input::Mouse << QStringList { on, off } << false << QStringList { on, off };
    QTest::newRow("on, space on OFF") << true << Input::Space << QStringList { off } << false << QStringList { off };
    QTest::newRow("off, space on OFF") << false << Input::Space << QStringList { off } << false << QStringList {};
}

void tst_Switch::buttonsActAsOneSwitch()
{
    QFETCH(bool, startOn);
    QFETCH(Input, input);
    QFETCH(QStringList, pressedButtons);
    QFETCH(bool, expectedOn);
    QFETCH(QStringList, expectedChanges);

    Switch switcher(startOn);
    switcher.show();
    QVERIFY(QTest::qWaitForWindowExposed(&switcher));
    // The spies are attached after construction, so setting the starting state is not counted.
    QSignalSpy checkedChanged(&switcher, &Switch::checkedChanged);
    QSignalSpy switched(&switcher, &Switch::signalSwitch);
    QSignalSpy switchedOn(&switcher, &Switch::signalON);
    QSignalSpy switchedOff(&switcher, &Switch::signalOFF);
    QVERIFY(checkedChanged.isValid() && switched.isValid() && switchedOn.isValid() && switchedOff.isValid());

    for (const QString& text : qAsConst(pressedButtons)) {
        QPushButton* button = buttonOf(switcher, text);
        // Space is sent straight to the button, so the row does not depend on which button has the
        // focus.
        if (input == Input::Mouse)
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        else
            QTest::keyClick(button, Qt::Key_Space);
    }

    QCOMPARE(switcher.isChecked(), expectedOn);
    QCOMPARE(onButton(switcher)->isChecked(), expectedOn);
    QCOMPARE(offButton(switcher)->isChecked(), !expectedOn);
    // Each change must show up in three ways: as text in checkedChanged, as a bool in signalSwitch
    // and as one signalON or signalOFF. For "ON" then "OFF" that means true then false, and one
    // signal of each kind.
    QStringList changes;
    for (const QList<QVariant>& arguments : qAsConst(checkedChanged))
        changes << arguments.first().toString();
    QCOMPARE(changes, expectedChanges);
    QCOMPARE(switched.count(), expectedChanges.size());
    for (int i = 0; i < switched.count(); ++i)
        QCOMPARE(switched.at(i).first().toBool(), expectedChanges.at(i) == QStringLiteral("ON"));
    QCOMPARE(switchedOn.count(), int(expectedChanges.count(QStringLiteral("ON"))));
    QCOMPARE(switchedOff.count(), int(expectedChanges.count(QStringLiteral("OFF"))));
}

// Fixes the order within one change: checkedChanged, then signalSwitch, then signalON or
// signalOFF. All four connections write to one list, which separate spies could not show.
void tst_Switch::announcesChangeInOrder()
{
    Switch switcher(true);
    QStringList heard;
    connect(&switcher, &Switch::checkedChanged, this, [&heard](const QString& text) { heard << QStringLiteral("checkedChanged ") + text; });
    // arg() takes the bool as a number, so the list holds "signalSwitch 0" or "signalSwitch 1".
    connect(&switcher, &Switch::signalSwitch, this, [&heard](bool on) { heard << QStringLiteral("signalSwitch %1").arg(on); });
    connect(&switcher, &Switch::signalON, this, [&heard] { heard << QStringLiteral("signalON"); });
    connect(&switcher, &Switch::signalOFF, this, [&heard] { heard << QStringLiteral("signalOFF"); });

    // The second call finds the switch already off and must add nothing, so three calls yield six
    // entries rather than nine.
    switcher.switchOff();
    switcher.switchOff();
    switcher.switchOn();

    const QStringList expected { QStringLiteral("checkedChanged OFF"), QStringLiteral("signalSwitch 0"), QStringLiteral("signalOFF"),
        QStringLiteral("checkedChanged ON"), QStringLiteral("signalSwitch 1"), QStringLiteral("signalON") };
    QCOMPARE(heard, expected);
}

// "ON" in whatever case means on; the row "yes" shows that other text means off.
void tst_Switch::propertyWriteIgnoresCase_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("expectedOn");

    QTest::newRow("upper case") << QStringLiteral("ON") << true;
    QTest::newRow("lower case") << QStringLiteral("on") << true;
    QTest::newRow("mixed case") << QStringLiteral("oN") << true;
    QTest::newRow("other text") << QStringLiteral("yes") << false;
}

void tst_Switch::propertyWriteIgnoresCase()
{
    QFETCH(QString, written);
    QFETCH(bool, expectedOn);

    // Starts off, so writing "yes" is no change and signalSwitch stays silent, while the ON rows
    // emit it once.
    Switch switcher(false);
    QSignalSpy switched(&switcher, &Switch::signalSwitch);
    QVERIFY(switched.isValid());

    // setProperty returns true for a property declared in the class and false for one added at run
    // time, so this also proves that "checked" is declared.
    QVERIFY(switcher.setProperty("checked", written));

    QCOMPARE(switcher.isChecked(), expectedOn);
    // The text read back is normalised: after writing "oN" it is "ON".
    QCOMPARE(switcher.property("checked").toString(), expectedOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QCOMPARE(switched.count(), expectedOn ? 1 : 0);
    // Writing the property does not move the buttons, so OFF is still checked in each row,
    // including those that end up on.
    QVERIFY(offButton(switcher)->isChecked());
}

// Qt does not evaluate attribute selectors again by itself when a property changes. The colours
// after the click show that the switch renews the style of itself and of both buttons.
void tst_Switch::styleSheetFollowsState()
{
    const QColor onColor(0, 160, 0);
    const QColor offColor(200, 0, 0);
    QWidget host;
    // A style sheet writes the namespace separator as two dashes, so kelui--Switch matches the
    // class kelui::Switch.
    host.setStyleSheet(QStringLiteral("kelui--Switch[checked=\"ON\"] { color: rgb(0, 160, 0); }"
                                      "kelui--Switch[checked=\"OFF\"] { color: rgb(200, 0, 0); }"
                                      "kelui--Switch[checked=\"ON\"] QPushButton { color: rgb(0, 160, 0); }"
                                      "kelui--Switch[checked=\"OFF\"] QPushButton { color: rgb(200, 0, 0); }"));
    auto* switcher = new Switch(true, &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(switcher->palette().color(QPalette::WindowText), onColor);

    QPushButton* off = offButton(*switcher);
    QTest::mouseClick(off, Qt::LeftButton, Qt::NoModifier, off->rect().center());

    QCOMPARE(switcher->palette().color(QPalette::WindowText), offColor);
    QCOMPARE(onButton(*switcher)->palette().color(QPalette::ButtonText), offColor);
    QCOMPARE(off->palette().color(QPalette::ButtonText), offColor);
}

QTEST_MAIN(tst_Switch)
#include "tst_Switch.moc"
