#include "PublicControlFunc.h"

#include <QRegExp>

#include <algorithm>

namespace kelui {

namespace {

    // Qt's toUInt() also takes blanks, a sign, a "0x" prefix and any number of leading zeros;
    // such text must not pass as an address and reach a device.
    bool isAsciiNumber(const QString& part, int maxDigits, int base)
    {
        if (part.isEmpty() || part.size() > maxDigits)
            return false;
        for (const QChar character : part) {
            const ushort code = character.unicode();
            const bool decimal = code >= '0' && code <= '9';
            const bool hexLetter = (code >= 'a' && code <= 'f') || (code >= 'A' && code <= 'F');
            if (!decimal && !(base == 16 && hexLetter))
                return false;
        }
        return true;
    }

    bool parseOctets(const QString& text, uint octets[4])
    {
        const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (parts.size() != 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            if (!isAsciiNumber(parts.at(i), 3, 10))
                return false;
            octets[i] = parts.at(i).toUInt();
            if (octets[i] > 255)
                return false;
        }
        return true;
    }

    bool isHexGroup(const QString& part) { return isAsciiNumber(part, 4, 16); }

    bool isAsciiHexDigit(QChar character)
    {
        const ushort code = character.unicode();
        return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'f') || (code >= 'A' && code <= 'F');
    }

    // Four decimal numbers up to 255 without leading zeros, as inet_pton() reads an IPv4 tail.
    bool isStrictDottedQuad(const QString& text)
    {
        uint octets[4];
        if (!parseOctets(text, octets))
            return false;
        const QStringList parts = text.split(QLatin1Char('.'));
        return std::none_of(parts.cbegin(), parts.cend(), [](const QString& part) { return part.size() > 1 && part.startsWith(QLatin1Char('0')); });
    }

    QRegExp forbiddenCharacters(const QString& characters)
    {
        QStringList alternatives;
        for (const QChar character : characters)
            alternatives.append(QRegExp::escape(character));
        return QRegExp(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'), Qt::CaseSensitive);
    }

} // namespace

bool ParseIp4(const QString& text)
{
    uint octets[4];
    return parseOctets(text, octets);
}

bool ParseIp4Detach0(const QString& text)
{
    uint octets[4];
    return parseOctets(text, octets) && octets[3] != 0 && octets[3] != 255;
}

bool IsAvailableIpv4(const QString& text)
{
    uint octets[4];
    return parseOctets(text, octets) && octets[0] >= 1 && octets[0] < 224;
}

bool ParseIpv6(const QString& text) { return ParseIpv6(text, &ParseIp4); }

bool ParseIpv6(const QString& text, bool (*parseIpv4Tail)(const QString&))
{
    Q_ASSERT(parseIpv4Tail);
    if (!parseIpv4Tail)
        return false;

    // A scope may follow the last "%", but it must name something.
    QStringRef address(&text);
    const int scope = text.lastIndexOf(QLatin1Char('%'));
    if (scope >= 0) {
        if (scope == text.size() - 1)
            return false;
        address = text.leftRef(scope);
    }

    // The rules of inet_pton(AF_INET6): one to four hexadecimal digits a group, eight groups, or
    // fewer with one "::" standing for at least one group; a dotted IPv4 tail takes two groups.
    const int size = address.size();
    int position = 0;
    if (size == 0)
        return false;
    if (address.at(0) == QLatin1Char(':')) {
        if (size < 2 || address.at(1) != QLatin1Char(':'))
            return false;
        position = 1;
    }
    int groups = 0;
    int digits = 0;
    int tokenStart = position;
    bool compressed = false;
    while (position < size) {
        const QChar character = address.at(position++);
        if (isAsciiHexDigit(character)) {
            if (++digits > 4)
                return false;
            continue;
        }
        if (character == QLatin1Char(':')) {
            tokenStart = position;
            if (digits == 0) {
                if (compressed)
                    return false;
                compressed = true;
                continue;
            }
            if (position == size || groups == 8)
                return false;
            ++groups;
            digits = 0;
            continue;
        }
        if (character == QLatin1Char('.') && groups <= 6) {
            const QString tail = address.mid(tokenStart).toString();
            if (!isStrictDottedQuad(tail) || !parseIpv4Tail(tail))
                return false;
            groups += 2;
            digits = 0;
            break;
        }
        return false;
    }
    if (digits > 0) {
        if (groups == 8)
            return false;
        ++groups;
    }
    return compressed ? groups < 8 : groups == 8;
}

bool IsNetMask(const QString& text)
{
    static const QString pattern = QStringLiteral("(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
                                                  "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
                                                  "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
                                                  "255\\.255\\.255\\.(252|248|240|224|192|128|0)");
    return QRegExp(pattern, Qt::CaseSensitive).exactMatch(text);
}

bool IsMulticast(const QString& text) { return ParseIpv6Multicast(text) || ParseIpv4Multicast(text); }

bool ParseIpv4Multicast(const QString& text)
{
    uint octets[4];
    return parseOctets(text, octets) && octets[0] >= 224 && octets[0] < 240;
}

bool ParseIpv6Multicast(const QString& text)
{
    if (!ParseIpv6(text))
        return false;
    // An accepted address begins with a group or with "::"; only a first group of ffXX is multicast.
    const QString firstGroup = text.section(QLatin1Char(':'), 0, 0);
    return isHexGroup(firstGroup) && firstGroup.toUInt(nullptr, 16) >= 0xff00;
}

bool ParseMacAddress(const QString& text)
{
    static const QString pattern = QStringLiteral("[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}");
    return QRegExp(pattern, Qt::CaseSensitive).exactMatch(text);
}

QString IPToFullString(const QString& text)
{
    uint octets[4];
    if (!parseOctets(text, octets))
        return QString();
    return QString::asprintf("%03u.%03u.%03u.%03u", octets[0], octets[1], octets[2], octets[3]);
}

QString FullStringToIP(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return text;
    for (QString& part : parts) {
        int leadingZeros = 0;
        while (leadingZeros < part.size() && part.at(leadingZeros) == QLatin1Char('0'))
            ++leadingZeros;
        if (leadingZeros > 0)
            part = leadingZeros == part.size() ? QStringLiteral("0") : part.mid(leadingZeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool IsInputValid(const QString& text) { return forbiddenCharacters(QStringLiteral("'\\/:*?\"<>|")).indexIn(text) < 0; }

bool IsInputValidV2(const QString& text) { return forbiddenCharacters(QStringLiteral("\\/:*?\"<>|")).indexIn(text) < 0; }

QString ParseUrl(const QString& text)
{
    // A double quote in the text would end the quoting early and let the rest of the text run
    // as further arguments. "&quot;" is refused as well: callers have been able to write the
    // quote that way and have it turned into one.
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1String("&quot;")))
        return QString();
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}
