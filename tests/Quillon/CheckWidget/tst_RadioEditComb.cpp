/*
 * Checks a row that holds a radio button, a line edit and a label, which share one text and of
 * which one or all are visible. The tests find the children by type and drive the row both through
 * its own setters and through real key and mouse events on the children. They follow the text from
 * the edit to the row and its label, the id from a click to SignalSelected, and the selected state
 * to the object name that style sheets match. Tests that depend on focus or typing wait for an
 * active window, the others at most for an exposed one.
 */
#include "CheckWidget/RadioEditComb.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using kelui::RadioEditComb;

namespace {

// These helpers return the first child of the type, so they rely on the row holding a single child
// of each kind.
QRadioButton* radioOf(RadioEditComb& row) { return row.findChild<QRadioButton*>(); }
QLineEdit* editOf(RadioEditComb& row) { return row.findChild<QLineEdit*>(); }
QLabel* labelOf(RadioEditComb& row) { return row.findChild<QLabel*>(); }

}

class tst_RadioEditComb : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsAllChildrenUntilOptionChosen();
    void showsOnlyChosenChild_data();
    void showsOnlyChosenChild();
    void showsTextInAllChildren_data();
    void showsTextInAllChildren();
    void enterKeysTakeEditTextAndStop_data();
    void enterKeysTakeEditTextAndStop();
    void typingInsideTextKeepsCursor();
    void announcesRow_data();
    void announcesRow();
    void selectionRenamesForStyleSheets_data();
    void selectionRenamesForStyleSheets();
};

void tst_RadioEditComb::showsAllChildrenUntilOptionChosen()
{
    RadioEditComb row;
    // Cast from a plain number: unlike the three named options, this value must leave all the
    // children visible.
    row.SetShowOption(RadioEditComb::ShowOption(0));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QVERIFY(radioOf(row)->isVisible());
    QVERIFY(editOf(row)->isVisible());
    QVERIFY(labelOf(row)->isVisible());
}

void tst_RadioEditComb::showsOnlyChosenChild_data()
{
    QTest::addColumn<RadioEditComb::ShowOption>("option");
    QTest::addColumn<int>("shown");

    QTest::newRow("radio") << RadioEditComb::SHOW_RADIO << 0;
    QTest::newRow("edit") << RadioEditComb::SHOW_EDIT << 1;
    QTest::newRow("label") << RadioEditComb::SHOW_LABEL << 2;
}

void tst_RadioEditComb::showsOnlyChosenChild()
{
    QFETCH(RadioEditComb::ShowOption, option);
    QFETCH(int, shown);

    RadioEditComb row;
    row.resize(300, 30);
    row.SetShowOption(option);
    row.show();
    // Exposed would not be enough here: QApplication::focusWidget() reports a widget only once its
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(&row));

    // The order must match the "shown" column: 0 radio, 1 edit, 2 label.
    const QList<QWidget*> children { radioOf(row), editOf(row), labelOf(row) };
    for (int i = 0; i < children.size(); ++i)
        QCOMPARE(children.at(i)->isVisible(), i == shown);
    // The chosen child has to take over the room of the hidden ones; of the 300 pixels, 10 are
    // left for margins.
    QVERIFY(children.at(shown)->width() >= 290);

    row.SetFocus();
    QTRY_COMPARE(QApplication::focusWidget(), children.at(shown));
}

void tst_RadioEditComb::showsTextInAllChildren_data()
{
    QTest::addColumn<bool>("byConstructor");

    QTest::newRow("constructor") << true;
    QTest::newRow("SetText") << false;
}

void tst_RadioEditComb::showsTextInAllChildren()
{
    QFETCH(bool, byConstructor);

    const QString text = QStringLiteral("Weekdays");
    RadioEditComb built(text);
    RadioEditComb set;
    set.SetText(text);
    // Both rows are built each time and one is picked, so the two ways of setting the text go
    // through the same checks.
    RadioEditComb& row = byConstructor ? built : set;

    QCOMPARE(row.GetText(), text);
    QCOMPARE(editOf(row)->text(), text);
    QCOMPARE(labelOf(row)->text(), text);
    QCOMPARE(radioOf(row)->text(), text);
}

void tst_RadioEditComb::enterKeysTakeEditTextAndStop_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Select") << Qt::Key_Select;
}

void tst_RadioEditComb::enterKeysTakeEditTextAndStop()
{
    QFETCH(Qt::Key, key);

    RadioEditComb row;
    row.SetShowOption(RadioEditComb::SHOW_EDIT);
    row.show();
    QVERIFY(QTest::qWaitForWindowActive(&row));
    QLineEdit* edit = editOf(row);
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    QVERIFY(returnPressed.isValid());

    QTest::keyClicks(edit, QStringLiteral("Holiday"));
    // Typed text reaches the row at once, before any of the enter keys.
    QCOMPARE(row.GetText(), QStringLiteral("Holiday"));
    {
        // A text the edit did not announce reaches the row only through the key.
        const QSignalBlocker blocker(edit);
        edit->setText(QStringLiteral("Night"));
    }
    QCOMPARE(row.GetText(), QStringLiteral("Holiday"));

    // Select has no character, which keyClick() cannot map.
    QTest::sendKeyEvent(QTest::Click, edit, key, QString(), Qt::NoModifier);

    QCOMPARE(row.GetText(), QStringLiteral("Night"));
    QCOMPARE(labelOf(row)->text(), QStringLiteral("Night"));
    // The edit emits returnPressed when it handles Return or Enter itself, so a count of zero
    // shows that the key was taken before it got there.
    QCOMPARE(returnPressed.count(), 0);
}

