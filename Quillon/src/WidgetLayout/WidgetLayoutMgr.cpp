/*
 * Arranges the host's widgets inside one parent according to a layout record, and switches between
 * layouts, swapped positions and a single maximized widget. Init() sets the parent, loads the
 * records and registers the widgets; after that ReLayout() builds each split, replacing the
 * parent's grid and placing widgets by item id. Two collections hold the widgets: m_widgets keeps
 * the order of addition, while m_indexMap says which widget stands for which id, and a swap
 * changes only the latter. The loops read them as QPointers and skip widgets deleted elsewhere.
 */
#include "WidgetLayout/WidgetLayoutMgr.h"

#include "PublicControlFunc.h"

#include <QGridLayout>
#include <QSet>
#include <QSpacerItem>
#include <QtDebug>

namespace kelui {

namespace {

    // A layout built with a parent installs itself only when that parent has none yet, so both
    // callers delete the old layout first.
    QGridLayout* newGrid(QWidget* parent)
    {
        auto* grid = new QGridLayout(parent);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        return grid;
    }

    void applyStretches(QGridLayout* grid, const LayoutElementConfig& config)
    {
        // split() keeps empty parts, so the list is as long as GetRowCount() says. "2,1" gives row
        // 0 twice the share of row 1; a part that is not a number becomes 0.
        const QStringList rows = config.GetLayoutRowstretch().split(QLatin1Char(','));
        const QStringList columns = config.GetLayoutColumnstretch().split(QLatin1Char(','));
        // A crafted file must not make the grid allocate rows or columns by the million.
        if (rows.size() > LayoutElementConfig::MaxGridSide || columns.size() > LayoutElementConfig::MaxGridSide)
            return;
        for (int i = 0; i < rows.size(); ++i)
            grid->setRowStretch(i, rows.at(i).toInt());
        for (int i = 0; i < columns.size(); ++i)
            grid->setColumnStretch(i, columns.at(i).toInt());
    }

}

// m_customTypes holds just the user-configurable types, and ReLoadCustomLayout() and
// GetCustomLayoutType() work on these alone; types 300 to 303 and 400 are not among them.
WidgetLayoutMgr::WidgetLayoutMgr()
    : m_layoutElementMgr(new LayoutElementMgr)
    , m_customTypes { SplitTypeData::C_Split_1, SplitTypeData::C_Split_2, SplitTypeData::C_Split_3, SplitTypeData::C_Split_4, SplitTypeData::C_Split_5 }
{
}

WidgetLayoutMgr::~WidgetLayoutMgr()
{
    Clear();
    delete m_layoutElementMgr;
}

bool WidgetLayoutMgr::Init(const QString& path, QWidget* parent, QList<QWidget*> widgets, SplitTypeData::SplitType type)
{
    return Init(QStringList { path }, parent, widgets, type);
}

bool WidgetLayoutMgr::Init(const QStringList& paths, QWidget* parent, QList<QWidget*> widgets, SplitTypeData::SplitType type)
{
    Q_ASSERT(parent);
    // Tested before Clear(), so a call without a parent leaves the current state as it was.
    if (!parent)
        return false;
    Clear();
    m_parent = parent;
    for (const QString& path : paths) {
        if (!Load(path)) {
            // Loading is all or nothing: if the second of three files cannot be read, the layouts
            // of the first are dropped too and the parent is forgotten. When all succeed, a later
            // file replaces layouts of the same type from an earlier one.
            Clear();
            return false;
        }
    }
    // This can still answer false when no file defined the type; the records and widgets then stay
    // registered, so ReDisplay() with another type can follow.
    return ResetWidgets(widgets, type);
}

bool WidgetLayoutMgr::ResetWidgets(QList<QWidget*> widgets, SplitTypeData::SplitType type)
{
    // The former widgets are only forgotten, neither hidden nor deleted. The layout records stay.
    m_splitType = SplitTypeData::S_NULL;
    m_indexMap.clear();
    m_widgets.clear();
    Q_ASSERT(m_parent);
    if (!m_parent)
        return false;
    for (QWidget* widget : widgets)
        AddWidget(widget);
    return ReLayout(type);
}

bool WidgetLayoutMgr::ReDisplay(SplitTypeData::SplitType type)
{
    // A fixed type already on screen needs no rebuild. A custom one is always rebuilt, since its
    // record may have been replaced under the same number.
    if (IsCustomSplitType(type) || type != m_splitType || m_maximized)
        return ReLayout(type);
    return true;
}

bool WidgetLayoutMgr::ReDisplay(LayoutElementConfig* config)
{
    Q_ASSERT(config);
    if (!config)
        return false;
    // A record already held would be deleted by the set while still in use, then freed again.
    QVector<LayoutElementConfig*> held;
    m_layoutElementMgr->GetLayoutElementConfigs(held);
    Q_ASSERT(!held.contains(config));
    if (held.contains(config))
        return false;
    // The type must be set before the record is added, because the set files it under that type.
    // From then on the set owns it, even if the layout below fails, and a former temporary record
    // is deleted. On the early returns above, the caller keeps it.
    config->SetLayoutSplitType(SplitTypeData::S_Temporary);
    config->SetLayoutName(QString::number(SplitTypeData::S_Temporary));
    m_layoutElementMgr->AddLayoutElementConfig(config);
    return ReLayout(SplitTypeData::S_Temporary);
}

bool WidgetLayoutMgr::SwitchDisplay(int first, int second)
{
    const bool held = GetWidget(first) && GetWidget(second);
    Q_ASSERT(held);
    if (!held)
        return false;
    if (first == second)
        return true;
    // After swapping 0 and 3, the item with id 0 shows the widget that stood at 3. m_widgets is
    // left alone, which is what lets ResetSwitch() restore the first arrangement.
    const QPointer<QWidget> widget = m_indexMap.value(first);
    m_indexMap[first] = m_indexMap.value(second);
    m_indexMap[second] = widget;
    return ReLayout(m_splitType);
}

bool WidgetLayoutMgr::SwitchDisplay(QWidget* first, QWidget* second)
{
    // IndexOf() answers 0 for a stranger, which would swap widget 0 instead.
    if (!CheckWidgetValid(first) || !CheckWidgetValid(second))
        return false;
    return SwitchDisplay(IndexOf(first), IndexOf(second));
}

void WidgetLayoutMgr::ResetSwitch()
{
    m_indexMap.clear();
    for (int i = 0; i < m_widgets.size(); ++i)
        m_indexMap.insert(i, m_widgets.at(i));
    ReLayout(m_splitType);
}

SplitTypeData::SplitType WidgetLayoutMgr::GetSplitType() const { return m_splitType; }

void WidgetLayoutMgr::AddWidget(QWidget* widget)
{
    Q_ASSERT(widget);
    if (!widget)
        return;
    // The size before the insertion is the next free id, so ids run from 0 without gaps: adding A,
    // null and B gives A id 0 and B id 1. The widget is not placed until the next layout run.
    m_indexMap.insert(m_indexMap.size(), widget);
    m_widgets.append(widget);
}

LayoutElementConfig* WidgetLayoutMgr::GetLayoutElementConfig(SplitTypeData::SplitType type) const { return m_layoutElementMgr->GetLayoutElementConfig(type); }

void WidgetLayoutMgr::GetAllWidgets(QList<QWidget*>& widgets)
{
    widgets.clear();
    // The map is walked by rising id, so the result reflects swaps, unlike GetLayoutWidgets(),
    // which follows the order of addition.
    for (const QPointer<QWidget>& widget : qAsConst(m_indexMap)) {
        if (widget)
            widgets.append(widget);
    }
}

void WidgetLayoutMgr::GetLayoutWidgets(QList<QWidget*>& widgets)
{
    widgets.clear();
    const LayoutElementConfig* config = GetLayoutElementConfig(m_splitType);
    if (!config) {
        qWarning("CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
        return;
    }
    // With a count of 4 and six widgets, the first four are considered. Deleted ones among them
    // are left out and not made up for by later ones.
    const int count = qMin(config->GetLayoutWndCount(), m_widgets.size());
    for (int i = 0; i < count; ++i) {
        if (m_widgets.at(i))
            widgets.append(m_widgets.at(i));
    }
}

// An index that is not in the map, negative ones included, gives null; the other methods rely on
// this for ids taken from a layout.
QWidget* WidgetLayoutMgr::GetWidget(int index) const { return m_indexMap.value(index); }

int WidgetLayoutMgr::IndexOf(QWidget* widget) const
{
    for (auto it = m_indexMap.cbegin(); it != m_indexMap.cend(); ++it) {
        if (widget && it.value() == widget)
            return it.key();
    }
    return 0;
}

QWidget* WidgetLayoutMgr::GetWidget(QWidget* widget, Direction direction) const
{
    Q_ASSERT(widget);
    if (!widget)
        return nullptr;
    LayoutElementConfig* config = GetLayoutElementConfig(m_splitType);
    if (!config)
        return nullptr;
    const std::vector<struLayoutElementData>& items = *config->GetElementItems();
    const int count = static_cast<int>(items.size());
    const struLayoutElementData* reference = nullptr;
    for (const struLayoutElementData& item : items) {
        if (GetWidget(item.id) == widget) {
            reference = &item;
            break;
        }
    }
    if (!reference)
        return nullptr;
    // Sums taken wide: a record built in code may hold any numbers.
    const auto containsColumn = [reference](const struLayoutElementData& item) {
        // True when the item covers the left column of the reference: with the reference at column
        // 2, an item at column 1 spanning 2 covers columns 1 and 2 and matches, as 1 <= 2 < 3.
        return item.column <= reference->column && reference->column < qint64(item.column) + item.columnSpan;
    };
    switch (direction) {
    case Previous:
        // Ids wrap around the number of items: with four, the one before 0 is 3 and the one after
        // 3 is 0. The result is null where that id has no widget.
        return GetWidget(reference->id == 0 ? count - 1 : reference->id - 1);
    case Next:
        return GetWidget(reference->id == count - 1 ? 0 : reference->id + 1);
    case Up:
        for (const struLayoutElementData& item : items) {
            // The upper neighbour ends exactly where the reference begins: an item at row 0
            // spanning 2 rows meets a reference at row 2. Down applies the same rule with the
            // roles exchanged.
            if (qint64(item.row) + item.rowSpan == reference->row && containsColumn(item))
                return GetWidget(item.id);
        }
        break;
    case Down:
        for (const struLayoutElementData& item : items) {
            if (item.row == qint64(reference->row) + reference->rowSpan && containsColumn(item))
                return GetWidget(item.id);
        }
        break;
    }
    // At the edge of the grid the widget itself is returned, whereas null means that it is not in
    // the current layout.
    return widget;
}

void WidgetLayoutMgr::ShowMaximized(QWidget* widget)
{
    Q_ASSERT(widget);
    if (!widget || !m_parent || !CheckWidgetValid(widget) || m_splitType == SplitTypeData::Cut_1_1)
        return;
    // Deleting a layout does not delete its widgets. m_splitType is kept, so that ShowNormal()
    // knows which split to return to.
    delete m_parent->layout();
    SetHideExWidget(widget);
    QGridLayout* grid = newGrid(m_parent);
    grid->addWidget(widget, 0, 0, 1, 1);
    widget->show();
    m_maximized = true;
}

void WidgetLayoutMgr::ShowMaximized(int index)
{
    if (QWidget* widget = GetWidget(index))
        ShowMaximized(widget);
}

bool WidgetLayoutMgr::Maximized(QWidget* widget) const
{
    Q_ASSERT(widget);
    // m_maximized speaks for the whole manager, and visibility picks out the widget, since the
    // others were hidden. It is also false while the parent is not on screen.
    return widget && m_maximized && widget->isVisible();
}

void WidgetLayoutMgr::ShowNormal()
{
    if (m_splitType == SplitTypeData::Cut_1_1)
        return;
    // The flag has to be still set during this call: with the type unchanged, ReDisplay() rebuilds
    // a fixed layout only because m_maximized is true. Cleared first, the single widget would keep
    // filling the parent.
    ReDisplay(m_splitType);
    m_maximized = false;
}

bool WidgetLayoutMgr::GetMaxState() { return m_maximized; }

SplitTypeData::SplitType WidgetLayoutMgr::GetSuitableLayoutType(int min, int max)
{
    QVector<LayoutElementConfig*> configs;
    m_layoutElementMgr->GetLayoutElementConfigs(configs);
    QVector<SplitTypeData::SplitType> types;
    for (const LayoutElementConfig* config : qAsConst(configs))
        types.append(config->GetLayoutSplitType());
    return GetSuitableLayoutType(min, max, types);
}

SplitTypeData::SplitType WidgetLayoutMgr::GetSuitableLayoutType(int min, int max, QVector<SplitTypeData::SplitType> types)
{
    if (min > max)
        return SplitTypeData::S_NULL;
    // 64-bit: max - min + 1 overflows for the extremes of int.
    qint64 best = qint64(max) - min + 1;
    SplitTypeData::SplitType chosen = SplitTypeData::S_NULL;
    for (SplitTypeData::SplitType type : qAsConst(types)) {
        const int count = GetWndCountByType(type);
        // The smallest count within the range wins. For 5 to 10, best starts at 6, above the
        // largest possible distance of 5; counts 4, 9 and 6 are then refused, taken with distance
        // 4 and taken with distance 1. On a tie the earlier type stays. A type without a record
        // counts as 0 windows.
        if (count >= min && count <= max && qint64(count) - min < best) {
            best = qint64(count) - min;
            chosen = type;
        }
    }
    return chosen;
}

int WidgetLayoutMgr::GetWndCountByType(SplitTypeData::SplitType type)
{
    const LayoutElementConfig* config = GetLayoutElementConfig(type);
    return config ? config->GetLayoutWndCount() : 0;
}

QString WidgetLayoutMgr::GetLayoutNameByType(SplitTypeData::SplitType type)
{
    const LayoutElementConfig* config = GetLayoutElementConfig(type);
    return config ? config->GetLayoutName() : QString();
}

int WidgetLayoutMgr::GetVirtualWndCountByType(SplitTypeData::SplitType type)
{
    const LayoutElementConfig* config = GetLayoutElementConfig(type);
    return config ? config->GetLayoutVirtualWndCount() : 0;
}

void WidgetLayoutMgr::GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan)
{
    // Set before any check, so -1 is what the caller gets when the widget is null or has no item
    // in the current layout.
    rowSpan = -1;
    columnSpan = -1;
    Q_ASSERT(widget);
    LayoutElementConfig* config = GetLayoutElementConfig(m_splitType);
    if (!widget || !config)
        return;
    for (const struLayoutElementData& item : *config->GetElementItems()) {
        if (GetWidget(item.id) == widget) {
            rowSpan = item.rowSpan;
            columnSpan = item.columnSpan;
            return;
        }
    }
}

void WidgetLayoutMgr::GetWidgetSpanByIndex(SplitTypeData::SplitType type, int index, int& rowSpan, int& columnSpan)
{
    rowSpan = -1;
    columnSpan = -1;
    LayoutElementConfig* config = GetLayoutElementConfig(type);
    if (!config)
        return;
    for (const struLayoutElementData& item : *config->GetElementItems()) {
        // Compares the id in the record alone, so spans can be asked for any held layout, whether
        // or not it is displayed or has widgets.
        if (item.id == index) {
            rowSpan = item.rowSpan;
            columnSpan = item.columnSpan;
            return;
        }
    }
}

void WidgetLayoutMgr::GetCustomLayoutType(QVector<SplitTypeData::SplitType>& types) const
{
    types.clear();
    QVector<LayoutElementConfig*> configs;
    m_layoutElementMgr->GetLayoutElementConfigs(configs);
    for (const LayoutElementConfig* config : qAsConst(configs)) {
        if (m_customTypes.contains(config->GetLayoutSplitType()))
            types.append(config->GetLayoutSplitType());
    }
}

bool WidgetLayoutMgr::ReLoadCustomLayout(const QString& path)
{
    // Loading alone only adds or replaces, so a layout since removed from the file would stay
    // held. What is on screen does not change until the next layout run.
    for (SplitTypeData::SplitType type : qAsConst(m_customTypes))
        m_layoutElementMgr->DelLayoutElementConfig(type);
    return Load(path);
}

bool WidgetLayoutMgr::CustomLayoutConfigSaveAs(SplitTypeData::SplitType source, SplitTypeData::SplitType destination, const QString& path)
{
    Q_ASSERT(IsCustomSplitType(source));
    if (!IsCustomSplitType(source))
        return false;
    const LayoutElementConfig* config = GetLayoutElementConfig(source);
    // The source comes from memory and only the file is changed; the held records learn of the new
    // layout when the file is loaded again.
    return config && SaveLayoutToFileAs(path, *config, destination);
}

bool WidgetLayoutMgr::Load(const QString& path) { return LoadLayoutFile(path, *m_layoutElementMgr); }

bool WidgetLayoutMgr::ReLayout(SplitTypeData::SplitType type)
{
    // Recorded before the lookup, so GetSplitType() answers the requested type even when no record
    // exists; the widgets and grid are then left as they are.
    m_splitType = type;
    LayoutElementConfig* config = GetLayoutElementConfig(type);
    if (!config)
        return false;
    return ReLayout(config);
}

bool WidgetLayoutMgr::ReLayout(LayoutElementConfig* config)
{
    Q_ASSERT(config);
    if (!config || !m_parent)
        return false;
    delete m_parent->layout();
    // Sets the visibility by id first, so that widgets beyond the layout's count disappear; the
    // loop below then shows the ones it places.
    SetHideByWndCount(config->GetLayoutWndCount());
    QGridLayout* grid = newGrid(m_parent);
    // Several items may name the same widget, so refusals are only noted and settled after the
    // loop: a widget refused in one cell but placed in another stays visible.
    QSet<QWidget*> placed;
    QSet<QWidget*> refused;
    for (const struLayoutElementData& item : *config->GetElementItems()) {
        const bool placeable = config->IsItemPlaceable(item);
        if (item.type == QLatin1String("QSpacerItem")) {
            // The spacer keeps an empty cell in the grid and can stretch vertically; the grid
            // takes ownership of it.
            if (placeable)
                grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), item.row, item.column, item.rowSpan, item.columnSpan);
        } else if (item.type == QLatin1String("QWidget")) {
            QWidget* widget = GetWidget(item.id);
            // Ends the whole loop, not just this item: with three widgets and items numbered 0 to
            // 3, placement stops at id 3, and any items listed after it, spacers included, are not
            // placed.
            if (!widget)
                break;
            if (!placeable) {
                refused.insert(widget);
                continue;
            }
            grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan);
            widget->show();
            placed.insert(widget);
        } else {
            Q_ASSERT_X(false, "WidgetLayoutMgr::ReLayout", "item type is neither QWidget nor QSpacerItem");
        }
    }
    // A widget of a refused item would otherwise float over the grid's top-left corner.
    for (QWidget* widget : qAsConst(refused)) {
        if (!placed.contains(widget))
            widget->hide();
    }
    applyStretches(grid, *config);
    m_maximized = false;
    return true;
}

