/*
 * Keeps window split layouts in memory and carries them between XML layout files and those
 * records. Loading walks the root's children, turns an ElementConfig into a new
 * LayoutElementConfig and hands it to the LayoutElementMgr, which owns it from then on. The save
 * and remove functions load the whole file again, change the one layout concerned in that tree and
 * write the tree back, so the file's other layouts are carried over. Cells are checked twice:
 * against the largest grid while reading, and against the layout's own grid by IsItemPlaceable().
 */
#include "WidgetLayout/LayoutElementConfig.h"

#include "Core/GenericDS.h"

#include <QMetaEnum>

#include <climits>

namespace kelui {

namespace {

    const QString elementConfigTag = QStringLiteral("ElementConfig");
    const QString elementItemsTag = QStringLiteral("ElementItems");

    QString fieldText(const GenericDS& config, const QString& name) { return config.GetChildByName(name).GetValue(); }

    // QString::toInt() answers 0 for text that is not a number, so an unreadable Type reads as
    // S_NULL and an unreadable WndSize as no windows.
    int fieldNumber(const GenericDS& config, const QString& name) { return fieldText(config, name).toInt(); }

    // A number from a file that names no split type cannot be held as one.
    bool isSplitType(int type) { return QMetaEnum::fromType<SplitTypeData::SplitType>().valueToKey(type) != nullptr; }

    // A cell beyond the largest grid is never placed, and sums of such numbers overflow.
    bool fitsLargestGrid(const struLayoutElementData& item)
    {
        const int side = LayoutElementConfig::MaxGridSide;
        // The starts are tested before the subtractions, so neither difference can overflow. With
        // a side of 64, row 60 and rowSpan 4 pass because 4 <= 64 - 60, while rowSpan 5 fails. A
        // span of 0 passes here and is refused only by IsItemPlaceable().
        return item.row >= 0 && item.column >= 0 && item.rowSpan >= 0 && item.columnSpan >= 0 && item.row < side && item.column < side
            && item.rowSpan <= side - item.row && item.columnSpan <= side - item.column;
    }

    // The caller owns the returned record. The type is cast without a check, so it has to be
    // tested with isSplitType() first, as LoadLayoutFile() does.
    LayoutElementConfig* readConfig(const GenericDS& element)
    {
        auto* config = new LayoutElementConfig;
        config->SetLayoutName(fieldText(element, QStringLiteral("Name")));
        config->SetLayoutSplitType(static_cast<SplitTypeData::SplitType>(fieldNumber(element, QStringLiteral("Type"))));
        config->SetLayoutWndCount(fieldNumber(element, QStringLiteral("WndSize")));
        config->SetLayoutRowstretch(fieldText(element, QStringLiteral("RowStretch")));
        config->SetLayoutColumnstretch(fieldText(element, QStringLiteral("ColumnStretch")));
        const GenericDS items = element.GetChildByName(elementItemsTag);
        for (int i = 0; i < items.GetChildrenCount(); ++i) {
            const GenericDS source = items.GetChild(i);
            struLayoutElementData item;
            item.type = source.GetAttribute(QStringLiteral("type"));
            item.id = source.GetAttribute(QStringLiteral("id")).toInt();
            item.row = source.GetAttribute(QStringLiteral("row")).toInt();
            item.column = source.GetAttribute(QStringLiteral("column")).toInt();
            item.rowSpan = source.GetAttribute(QStringLiteral("rowSpan")).toInt();
            item.columnSpan = source.GetAttribute(QStringLiteral("columnSpan")).toInt();
            // A dropped item leaves the window count alone, since that was read from WndSize; the
            // count can therefore differ from Size().
            if (fitsLargestGrid(item))
                config->AddElementItem(item);
        }
        return config;
    }

    // The index among the root's children of the first layout of the type, -1 without one.
    int indexOfConfig(const GenericDS& root, SplitTypeData::SplitType type)
    {
        for (int i = 0; i < root.GetChildrenCount(); ++i) {
            const GenericDS child = root.GetChild(i);
            if (child.GetName() == elementConfigTag && fieldNumber(child, QStringLiteral("Type")) == type)
                return i;
        }
        return -1;
    }

    void setField(GenericDS& config, const QString& name, const QString& value)
    {
        // The new value has to reach the loaded tree through this local object, so the saving code
        // depends on a GenericDS standing for a node of that tree.
        GenericDS field = config.GetChildByName(name);
        field.SetValue(value);
    }

