/*
 * Feeds small sets of counts to the two statistic chart widgets and checks what comes out: the XML
 * data document, the table, the drawing in the web page and the exported picture. Free helpers
 * build the sample data and the expected documents, hide which widget is under test, and question
 * the page through JavaScript. Init gives every test a temporary run folder with its own copy of
 * the pages, and cleanup puts the process-wide settings back before removing it. Pages load
 * asynchronously, so the drawing tests poll the page's report until it names the awaited file or
 * chart before they read further values.
 */
#include "ChartWidget/MainChartStatistic.h"
#include "ChartWidget/VCAChartWidget.h"
#include "ChartWidget/VQDChartWidget.h"
#include "Core/File.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "PublicControlFunc.h"
#include "SpecialFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QWebFrame>
#include <QWebView>

#include <memory>

namespace {

// Milliseconds. The waiting macros return as soon as their condition holds, so a generous limit
// costs time only when a test fails.
const int kPageTimeout = 30000;

// The header maps lead from a position to an id, and the name maps use the same positions. Counts
// go by id: rowValues by row id and then column id, values by column id alone. In rowsAndColumns,
// position 1, 1 leads to row id 32 and column id 9, whose count is 5.
struct Statistics {
    std::map<int, int> columnHeaders;
    std::map<int, QString> columnNames;
    std::map<int, int> rowHeaders;
    std::map<int, QString> rowNames;
    std::map<int, std::map<int, int>> rowValues;
    std::map<int, int> values;
};

// Picks the widget class and the shape of its data: RowsAndColumns goes with VCAChartWidget and
// rowValues, SingleSeries with VQDChartWidget and values.
enum class Widget { RowsAndColumns, SingleSeries };

// Two cameras over two days; column ids 7 and 9 are not positions.
Statistics rowsAndColumns()
{
    Statistics data;
    data.columnHeaders = { { 0, 7 }, { 1, 9 } };
    data.columnNames = { { 0, QStringLiteral("Monday") }, { 1, QStringLiteral("Tuesday") } };
    data.rowHeaders = { { 0, 31 }, { 1, 32 } };
    // Attribute values in the documents stand in single quotes, so an unescaped apostrophe in this
    // name would end its attribute early.
    data.rowNames = { { 0, QStringLiteral("Lobby") }, { 1, QStringLiteral("Yard's gate") } };
    data.rowValues = { { 31, { { 7, 17 }, { 9, 2 } } }, { 32, { { 7, 0 }, { 9, 5 } } } };
    return data;
}

Statistics singleSeries()
{
    Statistics data;
    data.columnHeaders = { { 0, 5 }, { 1, 6 }, { 2, 8 } };
    // Between them the names hold the angle brackets, the ampersand and the double quote, each of
    // which has its own escape in the expected documents.
    data.columnNames = { { 0, QStringLiteral("Door <A>") }, { 1, QStringLiteral("B&C \"east\"") }, { 2, QStringLiteral("Hall") } };
    data.values = { { 5, 3 }, { 6, 90 }, { 8, 12 } };
    return data;
}

// fromLatin1 makes one character of each byte, so the documents carry four characters here, which
// the locale's codec then encodes like the rest of the text.
const QString kFont = QString::fromLatin1("\xCB\xCE\xCC\xE5");
const QString kBlanks30(30, QLatin1Char(' '));

// Start of the expected column document for several rows, exact to the blank because whole
// documents are compared. The axis comes as text, since its largest tested value does not fit an
// int.
QString multiColumnHeader(const QString& axis)
{
    return QStringLiteral("<graph baseFont='") + kFont + QStringLiteral("' baseFontSize='12' formatNumber='0' animation='1' formatNumberScale='0'") + kBlanks30
        + QStringLiteral("xaxisname='' yaxisname='' hovercapbg='DEDEBE' hovercapborder='889E6D'") + kBlanks30
        + QStringLiteral("rotateNames='0' yAxisMaxValue='") + axis
        + QStringLiteral("' numdivlines='9' divLineColor='CCCCCC' divLineAlpha='80' decimalPrecision='0'") + QString(28, QLatin1Char(' '))
        + QStringLiteral("showAlternateHGridColor='1' AlternateHGridAlpha='30' AlternateHGridColor='CCCCCC' caption='' subcaption=''>");
}

// Differs from the column version in more than the axis: numdivlines is 5 here and 9 there, which
// is why pagesDrawTheDocument expects other gridline labels for the two kinds.
QString multiLineHeader(const QString& axis)
{
    return QStringLiteral("<graph baseFont='") + kFont
        + QStringLiteral("' baseFontSize='12' animation='1' caption='' subcaption='' hovercapbg='FFECAA' hovercapborder='F47E00' formatNumberScale='0' "
                         "decimalPrecision='0'")
        + kBlanks30 + QStringLiteral("showvalues='1' numdivlines='5' numVdivlines='0' yaxisminvalue='0' yaxismaxvalue='") + axis
        + QStringLiteral("'  rotateNames='0'>");
}

// Ends directly after the axis value, so axisMaximumNeverBelowLargestCount can use the header as a
// prefix and ignore the sets that follow.
QString singleColumnHeader(const QString& axis)
{
    return QStringLiteral("<graph baseFont='") + kFont
        + QStringLiteral("' baseFontSize='12' animation='1' formatNumberScale='0' decimalPrecision='0' xaxisname='' yaxisname=''caption='' subcaption='' "
                         "yAxisMaxValue='")
        + axis + QStringLiteral("'>");
}

QString singleLineHeader(const QString& axis)
{
    return QStringLiteral("<graph baseFont='") + kFont
        + QStringLiteral("' baseFontSize='12' animation='1' caption='' subcaption='' xAxisName='' yAxisName='' yAxisMinValue='0' yAxisMaxValue='") + axis
        + QStringLiteral("' decimalPrecision='0' formatNumberScale='0' showNames='1' showValues='0' showAlternateHGridColor='1' AlternateHGridColor='ff5904' "
                         "divLineColor='ff5904' divLineAlpha='20' alternateHGridAlpha='5' >");
}

// Every kind but 1 gets the line chart's name, so callers may pass only 1 or 2. Kind 0 is the
// table, which has no data file.
QString dataFileOf(Widget widget, int kind)
{
    if (widget == Widget::RowsAndColumns)
        return kind == 1 ? QStringLiteral("MSColumn3D.xml") : QStringLiteral("MSLine.xml");
    return kind == 1 ? QStringLiteral("Column3D.xml") : QStringLiteral("Line2D.xml");
}

// The fixed 900 by 560 is the base of sizes expected later, such as a page width of 900 - 150 =
// 750. Init is left to the caller and has to come before show.
std::unique_ptr<StatisticChartWidget> makeWidget(Widget widget)
{
    std::unique_ptr<StatisticChartWidget> chart;
    if (widget == Widget::RowsAndColumns)
        chart = std::make_unique<VCAChartWidget>();
    else
        chart = std::make_unique<VQDChartWidget>();
    chart->resize(900, 560);
    return chart;
}

// The casts are unchecked: widget must be the value that makeWidget was given for this chart, or
// the call goes to an object of the wrong class.
void show(StatisticChartWidget& chart, Widget widget, int kind, const Statistics& data)
{
    if (widget == Widget::RowsAndColumns)
        static_cast<VCAChartWidget&>(chart).ShowStatistis(
            _CHART_TYPE_(kind), data.columnHeaders, data.columnNames, data.rowHeaders, data.rowNames, data.rowValues);
    else
        static_cast<VQDChartWidget&>(chart).ShowStatistis(_CHART_TYPE_(kind), data.columnHeaders, data.columnNames, data.values);
}

QScrollArea* scrollAreaOf(const QWidget& chart) { return chart.findChild<QScrollArea*>(); }

// Looks the table up by its object name, so renaming it in the widget makes this return null.
QTableWidget* tableOf(const QWidget& chart) { return chart.findChild<QTableWidget*>(QStringLiteral("ChartWidgetList")); }

// The view the scroll area holds: the page of the kind shown.
QWebView* shownView(const QWidget& chart) { return qobject_cast<QWebView*>(scrollAreaOf(chart)->widget()); }

// Can be polled while the page is still loading. Until the script has defined ChartPage, the
// typeof test yields null instead of an error, null becomes an empty map, and a missing key reads
// as an empty string or 0. The view itself must not be null.
QVariantMap report(QWebView* view)
{
    return view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("typeof ChartPage === 'undefined' ? null : ChartPage.report()")).toMap();
}

