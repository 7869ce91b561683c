#include "Table/IpStandardItem.h"

#include <algorithm>
#include <limits>

namespace kelui {

namespace {

    // Reads a number as the C library's atoi does (leading white space, a sign, digits up to the first
    // other character), but saturating instead of overflowing on an endless run of digits.
    qint64 leadingNumber(const QChar* part, int size)
    {
        constexpr qint64 limit = std::numeric_limits<int>::max();
        int position = 0;
        while (position < size && QStringLiteral(" \t\n\v\f\r").contains(part[position]))
            ++position;
        bool negative = false;
        if (position < size && (part[position] == QLatin1Char('+') || part[position] == QLatin1Char('-'))) {
            negative = part[position] == QLatin1Char('-');
            ++position;
        }
        qint64 value = 0;
        for (; position < size; ++position) {
            const ushort character = part[position].unicode();
            if (character < '0' || character > '9')
                break;
            value = std::min(value * 10 + (character - '0'), limit);
        }
        return negative ? -value : value;
    }

    // Within the int range, as leadingNumber() saturates; moved up so that unsigned order is numeric.
    quint64 biased(qint64 number) { return quint64(number + (qint64(1) << 31)); }

}

IpSortKey::IpSortKey(const QString& text)
{
    qint64 numbers[4] = {};
    const QChar* const characters = text.constData();
    const int size = text.size();
    int start = 0;
    for (int part = 0; part < 4 && start <= size; ++part) {
        int end = start;
        while (end < size && characters[end] != QLatin1Char('.'))
            ++end;
        numbers[part] = leadingNumber(characters + start, end - start);
        start = end + 1;
    }
    m_high = biased(numbers[0]) << 32 | biased(numbers[1]);
    m_low = biased(numbers[2]) << 32 | biased(numbers[3]);
}

IpStandardItem::IpStandardItem(const QString& text)
    : QStandardItem(text)
{
}

IpStandardItem::IpStandardItem(const QIcon& icon, const QString& text)
    : QStandardItem(icon, text)
{
}

IpStandardItem::IpStandardItem(int rows, int columns)
    : QStandardItem(rows, columns)
{
}

IpStandardItem::IpStandardItem(const IpStandardItem& other) = default;

IpStandardItem& IpStandardItem::operator=(const IpStandardItem& other)
{
    QStandardItem::operator=(other);
    m_keyText = other.m_keyText;
    m_key = other.m_key;
    return *this;
}

IpStandardItem::~IpStandardItem() = default;

QStandardItem* IpStandardItem::clone() const { return new IpStandardItem(*this); }

IpSortKey IpStandardItem::sortKey() const
{
    // Compared with the text the key was made from, not told of changes: the text changes through
    // calls that are not virtual (clearData(), read()) and through subclasses' own data().
    const QString current = text();
    if (!current.isSharedWith(m_keyText)) {
        if (current != m_keyText)
            m_key = IpSortKey(current);
        m_keyText = current;
    }
    return m_key;
}

bool IpStandardItem::operator<(const QStandardItem& other) const
{
    const auto* const address = dynamic_cast<const IpStandardItem*>(&other);
    return sortKey() < (address ? address->sortKey() : IpSortKey(other.text()));
}
}
