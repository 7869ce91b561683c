/*
 * Runs the line edit and the push button through the same cases by way of a global data row that
 * says which of them to create. The helpers hide the differing class and slot names behind a
 * QWidget pointer. State goes in either by name, through the "state" property, or by enum, through
 * the slot; both routes end in the same text property and the same signal. They differ in looks:
 * the slot refreshes the style sheet's effect, while the property alone does not.
 */
#include "Button/MultiStatePushButton.h"
#include "LineEdit/MultiStateLineEdit.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using kelui::MultiStateLineEdit;
using kelui::MultiStatePushButton;

// The edit and the button share one state table; every case runs on both.
class tst_MultiStateWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest takes the rows of this function as global data and repeats the test functions for
    // each row, which they read with QFETCH_GLOBAL.
    void initTestCase_data();
    void startsNormal();
    void stateNameGivesState_data();
    void stateNameGivesState();
    void stateSlotTakesEnum_data();
    void stateSlotTakesEnum();
    void styleSheetFollowsState();
    void typingKeepsState();

private:
    // The result has no parent, so the caller must own it; the cases hold it in a scoped pointer.
    static QWidget* create(bool button);
    static std::unique_ptr<QSignalSpy> stateSpy(QWidget* widget);
    static void setStateBySlot(QWidget* widget, int state);
};

QWidget* tst_MultiStateWidgets::create(bool button)
{
    if (button)
        return new MultiStatePushButton;
    return new MultiStateLineEdit;
}

std::unique_ptr<QSignalSpy> tst_MultiStateWidgets::stateSpy(QWidget* widget)
{
    // A signal given as a member pointer belongs to one class, so the concrete type has to be
    // found first. The spy goes back in a unique_ptr because it cannot be copied.
    if (auto* edit = qobject_cast<MultiStateLineEdit*>(widget))
        return std::make_unique<QSignalSpy>(edit, &MultiStateLineEdit::stateChanged);
    return std::make_unique<QSignalSpy>(qobject_cast<MultiStatePushButton*>(widget), &MultiStatePushButton::stateChanged);
}

// Takes a plain int so that a table can also hold values outside the enum, such as 7.
void tst_MultiStateWidgets::setStateBySlot(QWidget* widget, int state)
{
    if (auto* edit = qobject_cast<MultiStateLineEdit*>(widget))
        edit->setLineEditState(static_cast<MultiStateLineEdit::State>(state));
    else
        qobject_cast<MultiStatePushButton*>(widget)->setButtonState(static_cast<MultiStatePushButton::State>(state));
}

void tst_MultiStateWidgets::initTestCase_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("line edit") << false;
    QTest::newRow("push button") << true;
}

void tst_MultiStateWidgets::startsNormal()
{
    QFETCH_GLOBAL(bool, button);
    QScopedPointer<QWidget> widget(create(button));
    QCOMPARE(widget->property("state").toString(), QStringLiteral("Normal"));
}

void tst_MultiStateWidgets::stateNameGivesState_data()
{
    // Names match in any letter case and digits stand for the enum's values, with 3 for Normal and
    // 1 for Error. Whatever is not recognised, the empty name included, becomes Error.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("NORMAL") << QStringLiteral("NORMAL") << QStringLiteral("Normal");
    QTest::newRow("normal in lower case") << QStringLiteral("normal") << QStringLiteral("Normal");
    QTest::newRow("tip in lower case") << QStringLiteral("tip") << QStringLiteral("Tip");
    QTest::newRow("Error as shown") << QStringLiteral("Error") << QStringLiteral("Error");
    QTest::newRow("number 3") << QStringLiteral("3") << QStringLiteral("Normal");
    QTest::newRow("number 2") << QStringLiteral("2") << QStringLiteral("Tip");
    QTest::newRow("number 1") << QStringLiteral("1") << QStringLiteral("Error");
    QTest::newRow("unknown name") << QStringLiteral("warning") << QStringLiteral("Error");
    QTest::newRow("empty name") << QString() << QStringLiteral("Error");
}

void tst_MultiStateWidgets::stateNameGivesState()
{
    QFETCH_GLOBAL(bool, button);
    QFETCH(QString, name);
    QFETCH(QString, text);

    QScopedPointer<QWidget> widget(create(button));
    const auto spy = stateSpy(widget.data());
    QVERIFY(spy->isValid());

    QVERIFY(widget->setProperty("state", name));

    // Reading gives the fixed spelling rather than what was written: "NORMAL" comes back as
    // "Normal".
    QCOMPARE(widget->property("state").toString(), text);
    // Holds for the Normal rows too, although the widget starts in that state, so setting by name
    // signals without comparing first.
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->at(0).at(0).toString(), text);
}

