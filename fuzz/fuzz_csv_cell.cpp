// A device's text written as a CSV cell reads back, by RFC 4180, as the same text, or as the text
// after the apostrophe that keeps a formula from running; the cell never begins a formula.
#include "FuzzCheck.h"

#include "CsvField.h"

#include <cstdint>

namespace {

QString readField(const QString& field)
{
    if (!field.startsWith(QLatin1Char('"')))
        return field;
    FUZZ_CHECK(field.size() >= 2 && field.endsWith(QLatin1Char('"')));
    const QString inner = field.mid(1, field.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == QLatin1Char('"')) {
            FUZZ_CHECK(i + 1 < inner.size() && inner.at(i + 1) == QLatin1Char('"'));
            ++i;
        }
    }
    return QString(inner).replace(QLatin1String("\"\""), QLatin1String("\""));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString field = VessaTool::csvCell(text);
    const QString read = readField(field);
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = !text.isEmpty() && formulaStarts.contains(text.at(0));
    FUZZ_CHECK(read == (formula ? QLatin1Char('\'') + text : text));
    FUZZ_CHECK(read.isEmpty() || !formulaStarts.contains(read.at(0)));
    // A field that is not quoted holds nothing that would end it.
    if (!field.startsWith(QLatin1Char('"')))
        FUZZ_CHECK(
            !field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('"')));
    return 0;
}
