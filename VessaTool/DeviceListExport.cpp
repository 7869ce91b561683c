#include "DeviceListExport.h"

#include "ConfigureManager.h"
#include "Core/File.h"
#include "DeviceInfoModel.h"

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
        // A header is known by its text before translation: one text's translations in the model's
        // context and in an export's need not agree.
        const QVariant source = model.headerData(column, Qt::Horizontal, DeviceInfoModel::HeaderSourceTextRole);
        const QString key = source.isValid() ? source.toString() : header;
        if (!leftOutHeaders.contains(key))
            columns.append({ column, renames.value(key, header) });
    }
    return columns;
}

QStringList hiddenCloudHeaders() { return { QStringLiteral("Support Calvex"), QStringLiteral("Calvex Status") }; }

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
    const QHash<QString, QString> renames { { QStringLiteral("Serial Number"),
                                                inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Device Serial Number")) },
        { QStringLiteral("ID"), inPageContext(QT_TRANSLATE_NOOP("VessaTool::DevicesInfoSavePage", "Index")) } };
    return exportColumns(model, exportHidesCloudColumns() ? hiddenCloudHeaders() : QStringList(), renames);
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
