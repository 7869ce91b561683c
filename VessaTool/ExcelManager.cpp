#include "ExcelManager.h"

#include "DeviceListExport.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStringList>

#include <numeric>

namespace VessaTool {

namespace {

    QString connectionName() { return QStringLiteral("excelexport"); }

    // Runs on an open connection; every query it makes is gone when it returns, so the connection can close cleanly.
    bool writeSheet(
        QSqlDatabase& database, const QString& fileName, const QVector<ExportColumn>& columns, const QStandardItemModel& model, const QVector<int>& rows)
    {
        QStringList declarations, names, placeholders;
        for (const ExportColumn& column : columns) {
            declarations.append(QLatin1Char('[') + column.header + QLatin1String("] char(64)"));
            names.append(QLatin1Char('"') + column.header + QLatin1Char('"'));
            placeholders.append(QLatin1Char(':') + QString::number(column.column + 1));
        }
        const QString sheet = QLatin1Char('[') + fileName + QLatin1Char(']');

        QSqlQuery create(database);
        if (!create.prepare(QLatin1String("CREATE TABLE ") + sheet + QLatin1String(" (") + declarations.join(QLatin1Char(',')) + QLatin1Char(')'))
            || !create.exec())
            return false;

        QSqlQuery insert(database);
        const QString statement = QLatin1String("INSERT INTO ") + sheet + QLatin1String(" (") + names.join(QLatin1Char(',')) + QLatin1String(")VALUES(")
            + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
        if (!insert.prepare(statement))
            return false;
        for (int row : rows) {
            if (row < 0 || row >= model.rowCount())
                continue;
            for (int i = 0; i < columns.size(); ++i)
                insert.bindValue(placeholders.at(i), model.index(row, columns.at(i).column).data(Qt::DisplayRole).toString(), QSql::In);
            if (!insert.exec())
                return false;
        }
        return true;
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

    QStringList leftOut;
    if (hideCloudColumns)
        leftOut << tr("Support Calvex") << tr("Calvex Status");
    const QVector<ExportColumn> columns = exportColumns(model, leftOut, { { tr("Serial Number"), tr("Device Serial Number") } });

    // The driver adds a sheet to a workbook that is there already: an export never writes into a
    // file the user has, and takes away the workbook it began when it cannot finish it.
    const QFileInfo workbook(folder + fileName + QStringLiteral(".xls"));
    if (workbook.exists() || workbook.isSymLink())
        return false;

    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName());
        if (database.isValid()) {
            // One arg() call for all three: a "%1" typed into the file name must stay text.
            database.setDatabaseName(QStringLiteral("DRIVER=%1;DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%2.xls\";DBQ=%3.xls")
                                         .arg(QStringLiteral("{Microsoft Excel Driver (*.xls)}"), fileName, folder + fileName));
            written = database.open() && writeSheet(database, fileName, columns, model, rows);
            database.close();
        }
    }
    // No handle on the connection is left, so it can go: the next export starts from a clean slate.
    QSqlDatabase::removeDatabase(connectionName());
    const QFileInfo begun(workbook.filePath());
    if (!written && begun.isFile() && !begun.isSymLink())
        QFile::remove(begun.filePath());
    return written;
}

}
