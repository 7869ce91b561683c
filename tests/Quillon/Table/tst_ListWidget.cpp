/*
 * Checks a list whose rows can carry widgets, called cells, and which must keep its record of them
 * right however they come and go. Cells are added and removed through the list's own calls, then
 * rows, items and widgets are taken away through QListWidget, the model or a plain delete. Spies
 * on countChanged show whether a change was announced and with which count. A removed widget may
 * be deleted only later by the event loop, so tests hold such widgets in QPointer and wait with
 * QTRY_VERIFY.
 */
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Table/ListWidget.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

using kelui::CellListWidget;

// QListWidget's and the model's own ways of taking rows away, behind the toolkit's back.
enum class QtRemoval { Clear, DeleteTakenItem, KeepTakenItem, DeleteItem, ModelRemoveRows };
Q_DECLARE_METATYPE(QtRemoval)

// QListWidget's own ways of taking a widget off its item, which leave the item in its row.
enum class QtWidgetChange { RemoveItemWidget, SetOtherWidget, SetOtherWidgetOnceTheOldIsGone };
Q_DECLARE_METATYPE(QtWidgetChange)

// How the caller's own item came to its row.
enum class PlainRow { Made, TakenAndAddedAgain };
Q_DECLARE_METATYPE(PlainRow)

namespace {

// Made without a parent, so the label is the caller's until a list takes it in.
QLabel* cell(const QString& text) { return new QLabel(text); }

// Reads the rows through QListWidget and not through cellList(), so it shows what really sits in
// each row, independent of the record of cells. A row without a label gives "-".
QStringList rowTexts(const CellListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        const auto* label = qobject_cast<QLabel*>(list.itemWidget(list.item(row)));
        texts << (label ? label->text() : QStringLiteral("-"));
    }
    return texts;
}

const QSize rowSize(120, 24);

}

class tst_ListWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usesTheToolkitsScrollBars();
    void addsEachWidgetOnce();
    void addCellsAnnouncesOnce();
    void insertsAtARowAndRefusesDuplicates();
    void removesCells();
    void ignoresWhatIsNotACell();
    void clearsOnlyWithCells();
    void forgetsCellsDeletedElsewhere();
    void forgetsCellsRemovedThroughQt_data();
    void forgetsCellsRemovedThroughQt();
    void keepsTheRowWhenQtTakesItsWidget_data();
    void keepsTheRowWhenQtTakesItsWidget();
    void plainRowsWidgetIsNoCell_data();
    void plainRowsWidgetIsNoCell();
    void passesItemSignalsOnWithTheCell();
};

void tst_ListWidget::usesTheToolkitsScrollBars()
{
    kelui::ListWidget list;
    QVERIFY(qobject_cast<kelui::HorScrollBar*>(list.horizontalScrollBar()));
    QVERIFY(qobject_cast<kelui::VerScrollBar*>(list.verticalScrollBar()));
}

void tst_ListWidget::addsEachWidgetOnce()
{
    CellListWidget list;
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    QLabel* a = cell(QStringLiteral("a"));
    QVERIFY(list.addCell(a, rowSize));
    // The second call is refused: no second row and no second signal.
    QVERIFY(!list.addCell(a, rowSize));
    QCOMPARE(list.count(), 1);
    QCOMPARE(counts.count(), 1);
    QVERIFY(list.contains(a));
    QCOMPARE(list.item(0)->sizeHint(), rowSize);
    // The item stays without text, since the view would paint it underneath the widget.
    QCOMPARE(list.item(0)->text(), QString());
}

void tst_ListWidget::addCellsAnnouncesOnce()
{
    CellListWidget list;
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    QLabel* a = cell(QStringLiteral("a"));
    // Four entries with one repeated make three rows, announced by one signal that carries the
    // final count.
    list.addCells(QList<QWidget*> { a, cell(QStringLiteral("b")), a, cell(QStringLiteral("c")) }, rowSize);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 3);
    QCOMPARE(rowTexts(list), QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));
    // An empty batch changes nothing and therefore announces nothing.
    list.addCells(QVector<QWidget*>(), rowSize);
    QCOMPARE(counts.count(), 1);
}

