#ifndef MOVRAGUITOOLKIT_TABLE_PATTERNSEARCH_H
#define MOVRAGUITOOLKIT_TABLE_PATTERNSEARCH_H

#include "movraguitoolkit_export.h"

#include <QRegExp>
#include <QString>
#include <QVector>

namespace MovraGUIToolkit {

/**
 * Finds a QRegExp anywhere in a text, with the answer QRegExp::indexIn() gives. A wildcard pattern
 * is searched one star-free piece at a time, each after the match of the one before: a run of
 * stars matches as one, and the cost grows with the text and the pattern's length, not with the
 * number of stars. Other syntaxes are searched by QRegExp itself.
 *
 * A copy may be used on another thread; one object is used by one thread at a time.
 */
class MOVRAGUITOOLKIT_EXPORT PatternSearch {
public:
    /** An empty pattern, found in every text. */
    PatternSearch() = default;
    explicit PatternSearch(const QRegExp& pattern);

    const QRegExp& Pattern() const { return m_pattern; }
    /** Whether the text holds a match; an invalid pattern is found nowhere. */
    bool FindsIn(const QString& text) const;

private:
    QRegExp m_pattern;
    bool m_bByPieces = false;
    QVector<QRegExp> m_pieces;
};

}

#endif
