#ifndef QUILLON_TABLE_TABLEWIDGET_H
#define QUILLON_TABLE_TABLEWIDGET_H

#include "quillon_export.h"

#include "Table/TableView.h"

#include <QPixmap>

namespace kelui {

class TreeViewItem;
class TreeViewModel;

/**
 * A flat table filled and read cell by cell: a TableView over a TreeViewModel of its own, which
 * cannot be replaced.
 *
 * Cells are addressed by top-level row and column. No operation adds rows by itself: a cell exists
 * once its row was added. SetText, SetTextToolTip and SetItemWidget first append a column when the
 * column is exactly one past the last; a column further out adds nothing. A missing cell is never
 * an error: setters do nothing, getters answer an empty value (see each operation).
 */
class QUILLON_EXPORT TableWidget : public TableView {
    Q_OBJECT

public:
    explicit TableWidget(QWidget* parent = nullptr);
    ~TableWidget() override;

    /** Refused: the widget keeps its own model. */
    void setModel(QAbstractItemModel* model) override;

    /** Appends an empty row; its row number, or -1 when the model refuses. */
    int AddBottomLevelItem();
    /** Appends an empty row; the index of its first cell, or the invalid index. */
    QModelIndex InsertRow();
    /** Inserts an empty row at row 0. */
    bool AddTopLevelItem();
    /** Appends the items as rows; the model takes them. An empty list does nothing. */
    void AddTopLevelItems(const QList<TreeViewItem*>& items) const;
    /** Inserts an empty row before an existing row; that row number, or -1. */
    int InsertItem(int row);
    /** Removes an existing row; false for a missing one. */
    bool RemoveItem(int row);
    /** Removes the last row, if any. */
    void TakeBottomLevelRow();
    int TopLevelItemCount() const;
    int GetRowCount() const;
    /** Removes every row; columns and header labels stay. */
    void Clear();

    /** Writes text as the cell's text and tooltip. */
    void SetText(int row, int column, const QString& text);
    /** The cell's display text; empty for a missing cell. */
    QString GetText(int row, int column) const;
    /** Writes text and toolTip into the cell of this table's index. */
    void SetTextToolTip(QModelIndex& index, const QString& text, const QString& toolTip);
    /** The cell editor's limit in bytes of the toolkit's text codec. */
    void SetMaxLength(int row, int column, int maxLength);
    bool SetCheckState(int row, int column, bool checked);
    /** 0 unchecked, 1 partially checked, 2 checked; -1 for a missing cell. */
    int GetCheckState(int row, int column) const;
    /** Sets the cell's first pixmap. */
    void SetButtonState(int row, int column, const QPixmap& pixmap);
    /** Sets the cell's first pixmap and its display text; the tooltip stays. */
    void SetButtonState(int row, int column, const QString& text, const QPixmap& pixmap);
    /** Places widget on the cell; the view takes it. A missing cell leaves the widget with the caller. */
    void SetItemWidget(int row, int column, QWidget* widget);
    QWidget* GetItemWidget(int row, int column) const;
    /** Empty flags for a missing cell. */
    Qt::ItemFlags GetFlags(int row, int column) const;
    void SetFlags(int row, int column, Qt::ItemFlags flags);
    bool SetUserDefineData(int row, int column, const QVariant& value, int role);
    QVariant GetUserDefineData(int row, int column, int role) const;
    QModelIndex GetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    /** Null for the invalid index. */
    TreeViewItem* GetItemFromIndex(const QModelIndex& index) const;
    /** The height of the row under the viewport point; 0 where there is none. */
    int GetRowHeight(int x, int y) const;
    /** The selection model's current index. */
    QModelIndex SelectedModeIndex() const;

    /** Appends count columns labelled 0, 1, ... */
    void SetColumnCount(int count);
    /** Inserts one column per label in front of the existing ones, each label its section's text and tooltip. */
    void SetHeaderLabels(const QStringList& labels);
    /** Sets an existing section's text and tooltip; false for a missing section. */
    bool SetHeaderLabel(int column, const QString& text);
    /** Whether a click on section 0's check box checks or unchecks all rows. */
    void SetHeaderCheckable(int column, bool checkable);
    /** Checks or unchecks an existing section's box; a label starting with two spaces loses them, which leaves room for the box. */
    void SetHeaderCheckState(int column, bool checked);

private:
    void GrowColumnsFor(int column);
    bool HasCell(int row, int column) const;
    QModelIndex RowCell(int row, int column) const;
    bool IsSection(int column, const char* where) const;

    TreeViewModel* m_pModel = nullptr;
};

}

#endif