void tst_ListWidget::insertsAtARowAndRefusesDuplicates()
{
    CellListWidget list;
    QLabel* a = cell(QStringLiteral("a"));
    list.addCells(QVector<QWidget*> { a, cell(QStringLiteral("b")) }, rowSize);
    QLabel* w = cell(QStringLiteral("w"));
    list.insertCell(0, w, rowSize);
    QCOMPARE(list.indexOfCell(w), 0);
    // Created after the first insertion, so that it counts only what the refused one sends.
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    // The widget already sits in row 1. It is neither moved nor added twice, whatever row is asked
    // for.
    list.insertCell(2, a, rowSize);
    QCOMPARE(counts.count(), 0);
    QCOMPARE(rowTexts(list), QStringList({ QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("b") }));
}

void tst_ListWidget::removesCells()
{
    CellListWidget list;
    QPointer<QLabel> a = cell(QStringLiteral("a"));
    QPointer<QLabel> b = cell(QStringLiteral("b"));
    list.addCells(QList<QWidget*> { a, b, cell(QStringLiteral("c")) }, rowSize);
    QSignalSpy counts(&list, &CellListWidget::countChanged);

    list.removeCell(a);
    QCOMPARE(counts.last().at(0).toInt(), 2);
    // The cell must be forgotten at once, while the widget itself may live until QTRY_VERIFY lets
    // the event loop run.
    QVERIFY(!list.contains(a));
    QTRY_VERIFY(a.isNull());

    // Removal by row: with the first cell gone, b has moved up to row 0.
    list.removeCell(0);
    QCOMPARE(counts.last().at(0).toInt(), 1);
    QVERIFY(!list.contains(b));
    QTRY_VERIFY(b.isNull());
    QCOMPARE(rowTexts(list), QStringList({ QStringLiteral("c") }));
}

void tst_ListWidget::ignoresWhatIsNotACell()
{
    CellListWidget list;
    list.addCells(QList<QWidget*> { cell(QStringLiteral("a")), cell(QStringLiteral("b")), cell(QStringLiteral("c")) }, rowSize);
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    // Never added to the list, so each call that names it has to leave the rows alone, just like
    // the row numbers 5 and -1 outside the range 0 to 2.
    QLabel stranger;
    list.removeCell(5);
    list.removeCell(-1);
    list.removeCell(&stranger);
    list.setCurrentCell(&stranger);
    list.setSizeHint(&stranger, QSize(1, 1));
    QCOMPARE(counts.count(), 0);
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.indexOfCell(&stranger), -1);
    QCOMPARE(list.currentCell(), nullptr);
}

void tst_ListWidget::clearsOnlyWithCells()
{
    CellListWidget list;
    list.addItem(QStringLiteral("plain"));
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    // With no cell in the list this does nothing, and the plain row stays.
    list.clearCell();
    QCOMPARE(counts.count(), 0);
    QCOMPARE(list.count(), 1);

    QPointer<QLabel> a = cell(QStringLiteral("a"));
    list.addCell(a, rowSize);
    // Drops the signal of addCell(), so that only clearing is counted.
    counts.clear();
    // With one cell present the whole list is emptied, the plain row included: two rows go, and a
    // single signal reports 0.
    list.clearCell();
    QCOMPARE(list.count(), 0);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 0);
    QVERIFY(list.cellList().isEmpty());
    QTRY_VERIFY(a.isNull());
}

