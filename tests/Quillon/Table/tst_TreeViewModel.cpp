/*
 * Checks TreeViewItem on its own and the TreeViewModel that is built from such items. Tests of the
 * model start with a fresh, empty one from init(), watched by a model tester, and give it columns
 * before rows. The header texts are the data of the root item, so header, column count and rows
 * have to move together when columns change. Accepted changes are checked by their texts, counts
 * and signals; refused ones must leave the counts as they were and emit nothing. Items given to
 * the model join its tree when the call succeeds and stay with the caller when it is refused.
 */
#include "ModelText.h"
#include "Table/ItemDataRole.h"
#include "Table/TreeViewModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <type_traits>

using kelui::TreeViewItem;
using kelui::TreeViewModel;

// Both ways of copying are checked while compiling, so making the item copyable breaks the build
// and not just a test.
static_assert(!std::is_copy_constructible<TreeViewItem>::value && !std::is_copy_assignable<TreeViewItem>::value,
    "a copied item would share its children with the original");

namespace {

// One text per column, with an empty string for a section that has none; comparing the list
// therefore checks the number of columns too.
QStringList headerTexts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int section = 0; section < model.columnCount(); ++section)
        texts << model.headerData(section, Qt::Horizontal).toString();
    return texts;
}

// The item gets one column per text and may have fewer columns than the model it goes into. It
// belongs to the caller until a model accepts it.
TreeViewItem* itemWithTexts(const QStringList& texts)
{
    auto* item = new TreeViewItem;
    for (int column = 0; column < texts.size(); ++column)
        item->SetText(column, texts.at(column));
    return item;
}

// Maps the operation names of itemStructureRanges_data() to calls. The last one is not compared:
// any other name runs RemoveColumns(), so a new operation needs its own branch above that line.
bool applyToItem(TreeViewItem& item, const QString& operation, int position, int count)
{
    if (operation == QLatin1String("InsertChildren"))
        return item.InsertChildren(position, count, 0);
    if (operation == QLatin1String("RemoveChildren"))
        return item.RemoveChildren(position, count);
    if (operation == QLatin1String("InsertColumns"))
        return item.InsertColumns(position, count);
    return item.RemoveColumns(position, count);
}

// Every signal a structural change can emit, to check that refused calls stay silent.
struct StructureSpies {
    // Listens to the "about to be" signals because they come before a change; a call that
    // announces a change and then refuses it is caught as well. Create it after the setup, or the
    // setup's own signals are counted.
    explicit StructureSpies(QAbstractItemModel* model)
        : rowsInserting(model, &QAbstractItemModel::rowsAboutToBeInserted)
        , rowsRemoving(model, &QAbstractItemModel::rowsAboutToBeRemoved)
        , columnsInserting(model, &QAbstractItemModel::columnsAboutToBeInserted)
        , columnsRemoving(model, &QAbstractItemModel::columnsAboutToBeRemoved)
    {
    }
    int total() const { return rowsInserting.count() + rowsRemoving.count() + columnsInserting.count() + columnsRemoving.count(); }

    QSignalSpy rowsInserting;
    QSignalSpy rowsRemoving;
    QSignalSpy columnsInserting;
    QSignalSpy columnsRemoving;
};

}

class tst_TreeViewModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test, and around each row of a data-driven
    // one, so no row sees the model of another.
    void init();
    void cleanup();

    void editRoleIsStoredAsDisplayAndGrowsColumns();
    void refusesNegativeColumns();
    void flagsDefaultAndChange();
    void colourAndBrushAccessorsConvert();
    void itemStructureRanges_data();
    void itemStructureRanges();

    void headerAlignmentAndOrientation();
    void setHeaderDataAnnouncesGrowth();
    void insertColumnsMovesOldColumnsRight();
    void removingLastColumnRemovesRows();
    void refusedChangesEmitNothing_data();
    void refusedChangesEmitNothing();
    void refusesEmptyOrNullItemLists();
    void invalidArgumentsGiveInvalidResults();
    void flagsFollowItemFlagsRole();
    void nestedRowsKeepTheirParents();
    void clearKeepsColumnsAndHeader();

