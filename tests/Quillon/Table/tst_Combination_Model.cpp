/*
 * Tests a proxy that stacks the rows of several item models, optionally under one row taken from a
 * root model, by changing the sources and checking what the proxy shows and which signals it
 * sends. Each test starts with a fresh proxy and two small sources, a model tester watching the
 * proxy throughout. Row and column moves come from a tree model defined here, while recorders note
 * signals together with the proxy's cells at that moment. Expected trees are written as short
 * texts, and a recursive walk checks the mapping in both directions. Sources local to a test are
 * taken out of the shared proxy before they go out of scope.
 */
#include "ModelText.h"
#include "Table/Combination_Model.h"
#include "Table/ItemDataRole.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSet>
#include <QtTest>

#include <numeric>
#include <utility>

using kelui::Combination_Model;

namespace {

// Every proxy index has the parent it was asked under, and every proxy cell that maps to a source
// cell maps back from it; returns the number of such cells (the root row's are not counted), or -1.
int checkBothWays(const Combination_Model& proxy, const QModelIndex& parent = QModelIndex())
{
    // Counts depth first, adding what each level below returns, and hands a -1 from any depth
    // straight up. Two columns over five top rows and one child row give 5 * 2 + 2 = 12.
    int mapped = 0;
    for (int row = 0; row < proxy.rowCount(parent); ++row) {
        for (int column = 0; column < proxy.columnCount(parent); ++column) {
            const QModelIndex index = proxy.index(row, column, parent);
            if (!index.isValid() || index.parent() != parent)
                return -1;
            // An invalid result is allowed here: a source level with fewer columns than the proxy
            // has no cell to map to. Such cells are neither counted nor mapped back.
            const QModelIndex source = proxy.MapToSource(index);
            if (source.isValid() && source.model() != proxy.GetRootModel()) {
                if (proxy.MapFromSource(source) != index)
                    return -1;
                ++mapped;
            }
        }
        // Descends under column 0 alone, so rows hanging under a cell of another column are not
        // visited or counted. cellTree looks under each column.
        const QModelIndex first = proxy.index(row, 0, parent);
        const int below = checkBothWays(proxy, first);
        if (below < 0)
            return -1;
        mapped += below;
    }
    return mapped;
}

// Counts a model's signals from the moment of construction, so tests create it after the setup
// whose signals they don't want to count. Moves and layout changes are not recorded here;
// SignalLog covers the moves.
struct ProxySpies {
    explicit ProxySpies(QAbstractItemModel* model)
        : rowsInserted(model, &QAbstractItemModel::rowsInserted)
        , rowsRemoved(model, &QAbstractItemModel::rowsRemoved)
        , columnsInserted(model, &QAbstractItemModel::columnsInserted)
        , columnsRemoved(model, &QAbstractItemModel::columnsRemoved)
        , dataChanged(model, &QAbstractItemModel::dataChanged)
        , reset(model, &QAbstractItemModel::modelReset)
    {
    }
    // Comparing this sum before and after a step shows that none of the six recorded signals was
    // sent, without naming which one was expected to stay away.
    int total() const
    {
        return rowsInserted.count() + rowsRemoved.count() + columnsInserted.count() + columnsRemoved.count() + dataChanged.count() + reset.count();
    }
    QSignalSpy rowsInserted;
    QSignalSpy rowsRemoved;
    QSignalSpy columnsInserted;
    QSignalSpy columnsRemoved;
    QSignalSpy dataChanged;
    QSignalSpy reset;
};

// Moves a block within one list, with the destination counted as in beginMoveRows: the position
// before the block is taken out. A destination inside the block must already have been refused by
// the caller.
template <typename T> void moveBlock(QVector<T>& items, int first, int count, int destination)
{
    const QVector<T> moving = items.mid(first, count);
    items.remove(first, count);
    // Taking the block out shifts later positions down by its length. Moving item 0 of a b c to
    // destination 3 inserts at 3 - 1 = 2 and gives b c a; a destination in front of the block
    // needs no correction.
    const int at = destination > first ? destination - count : destination;
    for (int i = 0; i < count; ++i)
        items.insert(at + i, moving.at(i));
}

// A tree of text rows that moves its rows and columns, which standard item models cannot. Built
// from "a{x|x1}|a1 b|b1": cells split at "|", the rows under a cell in braces after it.
class MovableTree : public QAbstractItemModel {
public:
    explicit MovableTree(const QString& rows)
    {
        // One read position is passed by reference through the recursive parse calls, so each call
        // goes on where the inner one stopped.
        int at = 0;
        parse(rows, at, &m_root);
    }
    // Deletes from the flat list rather than through the tree, so each node is deleted once
    // wherever moves have put it. The root is a member and isn't in the list.
    ~MovableTree() override { qDeleteAll(m_nodes); }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        Node* above = nodeOf(parent);
        if (!above || row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
            return QModelIndex();
        // An index carries the node of its parent, not of its own row. The row's node is found as
        // the parent's child at index.row(), so an index is only meaningful as long as the row
        // numbers under that parent stay the same.
        return createIndex(row, column, above);
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        const Node* above = child.isValid() ? static_cast<Node*>(child.internalPointer()) : nullptr;
        // The pointer in a child index is the parent's node. When that is the root, the child is
        // at the top level and its parent is the invalid index.
        if (!above || above == &m_root)
            return QModelIndex();
        // Row and column are looked up anew on each call: the row by searching the grandparent's
        // children, the column from childColumn. That keeps the answer right after a move,
        // provided the node's parent pointer and childColumn were updated with it.
        return createIndex(above->parent->children.indexOf(const_cast<Node*>(above)), above->childColumn, above->parent);
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        const Node* above = nodeOf(parent);
        return above ? above->children.size() : 0;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        const Node* above = nodeOf(parent);
        // The width of a level is read from its first row, so the rows under one parent should be
        // written with the same number of cells. A parent without rows has no columns either.
        return above && !above->children.isEmpty() ? above->children.first()->cells.size() : 0;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // value() gives a null node for a row out of range and an empty text for a missing cell,
        // so neither lookup asserts.
        const Node* node = index.isValid() ? static_cast<Node*>(index.internalPointer())->children.value(index.row()) : nullptr;
        return node && role == Qt::DisplayRole ? QVariant(node->cells.value(index.column())) : QVariant();
    }
    bool moveRows(const QModelIndex& from, int first, int count, const QModelIndex& to, int destination) override
    {
        Node* source = nodeOf(from);
        Node* target = nodeOf(to);
        // beginMoveRows stands last because it already announces the move when it succeeds, and
        // from then on endMoveRows has to follow. It also refuses a destination within or directly
        // behind the block, and a move of rows under one of themselves.
        if (!source || !target || count <= 0 || first + count > source->children.size() || !beginMoveRows(from, first, first + count - 1, to, destination))
            return false;
        if (source == target) {
            moveBlock(source->children, first, count, destination);
        } else {
            for (int i = 0; i < count; ++i) {
                // Taking from the same position each time works because the next row slides into
                // it. Moving rows 1 and 2 from under a to top-level position 3 takes row 1 twice
                // and inserts at 3 and then 4, which keeps their order.
                Node* row = source->children.takeAt(first);
                // parent() climbs through this pointer, so it has to change together with the
                // lists.
                row->parent = target;
                target->children.insert(destination + i, row);
            }
        }
        endMoveRows();
        return true;
    }
    bool moveColumns(const QModelIndex& from, int first, int count, const QModelIndex& to, int destination) override
    {
        Node* above = nodeOf(from);
        // Columns move within one parent only; another target parent is refused before anything is
        // announced.
        if (!above || from != to || count <= 0 || first + count > columnCount(from) || !beginMoveColumns(from, first, first + count - 1, to, destination))
            return false;
        for (Node* row : qAsConst(above->children)) {
            // After the move, order holds at each new position the old column number, so searching
            // for the old childColumn gives its new place. With three cells and column 0 moved to
            // destination 2, order becomes 1 0 2 and children under column 0 now hang under column
            // 1.
            QVector<int> order(row->cells.size());
            std::iota(order.begin(), order.end(), 0);
            moveBlock(order, first, count, destination);
            moveBlock(row->cells, first, count, destination);
            row->childColumn = order.indexOf(row->childColumn);
        }
        endMoveColumns();
        return true;
    }

