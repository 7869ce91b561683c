/*
 * Pins down how the table widget edits its own model through row, column and header calls. Most
 * tests build a small Table, change it through the widget and read the result back from the widget
 * or straight from the model. Much of the checking concerns positions just outside the table: some
 * calls grow it by a column, others refuse and report it, and one keeps the data without adding a
 * column. The last test shows the widget and drives it with the mouse.
 */
#include "Table/ItemDataRole.h"
#include "Table/TableWidget.h"
#include "Table/TreeViewModel.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QStandardItemModel>
#include <QtTest>

using kelui::TableWidget;

class tst_TableWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setTextNeedsAnExistingRow();
    void appendsAndInsertsRows();
    void columnCountLabelsAppend();
    void textToolTipAndButtonState();
    void checkStatesOfMissingAndExistingCells();
    void cellsBeyondTheHeaderKeepUserData();
    void itemWidgets();
    void clearKeepsColumnsAndLabels();
    void headerCheckStateTrimsTwoSpaces_data();
    void headerCheckStateTrimsTwoSpaces();
    void refusesMissingSections();
    void keepsItsOwnModel();
    void editableFlagsStartEditingOnPress();
};

namespace {

// Adds rows and labelled columns; every test checks the model with the model tester.
struct Table {
    // Runs after both members exist, so the tester already watches while these columns and rows
    // are added. The tester is declared after the widget because it needs the widget's model, and
    // it is therefore destroyed first.
    explicit Table(int rows = 0, int columns = 0)
    {
        widget.SetColumnCount(columns);
        for (int row = 0; row < rows; ++row)
            widget.AddBottomLevelItem();
    }
    TableWidget widget;
    QAbstractItemModelTester tester { widget.model(), QAbstractItemModelTester::FailureReportingMode::QtTest };
};

// Collects one label per section, so the list length also shows the column count.
QStringList headerLabels(const TableWidget& widget, int role = Qt::DisplayRole)
{
    QStringList labels;
    for (int column = 0; column < widget.model()->columnCount(); ++column)
        labels << widget.model()->headerData(column, Qt::Horizontal, role).toString();
    return labels;
}

}

void tst_TableWidget::setTextNeedsAnExistingRow()
{
    Table table;
    QCOMPARE(table.widget.GetRowCount(), 0);
    QCOMPARE(table.widget.model()->columnCount(), 0);

    // Column 0 equals the current column count, so a column is added even though row 0 does not
    // exist and no text can be stored.
    table.widget.SetText(0, 0, QStringLiteral("t"));
    QCOMPARE(table.widget.model()->columnCount(), 1);
    QCOMPARE(table.widget.GetRowCount(), 0);

    table.widget.AddBottomLevelItem();
    // With one column, column 3 would leave a gap, so nothing grows. Column 1 is the next free one
    // and does extend the table.
    table.widget.SetText(0, 3, QStringLiteral("far"));
    QCOMPARE(table.widget.model()->columnCount(), 1);
    table.widget.SetText(0, 1, QStringLiteral("next"));
    QCOMPARE(table.widget.model()->columnCount(), 2);
    QCOMPARE(table.widget.GetText(0, 1), QStringLiteral("next"));
    QCOMPARE(table.widget.GetText(0, 3), QString());
}

void tst_TableWidget::appendsAndInsertsRows()
{
    Table table(0, 1);
    QCOMPARE(table.widget.AddBottomLevelItem(), 0);
    table.widget.AddBottomLevelItem();
    table.widget.AddBottomLevelItem();
    QCOMPARE(table.widget.AddBottomLevelItem(), 3);
    // Unlike the calls above, this returns a model index. Four rows exist, so the new one is row
    // 4.
    const QModelIndex appended = table.widget.InsertRow();
    QCOMPARE(appended, table.widget.model()->index(4, 0));
    for (int row = 0; row < 5; ++row)
        table.widget.SetText(row, 0, QString::number(row));

    // The rows now read 0, blank, 1, 2, 3, 4, so the old row 1 sits at row 2. Inserting at 6,
    // which equals the row count, is refused with -1 and does not append.
    QCOMPARE(table.widget.InsertItem(1), 1);
    QCOMPARE(table.widget.GetText(2, 0), QStringLiteral("1"));
    QCOMPARE(table.widget.InsertItem(6), -1);
    // A new blank row goes to the top and pushes "0" down to row 1. Removing row 0 undoes that and
    // leaves six rows, so row 6 is out of range.
    QVERIFY(table.widget.AddTopLevelItem());
    QCOMPARE(table.widget.GetText(1, 0), QStringLiteral("0"));
    QVERIFY(table.widget.RemoveItem(0));
    QVERIFY(!table.widget.RemoveItem(6));

    auto* item = new kelui::TreeViewItem;
    item->SetText(0, QStringLiteral("item"));
    table.widget.AddTopLevelItems({ item });
    table.widget.AddTopLevelItems({});
    QCOMPARE(table.widget.TopLevelItemCount(), 7);
    QCOMPARE(table.widget.GetText(6, 0), QStringLiteral("item"));
    // The same pointer comes back, so the table holds the given item itself and not a copy. The
    // empty list added before it changed nothing.
    QCOMPARE(table.widget.GetItemFromIndex(table.widget.GetIndex(6, 0)), item);
    QCOMPARE(table.widget.GetItemFromIndex(QModelIndex()), nullptr);

    // Drops "item" from the end, which leaves "4" as the last of six rows.
    table.widget.TakeBottomLevelRow();
    QCOMPARE(table.widget.GetRowCount(), 6);
    QCOMPARE(table.widget.GetText(5, 0), QStringLiteral("4"));
}