private:
    // Owned by the fixture: created in init() and deleted in cleanup().
    TreeViewModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
};

void tst_TreeViewModel::init()
{
    m_model = new TreeViewModel;
    // The QtTest mode turns a broken model rule into a failure of the running test. The tester is
    // attached while the model is still empty, so it follows the changes from the first one on.
    m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_TreeViewModel::cleanup()
{
    // Deleted first, while the model it watches still exists.
    delete m_tester;
    delete m_model;
}

void tst_TreeViewModel::editRoleIsStoredAsDisplayAndGrowsColumns()
{
    TreeViewItem item;
    // Writing column 3 of an empty item creates columns 0 to 3, hence the count of 4 below.
    QVERIFY(item.SetData(3, Qt::EditRole, QStringLiteral("x")));
    QCOMPARE(item.ColumnCount(), 4);
    // Both roles read the same stored value, so a text typed by an editor is also the text
    // displayed.
    QCOMPARE(item.data(3, Qt::DisplayRole).toString(), QStringLiteral("x"));
    QCOMPARE(item.data(3, Qt::EditRole).toString(), QStringLiteral("x"));
    for (int column = 0; column < 3; ++column)
        QVERIFY(!item.data(column, Qt::DisplayRole).isValid());
    // Reading beyond the last column gives an invalid value and does not add a column, as the
    // count of 4 at the end confirms.
    QVERIFY(!item.data(4, Qt::DisplayRole).isValid());

    // An invalid value erases the text but keeps the column.
    item.SetData(3, Qt::DisplayRole, QVariant());
    QVERIFY(!item.data(3, Qt::DisplayRole).isValid());
    QCOMPARE(item.ColumnCount(), 4);
}

void tst_TreeViewModel::refusesNegativeColumns()
{
    TreeViewItem item;
    QVERIFY(!item.SetData(-1, Qt::DisplayRole, QStringLiteral("x")));
    // The refused write must not have grown the item either.
    QCOMPARE(item.ColumnCount(), 0);
    QVERIFY(!item.data(-1, Qt::DisplayRole).isValid());
}

void tst_TreeViewModel::flagsDefaultAndChange()
{
    TreeViewItem item;
    // The default is 1 + 8 + 16 + 32 = 57: selectable, drop enabled, user checkable and enabled.
    QCOMPARE(int(item.GetFlags(0)), 57);
    // Column 1 has no flags of its own yet, so the change starts from the default: 57 without the
    // 32 for enabled leaves the three flags compared below.
    item.SetEnabled(1, false);
    QCOMPARE(item.GetFlags(1), Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable);
    item.SetFlags(0, Qt::ItemIsEnabled);
    QCOMPARE(item.GetFlags(0), Qt::ItemFlags(Qt::ItemIsEnabled));
    item.SetEnabled(0, false);
    QCOMPARE(item.GetFlags(0), Qt::ItemFlags());
    // "No flags" is stored as a valid 0. Were it treated as unset, the item would fall back to the
    // default of 57 and be enabled again.
    QCOMPARE(item.data(0, kelui::ItemFlagsRole), QVariant(0));
}

void tst_TreeViewModel::colourAndBrushAccessorsConvert()
{
    TreeViewItem item;
    // Untouched columns answer with defaults: an invalid colour, unchecked, and alignment 0.
    QCOMPARE(item.BackgroundColor(0), QColor());
    QCOMPARE(item.checkState(0), Qt::Unchecked);
    QCOMPARE(item.TextAlignment(0), 0);

    // Written as a colour and read back as a brush; both accessors work on the same background
    // value.
    item.SetBackgroundColor(0, Qt::red);
    QCOMPARE(item.Background(0), QBrush(Qt::red));
    // Here the other way round: the colour of a patterned brush is returned and its pattern is
    // left out.
    item.SetForeground(0, QBrush(Qt::blue, Qt::Dense4Pattern));
    QCOMPARE(item.TextColor(0), QColor(Qt::blue));
    item.SetCheckBoxState(0, true);
    QCOMPARE(item.checkState(0), Qt::Checked);
    // The state is stored as an int, although it is set with a bool and read back as an enum.
    QCOMPARE(item.data(0, Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    QFont bold;
    bold.setBold(true);
    item.SetData(0, Qt::FontRole, bold);
    QCOMPARE(item.font(0), bold);
}

// The children and columns fields give the counts after the call, so refused rows repeat the
// starting 2 and 2.
void tst_TreeViewModel::itemStructureRanges_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("columns");

    // The item starts with two children and two columns.
    QTest::newRow("insert children at the end") << "InsertChildren" << 2 << 3 << true << 5 << 2;
    // Position 2 would still append; 3 leaves a gap after the two existing children and is
    // refused.
    QTest::newRow("insert children past the end") << "InsertChildren" << 3 << 1 << false << 2 << 2;
    QTest::newRow("insert children before the start") << "InsertChildren" << -1 << 1 << false << 2 << 2;
    QTest::newRow("remove the last child") << "RemoveChildren" << 1 << 1 << true << 1 << 2;
    // Children 1 and 2 are asked for but only child 1 exists. The whole call is refused, and child
    // 1 stays.
    QTest::newRow("remove past the end") << "RemoveChildren" << 1 << 2 << false << 2 << 2;
    QTest::newRow("remove before the start") << "RemoveChildren" << -1 << 1 << false << 2 << 2;
    QTest::newRow("insert columns at the end") << "InsertColumns" << 2 << 1 << true << 2 << 3;
    // A count of zero is refused and not reported as a success that changed nothing.
    QTest::newRow("insert no column") << "InsertColumns" << 0 << 0 << false << 2 << 2;
    QTest::newRow("insert columns past the end") << "InsertColumns" << 3 << 1 << false << 2 << 2;
    // Unlike children, columns are cut to what exists: five are asked for from column 1, one is
    // there, and two columns become one.
    QTest::newRow("remove columns partly missing") << "RemoveColumns" << 1 << 5 << true << 2 << 1;
    // A negative start is not cut in the same way, even though the range -1 to 0 touches an
    // existing column.
    QTest::newRow("remove columns before the start") << "RemoveColumns" << -1 << 2 << false << 2 << 2;
}

void tst_TreeViewModel::itemStructureRanges()
{
    QFETCH(QString, operation);
    QFETCH(int, position);
    QFETCH(int, count);

    TreeViewItem item;
    item.InsertChildren(0, 2, 0);
    // Writing column 1 is what gives the item its two columns.
    item.SetText(1, QStringLiteral("b"));
    item.Child(1)->SetText(1, QStringLiteral("child b"));

    // QTEST() compares with the named field of the current row, which is why accepted, children
    // and columns are not fetched above.
    QTEST(applyToItem(item, operation, position, count), "accepted");
    QTEST(item.ChildCount(), "children");
    QTEST(item.ColumnCount(), "columns");
    // Whatever the call did, the remaining and new children must point back to this item and be
    // numbered without gaps.
    for (int row = 0; row < item.ChildCount(); ++row) {
        QCOMPARE(item.Child(row)->parent(), &item);
        QCOMPARE(item.Child(row)->ChildNumber(), row);
    }
}

void tst_TreeViewModel::headerAlignmentAndOrientation()
{
    m_model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    // 129 is left, 1, plus vertically centred, 128. The alignment is the same for both
    // orientations, while texts exist for the horizontal one alone.
    QCOMPARE(m_model->headerData(0, Qt::Vertical, Qt::TextAlignmentRole), QVariant(129));
    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole), QVariant(129));
    QVERIFY(!m_model->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
    // The header has no storage of its own: its texts are the display data of the root item.
    QCOMPARE(m_model->RootItem()->data(0, Qt::DisplayRole).toString(), QStringLiteral("Name"));
}

void tst_TreeViewModel::setHeaderDataAnnouncesGrowth()
{
    QSignalSpy inserted(m_model, &QAbstractItemModel::columnsInserted);
    QSignalSpy header(m_model, &QAbstractItemModel::headerDataChanged);
    QVERIFY(inserted.isValid() && header.isValid());

    // The model has no columns yet, so writing section 2 must create three.
    QVERIFY(m_model->setHeaderData(2, Qt::Horizontal, QStringLiteral("c")));
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(inserted.count(), 1);
    // Arguments 1 and 2 are the first and last new column: 0 to 2 in one announcement, not three
    // separate ones.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QCOMPARE(header.count(), 1);

    QVERIFY(m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("b")));
    // Section 1 already exists, so the count stays at 1 and no further insertion is announced.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(headerTexts(*m_model), QStringList({ QString(), QStringLiteral("b"), QStringLiteral("c") }));

    QVERIFY(!m_model->setHeaderData(0, Qt::Vertical, QStringLiteral("row")));
    QVERIFY(!m_model->setHeaderData(-1, Qt::Horizontal, QStringLiteral("x")));
    // Two accepted writes, two signals: neither the vertical header nor section -1 has emitted
    // one.
    QCOMPARE(header.count(), 2);
}

