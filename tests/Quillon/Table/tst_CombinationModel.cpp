/*
 * Checks kelui::CombinationModel, which shows the rows of several source models one after another
 * by keeping copies of their items. Changes in a source must come through to the copies, and
 * SetSourceData() takes the way back: it writes to the source, whose change then refreshes the
 * copy. Combined adds no behaviour, and a QAbstractItemModelTester checks the combining model as
 * it changes. Expected trees are compared as text, and the mapping checks rest on row offsets:
 * m_first starts with two rows, so behind it row r of m_second is combined row r + 2.
 */
#include "ModelText.h"
#include "Table/CombinationModel.h"
#include "Table/ItemDataRole.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// The combining model is a base for derived models; this one opens its protected interface.
class Combined : public kelui::CombinationModel {
public:
    using kelui::CombinationModel::GetAllModels;
    using kelui::CombinationModel::GetModel;
    using kelui::CombinationModel::GetSourceModel;
    using kelui::CombinationModel::MapFromSource;
    using kelui::CombinationModel::MapToSource;
    using kelui::CombinationModel::RemoveAllModels;
    using kelui::CombinationModel::RemoveModel;
    using kelui::CombinationModel::sort;
};

}

class tst_CombinationModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void copiesSourcesOneAfterAnother();
    void insertsInFrontAndRefuses();
    void copiesInsertedRowsWithChildren();
    void removesCopiesBeforeTheSource();
    void followsDataChangesAndRemovedRoles();
    void writesThroughToTheSource();
    void dropsDeletedSources();
    void followsResetsAndSorting();
    void rootIndexIsFixedOnceSourcesArePresent();
    void mapsBothWaysUnderARootIndex();
    void receiversOfTheComingModel_data();
    void receiversOfTheComingModel();

private:
    Combined* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    // One source is the toolkit's own model class, the other a plain QStandardItemModel, so both
    // kinds run through the same tests.
    kelui::StandardItemModel* m_first = nullptr;
    QStandardItemModel* m_second = nullptr;
};

void tst_CombinationModel::init()
{
    m_model = new Combined;
    m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_first = new kelui::StandardItemModel;
    m_second = new QStandardItemModel;
    fillRows(*m_first, QStringLiteral("a|a1|a2 b|b1|b2"));
    fillRows(*m_second, QStringLiteral("c|c1|c2 d|d1|d2 e|e1|e2"));
}

// The combining model goes before its sources, so it has no removals to follow. A test that
// deletes one of these objects itself sets the pointer to null, and deleting null does nothing.
void tst_CombinationModel::cleanup()
{
    delete m_tester;
    delete m_model;
    delete m_first;
    delete m_second;
}

void tst_CombinationModel::copiesSourcesOneAfterAnother()
{
    fillRows(*m_first, QStringLiteral("a-1"), m_first->item(0));
    QSignalSpy inserting(m_model, &kelui::CombinationModel::SignalModelAboutToBeInserted);
    QSignalSpy inserted(m_model, &kelui::CombinationModel::SignalModelInserted);
    QVERIFY(m_model->AddModel(m_first));
    QVERIFY(m_model->AddModel(m_second));

    QCOMPARE(inserting.count(), 2);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(treeText(*m_model), QStringLiteral("a{a-1} b c d e"));
    QCOMPARE(rowText(*m_model, 3), QStringLiteral("d|d1|d2"));
    // Combined row 3 less the two rows of m_first is row 1 of m_second.
    QCOMPARE(m_model->MapToSource(m_model->index(3, 2)), m_second->index(1, 2));
    QCOMPARE(m_model->MapFromSource(m_second->index(1, 2)), m_model->index(3, 2));
    QCOMPARE(m_model->GetSourceModel(m_model->index(3, 0)), m_second);
    QCOMPARE(m_model->GetModel(1), m_second);
    QCOMPARE(m_model->GetModel(2), nullptr);
    QCOMPARE(m_model->MapToSource(m_model->index(0, 0, m_model->index(0, 0))), m_first->index(0, 0, m_first->index(0, 0)));
}