QVariant evaluate(QWebView* view, const QString& script) { return view->page()->mainFrame()->evaluateJavaScript(script); }

// A missing file and an empty one both give an empty array. Tests for which the difference matters
// check for existence or for content separately.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Needs an image with 32 bits a pixel, because scan lines are read as QRgb. The mask drops the
// alpha byte: a colour parsed from FDC12E has 0 there, while a pixel in Format_RGB32 has 0xFF.
bool containsColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

}

// QFETCH and addColumn pass these types through QVariant, which needs them declared. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Statistics)
Q_DECLARE_METATYPE(Widget)

class tst_ChartWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before and cleanup after every test function and every data row, so rows
    // share no files.
    void init();
    void cleanup();

    void writesDataDocuments_data();
    void writesDataDocuments();
    void axisMaximumNeverBelowLargestCount_data();
    void axisMaximumNeverBelowLargestCount();
    void twentyFirstSeriesTakesFirstColourAgain();
    void fillsTables();
    void refusesHeadersAndNamesOfDifferentSizes();

    void pagesDrawTheDocument_data();
    void pagesDrawTheDocument();
    void resizingRelaysTheShownChart();
    void switchingKeepsBothViews();
    void clearingEmptiesOnlyExistingCharts();
    void failedWriteLeavesThePageAlone();
    void unwritableWebFolderIsCopiedOncePerProcess();
    void pagesReadTheLocaleEncoding_data();
    void pagesReadTheLocaleEncoding();
    void pagesShortenLongLabelsByHalves();

    void exportsTheWindow();
    void fullDiskKeepsTheDataFileAndThePicture();
    void hostForwardsByDataKind();

private:
    // The path ends in a slash, so file names are appended to it directly.
    QString webFolder() const { return m_run->path() + QStringLiteral("/Web/"); }
    // Not a slot, so QtTest does not run it as a test. QVERIFY leaves a function by a plain
    // return, so the helper returns void and hands the chart out through the reference; callers
    // have to ask currentTestFailed before they use it.
    void showColumnChartWindow(std::unique_ptr<StatisticChartWidget>& chart);

    // Lives from init to cleanup; destroying it deletes the folder and what the charts wrote into
    // it.
    std::unique_ptr<QTemporaryDir> m_run;
};

