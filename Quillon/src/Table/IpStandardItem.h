#ifndef QUILLON_TABLE_IPSTANDARDITEM_H
#define QUILLON_TABLE_IPSTANDARDITEM_H

#include "quillon_export.h"

#include <QStandardItem>
#include <QString>

namespace kelui {

/**
 * Where an address text sorts among others by IpStandardItem's rule, read from the text once:
 * up to four dot-separated numbers (leading blanks and a sign allowed, reading stops at the first
 * other character, no digits read as 0, a run of digits past the int range as the int maximum),
 * compared in order; parts beyond the fourth are ignored and missing ones count as 0. A default
 * key, like that of an empty text, is 0.0.0.0.
 */
class QUILLON_EXPORT IpSortKey {
public:
    IpSortKey() = default;
    explicit IpSortKey(const QString& text);

    bool operator<(const IpSortKey& other) const { return m_high < other.m_high || (m_high == other.m_high && m_low < other.m_low); }
    bool operator==(const IpSortKey& other) const { return m_high == other.m_high && m_low == other.m_low; }
    bool operator!=(const IpSortKey& other) const { return !(*this == other); }

    /** Whether each of the four numbers is 0 to 255, as in a well-formed address. */
    bool isOctets() const { return (m_high & ~octetPair) == zeroPair && (m_low & ~octetPair) == zeroPair; }
    /**
     * The four numbers as one 32-bit number, the first in the highest byte; among keys for which
     * isOctets() holds, it orders as the keys do.
     */
    quint32 octets() const { return quint32((m_high >> 32 & 0xff) << 24 | (m_high & 0xff) << 16 | (m_low >> 32 & 0xff) << 8 | (m_low & 0xff)); }

private:
    // The four numbers, each moved up by 2^31 so that unsigned order is their order, two to a word.
    static constexpr quint64 zeroPair = (quint64(1) << 63) | (quint64(1) << 31);
    // The bits a number of 0 to 255 may set below its bias, in both halves of a word.
    static constexpr quint64 octetPair = (quint64(0xff) << 32) | 0xff;
    quint64 m_high = zeroPair;
    quint64 m_low = zeroPair;
};

/**
 * A standard item holding a dotted IPv4 address text that sorts by the address's numbers, so that
 * 9.1.1.1 comes before 10.0.0.1: by IpSortKey, so an empty text or a host name sorts as 0.0.0.0,
 * and an IPv6 address by the digits it begins with. Equal addresses are not less than each other. The item keeps its text's key
 * and reads the text again only when it is another text than the one the key was made from.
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

    /** The key of the item's text now. */
    IpSortKey sortKey() const;

private:
    mutable QString m_keyText;
    mutable IpSortKey m_key;
};

}

#endif
