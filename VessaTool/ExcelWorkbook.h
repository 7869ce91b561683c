#ifndef VESSATOOL_EXCELWORKBOOK_H
#define VESSATOOL_EXCELWORKBOOK_H

#include "DeviceListExport.h"

#include <QString>
#include <QStringList>
#include <QVector>

/**
 * The module that writes an Excel workbook through QtSql's ODBC driver. The Excel export is the
 * only part of the tool that needs QtSql, and no control of the tool starts it: the tool loads
 * this module, and with it QtSql, when an export first asks for it (ExcelManager), not at start.
 */
namespace VessaTool {

/** The file name of the module, which lives beside the program. */
inline QString excelWorkbookModuleName() { return QStringLiteral("libVessaExcelWorkbook.so"); }

/** The name the module's writer is resolved by. */
constexpr const char* excelWorkbookWriterName = "vessaWriteExcelWorkbook";

/**
 * Writes one worksheet named @p fileName into the new workbook @p folder + @p fileName + ".xls":
 * the columns' headers as its first row, then @p rows, each holding one text per column. Opens
 * the connection "excelexport" and closes and removes it before it returns. False when the driver
 * refuses the connection or a statement; rows written before stay.
 */
using ExcelWorkbookWriter = bool (*)(const QString& fileName, const QString& folder, const QVector<ExportColumn>& columns, const QVector<QStringList>& rows);

}

#endif