    // Appends a row under the parent without a signal, as a model that changed behind its views' backs.
    void AppendRowQuietly(const QModelIndex& parent, const QString& cells)
    {
        // The parent must be the invalid index or the cell that its row's children hang under,
        // because nodeOf gives null for other cells. With no begin and end calls, views and
        // proxies keep the old row count.
        Node* above = nodeOf(parent);
        int at = 0;
        parse(cells, at, above);
    }

private:
    // One row of the tree. Children belong to the row as a whole but show under a single one of
    // its cells, so a column move can carry them along by changing one number.
    struct Node {
        Node* parent = nullptr;
        QVector<QString> cells;
        // The column of the cell the children hang under.
        int childColumn = 0;
        QVector<Node*> children;
    };

    // Turns a parent index into the node whose children are its rows, or null when the cell can't
    // have children. Index, row count, column count and both moves rely on it to reach a level.
    Node* nodeOf(const QModelIndex& parent) const
    {
        if (!parent.isValid())
            return const_cast<Node*>(&m_root);
        // The index holds the node one level further up, so its row number picks the wanted node
        // there.
        Node* node = static_cast<Node*>(parent.internalPointer())->children.value(parent.row());
        // Only the childColumn cell answers for the children; the others in the row get null and
        // so report no rows. A row written without braces keeps childColumn 0, so rows can be
        // moved under its first cell.
        return node && parent.column() == node->childColumn ? node : nullptr;
    }
    // Reads rows until the text ends or a closing brace ends this level, and appends them under
    // the given node. A blank ends a row, so cell texts cannot contain one.
    void parse(const QString& text, int& at, Node* above)
    {
        while (at < text.size() && text.at(at) != QLatin1Char('}')) {
            if (text.at(at) == QLatin1Char(' ')) {
                ++at;
                continue;
            }
            auto* row = new Node;
            // Registered for deletion as soon as it exists; the tree's child lists don't own their
            // nodes.
            m_nodes.append(row);
            row->parent = above;
            above->children.append(row);
            QString cell;
            while (at < text.size() && text.at(at) != QLatin1Char(' ') && text.at(at) != QLatin1Char('}')) {
                const QChar c = text.at(at++);
                if (c == QLatin1Char('|')) {
                    row->cells.append(cell);
                    cell.clear();
                } else if (c == QLatin1Char('{')) {
                    // The cell being read isn't in the list yet, so the number of finished cells
                    // is its column: 0 in "a{x|x1}|a1", 2 in "c|c1|c2{w|w1}".
                    row->childColumn = row->cells.size();
                    // Returns with the position behind the closing brace, and this loop then reads
                    // on with the rest of the same row. The cell's text so far is kept in the
                    // local variable meanwhile.
                    parse(text, at, row);
                } else {
                    cell += c;
                }
            }
            // The last cell has no separator behind it, so it is added here.
            row->cells.append(cell);
        }
        // Steps over the brace that ended this level; at the end of the text there is nothing to
        // skip.
        if (at < text.size())
            ++at;
    }

    // Stands for the invalid index. Its children are the top-level rows, and its own cells stay
    // empty.
    Node m_root;
    QVector<Node*> m_nodes;
};

// Every row as its cells joined by "|", the rows under a cell in braces after it: "a{x|x1}|a1 b|b1".
QString cellTree(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    // Recurses under each cell that has rows, in any column, so the text shows which cell a
    // subtree hangs under: "a1|a{x|x1}" has it in the second column.
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex cell = model.index(row, column, parent);
            QString text = cell.data().toString();
            if (model.rowCount(cell) > 0)
                text += QLatin1Char('{') + cellTree(model, cell) + QLatin1Char('}');
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(' '));
}

// Persistent indexes of every cell, depth first.
QVector<QPersistentModelIndex> everyCell(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    // A cell comes before the cells below it, and the order is fixed by the model's state. Callers
    // can therefore store texts in a parallel list and compare by position.
    QVector<QPersistentModelIndex> cells;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex cell = model.index(row, column, parent);
            cells << cell << everyCell(model, cell);
        }
    }
    return cells;
}

QString nameOf(const QModelIndex& parent) { return parent.isValid() ? parent.data().toString() : QStringLiteral("top"); }

// Each structural signal of a model, with the model's cells as a slot connected to it reads them.
struct SignalLog {
    // Records lines of the form "signal: cells", where the cells are read inside the slot. A test
    // thus checks both the announced numbers and that the proxy already shows its new state when
    // it sends the signal. Column insertions and removals and layout changes leave no line.
    explicit SignalLog(const QAbstractItemModel* model)
    {
        // The slots below copy this helper, which keeps pointers to the log and the model, so the
        // log must stay at its address while connected.
        const auto note = [this, model](const QString& what) { lines << what + QStringLiteral(": ") + cellTree(*model); };
        const auto span = [](const QModelIndex& parent, int first, int last) { return QStringLiteral("%1 %2..%3").arg(nameOf(parent)).arg(first).arg(last); };
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &context, [=](const QModelIndex& from, int first, int last, const QModelIndex& to, int row) {
            note(QStringLiteral("rowsMoved %1 to %2 %3").arg(span(from, first, last), nameOf(to)).arg(row));
        });
        QObject::connect(
            model, &QAbstractItemModel::columnsMoved, &context, [=](const QModelIndex& from, int first, int last, const QModelIndex& to, int column) {
                note(QStringLiteral("columnsMoved %1 to %2 %3").arg(span(from, first, last), nameOf(to)).arg(column));
            });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context,
            [=](const QModelIndex& parent, int first, int last) { note(QStringLiteral("rowsInserted ") + span(parent, first, last)); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context,
            [=](const QModelIndex& parent, int first, int last) { note(QStringLiteral("rowsRemoved ") + span(parent, first, last)); });
        // Only the occurrence is noted, not the range; two such signals would make two lines.
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context, [=] { note(QStringLiteral("dataChanged")); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [=] { note(QStringLiteral("modelReset")); });
    }

    QStringList lines;
    // Cut first: no signal reaches a half-destroyed log.
    QObject context;
};