void tst_ListWidget::forgetsCellsDeletedElsewhere()
{
    CellListWidget list;
    QLabel* a = cell(QStringLiteral("a"));
    QLabel* b = cell(QStringLiteral("b"));
    list.addCells(QList<QWidget*> { a, b }, rowSize);
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    // No event loop runs before the checks, so the list has to drop the row while the widget is
    // being destroyed.
    delete a;
    QCOMPARE(list.count(), 1);
    QCOMPARE(counts.last().at(0).toInt(), 1);
    QCOMPARE(list.cellList(), QList<QWidget*>({ b }));
    // The new label may get the memory address of the deleted one. If the list still remembered
    // that address, it would refuse this as a duplicate.
    QLabel* again = cell(QStringLiteral("again"));
    QVERIFY(list.addCell(again, rowSize));
    QCOMPARE(rowTexts(list), QStringList({ QStringLiteral("b"), QStringLiteral("again") }));
}

void tst_ListWidget::forgetsCellsRemovedThroughQt_data()
{
    QTest::addColumn<QtRemoval>("removal");
    QTest::addColumn<QStringList>("remaining");

    const QStringList lastTwo { QStringLiteral("b"), QStringLiteral("c") };
    QTest::newRow("clear") << QtRemoval::Clear << QStringList();
    QTest::newRow("delete takeItem") << QtRemoval::DeleteTakenItem << lastTwo;
    QTest::newRow("takeItem kept by the caller") << QtRemoval::KeepTakenItem << lastTwo;
    QTest::newRow("delete item") << QtRemoval::DeleteItem << lastTwo;
    QTest::newRow("model removeRows") << QtRemoval::ModelRemoveRows << lastTwo;
}

void tst_ListWidget::forgetsCellsRemovedThroughQt()
{
    QFETCH(QtRemoval, removal);
    QFETCH(QStringList, remaining);

    CellListWidget list;
    QPointer<QLabel> first = cell(QStringLiteral("a"));
    list.addCells(QList<QWidget*> { first, cell(QStringLiteral("b")), cell(QStringLiteral("c")) }, rowSize);
    // Keeps a taken item alive beyond its row and deletes it when the test ends, before the list
    // goes.
    std::unique_ptr<QListWidgetItem> taken;
    switch (removal) {
    case QtRemoval::Clear:
        list.clear();
        break;
    case QtRemoval::DeleteTakenItem:
        // takeItem() passes the item to the caller, who has to delete it.
        delete list.takeItem(0);
        break;
    case QtRemoval::KeepTakenItem:
        taken.reset(list.takeItem(0));
        break;
    case QtRemoval::DeleteItem:
        // Deleting an item that is still in a list makes it leave its row by itself.
        delete list.item(0);
        break;
    case QtRemoval::ModelRemoveRows:
        QVERIFY(list.model()->removeRows(0, 1));
        break;
    }

    // The cell is forgotten at once, before its widget goes, so nothing reaches its old item.
    QVERIFY(!list.contains(first));
    QVERIFY(!list.cellList().contains(first));
    // These calls name a cell already forgotten while its widget may still exist. They must
    // neither reach the old item nor remove a further row, which the comparison of the remaining
    // texts would show.
    list.setSizeHint(first, QSize(1, 1));
    list.setSizeHint(rowSize);
    list.setCurrentCell(first);
    list.removeCell(first);
    QTRY_VERIFY(first.isNull());
    QCOMPARE(rowTexts(list), remaining);
    QCOMPARE(list.cellList().size(), remaining.size());

    QLabel* again = cell(QStringLiteral("again"));
    QVERIFY(list.addCell(again, rowSize));
    // The new cell goes behind the rows that are left: row 2 after one removal, row 0 after
    // clear().
    QCOMPARE(list.indexOfCell(again), remaining.size());
    list.clearCell();
    QCOMPARE(list.count(), 0);
}