void tst_CombinationModel::insertsInFrontAndRefuses()
{
    m_model->AddModel(m_second);
    QVERIFY(m_model->InsertModel(0, m_first));
    QCOMPARE(treeText(*m_model), QStringLiteral("a b c d e"));
    // Refused without change: a model already present, a position beyond the two sources, and
    // null. The model made for the second of these calls has m_model as its parent, which deletes
    // it.
    QVERIFY(!m_model->InsertModel(0, m_first));
    QVERIFY(!m_model->InsertModel(3, new QStandardItemModel(m_model)));
    QVERIFY(!m_model->AddModel(nullptr));

    Combined filled;
    filled.appendRow(new QStandardItem(QStringLiteral("own")));
    QVERIFY(!filled.AddModel(m_first));
}

void tst_CombinationModel::copiesInsertedRowsWithChildren()
{
    m_model->AddModel(m_first);
    m_model->AddModel(m_second);
    // Two cells for a three-column source: the missing third cell reads as empty in the copy,
    // hence "x|x1|".
    QList<QStandardItem*> row { new QStandardItem(QStringLiteral("x")), new QStandardItem(QStringLiteral("x1")) };
    row.first()->appendRow(new QStandardItem(QStringLiteral("x-child")));
    m_second->insertRow(1, row);
    m_second->insertRow(2, { new QStandardItem(QStringLiteral("y")) });
    QCOMPARE(treeText(*m_model), QStringLiteral("a b c x{x-child} y d e"));
    QCOMPARE(rowText(*m_model, 3), QStringLiteral("x|x1|"));
    // Source row 3 is "d" after both insertions, and 2 + 3 gives combined row 5.
    QCOMPARE(m_model->MapFromSource(m_second->index(3, 1)), m_model->index(5, 1));

    fillRows(*m_first, QStringLiteral("b-1|q"), m_first->item(1));
    QCOMPARE(treeText(*m_model), QStringLiteral("a b{b-1} c x{x-child} y d e"));
    QCOMPARE(rowText(*m_model, 0, m_model->index(1, 0)), QStringLiteral("b-1|q"));
}

// The copies must go while the source still holds its rows; the lambda notes the source's row
// count at that moment, which has to be 3 and not 1. Source rows 0 to 1 are combined rows 2 to 3,
// removed as one range. A count left at -1 would mean that the signal never came.
void tst_CombinationModel::removesCopiesBeforeTheSource()
{
    m_model->AddModel(m_first);
    m_model->AddModel(m_second);
    int sourceRowsWhenRemoved = -1;
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [&] { sourceRowsWhenRemoved = m_second->rowCount(); });
    QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
    m_second->removeRows(0, 2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(0).at(2).toInt(), 3);
    QCOMPARE(sourceRowsWhenRemoved, 3);
    QCOMPARE(treeText(*m_model), QStringLiteral("a b e"));
    QCOMPARE(m_model->MapFromSource(m_second->index(0, 0)), m_model->index(2, 0));
}