// Reads arguments 1 and 2 as first and last, which fits the inserted and removed signals of rows
// and columns. It doesn't fit dataChanged, which starts with two indexes.
QString range(const QSignalSpy& spy, int call = 0)
{
    const QList<QVariant> arguments = spy.at(call);
    return QStringLiteral("%1..%2").arg(arguments.at(1).toInt()).arg(arguments.at(2).toInt());
}

}

class tst_Combination_Model : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these two around each test function and again around each row of its data
    // table, so no case sees what another did to the models.
    void init();
    void cleanup();

    void stacksModelsInListOrder();
    void insertsInFrontOfOthers();
    void refusesBadModelsAndPositions();
    void rootRowHoldsTheSources();
    void rootModelCanOnlyBeSetFirst();
    void keywordsPaintTextRed_data();
    void keywordsPaintTextRed();
    void keyMappingRedirectsColumns();
    void followsRowsInsertedUnderChildlessParents();
    void announcesRemovalBeforeTheSourceRemoves();
    void followsDataChanges();
    void followsANestedScript();
    void followsSourceDeletion();
    void sourceResetAndLayoutChangeResetTheProxy();
    void followsSourceRowMoves_data();
    void followsSourceRowMoves();
    void moveOutOfStepResets_data();
    void moveOutOfStepResets();
    void movesOfALeavingSourceAreNotPassedOn_data();
    void movesOfALeavingSourceAreNotPassedOn();
    void followsSourceColumnMoves_data();
    void followsSourceColumnMoves();
    void sourceColumnChangesMoveData();
    void columnCountChangesAreAnnounced();
    void removingRootRowsDetachesSources();
    void rootModelDeletionResets();
    void clearingCutsEveryConnection();
    void writesAndHeadersReachTheSources();
    void removesAndDeletesModels();

private:
    // Created in init and deleted in cleanup. A test that deletes one of them itself must set the
    // pointer to null.
    Combination_Model* m_proxy = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    QStandardItemModel* m_first = nullptr;
    QStandardItemModel* m_second = nullptr;
};

void tst_Combination_Model::init()
{
    m_proxy = new Combination_Model;
    // Attached while the proxy is still empty, so it follows each later signal and fails the
    // running test when the model contradicts what it announced.
    m_tester = new QAbstractItemModelTester(m_proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_first = new QStandardItemModel;
    m_second = new QStandardItemModel;
    fillRows(*m_first, QStringLiteral("a|a1 b|b1 c|c1"));
    fillRows(*m_second, QStringLiteral("d|d1 e|e1"));
}

void tst_Combination_Model::cleanup()
{
    // The tester goes before the model it watches, and the proxy before the sources. Deleting a
    // source that is still stacked would make the proxy handle its loss and print a warning.
    delete m_tester;
    delete m_proxy;
    delete m_first;
    delete m_second;
}

void tst_Combination_Model::stacksModelsInListOrder()
{
    m_proxy->SetColumnCount(2);
    QVERIFY(m_proxy->AddModel(m_first));
    QVERIFY(m_proxy->AddModel(m_second));
    // Added after stacking, so the child row x has to reach the proxy through the source's
    // signals.
    fillRows(*m_second, QStringLiteral("x|x1"), m_second->item(0));

    QCOMPARE(m_proxy->rowCount(), 5);
    QCOMPARE(treeText(*m_proxy), QStringLiteral("a b c d{x} e"));
    QCOMPARE(rowText(*m_proxy, 3), QStringLiteral("d|d1"));
    // The three rows of the first source stand in front, so proxy row 3 is row 3 - 3 = 0 of the
    // second.
    QCOMPARE(m_proxy->MapToSource(m_proxy->index(3, 1)), m_second->index(0, 1));
    QCOMPARE(m_proxy->GetModelByProxyIndex(m_proxy->index(3, 0)), m_second);
    QCOMPARE(m_proxy->GetModelByProxyIndex(m_proxy->index(0, 0, m_proxy->index(3, 0))), m_second);
    QCOMPARE(checkBothWays(*m_proxy), 12);
}

void tst_Combination_Model::insertsInFrontOfOthers()
{
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(m_first);
    // Created after the first source is in, so only the insertion in front of it is recorded.
    ProxySpies spies(m_proxy);
    QVERIFY(m_proxy->InsertModel(0, m_second));
    QCOMPARE(spies.rowsInserted.count(), 1);
    QCOMPARE(range(spies.rowsInserted), QStringLiteral("0..1"));
    QCOMPARE(treeText(*m_proxy), QStringLiteral("d e a b c"));
    // Two rows now stand in front of the first source, which puts its row 0 at proxy row 2.
    QCOMPARE(m_proxy->MapFromSource(m_first->index(0, 0)), m_proxy->index(2, 0));
    QCOMPARE(m_proxy->GetModel(0), m_second);
    QCOMPARE(checkBothWays(*m_proxy), 5);
}

void tst_Combination_Model::refusesBadModelsAndPositions()
{
    // A proxy without columns takes no source; the same call succeeds below once the column count
    // is set.
    QVERIFY(!m_proxy->AddModel(m_first));
    QCOMPARE(m_proxy->GetModelCount(), 0);

    m_proxy->SetColumnCount(1);
    QVERIFY(!m_proxy->AddModel(nullptr));
    // The list is still empty, so position 1 lies behind its end, just as -1 lies before its
    // start.
    QVERIFY(!m_proxy->InsertModel(1, m_first));
    QVERIFY(!m_proxy->InsertModel(-1, m_first));
    QVERIFY(m_proxy->AddModel(m_first));
    // A source may be stacked once only, and the proxy can't be a source of itself.
    QVERIFY(!m_proxy->AddModel(m_first));
    QVERIFY(!m_proxy->AddModel(m_proxy));
    QVERIFY(!m_proxy->insertRows(0, 1));
    QVERIFY(!m_proxy->removeRows(0, 1));
    QCOMPARE(m_proxy->GetModelCount(), 1);
    QCOMPARE(m_proxy->GetModel(1), nullptr);
}

void tst_Combination_Model::rootRowHoldsTheSources()
{
    QStandardItemModel root;
    fillRows(root, QStringLiteral("root"));
    root.setHorizontalHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Value") });
    // Declared after the root model and so destroyed before it, which keeps the proxy from
    // reacting to the root's destruction at the end of the test.
    Combination_Model proxy;
    proxy.SetRootModel(&root);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(proxy.AddModel(m_first));

    QCOMPARE(proxy.rowCount(), 1);
    // The text of the root's first cell appears in both columns, while the mapping below still
    // tells the two cells apart.
    QCOMPARE(rowText(proxy, 0), QStringLiteral("root|root"));
    const QModelIndex rootRow = proxy.index(0, 0);
    // The invalid index is the parent of a source's top-level rows. With a root row, those rows
    // hang under it, so the invalid index maps to that row.
    QCOMPARE(proxy.MapFromSource(QModelIndex()), rootRow);
    QCOMPARE(proxy.MapToSource(proxy.index(0, 1)), root.index(0, 1));
    QCOMPARE(proxy.rowCount(rootRow), 3);
    QCOMPARE(proxy.index(2, 0, rootRow).parent(), rootRow);
    QCOMPARE(rowText(proxy, 2, rootRow), QStringLiteral("c|c1"));
    QCOMPARE(proxy.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));

    ProxySpies spies(&proxy);
    root.item(0)->setText(QStringLiteral("renamed"));
    QCOMPARE(spies.dataChanged.count(), 1);
    QCOMPARE(rowText(proxy, 0), QStringLiteral("renamed|renamed"));
    QCOMPARE(checkBothWays(proxy), 6);
}

