#include "LineEdit/RegExpValidator.h"

#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include <QTextCodec>

namespace kelui {

namespace {

    const QString noPattern = QStringLiteral(".*");

    // Removes the character before the cursor, both halves of a surrogate pair together, so that
    // the text never keeps half a character. With the cursor at the start there is nothing typed
    // there to take back (and no index - 1 to read): the change is refused as a whole.
    QValidator::State removeCharacterBeforeCursor(QString& input, int& pos)
    {
        if (pos <= 0 || pos > input.size())
            return QValidator::Invalid;
        int length = 1;
        if (pos >= 2 && input.at(pos - 1).isLowSurrogate() && input.at(pos - 2).isHighSurrogate())
            length = 2;
        pos -= length;
        input.remove(pos, length);
        return QValidator::Intermediate;
    }

} // namespace

RegExpValidator::RegExpValidator(int byteLimit, QObject* parent)
    : QRegExpValidator(QRegExp(noPattern), parent)
    , m_byteLimit(byteLimit)
{
    InitValidator();
}

RegExpValidator::RegExpValidator(const QRegExp& pattern, QObject* parent)
    : RegExpValidator(-1, pattern, parent)
{
}

RegExpValidator::RegExpValidator(int byteLimit, const QRegExp& pattern, QObject* parent)
    : QRegExpValidator(pattern, parent)
    , m_byteLimit(byteLimit)
{
    InitValidator();
}

void RegExpValidator::InitValidator() { m_textCodec = GetGuiTextCodec(); }

void RegExpValidator::SetTextCodec(QTextCodec* textCodec)
{
    Q_ASSERT(textCodec);
    if (textCodec)
        m_textCodec = textCodec;
}

void RegExpValidator::SetRefuseUnencodable(bool refuse) { m_refuseUnencodable = refuse; }

QValidator::State RegExpValidator::validate(QString& input, int& pos) const
{
    if (m_refuseUnencodable && m_textCodec && !m_textCodec->canEncode(input))
        return removeCharacterBeforeCursor(input, pos);
    if (m_byteLimit != -1 && ConvertFromUnicode(input, m_textCodec).size() > m_byteLimit)
        return removeCharacterBeforeCursor(input, pos);

    if (regExp().pattern() == noPattern)
        return QRegExpValidator::validate(input, pos);

    // The character just typed goes, wherever the match was: a typed character can only have
    // made the match at its own place, and a paste is cut back until nothing matches.
    QRegExp pattern = regExp();
    if (pattern.indexIn(input) < 0)
        return Acceptable;
    return removeCharacterBeforeCursor(input, pos);
}

}
