#ifndef VESSATOOL_DEVICELISTEXPORT_H
#define VESSATOOL_DEVICELISTEXPORT_H

#include "CsvField.h"

#include <QBuffer>
#include <QByteArray>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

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

enum class CsvSaveResult { Saved, FileExists, Failed, Cancelled };

/**
 * Writes the CSV into a new file at @p path: an existing file is left untouched (FileExists), and
 * a file that could not be written whole is removed again (Failed).
 */
CsvSaveResult saveDeviceCsv(const QString& path, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, const QVector<int>& rows);

/**
 * The CSV export of many rows without holding the window: the lines of saveDeviceCsv() are written
 * a slice of a few milliseconds at a time on turns of the event loop, each row read where it is
 * then (a row that went away is left out), and the file is saved on a thread of its own as
 * saveDeviceCsv() saves it, never standing partial under its name. progressChanged() tells the
 * share done as it goes, below 1 until the file is saved; finished() tells the result once.
 * cancel() stops it and leaves no file (Cancelled), unless the file has its name already. The
 * model is not owned; should it go, the export fails.
 */
class DeviceCsvExport : public QObject {
    Q_OBJECT

public:
    /**
     * Exports @p devices devices: @p rowOf answers the model row of the n-th of them as it is when
     * its line is written, -1 when it went away. It is called only while the export writes lines.
     */
    DeviceCsvExport(const QString& path, QAbstractItemModel* model, const QVector<ExportColumn>& columns, int devices, const std::function<int(int)>& rowOf,
        QObject* parent = nullptr);
    /** Cancels an export under way; a save already writing goes on alone to its end or to the cancel. */
    ~DeviceCsvExport() override;

    /** Begins with the header line; the rows follow on later turns. Nothing after the first call. */
    void start();
    void cancel();
    bool isFinished() const { return m_finished; }
    CsvSaveResult result() const { return m_result; }

Q_SIGNALS:
    void progressChanged(float share);
    void finished(VessaTool::CsvSaveResult result);

private:
    void writeSlice();
    void save();
    void finish(CsvSaveResult result);

    QString m_path;
    QPointer<QAbstractItemModel> m_model;
    QVector<ExportColumn> m_columns;
    int m_devices = 0;
    std::function<int(int)> m_rowOf;
    int m_nextRow = 0;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QTextStream m_stream;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QFutureWatcher<int> m_saving;
    bool m_started = false;
    bool m_finished = false;
    CsvSaveResult m_result = CsvSaveResult::Failed;
};

}

#endif
