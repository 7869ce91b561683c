/*
 * Tests the search widgets from the plain button-and-edit frame up to LocationViewWidget, which
 * moves a tree view's current item to matches of the typed keywords. Input goes to the inner
 * filter edit as key events; results are read from signals, from the view's current index and from
 * the keywords stored in the model's header data. init() builds a small tree, bound view and
 * location widget for each test, and cleanup() takes them down. The tree order is Hall A, Gate 2,
 * its child Hall B, then Yard, and the expected matches rest on it.
 */
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "InitGuiModule.h"
#include "LineEdit/FilterLineEdit.h"
#include "LineEdit/LocationViewWidget.h"
#include "LineEdit/SearchEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "Table/ItemDataRole.h"

#include <QAbstractItemModelTester>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QTreeView>
#include <QtTest>

using kelui::FilterLineEdit;
using kelui::LocationViewWidget;
using kelui::SearchEdit;
using kelui::SearchLineEdit;

namespace {

const int notLocationRole = Qt::UserRole + 7;

// Finds the inner edit by object name, at any depth, so it serves LocationViewWidget as well. A
// renamed edit gives a null pointer here.
FilterLineEdit* filterEdit(SearchLineEdit* search) { return search->findChild<FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit")); }

}

class tst_SearchEdits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void searchEditSwapsButtonAndEdit();
    void searchEditFitsChildrenToHeight();
    void searchEditGoesOnWithoutAPartACallerDeleted_data();
    void searchEditGoesOnWithoutAPartACallerDeleted();
    void searchLineEditForwardsFilterAndSearch();
    void maxLengthCountsCodecBytes_data();
    void maxLengthCountsCodecBytes();

    void typingLocatesFirstMatch_data();
    void typingLocatesFirstMatch();
    void clearingTextClearsCurrent();
    void searchRequestsWalkAndWrap();
    void notLocationItemsAreSkipped();
    void refusesNullView();

private:
    // An invalid index yields an empty string, which is how the tests see that nothing is current.
    QString currentText() const { return m_view->currentIndex().data().toString(); }
    void type(const QString& text) { QTest::keyClicks(filterEdit(m_location), text); }
    void search() { QTest::keyClick(filterEdit(m_location), Qt::Key_Return); }

    QStandardItemModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    QTreeView* m_view = nullptr;
    LocationViewWidget* m_location = nullptr;
};

void tst_SearchEdits::init()
{
    // Length limits are counted in the GUI codec, so it is fixed to UTF-8 for the byte counts
    // below.
    kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    // Lets QSignalSpy record the enum argument of layoutDirectionChanged.
    qRegisterMetaType<Qt::LayoutDirection>();

    m_model = new QStandardItemModel;
    // Watches the model during the test and reports broken model rules as test failures.
    m_tester = new QAbstractItemModelTester(m_model);
    auto* gate = new QStandardItem(QStringLiteral("Gate 2"));
    gate->appendRow(new QStandardItem(QStringLiteral("Hall B")));
    m_model->appendRow(new QStandardItem(QStringLiteral("Hall A")));
    m_model->appendRow(gate);
    m_model->appendRow(new QStandardItem(QStringLiteral("Yard")));

    m_view = new QTreeView;
    m_view->setModel(m_model);
    m_location = new LocationViewWidget;
    m_location->SetView(m_view);
}

// None of these has a parent, so each is deleted by hand, and before the object it refers to: the
// widget before its view, the view and the tester before the model.
void tst_SearchEdits::cleanup()
{
    delete m_location;
    delete m_view;
    delete m_tester;
    delete m_model;
}

void tst_SearchEdits::searchEditSwapsButtonAndEdit()
{
    SearchEdit edit;
    QCOMPARE(edit.objectName(), QStringLiteral("SearchEdit"));
    QCOMPARE(edit.searchButton()->objectName(), QStringLiteral("m_btnSerach_keluiNM"));
    QCOMPARE(edit.lineEdit()->objectName(), QStringLiteral("m_lineEditSearchText_keluiNM"));
    auto* layout = edit.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_keluiNM"));
    QVERIFY(layout);
    QCOMPARE(layout->itemAt(0)->widget(), edit.searchButton());
    QSignalSpy directionChanged(&edit, &SearchEdit::layoutDirectionChanged);
    QVERIFY(directionChanged.isValid());

    edit.setLayoutDirection(Qt::RightToLeft);
    // Two items after the swap show that the parts were moved, not inserted a second time.
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(edit.lineEdit()));
    QCOMPARE(layout->itemAt(1)->widget(), edit.searchButton());
    QCOMPARE(edit.property("layoutDirection").value<Qt::LayoutDirection>(), Qt::RightToLeft);

    // Setting the same direction again still emits the signal, but must leave the layout with its
    // two items.
    edit.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(directionChanged.count(), 2);
    QCOMPARE(directionChanged.at(1).at(0).value<Qt::LayoutDirection>(), Qt::RightToLeft);
    QCOMPARE(layout->count(), 2);
}

