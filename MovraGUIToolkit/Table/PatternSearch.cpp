#include "MovraGUIToolkit/Table/PatternSearch.h"

#include <QStringList>

namespace MovraGUIToolkit {

namespace {

    // The texts between the stars that stand for any text, in order and without empty ones. A star
    // after a backslash or inside a bracketed set is a character; the sets end where QRegExp
    // ends them (a "]" right after "[" or "[^" belongs to the set), and a backslash keeps the next
    // character escaped even after an escaped backslash, as QRegExp reads both wildcard syntaxes.
    QStringList starFreePieces(const QString& pattern)
    {
        QStringList pieces;
        QString piece;
        const int length = pattern.size();
        bool escaping = false;
        int i = 0;
        while (i < length) {
            const QChar c = pattern.at(i++);
            if (c == QLatin1Char('\\')) {
                piece += c;
                escaping = true;
                continue;
            }
            if (c == QLatin1Char('*') && !escaping) {
                if (!piece.isEmpty())
                    pieces << piece;
                piece.clear();
                continue;
            }
            piece += c;
            if (c == QLatin1Char('[') && !escaping) {
                if (i < length && pattern.at(i) == QLatin1Char('^'))
                    piece += pattern.at(i++);
                if (i < length && pattern.at(i) == QLatin1Char(']'))
                    piece += pattern.at(i++);
                while (i < length && pattern.at(i) != QLatin1Char(']'))
                    piece += pattern.at(i++);
            }
            escaping = false;
        }
        if (!piece.isEmpty())
            pieces << piece;
        return pieces;
    }

}

PatternSearch::PatternSearch(const QRegExp& pattern)
    : m_pattern(pattern)
{
    const QRegExp::PatternSyntax syntax = pattern.patternSyntax();
    // QRegExp turns each star into ".*" and tries every start against every split of the text
    // among them: a run of eleven stars took seconds on a few thousand rows.
    if ((syntax != QRegExp::Wildcard && syntax != QRegExp::WildcardUnix) || !pattern.isValid())
        return;
    m_bByPieces = true;
    const QStringList pieces = starFreePieces(pattern.pattern());
    for (const QString& piece : pieces)
        m_pieces.append(QRegExp(piece, pattern.caseSensitivity(), syntax));
}

bool PatternSearch::FindsIn(const QString& text) const
{
    if (!m_bByPieces)
        return m_pattern.indexIn(text) != -1;
    // Each piece matches a fixed number of characters, so its first match leaves the most room
    // for the pieces after it.
    int from = 0;
    for (const QRegExp& piece : m_pieces) {
        const int at = piece.indexIn(text, from);
        if (at < 0)
            return false;
        from = at + piece.matchedLength();
    }
    return true;
}

}
