/*
 * Turns a device table model into CSV text and saves it as a new file, either in one call or in
 * slices on the event loop. Both ways share the line writers and collect the whole text in memory
 * before any file is made. In the sliced way start() writes the header, writeSlice() queues itself
 * until the rows run out, and save() gives the bytes to a worker whose result returns through
 * finish(). The finished flag and the shared cancel flag decide which step may still run.
 */
#include "DeviceListExport.h"

#include "ConfigureManager.h"
#include "Core/File.h"
#include "DeviceInfoModel.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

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
        // The left-out list and the renames are both looked up by the untranslated key, so a
        // column shown in another language still matches.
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

namespace {

    void writeHeaderLine(QTextStream& stream, const QVector<ExportColumn>& columns)
    {
        QStringList fields;
        for (const ExportColumn& column : columns)
            fields.append(csvField(column.header));
        stream << fields.join(QLatin1Char(',')) << '\n';
    }

    void writeRowLine(QTextStream& stream, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, int row)
    {
        QStringList fields;
        for (const ExportColumn& column : columns)
            fields.append(csvCell(model.index(row, column.column).data(Qt::DisplayRole).toString()));
        stream << fields.join(QLatin1Char(',')) << '\n';
    }

    CsvSaveResult csvSaveResult(kelui::File::NewFileResult result)
    {
        switch (result) {
        case kelui::File::NewFileResult::Saved:
            return CsvSaveResult::Saved;
        case kelui::File::NewFileResult::NameTaken:
            return CsvSaveResult::FileExists;
        case kelui::File::NewFileResult::Cancelled:
            return CsvSaveResult::Cancelled;
        case kelui::File::NewFileResult::Failed:
            // Leaves by break instead of returning, so it shares the last line with an int from
            // the worker that fits no enumerator: both end as Failed.
            break;
        }
        return CsvSaveResult::Failed;
    }

    // The share of the export that writing the lines stands for; saving the file takes the rest.
    constexpr float linesShare = 0.9f;

}

bool writeDeviceCsv(QIODevice& device, const QAbstractItemModel& model, const QVector<ExportColumn>& columns, const QVector<int>& rows)
{
    QTextStream stream(&device);
    writeHeaderLine(stream, columns);
    for (int row : rows) {
        if (row >= 0 && row < model.rowCount())
            writeRowLine(stream, model, columns, row);
    }
    // The stream holds text back, so a refused write may first show when it is flushed; reading
    // the status earlier could report success too soon.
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
    return csvSaveResult(kelui::File::SaveNew(path, bytes));
}

// The stream writes to the buffer and the buffer to m_bytes. The class declares them in the order
// bytes, buffer, stream, and members die in reverse, so each outlives what points at it.
DeviceCsvExport::DeviceCsvExport(
    const QString& path, QAbstractItemModel* model, const QVector<ExportColumn>& columns, int devices, const std::function<int(int)>& rowOf, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_model(model)
    , m_columns(columns)
    , m_devices(devices)
    , m_rowOf(rowOf)
    , m_buffer(&m_bytes)
    , m_cancelled(std::make_shared<std::atomic<bool>>(false))
{
    // The watcher tells of the end on this object's thread, so this call of finish() does not run
    // on the worker.
    connect(&m_saving, &QFutureWatcher<int>::finished, this, [this] { finish(csvSaveResult(kelui::File::NewFileResult(m_saving.result()))); });
}

DeviceCsvExport::~DeviceCsvExport() { m_cancelled->store(true); }

void DeviceCsvExport::start()
{
    if (m_started)
        return;
    m_started = true;
    // A failure here sends finished() before start() returns, so receivers have to be connected
    // beforehand.
    if (!m_model || !m_buffer.open(QIODevice::WriteOnly)) {
        finish(CsvSaveResult::Failed);
        return;
    }
    m_stream.setDevice(&m_buffer);
    writeHeaderLine(m_stream, m_columns);
    QTimer::singleShot(0, this, &DeviceCsvExport::writeSlice);
}

void DeviceCsvExport::cancel()
{
    if (m_finished)
        return;
    m_cancelled->store(true);
    // Writing the lines stops here; a save under way stops at its next part and tells it.
    if (!m_saving.isRunning())
        finish(CsvSaveResult::Cancelled);
}

void DeviceCsvExport::writeSlice()
{
    if (m_finished)
        return;
    if (!m_model) {
        finish(CsvSaveResult::Failed);
        return;
    }
    // Short enough that repaints and the devices' reports come between, long enough that the
    // clock is read seldom.
    constexpr qint64 sliceNanoseconds = 8 * 1000 * 1000;
    QElapsedTimer slice;
    slice.start();
    while (m_nextRow < m_devices && slice.nsecsElapsed() < sliceNanoseconds) {
        // The clock is read once per batch of up to 64 rows: 130 rows go as 64, 64 and 2 if time
        // allows. A row that went away writes nothing but still counts as done.
        for (int line = 0; line < 64 && m_nextRow < m_devices; ++line, ++m_nextRow) {
            const int row = m_rowOf(m_nextRow);
            if (row >= 0 && row < m_model->rowCount())
                writeRowLine(m_stream, *m_model, m_columns, row);
        }
    }
    // With 500 of 2000 rows behind it this tells 0.9 * 500 / 2000 = 0.225. An export of no devices
    // avoids the division by zero and tells 0.9.
    Q_EMIT progressChanged(m_devices == 0 ? linesShare : linesShare * float(m_nextRow) / float(m_devices));
    // A receiver of the signal may have called cancel(), which finishes the export on the spot;
    // going on would still save the file.
    if (m_finished)
        return;
    if (m_nextRow < m_devices) {
        QTimer::singleShot(0, this, &DeviceCsvExport::writeSlice);
        return;
    }
    save();
}

void DeviceCsvExport::save()
{
    m_stream.flush();
    if (m_stream.status() != QTextStream::Ok) {
        finish(CsvSaveResult::Failed);
        return;
    }
    m_buffer.close();
    // The bytes go with the save, which holds nothing of this object: it may outlive it.
    const QString path = m_path;
    // Taken only after the stream is flushed and the buffer closed, so no text is missing and
    // nothing writes to m_bytes any more.
    const QByteArray bytes = std::exchange(m_bytes, QByteArray());
    const std::shared_ptr<std::atomic<bool>> cancelled = m_cancelled;
    m_saving.setFuture(
        QtConcurrent::run([path, bytes, cancelled] { return int(kelui::File::SaveNew(path, bytes, kelui::File::NewFileAccess::Default, cancelled.get())); }));
}

void DeviceCsvExport::finish(CsvSaveResult result)
{
    if (m_finished)
        return;
    // State is set before the signals: a receiver that asks result() gets the final answer, and
    // one that calls cancel() finds nothing left to do.
    m_finished = true;
    m_result = result;
    if (result == CsvSaveResult::Saved)
        Q_EMIT progressChanged(1.0f);
    Q_EMIT finished(result);
}

}
