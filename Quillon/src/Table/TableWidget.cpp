/*
 * Addresses the cells of a private TreeViewModel by top-level row and column and reads or writes
 * item-data roles through the model. Cell lookups come in two strengths: HasCell() accepts just
 * the header's columns, while RowCell() needs an existing row. Setters that may widen the table
 * call GrowColumnsFor() before they look the cell up. Header operations on a single column go
 * through IsSection() first. Rows have to be added before their cells can be filled.
 */
#include "Table/TableWidget.h"

#include "Table/ItemDataRole.h"
#include "Table/TreeViewModel.h"

#include <QItemSelectionModel>

namespace kelui {

TableWidget::TableWidget(QWidget* parent)
    : TableView(parent)
    , m_pModel(new TreeViewModel(this))
{
    // The qualified call gets past this class's own setModel(), which installs nothing. The model
    // is a child of the widget and is destroyed with it.
    TableView::setModel(m_pModel);
}

TableWidget::~TableWidget() = default;

void TableWidget::setModel(QAbstractItemModel* model)
{
    // A debug build stops at the assertion; where assertions are compiled out the call returns and
    // the present model stays. The cell operations work through m_pModel, so a different model in
    // the view would part what is shown from what is written.
    Q_UNUSED(model)
    Q_ASSERT_X(false, "TableWidget::setModel", "NULL");
}

bool TableWidget::HasCell(int row, int column) const { return m_pModel->hasIndex(row, column); }

// Cells beyond the header's columns still reach their row's item, which keeps the value unseen.
QModelIndex TableWidget::RowCell(int row, int column) const { return m_pModel->index(row, column); }

void TableWidget::GrowColumnsFor(int column)
{
    // With three columns, column 3 is appended, columns 0 to 2 need nothing, and column 5 is
    // passed on for the model to refuse. A negative column never reaches insertColumns().
    if (column >= m_pModel->columnCount())
        m_pModel->insertColumns(column, 1);
}

bool TableWidget::IsSection(int column, const char* where) const
{
    Q_UNUSED(where)
    const bool inside = column >= 0 && column < m_pModel->columnCount();
    // Where assertions are compiled out, the returned bool takes over, so callers must test it;
    // the macro then drops where, hence the Q_UNUSED above.
    Q_ASSERT_X(inside, where, "iColumn >= 0 && iColumn < pModel->columnCount()");
    return inside;
}

int TableWidget::AddBottomLevelItem()
{
    // The count before the insertion is also the new row's number: with four rows, the new one is
    // row 4.
    const int row = m_pModel->rowCount();
    return m_pModel->insertRows(row, 1) ? row : -1;
}

QModelIndex TableWidget::InsertRow()
{
    const int row = AddBottomLevelItem();
    return row < 0 ? QModelIndex() : m_pModel->index(row, 0);
}

bool TableWidget::AddTopLevelItem() { return m_pModel->insertRows(0, 1); }

void TableWidget::AddTopLevelItems(const QList<TreeViewItem*>& items) const
{
    if (!items.isEmpty())
        m_pModel->insertRows(m_pModel->rowCount(), items);
}

int TableWidget::InsertItem(int row)
{
    // The row must exist already, so a number equal to the row count gives -1 instead of
    // appending, and an empty table refuses even row 0.
    if (!m_pModel->index(row, 0).isValid())
        return -1;
    return m_pModel->insertRows(row, 1) ? row : -1;
}

bool TableWidget::RemoveItem(int row) { return m_pModel->index(row, 0).isValid() && m_pModel->removeRows(row, 1); }

// On an empty table the row passed on is -1, and it is left to the model to turn that down.
void TableWidget::TakeBottomLevelRow() { m_pModel->removeRows(m_pModel->rowCount() - 1, 1); }

int TableWidget::TopLevelItemCount() const { return m_pModel->rowCount(); }

int TableWidget::GetRowCount() const { return m_pModel->rowCount(); }

void TableWidget::Clear() { m_pModel->Clear(); }

void TableWidget::SetText(int row, int column, const QString& text)
{
    // Growing comes before the test: with two columns, HasCell() would reject column 2 and the
    // text would be lost.
    GrowColumnsFor(column);
    if (!HasCell(row, column))
        return;
    const QModelIndex cell = m_pModel->index(row, column);
    m_pModel->setData(cell, text, Qt::EditRole);
    m_pModel->setData(cell, text, Qt::ToolTipRole);
}

QString TableWidget::GetText(int row, int column) const { return RowCell(row, column).data(Qt::DisplayRole).toString(); }

void TableWidget::SetTextToolTip(QModelIndex& index, const QString& text, const QString& toolTip)
{
    // This also turns away the invalid index, whose model is null.
    if (index.model() != m_pModel)
        return;
    GrowColumnsFor(index.column());
    if (!HasCell(index.row(), index.column()))
        return;
    m_pModel->setData(index, text, Qt::EditRole);
    m_pModel->setData(index, toolTip, Qt::ToolTipRole);
}

// Merely stores the limit in the cell; it takes effect through the editor that TableDelegate
// creates for this role.
void TableWidget::SetMaxLength(int row, int column, int maxLength) { m_pModel->setData(RowCell(row, column), maxLength, LineEditMaxLengthRole); }

bool TableWidget::SetCheckState(int row, int column, bool checked)
{
    if (!HasCell(row, column))
        return false;
    return m_pModel->setData(m_pModel->index(row, column), int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

int TableWidget::GetCheckState(int row, int column) const
{
    const QModelIndex cell = RowCell(row, column);
    // A cell that has no check state also yields 0, because an empty QVariant converts to 0; -1
    // speaks of a missing cell alone.
    return cell.isValid() ? cell.data(Qt::CheckStateRole).toInt() : -1;
}

void TableWidget::SetButtonState(int row, int column, const QPixmap& pixmap) { m_pModel->setData(RowCell(row, column), pixmap, ItemPixmap1Role); }

void TableWidget::SetButtonState(int row, int column, const QString& text, const QPixmap& pixmap)
{
    const QModelIndex cell = RowCell(row, column);
    if (!cell.isValid())
        return;
    m_pModel->setData(cell, pixmap, ItemPixmap1Role);
    m_pModel->setData(cell, text, Qt::DisplayRole);
}

void TableWidget::SetItemWidget(int row, int column, QWidget* widget)
{
    GrowColumnsFor(column);
    const QModelIndex cell = RowCell(row, column);
    // Ownership passes to the view inside this branch alone, so after a call for a missing row the
    // caller still has to dispose of the widget.
    if (cell.isValid())
        setIndexWidget(cell, widget);
}

QWidget* TableWidget::GetItemWidget(int row, int column) const
{
    const QModelIndex cell = RowCell(row, column);
    return cell.isValid() ? indexWidget(cell) : nullptr;
}

Qt::ItemFlags TableWidget::GetFlags(int row, int column) const
{
    if (!HasCell(row, column))
        return Qt::ItemFlags();
    // One item holds a whole row, so it has to be told which column's flags are wanted.
    return m_pModel->ItemFromIndex(m_pModel->index(row, column))->GetFlags(column);
}

void TableWidget::SetFlags(int row, int column, Qt::ItemFlags flags)
{
    // Through the model, so that views repaint the cell.
    if (HasCell(row, column))
        m_pModel->setData(m_pModel->index(row, column), int(flags), ItemFlagsRole);
}

bool TableWidget::SetUserDefineData(int row, int column, const QVariant& value, int role) { return m_pModel->setData(RowCell(row, column), value, role); }

QVariant TableWidget::GetUserDefineData(int row, int column, int role) const { return RowCell(row, column).data(role); }

QModelIndex TableWidget::GetIndex(int row, int column, const QModelIndex& parent) const { return m_pModel->index(row, column, parent); }

TreeViewItem* TableWidget::GetItemFromIndex(const QModelIndex& index) const
{
    // An index of another model, a proxy's for instance, is answered with null, since its internal
    // data means nothing to this model.
    if (!index.isValid() || index.model() != m_pModel)
        return nullptr;
    return m_pModel->ItemFromIndex(index);
}

int TableWidget::GetRowHeight(int x, int y) const
{
    const QModelIndex cell = indexAt(QPoint(x, y));
    return cell.isValid() ? rowHeight(cell) : 0;
}

// The current index is not the selection: it can be valid while nothing is selected. The selection
// model exists because the constructor has set a model.
QModelIndex TableWidget::SelectedModeIndex() const { return selectionModel()->currentIndex(); }

void TableWidget::SetColumnCount(int count)
{
    QStringList labels;
    for (int column = 0; column < count; ++column)
        labels << QString::number(column);
    // Adds to the columns already there instead of setting a total: a count of 3 on a table with
    // two columns leads to five. A count of zero or less adds none.
    SetHeaderLabels(labels);
}

void TableWidget::SetHeaderLabels(const QStringList& labels)
{
    for (int column = 0; column < labels.size(); ++column) {
        // The rising position keeps the labels in order ahead of the old columns: A and B put
        // before X give A X, then A B X.
        m_pModel->insertColumns(column, 1);
        m_pModel->setHeaderData(column, Qt::Horizontal, labels.at(column), Qt::ToolTipRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, labels.at(column), Qt::DisplayRole);
    }
}

bool TableWidget::SetHeaderLabel(int column, const QString& text)
{
    if (!IsSection(column, "TableWidget::SetHeaderLabel"))
        return false;
    m_pModel->setHeaderData(column, Qt::Horizontal, text, Qt::ToolTipRole);
    return m_pModel->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void TableWidget::SetHeaderCheckable(int column, bool checkable)
{
    if (IsSection(column, "TableWidget::SetHeaderCheckable"))
        m_pModel->setHeaderData(column, Qt::Horizontal, checkable, HeaderCheckableRole);
}

void TableWidget::SetHeaderCheckState(int column, bool checked)
{
    if (!IsSection(column, "TableWidget::SetHeaderCheckState"))
        return;
    m_pModel->setHeaderData(column, Qt::Horizontal, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    // The tooltip keeps its spaces, as just the display text is rewritten. A single call removes
    // two spaces, so a label that starts with four still has two afterwards.
    const QString label = m_pModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (label.startsWith(QLatin1String("  ")))
        m_pModel->setHeaderData(column, Qt::Horizontal, label.mid(2), Qt::DisplayRole);
}

}