void tst_CombinationModel::followsDataChangesAndRemovedRoles()
{
    m_model->AddModel(m_first);
    m_model->AddModel(m_second);
    m_first->item(1, 2)->setText(QStringLiteral("changed"));
    m_second->item(2, 1)->setData(QStringLiteral("tip"), Qt::ToolTipRole);
    QCOMPARE(rowText(*m_model, 1), QStringLiteral("b|b1|changed"));
    QCOMPARE(m_model->index(4, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("tip"));

    m_first->setData(m_first->index(0, 1), QStringLiteral("marked"), Qt::UserRole);
    QCOMPARE(m_model->index(0, 1).data(Qt::UserRole).toString(), QStringLiteral("marked"));
    // Setting an invalid QVariant takes the role away from the source item; the copy must lose it
    // too instead of keeping "marked".
    m_first->setData(m_first->index(0, 1), QVariant(), Qt::UserRole);
    QVERIFY(!m_model->index(0, 1).data(Qt::UserRole).isValid());
}

void tst_CombinationModel::writesThroughToTheSource()
{
    m_model->AddModel(m_first);
    m_model->AddModel(m_second);
    QVERIFY(m_model->SetSourceData(m_model->index(2, 2), QStringLiteral("c-two"), Qt::EditRole));
    QCOMPARE(m_second->item(0, 2)->text(), QStringLiteral("c-two"));
    QCOMPARE(rowText(*m_model, 2), QStringLiteral("c|c1|c-two"));

    // Through a combining model that is itself a source.
    Combined outer;
    outer.AddModel(m_model);
    // The write passes through m_model to m_first, and the change comes back up through both
    // levels of copies.
    QVERIFY(outer.SetSourceData(outer.index(0, 1), QStringLiteral("a-one"), Qt::EditRole));
    QCOMPARE(m_first->item(0, 1)->text(), QStringLiteral("a-one"));
    QCOMPARE(outer.index(0, 1).data().toString(), QStringLiteral("a-one"));
    outer.RemoveAllModels();
}

void tst_CombinationModel::dropsDeletedSources()
{
    auto* middle = new QStandardItemModel;
    fillRows(*middle, QStringLiteral("m1 m2"));
    m_model->AddModel(m_first);
    m_model->AddModel(middle);
    m_model->AddModel(m_second);
    QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
    // The two rows of middle stand at 2 and 3; once they are gone, in one removal, m_second moves
    // from row 4 up to row 2.
    delete middle;
    QCOMPARE(removed.count(), 1);
    QCOMPARE(treeText(*m_model), QStringLiteral("a b c d e"));
    QCOMPARE(m_model->MapFromSource(m_second->index(0, 0)), m_model->index(2, 0));

    QVERIFY(m_model->RemoveModel(m_first));
    QVERIFY(!m_model->RemoveModel(m_first));
    QCOMPARE(treeText(*m_model), QStringLiteral("c d e"));
    QVector<QStandardItemModel*> models;
    m_model->GetAllModels(models);
    QCOMPARE(models, QVector<QStandardItemModel*>({ m_second }));
}

void tst_CombinationModel::followsResetsAndSorting()
{
    m_model->AddModel(m_first);
    m_model->AddModel(m_second);
    // Sorting reorders the source without inserting or removing rows, so the copies must be
    // brought into the new order "e d c" and the mapping with them.
    m_second->sort(0, Qt::DescendingOrder);
    QCOMPARE(treeText(*m_model), QStringLiteral("a b e d c"));
    QCOMPARE(m_model->MapToSource(m_model->index(2, 0)), m_second->index(0, 0));

    // An emptied source keeps its place in the list: the row added afterwards appears in front
    // again.
    m_first->clear();
    QCOMPARE(treeText(*m_model), QStringLiteral("e d c"));
    fillRows(*m_first, QStringLiteral("f"));
    QCOMPARE(treeText(*m_model), QStringLiteral("f e d c"));

    // sort() on the combining model leaves the rows as their sources order them; real sorting
    // would have given "c d e f".
    m_model->sort(0);
    QCOMPARE(treeText(*m_model), QStringLiteral("f e d c"));
}

// The copies hang under an item of the model's own here. Once a source is present SetRootIndex()
// changes nothing, so the later row still lands under "root".
void tst_CombinationModel::rootIndexIsFixedOnceSourcesArePresent()
{
    m_model->appendRow(new QStandardItem(QStringLiteral("root")));
    m_model->SetRootIndex(m_model->index(0, 0));
    m_model->AddModel(m_first);
    m_model->SetRootIndex(QModelIndex());
    QCOMPARE(m_model->RootIndex(), m_model->index(0, 0));
    fillRows(*m_first, QStringLiteral("late"));
    QCOMPARE(treeText(*m_model), QStringLiteral("root{a b late}"));
}

void tst_CombinationModel::mapsBothWaysUnderARootIndex()
{
    m_model->appendRow(new QStandardItem(QStringLiteral("root")));
    m_model->SetRootIndex(m_model->index(0, 0));
    m_model->AddModel(m_first);
    m_model->AddModel(m_second);
    const QModelIndex root = m_model->RootIndex();
    QCOMPARE(m_model->rowCount(root), 5);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QModelIndex copy = m_model->index(row, column, root);
            const QModelIndex source = m_model->MapToSource(copy);
            QVERIFY(source.isValid());
            QCOMPARE(source.data(), copy.data());
            QCOMPARE(m_model->MapFromSource(source), copy);
        }
    }
    // The root item is the model's own and has no source, so mapping it gives an invalid index and
    // SetSourceData() writes to the item itself.
    QVERIFY(!m_model->MapToSource(root).isValid());
    QCOMPARE(m_model->GetSourceModel(root), nullptr);
    QVERIFY(m_model->SetSourceData(root, QStringLiteral("own root"), Qt::EditRole));
    QCOMPARE(root.data().toString(), QStringLiteral("own root"));
}