void tst_ChartWidget::init()
{
    // The charts write beside their pages: a copy of the run folder's pages per test.
    m_run = std::make_unique<QTemporaryDir>();
    QVERIFY(m_run->isValid());
    // VESSA_RUN_DIR has to name a folder whose Web subfolder holds the pages. With the variable
    // unset the path becomes /Web, and the check for MSColumn3D.html below reports the missing
    // pages.
    const QDir pages(qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/Web"));
    QVERIFY(QDir().mkpath(webFolder()));
    // Takes the files directly inside Web; pages that came to need a subfolder would not find it
    // in the copy.
    const QStringList files = pages.entryList(QDir::Files);
    QVERIFY(files.contains(QStringLiteral("MSColumn3D.html")));
    for (const QString& file : files)
        QVERIFY(QFile::copy(pages.filePath(file), webFolder() + file));
    // Has to happen before a test builds its widget, so that data files land in the temporary
    // folder and not beside the original pages.
    kelui::SetTargetPath(m_run->path());
}

void tst_ChartWidget::cleanup()
{
    // The codec, the folder check and the target path belong to the process and would otherwise
    // carry over into the next test. QtTest calls cleanup after a failed test too. A null codec
    // brings back the system's default.
    QTextCodec::setCodecForLocale(nullptr);
    StatisticChartWidget::SetFolderWritableCheck(nullptr);
    kelui::SetTargetPath(QString());
    m_run.reset();
}

void tst_ChartWidget::writesDataDocuments_data()
{
    QTest::addColumn<Widget>("widget");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Statistics>("data");
    QTest::addColumn<QString>("document");

    // The categories carry the column ids, not the day names; Monday and Tuesday appear in the
    // table's headers but in no expected document.
    const QString categories = QStringLiteral("<category name='7' /><category name='9' />");
    QTest::newRow("rows and columns, column chart, names escaped")
        << Widget::RowsAndColumns << 1 << rowsAndColumns()
        << multiColumnHeader(QStringLiteral("20")) + QStringLiteral("<categories font='Arial' fontSize='11' fontColor='000000'>") + categories
            + QStringLiteral("</categories><dataset seriesname='Lobby' color='FDC12E'><set value='17' /><set value='2' /></dataset>"
                             "<dataset seriesname='Yard&apos;s gate' color='56B9F9'><set value='0' /><set value='5' /></dataset></graph>");
    // The line document repeats the series colour for the border and background of its anchors,
    // and its categories element has no font attributes.
    QTest::newRow("rows and columns, line chart") << Widget::RowsAndColumns << 2 << rowsAndColumns()
                                                  << multiLineHeader(QStringLiteral("20")) + QStringLiteral("<categories>") + categories
            + QStringLiteral("</categories><dataset seriesname='Lobby' color='FDC12E' anchorBorderColor='FDC12E' anchorBgColor='FDC12E'>"
                             "<set value='17' /><set value='2' /></dataset>"
                             "<dataset seriesname='Yard&apos;s gate' color='56B9F9' anchorBorderColor='56B9F9' anchorBgColor='56B9F9'>"
                             "<set value='0' /><set value='5' /></dataset></graph>");
    QTest::newRow("single series, column chart, names escaped") << Widget::SingleSeries << 1 << singleSeries()
                                                                << singleColumnHeader(QStringLiteral("100"))
            + QStringLiteral("<set color='FDC12E' value='3' name='Door &lt;A&gt;'/><set color='56B9F9' value='90' name='B&amp;C &quot;east&quot;'/>"
                             "<set color='C9198D' value='12' name='Hall'/></graph>");
    // The sets of a single line carry no colour, and the escaped name appears twice, as name and
    // as hoverText.
    QTest::newRow("single series, line chart") << Widget::SingleSeries << 2 << singleSeries()
                                               << singleLineHeader(QStringLiteral("100"))
            + QStringLiteral("<set name='Door &lt;A&gt;' value='3' hoverText='Door &lt;A&gt;'/>"
                             "<set name='B&amp;C &quot;east&quot;' value='90' hoverText='B&amp;C &quot;east&quot;'/>"
                             "<set name='Hall' value='12' hoverText='Hall'/></graph>");

    // Leaves two kinds of gap: row 32 has no counts at all, and row 31 lacks column 9. Both must
    // read as 0. The largest count is still 17, so the axis stays at 20.
    Statistics missingRows = rowsAndColumns();
    missingRows.rowValues.erase(32);
    missingRows.rowValues[31].erase(9);
    QTest::newRow("rows and columns, missing counts read as 0")
        << Widget::RowsAndColumns << 1 << missingRows
        << multiColumnHeader(QStringLiteral("20")) + QStringLiteral("<categories font='Arial' fontSize='11' fontColor='000000'>") + categories
            + QStringLiteral("</categories><dataset seriesname='Lobby' color='FDC12E'><set value='17' /><set value='0' /></dataset>"
                             "<dataset seriesname='Yard&apos;s gate' color='56B9F9'><set value='0' /><set value='0' /></dataset></graph>");
    // Without the 90 of id 6 the largest count is 12, and the axis drops from 100 to 20.
    Statistics missingValues = singleSeries();
    missingValues.values.erase(6);
    // Three names match three headers in number, so the data is not refused. The third has key 5
    // where position 2 is looked up, so that column gets an empty name.
    missingValues.columnNames = { { 0, QStringLiteral("Door") }, { 1, QStringLiteral("Hall") }, { 5, QStringLiteral("Yard") } };
    QTest::newRow("single series, missing count and name read as 0 and empty") << Widget::SingleSeries << 2 << missingValues
                                                                               << singleLineHeader(QStringLiteral("20"))
            + QStringLiteral("<set name='Door' value='3' hoverText='Door'/><set name='Hall' value='0' hoverText='Hall'/>"
                             "<set name='' value='12' hoverText=''/></graph>");
}

void tst_ChartWidget::writesDataDocuments()
{
    QFETCH(Widget, widget);
    QFETCH(int, kind);
    QFETCH(Statistics, data);
    QFETCH(QString, document);

    auto chart = makeWidget(widget);
    QVERIFY(chart->Init());
    // No waiting is needed before the file is read: the document is on disk when ShowStatistis
    // returns, whether or not the page has loaded.
    show(*chart, widget, kind, data);

    // Comparing as text gives a readable difference, but needs a UTF-8 locale because the font
    // name is not ASCII. The second comparison is of raw bytes in the locale's own encoding.
    QCOMPARE(QString::fromUtf8(readFile(webFolder() + dataFileOf(widget, kind))), document);
    QCOMPARE(readFile(webFolder() + dataFileOf(widget, kind)), QTextCodec::codecForLocale()->fromUnicode(document));
}

void tst_ChartWidget::axisMaximumNeverBelowLargestCount_data()
{
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("axis");

    // The rows fit one rule: a ninth of the largest count, rounded up, times ten, and never less
    // than 10. So 17 / 9 gives 2 and an axis of 20, 90 / 9 gives exactly 10 and 100, and 91 / 9
    // rounds up to 11 and 110. The top of the axis thus stays above the largest column.
    QTest::newRow("all zero") << 0 << QStringLiteral("10");
    QTest::newRow("negative") << -4 << QStringLiteral("10");
    QTest::newRow("below nine") << 5 << QStringLiteral("10");
    QTest::newRow("nine") << 9 << QStringLiteral("10");
    QTest::newRow("ten") << 10 << QStringLiteral("20");
    QTest::newRow("seventeen") << 17 << QStringLiteral("20");
    QTest::newRow("ninety") << 90 << QStringLiteral("100");
    QTest::newRow("ninety-one") << 91 << QStringLiteral("110");
    // 2147483647 / 9 rounds up to 238609295, and ten times that is more than a 32-bit int can
    // hold, so the calculation must be done in a wider type.
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << QStringLiteral("2386092950");
}

void tst_ChartWidget::axisMaximumNeverBelowLargestCount()
{
    QFETCH(int, largest);
    QFETCH(QString, axis);

    Statistics data;
    data.columnHeaders = { { 0, 1 }, { 1, 2 } };
    data.columnNames = { { 0, QStringLiteral("A") }, { 1, QStringLiteral("B") } };
    // -9 lies below every value in the data rows, -4 included, so the first count really is the
    // largest.
    data.values = { { 1, largest }, { 2, -9 } };
    auto chart = makeWidget(Widget::SingleSeries);
    QVERIFY(chart->Init());
    show(*chart, Widget::SingleSeries, 1, data);

    QVERIFY(QString::fromUtf8(readFile(webFolder() + QStringLiteral("Column3D.xml"))).startsWith(singleColumnHeader(axis)));
}

void tst_ChartWidget::twentyFirstSeriesTakesFirstColourAgain()
{
    Statistics data = rowsAndColumns();
    // Positions 0 and 1 are overwritten too, with ids 100 and 101. None of the new ids has counts,
    // so all columns are 0 and the colours alone matter.
    for (int row = 0; row < 21; ++row) {
        data.rowHeaders[row] = 100 + row;
        data.rowNames[row] = QString::number(row);
    }
    auto chart = makeWidget(Widget::RowsAndColumns);
    QVERIFY(chart->Init());
    show(*chart, Widget::RowsAndColumns, 1, data);

    const QString document = QString::fromUtf8(readFile(webFolder() + QStringLiteral("MSColumn3D.xml")));
    // The palette has twenty colours: position 19 takes the last one, and position 20 starts again
    // with the first, since 20 % 20 = 0.
    QVERIFY(document.contains(QStringLiteral("<dataset seriesname='19' color='235689'>")));
    QVERIFY(document.contains(QStringLiteral("<dataset seriesname='20' color='FDC12E'>")));
}

void tst_ChartWidget::fillsTables()
{
    auto rows = makeWidget(Widget::RowsAndColumns);
    QVERIFY(rows->Init());
    show(*rows, Widget::RowsAndColumns, 0, rowsAndColumns());
    const QTableWidget* table = tableOf(*rows);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Tuesday"));
    QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("Yard's gate"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("17"));
    QCOMPARE(table->item(1, 1)->toolTip(), QStringLiteral("5"));
    QCOMPARE(table->rowHeight(1), 20);
    // The window itself is never shown, so isVisible would be false for the table and the scroll
    // area alike. isHidden tells which of them was hidden explicitly.
    QVERIFY(!table->isHidden());
    QVERIFY(scrollAreaOf(*rows)->isHidden());

    auto single = makeWidget(Widget::SingleSeries);
    QVERIFY(single->Init());
    show(*single, Widget::SingleSeries, 0, singleSeries());
    table = tableOf(*single);
    // A single series has no row names, so all its counts share one row with a column for each
    // name.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Door <A>"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("3"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("90"));
}

void tst_ChartWidget::refusesHeadersAndNamesOfDifferentSizes()
{
#ifndef QT_NO_DEBUG
    // The precondition is asserted in debug builds and would end the whole test program, so the
    // refusal can be observed only where QT_NO_DEBUG is defined.
    QSKIP("A debug build stops on the failed precondition.");
#endif
    Statistics rows = rowsAndColumns();
    // Leaves two row ids but one name. The call has to return before it writes a file or puts a
    // page into the scroll area.
    rows.rowNames.erase(1);
    auto chart = makeWidget(Widget::RowsAndColumns);
    QVERIFY(chart->Init());
    show(*chart, Widget::RowsAndColumns, 1, rows);
    QVERIFY(!QFile::exists(webFolder() + QStringLiteral("MSColumn3D.xml")));
    QVERIFY(!shownView(*chart));

    Statistics single = singleSeries();
    single.columnNames.erase(2);
    chart = makeWidget(Widget::SingleSeries);
    QVERIFY(chart->Init());
    // The table obeys the same rule as the charts: with three ids and two names it gets no columns
    // at all.
    show(*chart, Widget::SingleSeries, 0, single);
    QCOMPARE(tableOf(*chart)->columnCount(), 0);
}

void tst_ChartWidget::pagesDrawTheDocument_data()
{
    QTest::addColumn<Widget>("widget");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("seriesNames");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<int>("axisMaximum");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("axisLabels");

    const QStringList cameras = { QStringLiteral("Lobby"), QStringLiteral("Yard's gate") };
    const QStringList twoColours = { QStringLiteral("FDC12E"), QStringLiteral("56B9F9") };
    // Two cameras over two days make four columns, the count of 0 included. Nine dividing lines
    // cut the axis of 20 into ten steps of 2.
    QTest::newRow("rows and columns, column chart") << Widget::RowsAndColumns << 1 << QStringList { QStringLiteral("7"), QStringLiteral("9") } << cameras
                                                    << twoColours << 20 << 4 << 0 << "0 2 4 6 8 10 12 14 16 18 20";
    // Five dividing lines make six steps of 20 / 6, so the labels are rounded to two decimals:
    // 3.33, 6.67 and so on.
    QTest::newRow("rows and columns, line chart") << Widget::RowsAndColumns << 2 << QStringList { QStringLiteral("7"), QStringLiteral("9") } << cameras
                                                  << twoColours << 20 << 0 << 2 << "0 3.33 6.67 10 13.33 16.67 20";
    const QStringList names = { QStringLiteral("Door <A>"), QStringLiteral("B&C \"east\""), QStringLiteral("Hall") };
    // A single series has one unnamed entry in the report, hence the list holding one empty
    // string. Its categories are the names with the escapes undone, and each column has a colour
    // of its own.
    QTest::newRow("single series, column chart") << Widget::SingleSeries << 1 << names << QStringList { QString() }
                                                 << QStringList { QStringLiteral("FDC12E"), QStringLiteral("56B9F9"), QStringLiteral("C9198D") } << 100 << 3
                                                 << 0 << "0 20 40 60 80 100";
    // The document of a single line names no colour for its set, so the list is empty and the
    // search for pixels is skipped.
    QTest::newRow("single series, line chart") << Widget::SingleSeries << 2 << names << QStringList { QString() } << QStringList() << 100 << 0 << 1
                                               << "0 20 40 60 80 100";
}

void tst_ChartWidget::pagesDrawTheDocument()
{
    QFETCH(Widget, widget);
    QFETCH(int, kind);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, seriesNames);
    QFETCH(QStringList, colours);
    QFETCH(int, axisMaximum);
    QFETCH(int, columns);
    QFETCH(int, lines);
    QFETCH(QString, axisLabels);

    auto chart = makeWidget(widget);
    QVERIFY(chart->Init());
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    show(*chart, widget, kind, widget == Widget::RowsAndColumns ? rowsAndColumns() : singleSeries());

    QWebView* view = shownView(*chart);
    QVERIFY(view);
    // The report names the file once the page has taken it up; values read earlier would be those
    // of an empty map.
    QTRY_COMPARE_WITH_TIMEOUT(report(view).value(QStringLiteral("file")).toString(), dataFileOf(widget, kind), kPageTimeout);
    const QVariantMap last = report(view);
    // The page is told a drawing area smaller than its view: 900 - 150 = 750 by 560 - 75 = 485,
    // inside a view of 880 by 540.
    QCOMPARE(last.value(QStringLiteral("width")).toInt(), chart->width() - 150);
    QCOMPARE(last.value(QStringLiteral("height")).toInt(), chart->height() - 75);
    QCOMPARE(view->size(), chart->size() - QSize(20, 20));

    const QVariantMap drawn = last.value(QStringLiteral("chart")).toMap();
    QCOMPARE(drawn.value(QStringLiteral("categories")).toStringList(), categories);
    QCOMPARE(drawn.value(QStringLiteral("axisMaximum")).toInt(), axisMaximum);
    QCOMPARE(drawn.value(QStringLiteral("columns")).toInt(), columns);
    QCOMPARE(drawn.value(QStringLiteral("lines")).toInt(), lines);
    QStringList drawnNames;
    const QVariantList series = drawn.value(QStringLiteral("series")).toList();
    for (const QVariant& one : series)
        drawnNames << one.toMap().value(QStringLiteral("name")).toString();
    QCOMPARE(drawnNames, seriesNames);
    // The report is the page's own account. Counting the SVG elements checks that what it claims
    // was really put into the document.
    QCOMPARE(evaluate(view, QStringLiteral("document.querySelectorAll('rect.column').length")).toInt(), columns);
    QCOMPARE(evaluate(view, QStringLiteral("document.querySelectorAll('polyline.series-line').length")).toInt(), lines);
    // Each gridline's label names the value it marks.
    QCOMPARE(evaluate(view,
                 QStringLiteral("Array.prototype.map.call(document.querySelectorAll('text.axis-label'), function (t) { return t.textContent; }).join(' ')"))
                 .toString(),
        axisLabels);

    // The palette's colours reach the screen.
    QTRY_VERIFY_WITH_TIMEOUT(!view->grab().isNull(), kPageTimeout);
    // containsColour reads pixels as QRgb, so the picture is brought to a 32-bit format first.
    const QImage picture = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QString& colour : colours)
        QVERIFY2(containsColour(picture, QRgb(colour.toUInt(nullptr, 16))), qPrintable(colour));
}

