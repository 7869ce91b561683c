#include "Table/IpStandardItem.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kelui {

namespace {

    using AddressKey = std::array<qint64, 4>;

    // Reads a number as the C library's atoi does (leading white space, a sign, digits up to the first
    // other character), but saturating instead of overflowing on an endless run of digits.
    qint64 leadingNumber(const QStringRef& part)
    {
        constexpr qint64 limit = std::numeric_limits<int>::max();
        int position = 0;
        while (position < part.size() && QStringLiteral(" \t\n\v\f\r").contains(part.at(position)))
            ++position;
        bool negative = false;
        if (position < part.size() && (part.at(position) == QLatin1Char('+') || part.at(position) == QLatin1Char('-'))) {
            negative = part.at(position) == QLatin1Char('-');
            ++position;
        }
        qint64 value = 0;
        for (; position < part.size(); ++position) {
            const ushort character = part.at(position).unicode();
            if (character < '0' || character > '9')
                break;
            value = std::min(value * 10 + (character - '0'), limit);
        }
        return negative ? -value : value;
    }

    AddressKey addressKey(const QString& text)
    {
        AddressKey key {};
        const QVector<QStringRef> parts = text.splitRef(QLatin1Char('.'));
        for (int i = 0; i < parts.size() && i < int(key.size()); ++i)
            key[i] = leadingNumber(parts.at(i));
        return key;
    }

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

IpStandardItem::IpStandardItem(const IpStandardItem& other)
    : QStandardItem(other)
{
}

IpStandardItem& IpStandardItem::operator=(const IpStandardItem& other)
{
    QStandardItem::operator=(other);
    return *this;
}

IpStandardItem::~IpStandardItem() = default;

QStandardItem* IpStandardItem::clone() const { return new IpStandardItem(*this); }

bool IpStandardItem::operator<(const QStandardItem& other) const { return addressKey(text()) < addressKey(other.text()); }

}
