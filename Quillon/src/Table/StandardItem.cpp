/*
 * Answers data requests with substitutes laid over the stored values. The overrides and the
 * enabled state sit in ordinary roles of the same item, so they are written with setData() and
 * travel with a copy or clone.
 */
#include "Table/StandardItem.h"

#include "Table/ItemDataRole.h"

#include <QPalette>

namespace kelui {

StandardItem::StandardItem() = default;

StandardItem::StandardItem(const QString& text)
    : QStandardItem(text)
{
}

StandardItem::StandardItem(const QIcon& icon, const QString& text)
    : QStandardItem(icon, text)
{
}

StandardItem::StandardItem(const StandardItem& other)
    : QStandardItem(other)
{
}

StandardItem& StandardItem::operator=(const StandardItem& other)
{
    QStandardItem::operator=(other);
    return *this;
}

StandardItem::~StandardItem() = default;

QVariant StandardItem::data(int role) const
{
    if (role == Qt::DisplayRole) {
        const QVariant display = QStandardItem::data(DisplayOverrideRole);
        // A valid but empty override still wins; only an invalid one falls back to the stored
        // text.
        if (display.isValid())
            return display;
    } else if (role == Qt::DecorationRole) {
        const QVariant decoration = QStandardItem::data(DecorationOverrideRole);
        if (decoration.isValid())
            return decoration;
    } else if (role == Qt::ForegroundRole) {
        const QVariant flags = QStandardItem::data(StandardItemFlagsRole);
        // An item without stored flags counts as enabled and keeps its own foreground.
        if (flags.isValid() && !(flags.toInt() & Qt::ItemIsEnabled))
            return QPalette().brush(QPalette::Disabled, QPalette::WindowText);
    }
    return QStandardItem::data(role);
}

// A model creates items by cloning its prototype; without this override the clones would be plain
// QStandardItems.
QStandardItem* StandardItem::clone() const { return new StandardItem(*this); }

void StandardItem::SetEnabled(bool enabled)
{
    // Starting from the stored flags keeps the other bits: disabling 33 (enabled 32, selectable 1)
    // leaves 1.
    const QVariant stored = QStandardItem::data(StandardItemFlagsRole);
    int flags = stored.isValid() ? stored.toInt() : int(Qt::ItemIsEnabled);
    if (enabled)
        flags |= Qt::ItemIsEnabled;
    else
        flags &= ~int(Qt::ItemIsEnabled);
    setData(flags, StandardItemFlagsRole);
}

bool StandardItem::SetItemData(const QMap<int, QVariant>& roles)
{
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        setData(it.value(), it.key());
    return true;
}

}
