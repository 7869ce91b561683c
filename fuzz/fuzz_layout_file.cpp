// The window layout files. Whatever a file holds, an item let through as placeable lies inside its
// grid; a layout stored under a type reads back as stored, with every other layout unchanged; a
// layout removed is gone; a file the writers refuse keeps its bytes.
#include "FuzzInputFile.h"

#include "WidgetLayout/LayoutElementConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using kelui::LayoutElementConfig;
using kelui::LayoutElementMgr;
using kelui::SplitTypeData;
using kelui::struLayoutElementData;

// Null until LLVMFuzzerInitialize points it at a directory that lives as long as the process, so
// every run can use the same file path in it.
QTemporaryDir* folder = nullptr;

bool sameItem(const struLayoutElementData& left, const struLayoutElementData& right)
{
    return left.type == right.type && left.id == right.id && left.row == right.row && left.column == right.column && left.rowSpan == right.rowSpan
        && left.columnSpan == right.columnSpan;
}

bool sameLayout(LayoutElementConfig left, LayoutElementConfig right)
{
    // The sizes are compared here so that the loop below, bounded by the left layout alone, never
    // asks the right one for an item it lacks.
    if (left.GetLayoutName() != right.GetLayoutName() || left.GetLayoutSplitType() != right.GetLayoutSplitType()
        || left.GetLayoutWndCount() != right.GetLayoutWndCount() || left.GetLayoutRowstretch() != right.GetLayoutRowstretch()
        || left.GetLayoutColumnstretch() != right.GetLayoutColumnstretch() || left.Size() != right.Size())
        return false;
    for (unsigned int i = 0; i < left.Size(); ++i) {
        if (!sameItem(*left.GetElementItem(i), *right.GetElementItem(i)))
            return false;
    }
    return true;
}

// Every layout of the file but the type's, in the order the set keeps them.
QVector<LayoutElementConfig> othersThan(const LayoutElementMgr& set, SplitTypeData::SplitType type)
{
    QVector<LayoutElementConfig*> held;
    set.GetLayoutElementConfigs(held);
    QVector<LayoutElementConfig> others;
    // The configurations are copied out of the set, so a caller can compare the lists of two sets
    // position by position.
    for (const LayoutElementConfig* config : qAsConst(held)) {
        if (config->GetLayoutSplitType() != type)
            others.append(*config);
    }
    return others;
}

// Order counts: the same layouts in another sequence are reported as different, which is how a
// save or removal that reorders the file is caught.
bool sameLayouts(const QVector<LayoutElementConfig>& left, const QVector<LayoutElementConfig>& right)
{
    if (left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); ++i) {
        if (!sameLayout(left.at(i), right.at(i)))
            return false;
    }
    return true;
}

void checkPlaceable(const LayoutElementConfig& config)
{
    LayoutElementConfig copy = config;
    const qint64 rows = copy.GetRowCount();
    const qint64 columns = copy.GetColumnCount();
    for (unsigned int i = 0; i < copy.Size(); ++i) {
        const struLayoutElementData& item = *copy.GetElementItem(i);
        // Refused items may hold any position or span; only accepted ones are held to the grid.
        if (!copy.IsItemPlaceable(item))
            continue;
        FUZZ_CHECK(rows <= LayoutElementConfig::MaxGridSide && columns <= LayoutElementConfig::MaxGridSide);
        FUZZ_CHECK(item.row >= 0 && item.column >= 0 && item.rowSpan >= 1 && item.columnSpan >= 1);
        // Widened before adding, so a row of 2147483647 with a span of 1 gives 2147483648 and
        // fails the check instead of overflowing. In a grid of 3 rows, row 2 with span 1 reaches 3
        // and passes, while span 2 reaches 4 and fails.
        FUZZ_CHECK(qint64(item.row) + item.rowSpan <= rows && qint64(item.column) + item.columnSpan <= columns);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir programFolder;
    folder = &programFolder;
    FUZZ_CHECK(folder->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("layout.xml"));
    writeInputFile(path, data, size);

    LayoutElementMgr loaded;
    // Loading has to report success for any bytes at all, malformed ones included.
    FUZZ_CHECK(kelui::LoadLayoutFile(path, loaded));
    QVector<LayoutElementConfig*> held;
    loaded.GetLayoutElementConfigs(held);
    for (const LayoutElementConfig* config : qAsConst(held))
        checkPlaceable(*config);

    // Each of the first few layouts stored again under its own type, then removed.
    const int tried = qMin(held.size(), 3);
    for (int i = 0; i < tried; ++i) {
        // Taken from the first load, not from the file as it now stands. If the first two layouts
        // share a type, pass 0 removes both from the file and pass 1 stores the second one afresh.
        const LayoutElementConfig record = *held.at(i);
        const SplitTypeData::SplitType type = record.GetLayoutSplitType();
        LayoutElementMgr before;
        // Read again on each pass, because the pass before may have changed the file.
        FUZZ_CHECK(kelui::LoadLayoutFile(path, before));
        const QByteArray bytes = fileBytes(path);
        if (!kelui::SaveLayoutToFileAs(path, record, type)) {
            FUZZ_CHECK(fileBytes(path) == bytes);
            continue;
        }
        LayoutElementMgr after;
        FUZZ_CHECK(kelui::LoadLayoutFile(path, after));
        LayoutElementConfig expected = record;
        // A stored layout is named after its type's number, so type 7 reads back as "7" whatever
        // name the record had.
        expected.SetLayoutName(QString::number(type));
        const LayoutElementConfig* stored = after.GetLayoutElementConfig(type);
        FUZZ_CHECK(stored && sameLayout(*stored, expected));
        FUZZ_CHECK(sameLayouts(othersThan(after, type), othersThan(before, type)));

        // Each removal takes the first layout of the type, so the loop ends.
        bool removed = true;
        // Starts true so that at least one removal is tried. With two layouts of the type, the
        // third call finds none, clears the flag and ends the loop; each call must succeed, even
        // that last one.
        while (removed)
            FUZZ_CHECK(kelui::RemoveLayoutFromFile(path, type, &removed));
        LayoutElementMgr emptied;
        FUZZ_CHECK(kelui::LoadLayoutFile(path, emptied));
        FUZZ_CHECK(!emptied.GetLayoutElementConfig(type));
        FUZZ_CHECK(sameLayouts(othersThan(emptied, type), othersThan(before, type)));
    }
    return 0;
}
