#ifndef TESTS_QUILLON_TABLE_MODELTEXT_H
#define TESTS_QUILLON_TABLE_MODELTEXT_H

#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <QStringList>

// Text helpers shared by the model tests, so that one line checks a row or a whole tree.

// The display texts of a row's cells joined by "|"; missing cells read as empty.
inline QString rowText(const QAbstractItemModel& model, int row, const QModelIndex& parent = QModelIndex())
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(parent); ++column)
        cells << model.index(row, column, parent).data().toString();
    return cells.join(QLatin1Char('|'));
}

// Every row depth first as "text of column 0", children in braces: "a{a1 a2} b".
inline QString treeText(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = index.data().toString();
        if (model.rowCount(index) > 0)
            text += QLatin1Char('{') + treeText(model, index) + QLatin1Char('}');
        rows << text;
    }
    return rows.join(QLatin1Char(' '));
}

// A source of rows given as "a b c" (one column) or "a|1 b|2" (cells split at "|").
inline void fillRows(QStandardItemModel& model, const QString& rows, QStandardItem* parent = nullptr)
{
    QStandardItem* target = parent ? parent : model.invisibleRootItem();
    for (const QString& row : rows.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QList<QStandardItem*> cells;
        for (const QString& text : row.split(QLatin1Char('|')))
            cells << new QStandardItem(text);
        target->appendRow(cells);
    }
}

#endif
