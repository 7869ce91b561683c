/*
 * Shows a single series of counts as a one-row table or as the XML text of a chart.
 * ShowStatistis() gives ShowKind() one lambda for the table and one for the document, and both
 * take their numbers from count(). With one series there are no categories or datasets: each set
 * element carries its own name and value.
 */
#include "ChartWidget/VQDChartWidget.h"

#include <QTableWidget>

VQDChartWidget::VQDChartWidget(QWidget* parent)
    : StatisticChartWidget({ QStringLiteral("Column3D"), QStringLiteral("Line2D") }, parent)
{
}

void VQDChartWidget::ShowStatistis(
    _CHART_TYPE_ type, const std::map<int, int>& columnHeaderList, const std::map<int, QString>& columnNameList, const std::map<int, int>& values)
{
    Q_ASSERT(columnHeaderList.size() == columnNameList.size());
    // Repeats the assertion's test for release builds, where Q_ASSERT is compiled out.
    if (columnHeaderList.size() != columnNameList.size())
        return;

    const int columns = int(columnHeaderList.size());
    // The column's header value is the key into values: with columnHeaderList {0: 4, 1: 9},
    // count(1) reads values[9].
    auto count = [&](int column) { return Entry(values, Entry(columnHeaderList, column)); };

    auto fillTable = [&] {
        m_pTableWidget->setColumnCount(columns);
        m_pTableWidget->setRowCount(1);
        m_pTableWidget->setRowHeight(0, 20);
        int column = 0;
        for (const auto& name : columnNameList) {
            auto* header = new QTableWidgetItem(name.second);
            header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Names land here in map order, while makeDocument looks them up by key, so the name
            // keys must run from 0 to columns - 1 for table and chart to label a count alike.
            m_pTableWidget->setHorizontalHeaderItem(column++, header);
        }
        // An empty item keeps the row header blank; without an item the table would show the row
        // number 1.
        m_pTableWidget->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
        for (int c = 0; c < columns; ++c) {
            const QString text = QString::number(count(c));
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(text);
            m_pTableWidget->setItem(0, c, item);
        }
    };

    auto makeDocument = [&](int kind) {
        int largest = 0;
        QString sets;
        for (int c = 0; c < columns; ++c) {
            const int value = count(c);
            // Counts 3, 9 and 4 leave 9 here, which sets the top of the value axis; with no
            // columns it stays 0.
            largest = qMax(largest, value);
            const QString name = Attribute(Entry(columnNameList, c));
            // One arg() call: a name holding "%2" must stay as it is.
            if (kind == 1)
                sets += QStringLiteral("<set color='%1' value='%2' name='%3'/>").arg(SeriesColour(c), QString::number(value), name);
            else
                sets += QStringLiteral("<set name='%1' value='%2' hoverText='%1'/>").arg(name, QString::number(value));
        }

        const QString axis = QString::number(AxisMaximum(largest));
        QString header = QStringLiteral("<graph baseFont='") + BaseFontName();
        // Must test the same kind as the loop above, because the set elements and the graph
        // attributes are written as a pair.
        if (kind == 1) {
            header += QStringLiteral("' baseFontSize='12' animation='1' formatNumberScale='0' decimalPrecision='0' xaxisname='' yaxisname=''caption='' "
                                     "subcaption='' yAxisMaxValue='")
                + axis + QStringLiteral("'>");
        } else {
            header += QStringLiteral("' baseFontSize='12' animation='1' caption='' subcaption='' xAxisName='' yAxisName='' yAxisMinValue='0' yAxisMaxValue='")
                + axis
                + QStringLiteral("' decimalPrecision='0' formatNumberScale='0' showNames='1' showValues='0' showAlternateHGridColor='1' "
                                 "AlternateHGridColor='ff5904' divLineColor='ff5904' divLineAlpha='20' alternateHGridAlpha='5' >");
        }
        return header + sets + QStringLiteral("</graph>");
    };

    // The lambdas capture by reference and are valid only until this method returns.
    ShowKind(type, fillTable, makeDocument);
}
