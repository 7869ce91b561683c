/*
 * Checks that two filter proxies and the pattern search beneath them accept the right rows, sort
 * like Qt's own proxy and stay fast on long runs of stars. A typical test fills a
 * QStandardItemModel from short row strings, puts a proxy over it, changes settings and then
 * triggers a re-filter, because the setters alone leave the shown rows as they were. Results are
 * compared as strings of source row numbers, such as "0 1 3". Where a detached RowTest is checked
 * too, it has to accept the same rows as the proxy it was taken from.
 */
#include "MovraGUIToolkit/Table/PatternSearch.h"
#include "MovraGUIToolkit/Table/SortFilterProxyModel.h"

#include "ThreadCpuTime.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

using MovraGUIToolkit::CMutilColumnFilterProxyModel;
using MovraGUIToolkit::CSortFilterProxyModel;
using MovraGUIToolkit::PatternSearch;

using Lists = std::vector<QStringList>;
using Flags = std::vector<bool>;

// QTest::addColumn() and QFETCH carry values through the meta-type system, so each type of this
// file or of the toolkit that serves as a data column has to be declared to it.
Q_DECLARE_METATYPE(Lists)
Q_DECLARE_METATYPE(Flags)
Q_DECLARE_METATYPE(CSortFilterProxyModel::FilterMode)
Q_DECLARE_METATYPE(QRegExp::PatternSyntax)

// What happens between the verdicts handed to ReFilter() and the next re-filter.
enum class Change {
    None,
    // Writes only the page of row 0, which is not filtered on at that point, so the verdicts are
    // expected to survive it.
    PageWritten,
    SamePatternAgain,
    EqualListsAssigned,
    TextChanged,
    RowInsertedBefore,
    RowRemovedBefore,
    SourceSorted,
    OtherPattern,
    FewerColumns,
    ListChangedInPlace,
    ColumnSelectedAll,
    LanguageChanged,
    // This value and the next one alter what is handed to ReFilter() itself instead of something
    // after it, so the switch that applies the changes leaves them to its default branch.
    VerdictsOfOtherPattern,
    TooFewVerdicts,
};
Q_DECLARE_METATYPE(Change)

namespace {

// SetPageRole() takes a flag and a text but no role, so this has to be the role from which the
// proxy itself reads a row's page.
const int pageRole = Qt::WhatsThisRole;

// Rows "page:name|state"; a row without ":" carries no page.
const QStringList cameraRows { QStringLiteral("Page001:Camera 0|Online"), QStringLiteral("Page002:camera 01|ONLINE"), QStringLiteral("page002:|"),
    QStringLiteral("Front CAMERA 01|Offline") };

// Appends to whatever the model already holds, and the model takes ownership of the items.
// "Page001:Camera 0|Online" becomes the cells "Camera 0" and "Online", with the page "Page001"
// stored on the first cell.
void fillRows(QStandardItemModel& model, const QStringList& rows)
{
    for (const QString& row : rows) {
        // Without a colon this is -1, so mid(0) below takes the whole row as cell texts. Only the
        // first colon separates the page.
        const int colon = row.indexOf(QLatin1Char(':'));
        QList<QStandardItem*> cells;
        // split() keeps empty parts, so "page002:|" still gives two cells, both with an empty
        // text.
        for (const QString& text : row.mid(colon + 1).split(QLatin1Char('|')))
            cells << new QStandardItem(text);
        if (colon > 0)
            cells.first()->setData(row.left(colon), pageRole);
        model.appendRow(cells);
    }
}

// The source rows the proxy shows, by number.
QString shownRows(const QAbstractProxyModel& proxy)
{
    // Follows the proxy's order, not the source's, and looks at top-level rows only. A proxy that
    // shows nothing gives an empty string.
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows << QString::number(proxy.mapToSource(proxy.index(row, 0)).row());
    return rows.join(QLatin1Char(' '));
}

// The rows that the proxy's settings accept when tested apart from the model.
QString rowsAcceptedByCopy(const CSortFilterProxyModel& proxy, const QStandardItemModel& source)
{
    // Taken once, so all rows are tested against the same settings. The page and the texts are
    // passed in by hand; the test gets no model to read from.
    const CSortFilterProxyModel::RowTest test = proxy.GetRowTest();
    QStringList rows;
    for (int row = 0; row < source.rowCount(); ++row) {
        QVector<QString> texts;
        // Passes the texts of all source columns, even when the proxy was told to use fewer. The
        // cases with a column count of 0 therefore also check that the test limits itself to its
        // own count.
        for (int column = 0; column < source.columnCount(); ++column)
            texts << source.index(row, column).data().toString();
        if (test.Accepts(source.index(row, 0).data(pageRole).toString(), texts.constData(), texts.size()))
            rows << QString::number(row);
    }
    return rows.join(QLatin1Char(' '));
}

QRegExp wildcard(const QString& pattern) { return QRegExp(pattern, Qt::CaseInsensitive, QRegExp::Wildcard); }

}

