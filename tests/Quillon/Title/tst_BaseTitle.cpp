/*
 * Checks a title bar with five standard buttons through its public interface and its named child
 * widgets. One table ties each button to its signals, its setter and its property, and the
 * data-driven tests run through that table by index, so a single test body covers all five. Tests
 * that click, or that ask about visibility or position, first show the title and wait for
 * exposure, because hidden widgets report neither a useful visibility nor a finished layout.
 */
#include "Title/BaseTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

using kelui::BaseTitle;

namespace {

using ClickSignal = void (BaseTitle::*)();
using ShowSignal = void (BaseTitle::*)(bool);
using ShowSetter = void (BaseTitle::*)(bool);

// Everything the tests need to know about one button. The member pointers let one test body
// connect to and call a different signal or setter for each row.
struct ButtonCase {
    const char* objectName;
    const char* property;
    ClickSignal clicked;
    ShowSignal showChanged;
    ShowSetter setShow;
};

// The order is part of the contract: it matches the order of the constructor's five flags, and
// flagsShowButtons() compares flag i with entry i. Index 1, for example, is the option button in
// both. Reordering one side alone breaks that test.
const ButtonCase buttonCases[] = {
    { "btnApp", "appButtonShow", &BaseTitle::signalAppButtonClicked, &BaseTitle::signalAppButtonShowChanged, &BaseTitle::setAppButtonShow },
    { "btnOption", "optionButtonShow", &BaseTitle::signalOptionButtonClicked, &BaseTitle::signalOptionButtonShowChanged, &BaseTitle::setOptionButtonShow },
    { "btnMin", "minButtonShow", &BaseTitle::signalMinButtonClicked, &BaseTitle::signalMinButtonShowChanged, &BaseTitle::setMinButtonShow },
    { "btnMax", "maxButtonShow", &BaseTitle::signalMaxButtonClicked, &BaseTitle::signalMaxButtonShowChanged, &BaseTitle::setMaxButtonShow },
    { "btnClose", "closeButtonShow", &BaseTitle::signalCloseButtonClicked, &BaseTitle::signalCloseButtonShowChanged, &BaseTitle::setCloseButtonShow },
};

// Searches all levels below the title and gives null when no QToolButton has that name. The names
// in the table must therefore match the object names exactly.
QToolButton* button(const BaseTitle& title, const char* name) { return title.findChild<QToolButton*>(QLatin1String(name)); }

// To be called from a _data slot, where Qt Test has a table to fill. The rows carry an index and
// not the case itself, as an int needs no registration as a meta type.
void addButtonRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(buttonCases)); ++i)
        QTest::newRow(buttonCases[i].objectName) << i;
}

}

// Holds no state of its own. Each test builds a fresh title, so signal counts start from zero and
// no test depends on an earlier one.
class tst_BaseTitle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsNamedForm();
    void flagsShowButtons_data();
    void flagsShowButtons();
    void clickEmitsOwnSignal_data();
    void clickEmitsOwnSignal();
    void showSetterAlwaysSignals_data();
    void showSetterAlwaysSignals();
    void setTitleSignalsAndReads();
    void customButtonSitsBeforeWindowButtons();
    void titleIconOnAppButton();
};

void tst_BaseTitle::buildsNamedForm()
{
    BaseTitle title;

    QCOMPARE(title.objectName(), QStringLiteral("BaseTitle"));
    QCOMPARE(title.minimumHeight(), 32);
    // Read before the title is shown, so this is the size the constructor leaves behind and not
    // one given by a window or a layout.
    QCOMPARE(title.size(), QSize(428, 32));
    QVERIFY(title.findChild<QLabel*>(QStringLiteral("labelTitle")));
    // The button's name is the failure message, so a missing button can be told from the others in
    // the loop.
    for (const ButtonCase& buttonCase : buttonCases)
        QVERIFY2(button(title, buttonCase.objectName), buttonCase.objectName);
}

void tst_BaseTitle::flagsShowButtons_data()
{
    QTest::addColumn<QVector<bool>>("flags");

    // The five values stand for app, option, min, max and close, in that order. In the second row
    // only index 1 is false, so btnOption alone must be hidden and disabled.
    QTest::newRow("all buttons") << QVector<bool> { true, true, true, true, true };
    QTest::newRow("without option") << QVector<bool> { true, false, true, true, true };
    QTest::newRow("close only") << QVector<bool> { false, false, false, false, true };
}

