/*
 * Checks how kelui::TreeView keeps check boxes of parents and children consistent, and how it
 * expands, collapses and reports branches. Trees are handled as text: buildTree() turns a string
 * into a fixed tree of six items, and states() writes a model back in the same notation, so a
 * whole tree is compared in one step. The check-state tests fill a model, attach the view, change
 * the model rather than the view, and read back what the view wrote in response. Filling comes
 * before attaching, so that building the first tree is not itself a change the view reacts to.
 */
#include "RearrangedModels.h"
#include "Table/TreeView.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

using kelui::TreeView;

namespace {

// Refuses check-state writes to the items named in locked.
class LockingModel : public QStandardItemModel {
public:
    // Display texts of the refused items. Empty by default, so a test can build its tree first and
    // lock items afterwards.
    QStringList locked;

    // Covers writes that go through the model's setData(), as a view's do.
    // QStandardItem::setData() on an item bypasses this override, so buildTree() can give a locked
    // item its state.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Other roles of a locked item are still written; false tells the caller that the check
        // state did not change.
        if (role == Qt::CheckStateRole && locked.contains(index.data().toString()))
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
};

QStandardItem* findItem(const QStandardItemModel& model, const QString& name)
{
    // Without MatchRecursive only top-level items would be searched, and "c1" or "g1" would not be
    // found.
    const QList<QStandardItem*> found = model.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // The first match is enough because names in the test trees are unique. An unknown name gives
    // null, so a caller that uses the result directly must pass a name it has put into the model.
    return found.isEmpty() ? nullptr : found.first();
}

// "name:S" for every item, depth first; S is C, P, U, or - for an item without check state.
QString states(const QStandardItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // An absent check state has to be told apart before toInt(), which would turn the invalid
        // value into 0, the number of Qt::Unchecked, and print U instead of -.
        const QVariant state = index.data(Qt::CheckStateRole);
        const QString letter = !state.isValid()     ? QStringLiteral("-")
            : state.toInt() == Qt::Checked          ? QStringLiteral("C")
            : state.toInt() == Qt::PartiallyChecked ? QStringLiteral("P")
                                                    : QStringLiteral("U");
        parts << index.data().toString() + QLatin1Char(':') + letter;
        // The recursion puts an item's descendants directly after it: c1 with two leaves gives
        // "c1:U g1:U g2:U" before c2 follows.
        const QString below = states(model, index);
        // A leaf returns an empty string; appending it would put a second space into the joined
        // text and break the comparison.
        if (!below.isEmpty())
            parts << below;
    }
    return parts.join(QLatin1Char(' '));
}

// Inverse of the letters written by states(), so that a built tree reads back as the string it
// came from.
QVariant stateValue(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'C':
        return int(Qt::Checked);
    case 'P':
        return int(Qt::PartiallyChecked);
    case 'U':
        return int(Qt::Unchecked);
    // "-" ends here: an invalid value stored for the role reads back as no check state at all.
    default:
        return QVariant();
    }
}

// Builds P { c1 { g1, g2 }, c2, c3 } with the states given as states() writes them.
void buildTree(QStandardItemModel& model, const QString& initial)
{
    // Items are looked up by name, so the order of the parts does not matter. A name missing from
    // the string gets an invalid value and thus no check state.
    QHash<QString, QVariant> stateOf;
    for (const QString& part : initial.split(QLatin1Char(' '))) {
        // "c1:P" becomes "c1" and "P". Both at() calls need their element to exist, so each part
        // must have a colon followed by a letter.
        const QStringList nameAndState = part.split(QLatin1Char(':'));
        stateOf.insert(nameAndState.at(0), stateValue(nameAndState.at(1).at(0)));
    }
    const auto item = [&stateOf](const QString& name) {
        auto* created = new QStandardItem(name);
        created->setData(stateOf.value(name), Qt::CheckStateRole);
        return created;
    };
    // The shape is fixed here and the string supplies just the states. Rows are appended in the
    // order states() walks them: P, c1, g1, g2, c2, c3.
    QStandardItem* parent = item(QStringLiteral("P"));
    QStandardItem* child = item(QStringLiteral("c1"));
    child->appendRow(item(QStringLiteral("g1")));
    child->appendRow(item(QStringLiteral("g2")));
    parent->appendRow(child);
    parent->appendRow(item(QStringLiteral("c2")));
    parent->appendRow(item(QStringLiteral("c3")));
    // The finished branch is attached last, so the model announces one top-level row with its
    // children already in place. From here the model owns the items.
    model.appendRow(parent);
}

