/*
 * Types, presses keys and clicks in a real window to check how a filtering combo box opens,
 * narrows and closes its list of matches. init() builds the window, a box with three items and the
 * spies for each test, and cleanup() takes them down, so the tests share members but no leftover
 * state. Text is typed into the box, the matching rows are read from the proxy model found among
 * the box's children, and the list itself is recognised by showing that proxy. Once the list is
 * open, arrow and choose keys go through the window instead of the box. One test stands apart and
 * checks the tool tip support of the plain ComboBox.
 */
#include "ComboBox/ComboBox.h"
#include "ComboBox/FilterComboBox.h"
#include "Table/AbstractItemViewDelegate.h"
#include "Table/ListView.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using kelui::ComboBox;
using kelui::FilterComboBox;
using kelui::ListView;

class tst_FilterComboBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void addItemGivesNewItemItsToolTip_data();
    void addItemGivesNewItemItsToolTip();

    void typingFiltersByWildcard_data();
    void typingFiltersByWildcard();
    void noMatchLeavesOpenListUnchanged();
    void programTextNeitherFiltersNorOpens();
    void arrowKeysOnList_data();
    void arrowKeysOnList();
    void chooseKeySetsCurrentSourceRow_data();
    void chooseKeySetsCurrentSourceRow();
    void returnWithoutCurrentOnlyCloses();
    void escapeClosesWithoutChoosing();
    void clickOnItemChooses();
    void clickOutsideCloses();
    void opensBelowOrAbove_data();
    void opensBelowOrAbove();
    void followsNewModel();

private:
    ListView* completionList() const;
    QStringList listedTexts() const;
    void press(Qt::Key key);

    QWidget* m_window = nullptr;
    FilterComboBox* m_box = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    // The two testers watch the proxy and the source model and fail the running test when a model
    // breaks the item model contract. They have to be released before the window, which owns the
    // box and with it the models.
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
    std::unique_ptr<QAbstractItemModelTester> m_sourceTester;
    std::unique_ptr<QSignalSpy> m_activated;
    std::unique_ptr<QSignalSpy> m_qtActivated;
};

void tst_FilterComboBox::init()
{
    m_window = new QWidget;
    m_window->resize(300, 60);
    m_box = new FilterComboBox(m_window);
    m_box->setGeometry(10, 10, 200, 26);
    // The proxy is found by type because the box is asked for nothing else here. The other helpers
    // depend on it, and a failed check in init() makes Qt Test skip the test function.
    m_proxy = m_box->findChild<QSortFilterProxyModel*>();
    QVERIFY(m_proxy);
    // The testers are attached before the items are added, so these insertions are checked too.
    m_proxyTester = std::make_unique<QAbstractItemModelTester>(m_proxy);
    m_sourceTester = std::make_unique<QAbstractItemModelTester>(m_box->model());
    for (const char* text : { "North Gate", "South Gate", "Lobby" })
        m_box->addItem(QString::fromLatin1(text));
    // A QComboBox makes the first item added to an empty box current. Going back to -1 leaves the
    // edit field blank, so typed text is not appended to "North Gate". The spies are created
    // afterwards and start at zero.
    m_box->setCurrentIndex(-1);
    m_activated = std::make_unique<QSignalSpy>(m_box, &FilterComboBox::SignalActivated);
    // The overload is picked explicitly because activated may exist with more than one parameter
    // type.
    m_qtActivated = std::make_unique<QSignalSpy>(m_box, qOverload<int>(&QComboBox::activated));
    QVERIFY(m_activated->isValid());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_box->setFocus();
    QTRY_VERIFY(m_box->hasFocus());
}

void tst_FilterComboBox::cleanup()
{
    // Spies and testers go first, so none of them is still watching when the window deletes the
    // box and its models.
    m_activated.reset();
    m_qtActivated.reset();
    m_proxyTester.reset();
    m_sourceTester.reset();
    delete m_window;
}

// Comparing the model tells the list of matches from another top-level ListView. A hidden list is
// found as well, so callers check visibility themselves; null means that no such window exists.
ListView* tst_FilterComboBox::completionList() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* list = qobject_cast<ListView*>(window);
        if (list && list->model() == m_proxy)
            return list;
    }
    return nullptr;
}