void tst_Combination_Model::rootModelCanOnlyBeSetFirst()
{
    QStandardItemModel root;
    // Setting a column count already settles which root model is used, so the one offered
    // afterwards is not taken.
    m_proxy->SetColumnCount(1);
    m_proxy->SetRootModel(&root);
    QVERIFY(m_proxy->GetRootModel() != &root);

    QStandardItemModel otherRoot(0, 2);
    Combination_Model other;
    // A null root model doesn't use up the one chance: the next call still takes effect, and the
    // column count then comes from that model.
    other.SetRootModel(nullptr);
    other.SetRootModel(&otherRoot);
    QCOMPARE(other.GetRootModel(), &otherRoot);
    QCOMPARE(other.columnCount(), 2);
}

void tst_Combination_Model::keywordsPaintTextRed_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::newRow("other case") << QStringList { QStringLiteral("ab") } << "xABy" << true;
    QTest::newRow("second keyword") << QStringList { QStringLiteral("zz"), QStringLiteral("y") } << "xABy" << true;
    QTest::newRow("no keyword in the text") << QStringList { QStringLiteral("q") } << "xABy" << false;
    // QString::contains is true for a null string, so this row makes sure that such a keyword
    // colours nothing.
    QTest::newRow("null keyword") << QStringList { QString() } << "xABy" << false;
    QTest::newRow("no keywords") << QStringList() << "xABy" << false;
}

void tst_Combination_Model::keywordsPaintTextRed()
{
    QFETCH(QStringList, keywords);
    QFETCH(QString, text);
    QFETCH(bool, red);

    QStandardItemModel source;
    fillRows(source, text);
    // Gives the source a colour of its own, which has to come through unchanged when no keyword
    // matches.
    source.item(0)->setForeground(Qt::blue);
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(&source);
    if (!keywords.isEmpty())
        m_proxy->GetRootModel()->setHeaderData(0, Qt::Horizontal, keywords, kelui::FilterKeywordsRole);

    // Read first and compared after the removal: a failing comparison leaves the function at once,
    // and the local source would then be destroyed while still in the proxy.
    const QVariant foreground = m_proxy->index(0, 0).data(Qt::ForegroundRole);
    m_proxy->RemoveModel(&source);
    // The highlight arrives as a QColor but the source's own foreground as a QBrush, hence the two
    // ways of unpacking the value.
    if (red)
        QCOMPARE(foreground.value<QColor>(), QColor(220, 82, 82));
    else
        QCOMPARE(foreground.value<QBrush>().color(), QColor(Qt::blue));
}

