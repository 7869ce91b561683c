#ifndef QUILLON_CORE_PSEUDOATTRIBUTES_H
#define QUILLON_CORE_PSEUDOATTRIBUTES_H

#include "InternalExport.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace kelui {

/** Names and values of pseudo-attributes, in the order they are written. */
using PseudoAttributes = QVector<QPair<QString, QString>>;

/**
 * The pseudo-attributes of an XML declaration's text (version="1.0" encoding='GB2312'): exactly
 * the matches that QRegularExpression::globalMatch() finds, left to right, of the pattern
 * (\w+)\s*=\s*(?:"([^"]*)"|'([^']*)') with Qt's defaults, a value taken without its quotes (QDom
 * keeps a declaration in single quotes, the store writes double ones).
 * Word characters are the ASCII letters, digits and '_'; white space is ASCII space, tab, line
 * feed, vertical tab, form feed and carriage return. Nothing is checked beyond that pattern
 * (duplicates, order, names). Empty for text without a match, and for text holding an unpaired
 * surrogate, which that regular expression refuses as a whole.
 */
QUILLON_INTERNAL_EXPORT PseudoAttributes pseudoAttributes(const QString& declaration);

}

#endif