void tst_ListWidget::keepsTheRowWhenQtTakesItsWidget_data()
{
    QTest::addColumn<QtWidgetChange>("change");
    // What the middle row shows afterwards, "-" meaning no widget.
    QTest::addColumn<QString>("shown");
    QTest::newRow("removeItemWidget") << QtWidgetChange::RemoveItemWidget << QStringLiteral("-");
    QTest::newRow("setItemWidget with another widget") << QtWidgetChange::SetOtherWidget << QStringLiteral("new");
    // The row stays a cell's row after its widget is gone, whenever the event loop deletes it.
    QTest::newRow("setItemWidget after removeItemWidget's widget is gone") << QtWidgetChange::SetOtherWidgetOnceTheOldIsGone << QStringLiteral("new");
}

void tst_ListWidget::keepsTheRowWhenQtTakesItsWidget()
{
    QFETCH(QtWidgetChange, change);
    QFETCH(QString, shown);

    CellListWidget list;
    QPointer<QLabel> old = cell(QStringLiteral("b"));
    QLabel* a = cell(QStringLiteral("a"));
    QLabel* c = cell(QStringLiteral("c"));
    list.addCells(QList<QWidget*> { a, old, c }, rowSize);
    // Kept to prove below that the very same item stays in row 1, not a new one put in its place.
    QListWidgetItem* item = list.item(1);
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    QPointer<QLabel> replacement = cell(QStringLiteral("new"));
    switch (change) {
    case QtWidgetChange::RemoveItemWidget:
        list.removeItemWidget(item);
        break;
    case QtWidgetChange::SetOtherWidget:
        list.setItemWidget(item, replacement);
        break;
    case QtWidgetChange::SetOtherWidgetOnceTheOldIsGone:
        list.removeItemWidget(item);
        // Lets the old widget be destroyed before the new one is set. Its destruction must not
        // take the row along, as it would for a widget that is still a cell.
        QTRY_VERIFY(old.isNull());
        list.setItemWidget(item, replacement);
        break;
    }

    // Qt deletes the widget it took off later; it is no cell from now on.
    QVERIFY(!list.contains(old));
    QVERIFY(!list.cellList().contains(old));
    QTRY_VERIFY(old.isNull());
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.item(1), item);
    QCOMPARE(list.row(item), 1);
    QCOMPARE(rowTexts(list), QStringList({ QStringLiteral("a"), shown, QStringLiteral("c") }));
    // Three rows before and after, so there is no change of count to announce.
    QCOMPARE(counts.count(), 0);
    item->setSizeHint(QSize(80, 30));
    QCOMPARE(list.item(1)->sizeHint(), QSize(80, 30));

    if (change == QtWidgetChange::RemoveItemWidget) {
        // Three rows but only two cells, as the middle row has no widget now.
        QCOMPARE(list.cellList().size(), 2);
        QCOMPARE(list.itemWidget(item), nullptr);
        // In this case the label was never given to the list, so the test deletes it.
        delete replacement;
        return;
    }
    // The widget Qt placed is the row's cell: it is counted, found, removed and followed like one.
    QVERIFY(list.contains(replacement));
    QCOMPARE(list.cellList().size(), 3);
    QCOMPARE(list.indexOfCell(replacement), 1);
    list.setCurrentCell(replacement);
    QCOMPARE(list.currentCell(), replacement.data());
    // The row count goes from 3 to 2 through the deletion of a widget, then to 1 through
    // removeCell(), which must still find the replacement after the row below it has gone.
    delete c;
    QCOMPARE(list.count(), 2);
    list.removeCell(replacement);
    QCOMPARE(counts.last().at(0).toInt(), 1);
    QTRY_VERIFY(replacement.isNull());
    QCOMPARE(rowTexts(list), QStringList({ QStringLiteral("a") }));
}

void tst_ListWidget::plainRowsWidgetIsNoCell_data()
{
    QTest::addColumn<PlainRow>("plainRow");
    QTest::newRow("an item the caller made") << PlainRow::Made;
    // The item outlives its row: added again, it is the caller's, no longer a row made for a cell.
    QTest::newRow("a cell's item the caller took and added again") << PlainRow::TakenAndAddedAgain;
}

