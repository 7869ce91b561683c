#include "Core/PseudoAttributes.h"

namespace kelui {

namespace {

    bool isWordCharacter(QChar c)
    {
        const ushort u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    }

    // The vertical tab too: PCRE2 counts it as white space.
    bool isSpace(QChar c)
    {
        const ushort u = c.unicode();
        return u == ' ' || (u >= '\t' && u <= '\r');
    }

    int skipSpaces(const QString& text, int position)
    {
        while (position < text.size() && isSpace(text.at(position)))
            ++position;
        return position;
    }

}

PseudoAttributes pseudoAttributes(const QString& declaration)
{
    PseudoAttributes attributes;
    // PCRE2 checks the whole text before its first match, and the regular expression found nothing
    // in text that is not valid UTF-16.
    if (!declaration.isValidUtf16())
        return attributes;
    const int size = declaration.size();
    int position = 0;
    while (position < size) {
        if (!isWordCharacter(declaration.at(position))) {
            ++position;
            continue;
        }
        // Only the longest run of word characters can be followed by '=' or white space, and every
        // start inside the run fails where the run's start fails: going on after the run keeps a
        // long run of word characters from being read again from each of its characters.
        const int nameStart = position;
        while (position < size && isWordCharacter(declaration.at(position)))
            ++position;
        const int nameEnd = position;
        int cursor = skipSpaces(declaration, nameEnd);
        if (cursor == size || declaration.at(cursor) != QLatin1Char('='))
            continue;
        cursor = skipSpaces(declaration, cursor + 1);
        if (cursor == size || (declaration.at(cursor) != QLatin1Char('"') && declaration.at(cursor) != QLatin1Char('\'')))
            continue;
        // A quote left open is the last of its kind, so no more than two searches run to the end
        // of the text, and a value that fails to close is searched again for names inside it, as
        // the regular expression searches it.
        const int valueStart = cursor + 1;
        const int valueEnd = declaration.indexOf(declaration.at(cursor), valueStart);
        if (valueEnd < 0)
            continue;
        attributes.append({ declaration.mid(nameStart, nameEnd - nameStart), declaration.mid(valueStart, valueEnd - valueStart) });
        position = valueEnd + 1;
    }
    return attributes;
}

}