// Reads the proxy rather than the view, so the result does not depend on the list being open.
QStringList tst_FilterComboBox::listedTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        texts << m_proxy->index(row, 0).data().toString();
    return texts;
}

// Keys go through the window system, so that the open popup receives them as it would from a user.
void tst_FilterComboBox::press(Qt::Key key) { QTest::keyClick(m_window->windowHandle(), key); }

// The number of earlier items is also the index expected for the new one: 0 in the empty box, 3
// after three items.
void tst_FilterComboBox::addItemGivesNewItemItsToolTip_data()
{
    QTest::addColumn<int>("itemsBefore");

    QTest::newRow("empty box") << 0;
    QTest::newRow("three items") << 3;
}

void tst_FilterComboBox::addItemGivesNewItemItsToolTip()
{
    QFETCH(int, itemsBefore);

    ComboBox box;
    // The box's list is the toolkit's from its first opening.
    box.showPopup();
    QVERIFY(qobject_cast<ListView*>(box.view()));
    QVERIFY(qobject_cast<kelui::AbstractItemViewDelegate*>(box.itemDelegate()));
    box.hidePopup();
    for (int i = 0; i < itemsBefore; ++i)
        box.addItem(QStringLiteral("Channel %1").arg(i));

    // The second argument is the tool tip and the third the user data, which itemData() returns
    // for its default role.
    box.AddItem(QStringLiteral("Yard"), QStringLiteral("Camera over the yard"), 42);

    QCOMPARE(box.count(), itemsBefore + 1);
    QCOMPARE(box.itemText(itemsBefore), QStringLiteral("Yard"));
    QCOMPARE(box.itemData(itemsBefore).toInt(), 42);
    QCOMPARE(box.itemData(itemsBefore, Qt::ToolTipRole).toString(), QStringLiteral("Camera over the yard"));
    // The tool tip must land on the new index alone. With three earlier items, index 3 has it and
    // 0 to 2 have none.
    for (int i = 0; i < itemsBefore; ++i)
        QVERIFY(!box.itemData(i, Qt::ToolTipRole).isValid());
}

// A pattern may match anywhere in the text: "ga" fits inside "North Gate", and "l*b" fits the
// "Lob" of "Lobby". "n*e" leaves out "South Gate", which has no n.
void tst_FilterComboBox::typingFiltersByWildcard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");

    const QString north = QStringLiteral("North Gate");
    const QString south = QStringLiteral("South Gate");
    const QString lobby = QStringLiteral("Lobby");
    QTest::newRow("part of a word") << QStringLiteral("ga") << QStringList { north, south };
    QTest::newRow("star spans characters") << QStringLiteral("l*b") << QStringList { lobby };
    QTest::newRow("case ignored") << QStringLiteral("GATE") << QStringList { north, south };
    QTest::newRow("question mark is one character") << QStringLiteral("s?uth") << QStringList { south };
    QTest::newRow("star across words") << QStringLiteral("n*e") << QStringList { north };
}

void tst_FilterComboBox::typingFiltersByWildcard()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);

    QTest::keyClicks(m_box, typed);

    QCOMPARE(listedTexts(), listed);
    QVERIFY(completionList());
    // Opening is polled, since the list need not be visible as soon as the last key is handled.
    QTRY_VERIFY(completionList()->isVisible());
    // The field keeps exactly what was typed, with no completion added, and the filter hides rows
    // in the proxy while the box keeps its three items.
    QCOMPARE(m_box->currentText(), typed);
    QCOMPARE(m_box->count(), 3);
}

void tst_FilterComboBox::noMatchLeavesOpenListUnchanged()
{
    QTest::keyClicks(m_box, QStringLiteral("ga"));
    ListView* const list = completionList();
    QTRY_VERIFY(list->isVisible());
    const QRect geometry = list->geometry();

    // The field now reads "gax", which fits no item. The proxy becomes empty, yet the list stays
    // open with the size and place it had for "ga".
    QTest::keyClicks(m_box, QStringLiteral("x"));

    QCOMPARE(m_proxy->rowCount(), 0);
    QVERIFY(list->isVisible());
    QCOMPARE(list->geometry(), geometry);
}