// QtTest pairs a slot with the slot of the same name plus "_data" and runs it once for each row
// defined there, so the two names have to change together.
class tst_CSortFilterProxyModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowTest_data();
    void rowTest();
    void emptyPageTextKeepsPageValue();
    void settersWaitForRefilter();
    void blankIsTranslated();
    void keptVerdictsNeverStale_data();
    void keptVerdictsNeverStale();
    void sortsAsQSortFilterProxyModel_data();
    void sortsAsQSortFilterProxyModel();
    void multiColumnFilter_data();
    void multiColumnFilter();
    void searchFindsWhatQRegExpFinds_data();
    void searchFindsWhatQRegExpFinds();
    void runsOfStarsCostNoMoreThanOne_data();
    void runsOfStarsCostNoMoreThanOne();
};

// The last column names the cameraRows that should remain. In the text group mode, lists and
// selectAll are indexed by column, and a true flag means that the column is not tested.
void tst_CSortFilterProxyModel::rowTest_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<CSortFilterProxyModel::FilterMode>("mode");
    QTest::addColumn<QRegExp>("pattern");
    QTest::addColumn<Lists>("lists");
    QTest::addColumn<Flags>("selectAll");
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<QString>("shown");

    const auto none = CSortFilterProxyModel::FilterNone;
    const auto textgroup = CSortFilterProxyModel::FilterByTextgroup;
    const auto custom = CSortFilterProxyModel::FilterByCustomStr;
    const QString blank = CSortFilterProxyModel::BlankText();

    QTest::newRow("no filter keeps every row") << QString() << none << QRegExp() << Lists {} << Flags {} << 2 << "0 1 2 3";
    // Row 2 has the page "page002", which differs in case only, and row 3 has no page; neither may
    // pass.
    QTest::newRow("page exact and case-sensitive") << "Page002" << none << QRegExp() << Lists {} << Flags {} << 2 << "1";
    QTest::newRow("page read from column 0 without columns") << "Page001" << none << QRegExp() << Lists {} << Flags {} << 0 << "0";
    // The cell is looked for inside the list entry, not the other way round: "Camera 0" of row 0
    // is part of "Camera 01;Camera 02", while "camera 01" of row 1 fails on its case.
    QTest::newRow("column 0 by substring, case-sensitive")
        << QString() << textgroup << QRegExp() << Lists { { "Camera 01;Camera 02" }, { "ONLINE" } } << Flags { false, true } << 2 << "0";
    // In column 1 the whole text counts: "Online" and "ONLINE" both equal the entry, "Offline"
    // does not.
    QTest::newRow("other columns equal ignoring case")
        << QString() << textgroup << QRegExp() << Lists { { "Camera 01;Camera 02" }, { "ONLINE" } } << Flags { true, false } << 2 << "0 1";
    QTest::newRow("every tested column must pass") << QString() << textgroup << QRegExp() << Lists { { "Camera 01;Camera 02" }, { "ONLINE" } }
                                                   << Flags { false, false } << 2 << "0";
    QTest::newRow("blank cell in another column") << QString() << textgroup << QRegExp() << Lists { {}, { blank } } << Flags { true, false } << 2 << "2";
    // An empty cell stands for the blank text, which is then found inside "x;" plus that text. Row
    // 2 is the only one with an empty first cell.
    QTest::newRow("blank cell in column 0") << QString() << textgroup << QRegExp() << Lists { { "x;" + blank }, {} } << Flags { false, true } << 2 << "2";
    QTest::newRow("all selected tests nothing") << QString() << textgroup << QRegExp() << Lists { {}, {} } << Flags { true, true } << 2 << "0 1 2 3";
    // Column 1 has neither a list nor a flag here, so only column 0 decides, and the missing
    // entries must not be read out of range.
    QTest::newRow("short vectors read as all selected") << QString() << textgroup << QRegExp() << Lists { { "Camera 0" } } << Flags { false } << 2 << "0";
    QTest::newRow("no vectors at all") << QString() << textgroup << QRegExp() << Lists {} << Flags {} << 2 << "0 1 2 3";
    // A tested column with nothing in its list rejects every row, unlike a column that is marked
    // as all selected.
    QTest::newRow("empty list of column 0") << QString() << textgroup << QRegExp() << Lists { {}, {} } << Flags { false, true } << 2 << "";
    QTest::newRow("pattern anywhere in any cell") << QString() << custom << wildcard("cam*01") << Lists {} << Flags {} << 2 << "1 3";
    QTest::newRow("pattern in the second column") << QString() << custom << wildcard("off") << Lists {} << Flags {} << 2 << "3";
    // With no columns there is no cell in which the pattern could be found, so nothing passes,
    // although "cam" occurs in three rows.
    QTest::newRow("pattern without columns") << QString() << custom << wildcard("cam") << Lists {} << Flags {} << 0 << "";
    QTest::newRow("page before pattern") << "Page002" << custom << wildcard("cam*01") << Lists {} << Flags {} << 2 << "1";
}