    void appendItems(GenericDS& config, const LayoutElementConfig& record, bool asNumberedWidgets)
    {
        GenericDS items = config.CreateChild(elementItemsTag);
        // GetElementItem() is not const, so the items are read from a copy of the record.
        LayoutElementConfig source = record;
        for (unsigned int i = 0; i < source.Size(); ++i) {
            const struLayoutElementData* item = source.GetElementItem(i);
            GenericDS element = items.CreateChild(QStringLiteral("Element"));
            element.SetAttribute(QStringLiteral("row"), QString::number(item->row));
            element.SetAttribute(QStringLiteral("column"), QString::number(item->column));
            // With asNumberedWidgets the stored type and id give way to "QWidget" and the
            // position: a widget with id 7, a spacer and a widget with id 3 are written as widgets
            // 0, 1 and 2. Otherwise both are written as the record holds them, spacers included.
            element.SetAttribute(QStringLiteral("type"), asNumberedWidgets ? QStringLiteral("QWidget") : item->type);
            element.SetAttribute(QStringLiteral("id"), QString::number(asNumberedWidgets ? static_cast<int>(i) : item->id));
            element.SetAttribute(QStringLiteral("columnSpan"), QString::number(item->columnSpan));
            element.SetAttribute(QStringLiteral("rowSpan"), QString::number(item->rowSpan));
        }
    }

    // The window count is a parameter because the two callers store different numbers:
    // SaveCustomLayoutToFile() the number of items, SaveLayoutToFileAs() the count kept in the
    // record.
    void appendConfig(
        GenericDS& root, const QString& name, SplitTypeData::SplitType type, int wndCount, const LayoutElementConfig& record, bool asNumberedWidgets)
    {
        GenericDS config = root.CreateChild(elementConfigTag);
        config.CreateChild(QStringLiteral("Name")).SetValue(name);
        config.CreateChild(QStringLiteral("Type")).SetValue(QString::number(type));
        config.CreateChild(QStringLiteral("WndSize")).SetValue(QString::number(wndCount));
        config.CreateChild(QStringLiteral("RowStretch")).SetValue(record.GetLayoutRowstretch());
        config.CreateChild(QStringLiteral("ColumnStretch")).SetValue(record.GetLayoutColumnstretch());
        appendItems(config, record, asNumberedWidgets);
    }

