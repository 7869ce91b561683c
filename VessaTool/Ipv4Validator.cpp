/*
 * Drops surrounding blanks from the text in place, then refuses it at the first part that no
 * address could hold. Only a text that passes every limit reaches the field's check, which chooses
 * between Acceptable and Intermediate.
 */
#include "Ipv4Validator.h"

namespace VessaTool {

namespace {
    constexpr int Numbers = 4;
    constexpr int DigitsPerNumber = 3;
    constexpr int LargestNumber = 255;
}

Ipv4Validator::Ipv4Validator(Check check, QObject* parent)
    : QValidator(parent)
    , m_check(check)
{
}

Ipv4Validator::~Ipv4Validator() = default;

QValidator::State Ipv4Validator::validate(QString& input, int& position) const
{
    // A pasted address often comes with a blank or a line break around it.
    int leading = 0;
    while (leading < input.size() && input.at(leading).isSpace())
        ++leading;
    const QString trimmed = input.trimmed();
    if (trimmed.size() != input.size()) {
        // The cursor moves left by the blanks dropped in front: with two of them, position 5
        // becomes 3.
        position = qBound(0, position - leading, trimmed.size());
        input = trimmed;
    }
    if (input.isEmpty())
        return Intermediate;
    const QStringList numbers = input.split(QLatin1Char('.'));
    if (numbers.size() > Numbers)
        return Invalid;
    for (const QString& number : numbers) {
        if (number.size() > DigitsPerNumber)
            return Invalid;
        for (const QChar digit : number) {
            if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
                return Invalid;
        }
        // An empty number, as in "10..1", is let through while it is being retyped.
        if (!number.isEmpty() && number.toInt() > LargestNumber)
            return Invalid;
    }
    return m_check && m_check(input) ? Acceptable : Intermediate;
}

}