// The single change a row of propagatesCheckStates() makes to its target item.
enum class Action { Check, Uncheck, InsertUncheckedChild, RemoveRow, RemoveAllChildren };

}

// Needed to pass Action through QTest::addColumn() and QFETCH(). The macro specialises a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class tst_TreeView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a _data slot to fill the table for the slot of the same name, then runs that
    // slot once per row.
    void propagatesCheckStates_data();
    void propagatesCheckStates();
    void reportsExpandState_data();
    void reportsExpandState();
    void expandsAndCollapsesWholeBranches();
    void withoutModelDoesNothing();
    void parentsFollowRearrangedModel_data();
    void parentsFollowRearrangedModel();
    void followsOnlyItsCurrentModel();
};

// For InsertUncheckedChild and RemoveAllChildren the target is the parent whose children change;
// for the other actions it is the item checked, unchecked or removed.
void tst_TreeView::propagatesCheckStates_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("autoChange");
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    const QString allUnchecked = QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U");
    const QString allChecked = QStringLiteral("P:C c1:C g1:C g2:C c2:C c3:C");
    const QString tickBelowPartialChild = QStringLiteral("P:P c1:P g1:C g2:U c2:U c3:U");

    QTest::newRow("checking a parent checks its subtree") << allUnchecked << true << QStringList() << Action::Check << QStringLiteral("P") << allChecked;
    QTest::newRow("unchecking a parent unchecks its subtree") << allChecked << true << QStringList() << Action::Uncheck << QStringLiteral("P") << allUnchecked;
    // The change climbs two levels: c1 has one of two leaves checked and turns partial, and a
    // partial child makes P partial too.
    QTest::newRow("checking a leaf makes its ancestors partial")
        << allUnchecked << true << QStringList() << Action::Check << QStringLiteral("g1") << tickBelowPartialChild;
    // g2 completes c1, which turns from P to C, while P stays partial because c2 and c3 are
    // unchecked.
    QTest::newRow("checking the last unchecked leaf checks its parent")
        << tickBelowPartialChild << true << QStringList() << Action::Check << QStringLiteral("g2") << QStringLiteral("P:P c1:C g1:C g2:C c2:U c3:U");
    QTest::newRow("checking the last unchecked child checks the parent")
        << QStringLiteral("P:P c1:C g1:C g2:C c2:C c3:U") << true << QStringList() << Action::Check << QStringLiteral("c3") << allChecked;
    QTest::newRow("unchecking one of three checked children")
        << allChecked << true << QStringList() << Action::Uncheck << QStringLiteral("c2") << QStringLiteral("P:P c1:C g1:C g2:C c2:U c3:C");
    QTest::newRow("unchecking the last checked child")
        << QStringLiteral("P:P c1:U g1:U g2:U c2:C c3:U") << true << QStringList() << Action::Uncheck << QStringLiteral("c2") << allUnchecked;
    // After c2 is unchecked no direct child of P is fully checked, yet the partial c1 alone keeps
    // P partial.
    QTest::newRow("unchecking beside a partial child keeps the parent partial")
        << QStringLiteral("P:P c1:P g1:C g2:U c2:C c3:U") << true << QStringList() << Action::Uncheck << QStringLiteral("c2") << tickBelowPartialChild;
    // New rows count as well: three checked children and one unchecked make P partial, and the new
    // item does not inherit the tick of P.
    QTest::newRow("inserting an unchecked child under a checked parent")
        << allChecked << true << QStringList() << Action::InsertUncheckedChild << QStringLiteral("P") << QStringLiteral("P:P c1:C g1:C g2:C c2:C c3:C new:U");
    // A parent left without children ends unchecked; "all of none" does not count as checked.
    QTest::newRow("removing all children of a checked parent")
        << allChecked << true << QStringList() << Action::RemoveAllChildren << QStringLiteral("P") << QStringLiteral("P:U");
    // The update has to run upwards only. Pushing a state of P or c1 back down would wipe the tick
    // of g1 or add one to g2.
    QTest::newRow("inserting beside a partial child keeps the ticks below it") << tickBelowPartialChild << true << QStringList() << Action::InsertUncheckedChild
                                                                               << QStringLiteral("P") << QStringLiteral("P:P c1:P g1:C g2:U c2:U c3:U new:U");
    QTest::newRow("removing the checked sibling of a partial child keeps the ticks below it")
        << QStringLiteral("P:P c1:P g1:C g2:U c2:C c3:U") << true << QStringList() << Action::RemoveRow << QStringLiteral("c2")
        << QStringLiteral("P:P c1:P g1:C g2:U c3:U");
    // With the switch off the write to P stays where it was made, so a checked P above unchecked
    // children is the correct result.
    QTest::newRow("propagation switched off") << allUnchecked << false << QStringList() << Action::Check << QStringLiteral("P")
                                              << QStringLiteral("P:C c1:U g1:U g2:U c2:U c3:U");
    // P is written as checked first, but c3 keeps its U, so P must be derived again from what its
    // children really hold.
    QTest::newRow("a refused child write leaves the parent partial") << allUnchecked << true << QStringList { QStringLiteral("c3") } << Action::Check
                                                                     << QStringLiteral("P") << QStringLiteral("P:P c1:C g1:C g2:C c2:C c3:U");
    // c3 neither receives a check state nor counts against its parent: P is checked with c1 and c2
    // alone.
    QTest::newRow("items without check state take no part") << QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:-") << true << QStringList() << Action::Check
                                                            << QStringLiteral("P") << QStringLiteral("P:C c1:C g1:C g2:C c2:C c3:-");
}

