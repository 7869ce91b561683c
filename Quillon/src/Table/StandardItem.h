#ifndef QUILLON_TABLE_STANDARDITEM_H
#define QUILLON_TABLE_STANDARDITEM_H

#include "quillon_export.h"

#include <QMap>
#include <QStandardItem>

namespace kelui {

/**
 * A standard item whose text and decoration can be overridden by DisplayOverrideRole and
 * DecorationOverrideRole, and which keeps an enabled state of its own in StandardItemFlagsRole:
 * while that lacks Qt::ItemIsEnabled the item's foreground is the palette's disabled text brush.
 * The standard item's own flags are left alone.
 */
class QUILLON_EXPORT StandardItem : public QStandardItem {
public:
    StandardItem();
    explicit StandardItem(const QString& text);
    StandardItem(const QIcon& icon, const QString& text);
    /** Copies the other item's data and flags (not its children). */
    StandardItem(const StandardItem& other);
    StandardItem& operator=(const StandardItem& other);
    ~StandardItem() override;

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;

    /** Sets or clears Qt::ItemIsEnabled in StandardItemFlagsRole, which starts as Qt::ItemIsEnabled alone. */
    void SetEnabled(bool enabled);
    /** setData() for every entry, in ascending order of role. */
    bool SetItemData(const QMap<int, QVariant>& roles);
};

}

#endif