void tst_SearchEdits::searchEditFitsChildrenToHeight()
{
    SearchEdit edit;
    QSignalSpy textChanged(&edit, &SearchEdit::textChanged);
    QSignalSpy searchClicked(&edit, &SearchEdit::signalButtonSearch);
    edit.resize(200, 40);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    // A height of 40 was asked for and the frame holds itself to 28. Its children get 28 - 2 = 26,
    // and the button is square.
    QCOMPARE(edit.height(), 28);
    QCOMPARE(edit.searchButton()->size(), QSize(26, 26));
    QCOMPARE(edit.lineEdit()->height(), 26);

    edit.setText(QStringLiteral("cam"));
    QTest::mouseClick(edit.searchButton(), Qt::LeftButton);
    QCOMPARE(edit.text(), QStringLiteral("cam"));
    QCOMPARE(textChanged.count(), 1);
    QCOMPARE(searchClicked.count(), 1);
}

void tst_SearchEdits::searchEditGoesOnWithoutAPartACallerDeleted_data()
{
    QTest::addColumn<bool>("editDeleted");
    QTest::newRow("the edit deleted") << true;
    QTest::newRow("the button deleted") << false;
}

// Both parts are handed out: a caller may delete one, and the frame goes on with the other.
void tst_SearchEdits::searchEditGoesOnWithoutAPartACallerDeleted()
{
    QFETCH(bool, editDeleted);
    SearchEdit edit;
    edit.resize(200, 40);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    if (editDeleted)
        delete edit.lineEdit();
    else
        delete edit.searchButton();
    // The getters must return null once a part is gone, not a dangling pointer.
    QCOMPARE(edit.lineEdit() == nullptr, editDeleted);
    QCOMPARE(edit.searchButton() == nullptr, !editDeleted);

    edit.setText(QStringLiteral("cam"));
    // Without the edit, setText() has nowhere to keep the text and text() is empty.
    QCOMPARE(edit.text(), editDeleted ? QString() : QStringLiteral("cam"));
    // Swapping with one part missing must neither add an empty item nor lose the part that is
    // left.
    edit.setLayoutDirection(Qt::RightToLeft);
    auto* layout = edit.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_keluiNM"));
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), editDeleted ? static_cast<QWidget*>(edit.searchButton()) : edit.lineEdit());
    edit.resize(220, 40);
    // The new size may reach the layout only when events are processed, so the check is retried.
    QTRY_COMPARE(layout->itemAt(0)->widget()->height(), 26);
    // Forces a paint with the part missing; the picture itself is not compared.
    edit.grab();
}

void tst_SearchEdits::searchLineEditForwardsFilterAndSearch()
{
    SearchLineEdit search;
    QCOMPARE(search.objectName(), QStringLiteral("SearchLineEditUi"));
    QCOMPARE(filterEdit(&search)->placeholderText(), QStringLiteral("Search..."));
    QSignalSpy filterChanged(&search, &SearchLineEdit::SignalFilterChanged);
    QSignalSpy searchRequested(&search, &SearchLineEdit::SignalSearch);
    QVERIFY(filterChanged.isValid());
    QVERIFY(searchRequested.isValid());

    QTest::keyClicks(filterEdit(&search), QStringLiteral("ab"));
    QTest::keyClick(filterEdit(&search), Qt::Key_Return);
    QTest::mouseClick(search.findChild<kelui::PushButton*>(QStringLiteral("m_pSearchBtn")), Qt::LeftButton);

    // Two keys give two filter changes, "a" and "ab". Return and the button click add none, but
    // request one search each.
    QCOMPARE(filterChanged.count(), 2);
    QCOMPARE(filterChanged.at(1).at(0).toString(), QStringLiteral("ab"));
    QCOMPARE(search.GetCurrentFilterText(), QStringLiteral("ab"));
    QCOMPARE(searchRequested.count(), 2);
}

void tst_SearchEdits::maxLengthCountsCodecBytes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("ascii") << QStringLiteral("abcdefgh") << QStringLiteral("abcdef");
    // Each of these letters takes two bytes in UTF-8, so three fill the limit of 6 and the fourth
    // would make 8.
    QTest::newRow("two-byte characters") << QStringLiteral("äöüßäö") << QStringLiteral("äöü");
}

void tst_SearchEdits::maxLengthCountsCodecBytes()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    SearchLineEdit search;
    QObject owner;
    search.SetMaxLineEditLength(6, &owner);
    // keyClicks() knows Latin-1 keys only; the text of the key event is what the edit inserts.
    for (const QChar character : typed)
        QTest::sendKeyEvent(QTest::Click, filterEdit(&search), Qt::Key_unknown, QString(character), Qt::NoModifier);

    QCOMPARE(search.GetCurrentFilterText(), kept);
}