void tst_FilterComboBox::programTextNeitherFiltersNorOpens()
{
    // Unlike typing, setEditText() is a change by the program. The same "ga" that would leave two
    // rows must leave three. The list is looked up here without ever having been opened, so it has
    // to exist already.
    m_box->setEditText(QStringLiteral("ga"));

    QCOMPARE(m_proxy->rowCount(), 3);
    QVERIFY(!completionList()->isVisible());
}

// Typing "ga" leaves rows 0 and 1. The selection stops at either end instead of wrapping: three
// times Down gives 0, 1, 1.
void tst_FilterComboBox::arrowKeysOnList_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("currentRow");

    QTest::newRow("down without current selects first row") << QList<int> { Qt::Key_Down } << 0;
    QTest::newRow("down moves") << QList<int> { Qt::Key_Down, Qt::Key_Down } << 1;
    QTest::newRow("down on last row keeps it") << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down } << 1;
    QTest::newRow("up without current selects last row") << QList<int> { Qt::Key_Up } << 1;
    QTest::newRow("up moves") << QList<int> { Qt::Key_Up, Qt::Key_Up } << 0;
    QTest::newRow("up on first row keeps it") << QList<int> { Qt::Key_Down, Qt::Key_Up } << 0;
}

// Moving through the list is not choosing: the typed text stays and SignalActivated is not sent.
void tst_FilterComboBox::arrowKeysOnList()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, currentRow);

    QTest::keyClicks(m_box, QStringLiteral("ga"));
    QTRY_VERIFY(completionList()->isVisible());
    for (int key : keys)
        press(static_cast<Qt::Key>(key));

    QCOMPARE(completionList()->currentIndex().row(), currentRow);
    QVERIFY(completionList()->isVisible());
    QCOMPARE(m_box->currentText(), QStringLiteral("ga"));
    QCOMPARE(m_activated->count(), 0);
}

void tst_FilterComboBox::chooseKeySetsCurrentSourceRow_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("enter") << Qt::Key_Enter;
    QTest::newRow("tab") << Qt::Key_Tab;
}

void tst_FilterComboBox::chooseKeySetsCurrentSourceRow()
{
    QFETCH(Qt::Key, key);

    // Starting from "Lobby" at index 2 makes the later change to 1 visible. Clearing the text
    // leaves the current index alone.
    m_box->setCurrentIndex(2);
    m_box->clearEditText();
    QTest::keyClicks(m_box, QStringLiteral("south"));
    QTRY_VERIFY(completionList()->isVisible());
    // "south" leaves a single proxy row, row 0, which is row 1 in the source. The checks below
    // therefore fail if the proxy index is reported without being mapped back.
    press(Qt::Key_Down);
    press(key);

    QCOMPARE(m_activated->count(), 1);
    const QModelIndex chosen = m_activated->at(0).at(0).value<QModelIndex>();
    QCOMPARE(chosen.model(), m_box->model());
    QCOMPARE(chosen.row(), 1);
    QCOMPARE(m_box->currentIndex(), 1);
    QCOMPARE(m_box->currentText(), QStringLiteral("South Gate"));
    QVERIFY(!completionList()->isVisible());
    // Choosing from this list is reported by SignalActivated alone; Qt's own signal stays silent.
    QCOMPARE(m_qtActivated->count(), 0);
}

void tst_FilterComboBox::returnWithoutCurrentOnlyCloses()
{
    m_box->setCurrentIndex(2);
    m_box->clearEditText();
    QTest::keyClicks(m_box, QStringLiteral("ga"));
    QTRY_VERIFY(completionList()->isVisible());

    // No arrow key came first, so the list has no current row. Return closes it and leaves index 2
    // current, although the field reads "ga".
    press(Qt::Key_Return);

    QVERIFY(!completionList()->isVisible());
    QCOMPARE(m_activated->count(), 0);
    QCOMPARE(m_box->currentIndex(), 2);
    QCOMPARE(m_box->currentText(), QStringLiteral("ga"));
}

