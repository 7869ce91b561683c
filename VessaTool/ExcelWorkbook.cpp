#include "ExcelWorkbook.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <type_traits>

namespace {

QString connectionName() { return QStringLiteral("excelexport"); }

// Runs on an open connection; every query it makes is gone when it returns, so the connection can close cleanly.
bool writeSheet(QSqlDatabase& database, const QString& fileName, const QVector<VessaTool::ExportColumn>& columns, const QVector<QStringList>& rows)
{
    QStringList declarations, names, placeholders;
    for (const VessaTool::ExportColumn& column : columns) {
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
    for (const QStringList& row : rows) {
        for (int i = 0; i < columns.size() && i < row.size(); ++i)
            insert.bindValue(placeholders.at(i), row.at(i), QSql::In);
        if (!insert.exec())
            return false;
    }
    return true;
}

}

extern "C" Q_DECL_EXPORT bool vessaWriteExcelWorkbook(
    const QString& fileName, const QString& folder, const QVector<VessaTool::ExportColumn>& columns, const QVector<QStringList>& rows)
{
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName());
        if (database.isValid()) {
            // One arg() call for all three: a "%1" typed into the file name must stay text.
            database.setDatabaseName(QStringLiteral("DRIVER=%1;DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%2.xls\";DBQ=%3.xls")
                                         .arg(QStringLiteral("{Microsoft Excel Driver (*.xls)}"), fileName, folder + fileName));
            written = database.open() && writeSheet(database, fileName, columns, rows);
            database.close();
        }
    }
    // No handle on the connection is left, so it can go: the next export starts from a clean slate.
    QSqlDatabase::removeDatabase(connectionName());
    return written;
}

// The writer's type is the one the tool resolves it as.
static_assert(std::is_same<decltype(&vessaWriteExcelWorkbook), VessaTool::ExcelWorkbookWriter>::value, "the module's writer has the type the tool calls");