void tst_SearchEdits::typingLocatesFirstMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("keywords");

    QTest::newRow("one keyword ignoring case") << QStringLiteral("hall") << QStringLiteral("Hall A") << QStringList { QStringLiteral("hall") };
    // Tree order decides, not the order of the words. "yard" first makes Yard current; the second
    // word then moves the current item back up to Gate 2, so each change of text looks from the
    // top again.
    QTest::newRow("two keywords in tree order") << QStringLiteral("yard gate") << QStringLiteral("Gate 2")
                                                << QStringList { QStringLiteral("yard"), QStringLiteral("gate") };
    // Hall B is a child of Gate 2, so the search has to go down into the tree.
    QTest::newRow("child item") << QStringLiteral("b") << QStringLiteral("Hall B") << QStringList { QStringLiteral("b") };
    QTest::newRow("extra spaces dropped") << QStringLiteral("  yard  ") << QStringLiteral("Yard") << QStringList { QStringLiteral("yard") };
    // The first letter "l" still finds Hall A. Once the text stops matching, that item must not
    // stay current.
    QTest::newRow("no match") << QStringLiteral("lobby") << QString() << QStringList { QStringLiteral("lobby") };
}

void tst_SearchEdits::typingLocatesFirstMatch()
{
    QFETCH(QString, typed);
    QFETCH(QString, current);
    QFETCH(QStringList, keywords);

    type(typed);

    QCOMPARE(currentText(), current);
    // The keywords are published in the header data of column 0, in the order typed and with their
    // case kept.
    QCOMPARE(m_model->headerData(0, Qt::Horizontal, kelui::FilterKeywordsRole).toStringList(), keywords);
}

void tst_SearchEdits::clearingTextClearsCurrent()
{
    type(QStringLiteral("hall"));
    QCOMPARE(currentText(), QStringLiteral("Hall A"));

    m_location->ClearFilterText();

    QVERIFY(!m_view->currentIndex().isValid());
    const QVariant keywords = m_model->headerData(0, Qt::Horizontal, kelui::FilterKeywordsRole);
    // An invalid variant would also convert to an empty list. This check tells a stored empty list
    // from no value at all.
    QVERIFY(keywords.isValid());
    QCOMPARE(keywords.toStringList(), QStringList());
}

void tst_SearchEdits::searchRequestsWalkAndWrap()
{
    // Typing already stands on Hall A, so the first search goes on to Hall B, the second wraps to
    // Hall A and the third reaches Hall B again.
    type(QStringLiteral("hall"));
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        search();
        visited << currentText();
    }
    QCOMPARE(visited, (QStringList { QStringLiteral("Hall B"), QStringLiteral("Hall A"), QStringLiteral("Hall B") }));

    // A current item that matches no keyword is still the place the search moves on from.
    m_view->setCurrentIndex(m_model->index(1, 0));
    // Row 1 is Gate 2 and its child Hall B comes next. A search that began at the top would stop
    // at Hall A.
    search();
    QCOMPARE(currentText(), QStringLiteral("Hall B"));
}

void tst_SearchEdits::notLocationItemsAreSkipped()
{
    m_location->SetNotLocationKey(notLocationRole);
    // Hall A matches "hall" but is marked, so Hall B becomes the first match.
    m_model->item(0)->setData(true, notLocationRole);

    type(QStringLiteral("hall"));
    QCOMPARE(currentText(), QStringLiteral("Hall B"));

    // A marked item can still be made current by hand, and the search moves on from it.
    m_view->setCurrentIndex(m_model->index(0, 0));
    search();
    QCOMPARE(currentText(), QStringLiteral("Hall B"));
    // With Hall A skipped, the walk wraps round to Hall B itself.
    search();
    QCOMPARE(currentText(), QStringLiteral("Hall B"));
}

void tst_SearchEdits::refusesNullView()
{
#ifndef QT_NO_DEBUG
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    // The refused call must keep the view set in init(), so typing still finds Yard there.
    m_location->SetView(nullptr);
    type(QStringLiteral("yard"));
    QCOMPARE(currentText(), QStringLiteral("Yard"));

    // This one has no view at all. Typing and searching must do nothing but keep the text.
    LocationViewWidget unbound;
    QTest::keyClicks(filterEdit(&unbound), QStringLiteral("yard"));
    QTest::keyClick(filterEdit(&unbound), Qt::Key_Return);
    QCOMPARE(unbound.GetCurrentFilterText(), QStringLiteral("yard"));
}

QTEST_MAIN(tst_SearchEdits)
#include "tst_SearchEdits.moc"
