#include "ExcelManager.h"

#include "DeviceListExport.h"
#include "ExcelWorkbook.h"
#include "ModuleBesideProgram.h"

#include <QFileInfo>
#include <QStandardItemModel>
#include <QStringList>

#include <numeric>

namespace VessaTool {

namespace {

    // Loaded at the first export and kept for the process; null when it cannot be loaded.
    ExcelWorkbookWriter workbookWriter()
    {
        static const auto writer = reinterpret_cast<ExcelWorkbookWriter>(resolveBesideProgram(excelWorkbookModuleName(), excelWorkbookWriterName));
        return writer;
    }

}

ExcelManager::ExcelManager(QObject* parent)
    : QObject(parent)
{
}

ExcelManager::~ExcelManager() = default;

bool ExcelManager::exportRows(const QString& fileName, const QString& folder, QStandardItemModel* model, const QVector<int>& rows)
{
    return model && writeWorkbook(fileName, folder, *model, rows, exportHidesCloudColumns());
}

bool ExcelManager::exportModel(const QString& fileName, const QString& folder, QStandardItemModel* model)
{
    if (!model)
        return false;
    QVector<int> rows(model->rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    return writeWorkbook(fileName, folder, *model, rows, false);
}

bool ExcelManager::writeWorkbook(
    const QString& fileName, const QString& folder, const QStandardItemModel& model, const QVector<int>& rows, bool hideCloudColumns)
{
    // The names end up in the connection string and in the statements, where these characters would end a value or a name.
    if (fileName.contains(QLatin1Char(']')) || fileName.contains(QLatin1Char(';')) || fileName.contains(QLatin1Char('"')) || folder.contains(QLatin1Char(';')))
        return false;

    const QVector<ExportColumn> columns
        = exportColumns(model, hideCloudColumns ? hiddenCloudHeaders() : QStringList(), { { QStringLiteral("Serial Number"), tr("Device Serial Number") } });

    // The driver adds a sheet to a workbook that is there already: an export never writes into a
    // file the user has. A workbook it began stays as the driver left it, with the rows written
    // before a refused one: the failure is the result, not the file's removal.
    const QFileInfo workbook(folder + fileName + QStringLiteral(".xls"));
    if (workbook.exists() || workbook.isSymLink())
        return false;

    QVector<QStringList> texts;
    texts.reserve(rows.size());
    for (int row : rows) {
        if (row < 0 || row >= model.rowCount())
            continue;
        QStringList cells;
        cells.reserve(columns.size());
        for (const ExportColumn& column : columns)
            cells.append(model.index(row, column.column).data(Qt::DisplayRole).toString());
        texts.append(cells);
    }
    const ExcelWorkbookWriter write = workbookWriter();
    return write && write(fileName, folder, columns, texts);
}

}