void tst_TreeView::propagatesCheckStates()
{
    QFETCH(QString, initial);
    QFETCH(bool, autoChange);
    QFETCH(QStringList, locked);
    QFETCH(Action, action);
    QFETCH(QString, target);
    QFETCH(QString, expected);

    LockingModel model;
    // Watches the model's signals and structure while the view writes into it.
    QAbstractItemModelTester tester(&model);
    buildTree(model, initial);
    // Proves that the starting tree is as written; otherwise a wrong result could come from
    // buildTree() and not from the view.
    QCOMPARE(states(model), initial);
    model.locked = locked;
    TreeView view;
    view.setModel(&model);
    view.SetAutoChangeCheckbox(autoChange);

    QStandardItem* item = findItem(model, target);
    QVERIFY(item);
    switch (action) {
    case Action::Check:
        QVERIFY(model.setData(item->index(), Qt::Checked, Qt::CheckStateRole));
        break;
    case Action::Uncheck:
        QVERIFY(model.setData(item->index(), Qt::Unchecked, Qt::CheckStateRole));
        break;
    case Action::InsertUncheckedChild: {
        auto* added = new QStandardItem(QStringLiteral("new"));
        // Set before the row is appended, so the view finds the state when it hears of the
        // insertion and no separate check-state change follows.
        added->setCheckState(Qt::Unchecked);
        item->appendRow(added);
        break;
    }
    case Action::RemoveRow:
        // item->parent() is null for a top-level item, so this action needs a target below P. The
        // model deletes the item, which must not be used afterwards.
        QVERIFY(model.removeRow(item->row(), item->parent()->index()));
        break;
    case Action::RemoveAllChildren:
        QVERIFY(model.removeRows(0, item->rowCount(), item->index()));
        break;
    }

    QCOMPARE(states(model), expected);
}

void tst_TreeView::reportsExpandState_data()
{
    QTest::addColumn<QStringList>("expanded");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<TreeView::ExpandState>("expected");

    // A false answer leaves the output alone, so the AllCollapsed in this row is only a filler
    // that the comparison ignores.
    QTest::newRow("leaf has no state") << QStringList { QStringLiteral("P"), QStringLiteral("c1") } << QStringLiteral("g1") << false << TreeView::AllCollapsed;
    QTest::newRow("all collapsed") << QStringList() << QStringLiteral("P") << true << TreeView::AllCollapsed;
    // P and c1 are the only items with children, so expanding these two is enough; leaves do not
    // count.
    QTest::newRow("all expanded") << QStringList { QStringLiteral("P"), QStringLiteral("c1") } << QStringLiteral("P") << true << TreeView::AllExpanded;
    QTest::newRow("expanded item, collapsed child branch") << QStringList { QStringLiteral("P") } << QStringLiteral("P") << true << TreeView::PartiallyExpanded;
    // The expanded c1 is not visible below a collapsed P, but still counts towards the state of P.
    QTest::newRow("collapsed item, expanded child branch")
        << QStringList { QStringLiteral("c1") } << QStringLiteral("P") << true << TreeView::PartiallyExpanded;
    // The answer concerns the branch below the target: P is collapsed here and has no influence on
    // c1.
    QTest::newRow("branch of leaves only") << QStringList { QStringLiteral("c1") } << QStringLiteral("c1") << true << TreeView::AllExpanded;
}