void tst_Combination_Model::keyMappingRedirectsColumns()
{
    m_proxy->SetColumnCount(3);
    m_proxy->AddModel(m_first);
    // Column -1 makes the mapping hold for each column, so all three show column 1 of the source,
    // including the third, which the source doesn't have.
    m_proxy->AddMapping(-1, Qt::DisplayRole, 1, Qt::DisplayRole);
    QCOMPARE(rowText(*m_proxy, 1), QStringLiteral("b1|b1|b1"));

    m_first->item(1, 1)->setFlags(Qt::ItemIsEnabled);
    // Flags can be redirected like data: proxy column 0 now takes the flags of source column 1,
    // which was just reduced to enabled only.
    m_proxy->AddMapping(0, kelui::StandardItemFlagsRole, 1, kelui::StandardItemFlagsRole);
    QCOMPARE(m_proxy->flags(m_proxy->index(1, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
}

void tst_Combination_Model::followsRowsInsertedUnderChildlessParents()
{
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    const QModelIndex b = m_proxy->index(1, 0);
    // Asks about b while it has no rows, so the insertion below has to change an answer the proxy
    // has already given.
    QCOMPARE(m_proxy->rowCount(b), 0);

    ProxySpies spies(m_proxy);
    fillRows(*m_first, QStringLiteral("b-1|x b-2|y"), m_first->item(1));
    QCOMPARE(spies.rowsInserted.count(), 2);
    QCOMPARE(spies.rowsInserted.at(0).at(0).toModelIndex(), b);
    QCOMPARE(rowText(*m_proxy, 1, b), QStringLiteral("b-2|y"));

    m_second->insertRow(1, { new QStandardItem(QStringLiteral("new")), new QStandardItem(QStringLiteral("n1")) });
    // Calls 0 and 1 were the rows under b. The new row is row 1 of the second source, behind three
    // top-level rows of the first, so it is proxy row 4; rows under b don't count towards that
    // offset.
    QCOMPARE(range(spies.rowsInserted, 2), QStringLiteral("4..4"));
    QCOMPARE(treeText(*m_proxy), QStringLiteral("a b{b-1 b-2} c d new e"));
    // Six top-level rows and two under b, each with two columns: 12 + 4 = 16.
    QCOMPARE(checkBothWays(*m_proxy), 16);
}

void tst_Combination_Model::announcesRemovalBeforeTheSourceRemoves()
{
    fillRows(*m_first, QStringLiteral("x"));
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(m_second);
    m_proxy->AddModel(m_first);
    // An empty source takes up no proxy rows, so it must not disturb the numbering around it. The
    // proxy is its parent object and deletes it.
    m_proxy->AddModel(new QStandardItemModel(m_proxy));
    fillRows(*m_first, QStringLiteral("c-1"), m_first->item(2));
    QCOMPARE(treeText(*m_proxy), QStringLiteral("d e a b c{c-1} x"));

    // Stays -1 if the signal never comes, which the comparison with 4 below would reveal.
    int sourceRowsWhenRemoved = -1;
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, [&] { sourceRowsWhenRemoved = m_first->rowCount(); });
    ProxySpies spies(m_proxy);
    m_first->removeRows(1, 2);
    QCOMPARE(spies.rowsRemoved.count(), 1);
    // Rows 1 and 2 of a source that starts at proxy row 2 are rows 3 and 4. The child under c goes
    // with its parent and gets no signal of its own.
    QCOMPARE(range(spies.rowsRemoved), QStringLiteral("3..4"));
    // The source still had its four rows when the proxy had finished its removal, so receivers
    // never saw proxy rows whose source was already gone.
    QCOMPARE(sourceRowsWhenRemoved, 4);
    QCOMPARE(treeText(*m_proxy), QStringLiteral("d e a x"));
    QCOMPARE(m_proxy->MapFromSource(m_first->index(1, 0)), m_proxy->index(3, 0));
    QCOMPARE(checkBothWays(*m_proxy), 4);
}

void tst_Combination_Model::followsDataChanges()
{
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    ProxySpies spies(m_proxy);
    m_second->item(1, 1)->setText(QStringLiteral("changed"));
    QCOMPARE(spies.dataChanged.count(), 1);
    // One changed source cell is announced for the whole proxy row, columns 0 to 1. Through a key
    // mapping, a column may show another column's data.
    QCOMPARE(spies.dataChanged.at(0).at(0).toModelIndex(), m_proxy->index(4, 0));
    QCOMPARE(spies.dataChanged.at(0).at(1).toModelIndex(), m_proxy->index(4, 1));
    QCOMPARE(rowText(*m_proxy, 4), QStringLiteral("e|changed"));

    QVERIFY(m_proxy->setData(m_proxy->index(0, 0), QStringLiteral("written")));
    QCOMPARE(m_first->item(0)->text(), QStringLiteral("written"));
    // Writing through the proxy adds exactly one signal, so the change is not announced twice.
    QCOMPARE(spies.dataChanged.count(), 2);
}

void tst_Combination_Model::followsANestedScript()
{
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    fillRows(*m_first, QStringLiteral("b1|x b2|y b3|z"), m_first->item(1));
    // The cells now are 5 * 2 at the top level, 3 * 2 under b and a single one for deep, 17 in
    // all.
    fillRows(*m_first, QStringLiteral("deep"), m_first->item(1)->child(1));
    // Children with one column show nothing in the proxy's second column.
    QCOMPARE(checkBothWays(*m_proxy), 17);

    // Changes text two levels down, then removes and inserts around it. Removing b1 moves b2 and
    // its subtree to row 0, so the subtree must stay attached while its parent's number changes.
    m_first->item(1)->child(1)->child(0)->setText(QStringLiteral("deeper"));
    m_first->item(1)->removeRow(0);
    m_first->item(1)->insertRow(2, { new QStandardItem(QStringLiteral("b4")) });
    m_second->item(0)->appendRow(new QStandardItem(QStringLiteral("d-1")));
    m_first->removeRow(0);
    QCOMPARE(treeText(*m_proxy), QStringLiteral("b{b2{deeper} b3 b4} c d{d-1} e"));
    QCOMPARE(checkBothWays(*m_proxy), 16);

    // Takes b away with two levels below it. Left are three top rows of two cells and d-1 with
    // one: 7.
    m_first->removeRow(0);
    QCOMPARE(treeText(*m_proxy), QStringLiteral("c d{d-1} e"));
    QCOMPARE(checkBothWays(*m_proxy), 7);
}

void tst_Combination_Model::followsSourceDeletion()
{
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    auto* third = new QStandardItemModel;
    fillRows(*third, QStringLiteral("f"));
    m_proxy->AddModel(third);

    ProxySpies spies(m_proxy);
    // ignoreMessage also makes the warning compulsory: the test fails if it is not printed.
    QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    delete m_second;
    // Keeps cleanup from deleting the model a second time.
    m_second = nullptr;
    QCOMPARE(spies.rowsRemoved.count(), 1);
    // QObject sends destroyed when the parts of the derived model are already gone, so the range
    // 3..4 can't be asked from the source and has to come from what the proxy knew before.
    QCOMPARE(range(spies.rowsRemoved), QStringLiteral("3..4"));
    QCOMPARE(treeText(*m_proxy), QStringLiteral("a b c f"));
    QCOMPARE(m_proxy->GetModelCount(), 2);
    QCOMPARE(checkBothWays(*m_proxy), 4);
    QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    delete third;
    QCOMPARE(treeText(*m_proxy), QStringLiteral("a b c"));
}

void tst_Combination_Model::sourceResetAndLayoutChangeResetTheProxy()
{
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    // Reads the level under d, in the second source, so that the proxy has dealt with more than
    // the top level before the first source changes.
    m_proxy->rowCount(m_proxy->index(3, 0));
    ProxySpies spies(m_proxy);

    // Sorting a standard item model is a layout change, while clear() below is a model reset.
    // Either one makes the proxy reset once.
    m_first->sort(0, Qt::DescendingOrder);
    QCOMPARE(spies.reset.count(), 1);
    QCOMPARE(treeText(*m_proxy), QStringLiteral("c b a d e"));

    m_first->clear();
    QCOMPARE(spies.reset.count(), 2);
    QCOMPARE(treeText(*m_proxy), QStringLiteral("d e"));
    fillRows(*m_first, QStringLiteral("g"));
    QCOMPARE(treeText(*m_proxy), QStringLiteral("g d e"));
    QCOMPARE(checkBothWays(*m_proxy), 3);
}

namespace {

// A parent of the tree: "top", or the text of a cell of its top level.
QModelIndex parentNamed(const QAbstractItemModel& model, const QString& name)
{
    // "top" is no cell's text in these trees, so it falls through to the invalid index, which is
    // the top level. Any misspelt name would do the same.
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (model.index(row, column).data().toString() == name)
                return model.index(row, column);
        }
    }
    return QModelIndex();
}

// Every persistent index reads the cell it read before, and only a cell that is no longer shown
// is dropped; returns the text of the first that does not, or an empty text.
QString unfollowed(const QVector<QPersistentModelIndex>& cells, const QStringList& textsBefore, const QAbstractItemModel& model)
{
    // Relies on each shown text being unique, since the text is what identifies a cell before and
    // after the move.
    QSet<QString> shown;
    for (const QPersistentModelIndex& cell : everyCell(model))
        shown.insert(cell.data().toString());
    for (int i = 0; i < cells.size(); ++i) {
        const QString& text = textsBefore.at(i);
        // A valid index must still read its old text. A dropped one is accepted only if that text
        // is nowhere in the model any more.
        if (cells.at(i).isValid() ? cells.at(i).data().toString() != text : shown.contains(text))
            return text;
    }
    return QString();
}

}