// inserted is the expected result of AddModel(m_first), rows the tree afterwards. The result is
// false if the receiver has itself inserted or deleted m_first, true if it touched another model.
// With "x" put in front, m_first still goes last: "x c d e a b".
void tst_CombinationModel::receiversOfTheComingModel_data()
{
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("inserted");
    QTest::addColumn<QString>("rows");

    QTest::newRow("inserts that model itself") << QStringLiteral("insert it") << false << QStringLiteral("a b c d e");
    QTest::newRow("inserts another model in front") << QStringLiteral("insert another") << true << QStringLiteral("x c d e a b");
    QTest::newRow("deletes that model") << QStringLiteral("delete it") << false << QStringLiteral("c d e");
    QTest::newRow("deletes the model there before") << QStringLiteral("delete the other") << true << QStringLiteral("a b");
}

// A receiver of the report that m_first is coming, to be added behind m_second, changes the list
// first: each model's rows are there once, and the added ones behind those already there.
void tst_CombinationModel::receiversOfTheComingModel()
{
    QFETCH(QString, receiver);
    QFETCH(bool, inserted);
    QFETCH(QString, rows);
    QStandardItemModel other;
    fillRows(other, QStringLiteral("x"));
    m_model->AddModel(m_second);
    bool answered = false;
    connect(m_model, &kelui::CombinationModel::SignalModelAboutToBeInserted, m_model, [&](QStandardItemModel* coming) {
        // Reacts once, to m_first alone. The nested InsertModel() call may report the same model
        // again, and exchange() stops the receiver from answering it a second time.
        if (coming != m_first || std::exchange(answered, true))
            return;
        if (receiver == QLatin1String("insert it")) {
            m_model->InsertModel(0, coming);
        } else if (receiver == QLatin1String("insert another")) {
            m_model->InsertModel(0, &other);
        } else if (receiver == QLatin1String("delete it")) {
            delete m_first;
            m_first = nullptr;
        } else {
            delete m_second;
            m_second = nullptr;
        }
    });

    QCOMPARE(m_model->AddModel(m_first), inserted);

    QCOMPARE(treeText(*m_model), rows);
    QVector<QStandardItemModel*> models;
    m_model->GetAllModels(models);
    for (QStandardItemModel* model : qAsConst(models))
        QCOMPARE(models.count(model), 1);
    // The rows follow their sources from now on.
    if (m_first) {
        fillRows(*m_first, QStringLiteral("f"));
        QVERIFY(treeText(*m_model).contains(QLatin1String("a b f")));
    }
    // The lambda refers to locals and other may still be a source, so the model is destroyed while
    // they exist. The tester goes first as it watches the model, and the null pointers keep
    // cleanup() from deleting twice.
    delete m_tester;
    m_tester = nullptr;
    delete m_model;
    m_model = nullptr;
}

QTEST_GUILESS_MAIN(tst_CombinationModel)
#include "tst_CombinationModel.moc"