void tst_CSortFilterProxyModel::rowTest()
{
    QFETCH(QString, page);
    QFETCH(CSortFilterProxyModel::FilterMode, mode);
    QFETCH(QRegExp, pattern);
    QFETCH(Lists, lists);
    QFETCH(Flags, selectAll);
    QFETCH(int, columnCount);
    QFETCH(QString, shown);

    QStandardItemModel source;
    CSortFilterProxyModel proxy;
    // Attached before the source is set, so that it also watches the reset and the row insertions
    // that follow.
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);
    // The rows arrive after the proxy has its source and before any filter is set, so all four
    // have to show at first.
    fillRows(source, cameraRows);
    QCOMPARE(proxy.dynamicSortFilter(), false);
    QCOMPARE(shownRows(proxy), QStringLiteral("0 1 2 3"));

    proxy.SetPageRole(!page.isEmpty(), page);
    proxy.SetCoustomFilter(mode, pattern);
    proxy.SetColumnNum(columnCount);
    proxy.m_listQstringFilter = lists;
    proxy.m_vsSelectAll = selectAll;
    // The empty pattern is not what the rows are filtered by; that one came through
    // SetCoustomFilter(). The call is here for the re-filter that it sets off.
    proxy.setFilterRegExp(QRegExp());

    QCOMPARE(shownRows(proxy), shown);
    QCOMPARE(rowsAcceptedByCopy(proxy, source), shown);
}

void tst_CSortFilterProxyModel::emptyPageTextKeepsPageValue()
{
    QStandardItemModel source;
    fillRows(source, cameraRows);
    CSortFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);

    proxy.SetPageRole(true, QStringLiteral("Page002"));
    proxy.SetPageRole(false, QString());
    proxy.invalidate();
    QCOMPARE(shownRows(proxy), QStringLiteral("0 1 2 3"));

    // Switching on with an empty text brings back "Page002" from the first call, so row 1 alone
    // shows. An empty text therefore cannot be used to clear the page or to ask for rows without
    // one.
    proxy.SetPageRole(true, QString());
    proxy.invalidate();
    QCOMPARE(shownRows(proxy), QStringLiteral("1"));
}

void tst_CSortFilterProxyModel::settersWaitForRefilter()
{
    QStandardItemModel source;
    fillRows(source, cameraRows);
    CSortFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);
    proxy.SetColumnNum(2);
    // QSortFilterProxyModel maps its rows only when asked. Counting them here fixes the four rows
    // under the old settings; otherwise they would first be tested after the setters, and nothing
    // would show that the setters wait.
    QCOMPARE(proxy.rowCount(), 4);

    proxy.SetCoustomFilter(CSortFilterProxyModel::FilterByCustomStr, wildcard("online"));
    proxy.SetPageRole(true, QStringLiteral("Page001"));
    QCOMPARE(shownRows(proxy), QStringLiteral("0 1 2 3"));

    // A row the source adds later meets the new settings at once.
    fillRows(source, { QStringLiteral("Page001:Gate|online"), QStringLiteral("Page001:Gate|offline") });
    QCOMPARE(shownRows(proxy), QStringLiteral("0 1 2 3 4"));

    // Now the old rows are tested too: row 0 has the right page and "Online", row 1 has another
    // page, and row 4 was already accepted when it was added.
    proxy.setFilterRegExp(QRegExp());
    QCOMPARE(shownRows(proxy), QStringLiteral("0 4"));
}