void tst_BaseTitle::flagsShowButtons()
{
    QFETCH(QVector<bool>, flags);
    QWidget window;
    // The title belongs to the window on the stack and is deleted with it.
    auto* title = new BaseTitle(flags[0], flags[1], flags[2], flags[3], flags[4], &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The getters are collected into one vector so that a single comparison covers all five flags.
    // The loop below then checks that the widgets agree with them.
    const QVector<bool> shown { title->appButtonShow(), title->optionButtonShow(), title->minButtonShow(), title->maxButtonShow(), title->closeButtonShow() };
    QCOMPARE(shown, flags);
    for (int i = 0; i < flags.size(); ++i) {
        // isVisible() is true only when the parents are shown as well, which is why the window is
        // exposed first. Before that, even a wanted button would count as not visible.
        QCOMPARE(button(*title, buttonCases[i].objectName)->isVisible(), flags[i]);
        QCOMPARE(button(*title, buttonCases[i].objectName)->isEnabled(), flags[i]);
    }
}

void tst_BaseTitle::clickEmitsOwnSignal_data() { addButtonRows(); }

void tst_BaseTitle::clickEmitsOwnSignal()
{
    QFETCH(int, index);
    BaseTitle title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // All five signals are watched, not just the expected one, so a button wired to a second
    // signal is found too. The spies sit behind pointers because a QSignalSpy cannot be copied or
    // moved into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const ButtonCase& buttonCase : buttonCases)
        spies.push_back(std::make_unique<QSignalSpy>(&title, buttonCase.clicked));

    QTest::mouseClick(button(title, buttonCases[index].objectName), Qt::LeftButton);

    // The clicked button's own signal must come exactly once and the other four not at all. For
    // index 2, the counts must be 0, 0, 1, 0, 0.
    for (int i = 0; i < int(spies.size()); ++i)
        QCOMPARE(spies[i]->count(), i == index ? 1 : 0);
}

void tst_BaseTitle::showSetterAlwaysSignals_data() { addButtonRows(); }

void tst_BaseTitle::showSetterAlwaysSignals()
{
    QFETCH(int, index);
    const ButtonCase& buttonCase = buttonCases[index];
    BaseTitle title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QSignalSpy changed(&title, buttonCase.showChanged);
    // A spy whose signal could not be connected would count nothing, so this check separates a
    // broken connection from a setter that stays silent.
    QVERIFY(changed.isValid());

    (title.*buttonCase.setShow)(true);
    (title.*buttonCase.setShow)(false);

    // Two calls must give two signals, in call order and each carrying the value passed in.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    // Hiding also disables the button, and the getter behind the property must follow the last
    // call.
    QVERIFY(!button(title, buttonCase.objectName)->isVisible());
    QVERIFY(!button(title, buttonCase.objectName)->isEnabled());
    QCOMPARE(title.property(buttonCase.property).toBool(), false);
}

void tst_BaseTitle::setTitleSignalsAndReads()
{
    BaseTitle title;
    QSignalSpy changed(&title, &BaseTitle::signalTitleChanged);

    // The same text is set twice on purpose: the signal follows each call and not each change, so
    // the count below is 2.
    title.setTitle(QStringLiteral("Export"));
    title.setTitle(QStringLiteral("Export"));

    QCOMPARE(title.title(), QStringLiteral("Export"));
    QCOMPARE(title.findChild<QLabel*>(QStringLiteral("labelTitle"))->text(), QStringLiteral("Export"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Export"));
}

void tst_BaseTitle::customButtonSitsBeforeWindowButtons()
{
    BaseTitle title;
    // Created without a parent. addCustomButton() must give it one, which the parent check below
    // confirms; from then on the title deletes it.
    auto* custom = new QToolButton;
    title.addCustomButton(custom);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));

    auto* customLayout = title.findChild<QHBoxLayout*>(QStringLiteral("m_hlayoutCustomButtons"));
    QVERIFY(customLayout);
    // As the first custom button it takes index 0 of a layout kept for such buttons.
    QCOMPARE(customLayout->indexOf(custom), 0);
    QCOMPARE(custom->parentWidget(), &title);
    // The positions hold only after the layout has run, hence the wait above. The button must
    // stand right of the title text and left of btnOption.
    QVERIFY(custom->x() > title.findChild<QLabel*>(QStringLiteral("labelTitle"))->x());
    QVERIFY(custom->x() < button(title, "btnOption")->x());
}

void tst_BaseTitle::titleIconOnAppButton()
{
    BaseTitle title;
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(Qt::red);

    title.setTitleIcon(QIcon(pixmap));

    QVERIFY(!button(title, "btnApp")->icon().isNull());
}

// Supplies a main() with a QApplication, which widgets and pixmaps need before they can be
// created.
QTEST_MAIN(tst_BaseTitle)
#include "tst_BaseTitle.moc"
