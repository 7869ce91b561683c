#ifndef QUILLON_TABLE_IPSTANDARDITEM_H
#define QUILLON_TABLE_IPSTANDARDITEM_H

#include "quillon_export.h"

#include <QStandardItem>

namespace kelui {

/**
 * A standard item holding a dotted IPv4 address text that sorts by the address's numbers, so that
 * 9.1.1.1 comes before 10.0.0.1.
 *
 * Each text is read as up to four dot-separated numbers (leading blanks and a sign allowed, reading
 * stops at the first other character, no digits read as 0); parts beyond the fourth are ignored and
 * missing ones count as 0, so an empty text, a host name or an IPv6 address sorts as 0.0.0.0. The
 * numbers are compared in order; equal addresses are not less than each other.
 */
class QUILLON_EXPORT IpStandardItem : public QStandardItem {
public:
    explicit IpStandardItem(const QString& text);
    IpStandardItem(const QIcon& icon, const QString& text);
    IpStandardItem(int rows, int columns = 1);
    IpStandardItem(const IpStandardItem& other);
    IpStandardItem& operator=(const IpStandardItem& other);
    ~IpStandardItem() override;

    /** A copy that still sorts as an address (the base class's clone would sort as text). */
    QStandardItem* clone() const override;
    bool operator<(const QStandardItem& other) const override;
};

}

#endif
