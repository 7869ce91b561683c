#include "CsvField.h"

namespace VessaTool {

QString csvField(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quoted = false;
    for (const QChar character : text) {
        if (special.contains(character)) {
            quoted = true;
            break;
        }
    }
    if (!quoted)
        return text;
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString csvCell(const QString& text)
{
    // A spreadsheet runs a cell that begins with one of these as a formula, and the text comes
    // from the devices: a leading apostrophe keeps it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.at(0)))
        return csvField(QLatin1Char('\'') + text);
    return csvField(text);
}

}