void tst_ChartWidget::resizingRelaysTheShownChart()
{
    auto chart = makeWidget(Widget::RowsAndColumns);
    QVERIFY(chart->Init());
    show(*chart, Widget::RowsAndColumns, 1, rowsAndColumns());
    QWebView* view = shownView(*chart);
    QTRY_COMPARE_WITH_TIMEOUT(report(view).value(QStringLiteral("file")).toString(), QStringLiteral("MSColumn3D.xml"), kPageTimeout);

    // The expected numbers are those of a chart of 800 by 500, so the smaller request gives way to
    // that size: the page gets 800 - 150 = 650 by 500 - 75 = 425, and the view 780 by 480. The
    // report is read without waiting, so the page must be told within the call.
    chart->ResizeWin(600, 400);
    QVariantMap last = report(view);
    QCOMPARE(last.value(QStringLiteral("width")).toInt(), 650);
    QCOMPARE(last.value(QStringLiteral("height")).toInt(), 425);
    QCOMPARE(last.value(QStringLiteral("file")).toString(), QStringLiteral("MSColumn3D.xml"));
    QCOMPARE(view->size(), QSize(780, 480));

    // While the table is shown, sizing leaves the pages alone.
    show(*chart, Widget::RowsAndColumns, 0, rowsAndColumns());
    // If the hidden page were still resized, its width would now be 1000 - 150 = 850 instead of
    // 650.
    chart->ResizeWin(1000, 700);
    QCOMPARE(report(view).value(QStringLiteral("width")).toInt(), 650);
    QCOMPARE(view->size(), QSize(780, 480));
}