void tst_TreeViewModel::insertColumnsMovesOldColumnsRight()
{
    m_model->setHeaderData(0, Qt::Horizontal, QStringLiteral("A"));
    m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("B"));
    // The second item has just one text, so the test also covers a row shorter than the header.
    QVERIFY(m_model->insertRows(0, { itemWithTexts({ QStringLiteral("a0"), QStringLiteral("b0") }), itemWithTexts({ QStringLiteral("a1") }) }));
    QVERIFY(m_model->insertRows(0, { itemWithTexts({ QStringLiteral("n") }) }, m_model->index(0, 0)));

    // Inserting in front has to shift the header, both top-level rows and the nested row alike;
    // missing one of them would put texts under the wrong heading.
    QVERIFY(m_model->insertColumns(0, 1));
    QCOMPARE(m_model->columnCount(), 3);
    QCOMPARE(headerTexts(*m_model), QStringList({ QString(), QStringLiteral("A"), QStringLiteral("B") }));
    // The empty part before the first bar is the new column; a0 and b0 have moved from columns 0
    // and 1 to 1 and 2.
    QCOMPARE(rowText(*m_model, 0), QStringLiteral("|a0|b0"));
    QCOMPARE(rowText(*m_model, 1), QStringLiteral("|a1|"));
    QCOMPARE(rowText(*m_model, 0, m_model->index(0, 0)), QStringLiteral("|n|"));
}

