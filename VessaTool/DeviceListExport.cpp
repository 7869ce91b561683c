#include "DeviceListExport.h"

#include "ConfigureManager.h"
#include "Core/File.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QTextStream>

namespace VessaTool {

QVector<ExportColumn> exportColumns(const QAbstractItemModel& model, const QStringList& leftOutHeaders, const QHash<QString, QString>& renames)
{
    QVector<ExportColumn> columns;
    for (int column = 1; column < model.columnCount(); ++column) {
        const QString header = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!leftOutHeaders.contains(header))
            columns.append({ column, renames.value(header, header) });
    }
    return columns;
}

bool exportHidesCloudColumns()
{
    const kel::ConfigureManager& configuration = kel::ConfigureManager::Instance();
    return configuration.getVersionType() == 1 && configuration.getTranslator() == 1;
}

QVector<ExportColumn> csvColumns(const QAbstractItemModel& model)
{
    // The export page's texts: its translations name the columns in the file. (A helper named
    // "translate" would hide these texts from lupdate.)
    auto inPageContext = [](const char* text) { return QCoreApplication::translate("VessaTool::DevicesInfoSavePage", text); };
    QStringList leftOut;
    if (exportHidesCloudColumns())
        leftOut << inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Support Calvex"))
                << inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Calvex Status"));
    const QHash<QString, QString> renames { { inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Serial Number")),
                                                inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Device Serial Number")) },
        { inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "ID")),
            inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Index")) } };
    return exportColumns(model, leftOut, renames);
}

bool writeDeviceCsv(QIODevice& device, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, const QVector<int>& rows)
{
    QTextStream stream(&device);
    QStringList fields;
    auto writeLine = [&stream, &fields] {
        stream << fields.join(QLatin1Char(',')) << '\n';
        fields.clear();
    };
    for (const ExportColumn& column : columns)
        fields.append(csvField(column.header));
    writeLine();
    for (int row : rows) {
        if (row < 0 || row >= model.rowCount())
            continue;
        for (const ExportColumn& column : columns)
            fields.append(csvCell(model.index(row, column.column).data(Qt::DisplayRole).toString()));
        writeLine();
    }
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

CsvSaveResult saveDeviceCsv(const QString& path, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, const QVector<int>& rows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !writeDeviceCsv(buffer, model, columns, rows))
        return CsvSaveResult::Failed;
    // New-only: an export never appends to or replaces a file the user already has.
    switch (kelui::File::SaveNew(path, bytes)) {
    case kelui::File::NewFileResult::Saved:
        return CsvSaveResult::Saved;
    case kelui::File::NewFileResult::NameTaken:
        return CsvSaveResult::FileExists;
    case kelui::File::NewFileResult::Failed:
        break;
    }
    return CsvSaveResult::Failed;
}

}
