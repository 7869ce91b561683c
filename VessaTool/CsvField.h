#ifndef VESSATOOL_CSVFIELD_H
#define VESSATOOL_CSVFIELD_H

#include <QString>

namespace VessaTool {

/** A CSV field: the text between double quotes, inner quotes doubled, when it holds a comma, a quote or a line break; else unchanged. */
QString csvField(const QString& text);
/** A device's cell as a CSV field: one that a spreadsheet would take for a formula gets a leading "'". */
QString csvCell(const QString& text);

}

#endif