void tst_TreeViewModel::removingLastColumnRemovesRows()
{
    m_model->setHeaderData(0, Qt::Horizontal, QStringLiteral("A"));
    m_model->insertRows(0, 3);
    QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);

    // Without columns there is nothing left to show a row in, so the three rows go too, announced
    // as a single removal.
    QVERIFY(m_model->removeColumns(0, 1));
    QCOMPARE(m_model->columnCount(), 0);
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(removed.count(), 1);
}

void tst_TreeViewModel::refusedChangesEmitNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");

    // The model has two rows and two columns.
    QTest::newRow("insert rows past the end") << "insertRows" << 3 << 1;
    QTest::newRow("insert rows before the start") << "insertRows" << -1 << 1;
    QTest::newRow("insert no row") << "insertRows" << 0 << 0;
    // Rows 1 and 2 are asked for and row 2 does not exist, so nothing is removed, not even row 1.
    QTest::newRow("remove rows past the end") << "removeRows" << 1 << 2;
    QTest::newRow("remove no row") << "removeRows" << 0 << 0;
    QTest::newRow("insert columns past the end") << "insertColumns" << 3 << 1;
    QTest::newRow("insert a negative count of columns") << "insertColumns" << 0 << -1;
    // The model refuses a range that is partly missing, whereas TreeViewItem::RemoveColumns() cuts
    // it to the columns that exist.
    QTest::newRow("remove columns past the end") << "removeColumns" << 1 << 2;
    QTest::newRow("remove columns before the start") << "removeColumns" << -1 << 1;
    // Runs the overload that takes one item; the count has no meaning in this row.
    QTest::newRow("insert an item past the end") << "insertRow" << 3 << 1;
}

