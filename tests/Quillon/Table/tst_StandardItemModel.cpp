/*
 * Checks an item class whose override roles change what data() returns, a model that creates such
 * items and adds keyword painting, role mapping and bulk removal, and a combo box model that
 * starts with an "All" row. The item tests work on single items without a model. The model tests
 * fill rows from a short text, where spaces part the rows and bars part the cells, and read the
 * results back through indexes. Pixmaps and palettes take part, so the tests run under a GUI
 * application.
 */
#include "ModelText.h"
#include "Table/ComboBoxModel.h"
#include "Table/ItemDataRole.h"
#include "Table/StandardItem.h"
#include "Table/StandardItemModel.h"

#include <QAbstractItemModelTester>
#include <QPalette>
#include <QtTest>

using kelui::StandardItem;
using kelui::StandardItemModel;

class tst_StandardItemModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayAndDecorationOverrides();
    void enabledStateGreysTheText();
    void copiesAndClonesKeepTheType();
    void setItemDataWritesEveryRole();
    void modelMakesStandardItems();
    void keywordsPaintMatchingCells_data();
    void keywordsPaintMatchingCells();
    void keyMappingRedirectsData();
    void removingARoleIsAnnounced();
    void removesAllRowsAtOnce();
    void comboBoxModelLeadsWithAll();
};

void tst_StandardItemModel::displayAndDecorationOverrides()
{
    StandardItem item(QStringLiteral("t"));
    item.setData(QStringLiteral("u"), kelui::DisplayOverrideRole);
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("u"));
    // The qualified call skips the override and shows that the item's own text is still stored
    // underneath. That is why clearing the override role below brings "t" back.
    QCOMPARE(item.QStandardItem::data(Qt::DisplayRole).toString(), QStringLiteral("t"));
    item.setData(QVariant(), kelui::DisplayOverrideRole);
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("t"));

    QPixmap pixmap(2, 2);
    pixmap.fill(Qt::green);
    item.setData(pixmap, kelui::DecorationOverrideRole);
    // The item has no decoration of its own, so the pixmap can come only from the override role.
    QCOMPARE(item.data(Qt::DecorationRole).userType(), int(QMetaType::QPixmap));
}

void tst_StandardItemModel::enabledStateGreysTheText()
{
    StandardItem item(QStringLiteral("t"));
    item.setForeground(Qt::blue);
    const Qt::ItemFlags ownFlags = item.flags();

    item.SetEnabled(false);
    // The enabled state is kept as a number in a role of its own. The real item flags stay as they
    // were, so the item merely looks disabled.
    QCOMPARE(item.data(kelui::StandardItemFlagsRole), QVariant(0));
    QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>(), QPalette().brush(QPalette::Disabled, QPalette::WindowText));
    QCOMPARE(item.flags(), ownFlags);

    item.SetEnabled(true);
    QCOMPARE(item.data(kelui::StandardItemFlagsRole), QVariant(32));
    // The item's own blue is back, so greying the text must not lose the foreground that was set
    // before.
    QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));

    // Enabling an item that was never disabled must still write the role.
    StandardItem fresh;
    fresh.SetEnabled(true);
    QCOMPARE(fresh.data(kelui::StandardItemFlagsRole), QVariant(32));
}

void tst_StandardItemModel::copiesAndClonesKeepTheType()
{
    StandardItem item(QStringLiteral("t"));
    item.setData(QStringLiteral("u"), kelui::DisplayOverrideRole);
    item.setEditable(false);
    // clone() hands over ownership, so the scoped pointer deletes the copy. A subclass that did
    // not reimplement clone() would yield a plain QStandardItem and fail the cast below.
    QScopedPointer<QStandardItem> clone(item.clone());
    QVERIFY(dynamic_cast<StandardItem*>(clone.data()));
    QCOMPARE(clone->data(Qt::DisplayRole).toString(), QStringLiteral("u"));
    QCOMPARE(clone->flags(), item.flags());

    StandardItem assigned;
    assigned = item;
    QCOMPARE(assigned.data(Qt::DisplayRole).toString(), QStringLiteral("u"));
}

void tst_StandardItemModel::setItemDataWritesEveryRole()
{
    StandardItem item;
    QVERIFY(item.SetItemData({ { Qt::DisplayRole, QStringLiteral("text") }, { Qt::UserRole, 7 } }));
    QCOMPARE(item.text(), QStringLiteral("text"));
    QCOMPARE(item.data(Qt::UserRole), QVariant(7));
}

void tst_StandardItemModel::modelMakesStandardItems()
{
    StandardItemModel model;
    QAbstractItemModelTester tester(&model);
    model.setColumnCount(2);
    model.insertRows(0, 1);
    // The cell has no item yet, and the write makes the model create one. It has to be a
    // StandardItem, because a plain item would ignore the override role used below.
    model.setData(model.index(0, 1), QStringLiteral("cell"));
    QVERIFY(dynamic_cast<StandardItem*>(model.itemFromIndex(model.index(0, 1))));
    model.setData(model.index(0, 1), QStringLiteral("shown"), kelui::DisplayOverrideRole);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("shown"));
}

