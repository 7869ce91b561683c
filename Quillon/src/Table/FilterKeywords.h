#ifndef QUILLON_TABLE_FILTERKEYWORDS_H
#define QUILLON_TABLE_FILTERKEYWORDS_H

#include <QVariant>

namespace kelui {

/**
 * The text colour of a cell under the keywords of a header's FilterKeywordsRole: red (220, 82, 82)
 * when the text contains one of the words, ignoring case (null words never match); invalid
 * otherwise. Internal to the toolkit's models.
 */
QVariant FilterKeywordColor(const QVariant& keywords, const QString& text);

}

#endif