void tst_TableWidget::columnCountLabelsAppend()
{
    Table table;
    table.widget.SetColumnCount(3);
    const QStringList once { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") };
    QCOMPARE(headerLabels(table.widget), once);
    QCOMPARE(headerLabels(table.widget, Qt::ToolTipRole), once);

    // The count is added to the columns already there: 3 and 3 give six sections labelled 0, 1, 2,
    // 0, 1, 2.
    table.widget.SetColumnCount(3);
    QCOMPARE(headerLabels(table.widget), once + once);

    // New labels go in front and do not overwrite: section 1 now reads "0", which was the label of
    // section 0.
    table.widget.SetHeaderLabels({ QStringLiteral("new") });
    QCOMPARE(headerLabels(table.widget).mid(0, 2), QStringList({ QStringLiteral("new"), QStringLiteral("0") }));
    QVERIFY(table.widget.SetHeaderLabel(1, QStringLiteral("renamed")));
    QCOMPARE(table.widget.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("renamed"));
}

void tst_TableWidget::textToolTipAndButtonState()
{
    Table table(2, 2);
    const QModelIndex cell = table.widget.GetIndex(0, 1);
    table.widget.SetText(0, 1, QStringLiteral("t"));
    QCOMPARE(table.widget.GetText(0, 1), QStringLiteral("t"));
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("t"));

    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    // SetText filled the tool tip along with the text, but this call changes only text and pixmap,
    // so the tip stays "t".
    table.widget.SetButtonState(0, 1, QStringLiteral("u"), pixmap);
    QCOMPARE(table.widget.GetText(0, 1), QStringLiteral("u"));
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("t"));
    QCOMPARE(cell.data(kelui::ItemPixmap1Role).value<QPixmap>().toImage(), pixmap.toImage());

    QModelIndex second = table.widget.GetIndex(1, 0);
    table.widget.SetTextToolTip(second, QStringLiteral("text"), QStringLiteral("tip"));
    QCOMPARE(second.data().toString(), QStringLiteral("text"));
    QCOMPARE(second.data(Qt::ToolTipRole).toString(), QStringLiteral("tip"));

    table.widget.SetMaxLength(1, 0, 16);
    QCOMPARE(second.data(kelui::LineEditMaxLengthRole), QVariant(16));
}

void tst_TableWidget::checkStatesOfMissingAndExistingCells()
{
    Table table(1, 2);
    // A missing row gives -1, which keeps it apart from 0 for an existing unchecked cell. A
    // checked cell gives 2, the value of Qt::Checked.
    QCOMPARE(table.widget.GetCheckState(3, 0), -1);
    QCOMPARE(table.widget.GetCheckState(0, 0), 0);
    QVERIFY(table.widget.SetCheckState(0, 1, true));
    QCOMPARE(table.widget.GetCheckState(0, 1), 2);
    // Column 2 is one past the end. SetText would add a column there, but this call refuses.
    QVERIFY(!table.widget.SetCheckState(0, 2, true));
    QVERIFY(!table.widget.SetCheckState(1, 0, true));
}

