// The statistics charts' data documents, written from any camera or day names and any counts.
// Nothing of ours parses them but the chart pages, which read them as UTF-8 text with a lenient
// scan of tags and quoted attributes; read that way, every document gives back the names and
// counts it was written from. Every document but the single-series column chart's (whose header
// has always lacked a blank between two attributes) is also well-formed XML when the names hold
// only characters XML allows (device names may hold control characters; the pages read those).
#include "FuzzCheck.h"

#include "ChartWidget/VCAChartWidget.h"
#include "ChartWidget/VQDChartWidget.h"
#include "PublicControlFunc.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdint>

namespace {

QTemporaryDir* folder = nullptr;
VCAChartWidget* rowsChart = nullptr;
VQDChartWidget* singleChart = nullptr;

struct Tag {
    QString name;
    QMap<QString, QString> attributes;
};

// What the page's unescape() does.
QString unescaped(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|apos|quot);"));
    QString result;
    int done = 0;
    auto match = reference.globalMatch(text);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        result += text.midRef(done, found.capturedStart() - done);
        const QString name = found.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.at(1) == QLatin1Char('x');
            const uint code = hex ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
            result += QString::fromUcs4(&code, 1);
        } else {
            static const QMap<QString, QString> named { { QStringLiteral("amp"), QStringLiteral("&") }, { QStringLiteral("lt"), QStringLiteral("<") },
                { QStringLiteral("gt"), QStringLiteral(">") }, { QStringLiteral("apos"), QStringLiteral("'") },
                { QStringLiteral("quot"), QStringLiteral("\"") } };
            result += named.value(name);
        }
        done = found.capturedEnd();
    }
    return result + text.midRef(done);
}

// The opening tags as the page's parse() finds them.
QVector<Tag> pageTags(const QString& document)
{
    static const QRegularExpression tagPattern(QStringLiteral("<(/?)([A-Za-z]\\w*)([^>]*?)(/?)>"));
    static const QRegularExpression attributePattern(QStringLiteral("([A-Za-z_][\\w.-]*)\\s*=\\s*(?:'([^']*)'|\"([^\"]*)\")"));
    QVector<Tag> tags;
    auto tag = tagPattern.globalMatch(document);
    while (tag.hasNext()) {
        const QRegularExpressionMatch found = tag.next();
        if (found.captured(1) == QLatin1String("/"))
            continue;
        Tag parsed { found.captured(2).toLower(), {} };
        auto attribute = attributePattern.globalMatch(found.captured(3));
        while (attribute.hasNext()) {
            const QRegularExpressionMatch pair = attribute.next();
            const QString value = pair.capturedStart(2) >= 0 ? pair.captured(2) : pair.captured(3);
            parsed.attributes.insert(pair.captured(1).toLower(), unescaped(value));
        }
        tags.append(parsed);
    }
    return tags;
}

QString readDocument(const QString& file)
{
    QFile data(StatisticChartWidget::WebFolder() + file);
    FUZZ_CHECK(data.open(QIODevice::ReadOnly));
    // Whole: the page reads past a NUL, which QString::fromUtf8(QByteArray) would stop at.
    const QByteArray bytes = data.readAll();
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

bool isWellFormed(const QString& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Characters XML allows at all; a document holding others cannot be well-formed, however escaped.
bool isXmlText(const QString& text)
{
    for (const uint code : text.toUcs4()) {
        if (!(code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000))
            return false;
    }
    return true;
}

QVector<Tag> tagsNamed(const QVector<Tag>& tags, const QString& name)
{
    QVector<Tag> found;
    for (const Tag& tag : tags) {
        if (tag.name == name)
            found.append(tag);
    }
    return found;
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false\njs=false"));
    // Never destroyed: its destructor lets go of the font cache without freeing it all, which
    // LeakSanitizer would then report; kept, the cache stays reachable.
    new QApplication(*argc, *argv);
    static QTemporaryDir programFolder;
    folder = &programFolder;
    FUZZ_CHECK(folder->isValid());
    kelui::SetTargetPath(folder->path());
    FUZZ_CHECK(QDir().mkpath(StatisticChartWidget::WebFolder()));
    rowsChart = new VCAChartWidget;
    singleChart = new VQDChartWidget;
    FUZZ_CHECK(rowsChart->Init() && singleChart->Init());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first four bytes give the counts, the rest are names, one a line.
    if (size < 4)
        return 0;
    const int32_t base = int32_t(uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3]);
    const QStringList names = QString::fromUtf8(reinterpret_cast<const char*>(data) + 4, int(size - 4)).split(QLatin1Char('\n'));
    if (names.size() > 64)
        return 0;

    // The names as days (columns) of the single series and as cameras (rows) of the other chart.
    std::map<int, int> headers;
    std::map<int, QString> nameMap;
    std::map<int, int> values;
    std::map<int, std::map<int, int>> rowValues;
    for (int i = 0; i < names.size(); ++i) {
        headers[i] = 100 + i;
        nameMap[i] = names.at(i);
        values[100 + i] = base ^ i;
        rowValues[100 + i][7] = base ^ i;
    }
    const bool xmlNames = isXmlText(names.join(QString()));
    const std::map<int, int> oneColumn { { 0, 7 } };
    const std::map<int, QString> oneColumnName { { 0, QStringLiteral("day") } };

    for (int kind : { 1, 2 }) {
        singleChart->ShowStatistis(_CHART_TYPE_(kind), headers, nameMap, values);
        const QString single = readDocument(kind == 1 ? QStringLiteral("Column3D.xml") : QStringLiteral("Line2D.xml"));
        const QVector<Tag> sets = tagsNamed(pageTags(single), QStringLiteral("set"));
        FUZZ_CHECK(sets.size() == names.size());
        for (int i = 0; i < names.size(); ++i) {
            FUZZ_CHECK(sets.at(i).attributes.value(QStringLiteral("name")) == names.at(i));
            FUZZ_CHECK(sets.at(i).attributes.value(QStringLiteral("value")) == QString::number(base ^ i));
            if (kind == 2)
                FUZZ_CHECK(sets.at(i).attributes.value(QStringLiteral("hovertext")) == names.at(i));
        }
        if (kind == 2 && xmlNames)
            FUZZ_CHECK(isWellFormed(single));

        rowsChart->ShowStatistis(_CHART_TYPE_(kind), oneColumn, oneColumnName, headers, nameMap, rowValues);
        const QString rows = readDocument(kind == 1 ? QStringLiteral("MSColumn3D.xml") : QStringLiteral("MSLine.xml"));
        const QVector<Tag> tags = pageTags(rows);
        const QVector<Tag> datasets = tagsNamed(tags, QStringLiteral("dataset"));
        FUZZ_CHECK(datasets.size() == names.size());
        for (int i = 0; i < names.size(); ++i)
            FUZZ_CHECK(datasets.at(i).attributes.value(QStringLiteral("seriesname")) == names.at(i));
        const QVector<Tag> counts = tagsNamed(tags, QStringLiteral("set"));
        FUZZ_CHECK(counts.size() == names.size());
        for (int i = 0; i < names.size(); ++i)
            FUZZ_CHECK(counts.at(i).attributes.value(QStringLiteral("value")) == QString::number(base ^ i));
        if (xmlNames)
            FUZZ_CHECK(isWellFormed(rows));
    }
    return 0;
}