void tst_ChartWidget::switchingKeepsBothViews()
{
    auto chart = makeWidget(Widget::RowsAndColumns);
    QVERIFY(chart->Init());
    show(*chart, Widget::RowsAndColumns, 1, rowsAndColumns());
    // A QPointer turns null when its object is deleted, which lets the end of the test see whether
    // the chart deleted both views.
    const QPointer<QWebView> column = shownView(*chart);
    show(*chart, Widget::RowsAndColumns, 2, rowsAndColumns());
    const QPointer<QWebView> line = shownView(*chart);
    show(*chart, Widget::RowsAndColumns, 1, rowsAndColumns());

    QVERIFY(column && line);
    QVERIFY(column != line);
    QCOMPARE(shownView(*chart), column.data());
    // Out of the scroll area the view has no parent, so Qt's object tree will not delete it and
    // the chart has to. QScrollArea::setWidget deletes the widget it replaces, so a view to be
    // kept must be taken out first.
    QVERIFY(!line->parent());
    QVERIFY(!line->isVisible());
    chart.reset();
    QVERIFY(!column && !line);
}

void tst_ChartWidget::clearingEmptiesOnlyExistingCharts()
{
    auto chart = makeWidget(Widget::RowsAndColumns);
    QVERIFY(chart->Init());
    // Goes through the table, the line chart and the column chart, so that each has content when
    // ClearData is called.
    show(*chart, Widget::RowsAndColumns, 0, rowsAndColumns());
    show(*chart, Widget::RowsAndColumns, 2, rowsAndColumns());
    QWebView* line = shownView(*chart);
    show(*chart, Widget::RowsAndColumns, 1, rowsAndColumns());
    QWebView* column = shownView(*chart);
    QTRY_COMPARE_WITH_TIMEOUT(report(column).value(QStringLiteral("file")).toString(), QStringLiteral("MSColumn3D.xml"), kPageTimeout);
    // The line page has to finish loading although its view has left the scroll area, or its
    // unchanged report would prove nothing below.
    QTRY_COMPARE_WITH_TIMEOUT(report(line).value(QStringLiteral("file")).toString(), QStringLiteral("MSLine.xml"), kPageTimeout);
    // The line chart's file is gone already: its page is not called.
    QVERIFY(QFile::remove(webFolder() + QStringLiteral("MSLine.xml")));

    chart->ClearData();

    QCOMPARE(tableOf(*chart)->rowCount(), 0);
    QCOMPARE(tableOf(*chart)->columnCount(), 0);
    QVERIFY(!QFile::exists(webFolder() + QStringLiteral("MSColumn3D.xml")));
    // A width of 0 and an empty file name could also come from a missing report, so the count of
    // columns in the document is checked as well.
    const QVariantMap emptied = report(column);
    QCOMPARE(emptied.value(QStringLiteral("width")).toInt(), 0);
    QCOMPARE(emptied.value(QStringLiteral("file")).toString(), QString());
    QVERIFY(emptied.value(QStringLiteral("chart")).isNull());
    QCOMPARE(evaluate(column, QStringLiteral("document.querySelectorAll('rect.column').length")).toInt(), 0);
    QCOMPARE(report(line).value(QStringLiteral("file")).toString(), QStringLiteral("MSLine.xml"));

    // Cleared, the chart is no longer the kind shown: sizing calls no page.
    chart->ResizeWin(1000, 700);
    QCOMPARE(report(column).value(QStringLiteral("width")).toInt(), 0);
}

