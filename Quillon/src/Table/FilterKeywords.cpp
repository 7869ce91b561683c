/*
 * Tests a text against a header's keywords by substring, stopping at the first match.
 */
#include "Table/FilterKeywords.h"

#include <QColor>
#include <QStringList>

namespace kelui {

QVariant FilterKeywordColor(const QVariant& keywords, const QString& text)
{
    if (!keywords.isValid())
        return QVariant();
    const QStringList words = keywords.toStringList();
    for (const QString& word : words) {
        // A null word would count as contained in any text, so it is skipped first.
        if (!word.isNull() && text.contains(word, Qt::CaseInsensitive))
            return QColor(220, 82, 82, 255);
    }
    return QVariant();
}

}