void tst_TreeView::reportsExpandState()
{
    QFETCH(QStringList, expanded);
    QFETCH(QString, target);
    QFETCH(bool, answered);
    QFETCH(TreeView::ExpandState, expected);

    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    buildTree(model, QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U"));
    TreeView view;
    view.setModel(&model);
    for (const QString& name : qAsConst(expanded))
        view.expand(findItem(model, name)->index());

    // Starts different from the expected answer, so that both a write and its absence show.
    const TreeView::ExpandState preset = expected == TreeView::AllExpanded ? TreeView::AllCollapsed : TreeView::AllExpanded;
    TreeView::ExpandState state = preset;
    QCOMPARE(view.GetExpandState(state, findItem(model, target)->index()), answered);
    QCOMPARE(state, answered ? expected : preset);
}

void tst_TreeView::expandsAndCollapsesWholeBranches()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    buildTree(model, QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U"));
    // A second top-level branch shows that an invalid index reaches beyond the first one.
    auto* second = new QStandardItem(QStringLiteral("Q"));
    second->appendRow(new QStandardItem(QStringLiteral("q1")));
    model.appendRow(second);
    TreeView view;
    view.setModel(&model);
    // These indexes stay usable to the end of the test because the model is not changed after this
    // point.
    const QModelIndex parent = findItem(model, QStringLiteral("P"))->index();
    const QModelIndex child = findItem(model, QStringLiteral("c1"))->index();

    // Expanding a branch opens the item itself but not the ancestors above it.
    view.ExpandAll(child);
    QVERIFY(view.isExpanded(child));
    QVERIFY(!view.isExpanded(parent));

    view.ExpandAll(QModelIndex());
    QVERIFY(view.isExpanded(parent));
    QVERIFY(view.isExpanded(second->index()));
    // Left without a value on purpose of the next check: a true answer must come with a written
    // state.
    TreeView::ExpandState state;
    QVERIFY(view.GetExpandState(state, parent));
    QCOMPARE(state, TreeView::AllExpanded);

    view.CollapseAll(QModelIndex());
    QVERIFY(!view.isExpanded(parent));
    // Asked separately because c1 could stay expanded unseen below a collapsed P and reappear open
    // with it.
    QVERIFY(!view.isExpanded(child));
    QVERIFY(!view.isExpanded(second->index()));
}

void tst_TreeView::withoutModelDoesNothing()
{
    TreeView view;
    view.ExpandAll(QModelIndex());
    view.CollapseAll(QModelIndex());
    // A value other than AllCollapsed or AllExpanded makes an unwanted write of either one
    // visible.
    TreeView::ExpandState state = TreeView::PartiallyExpanded;
    QVERIFY(!view.GetExpandState(state, QModelIndex()));
    QCOMPARE(state, TreeView::PartiallyExpanded);
}

// A row with a refilled string tests a model reset; a row with an empty one tests a layout change
// that hides the named items. Expected strings describe the source model, hidden items included.
void tst_TreeView::parentsFollowRearrangedModel_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("refilled");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("autoChange");
    QTest::addColumn<QString>("expected");

    const QString allChecked = QStringLiteral("P:C c1:C g1:C g2:C c2:C c3:C");
    // Refilled by a reset with the parents' states as they were before the children changed.
    QTest::newRow("reset: all children checked") << QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U") << QStringLiteral("P:U c1:U g1:C g2:C c2:C c3:C")
                                                 << QStringList() << true << allChecked;
    // Worked from the bottom: c1 has one of two leaves checked and turns partial, so P turns
    // partial although c2 and c3 are unchecked.
    QTest::newRow("reset: one grandchild unchecked") << allChecked << QStringLiteral("P:C c1:C g1:U g2:C c2:U c3:U") << QStringList() << true
                                                     << QStringLiteral("P:P c1:P g1:U g2:C c2:U c3:U");
    QTest::newRow("reset: nothing checked") << allChecked << QStringLiteral("P:C c1:C g1:U g2:U c2:U c3:U") << QStringList() << true
                                            << QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U");
    QTest::newRow("reset with propagation switched off") << QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U") << QStringLiteral("P:U c1:U g1:C g2:C c2:C c3:C")
                                                         << QStringList() << false << QStringLiteral("P:U c1:U g1:C g2:C c2:C c3:C");
    // A filter changed through invalidate(): the parent follows the children it still shows.
    QTest::newRow("layout change hides the only unchecked child")
        << QStringLiteral("P:P c1:C g1:C g2:C c2:C c3:U") << QString() << QStringList { QStringLiteral("c3") } << true
        << QStringLiteral("P:C c1:C g1:C g2:C c2:C c3:U");
    // With g1 hidden, c1 shows just the unchecked g2 and turns U; P then sees three unchecked
    // children. The hidden g1 keeps its tick.
    QTest::newRow("layout change hides every checked grandchild")
        << QStringLiteral("P:P c1:P g1:C g2:U c2:U c3:U") << QString() << QStringList { QStringLiteral("g1") } << true
        << QStringLiteral("P:U c1:U g1:C g2:U c2:U c3:U");
}