void tst_CSortFilterProxyModel::blankIsTranslated()
{
    QTranslator translator;
    // Needs VESSA_RUN_DIR to point at a directory that holds the compiled translations; without it
    // the test stops here.
    QVERIFY(translator.load(QStringLiteral("MovraGUIToolkit_zh"), qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/translations")));
    QCoreApplication::installTranslator(&translator);
    const QString blank = CSortFilterProxyModel::BlankText();
    QCoreApplication::removeTranslator(&translator);
    // If the translation equalled the source text, the rest of the test would pass without showing
    // anything.
    QVERIFY(blank != QLatin1String("(Blank)"));

    QStandardItemModel source;
    fillRows(source, cameraRows);
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.SetColumnNum(2);
    proxy.SetCoustomFilter(CSortFilterProxyModel::FilterByTextgroup, QRegExp());
    proxy.m_listQstringFilter = { {}, { blank } };
    proxy.m_vsSelectAll = { true, false };
    // The filter was set up while no translator was installed, so row 2 is found only if the blank
    // text is looked up again when the rows are tested.
    QCoreApplication::installTranslator(&translator);
    proxy.invalidate();
    // Read while the translator is still installed but compared after its removal, because a
    // failing QCOMPARE leaves the function at once.
    const QString shown = shownRows(proxy);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, QStringLiteral("2"));
}

void tst_CSortFilterProxyModel::keptVerdictsNeverStale_data()
{
    QTest::addColumn<CSortFilterProxyModel::FilterMode>("mode");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("shown");

    const auto textgroup = CSortFilterProxyModel::FilterByTextgroup;
    const auto custom = CSortFilterProxyModel::FilterByCustomStr;

    // The planted verdicts keep rows 2 and 3; the row test itself keeps 0 1 3 ("camera" in any
    // cell), respectively 0 1 (column 1 "ONLINE" ignoring case).
    QTest::newRow("nothing changed") << custom << Change::None << "2 3";
    QTest::newRow("a page written") << custom << Change::PageWritten << "2 3";
    QTest::newRow("same pattern set again") << custom << Change::SamePatternAgain << "2 3";
    QTest::newRow("equal lists assigned anew") << textgroup << Change::EqualListsAssigned << "2 3";
    // Only the changed row is tested again: row 0 still has "Camera 0" and joins, while the
    // planted verdicts of rows 2 and 3 stay.
    QTest::newRow("a text changed") << custom << Change::TextChanged << "0 2 3";
    // The planted rows move down by one and keep their verdicts; the new row "Gate" is tested
    // itself and fails.
    QTest::newRow("a row inserted before") << custom << Change::RowInsertedBefore << "3 4";
    QTest::newRow("a row removed before") << custom << Change::RowRemovedBefore << "1 2";
    // Sorting gives the old rows in the order 2 0 3 1. The three with "camera" now stand at 1 2 3,
    // whereas verdicts kept by row number would show 2 3.
    QTest::newRow("rows reordered") << custom << Change::SourceSorted << "1 2 3";
    QTest::newRow("another pattern") << custom << Change::OtherPattern << "0 1";
    QTest::newRow("fewer columns") << custom << Change::FewerColumns << "0 1 3";
    QTest::newRow("a list changed in place") << textgroup << Change::ListChangedInPlace << "0 1 3";
    QTest::newRow("a column no longer tested") << textgroup << Change::ColumnSelectedAll << "0 1 2 3";
    QTest::newRow("language changed") << textgroup << Change::LanguageChanged << "0 1";
    // "cam" would accept the same rows as "camera", yet verdicts made with other settings may not
    // be used at all.
    QTest::newRow("verdicts of another pattern") << custom << Change::VerdictsOfOtherPattern << "0 1 3";
    QTest::newRow("verdicts of fewer rows") << custom << Change::TooFewVerdicts << "0 1 3";
}

void tst_CSortFilterProxyModel::keptVerdictsNeverStale()
{
    QFETCH(CSortFilterProxyModel::FilterMode, mode);
    QFETCH(Change, change);
    QFETCH(QString, shown);

    QStandardItemModel source;
    fillRows(source, cameraRows);
    CSortFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);
    proxy.SetColumnNum(2);
    proxy.SetCoustomFilter(mode, wildcard("camera"));
    proxy.m_listQstringFilter = { {}, { QStringLiteral("ONLINE") } };
    proxy.m_vsSelectAll = { true, false };

    // Verdicts unlike the row test's own, so that each one kept shows.
    CSortFilterProxyModel::RowTest madeWith = proxy.GetRowTest();
    QVector<bool> planted { false, false, true, true };
    if (change == Change::VerdictsOfOtherPattern)
        madeWith.settings.pattern = wildcard("cam");
    // Three verdicts for four rows: none of them may be used, not even for the rows they cover.
    if (change == Change::TooFewVerdicts)
        planted.removeLast();
    proxy.ReFilter(QRegExp(), madeWith, planted);

    switch (change) {
    case Change::PageWritten:
        source.setData(source.index(0, 0), QStringLiteral("Page009"), pageRole);
        break;
    case Change::SamePatternAgain:
        proxy.SetCoustomFilter(mode, wildcard("camera"));
        break;
    case Change::EqualListsAssigned:
        proxy.m_listQstringFilter = { {}, { QStringLiteral("ONLINE") } };
        break;
    case Change::TextChanged:
        source.setData(source.index(0, 1), QStringLiteral("Offline"));
        break;
    case Change::RowInsertedBefore:
        source.insertRow(0, { new QStandardItem(QStringLiteral("Gate")), new QStandardItem(QStringLiteral("closed")) });
        break;
    case Change::RowRemovedBefore:
        source.removeRow(0);
        break;
    case Change::SourceSorted:
        // Puts the row without texts first and the others in another order.
        source.sort(0);
        break;
    case Change::OtherPattern:
        proxy.SetCoustomFilter(mode, wildcard("online"));
        break;
    case Change::FewerColumns:
        proxy.SetColumnNum(1);
        break;
    case Change::ListChangedInPlace:
        // The member is changed directly, so no setter tells the proxy. Only a comparison of the
        // settings at the next re-filter can notice it.
        proxy.m_listQstringFilter[1].append(QStringLiteral("offline"));
        break;
    case Change::ColumnSelectedAll:
        proxy.m_vsSelectAll[1] = true;
        break;
    case Change::LanguageChanged: {
        // Sent straight to the proxy with no translator installed, so the event alone has to make
        // it drop the verdicts, even though no text has changed.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&proxy, &languageChange);
        break;
    }
    default:
        break;
    }
    // This second re-filter is the one under test: it either reuses the planted verdicts or tests
    // the rows anew.
    proxy.setFilterRegExp(QRegExp());
    QCOMPARE(shownRows(proxy), shown);
}

