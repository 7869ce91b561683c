// The device table's column-order file. Whatever it holds, the table gets a column order that
// places each column once with the first two in place; a file it refuses is kept beside and
// rewritten so that the next start reads the default order; a column moved afterwards is read
// back moved.
#include "FuzzInputFile.h"

#include "DeviceInfoModel.h"

#include "PublicControlFunc.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using VessaTool::DeviceInfoModel;

QVector<int> columnMap(const DeviceInfoModel& model)
{
    QVector<int> map;
    for (int logical = 0; logical < DeviceInfoModel::ColumnCount; ++logical)
        map.append(model.getColumn(logical));
    return map;
}

bool isUsable(const QVector<int>& map)
{
    QVector<int> sorted = map;
    std::sort(sorted.begin(), sorted.end());
    for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column) {
        if (sorted.at(column) != column)
            return false;
    }
    return map.at(0) == 0 && map.at(1) == 1;
}

// The order after the header moved the column at visual position @p from to @p to.
QVector<int> moved(QVector<int> map, int from, int to)
{
    for (int& position : map) {
        if (position == from)
            position = to;
        else if (from < to && from < position && position <= to)
            --position;
        else if (to < from && to <= position && position < from)
            ++position;
    }
    return map;
}

QTemporaryDir* folder = nullptr;
DeviceInfoModel* model = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false\nvessatool.*=false"));
    static QApplication application(*argc, *argv);
    static QTemporaryDir programFolder;
    folder = &programFolder;
    FUZZ_CHECK(folder->isValid());
    kelui::SetTargetPath(folder->path());
    model = new DeviceInfoModel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("ColumnConfig.xml"));
    writeInputFile(path, data, size);
    if (!model->loadColumnOrder()) {
        // The refused file is kept beside the new one, whole.
        const QString kept = path + QStringLiteral(".damaged");
        FUZZ_CHECK(fileBytes(kept) == QByteArray(reinterpret_cast<const char*>(data), int(size)));
        FUZZ_CHECK(QFile::remove(kept));
        QVector<int> identity;
        for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
            identity.append(column);
        FUZZ_CHECK(columnMap(*model) == identity);
        FUZZ_CHECK(model->loadColumnOrder() && columnMap(*model) == identity);
    }
    const QVector<int> order = columnMap(*model);
    FUZZ_CHECK(isUsable(order));
    if (size == 0)
        return 0;

    // The check box and row-number columns stay where they are; any other may move.
    const int from = 2 + data[0] % (DeviceInfoModel::ColumnCount - 2);
    const int to = 2 + data[size - 1] % (DeviceInfoModel::ColumnCount - 2);
    FUZZ_CHECK(model->saveColumnOrder(0, from, to));
    FUZZ_CHECK(columnMap(*model) == order);
    FUZZ_CHECK(model->loadColumnOrder());
    FUZZ_CHECK(columnMap(*model) == moved(order, from, to));
    return 0;
}
