/*
 * Redirects reads through the key mapping before they reach the standard model, and puts the
 * keyword colour ahead of any foreground. Writes are not mapped and go to the cell and role they
 * name.
 */
#include "Table/StandardItemModel.h"

#include "Table/FilterKeywords.h"
#include "Table/ItemDataRole.h"
#include "Table/StandardItem.h"

namespace kelui {

StandardItemModel::StandardItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
    // The model owns the prototype and clones it whenever it has to create an item itself.
    setItemPrototype(new StandardItem);
}

StandardItemModel::~StandardItemModel() = default;

QVariant StandardItemModel::data(const QModelIndex& index, int role) const
{
    QModelIndex target = index;
    int targetRole = role;
    int mappedColumn = 0;
    int mappedRole = 0;
    if (index.isValid() && GetMapping(index.column(), role, mappedColumn, mappedRole)) {
        target = this->index(index.row(), mappedColumn, index.parent());
        targetRole = mappedRole;
    }
    // Tests the requested role, not the mapped one, so a keyword colour wins over a mapped
    // foreground.
    if (role == Qt::ForegroundRole && index.isValid()) {
        const QVariant keywords = headerData(0, Qt::Horizontal, FilterKeywordsRole);
        // The nested call asks for Qt::DisplayRole, so it skips this branch and cannot recurse
        // further; it yields the mapped text.
        const QVariant color = FilterKeywordColor(keywords, keywords.isValid() ? data(index, Qt::DisplayRole).toString() : QString());
        if (color.isValid())
            return color;
    }
    return QStandardItemModel::data(target, targetRole);
}

bool StandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool stored = QStandardItemModel::setData(index, value, role);
    if (!value.isValid())
        Q_EMIT SignalRemoveKeyRole(index, role);
    return stored;
}

void StandardItemModel::OnRemoveAllRows()
{
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

}
