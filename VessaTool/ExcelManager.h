#ifndef VESSATOOL_EXCELMANAGER_H
#define VESSATOOL_EXCELMANAGER_H

#include <QObject>
#include <QString>
#include <QVector>

class QStandardItemModel;

namespace VessaTool {

/**
 * Writes device rows of the table model into a new ".xls" workbook through the ODBC Excel driver:
 * one worksheet named after the file, the header texts as its first row, then one row per device.
 * Each export opens the connection "excelexport" and closes and removes it again before it
 * returns, whatever the outcome. Failures are reported by the result only.
 */
class ExcelManager : public QObject {
    Q_OBJECT

public:
    explicit ExcelManager(QObject* parent = nullptr);
    ~ExcelManager() override;

    /**
     * Writes the given rows to @p folder + @p fileName + ".xls", leaving the cloud-service columns
     * out where the configuration hides them. @p fileName has no folder and no extension; @p folder
     * ends with "/". False for a file name holding "]", ";" or a double quote, a folder holding
     * ";", or when the driver refuses the connection or any statement. A workbook the driver
     * began is left as it is: the rows written before a refused row stay in it.
     */
    bool exportRows(const QString& fileName, const QString& folder, QStandardItemModel* model, const QVector<int>& rows);
    /** Writes every row of the model with every column from 1 on; otherwise as exportRows(). */
    bool exportModel(const QString& fileName, const QString& folder, QStandardItemModel* model);

private:
    bool writeWorkbook(const QString& fileName, const QString& folder, const QStandardItemModel& model, const QVector<int>& rows, bool hideCloudColumns);
};

}

#endif