void WidgetLayoutMgr::SetHideByWndCount(int count)
{
    for (auto it = m_indexMap.cbegin(); it != m_indexMap.cend(); ++it) {
        QWidget* widget = it.value();
        if (!widget)
            continue;
        // With a count of 4, ids 0 to 3 are shown and the rest hidden. A widget without a parent
        // is kept hidden, as showing it would open it as a window of its own; it gets its parent
        // when the grid takes it in.
        widget->setVisible(it.key() < count && widget->parentWidget());
    }
}

void WidgetLayoutMgr::SetHideExWidget(QWidget* shown)
{
    for (const QPointer<QWidget>& widget : qAsConst(m_indexMap)) {
        if (widget)
            widget->setVisible(widget == shown);
    }
}

// The count is the text after the last dash: "3-9" gives 9. A name without a dash is used whole,
// and one that is not a number gives 0, which hides all the widgets.
void WidgetLayoutMgr::SetHideByName(const QString& name) { SetHideByWndCount(name.section(QLatin1Char('-'), -1).toInt()); }

bool WidgetLayoutMgr::CheckWidgetValid(QWidget* widget) const
{
    for (const QPointer<QWidget>& held : m_widgets) {
        // The argument is only compared, never dereferenced, so a pointer to a widget that no
        // longer exists may be passed.
        if (widget && held == widget)
            return true;
    }
    return false;
}

void WidgetLayoutMgr::Clear()
{
    // Frees the records only; the widgets and the parent's grid stay on screen as they are.
    m_layoutElementMgr->Clear();
    m_indexMap.clear();
    m_widgets.clear();
    m_splitType = SplitTypeData::S_NULL;
    m_parent = nullptr;
    m_maximized = false;
}

}