void tst_MultiStateWidgets::stateSlotTakesEnum_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");

    QTest::newRow("ERROR") << 1 << QStringLiteral("Error");
    QTest::newRow("TIP") << 2 << QStringLiteral("Tip");
    QTest::newRow("NORMAL") << 3 << QStringLiteral("Normal");
    // A number outside the enum ends as Error, just as an unknown name does.
    QTest::newRow("out of range") << 7 << QStringLiteral("Error");
}

void tst_MultiStateWidgets::stateSlotTakesEnum()
{
    QFETCH_GLOBAL(bool, button);
    QFETCH(int, state);
    QFETCH(QString, text);

    QScopedPointer<QWidget> widget(create(button));
    const auto spy = stateSpy(widget.data());

    setStateBySlot(widget.data(), state);
    QCOMPARE(widget->property("state").toString(), text);
    // The same state again is announced again.
    setStateBySlot(widget.data(), state);

    QCOMPARE(spy->count(), 2);
    QCOMPARE(spy->at(1).at(0).toString(), text);
}

void tst_MultiStateWidgets::styleSheetFollowsState()
{
    QFETCH_GLOBAL(bool, button);
    QScopedPointer<QWidget> widget(create(button));
    // Qt evaluates property selectors when it polishes a widget, so a changed state does not show
    // until it is polished again. Removing the border makes the style sheet draw the button as a
    // flat fill, which gives an exact colour to compare.
    widget->setStyleSheet(QStringLiteral("*[state=\"Error\"] { background: #ff0000; border: none; } *[state=\"Tip\"] { background: #0000ff; border: none; }"));
    widget->resize(120, 30);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.data()));
    const QPoint inside(widget->width() / 2, widget->height() / 2);

    // The slot is called by name, as forms connected through the meta-object do.
    const char* enumName = button ? "kelui::MultiStatePushButton::State" : "kelui::MultiStateLineEdit::State";
    const char* slot = button ? "setButtonState" : "setLineEditState";
    // Invoking by name matches the argument by its type name, so the enum must be registered under
    // the fully scoped spelling.
    const int type = QMetaType::type(enumName);
    QVERIFY(type != QMetaType::UnknownType);
    const int error = 1;
    QVERIFY(QMetaObject::invokeMethod(widget.data(), slot, QGenericArgument(enumName, &error)));
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::red));

    setStateBySlot(widget.data(), 2);
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::blue));
    // The same state again keeps its look.
    setStateBySlot(widget.data(), 2);
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::blue));

    // A state set by name alone is not repolished; the slot then giving the same state is.
    QVERIFY(widget->setProperty("state", QStringLiteral("Error")));
    // The property already says Error while the widget still looks like Tip. A slot that returned
    // early on an equal state would leave it blue.
    setStateBySlot(widget.data(), error);
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::red));
    // Tip by name, then by the slot: the look follows the slot.
    QVERIFY(widget->setProperty("state", QStringLiteral("Tip")));
    // The reverse case: the state is already Tip, but red is still on screen until the slot
    // polishes.
    setStateBySlot(widget.data(), 2);
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::blue));

    // Error by name, then a new style sheet, which Qt applies to the state set by name: the slot
    // giving Tip again brings Tip's look back.
    QVERIFY(widget->setProperty("state", QStringLiteral("Error")));
    widget->setStyleSheet(widget->styleSheet() + QStringLiteral(" *[state=\"Normal\"] { border: none; }"));
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::red));
    // Tip was also the last state given through the slot, so remembering that one and skipping a
    // repeat would leave the widget red.
    setStateBySlot(widget.data(), 2);
    QCOMPARE(widget->grab().toImage().pixelColor(inside), QColor(Qt::blue));
}

void tst_MultiStateWidgets::typingKeepsState()
{
    QFETCH_GLOBAL(bool, button);
    // The global row repeats this case for the button too, which has no text entry to test.
    if (button)
        QSKIP("Only the edit takes typing.");
    MultiStateLineEdit edit;
    edit.setLineEditState(MultiStateLineEdit::ERROR);
    edit.show();
    // Typing needs keyboard focus, so the window must be active and not merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&edit));

    QTest::keyClicks(&edit, QStringLiteral("10.0"));

    QCOMPARE(edit.property("state").toString(), QStringLiteral("Error"));
}

QTEST_MAIN(tst_MultiStateWidgets)
#include "tst_MultiStateWidgets.moc"
