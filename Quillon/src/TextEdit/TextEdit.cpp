#include "TextEdit/TextEdit.h"

#include "InitGuiModule.h"
#include "PublicControlFunc.h"
#include "ScrollBar/ScrollBar.h"

#include <QTextCursor>

#include <vector>

namespace kelui {

namespace {

    // Positions in [from, to] that do not fall inside a surrogate pair, in ascending order.
    std::vector<int> characterBoundaries(const QString& text, int from, int to)
    {
        std::vector<int> boundaries;
        for (int position = from; position <= to; ++position) {
            if (position > 0 && position < text.size() && text.at(position).isLowSurrogate() && text.at(position - 1).isHighSurrogate())
                continue;
            boundaries.push_back(position);
        }
        return boundaries;
    }

    // The largest boundary for which fits() holds, or the smallest one when none does. fits() must be
    // monotone: true up to some boundary and false after it. A binary search keeps a large paste into a
    // small limit from being encoded once per removed character.
    template <typename Fits> int largestFitting(const std::vector<int>& boundaries, Fits fits)
    {
        std::size_t low = 0;
        std::size_t high = boundaries.size();
        while (low + 1 < high) {
            const std::size_t middle = (low + high) / 2;
            if (fits(boundaries[middle]))
                low = middle;
            else
                high = middle;
        }
        return boundaries[low];
    }

}

TextEdit::TextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setup();
}

TextEdit::TextEdit(const QString& text, QWidget* parent)
    : QTextEdit(text, parent)
{
    setup();
}

TextEdit::~TextEdit() = default;

void TextEdit::setup()
{
    setTabChangesFocus(true);
    UseToolkitScrollBars(this);
    m_textCodec = GetGuiTextCodec();
    m_textChangedConnection = connect(this, &QTextEdit::textChanged, this, &TextEdit::OnTextChanged);
}

void TextEdit::SetMaxTextLength(int bytes) { m_maxTextLength = bytes; }

QString TextEdit::fitToByteLimit(const QString& text, int& cursor, int maxBytes, QTextCodec* codec)
{
    const auto fits = [&](const QString& candidate) { return ConvertFromUnicode(candidate, codec).size() <= maxBytes; };
    cursor = qBound(0, cursor, text.size());
    if (maxBytes < 0 || fits(text))
        return text;

    const QString head = text.left(cursor);
    const QString tail = text.mid(cursor);
    if (fits(tail)) {
        const int keep = largestFitting(characterBoundaries(head, 0, head.size()), [&](int length) { return fits(head.left(length) + tail); });
        cursor = keep;
        return head.left(keep) + tail;
    }
    // Nothing before the cursor is left to remove (the limit was lowered, or text was set with the
    // cursor near the start): the end of the text goes, so that the limit still holds.
    cursor = 0;
    const int keep = largestFitting(characterBoundaries(tail, 0, tail.size()), [&](int length) { return fits(tail.left(length)); });
    return tail.left(keep);
}

void TextEdit::OnTextChanged()
{
    if (m_maxTextLength == -1) {
        Q_EMIT SignalTextChanged(toPlainText());
        return;
    }
    int position = textCursor().position();
    const QString text = fitToByteLimit(toPlainText(), position, m_maxTextLength, m_textCodec);

    disconnect(m_textChangedConnection);
    // Plain, never guessed: a text like "<b>x</b>" must stay those characters.
    setPlainText(text);
    m_textChangedConnection = connect(this, &QTextEdit::textChanged, this, &TextEdit::OnTextChanged);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    Q_EMIT SignalTextChanged(text);
}

}