void tst_StandardItemModel::keywordsPaintMatchingCells_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("paintedRows");
    QTest::newRow("two keywords in any case") << QStringList { QStringLiteral("cam"), QStringLiteral("NVR") } << "Camera-1 nvr-2 CAM-3";
    // A null string is contained in any text, so without the skip every row would be painted.
    QTest::newRow("null keyword skipped") << QStringList { QString(), QStringLiteral("door") } << "door";
    QTest::newRow("no keywords") << QStringList() << "";
}

void tst_StandardItemModel::keywordsPaintMatchingCells()
{
    QFETCH(QStringList, keywords);
    StandardItemModel model;
    QAbstractItemModelTester tester(&model);
    fillRows(model, QStringLiteral("Camera-1 nvr-2 door CAM-3 gate"));
    // The keywords belong to the column and are stored in its header. In the case without keywords
    // the role stays unset.
    if (!keywords.isEmpty())
        model.setHeaderData(0, Qt::Horizontal, keywords, kelui::FilterKeywordsRole);

    QStringList painted;
    for (int row = 0; row < model.rowCount(); ++row) {
        // An unpainted cell gives no colour, which converts to an invalid QColor and differs from
        // the highlight.
        if (model.index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(220, 82, 82))
            painted << model.index(row, 0).data().toString();
    }
    QTEST(painted.join(QLatin1Char(' ')), "paintedRows");
}

void tst_StandardItemModel::keyMappingRedirectsData()
{
    StandardItemModel model;
    QAbstractItemModelTester tester(&model);
    fillRows(model, QStringLiteral("a|1 b|2"));
    model.setData(model.index(1, 1), QStringLiteral("note"), Qt::UserRole);
    // A mapping names the column and role being read, then the column and role of the same row
    // that answer instead.
    model.AddMapping(0, Qt::ToolTipRole, 1, Qt::UserRole);
    // Column -1 applies the mapping to whichever column is read, so both cells of row 1 show the
    // "2" of column 1.
    model.AddMapping(-1, Qt::DisplayRole, 1, Qt::DisplayRole);
    QCOMPARE(rowText(model, 1), QStringLiteral("2|2"));
    QCOMPARE(model.index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("note"));
}

void tst_StandardItemModel::removingARoleIsAnnounced()
{
    StandardItemModel model;
    fillRows(model, QStringLiteral("a"));
    QSignalSpy removed(&model, &StandardItemModel::SignalRemoveKeyRole);
    QVERIFY(removed.isValid());

    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::UserRole));
    QCOMPARE(removed.count(), 0);
    // Writing an invalid variant removes the role, and that alone is announced; the valid write
    // above emits nothing.
    model.setData(model.index(0, 0), QVariant(), Qt::UserRole);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(removed.at(0).at(1).toInt(), int(Qt::UserRole));
    QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
}

void tst_StandardItemModel::removesAllRowsAtOnce()
{
    StandardItemModel model;
    QAbstractItemModelTester tester(&model);
    fillRows(model, QStringLiteral("a|1 b|2 c|3"));
    model.setHorizontalHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Value") });
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.OnRemoveAllRows();
    // Three rows leave in one signal, not one signal per row. Columns and header labels survive,
    // which QStandardItemModel::clear() would not allow.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // With no rows left, another call must not announce a removal.
    model.OnRemoveAllRows();
    QCOMPARE(removed.count(), 1);
}

void tst_StandardItemModel::comboBoxModelLeadsWithAll()
{
    kelui::ComboBoxModel model;
    QAbstractItemModelTester tester(&model);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    const QModelIndex all = model.index(0, 0);
    QCOMPARE(all.data().toString(), QStringLiteral("All"));
    QCOMPARE(all.data(Qt::ToolTipRole).toString(), QStringLiteral("All"));
    QCOMPARE(all.data(kelui::ItemKeyRole), QVariant(0));
    QVERIFY(!(model.flags(all) & Qt::ItemIsEditable));

    QStandardItemModel cameras;
    fillRows(cameras, QStringLiteral("one two three"));
    QVERIFY(model.AddComboBoxModel(&cameras));
    QCOMPARE(treeText(model), QStringLiteral("All one two three"));
    QVERIFY(!model.AddComboBoxModel(nullptr));
    // The source is detached while it still exists: cameras is declared after model and is
    // therefore destroyed first.
    QVERIFY(model.RemoveModel(&cameras));
}

QTEST_MAIN(tst_StandardItemModel)
#include "tst_StandardItemModel.moc"