void tst_ChartWidget::failedWriteLeavesThePageAlone()
{
    auto chart = makeWidget(Widget::SingleSeries);
    QVERIFY(chart->Init());
    show(*chart, Widget::SingleSeries, 1, singleSeries());
    QWebView* view = shownView(*chart);
    QTRY_COMPARE_WITH_TIMEOUT(report(view).value(QStringLiteral("file")).toString(), QStringLiteral("Column3D.xml"), kPageTimeout);
    const QByteArray before = readFile(webFolder() + QStringLiteral("Column3D.xml"));

    // A file that cannot be replaced: its name taken by a folder, beside the old file kept aside.
    QVERIFY(QFile::rename(webFolder() + QStringLiteral("Column3D.xml"), webFolder() + QStringLiteral("Column3D.old")));
    // A folder under the file's name stops the write whatever rights the test runs with, which
    // taking away write permission would not do for an administrator.
    QVERIFY(QDir().mkdir(webFolder() + QStringLiteral("Column3D.xml")));
    // Makes a wrong call visible: had the page been laid out again after the failed write, it
    // would report 1000 - 150 = 850 and not the old 750.
    chart->resize(1000, 700);
    Statistics other = singleSeries();
    other.values[5] = 40;
    show(*chart, Widget::SingleSeries, 1, other);

    QCOMPARE(report(view).value(QStringLiteral("width")).toInt(), 900 - 150);
    QCOMPARE(view->size(), QSize(880, 540));
    QVERIFY(QFileInfo(webFolder() + QStringLiteral("Column3D.xml")).isDir());
    // The old document, kept under another name, shows that the failed attempt did not write
    // through to it.
    QCOMPARE(readFile(webFolder() + QStringLiteral("Column3D.old")), before);
    QCOMPARE(shownView(*chart), view);
}

void tst_ChartWidget::unwritableWebFolderIsCopiedOncePerProcess()
{
    const QString runFolder = webFolder();
    // Declares this one folder unwritable without touching its permissions. The path is captured
    // by value because the check stays installed until cleanup, when the test's local variables
    // are gone.
    StatisticChartWidget::SetFolderWritableCheck([runFolder](const QString& folder) { return folder != runFolder; });
    // Files the copy must not take: a FIFO would hold it up for ever, a device never ends.
    const SpecialFileAt fifo(SpecialFile::Fifo, runFolder + QStringLiteral("Fifo.html"));
    const SpecialFileAt device(SpecialFile::DeviceLink, runFolder + QStringLiteral("Zero.html"));
    // One file lies past DocumentLimit and the next exactly at it. The limit itself is still
    // allowed, so Exact.html has to arrive in the copy with its full size.
    const SpecialFileAt large(SpecialFile::PastCap, runFolder + QStringLiteral("Large.html"), "<html></html>", kelui::File::DocumentLimit);
    const SpecialFileAt exact(SpecialFile::AtCap, runFolder + QStringLiteral("Exact.html"), "<html></html>", kelui::File::DocumentLimit);
    QVERIFY(fifo.isMade() && device.isMade() && large.isMade() && exact.isMade());
    // Nor what a save of a data file that was killed left behind.
    const QString leftBehind = QStringLiteral(".~MSColumn3D.xml.Ab12Cd");
    QVERIFY(writeAll(runFolder + leftBehind, "<chart/>"));
    expectRefusal(SpecialFile::DeviceLink, false, QStringLiteral("Zero.html"));
    expectRefusal(SpecialFile::PastCap, false, QStringLiteral("Large.html"));

    auto first = makeWidget(Widget::RowsAndColumns);
    QVERIFY(first->Init());
    // The second widget is of the other class, yet it must end up in the same copied folder as the
    // first.
    auto second = makeWidget(Widget::SingleSeries);
    QVERIFY(second->Init());
    show(*first, Widget::RowsAndColumns, 1, rowsAndColumns());
    show(*second, Widget::SingleSeries, 2, singleSeries());

    // Waiting for drawn columns and lines, not for files, shows that the copied pages work and
    // find the data written beside them. Two rows by two days give 4 columns.
    QTRY_COMPARE_WITH_TIMEOUT(report(shownView(*first)).value(QStringLiteral("chart")).toMap().value(QStringLiteral("columns")).toInt(), 4, kPageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(report(shownView(*second)).value(QStringLiteral("chart")).toMap().value(QStringLiteral("lines")).toInt(), 1, kPageTimeout);
    // The address the view has loaded tells where the copy lies, which the test cannot know
    // beforehand.
    const QString copy = QFileInfo(shownView(*first)->url().toLocalFile()).absolutePath();
    QVERIFY(!copy.startsWith(m_run->path()));
    QCOMPARE(QFileInfo(shownView(*second)->url().toLocalFile()).absolutePath(), copy);
    QVERIFY(QFile::exists(copy + QStringLiteral("/MSColumn3D.xml")));
    QVERIFY(QFile::exists(copy + QStringLiteral("/Line2D.xml")));
    // The data must go to the copy alone. The planted leftover does not disturb this check,
    // because its name does not end in .xml.
    QVERIFY(QDir(runFolder).entryList({ QStringLiteral("*.xml") }).isEmpty());
    QCOMPARE(QFileInfo(copy + QStringLiteral("/Exact.html")).size(), kelui::File::DocumentLimit);
    // QFileInfo::exists follows links and is false for a dangling one, so a copied link has to be
    // looked for separately.
    for (const QString& refused : { QStringLiteral("Fifo.html"), QStringLiteral("Zero.html"), QStringLiteral("Large.html"), leftBehind })
        QVERIFY2(!QFileInfo::exists(copy + QLatin1Char('/') + refused) && !QFileInfo(copy + QLatin1Char('/') + refused).isSymLink(), qPrintable(refused));
}

void tst_ChartWidget::pagesReadTheLocaleEncoding_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("changedAfterInit");
    QTest::addColumn<QString>("name");
    const QString mixed = QStringLiteral("Café 中文 😀");
    QTest::newRow("GB18030") << QByteArray("GB18030") << false << mixed;
    // Here the page first loads under the default codec and the locale changes afterwards, so a
    // page that fixed its encoding while loading would misread the second document.
    QTest::newRow("GB18030 after the pages loaded") << QByteArray("GB18030") << true << mixed;
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << false << mixed;
    QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS") << false << QStringLiteral("カメラ 東口");
    // Bytes 0x80 to 0x9F mean other characters to the web engine's reading of this name.
    QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << false << mixed + QChar(0x96) + QChar(0x80);
    // A byte order mark is a character of the name wherever it stands, the start included.
    const QString marked = QChar(0xFEFF) + QStringLiteral("Gate") + QChar(0xFEFF) + QStringLiteral("East") + QChar(0xFEFF);
    // Runs the same marks through every codec, since a reader that strips a leading mark, or one
    // inside the text, would return a shorter name.
    for (const char* codec : { "UTF-8", "GB18030", "Shift_JIS", "ISO-8859-1" })
        QTest::newRow(QByteArray(codec).append(", byte order marks").constData()) << QByteArray(codec) << false << marked;
}

