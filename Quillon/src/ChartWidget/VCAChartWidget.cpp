/*
 * Turns a grid of counts into either table cells or the XML text of a multi-series chart.
 * ShowStatistis() compares the map sizes, then hands ShowKind() two lambdas: one fills
 * m_pTableWidget, the other returns the document for a chart kind. Both read their numbers through
 * count(), so table and chart agree. Rows become series and columns become categories.
 */
#include "ChartWidget/VCAChartWidget.h"

#include <QTableWidget>

namespace {

// Separates two attributes of the graph element, since XML demands white space between them.
const QString kBlanks30(30, QLatin1Char(' '));

}

VCAChartWidget::VCAChartWidget(QWidget* parent)
    : StatisticChartWidget({ QStringLiteral("MSColumn3D"), QStringLiteral("MSLine") }, parent)
{
}

void VCAChartWidget::ShowStatistis(_CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList,
    const std::map<int, int>& rowHeaderLsit, const std::map<int, QString>& rowNameList, const std::map<int, std::map<int, int>>& values)
{
    Q_ASSERT(columnHeaderList.size() == columnNameList.size());
    Q_ASSERT(rowHeaderLsit.size() == rowNameList.size());
    // Q_ASSERT compiles to nothing in release builds, so there this test alone stops a mismatch,
    // before the table or a chart is touched.
    if (columnHeaderList.size() != columnNameList.size() || rowHeaderLsit.size() != rowNameList.size())
        return;

    const int columns = int(columnHeaderList.size());
    const int rows = int(rowHeaderLsit.size());
    // Positions become keys through the header maps, then the keys select the count. With
    // rowHeaderLsit {0: 7} and columnHeaderList {0: 3}, count(0, 0) reads values[7][3]. A position
    // absent from a header map gives key 0, which is then looked up like any other.
    auto count = [&](int row, int column) { return Entry(Entry(values, Entry(rowHeaderLsit, row)), Entry(columnHeaderList, column)); };

    auto fillTable = [&] {
        m_pTableWidget->setColumnCount(columns);
        m_pTableWidget->setRowCount(rows);
        for (int row = 0; row < rows; ++row)
            m_pTableWidget->setRowHeight(row, 20);
        int column = 0;
        for (const auto& name : columnNameList) {
            auto* header = new QTableWidgetItem(name.second);
            header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Names are placed by their order in the map, not by key: keys 5, 6, 7 would land in
            // columns 0, 1, 2. The cells below do need header keys that run from 0 to columns - 1.
            m_pTableWidget->setHorizontalHeaderItem(column++, header);
        }
        for (int row = 0; row < rows; ++row) {
            m_pTableWidget->setVerticalHeaderItem(row, new QTableWidgetItem(Entry(rowNameList, row)));
            for (int c = 0; c < columns; ++c) {
                const QString text = QString::number(count(row, c));
                // The table owns its items and deletes the one an item replaces, so a refill needs
                // no deletion here.
                auto* item = new QTableWidgetItem(text);
                item->setToolTip(text);
                m_pTableWidget->setItem(row, c, item);
            }
        }
    };

    auto makeDocument = [&](int kind) {
        // Starting at 0 means that an empty grid, or one with only negative counts, asks
        // AxisMaximum() for 0.
        int largest = 0;
        QString categories;
        for (int c = 0; c < columns; ++c)
            categories += QStringLiteral("<category name='%1' />").arg(Entry(columnHeaderList, c));
        QString datasets;
        for (int row = 0; row < rows; ++row) {
            const QString colour = SeriesColour(row);
            // The name is joined with + and not with arg(), so a "%1" inside it stays plain text.
            datasets += QStringLiteral("<dataset seriesname='") + Attribute(Entry(rowNameList, row)) + QStringLiteral("' color='") + colour;
            if (kind == 2)
                datasets += QStringLiteral("' anchorBorderColor='") + colour + QStringLiteral("' anchorBgColor='") + colour;
            datasets += QStringLiteral("'>");
            for (int c = 0; c < columns; ++c) {
                const int value = count(row, c);
                largest = qMax(largest, value);
                datasets += QStringLiteral("<set value='%1' />").arg(value);
            }
            datasets += QStringLiteral("</dataset>");
        }

        // The maximum is known only after all series are walked, so the header is built last
        // although it comes first in the text. Series {4, 9} and {2, 7} give AxisMaximum(9).
        const QString axis = QString::number(AxisMaximum(largest));
        QString header;
        if (kind == 1) {
            header = QStringLiteral("<graph baseFont='") + BaseFontName()
                + QStringLiteral("' baseFontSize='12' formatNumber='0' animation='1' formatNumberScale='0'") + kBlanks30
                + QStringLiteral("xaxisname='' yaxisname='' hovercapbg='DEDEBE' hovercapborder='889E6D'") + kBlanks30
                + QStringLiteral("rotateNames='0' yAxisMaxValue='") + axis
                + QStringLiteral("' numdivlines='9' divLineColor='CCCCCC' divLineAlpha='80' decimalPrecision='0'") + QString(28, QLatin1Char(' '))
                + QStringLiteral("showAlternateHGridColor='1' AlternateHGridAlpha='30' AlternateHGridColor='CCCCCC' caption='' subcaption='")
                + QStringLiteral("'>") + QStringLiteral("<categories font='Arial' fontSize='11' fontColor='000000'>");
        } else {
            header = QStringLiteral("<graph baseFont='") + BaseFontName()
                + QStringLiteral("' baseFontSize='12' animation='1' caption='' subcaption='' hovercapbg='FFECAA' hovercapborder='F47E00' "
                                 "formatNumberScale='0' decimalPrecision='0'")
                + kBlanks30 + QStringLiteral("showvalues='1' numdivlines='5' numVdivlines='0' yaxisminvalue='0' yaxismaxvalue='") + axis
                + QStringLiteral("'  rotateNames='0'>") + QStringLiteral("<categories>");
        }
        return header + categories + QStringLiteral("</categories>") + datasets + QStringLiteral("</graph>");
    };

    // Both lambdas hold references to this call's parameters and locals, so they must not be kept
    // and run after it returns.
    ShowKind(type, fillTable, makeDocument);
}