void tst_RadioEditComb::typingInsideTextKeepsCursor()
{
    RadioEditComb row(QStringLiteral("Wekend"));
    row.SetShowOption(RadioEditComb::SHOW_EDIT);
    row.show();
    QVERIFY(QTest::qWaitForWindowActive(&row));
    QLineEdit* edit = editOf(row);

    // The cursor stands after "We". Typing "ee" gives "Weeekend" with the cursor at 4, and
    // Backspace leaves "Weekend" with the cursor at 3.
    edit->setCursorPosition(2);
    QTest::keyClicks(edit, QStringLiteral("ee"));
    QTest::keyClick(edit, Qt::Key_Backspace);

    QCOMPARE(edit->text(), QStringLiteral("Weekend"));
    // This is the check that catches a row writing the text back into its edit. setText() moves
    // the cursor to the end, so the second "e" would give "Weekende" and Backspace again
    // "Weekend": the right text, but with the cursor at 7.
    QCOMPARE(edit->cursorPosition(), 3);
    QCOMPARE(row.GetText(), QStringLiteral("Weekend"));
}

void tst_RadioEditComb::announcesRow_data()
{
    QTest::addColumn<bool>("clickRadio");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("radioChecked");

    QTest::newRow("radio clicked") << true << 1 << true;
    QTest::newRow("radio clicked twice stays checked") << true << 2 << true;
    QTest::newRow("edit focused") << false << 1 << false;
}

void tst_RadioEditComb::announcesRow()
{
    QFETCH(bool, clickRadio);
    QFETCH(int, clicks);
    QFETCH(bool, radioChecked);

    RadioEditComb row(QStringLiteral("Motion"));
    row.SetId(7);
    row.show();
    QVERIFY(QTest::qWaitForWindowActive(&row));
    QSignalSpy selected(&row, &RadioEditComb::SignalSelected);
    QVERIFY(selected.isValid());

    // The click lands 5 pixels from the left edge because a radio button reacts only over its
    // indicator and label, not over the empty space to their right.
    QWidget* target = clickRadio ? static_cast<QWidget*>(radioOf(row)) : editOf(row);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, target->height() / 2));

    QCOMPARE(selected.count(), clicks);
    for (const QList<QVariant>& arguments : qAsConst(selected))
        QCOMPARE(arguments.first().toInt(), 7);
    QCOMPARE(radioOf(row)->isChecked(), radioChecked);
    // A click only announces the row's id; the row does not count as selected until SetSelected()
    // is called, even when its radio button is checked.
    QVERIFY(!row.IsSelected());
}

void tst_RadioEditComb::selectionRenamesForStyleSheets_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("restyle");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QColor>("expectedColor");

    const QColor selectedColor(200, 0, 0);
    const QColor unselectedColor(0, 0, 200);
    QTest::newRow("select, restyled") << true << true << QStringLiteral("SelectRadioEditComb") << selectedColor;
    QTest::newRow("deselect, restyled") << false << true << QStringLiteral("RadioEditComb") << unselectedColor;
    // Without restyling, the state and the radio button change but the name stays, and with it the
    // colour of the selected rule.
    QTest::newRow("deselect, name kept") << false << false << QStringLiteral("SelectRadioEditComb") << selectedColor;
}

void tst_RadioEditComb::selectionRenamesForStyleSheets()
{
    QFETCH(bool, on);
    QFETCH(bool, restyle);
    QFETCH(QString, expectedName);
    QFETCH(QColor, expectedColor);

    QWidget host;
    // The # selectors match object names, so renaming the row switches it from one rule to the
    // other.
    host.setStyleSheet(QStringLiteral("#SelectRadioEditComb { color: rgb(200, 0, 0); } #RadioEditComb { color: rgb(0, 0, 200); }"));
    auto* row = new RadioEditComb(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Every row starts out selected and restyled: the first then repeats that call, and the other
    // two deselect from a known name and colour.
    row->SetSelected(true, true);

    row->SetSelected(on, restyle);

    QCOMPARE(row->objectName(), expectedName);
    QCOMPARE(row->IsSelected(), on);
    QCOMPARE(radioOf(*row)->isChecked(), on);
    QCOMPARE(row->palette().color(QPalette::WindowText), expectedColor);
}

QTEST_MAIN(tst_RadioEditComb)
#include "tst_RadioEditComb.moc"