void tst_CSortFilterProxyModel::sortsAsQSortFilterProxyModel_data()
{
    QTest::addColumn<Qt::CaseSensitivity>("caseSensitivity");
    QTest::addColumn<bool>("localeAware");
    QTest::addColumn<Qt::SortOrder>("order");

    QTest::newRow("case-sensitive") << Qt::CaseSensitive << false << Qt::AscendingOrder;
    QTest::newRow("ignoring case, descending") << Qt::CaseInsensitive << false << Qt::DescendingOrder;
    QTest::newRow("locale-aware") << Qt::CaseSensitive << true << Qt::AscendingOrder;
}

void tst_CSortFilterProxyModel::sortsAsQSortFilterProxyModel()
{
    QFETCH(Qt::CaseSensitivity, caseSensitivity);
    QFETCH(bool, localeAware);
    QFETCH(Qt::SortOrder, order);

    // Texts differing in case, numbers, cells without a value, and rows below the top level
    // whose numbers the top-level rows share.
    QStandardItemModel source;
    // All seven values differ as text, so any difference in order shows when the texts are
    // compared.
    for (const QVariant& value : { QVariant(QStringLiteral("beta")), QVariant(10), QVariant(QStringLiteral("Alpha")), QVariant(),
             QVariant(QStringLiteral("alpha")), QVariant(9), QVariant(QStringLiteral("Beta")) }) {
        auto* item = new QStandardItem;
        item->setData(value, Qt::DisplayRole);
        source.appendRow(item);
    }
    for (const char* text : { "a", "z", "m" })
        source.item(0)->appendRow(new QStandardItem(QString::fromLatin1(text)));

    CSortFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    QSortFilterProxyModel plain;
    // The cast gives both list elements the same pointer type, without which the loop's list would
    // not compile.
    for (QSortFilterProxyModel* model : { static_cast<QSortFilterProxyModel*>(&proxy), &plain }) {
        model->setSourceModel(&source);
        model->setSortCaseSensitivity(caseSensitivity);
        model->setSortLocaleAware(localeAware);
        // Rows below the top level are sorted with the rest once their parent is mapped.
        model->rowCount(model->mapFromSource(source.index(0, 0)));
        model->sort(0, order);
    }

    const auto rowsOf = [](const QAbstractItemModel& model, const QModelIndex& parent) {
        QStringList texts;
        for (int row = 0; row < model.rowCount(parent); ++row)
            texts << model.index(row, 0, parent).data().toString();
        return texts.join(QLatin1Char(' '));
    };
    QCOMPARE(rowsOf(proxy, QModelIndex()), rowsOf(plain, QModelIndex()));
    const QModelIndex betaInProxy = proxy.mapFromSource(source.index(0, 0));
    const QModelIndex betaInPlain = plain.mapFromSource(source.index(0, 0));
    // Compares the children "a", "z" and "m" separately. Their row numbers 0 to 2 also exist at
    // the top level, so anything remembered by row number alone would mix them up.
    QCOMPARE(rowsOf(proxy, betaInProxy), rowsOf(plain, betaInPlain));
}