void tst_Combination_Model::followsSourceRowMoves_data()
{
    QTest::addColumn<bool>("behind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QStringList>("log");

    // The rows under c2 lie past the proxy's two columns: the proxy never shows them. Behind: a
    // model of rows f and g stacked in front of the moving tree, which then starts at row 2.
    QTest::newRow("within the top level") << false << "top" << 2 << 1 << "top" << 0
                                          << QStringList { "rowsMoved top 2..2 to top 0: c|c1 a{x|x1 y|y1 z|z1}|a1 b|b1 d|d1 e|e1" };
    // Destinations count positions before the move: row 0 sent to 3 lands behind c, at row 2 once
    // it has left its old place.
    QTest::newRow("a row with shown children") << false << "top" << 0 << 1 << "top" << 3
                                               << QStringList { "rowsMoved top 0..0 to top 3: b|b1 c|c1 a{x|x1 y|y1 z|z1}|a1 d|d1 e|e1" };
    QTest::newRow("within a child level") << false << "a" << 0 << 1 << "a" << 3
                                          << QStringList { "rowsMoved a 0..0 to a 3: a{y|y1 z|z1 x|x1}|a1 b|b1 c|c1 d|d1 e|e1" };
    QTest::newRow("from a child level to the top level")
        << false << "a" << 1 << 2 << "top" << 3 << QStringList { "rowsMoved a 1..2 to top 3: a{x|x1}|a1 b|b1 c|c1 y|y1 z|z1 d|d1 e|e1" };
    QTest::newRow("from the top level to a child level")
        << false << "top" << 1 << 1 << "a" << 0 << QStringList { "rowsMoved top 1..1 to a 0: a{b|b1 x|x1 y|y1 z|z1}|a1 c|c1 d|d1 e|e1" };
    QTest::newRow("into a shown parent without rows") << false << "a" << 0 << 1 << "b" << 0
                                                      << QStringList { "rowsMoved a 0..0 to b 0: a{y|y1 z|z1}|a1 b{x|x1}|b1 c|c1 d|d1 e|e1" };
    // c2 is in the third column and the proxy shows two, so rows moved under it leave the proxy:
    // the move is announced as a removal. The next case is the reverse, an insertion.
    QTest::newRow("into a parent not shown") << false << "a" << 0 << 2 << "c2" << 0 << QStringList { "rowsRemoved a 0..1: a{z|z1}|a1 b|b1 c|c1 d|d1 e|e1" };
    QTest::newRow("out of a parent not shown") << false << "c2" << 0 << 1 << "top" << 1
                                               << QStringList { "rowsInserted top 1..1: a{x|x1 y|y1 z|z1}|a1 w|w1 b|b1 c|c1 d|d1 e|e1" };

    // With two rows in front, top-level numbers grow by 2: row 2 becomes 4 and destination 0
    // becomes 2.
    QTest::newRow("behind another model, within the top level")
        << true << "top" << 2 << 1 << "top" << 0 << QStringList { "rowsMoved top 4..4 to top 2: f|f1 g|g1 c|c1 a{x|x1 y|y1 z|z1}|a1 b|b1 d|d1 e|e1" };
    // The offset applies to the top level only: rows 1..2 under a keep their numbers, while
    // destination 3 becomes 5.
    QTest::newRow("behind another model, from a child level to the top level")
        << true << "a" << 1 << 2 << "top" << 3 << QStringList { "rowsMoved a 1..2 to top 5: f|f1 g|g1 a{x|x1}|a1 b|b1 c|c1 y|y1 z|z1 d|d1 e|e1" };
    QTest::newRow("behind another model, from the top level to a child level")
        << true << "top" << 1 << 1 << "a" << 0 << QStringList { "rowsMoved top 3..3 to a 0: f|f1 g|g1 a{b|b1 x|x1 y|y1 z|z1}|a1 c|c1 d|d1 e|e1" };
    QTest::newRow("behind another model, a top-level row into a parent not shown")
        << true << "top" << 1 << 1 << "c2" << 0 << QStringList { "rowsRemoved top 3..3: f|f1 g|g1 a{x|x1 y|y1 z|z1}|a1 c|c1 d|d1 e|e1" };
    QTest::newRow("behind another model, out of a parent not shown")
        << true << "c2" << 0 << 1 << "top" << 1 << QStringList { "rowsInserted top 3..3: f|f1 g|g1 a{x|x1 y|y1 z|z1}|a1 w|w1 b|b1 c|c1 d|d1 e|e1" };
}

// Moves reach the proxy as moves: selections and persistent indexes follow their rows, here and
// in the models around, where a reset would drop them all.
void tst_Combination_Model::followsSourceRowMoves()
{
    QFETCH(bool, behind);
    QFETCH(QString, from);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, to);
    QFETCH(int, destination);

    QStandardItemModel frontModel;
    const QString front = behind ? QStringLiteral("f|f1 g|g1 ") : QString();
    fillRows(frontModel, front);
    // Three columns against the proxy's two leave c2 and the row w below it out of sight.
    MovableTree tree(QStringLiteral("a{x|x1 y|y1 z|z1}|a1|a2 b|b1|b2 c|c1|c2{w|w1}"));
    QAbstractItemModelTester treeTester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_proxy->SetColumnCount(2);
    if (behind)
        m_proxy->AddModel(&frontModel);
    m_proxy->AddModel(&tree);
    m_proxy->AddModel(m_second);
    QCOMPARE(cellTree(*m_proxy), front + QStringLiteral("a{x|x1 y|y1 z|z1}|a1 b|b1 c|c1 d|d1 e|e1"));
    // The indexes and their texts are kept in the same order, which unfollowed depends on.
    const QVector<QPersistentModelIndex> cells = everyCell(*m_proxy);
    QStringList texts;
    for (const QPersistentModelIndex& cell : cells)
        texts << cell.data().toString();
    // One selected cell lies behind the moving tree and, when there is a front model, another lies
    // before it. A reset would clear both.
    QItemSelectionModel selection(m_proxy);
    selection.select(m_proxy->index(m_proxy->rowCount() - 1, 0), QItemSelectionModel::Select);
    if (behind)
        selection.select(m_proxy->index(1, 1), QItemSelectionModel::Select);
    SignalLog log(m_proxy);

    QVERIFY(tree.moveRows(parentNamed(tree, from), first, count, parentNamed(tree, to), destination));
    QTEST(log.lines, "log");
    QCOMPARE(unfollowed(cells, texts, *m_proxy), QString());
    QStringList selected;
    for (const QModelIndex& index : selection.selectedIndexes())
        selected << index.data().toString();
    // The order of selected indexes isn't part of what is tested, so it is evened out.
    selected.sort();
    QCOMPARE(selected, behind ? QStringList({ QStringLiteral("e"), QStringLiteral("g1") }) : QStringList(QStringLiteral("e")));
    QVERIFY(checkBothWays(*m_proxy) > 0);
    // The local models die before the shared proxy does, so they leave it first. Removing the
    // front model when it was never added just returns false.
    m_proxy->RemoveModel(&tree);
    m_proxy->RemoveModel(&frontModel);
}

void tst_Combination_Model::moveOutOfStepResets_data()
{
    QTest::addColumn<bool>("addedAtTop");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("after");

    // A row is added at the top level or under a, then a row moves within the rows that the proxy knows of.
    QTest::newRow("a row added at the top level, another moved there") << true << "top" << 0 << "top" << 2 << "f|f1 b|b1 a{x|x1}|a1 n|n1 d|d1 e|e1";
    // The source turns a{x} b into a{x n} b unannounced, then x moves to top-level row 1, giving
    // a{n} x b. After its reset the proxy must also show n, which it was never told about.
    QTest::newRow("a row added at a child level, another moved from there to the top level")
        << false << "a" << 0 << "top" << 1 << "f|f1 a{n|n1}|a1 x|x1 b|b1 d|d1 e|e1";
    QTest::newRow("a row added at the top level, a row moved there from a child level")
        << true << "a" << 0 << "top" << 1 << "f|f1 a|a1 x|x1 b|b1 n|n1 d|d1 e|e1";
}

// The proxy's record of a parent's rows no longer matches a source that changed them without a
// signal: a move at that parent has other numbers in the proxy, which resets instead.
void tst_Combination_Model::moveOutOfStepResets()
{
    QFETCH(bool, addedAtTop);
    QFETCH(QString, from);
    QFETCH(int, first);
    QFETCH(QString, to);
    QFETCH(int, destination);

    QStandardItemModel frontModel;
    fillRows(frontModel, QStringLiteral("f|f1"));
    MovableTree tree(QStringLiteral("a{x|x1}|a1 b|b1"));
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(&frontModel);
    m_proxy->AddModel(&tree);
    m_proxy->AddModel(m_second);
    // Besides checking the start, this reads each level, so the proxy knows the old row counts
    // before the source changes.
    QCOMPARE(cellTree(*m_proxy), QStringLiteral("f|f1 a{x|x1}|a1 b|b1 d|d1 e|e1"));
    tree.AppendRowQuietly(addedAtTop ? QModelIndex() : parentNamed(tree, QStringLiteral("a")), QStringLiteral("n|n1"));
    SignalLog log(m_proxy);

    QVERIFY(tree.moveRows(parentNamed(tree, from), first, 1, parentNamed(tree, to), destination));
    QFETCH(QString, after);
    // A single line is expected: one reset, with the complete new tree already readable in its
    // slot, and no move before or after it.
    QCOMPARE(log.lines, QStringList(QStringLiteral("modelReset: ") + after));
    QVERIFY(checkBothWays(*m_proxy) > 0);
    m_proxy->RemoveModel(&tree);
    m_proxy->RemoveModel(&frontModel);
}