    // A file that opened but did not parse has no root; writing it back would lose what it holds.
    bool loadWithRoot(GenericDS& store, const QString& path) { return store.loadXML(path) && !store.GetName().isEmpty(); }

}

LayoutElementConfig::~LayoutElementConfig() { Clear(); }

void LayoutElementConfig::AddElementItem(const struLayoutElementData& item) { m_items.push_back(item); }

unsigned int LayoutElementConfig::Size() const { return static_cast<unsigned int>(m_items.size()); }

// The pointer leads into the vector's storage, so adding, removing or clearing items can leave it
// dangling.
struLayoutElementData* LayoutElementConfig::GetElementItem(unsigned int index) { return index < Size() ? &m_items[index] : nullptr; }

void LayoutElementConfig::RemoveElementItem(unsigned int index)
{
    // An index past the end is ignored, as erase() must not be given such a position. The items
    // behind a removed one move down by one index.
    if (index < Size())
        m_items.erase(m_items.begin() + index);
}

void LayoutElementConfig::Clear() { m_items.clear(); }

int LayoutElementConfig::GetLayoutVirtualWndCount() const
{
    // Records built in code are not checked as files are: summed wide and held to the int range.
    qint64 count = 0;
    // Items of 2 x 2 and 1 x 3 give 4 + 3 = 7. A product of two ints is at most 2^62 and the
    // running sum is cut back to the int range after each item, so the 64-bit sum cannot overflow.
    // An item with the default spans of -1 adds 1.
    for (const struLayoutElementData& item : m_items)
        count = qBound<qint64>(INT_MIN, count + qint64(item.rowSpan) * item.columnSpan, INT_MAX);
    return static_cast<int>(count);
}

// "1,1,2" has two commas and so three rows. Empty parts count too, which matches the split in
// applyStretches().
int LayoutElementConfig::GetRowCount() const { return m_rowStretch.count(QLatin1Char(',')) + 1; }

int LayoutElementConfig::GetColumnCount() const { return m_columnStretch.count(QLatin1Char(',')) + 1; }

bool LayoutElementConfig::IsItemPlaceable(const struLayoutElementData& item) const
{
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    // A layout with too many rows or columns has all its items refused; the grid is not cut down
    // to the limit.
    if (rows > MaxGridSide || columns > MaxGridSide)
        return false;
    // Subtractions, not sums: spans from a file may be near INT_MAX.
    return item.row >= 0 && item.column >= 0 && item.rowSpan >= 1 && item.columnSpan >= 1 && item.row < rows && item.column < columns
        && item.rowSpan <= rows - item.row && item.columnSpan <= columns - item.column;
}

LayoutElementMgr::~LayoutElementMgr() { Clear(); }

void LayoutElementMgr::AddLayoutElementConfig(LayoutElementConfig* config)
{
    Q_ASSERT(config);
    if (!config)
        return;
    const SplitTypeData::SplitType type = config->GetLayoutSplitType();
    LayoutElementConfig* held = m_configs.value(type);
    Q_ASSERT(held != config);
    // Adding the same record again has to stop here, because the deletion below would free the
    // very object about to be inserted. The test repeats the assertion for builds in which
    // Q_ASSERT is compiled out.
    if (held == config)
        return;
    // This drops the type from m_order as well, so a type is listed there once: with the order 1,
    // 2, 5, adding a new record of type 2 gives 1, 5, 2. The map key is taken from the record now;
    // a later SetLayoutSplitType() on it would not move it.
    DelLayoutElementConfig(type);
    m_configs.insert(type, config);
    m_order.append(type);
}

LayoutElementConfig* LayoutElementMgr::GetLayoutElementConfig(SplitTypeData::SplitType type) const { return m_configs.value(type); }

void LayoutElementMgr::DelLayoutElementConfig(SplitTypeData::SplitType type)
{
    // take() answers null for a type that is not held, and deleting null does nothing.
    delete m_configs.take(type);
    m_order.removeAll(type);
}

void LayoutElementMgr::GetLayoutElementConfigs(QVector<LayoutElementConfig*>& configs) const
{
    // The pointers handed out are borrowed and last only until their record is replaced or
    // deleted.
    configs.clear();
    for (SplitTypeData::SplitType type : m_order)
        configs.append(m_configs.value(type));
}

int LayoutElementMgr::Size() const { return m_configs.size(); }

void LayoutElementMgr::Clear()
{
    // qDeleteAll() frees the records but leaves their pointers in the map, so the map must be
    // emptied right after.
    qDeleteAll(m_configs);
    m_configs.clear();
    m_order.clear();
}

// The set is not emptied first, so several files can be read into it one after another, as
// WidgetLayoutMgr::Init() does.
bool LoadLayoutFile(const QString& path, LayoutElementMgr& set, bool configurableOnly)
{
    GenericDS store;
    if (!store.loadXML(path))
        return false;
    for (int i = 0; i < store.GetChildrenCount(); ++i) {
        const GenericDS child = store.GetChild(i);
        if (child.GetName() != elementConfigTag)
            continue;
        const int type = fieldNumber(child, QStringLiteral("Type"));
        if (!isSplitType(type))
            continue;
        if (configurableOnly && (type < SplitTypeData::C_Split_1 || type > SplitTypeData::C_Split_5))
            continue;
        set.AddLayoutElementConfig(readConfig(child));
    }
    return true;
}

bool SaveCustomLayoutToFile(const QString& path, const LayoutElementConfig& config, File::SaveStep* failedStep)
{
    GenericDS store;
    if (!loadWithRoot(store, path))
        return false;
    // Each item is written as a widget numbered from 0, so the stored count is the number of items
    // and not the record's own GetLayoutWndCount().
    const QString wndCount = QString::number(config.Size());
    const int index = indexOfConfig(store, config.GetLayoutSplitType());
    if (index >= 0) {
        GenericDS element = store.GetChild(index);
        setField(element, QStringLiteral("Name"), config.GetLayoutName());
        setField(element, QStringLiteral("WndSize"), wndCount);
        setField(element, QStringLiteral("RowStretch"), config.GetLayoutRowstretch());
        setField(element, QStringLiteral("ColumnStretch"), config.GetLayoutColumnstretch());
        // The old list goes as a whole before the new one is appended; otherwise the element would
        // hold two ElementItems children.
        element.RemoveChild(elementItemsTag);
        appendItems(element, config, true);
    } else {
        appendConfig(store, config.GetLayoutName(), config.GetLayoutSplitType(), wndCount.toInt(), config, true);
    }
    return store.SaveXML(path, failedStep);
}

bool SaveLayoutToFileAs(const QString& path, const LayoutElementConfig& config, SplitTypeData::SplitType destination)
{
    GenericDS store;
    if (!loadWithRoot(store, path))
        return false;
    const int index = indexOfConfig(store, destination);
    if (index >= 0)
        store.RemoveChild(index);
    // The record's own split type plays no part here. The old layout was removed rather than
    // updated, so the new one always stands at the end of the file.
    appendConfig(store, QString::number(destination), destination, config.GetLayoutWndCount(), config, false);
    return store.SaveXML(path);
}

bool RemoveLayoutFromFile(const QString& path, SplitTypeData::SplitType type, bool* removed, File::SaveStep* failedStep)
{
    if (removed)
        *removed = false;
    GenericDS store;
    // No root is demanded here: a file without one shows no layouts, so the function returns
    // before anything is written.
    if (!store.loadXML(path))
        return false;
    const int index = indexOfConfig(store, type);
    if (index < 0)
        return true;
    store.RemoveChild(index);
    // The step is kept locally because *removed depends on it even when the caller passes no
    // failedStep. A save that fails at Flushing returns false yet sets *removed to true; a failure
    // at another step leaves it false.
    File::SaveStep step = File::SaveStep::Writing;
    const bool saved = store.SaveXML(path, &step);
    if (!saved && failedStep)
        *failedStep = step;
    // Written in place, the file may hold the new content although its save failed.
    if (removed)
        *removed = saved || step == File::SaveStep::Flushing;
    return saved;
}

}
