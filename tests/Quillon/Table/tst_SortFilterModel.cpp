/*
 * Checks which source rows two filtering proxies let through, over five fixed rows that mix filled
 * cells with cells without data. The data tables supply patterns, columns and expected rows; the
 * tests set these on a fresh proxy and compare the surviving source row numbers, joined by spaces.
 * The mode is set before the pattern, because a new mode shows up at the next filtering and not at
 * once. A QAbstractItemModelTester watches the proxy meanwhile and reports signals or indexes that
 * break Qt's model rules.
 */
#include "ModelText.h"
#include "Table/SortFilterModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using kelui::SecondarySortFilterModel;
using kelui::SortFilterModel;

Q_DECLARE_METATYPE(SortFilterModel::FilterMode)

namespace {

// Rows "name|type", where "-" leaves a cell without data.
void fillCameras(QStandardItemModel& model)
{
    // The expected row numbers in both data tables depend on this order. CAMERA differs from
    // camera in case alone, which separates the case-sensitive results from the others.
    const QStringList rows { QStringLiteral("Gate|camera"), QStringLiteral("Hall|nvr"), QStringLiteral("-|-"), QStringLiteral("Door|-"),
        QStringLiteral("-|CAMERA") };
    for (const QString& row : rows) {
        QList<QStandardItem*> cells;
        for (const QString& text : row.split(QLatin1Char('|'))) {
            auto* cell = new QStandardItem;
            // An item whose text was never set returns an invalid variant, not an empty string,
            // and that is what the proxy meets as a cell without data.
            if (text != QLatin1String("-"))
                cell->setText(text);
            cells << cell;
        }
        model.appendRow(cells);
    }
}

// The source rows the proxy shows, by their row number.
QString shownRows(const QAbstractProxyModel& proxy)
{
    // The rows are listed in proxy order, so a comparison checks their order as well as which ones
    // survived.
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << QString::number(proxy.mapToSource(proxy.index(row, 0)).row());
    return rows.join(QLatin1Char(' '));
}

}

class tst_SortFilterModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filters_data();
    void filters();
    void modeAppliesAtTheNextFiltering();
    void secondaryFilter_data();
    void secondaryFilter();
};

void tst_SortFilterModel::filters_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Qt::CaseSensitivity>("caseSensitivity");
    QTest::addColumn<QString>("shown");

    // Rows: 0 Gate|camera, 1 Hall|nvr, 2 no data, 3 Door|(none), 4 (none)|CAMERA.
    const int include = SortFilterModel::FilterInclude;
    const int exclude = SortFilterModel::FilterExclude;
    QTest::newRow("empty pattern, include") << "" << -1 << include << Qt::CaseSensitive << "0 1 2 3 4";
    QTest::newRow("empty pattern, exclude") << "" << 1 << exclude << Qt::CaseSensitive << "0 1 2 3 4";
    // With column -1 one matching cell is enough, but a row without data has none, so row 2 is
    // dropped here.
    QTest::newRow("every column, include") << "camera" << -1 << include << Qt::CaseSensitive << "0";
    QTest::newRow("every column, include, any case") << "camera" << -1 << include << Qt::CaseInsensitive << "0 4";
    QTest::newRow("every column, exclude") << "camera" << -1 << exclude << Qt::CaseInsensitive << "1 2 3";
    // With a single key column, a cell without data passes the include filter. Row 0 matches, rows
    // 2 and 3 have nothing in column 1, and row 4 fails because CAMERA holds no lower-case a.
    QTest::newRow("key column, include") << "a" << 1 << include << Qt::CaseSensitive << "0 2 3";
    QTest::newRow("key column, exclude") << "a" << 1 << exclude << Qt::CaseSensitive << "1 2 3 4";
    QTest::newRow("key column beyond the columns") << "a" << 5 << include << Qt::CaseSensitive << "0 1 2 3 4";
    // The mode travels as an int so that a value outside the two modes can be tried; no row is
    // filtered out then.
    QTest::newRow("neither mode") << "camera" << -1 << 2 << Qt::CaseSensitive << "0 1 2 3 4";
    QTest::newRow("regular expression") << "^(Gate|Hall)$" << 0 << include << Qt::CaseSensitive << "0 1 2 4";
}