void tst_ChartWidget::pagesReadTheLocaleEncoding()
{
    QFETCH(QByteArray, codec);
    QFETCH(bool, changedAfterInit);
    QFETCH(QString, name);
    // The result is null if this Qt build lacks the codec. Qt owns codec objects, so the test does
    // not delete it.
    QTextCodec* locale = QTextCodec::codecForName(codec);
    QVERIFY(locale);
    if (!changedAfterInit)
        QTextCodec::setCodecForLocale(locale);

    auto chart = makeWidget(Widget::RowsAndColumns);
    QVERIFY(chart->Init());
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    Statistics data = rowsAndColumns();
    show(*chart, Widget::RowsAndColumns, 1, data);
    QWebView* view = shownView(*chart);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(report(view).value(QStringLiteral("file")).toString(), QStringLiteral("MSColumn3D.xml"), kPageTimeout);

    // Changes something only in the row that waited for the page to load; in the others this codec
    // is already set.
    QTextCodec::setCodecForLocale(locale);
    data.rowNames[1] = name;
    // The same page is used again with a new document, so it must read the file with the codec in
    // force now.
    show(*chart, Widget::RowsAndColumns, 1, data);
    // Gives an empty string until the report holds both series, so it can be polled without
    // reaching past the end of the list.
    const auto seriesName = [view] {
        const QVariantList series = report(view).value(QStringLiteral("chart")).toMap().value(QStringLiteral("series")).toList();
        return series.size() == 2 ? series.at(1).toMap().value(QStringLiteral("name")).toString() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(seriesName(), name, kPageTimeout);
    // And shows it as written.
    QCOMPARE(evaluate(view, QStringLiteral("document.querySelectorAll('text.legend-label')[1].textContent")).toString(), name);
    // Only the start is compared as plain encoded bytes, because the series name may have to be
    // written differently where the codec cannot encode it.
    QVERIFY(readFile(webFolder() + QStringLiteral("MSColumn3D.xml")).startsWith(locale->fromUnicode(QStringLiteral("<graph baseFont='") + kFont)));
}

void tst_ChartWidget::pagesShortenLongLabelsByHalves()
{
    auto chart = makeWidget(Widget::SingleSeries);
    QVERIFY(chart->Init());
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    Statistics data = singleSeries();
    show(*chart, Widget::SingleSeries, 1, data);
    QWebView* view = shownView(*chart);
    QVERIFY(view);
    // The page must have loaded before the counter goes into its script environment, as loading
    // would discard it. The counter replaces the measuring function and passes each call on to the
    // real one, so the layout stays the same.
    QTRY_COMPARE_WITH_TIMEOUT(report(view).value(QStringLiteral("file")).toString(), QStringLiteral("Column3D.xml"), kPageTimeout);

    // Every width the page measures is counted.
    QVERIFY(evaluate(view,
        QStringLiteral("(function () { window.measured = 0; var proto = SVGTextContentElement.prototype; var measure = proto.getComputedTextLength;"
                       " proto.getComputedTextLength = function () { ++window.measured; return measure.call(this); }; return true; })()"))
                .toBool());
    QString name;
    // Adds numbered pieces until the name has at least 2000 characters, far more than fits under
    // one column.
    for (int i = 0; name.size() < 2000; ++i)
        name += QStringLiteral("Camera %1 ").arg(i);
    // One column leaves one long label, so the count below is not multiplied by the number of
    // columns.
    data.columnNames = { { 0, name } };
    data.columnHeaders = { { 0, 5 } };
    show(*chart, Widget::SingleSeries, 1, data);
    // Waits for the new category, because the file name is the same as in the first drawing and
    // would match at once.
    QTRY_COMPARE_WITH_TIMEOUT(
        report(view).value(QStringLiteral("chart")).toMap().value(QStringLiteral("categories")).toStringList(), QStringList { name }, kPageTimeout);

    // About log2(2000) measures, where one a character took seconds.
    const int measured = evaluate(view, QStringLiteral("window.measured")).toInt();
    // Halving 2000 characters down to one takes about 11 steps, so 16 leaves a little room for
    // other measures. More than 0 shows that the counter was really in use.
    QVERIFY2(measured > 0 && measured <= 16, qPrintable(QString::number(measured)));
    // Reads the label's own text node; textContent would add the text of any element nested in the
    // label.
    const QString shown = evaluate(view, QStringLiteral("document.querySelector('text.category-label').firstChild.nodeValue")).toString();
    // What is shown must be an ellipsis after at least one character, and the part before it must
    // be an unchanged beginning of the name.
    QVERIFY2(shown.size() > 1 && shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)), qPrintable(shown));
}