void tst_TreeViewModel::refusedChangesEmitNothing()
{
    QFETCH(QString, operation);
    QFETCH(int, position);
    QFETCH(int, count);

    m_model->insertColumns(0, 2);
    m_model->insertRows(0, 2);
    // Created after the two insertions above, so that total() starts from zero.
    StructureSpies spies(m_model);

    // Starts as true so that only a refusal by the model itself lets the test pass.
    bool accepted = true;
    if (operation == QLatin1String("insertRows"))
        accepted = m_model->insertRows(position, count);
    else if (operation == QLatin1String("removeRows"))
        accepted = m_model->removeRows(position, count);
    else if (operation == QLatin1String("insertColumns"))
        accepted = m_model->insertColumns(position, count);
    else if (operation == QLatin1String("removeColumns"))
        accepted = m_model->removeColumns(position, count);
    else {
        // A local item works here because the call has to be refused. If it were accepted, the
        // model would keep a pointer to an object that ends with this block.
        TreeViewItem item;
        accepted = m_model->insertRow(&item, position);
    }

    QVERIFY(!accepted);
    QCOMPARE(spies.total(), 0);
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->columnCount(), 2);
}

void tst_TreeViewModel::refusesEmptyOrNullItemLists()
{
    m_model->insertColumns(0, 1);
    QVERIFY(m_model->insertRows(0, { itemWithTexts({ QStringLiteral("a") }), itemWithTexts({ QStringLiteral("b") }), itemWithTexts({ QStringLiteral("c") }) }));
    StructureSpies spies(m_model);

    // The type is written out because insertRows() can also be called with a count in this place.
    QVERIFY(!m_model->insertRows(0, QList<TreeViewItem*>()));
    TreeViewItem kept;
    // One null refuses the whole list, including the valid item before it, so the list must be
    // checked before an item is attached.
    QVERIFY(!m_model->insertRows(0, { &kept, nullptr }));
    QVERIFY(!m_model->insertRows(5, { &kept }));
    QCOMPARE(spies.total(), 0);
    // Neither refused list has attached the item, so it still belongs to this function.
    QCOMPARE(kept.parent(), nullptr);
    QCOMPARE(m_model->rowCount(), 3);

    auto* taken = itemWithTexts({ QStringLiteral("d") });
    // Position 3 equals the row count and therefore appends; the item becomes a child of the root
    // item.
    QVERIFY(m_model->insertRow(taken, 3));
    QCOMPARE(taken->parent(), m_model->RootItem());
    QCOMPARE(rowText(*m_model, 3), QStringLiteral("d"));
}

void tst_TreeViewModel::invalidArgumentsGiveInvalidResults()
{
    m_model->insertColumns(0, 2);
    m_model->insertRows(0, 2);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);

    // An invalid index does not stand for the root item here, so writing to it cannot change a
    // header text.
    QVERIFY(!m_model->setData(QModelIndex(), QStringLiteral("x")));
    QVERIFY(!m_model->index(-1, 0).isValid());
    QVERIFY(!m_model->index(0, -1).isValid());
    QVERIFY(!m_model->index(2, 0).isValid());
    QVERIFY(!m_model->index(0, 0, m_model->index(0, 1)).isValid());
    QVERIFY(!m_model->data(QModelIndex()).isValid());
    // Checked before the write below, which is accepted.
    QCOMPARE(changed.count(), 0);

    // A row's item keeps a value beyond the header's columns; no view shows it.
    const QModelIndex outside = m_model->index(1, 4);
    QVERIFY(outside.isValid());
    // The write lands in the row's own item; the header does not grow, so the column count stays
    // at 2.
    QVERIFY(m_model->setData(outside, QStringLiteral("hidden")));
    QCOMPARE(outside.data().toString(), QStringLiteral("hidden"));
    QCOMPARE(m_model->columnCount(), 2);
}

