#ifndef VESSATOOL_DEVICELISTEXPORT_H
#define VESSATOOL_DEVICELISTEXPORT_H

#include "CsvField.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QIODevice;

namespace VessaTool {

/** One column of an exported device list: the model column and the name it is exported under. */
struct ExportColumn {
    int column;
    QString header;
};

/**
 * The columns an export writes: model columns 1 to the last (column 0 holds the check boxes), in
 * model order, without those whose header is one of @p leftOutHeaders, each named by its header
 * text or by its header's entry in @p renames. A header is known by its text before translation
 * (DeviceInfoModel::HeaderSourceTextRole), or by its text in a model without it.
 */
QVector<ExportColumn> exportColumns(const QAbstractItemModel& model, const QStringList& leftOutHeaders, const QHash<QString, QString>& renames);

/** Whether exports leave the cloud-service columns out: when "VersionType" and "Translator" are both 1. */
bool exportHidesCloudColumns();

/** The headers, before translation, of the cloud-service columns that exports leave out. */
QStringList hiddenCloudHeaders();

/**
 * The columns of the CSV export: "ID" exported as "Index", "Serial Number" as "Device Serial
 * Number", and the cloud-service columns left out where the configuration hides them.
 */
QVector<ExportColumn> csvColumns(const QAbstractItemModel& model);

/**
 * Writes the header line and one line per model row of @p rows (rows outside the model are
 * skipped), fields joined by "," and each line ended by a line feed, in the locale's encoding
 * without a byte-order mark. False when the device refused any of it.
 */
bool writeDeviceCsv(QIODevice& device, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, const QVector<int>& rows);

enum class CsvSaveResult { Saved, FileExists, Failed };

/**
 * Writes the CSV into a new file at @p path: an existing file is left untouched (FileExists), and
 * a file that could not be written whole is removed again (Failed).
 */
CsvSaveResult saveDeviceCsv(const QString& path, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, const QVector<int>& rows);

}

#endif