// A single-series column chart in a window of its own, once its page has drawn it.
void tst_ChartWidget::showColumnChartWindow(std::unique_ptr<StatisticChartWidget>& chart)
{
    chart = makeWidget(Widget::SingleSeries);
    QVERIFY(chart->Init());
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    show(*chart, Widget::SingleSeries, 1, singleSeries());
    // Three columns, one for each name in singleSeries, mean that the drawing is there and not
    // merely the page.
    QTRY_COMPARE_WITH_TIMEOUT(report(shownView(*chart)).value(QStringLiteral("chart")).toMap().value(QStringLiteral("columns")).toInt(), 3, kPageTimeout);
}

void tst_ChartWidget::exportsTheWindow()
{
    std::unique_ptr<StatisticChartWidget> chart;
    showColumnChartWindow(chart);
    // A failed QVERIFY in the helper returns from the helper alone, so without this check the test
    // would go on with a chart that is not ready.
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!chart->ExportChart(QString()));

    const QString picture = m_run->filePath(QStringLiteral("chart.png"));
    // Content that is no picture stands in the way, so loading the file as PNG succeeds only if
    // the export has replaced it.
    QFile old(picture);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    QVERIFY(chart->ExportChart(picture));
    QImage saved;
    QTRY_VERIFY(saved.load(picture, "PNG"));
    // The picture is in device pixels: on a screen with ratio 2, a chart of 900 by 560 is saved as
    // 1800 by 1120.
    QCOMPARE(saved.size(), chart->size() * chart->devicePixelRatioF());

    // A format nobody writes: false, and the picture already there stays.
    const QString unknown = m_run->filePath(QStringLiteral("chart.nosuchformat"));
    QFile kept(unknown);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    // The refusal must come before the target is opened for writing, or the old content would be
    // lost.
    QVERIFY(!chart->ExportChart(unknown));
    QCOMPARE(readFile(unknown), QByteArray("kept"));
}

void tst_ChartWidget::fullDiskKeepsTheDataFileAndThePicture()
{
    std::unique_ptr<StatisticChartWidget> chart;
    showColumnChartWindow(chart);
    if (QTest::currentTestFailed())
        return;
    const QString data = webFolder() + QStringLiteral("Column3D.xml");
    const QByteArray document = readFile(data);
    QVERIFY(!document.isEmpty());
    const QString picture = m_run->filePath(QStringLiteral("chart.png"));
    QVERIFY(chart->ExportChart(picture));
    const QByteArray drawn = readFile(picture);

    Statistics other = singleSeries();
    other.values[5] = 40;
    // Starts as true, so the check after the block passes only if ExportChart has actually
    // returned false.
    bool exported = true;
    {
        // A limit of 0 bytes makes every write of file content fail. Inside the block the calls
        // are just carried out; their results are compared after it.
        const FileSizeLimit full(0);
        QVERIFY(full.isSet());
        show(*chart, Widget::SingleSeries, 1, other);
        exported = chart->ExportChart(picture);
    }
    QVERIFY(!exported);
    QCOMPARE(readFile(data), document);
    QCOMPARE(readFile(picture), drawn);
    // The pattern also matches names with something appended to them, so a partly written file
    // left beside the old one would show up here and below.
    QCOMPARE(QDir(webFolder()).entryList({ QStringLiteral("Column3D.xml*") }), QStringList { QStringLiteral("Column3D.xml") });
    QCOMPARE(QDir(m_run->path()).entryList({ QStringLiteral("chart.png*") }), QStringList { QStringLiteral("chart.png") });
}

void tst_ChartWidget::hostForwardsByDataKind()
{
    kelui::MainChartStatistic host;
    QVERIFY(!host.ExportChart(m_run->filePath(QStringLiteral("none.png"))));
    QVERIFY(host.Init());

    // The charts are windows of their own and not children of the host, so they are looked for
    // among the application's top-level widgets.
    const auto charts = [] {
        QList<StatisticChartWidget*> found;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (auto* chart = qobject_cast<StatisticChartWidget*>(window))
                found << chart;
        }
        return found;
    };
    QCOMPARE(charts().size(), 2);
    // The order of topLevelWidgets is not fixed, so the two charts are told apart by class and not
    // by place in the list.
    auto* single = qobject_cast<VQDChartWidget*>(charts().at(0)) ? charts().at(0) : charts().at(1);
    auto* rows = single == charts().at(0) ? charts().at(1) : charts().at(0);
    QVERIFY(qobject_cast<VCAChartWidget*>(rows));
    QVERIFY(!host.isAncestorOf(single));

    // The kind of data passed decides which chart receives it, before any SetStatType: the single
    // series fills its own table and leaves the other empty.
    host.ShowStatistis(_CHART_TYPE_(0), singleSeries().columnHeaders, singleSeries().columnNames, singleSeries().values);
    QCOMPARE(tableOf(*single)->columnCount(), 3);
    QCOMPARE(tableOf(*rows)->columnCount(), 0);

    // Type 2 belongs to neither chart, so ShowWin must leave both hidden and the export must fail
    // without creating a file.
    host.SetStatType(_CHART_DATA_TYPE_(2));
    host.ShowWin();
    QVERIFY(!single->isVisible() && !rows->isVisible());
    QVERIFY(!host.ExportChart(m_run->filePath(QStringLiteral("other.png"))));
    QVERIFY(!QFile::exists(m_run->filePath(QStringLiteral("other.png"))));

    // Different sizes let the saved picture tell which of the two charts was exported.
    single->resize(820, 520);
    rows->resize(900, 600);
    host.SetStatType(_CHART_DATA_TYPE_(0));
    host.ShowWin();
    QVERIFY(single->isVisible() && !rows->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(single));
    QVERIFY(host.ExportChart(m_run->filePath(QStringLiteral("single.png"))));
    QCOMPARE(QImage(m_run->filePath(QStringLiteral("single.png"))).size(), QSize(820, 520) * single->devicePixelRatioF());

    // Deletes both charts, so single and rows dangle from here on and must not be used. A second
    // Init has to build a new pair, not add to an old one.
    host.UnInit();
    QVERIFY(charts().isEmpty());
    QVERIFY(host.Init());
    QCOMPARE(charts().size(), 2);
}

QTEST_MAIN(tst_ChartWidget)
#include "tst_ChartWidget.moc"