void tst_FilterComboBox::escapeClosesWithoutChoosing()
{
    QTest::keyClicks(m_box, QStringLiteral("ga"));
    QTRY_VERIFY(completionList()->isVisible());
    // Makes a row current first, so that Escape has a selection to discard.
    press(Qt::Key_Down);

    press(Qt::Key_Escape);
    // The key closes the list as it is taken; a turn of the event loop shows that nothing it
    // queued chooses an item after all.
    QCoreApplication::processEvents();

    QVERIFY(!completionList()->isVisible());
    QCOMPARE(m_activated->count(), 0);
    QCOMPARE(m_box->currentText(), QStringLiteral("ga"));
}

void tst_FilterComboBox::clickOnItemChooses()
{
    QTest::keyClicks(m_box, QStringLiteral("ga"));
    ListView* const list = completionList();
    QTRY_VERIFY(list->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(list));

    // The click needs the row's place on screen, hence the wait for exposure above. Row 1 of the
    // proxy is "South Gate", which is also row 1 of the source.
    const QRect itemRect = list->visualRect(m_proxy->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemRect.center());

    QCOMPARE(m_activated->count(), 1);
    QCOMPARE(m_activated->at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(m_box->currentText(), QStringLiteral("South Gate"));
    QVERIFY(!list->isVisible());
}

void tst_FilterComboBox::clickOutsideCloses()
{
    QTest::keyClicks(m_box, QStringLiteral("ga"));
    ListView* const list = completionList();
    QTRY_VERIFY(list->isVisible());

    // The point lies inside the 300 by 60 window but outside the box, which covers x 10 to 209 and
    // y 10 to 35.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, QPoint(290, 50));

    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(m_activated->count(), 0);
    QCOMPARE(m_box->currentText(), QStringLiteral("ga"));
}

void tst_FilterComboBox::opensBelowOrAbove_data()
{
    QTest::addColumn<bool>("nearBottom");

    QTest::newRow("room below opens below") << false;
    QTest::newRow("near bottom opens above") << true;
}

void tst_FilterComboBox::opensBelowOrAbove()
{
    QFETCH(bool, nearBottom);

    const QRect screen = m_window->screen()->availableGeometry();
    if (nearBottom) {
        // QRect::bottom() is top plus height minus one, hence the +1: with a screen bottom of 1079
        // and a frame 90 high, y is 990 and the frame ends at 1079.
        m_window->move(screen.left(), screen.bottom() - m_window->frameGeometry().height() + 1);
        QTRY_COMPARE(m_window->frameGeometry().bottom(), screen.bottom());
    }
    QTest::keyClicks(m_box, QStringLiteral("ga"));
    ListView* const list = completionList();
    QTRY_VERIFY(list->isVisible());

    const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    QCOMPARE(list->width(), box.width());
    QCOMPARE(list->x(), box.x());
    if (nearBottom) {
        // Above the box, the list may cover at most the two top pixel rows of the box.
        QVERIFY(list->geometry().bottom() < box.top() + 2);
        QVERIFY(list->y() >= screen.top());
    } else {
        // Below, the list starts on the last but one pixel row of the box: a box from y 100 to 125
        // gets a list at 124.
        QCOMPARE(list->y(), box.bottom() - 1);
        QVERIFY(list->geometry().bottom() <= screen.bottom());
    }
}

void tst_FilterComboBox::followsNewModel()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    for (const char* text : { "Atrium", "Garage" })
        model.appendRow(new QStandardItem(QString::fromLatin1(text)));
    m_box->setModel(&model);
    m_box->clearEditText();

    QTest::keyClicks(m_box, QStringLiteral("ga"));

    // The rows are read through the proxy found in init(), so the box has to keep that proxy and
    // give it the new source.
    QCOMPARE(listedTexts(), QStringList { QStringLiteral("Garage") });
    QTRY_VERIFY(completionList()->isVisible());
    // The model lives on this function's stack, so the box is moved to a model of its own before
    // the function returns.
    m_box->setModel(new QStandardItemModel(m_box));
}

QTEST_MAIN(tst_FilterComboBox)
#include "tst_FilterComboBox.moc"