void tst_TreeViewModel::flagsFollowItemFlagsRole()
{
    m_model->insertColumns(0, 2);
    m_model->insertRows(0, 1);
    QCOMPARE(int(m_model->flags(m_model->index(0, 1))), 57);
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    // Flags are ordinary item data under their own role, so setData() can change them for a single
    // cell.
    QVERIFY(m_model->setData(m_model->index(0, 1), int(Qt::ItemIsEnabled | Qt::ItemIsEditable), kelui::ItemFlagsRole));
    QCOMPARE(m_model->flags(m_model->index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // The change names its role, so that listeners reading only texts can let it pass.
    QCOMPARE(changed.count(), 1);
    // Argument 2 of dataChanged() is the list of changed roles.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int> { kelui::ItemFlagsRole });
    QVERIFY(m_model->setData(m_model->index(0, 1), QStringLiteral("text"), Qt::EditRole));
    // One stored text serves display and editing, so a write to either has to announce both roles.
    QCOMPARE(changed.last().at(2).value<QVector<int>>(), (QVector<int> { Qt::DisplayRole, Qt::EditRole }));
    // The invalid index stands for the empty area of a view, where dropping is the one thing
    // allowed.
    QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsDropEnabled));
}

void tst_TreeViewModel::nestedRowsKeepTheirParents()
{
    m_model->insertColumns(0, 2);
    m_model->insertRows(0, { itemWithTexts({ QStringLiteral("p0") }), itemWithTexts({ QStringLiteral("p1") }) });
    // Valid until rows are removed below; after that the test asks for fresh indexes.
    const QModelIndex p1 = m_model->index(1, 0);
    QVERIFY(m_model->insertRows(0, 2, p1));
    QVERIFY(m_model->setData(m_model->index(1, 1, p1), QStringLiteral("c1")));
    QVERIFY(m_model->insertRows(0, { itemWithTexts({ QStringLiteral("g") }) }, m_model->index(1, 0, p1)));

    QCOMPARE(m_model->rowCount(p1), 2);
    // Children hang from column 0 only. The same row asked through column 1 reports none, although
    // p1 has two.
    QCOMPARE(m_model->rowCount(m_model->index(1, 1)), 0);
    // The parent of a cell in column 1 is still the index in column 0, as the previous rule
    // requires.
    QCOMPARE(m_model->parent(m_model->index(1, 1, p1)), p1);
    const QModelIndex grandChild = m_model->index(0, 0, m_model->index(1, 0, p1));
    QCOMPARE(grandChild.data().toString(), QStringLiteral("g"));
    QCOMPARE(grandChild.parent().parent(), p1);

    QVERIFY(m_model->removeRows(0, 1));
    // Removing p0 moves p1 up to row 0, and its children have to move with it.
    QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("p1"));
    QCOMPARE(rowText(*m_model, 1, m_model->index(0, 0)), QStringLiteral("|c1"));
    // Of the two children of p1 the empty first one goes, leaving the one that holds c1 and has g
    // below it.
    QVERIFY(m_model->removeRows(0, 1, m_model->index(0, 0)));
    QCOMPARE(m_model->rowCount(m_model->index(0, 0)), 1);
}

void tst_TreeViewModel::clearKeepsColumnsAndHeader()
{
    // Writing section 1 creates two columns, the first without a text.
    m_model->setHeaderData(1, Qt::Horizontal, QStringLiteral("B"));
    m_model->insertRows(0, 3);
    QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);

    // The rows go in one reset, while the columns and header texts kept by the root item have to
    // survive it.
    m_model->Clear();
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 2);
    QCOMPARE(headerTexts(*m_model), QStringList({ QString(), QStringLiteral("B") }));
    QCOMPARE(reset.count(), 1);
}

// Runs with a QCoreApplication, so a test that creates a widget or window does not fit here
// without another main macro.
QTEST_GUILESS_MAIN(tst_TreeViewModel)
#include "tst_TreeViewModel.moc"