void tst_Combination_Model::movesOfALeavingSourceAreNotPassedOn_data()
{
    QTest::addColumn<bool>("whenAnnounced");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("destination");

    // These cases move rows from a slot on rowsAboutToBeRemoved, the later ones from a slot on
    // rowsRemoved.
    QTest::newRow("removal announced, a move within the top level") << true << "top" << 0 << "top" << 2;
    QTest::newRow("removal announced, a move from a child level to the top level") << true << "a" << 0 << "top" << 1;
    QTest::newRow("removal announced, a move from the top level to a child level") << true << "top" << 1 << "a" << 0;
    QTest::newRow("removal made, a move within the top level") << false << "top" << 0 << "top" << 2;
    QTest::newRow("removal made, a move from a child level to the top level") << false << "a" << 0 << "top" << 1;
}

// A receiver of the proxy's removal of a source moves the source's rows: the proxy is taking the
// rows away, and passes no move of them on.
void tst_Combination_Model::movesOfALeavingSourceAreNotPassedOn()
{
    QFETCH(bool, whenAnnounced);
    QFETCH(QString, from);
    QFETCH(int, first);
    QFETCH(QString, to);
    QFETCH(int, destination);

    MovableTree tree(QStringLiteral("a{x|x1 y|y1}|a1 b|b1"));
    QAbstractItemModelTester treeTester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(&tree);
    m_proxy->AddModel(m_second);
    QCOMPARE(cellTree(*m_proxy), QStringLiteral("a|a1 b|b1 c|c1 a{x|x1 y|y1}|a1 b|b1 d|d1 e|e1"));
    // Stands behind the leaving source at 3 + 2 + 1 = 6, and must end at 4 when the two rows are
    // gone; a move passed on could shift it differently.
    const QPersistentModelIndex e = m_proxy->index(6, 0);
    bool moved = false;
    const auto move = [&] {
        // The flag is set before the move starts, so the slot moves rows once even if the move
        // itself leads to another call.
        if (!std::exchange(moved, true))
            QVERIFY(tree.moveRows(parentNamed(tree, from), first, 1, parentNamed(tree, to), destination));
    };
    // The tree is the context object, so the connection ends with it and the lambda's references
    // to local variables are not used afterwards.
    if (whenAnnounced)
        connect(m_proxy, &QAbstractItemModel::rowsAboutToBeRemoved, &tree, move);
    else
        connect(m_proxy, &QAbstractItemModel::rowsRemoved, &tree, move);
    // Slots run in the order they were connected, so the log reads the proxy after the tree has
    // made its move.
    SignalLog log(m_proxy);

    QVERIFY(m_proxy->RemoveModel(&tree));
    QVERIFY(moved);
    QCOMPARE(log.lines, QStringList(QStringLiteral("rowsRemoved top 3..4: a|a1 b|b1 c|c1 d|d1 e|e1")));
    QCOMPARE(e.row(), 4);
    QCOMPARE(checkBothWays(*m_proxy), 10);
}

void tst_Combination_Model::followsSourceColumnMoves_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("withSecondSource");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("cellAfter");
    QTest::addColumn<QStringList>("log");

    // The proxy shows two columns; a cell's persistent index reads cellAfter after the move, empty when dropped.
    QTest::newRow("under a parent of one source") << "a{x|x1|x2 y|y1|y2}|a1" << true << "a" << 0 << 2 << "x"
                                                  << "x" << QStringList { "columnsMoved a 0..0 to a 2: a{x1|x y1|y}|a1 d|d1 e|e1" };
    // With a single source, its top-level columns are the proxy's own, so a move can be passed on
    // as a move.
    QTest::newRow("at the top level of the only source") << "p|p1|p2 q|q1|q2" << false << "top" << 1 << 0 << "p"
                                                         << "p" << QStringList { "columnsMoved top 1..1 to top 0: p1|p q1|q" };
    QTest::newRow("a subtree under a moved cell of the only source") << "a{x|x1}|a1|a2 b|b1|b2" << false << "top" << 1 << 0 << "x"
                                                                     << "x" << QStringList { "columnsMoved top 1..1 to top 0: a1|a{x|x1} b1|b" };
    // The proxy's top-level columns are shared with d and e, which don't move, so the cells are
    // announced as changed. The index stays in column 0 and now reads p1.
    QTest::newRow("at the top level beside another source") << "p|p1|p2 q|q1|q2" << true << "top" << 1 << 0 << "p"
                                                            << "p1" << QStringList { "dataChanged: p1|p q1|q d|d1 e|e1" };
    // p leaves for column 2, outside the proxy, and p2 comes into view. No pair of proxy columns
    // describes that as a move, so it is a data change.
    QTest::newRow("across the proxy's last column") << "p|p1|p2 q|q1|q2" << false << "top" << 0 << 3 << "p"
                                                    << "p1" << QStringList { "dataChanged: p1|p2 q1|q2" };
    // Columns 2 and 3 are both out of sight, so the proxy stays silent.
    QTest::newRow("past the proxy's columns") << "p|p1|p2|p3 q|q1|q2|q3" << false << "top" << 3 << 2 << "p"
                                              << "p" << QStringList();
    // The second source rules out a column move, and a data change can't tell that x now hangs
    // under another cell. That leaves a reset, which drops the index to x.
    QTest::newRow("a shown subtree under a moved cell") << "a{x|x1}|a1 b|b1" << true << "top" << 0 << 2 << "x"
                                                        << "" << QStringList { "modelReset: a1|a{x|x1} b1|b d|d1 e|e1" };
}

void tst_Combination_Model::followsSourceColumnMoves()
{
    QFETCH(QString, rows);
    QFETCH(bool, withSecondSource);
    QFETCH(QString, parent);
    QFETCH(int, first);
    QFETCH(int, destination);
    QFETCH(QString, cell);

    MovableTree tree(rows);
    QAbstractItemModelTester treeTester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(&tree);
    if (withSecondSource)
        m_proxy->AddModel(m_second);
    // The text is not needed; the call makes the proxy answer for each level before the move.
    cellTree(*m_proxy);
    QPersistentModelIndex followed;
    for (const QPersistentModelIndex& index : everyCell(*m_proxy)) {
        if (index.data().toString() == cell)
            followed = index;
    }
    QVERIFY(followed.isValid());
    SignalLog log(m_proxy);

    QVERIFY(tree.moveColumns(parentNamed(tree, parent), first, 1, parentNamed(tree, parent), destination));
    QTEST(log.lines, "log");
    // A dropped index gives no data, which reads as the empty text expected in the reset case.
    QTEST(followed.data().toString(), "cellAfter");
    QVERIFY(checkBothWays(*m_proxy) > 0);
    m_proxy->RemoveModel(&tree);
}

