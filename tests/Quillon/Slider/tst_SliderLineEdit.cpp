/*
 * Tests a slider paired with a line edit that show the same number. Values set on the pair must
 * appear in the field, and text in the field must move the slider, clamped to the range. Parts
 * looks up the two inner widgets by object name so that each side can be driven and checked on its
 * own. Typing goes through the field's validator key by key, while the clamping cases set the text
 * directly and then call the handler themselves.
 */
#include "LineEdit/LineEdit.h"
#include "Slider/Slider.h"
#include "Slider/SliderLineEdit.h"

#include <QTest>

namespace {

// Borrows the two child widgets, which stay owned by the pair and must not be used after it.
// findChild() returns null if the name or type does not match; formIsBuiltAsNamed checks for that,
// the other tests use the pointers directly.
struct Parts {
    explicit Parts(kelui::SliderLineEdit& pair)
        : slider(pair.findChild<kelui::Slider*>(QStringLiteral("horizontalSlider")))
        , edit(pair.findChild<kelui::LineEdit*>(QStringLiteral("lineEdit")))
    {
    }
    kelui::Slider* slider;
    kelui::LineEdit* edit;
};

} // namespace

class tst_SliderLineEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formIsBuiltAsNamed();
    void sliderWritesItsValueIntoTheField();
    void typedNumbersMoveTheSlider_data();
    void typedNumbersMoveTheSlider();
    void textsAreClampedIntoTheRange_data();
    void textsAreClampedIntoTheRange();
    void rangeReachesSliderAndField();
    void readOnlyWhenEditingIsOff();
};

void tst_SliderLineEdit::formIsBuiltAsNamed()
{
    kelui::SliderLineEdit pair;
    Parts parts(pair);
    QVERIFY(parts.slider);
    QVERIFY(parts.edit);
    QCOMPARE(pair.objectName(), QStringLiteral("UiSliderLineEditClass"));
    QCOMPARE(parts.slider->orientation(), Qt::Horizontal);
    // Equal minimum and maximum widths fix the field at 35 pixels.
    QCOMPARE(parts.edit->minimumWidth(), 35);
    QCOMPARE(parts.edit->maximumWidth(), 35);
    QCOMPARE(parts.edit->text(), QStringLiteral("0"));
}

void tst_SliderLineEdit::sliderWritesItsValueIntoTheField()
{
    kelui::SliderLineEdit pair;
    Parts parts(pair);
    pair.SetValue(70);
    QCOMPARE(parts.edit->text(), QStringLiteral("70"));
    QCOMPARE(pair.GetValue(), 70);
}

void tst_SliderLineEdit::typedNumbersMoveTheSlider_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("within the range") << QStringLiteral("50") << QStringLiteral("50");
    // The field refuses the last key: 250 lies outside 0 to 100.
    QTest::newRow("past the maximum") << QStringLiteral("250") << QStringLiteral("25");
}

void tst_SliderLineEdit::typedNumbersMoveTheSlider()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    kelui::SliderLineEdit pair;
    Parts parts(pair);
    pair.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pair));
    parts.edit->setFocus();
    // Selecting the initial "0" lets the first key replace it; otherwise the typed digits would be
    // added to it.
    parts.edit->selectAll();
    // Each key is validated by itself: 2 and 25 are taken, the final 0 is refused, and the slider
    // stays at 25.
    QTest::keyClicks(parts.edit, keys);
    QCOMPARE(parts.edit->text(), shown);
    QCOMPARE(parts.slider->value(), shown.toInt());
}

void tst_SliderLineEdit::textsAreClampedIntoTheRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("above the maximum") << 0 << QStringLiteral("250") << 100 << QStringLiteral("100");
    QTest::newRow("within") << 0 << QStringLiteral("50") << 50 << QStringLiteral("50");
    QTest::newRow("empty reads as 0, within") << 0 << QString() << 0 << QString();
    // An empty field is left empty while 0 is within the range. Here 0 is below the minimum of 10,
    // so slider and field both become 10.
    QTest::newRow("empty reads as 0, below the minimum") << 10 << QString() << 10 << QStringLiteral("10");
    QTest::newRow("below the minimum") << 10 << QStringLiteral("-5") << 10 << QStringLiteral("10");
}

void tst_SliderLineEdit::textsAreClampedIntoTheRange()
{
    QFETCH(int, minimum);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, shown);

    kelui::SliderLineEdit pair;
    Parts parts(pair);
    pair.SetRange(minimum, 100);
    // QLineEdit checks typed keys against its validator but not text set from code, which is how
    // "250" and "-5" get in here.
    parts.edit->setText(text);
    pair.OnTextEditChanged(text);
    QCOMPARE(parts.slider->value(), value);
    QCOMPARE(parts.edit->text(), shown);
}

void tst_SliderLineEdit::rangeReachesSliderAndField()
{
    kelui::SliderLineEdit pair;
    Parts parts(pair);
    pair.SetMinimum(-20);
    pair.SetMaximum(20);
    QCOMPARE(pair.Minimum(), -20);
    QCOMPARE(pair.Maximum(), 20);
    // validate() takes both arguments by non-const reference, so they have to be variables.
    QString text = QStringLiteral("-15");
    int position = 0;
    QCOMPARE(parts.edit->validator()->validate(text, position), QValidator::Acceptable);
    text = QStringLiteral("21");
    // Invalid is stricter than Intermediate, which a line edit would still let stand during
    // typing.
    QCOMPARE(parts.edit->validator()->validate(text, position), QValidator::Invalid);
}

void tst_SliderLineEdit::readOnlyWhenEditingIsOff()
{
    kelui::SliderLineEdit pair;
    Parts parts(pair);
    pair.SetEditEnable(false);
    QVERIFY(parts.edit->isReadOnly());
    pair.SetEditEnable(true);
    QVERIFY(!parts.edit->isReadOnly());
}

QTEST_MAIN(tst_SliderLineEdit)
#include "tst_SliderLineEdit.moc"