void tst_TreeView::parentsFollowRearrangedModel()
{
    QFETCH(QString, initial);
    QFETCH(QString, refilled);
    QFETCH(QStringList, hidden);
    QFETCH(bool, autoChange);
    QFETCH(QString, expected);

    RefilledModel model;
    QAbstractItemModelTester tester(&model);
    buildTree(model, initial);
    // The view sees the proxy, while its check-state writes end up in the model behind it. The
    // objects are declared from source to view, so each is destroyed before the one it depends on.
    HidingProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester proxyTester(&proxy);
    TreeView view;
    view.setModel(&proxy);
    view.SetAutoChangeCheckbox(autoChange);
    // The spies prove that the change arrived as one reset or one layout change, not as row
    // insertions and removals, which propagatesCheckStates() covers.
    QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy layoutChanged(&proxy, &QAbstractItemModel::layoutChanged);

    if (!refilled.isEmpty()) {
        model.Refill([&] { buildTree(model, refilled); });
        QCOMPARE(reset.count(), 1);
    } else {
        proxy.hidden = hidden;
        proxy.invalidate();
        QCOMPARE(layoutChanged.count(), 1);
    }

    QCOMPARE(states(model), expected);
}

void tst_TreeView::followsOnlyItsCurrentModel()
{
    const QString unchecked = QStringLiteral("P:U c1:U g1:U g2:U c2:U c3:U");
    const QString childrenChecked = QStringLiteral("P:U c1:U g1:C g2:C c2:C c3:C");
    RefilledModel first;
    buildTree(first, unchecked);
    // On the heap because the test deletes it while the view still shows it.
    auto* second = new RefilledModel;
    buildTree(*second, unchecked);
    // SetAutoChangeCheckbox() is not called, so the results below also depend on propagation being
    // on by default.
    TreeView view;
    view.setModel(&first);
    view.setModel(second);

    // The model it no longer shows is left as it is refilled.
    first.Refill([&] { buildTree(first, childrenChecked); });
    // P and c1 stay unchecked above checked children, which shows that setModel() ended the view's
    // interest in the first model.
    QCOMPARE(states(first), childrenChecked);
    second->Refill([&] { buildTree(*second, childrenChecked); });
    QCOMPARE(states(*second), QStringLiteral("P:C c1:C g1:C g2:C c2:C c3:C"));

    // A model destroyed first leaves a view that takes the next one.
    delete second;
    // Has to cope with the model having been deleted while it was set.
    view.ExpandAll(QModelIndex());
    // Declared after the view and so destroyed before it, which makes the view outlive a model
    // once more at the end of the test.
    RefilledModel third;
    buildTree(third, unchecked);
    view.setModel(&third);
    third.Refill([&] { buildTree(third, childrenChecked); });
    QCOMPARE(states(third), QStringLiteral("P:C c1:C g1:C g2:C c2:C c3:C"));
    QCOMPARE(states(first), childrenChecked);
}

// Creates a QApplication, which a widget such as the view needs.
QTEST_MAIN(tst_TreeView)
#include "tst_TreeView.moc"