void tst_CSortFilterProxyModel::multiColumnFilter_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QRegExp>("pattern");
    QTest::addColumn<QString>("shown");

    const QStringList rows { QStringLiteral("Gate|Online"), QStringLiteral("Hall|offline"), QStringLiteral("|") };
    QTest::newRow("initial pattern keeps every row") << rows << QRegExp() << "0 1 2";
    QTest::newRow("any column matches") << rows << wildcard("*line") << "0 1";
    // The capital "O" occurs in "Online" but not in "offline".
    QTest::newRow("case as the pattern says") << rows << QRegExp(QStringLiteral("O")) << "0";
    QTest::newRow("no column matches") << rows << wildcard("door") << "";
}

void tst_CSortFilterProxyModel::multiColumnFilter()
{
    QFETCH(QStringList, rows);
    QFETCH(QRegExp, pattern);
    QFETCH(QString, shown);

    QStandardItemModel source;
    CMutilColumnFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&source);
    fillRows(source, rows);
    QCOMPARE(proxy.dynamicSortFilter(), false);

    proxy.SetCoustomFilter(pattern);
    // Here too the setter alone must leave the shown rows unchanged until the re-filter below.
    QCOMPARE(shownRows(proxy), QStringLiteral("0 1 2"));
    proxy.setFilterRegExp(QRegExp());
    QCOMPARE(shownRows(proxy), shown);

    // A source without columns has nothing to match.
    source.setColumnCount(0);
    proxy.invalidate();
    // This holds even for the initial pattern, which kept all three rows while there were columns.
    QCOMPARE(proxy.rowCount(), 0);
}

void tst_CSortFilterProxyModel::searchFindsWhatQRegExpFinds_data()
{
    QTest::addColumn<QRegExp::PatternSyntax>("syntax");
    QTest::newRow("wildcard") << QRegExp::Wildcard;
    QTest::newRow("unix wildcard") << QRegExp::WildcardUnix;
    QTest::newRow("regular expression") << QRegExp::RegExp;
}