// A widget that Qt places on an item the caller added is the caller's: the list neither counts it
// nor lets its deletion take the caller's item.
void tst_ListWidget::plainRowsWidgetIsNoCell()
{
    QFETCH(PlainRow, plainRow);
    CellListWidget list;
    QLabel* a = cell(QStringLiteral("a"));
    QVERIFY(list.addCell(a, rowSize));
    QListWidgetItem* plain = nullptr;
    switch (plainRow) {
    case PlainRow::Made:
        list.addItem(QStringLiteral("plain"));
        plain = list.item(1);
        break;
    case PlainRow::TakenAndAddedAgain:
        QVERIFY(list.addCell(cell(QStringLiteral("b")), rowSize));
        // The row leaves together with its cell, but the item lives on and belongs to the caller
        // until addItem() hands it back.
        plain = list.takeItem(1);
        plain->setText(QStringLiteral("plain"));
        list.addItem(plain);
        break;
    }
    // Created after the rows are set up, so that their own signals are not counted.
    QSignalSpy counts(&list, &CellListWidget::countChanged);
    QPointer<QLabel> label = cell(QStringLiteral("on plain"));
    list.setItemWidget(plain, label);

    QVERIFY(!list.contains(label));
    QCOMPARE(list.cellList(), QList<QWidget*>({ a }));
    // For a cell this would remove the row. Here the item, its text and the count have to stay.
    delete label;
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(1), plain);
    QCOMPARE(plain->text(), QStringLiteral("plain"));
    QCOMPARE(counts.count(), 0);

    // A list whose only widget sits on a plain row has no cells: clearCell() leaves it alone.
    CellListWidget plainOnly;
    plainOnly.addItem(QStringLiteral("plain"));
    QPointer<QLabel> placed = cell(QStringLiteral("placed"));
    plainOnly.setItemWidget(plainOnly.item(0), placed);
    QVERIFY(plainOnly.cellList().isEmpty());
    QSignalSpy plainCounts(&plainOnly, &CellListWidget::countChanged);
    plainOnly.clearCell();
    QCOMPARE(plainOnly.count(), 1);
    QCOMPARE(plainCounts.count(), 0);
}

void tst_ListWidget::passesItemSignalsOnWithTheCell()
{
    CellListWidget list;
    QLabel* a = cell(QStringLiteral("a"));
    QLabel* b = cell(QStringLiteral("b"));
    list.addCells(QList<QWidget*> { a, b }, rowSize);
    // Room for both rows of 24 pixels, since the click needs the second one laid out and visible.
    list.resize(200, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QSignalSpy pressed(&list, &CellListWidget::cellPressed);
    QSignalSpy clicked(&list, &CellListWidget::cellClicked);
    QSignalSpy current(&list, &CellListWidget::currentCellChanged);
    // visualItemRect() answers in viewport coordinates, so the point fits cellAt() as it is, and
    // the click is sent to the viewport rather than to the list.
    const QPoint centre = list.visualItemRect(list.item(1)).center();
    QCOMPARE(list.cellAt(centre), b);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QWidget*>(), b);
    QCOMPARE(clicked.at(0).at(0).value<QWidget*>(), b);
    QCOMPARE(list.currentCell(), b);

    // Drops what the click reported, so only the step from b to a is counted.
    current.clear();
    list.setCurrentCell(a);
    QCOMPARE(current.count(), 1);
    // The first argument is the new current cell, the second the one before it.
    QCOMPARE(current.at(0).at(0).value<QWidget*>(), a);
    QCOMPARE(current.at(0).at(1).value<QWidget*>(), b);
}

// Widgets need a full QApplication, so the main function without a GUI would not do here.
QTEST_MAIN(tst_ListWidget)
#include "tst_ListWidget.moc"
