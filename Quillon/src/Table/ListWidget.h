#ifndef QUILLON_TABLE_LISTWIDGET_H
#define QUILLON_TABLE_LISTWIDGET_H

#include "quillon_export.h"

#include <QList>
#include <QListWidget>
#include <QMap>
#include <QSet>
#include <QVector>

namespace kelui {

/** Qt's list widget with the toolkit's scroll bars, polished at once so that style sheets apply. */
class QUILLON_EXPORT ListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit ListWidget(QWidget* parent = nullptr);
    ~ListWidget() override;
};

/**
 * A list whose entries ("cells") are widgets placed on empty list items. The list owns the cells'
 * items and, once added, the cell widgets (removal deletes both, widgets later through the event
 * loop); a cell widget deleted elsewhere takes its row with it. A row removed through QListWidget's
 * own calls or the model stops being a cell at once, and its widget is deleted later. A widget is a
 * cell at most once. The list's item signals are passed on with the cell widget (null for an item
 * without one).
 *
 * QListWidget's own removeItemWidget() and setItemWidget() keep the item in its row, as Qt has it:
 * the widget taken off stops being a cell at once and Qt deletes it later. A widget that
 * setItemWidget() places on a cell's row (one made here) becomes that row's cell, as if added here;
 * one placed on a plain row, an item the caller added, is no cell.
 */
class QUILLON_EXPORT CellListWidget : public ListWidget {
    Q_OBJECT

public:
    explicit CellListWidget(QWidget* parent = nullptr);
    ~CellListWidget() override;

    /** Appends cell; false, changing nothing, when it already is a cell. */
    bool addCell(QWidget* cell, QSize sizeHint);
    /** Appends the widgets that are not cells yet, emitting countChanged() once. */
    void addCells(const QVector<QWidget*>& cells, QSize sizeHint);
    void addCells(const QList<QWidget*>& cells, QSize sizeHint);
    /** Inserts cell at row; a widget that already is a cell is refused. */
    void insertCell(int row, QWidget* cell, QSize sizeHint);
    /** Removes the cell's item and deletes the widget later; other widgets are ignored. */
    void removeCell(QWidget* cell);
    /** Removes the item at row and deletes its widget later; rows outside the list are ignored. */
    void removeCell(int row);
    /** Removes every item (plain ones too) and deletes the cell widgets later; nothing happens without cells. */
    void clearCell();
    QWidget* currentCell() const;
    void setCurrentCell(QWidget* cell);
    QWidget* cellAt(const QPoint& pos) const;
    QWidget* cellAt(int x, int y) const;
    void setSizeHint(QWidget* cell, QSize sizeHint);
    void setSizeHint(QSize sizeHint);
    /** The cells in ascending order of widget address, not in row order. */
    QList<QWidget*> cellList() const;
    bool contains(QWidget* cell) const;
    /** The first row whose item carries cell, or -1. */
    int indexOfCell(QWidget* cell) const;

Q_SIGNALS:
    void cellPressed(QWidget* cell);
    void cellClicked(QWidget* cell);
    void cellDoubleClicked(QWidget* cell);
    void cellActivated(QWidget* cell);
    void cellEntered(QWidget* cell);
    void cellChanged(QWidget* cell);
    void currentCellChanged(QWidget* current, QWidget* previous);
    void countChanged(int count);

protected Q_SLOTS:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles = QVector<int>()) override;

private Q_SLOTS:
    void onItemPressed(QListWidgetItem* item);
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onItemActivated(QListWidgetItem* item);
    void onItemEntered(QListWidgetItem* item);
    void onItemChanged(QListWidgetItem* item);
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    struct Cell {
        QWidget* widget;
        QListWidgetItem* item;
    };

    void RecordCell(QWidget* cell, QListWidgetItem* item);
    void ForgetCell(QWidget* cell);
    void AdoptItemWidget(QListWidgetItem* item);
    bool IsPlaced(const Cell& cell) const;
    bool HasCells() const;
    void OnCellDestroyed(QObject* object);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnModelAboutToBeReset();
    QWidget* CellOf(QListWidgetItem* item) const;

    QMap<quintptr, Cell> m_mapCells;
    // The rows made for cells, until their items leave the list: a widget that Qt places on one of
    // them later is that row's cell.
    QSet<const QListWidgetItem*> m_setCellRows;
};

}

#endif