void tst_CSortFilterProxyModel::searchFindsWhatQRegExpFinds()
{
    // Short patterns and texts over the characters that mean something to a wildcard: escapes,
    // sets and their ends, stars inside sets, unclosed sets.
    QFETCH(QRegExp::PatternSyntax, syntax);
    const QString characters = QStringLiteral("ab*?[]^\\-!A");
    // The fixed seed makes a failing pair come back on the next run.
    QRandomGenerator random(38);
    const auto draw = [&](int longest) {
        QString text;
        for (int length = int(random.bounded(longest + 1)); length > 0; --length)
            text += characters.at(int(random.bounded(characters.size())));
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        const QRegExp pattern(draw(9), random.bounded(2) ? Qt::CaseSensitive : Qt::CaseInsensitive, syntax);
        const QString text = draw(11);
        // QRegExp is the reference even for malformed patterns; whatever it answers for an
        // unclosed set is the expected result. The search is for a match anywhere in the text, not
        // for a match of the whole text.
        const bool expected = pattern.indexIn(text) != -1;
        if (PatternSearch(pattern).FindsIn(text) != expected)
            QFAIL(qPrintable(QStringLiteral("\"%1\" in \"%2\": expected %3").arg(pattern.pattern(), text).arg(expected)));
    }
    // A default-made search finds itself even in a null string, which fits the proxies keeping
    // every row before a pattern is set.
    QVERIFY(PatternSearch().FindsIn(QString()));
}

void tst_CSortFilterProxyModel::runsOfStarsCostNoMoreThanOne_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("equivalent");
    QTest::addColumn<int>("rowCount");
    // As the tree view makes a pattern of what the user typed: every blank becomes a star. The
    // row counts make each case take seconds when the stars are matched one by one.
    QTest::newRow("eleven blanks alone") << "* * * * * * * * * * *"
                                         << ".*" << 12000;
    QTest::newRow("eleven blanks between two letters") << "a * * * * * * * * * * * 7"
                                                       << "a.*7" << 150;
}

void tst_CSortFilterProxyModel::runsOfStarsCostNoMoreThanOne()
{
    QFETCH(QString, search);
    QFETCH(QString, equivalent);
    QFETCH(int, rowCount);
    // Long names that hold the pattern's start many times but mostly not its end: the case in
    // which every split of a text among the stars is tried.
    QStringList rows;
    // Each name has 200 characters before the optional "7", which ends every fiftieth row. With
    // 150 rows, "a.*7" therefore expects 0, 50 and 100, while ".*" expects all rows.
    for (int row = 0; row < rowCount; ++row)
        rows << QStringLiteral("Camera ") + QString(193, QLatin1Char('a')) + (row % 50 == 0 ? QStringLiteral("7") : QString()) + QStringLiteral("|Online");
    // QRegularExpression with a single ".*" supplies the expected rows, so they come neither from
    // the code under test nor from QRegExp.
    const QRegularExpression oracle(equivalent, QRegularExpression::CaseInsensitiveOption);
    QStringList expected;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).section(QLatin1Char('|'), 0, 0).contains(oracle) || rows.at(row).section(QLatin1Char('|'), 1).contains(oracle))
            expected << QString::number(row);
    }
    // The search text already holds stars, and each blank adds another between them: "a * * 7"
    // would become "a*****7".
    const QRegExp pattern(QString(search).replace(QLatin1Char(' '), QLatin1Char('*')), Qt::CaseInsensitive, QRegExp::Wildcard);

    QStandardItemModel source;
    fillRows(source, rows);
    CSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.SetColumnNum(2);
    proxy.SetCoustomFilter(CSortFilterProxyModel::FilterByCustomStr, pattern);
    CMutilColumnFilterProxyModel multiColumn;
    multiColumn.setSourceModel(&source);
    multiColumn.SetCoustomFilter(pattern);

    // Milliseconds once each run of stars counts as one; seconds a proxy before. The bound is on
    // this thread's processor time, which other work on the machine leaves alone, and leaves room
    // for the sanitizers.
    const qint64 started = threadCpuMilliseconds();
    proxy.setFilterRegExp(pattern);
    multiColumn.setFilterRegExp(pattern);
    const QString byCopy = rowsAcceptedByCopy(proxy, source);
    const qint64 spent = threadCpuMilliseconds() - started;
    QVERIFY2(spent < 3000, qPrintable(QString::number(spent)));
    QCOMPARE(shownRows(proxy), expected.join(QLatin1Char(' ')));
    QCOMPARE(shownRows(multiColumn), expected.join(QLatin1Char(' ')));
    QCOMPARE(byCopy, expected.join(QLatin1Char(' ')));
}

// A core application is enough for the models, the events and the translator, so the tests need no
// display.
QTEST_GUILESS_MAIN(tst_CSortFilterProxyModel)
#include "tst_CSortFilterProxyModel.moc"
