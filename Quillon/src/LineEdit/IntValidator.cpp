/*
 * Rejects input by its form first, for blanks and leading zeros, and only then converts it and
 * checks the range.
 */
#include "LineEdit/IntValidator.h"

#include <algorithm>

namespace kelui {

IntValidator::IntValidator(QObject* parent)
    : QIntValidator(parent)
{
}

IntValidator::IntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State IntValidator::validate(QString& input, int&) const
{
    // Every kind of blank: toInt() would quietly skip a tab or a line break at either end.
    if (std::any_of(input.cbegin(), input.cend(), [](QChar character) { return character.isSpace(); }))
        return Invalid;
    if (input.isEmpty())
        return Intermediate;
    if (bottom() < 0 && input == QLatin1String("-"))
        return Intermediate;
    const bool leadingZero = input.startsWith(QLatin1Char('0'));
    // With a bottom of 0, "0" passes this test and "05" does not; with a bottom of 1, "0" fails
    // too.
    if ((bottom() == 0 && input.size() > 1 && leadingZero) || (bottom() > 0 && leadingZero))
        return Invalid;

    bool converted = false;
    // An overflow such as 2147483648 also leaves converted false.
    const int value = input.toInt(&converted, 10);
    if (!converted || (value < 0 && bottom() >= 0))
        return Invalid;
    return value >= bottom() && value <= top() ? Acceptable : Invalid;
}

}