void tst_SortFilterModel::filters()
{
    QFETCH(QString, pattern);
    QFETCH(int, keyColumn);
    QFETCH(int, mode);
    QFETCH(Qt::CaseSensitivity, caseSensitivity);

    QStandardItemModel source;
    SortFilterModel proxy;
    QAbstractItemModelTester tester(&proxy);
    fillCameras(source);
    proxy.setSourceModel(&source);
    proxy.SetFilterMode(static_cast<SortFilterModel::FilterMode>(mode));
    proxy.setFilterCaseSensitivity(caseSensitivity);
    proxy.setFilterKeyColumn(keyColumn);
    proxy.setFilterRegExp(pattern);
    QTEST(shownRows(proxy), "shown");

    // The same pattern in the other form replaces the first one and filters alike.
    proxy.setFilterRegExp(QStringLiteral("nvr"));
    // A QRegularExpression carries its own case option, so the case setting of the row has to be
    // repeated in the pattern.
    const auto options = caseSensitivity == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption;
    proxy.setFilterRegularExpression(QRegularExpression(pattern, options));
    QTEST(shownRows(proxy), "shown");
}

void tst_SortFilterModel::modeAppliesAtTheNextFiltering()
{
    QStandardItemModel source;
    SortFilterModel proxy;
    QAbstractItemModelTester tester(&proxy);
    fillCameras(source);
    proxy.setSourceModel(&source);
    proxy.setFilterKeyColumn(0);
    proxy.setFilterRegExp(QStringLiteral("Gate"));
    QCOMPARE(shownRows(proxy), QStringLiteral("0 2 4"));

    // The shown rows stay those of the include filter: row 0 matches Gate, and rows 2 and 4 pass
    // with their empty cells.
    proxy.SetFilterMode(SortFilterModel::FilterExclude);
    QCOMPARE(shownRows(proxy), QStringLiteral("0 2 4"));
    // Setting the same pattern again filters anew, and exclusion then removes row 0 alone.
    proxy.setFilterRegExp(QStringLiteral("Gate"));
    QCOMPARE(shownRows(proxy), QStringLiteral("1 2 3 4"));
    QVERIFY(!proxy.dynamicSortFilter());
}

void tst_SortFilterModel::secondaryFilter_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("secondColumn");
    QTest::addColumn<QString>("shown");

    // The first filter looks at column 0, include mode, case-insensitive.
    QTest::newRow("no second pattern") << "a"
                                       << "" << -1 << "0 1 2 4";
    QTest::newRow("key column: empty cells pass") << ""
                                                  << "camera" << 1 << "0 2 3";
    QTest::newRow("is case-sensitive") << ""
                                       << "CAMERA" << 1 << "2 3 4";
    // Unlike the first filter, the second one lets the row without data through when it searches
    // every column.
    QTest::newRow("every column") << ""
                                  << "a" << -1 << "0 1 2";
    QTest::newRow("every column, no match") << ""
                                            << "zz" << -1 << "2";
    // The first filter leaves 0 1 2 4 and the second would leave 0 2 3, so 0 and 2 remain.
    QTest::newRow("both must match") << "a"
                                     << "camera" << 1 << "0 2";
    QTest::newRow("never brings back a row") << "Hall"
                                             << "" << -1 << "1 2 4";
}

void tst_SortFilterModel::secondaryFilter()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, secondColumn);

    QStandardItemModel source;
    SecondarySortFilterModel proxy;
    QAbstractItemModelTester tester(&proxy);
    fillCameras(source);
    proxy.setSourceModel(&source);
    proxy.setFilterKeyColumn(0);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setFilterRegExp(first);
    proxy.SetSecondaryFilterKeyColumn(secondColumn);
    proxy.SetSecondaryFilterRegExp(second);
    QTEST(shownRows(proxy), "shown");

    // No cell has a tool tip, so the second filter now finds only empty cells and passes every
    // row. The check needs an empty first pattern, since the first filter would still hide rows.
    proxy.SetSecondaryFilterRole(Qt::ToolTipRole);
    if (!second.isEmpty() && first.isEmpty())
        QCOMPARE(shownRows(proxy), QStringLiteral("0 1 2 3 4"));
}

QTEST_GUILESS_MAIN(tst_SortFilterModel)
#include "tst_SortFilterModel.moc"