void tst_TableWidget::cellsBeyondTheHeaderKeepUserData()
{
    Table table(1, 1);
    // The row must exist but the column need not: data at column 4 is stored and read back while
    // the model still reports one column.
    QVERIFY(table.widget.SetUserDefineData(0, 4, QStringLiteral("kept"), Qt::UserRole));
    QCOMPARE(table.widget.GetUserDefineData(0, 4, Qt::UserRole).toString(), QStringLiteral("kept"));
    QCOMPARE(table.widget.model()->columnCount(), 1);
    QVERIFY(!table.widget.SetUserDefineData(1, 0, QStringLiteral("no row"), Qt::UserRole));

    QCOMPARE(table.widget.GetFlags(0, 4), Qt::ItemFlags());
    // 57 is 32 + 16 + 8 + 1: enabled, user checkable, drop enabled and selectable. The editable
    // bit, 2, is not set by default.
    QCOMPARE(int(table.widget.GetFlags(0, 0)), 57);
    table.widget.SetFlags(0, 0, Qt::ItemIsEnabled);
    QCOMPARE(table.widget.GetFlags(0, 0), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(table.widget.model()->flags(table.widget.GetIndex(0, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
}

void tst_TableWidget::itemWidgets()
{
    Table table(1, 1);
    auto* label = new QLabel(QStringLiteral("cell"));
    // Column 1 is the next free one, so placing a widget there adds the column, as SetText does.
    table.widget.SetItemWidget(0, 1, label);
    QCOMPARE(table.widget.model()->columnCount(), 2);
    QCOMPARE(table.widget.GetItemWidget(0, 1), label);
    QCOMPARE(table.widget.GetItemWidget(1, 1), nullptr);

    QLabel kept;
    // Row 3 does not exist, so the widget is not taken over: it keeps no parent and still belongs
    // to the caller.
    table.widget.SetItemWidget(3, 0, &kept);
    QCOMPARE(kept.parent(), nullptr);
}

void tst_TableWidget::clearKeepsColumnsAndLabels()
{
    Table table(3, 2);
    table.widget.Clear();
    QCOMPARE(table.widget.GetRowCount(), 0);
    QCOMPARE(headerLabels(table.widget), QStringList({ QStringLiteral("0"), QStringLiteral("1") }));
    // Taking a row from an empty table must do nothing.
    table.widget.TakeBottomLevelRow();
    QCOMPARE(table.widget.GetRowCount(), 0);
}

void tst_TableWidget::headerCheckStateTrimsTwoSpaces_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("two spaces") << "  word"
                                << "word";
    QTest::newRow("no space") << "word"
                              << "word";
    // Exactly two leading spaces are removed, and only once: a single space stays, and four spaces
    // become two.
    QTest::newRow("one space") << " word"
                               << " word";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("four spaces") << "    word"
                                 << "  word";
}

void tst_TableWidget::headerCheckStateTrimsTwoSpaces()
{
    QFETCH(QString, label);
    Table table(0, 1);
    // The label is set before the header becomes checkable and checked, so the test sees what
    // those calls do to an existing label.
    table.widget.SetHeaderLabel(0, label);
    table.widget.SetHeaderCheckable(0, true);
    table.widget.SetHeaderCheckState(0, true);
    QTEST(headerLabels(table.widget).first(), "trimmed");
    QCOMPARE(table.widget.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    QCOMPARE(table.widget.model()->headerData(0, Qt::Horizontal, kelui::HeaderCheckableRole), QVariant(true));
}

void tst_TableWidget::refusesMissingSections()
{
    Table table(0, 1);
    // The signal's orientation argument must be a registered type for the spy to record it.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy header(table.widget.model(), &QAbstractItemModel::headerDataChanged);
    QVERIFY(!table.widget.SetHeaderLabel(1, QStringLiteral("x")));
    QVERIFY(!table.widget.SetHeaderLabel(-1, QStringLiteral("x")));
    // These two return nothing to test, so the silent signal spy and the unchanged column count
    // prove that they had no effect.
    table.widget.SetHeaderCheckState(1, true);
    table.widget.SetHeaderCheckable(1, true);
    QCOMPARE(header.count(), 0);
    QCOMPARE(table.widget.model()->columnCount(), 1);
}

void tst_TableWidget::keepsItsOwnModel()
{
    Table table;
    QAbstractItemModel* own = table.widget.model();
    QStandardItemModel other;
    // The call must be ignored: the other calls of the widget work on the model it created itself.
    table.widget.setModel(&other);
    QCOMPARE(table.widget.model(), own);
    QVERIFY(qobject_cast<kelui::TreeViewModel*>(own));
}

void tst_TableWidget::editableFlagsStartEditingOnPress()
{
    Table table(2, 2);
    table.widget.SetText(1, 1, QStringLiteral("edit me"));
    // SetFlags replaces the whole set, so enabled and selectable have to be named again beside
    // editable.
    table.widget.SetFlags(1, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    table.widget.resize(400, 200);
    table.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table.widget));

    const QRect cell = table.widget.visualRect(table.widget.GetIndex(1, 1));
    // Takes a point in the viewport and gives the height of the row under it, or 0 below the last
    // row. Two rows do not fill the 200 pixel high widget, so its bottom line is empty.
    QVERIFY(table.widget.GetRowHeight(cell.center().x(), cell.center().y()) > 0);
    QCOMPARE(table.widget.GetRowHeight(cell.center().x(), table.widget.viewport()->height() - 1), 0);
    QTest::mousePress(table.widget.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(table.widget.indexWidget(table.widget.GetIndex(1, 1)));

    // Moving the current index from code, without a click, must also move what SelectedModeIndex
    // reports.
    table.widget.setCurrentIndex(table.widget.GetIndex(0, 1));
    QCOMPARE(table.widget.SelectedModeIndex(), table.widget.GetIndex(0, 1));
}

QTEST_MAIN(tst_TableWidget)
#include "tst_TableWidget.moc"