void tst_Combination_Model::sourceColumnChangesMoveData()
{
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(m_first);
    ProxySpies spies(m_proxy);
    m_first->insertColumn(0, { new QStandardItem(QStringLiteral("0")), new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("2")) });
    // The proxy's width is set by SetColumnCount, not by its sources, so the new source column
    // only shifts what the two columns show.
    QCOMPARE(spies.columnsInserted.count(), 0);
    QVERIFY(spies.dataChanged.count() >= 1);
    QCOMPARE(rowText(*m_proxy, 1), QStringLiteral("1|b"));

    m_first->removeColumns(0, 2);
    // The source is down to its last column, so the proxy's second column has no cell behind it
    // and shows nothing.
    QCOMPARE(rowText(*m_proxy, 1), QStringLiteral("b1|"));
    QCOMPARE(m_proxy->columnCount(), 2);
    QCOMPARE(checkBothWays(*m_proxy), 3);
}

void tst_Combination_Model::columnCountChangesAreAnnounced()
{
    ProxySpies spies(m_proxy);
    m_proxy->SetColumnCount(3);
    QCOMPARE(spies.columnsInserted.count(), 1);
    QCOMPARE(range(spies.columnsInserted), QStringLiteral("0..2"));
    m_proxy->AddModel(m_first);
    m_proxy->SetColumnCount(1);
    QCOMPARE(spies.columnsRemoved.count(), 1);
    QCOMPARE(range(spies.columnsRemoved), QStringLiteral("1..2"));
    QCOMPARE(rowText(*m_proxy, 0), QStringLiteral("a"));
    // Setting the count it already has announces nothing.
    m_proxy->SetColumnCount(1);
    QCOMPARE(spies.columnsInserted.count() + spies.columnsRemoved.count(), 2);
}

void tst_Combination_Model::removingRootRowsDetachesSources()
{
    QStandardItemModel root(0, 1);
    fillRows(root, QStringLiteral("r1 r2"));
    Combination_Model proxy;
    proxy.SetRootModel(&root);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.AddModel(m_first);

    ProxySpies spies(&proxy);
    root.removeRow(0);
    // The proxy shows the first root row only. With r2 moving up into its place, the row stays,
    // along with the sources below it.
    QCOMPARE(spies.rowsRemoved.count(), 0);
    QCOMPARE(rowText(proxy, 0), QStringLiteral("r2"));
    QCOMPARE(proxy.rowCount(proxy.index(0, 0)), 3);

    root.removeRow(0);
    QCOMPARE(spies.rowsRemoved.count(), 1);
    QCOMPARE(proxy.rowCount(), 0);
    // Losing the last root row leaves the sources nowhere to hang, so the proxy lets go of them.
    QCOMPARE(proxy.GetModelCount(), 0);
    const int before = spies.total();
    fillRows(*m_first, QStringLiteral("late"));
    m_first->item(0)->setText(QStringLiteral("changed"));
    // Changes in the former source no longer arrive, neither a new row nor a new text.
    QCOMPARE(spies.total(), before);

    fillRows(root, QStringLiteral("back"));
    QCOMPARE(spies.rowsInserted.count(), 1);
    // The returning root row has no rows below it: the sources are not attached again by
    // themselves.
    QCOMPARE(treeText(proxy), QStringLiteral("back"));
}

void tst_Combination_Model::rootModelDeletionResets()
{
    auto* root = new QStandardItemModel(0, 2);
    fillRows(*root, QStringLiteral("root"));
    Combination_Model proxy;
    proxy.SetRootModel(root);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.AddModel(m_first);
    ProxySpies spies(&proxy);

    QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnRootModelDestroyed---");
    delete root;
    QCOMPARE(spies.reset.count(), 1);
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    QCOMPARE(proxy.GetModelCount(), 0);
    QStandardItemModel late;
    // Even after its root model is gone, the proxy doesn't accept another one.
    proxy.SetRootModel(&late);
    QVERIFY(proxy.GetRootModel() != &late);
}

void tst_Combination_Model::clearingCutsEveryConnection()
{
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(m_first);
    ProxySpies spies(m_proxy);
    // Called by name through the meta-object system; QVERIFY fails if no method of that name can
    // be invoked.
    QVERIFY(QMetaObject::invokeMethod(m_proxy, "OnClearMapping"));
    QCOMPARE(spies.reset.count(), 1);
    QCOMPARE(m_proxy->rowCount(), 0);

    fillRows(*m_first, QStringLiteral("late"));
    m_first->removeRow(0);
    m_first->item(0)->setText(QStringLiteral("changed"));
    m_first->sort(0);
    // The one signal is the reset itself: the insertion, removal, text change and sort in the
    // source added none.
    QCOMPARE(spies.total(), 1);
    QVERIFY(m_proxy->AddModel(m_first));
    // The steps while detached turned a b c into "changed c late" and then sorted it. The source
    // is accepted without setting the columns again, so clearing keeps them.
    QCOMPARE(treeText(*m_proxy), QStringLiteral("c changed late"));
}

void tst_Combination_Model::writesAndHeadersReachTheSources()
{
    m_proxy->SetColumnCount(2);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    QVERIFY(m_proxy->setHeaderData(1, Qt::Horizontal, QStringLiteral("Value")));
    // A header written to the proxy goes to each stacked source, not just to the first.
    QCOMPARE(m_first->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(m_second->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(m_proxy->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QVERIFY(!m_proxy->setHeaderData(5, Qt::Horizontal, QStringLiteral("none")));

    QVERIFY(m_proxy->setData(m_proxy->index(4, 1), QStringLiteral("e2")));
    QCOMPARE(m_second->item(1, 1)->text(), QStringLiteral("e2"));
}

void tst_Combination_Model::removesAndDeletesModels()
{
    m_proxy->SetColumnCount(1);
    m_proxy->AddModel(m_first);
    m_proxy->AddModel(m_second);
    auto* owned = new QStandardItemModel;
    fillRows(*owned, QStringLiteral("o"));
    // Turns null when the model is destroyed, which shows that DeleteModel deletes the source and
    // doesn't just take it out.
    QPointer<QStandardItemModel> watch(owned);
    m_proxy->AddModel(owned);

    QVERIFY(m_proxy->RemoveModel(m_first));
    QVERIFY(!m_proxy->RemoveModel(m_first));
    QCOMPARE(treeText(*m_proxy), QStringLiteral("d e o"));
    QVERIFY(m_proxy->DeleteModel(owned));
    QVERIFY(watch.isNull());
    // Starts with a model that is no longer stacked, to show that GetAllModels replaces the
    // contents instead of appending.
    QVector<QAbstractItemModel*> models { m_first };
    m_proxy->GetAllModels(models);
    QCOMPARE(models, QVector<QAbstractItemModel*>({ m_second }));
    m_proxy->RemoveAllModels();
    QCOMPARE(m_proxy->rowCount(), 0);
    // Removal leaves the source and its rows alone, and cleanup still has to delete it.
    QCOMPARE(m_second->rowCount(), 2);
}

// Runs with a core application and no display connection, which is enough because the tests create
// models but no widgets.
QTEST_GUILESS_MAIN(tst_Combination_Model)
#include "tst_Combination_Model.moc"
