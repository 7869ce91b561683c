/*
 * Edits a grid layout as a list of cells, m_vecRects, each with its grid position, its spans and
 * its pixel rectangle. A mouse drag picks two corner cells, and ExecOpeartion() then merges or
 * splits what lies between them. The layouts read from the file are held by m_pLayoutElementMgr,
 * and m_pCurrentConfig points at the one being edited. m_vecSavedRects is the state that
 * IsChanged() compares with. Init() must come first, as it sets the path that loading and saving
 * use.
 */
#include "WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h"

#include "PublicControlFunc.h"
#include "WidgetLayout/LayoutElementConfig.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>

#include <algorithm>
#include <climits>

namespace kelui {

namespace {

    const QColor backgroundColour(49, 49, 49);
    const QColor cellLineColour(35, 35, 35);
    const QColor selectionColour(213, 65, 65);

    // The most layouts that may be held; GetNewCustomLayoutType() hands out no type once this
    // count is reached.
    constexpr int configurableTypeCount = 5;

    // Gives every row or column the same weight: a count of 3 returns "1,1,1".
    QString unitStretches(int count)
    {
        QStringList parts;
        for (int i = 0; i < count; ++i)
            parts.append(QStringLiteral("1"));
        return parts.join(QLatin1Char(','));
    }

}

RectData::RectData(const QRect& rect, bool merged, int row, int column, int rowSpan, int columnSpan)
    : rect(rect)
    , merged(merged)
    , row(row)
    , column(column)
    , rowSpan(rowSpan)
    , columnSpan(columnSpan)
{
}

bool RectData::operator==(const RectData& other) const
{
    return rect == other.rect && merged == other.merged && row == other.row && column == other.column && rowSpan == other.rowSpan
        && columnSpan == other.columnSpan;
}

// Orders cells row by row, then by column: (0, 3) counts as 3 and (2, 1) as 201. This holds while
// columns stay below 100; column 100 of row 0 would tie with column 0 of row 1. Spans play no
// part.
bool RectData::operator<(const RectData& other) const { return row * 100 + column < other.row * 100 + other.column; }

ConfigurableLayoutWidget::ConfigurableLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this))
    , m_pLayoutElementMgr(new LayoutElementMgr)
{
}

// The rubber band goes with its parent widget; the manager has to be deleted by hand.
ConfigurableLayoutWidget::~ConfigurableLayoutWidget() { delete m_pLayoutElementMgr; }

bool ConfigurableLayoutWidget::Init(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_strFilePath = path;
    return LoadConfig();
}

bool ConfigurableLayoutWidget::Save(const QString& name, File::SaveStep* failedStep)
{
    Q_ASSERT(m_pCurrentConfig);
    if (!m_pCurrentConfig)
        return false;
    return SaveConfig(name, m_pCurrentConfig->GetLayoutSplitType(), failedStep);
}

// Reads the whole file again first, so a layout that was added but not saved is lost.
void ConfigurableLayoutWidget::LoadLayoutElementConfig(SplitTypeData::SplitType type)
{
    Q_ASSERT(IsConfigurableCustomSplitType(type));
    if (!IsConfigurableCustomSplitType(type) || !LoadConfig())
        return;
    m_pCurrentConfig = m_pLayoutElementMgr->GetLayoutElementConfig(type);
    if (!m_pCurrentConfig)
        return;
    m_vecRects.clear();
    m_rectSelected = QRect();
    if (!SetGridSize(m_pCurrentConfig->GetRowCount(), m_pCurrentConfig->GetColumnCount()))
        return;
    // The file is outside input: an item that lies outside the grid or on a cell already taken
    // is left out, so that a crafted file can neither make the cells overlap nor, through the
    // splitting of merged cells, allocate cells by the million.
    QVector<bool> taken(m_iRow <= LayoutElementConfig::MaxGridSide && m_iColumn <= LayoutElementConfig::MaxGridSide ? m_iRow * m_iColumn : 0);
    for (const struLayoutElementData& item : *m_pCurrentConfig->GetElementItems()) {
        if (!m_pCurrentConfig->IsItemPlaceable(item))
            continue;
        // One pass looks and a second one marks, so an item turned down halfway leaves no cells
        // taken. Cells are numbered row by row: in a grid of 4 columns, (2, 1) is 2 * 4 + 1 = 9.
        bool free = true;
        for (int r = item.row; r < item.row + item.rowSpan && free; ++r) {
            for (int c = item.column; c < item.column + item.columnSpan && free; ++c)
                free = !taken.at(r * m_iColumn + c);
        }
        if (!free)
            continue;
        for (int r = item.row; r < item.row + item.rowSpan; ++r) {
            for (int c = item.column; c < item.column + item.columnSpan; ++c)
                taken[r * m_iColumn + c] = true;
        }
        const bool merged = item.rowSpan > 1 || item.columnSpan > 1;
        m_vecRects.append(
            RectData(CellRect(item.row, item.column, item.rowSpan, item.columnSpan), merged, item.row, item.column, item.rowSpan, item.columnSpan));
    }
    // Taken from the accepted cells, so items left out above do not count as a change.
    m_vecSavedRects = m_vecRects;
    update();
}

// Appends to the list without clearing it, and includes a layout that was added but not yet saved.
void ConfigurableLayoutWidget::GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& configs)
{
    QVector<LayoutElementConfig*> held;
    m_pLayoutElementMgr->GetLayoutElementConfigs(held);
    for (const LayoutElementConfig* config : qAsConst(held))
        configs.append({ config->GetLayoutName(), config->GetLayoutSplitType() });
}

// Works on the cells between the press and end points of the last drag. An operation other than
// Merge just splits the merged cells touched.
void ConfigurableLayoutWidget::ExecOpeartion(OpeartionType operation)
{
    m_enumOperation = operation;
    ProcessDrawLogic();
}

// Compares content, not history: cells merged and then split again come back with the same
// rectangles and count as unchanged.
bool ConfigurableLayoutWidget::IsChanged() const
{
    if (m_vecRects.size() != m_vecSavedRects.size())
        return true;
    // Sorted copies: the cells' own order is the order they are saved in.
    QVector<RectData> cells = m_vecRects;
    QVector<RectData> saved = m_vecSavedRects;
    std::stable_sort(cells.begin(), cells.end());
    std::stable_sort(saved.begin(), saved.end());
    return cells != saved;
}

// Lays out single cells, dropping earlier merges, and makes them the saved state too, so
// IsChanged() is false right afterwards. A size outside 1 to MaxGridSide is not applied.
void ConfigurableLayoutWidget::SetRowColParam(int rows, int columns)
{
    Q_ASSERT(rows >= 0 && columns >= 0);
    if (rows <= 0 || columns <= 0 || rows > LayoutElementConfig::MaxGridSide || columns > LayoutElementConfig::MaxGridSide)
        return;
    m_vecRects.clear();
    m_rectSelected = QRect();
    if (!SetGridSize(rows, columns))
        return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            m_vecRects.append(RectData(CellRect(r, c, 1, 1), false, r, c, 1, 1));
    }
    m_vecSavedRects = m_vecRects;
    update();
}

// Adds the new layout in memory only; the file gets it with Save(). Returns S_NULL when no type is
// free.
SplitTypeData::SplitType ConfigurableLayoutWidget::AddLayoutElementConfig(int rows, int columns)
{
    const SplitTypeData::SplitType type = GetNewCustomLayoutType();
    if (type == SplitTypeData::S_NULL)
        return type;
    // Kept for UndoAddLayoutElementConfig(), and taken before SetRowColParam() replaces the grid
    // and its cells.
    m_beforeAdd = { type, m_pCurrentConfig ? m_pCurrentConfig->GetLayoutSplitType() : SplitTypeData::S_NULL, m_iRow, m_iColumn, m_vecRects, m_vecSavedRects };
    // SetRowColParam() emits SignalRowColChanged, and a receiver may delete this widget; no member
    // may be touched after that.
    QPointer<ConfigurableLayoutWidget> self(this);
    SetRowColParam(rows, columns);
    if (!self)
        return SplitTypeData::S_NULL;
    auto* config = new LayoutElementConfig;
    config->SetLayoutSplitType(type);
    m_pLayoutElementMgr->AddLayoutElementConfig(config);
    m_pCurrentConfig = config;
    return type;
}

// Takes back the last addition once. The snapshot is copied and cleared first, so a second call
// does nothing; a save or a reload clears it as well.
void ConfigurableLayoutWidget::UndoAddLayoutElementConfig()
{
    const GridBeforeAdd before = m_beforeAdd;
    m_beforeAdd = GridBeforeAdd();
    if (before.added == SplitTypeData::S_NULL || !m_pLayoutElementMgr->GetLayoutElementConfig(before.added))
        return;
    m_pLayoutElementMgr->DelLayoutElementConfig(before.added);
    // Looked up by type, since the snapshot keeps the type of the former layout and not a pointer
    // to its record.
    m_pCurrentConfig = m_pLayoutElementMgr->GetLayoutElementConfig(before.current);
    m_rectSelected = QRect();
    if (!SetGridSize(before.rows, before.columns))
        return;
    m_vecRects = before.cells;
    m_vecSavedRects = before.savedCells;
    update();
}

bool ConfigurableLayoutWidget::RemoveLayoutElementConfig(SplitTypeData::SplitType type, File::SaveStep* failedStep)
{
    Q_ASSERT(IsConfigurableCustomSplitType(type));
    if (!IsConfigurableCustomSplitType(type))
        return false;
    bool removed = false;
    const bool written = RemoveLayoutFromFile(m_strFilePath, type, &removed, failedStep);
    // What the file no longer holds goes from the held layouts, whether or not its save was confirmed.
    if (removed) {
        // Let go before the record is deleted, so that the pointer does not dangle.
        if (m_pCurrentConfig && m_pCurrentConfig->GetLayoutSplitType() == type)
            m_pCurrentConfig = nullptr;
        m_pLayoutElementMgr->DelLayoutElementConfig(type);
    }
    return written;
}

void ConfigurableLayoutWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour);
    const QPen cellPen(cellLineColour, 2, Qt::SolidLine);
    const QPen unitPen(cellLineColour, 1, Qt::DashDotDotLine);
    for (const RectData& cell : qAsConst(m_vecRects)) {
        Q_ASSERT(cell.rect.isValid());
        if (!cell.rect.isValid())
            continue;
        // Dashed lines show the single cells inside a merged one; the solid outline is drawn after
        // them, so it stays on top.
        if (cell.merged) {
            painter.setPen(unitPen);
            for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) {
                for (int c = cell.column; c < cell.column + cell.columnSpan; ++c)
                    painter.drawRect(CellRect(r, c, 1, 1));
            }
        }
        painter.setPen(cellPen);
        painter.drawRect(cell.rect);
    }
    // During a drag the rubber band marks the area instead.
    if (!m_bDragging && !m_rectSelected.isNull()) {
        painter.setPen(QPen(selectionColour, 2, Qt::SolidLine));
        painter.drawRect(m_rectSelected);
    }
}

void ConfigurableLayoutWidget::mousePressEvent(QMouseEvent* event)
{
    m_pointPress = event->pos();
    // Starts equal to the press point, so a click without a move selects a single cell.
    m_pointCurrent = event->pos();
    m_pRubberBand->setGeometry(QRect(m_pointPress, QSize()));
    m_pRubberBand->show();
    m_bDragging = true;
}

void ConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Positions near or beyond the edge are ignored, and the last one inside stays the end point.
    // In a widget of 400 by 300, x must lie in 10 to 379 and y in 10 to 279.
    if (!m_bDragging || !rect().adjusted(10, 10, -20, -20).contains(event->pos()))
        return;
    m_pointCurrent = event->pos();
    m_pRubberBand->setGeometry(QRect(m_pointPress, m_pointCurrent).normalized());
}

// Only marks the selection; the cells stay as they are until ExecOpeartion(). The end point is the
// last accepted move, not the place of release.
void ConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_bDragging)
        return;
    m_pRubberBand->hide();
    m_bDragging = false;
    const RectData first = OrgRectContainPoint(m_pointPress);
    const RectData last = OrgRectContainPoint(m_pointCurrent);
    // An end outside the cells, such as in the strip left over by rounding, keeps the former
    // selection.
    if (first.rect.isNull() || last.rect.isNull())
        return;
    const QRect selection = first.rect.united(last.rect);
    if (selection != m_rectSelected) {
        m_rectSelected = selection;
        update();
    }
}

bool ConfigurableLayoutWidget::LoadConfig()
{
    // Every record is deleted and read anew: a record pointer kept across this would dangle.
    m_pCurrentConfig = nullptr;
    m_beforeAdd = GridBeforeAdd();
    m_pLayoutElementMgr->Clear();
    return LoadLayoutFile(m_strFilePath, *m_pLayoutElementMgr, true);
}

// Saves grid positions and spans but no pixel sizes, so the file does not depend on the widget's
// size. Cells are numbered in list order.
bool ConfigurableLayoutWidget::SaveConfig(const QString& name, SplitTypeData::SplitType type, File::SaveStep* failedStep)
{
    LayoutElementConfig record;
    record.SetLayoutName(name);
    record.SetLayoutSplitType(type);
    record.SetLayoutRowstretch(unitStretches(m_iRow));
    record.SetLayoutColumnstretch(unitStretches(m_iColumn));
    for (int i = 0; i < m_vecRects.size(); ++i) {
        const RectData& cell = m_vecRects.at(i);
        record.AddElementItem({ QStringLiteral("QWidget"), i, cell.row, cell.column, cell.rowSpan, cell.columnSpan });
    }
    // A local copy, because the step is needed below even when the caller passes no failedStep.
    File::SaveStep step = File::SaveStep::Writing;
    const bool saved = SaveCustomLayoutToFile(m_strFilePath, record, &step);
    if (!saved && failedStep)
        *failedStep = step;
    // A file rewritten in place holds the layout even when the disk did not confirm it.
    if (!saved && step != File::SaveStep::Flushing)
        return false;
    // From here the layout counts as saved and the addition can no longer be undone, though an
    // unconfirmed flush still returns false.
    m_vecSavedRects = m_vecRects;
    m_beforeAdd = GridBeforeAdd();
    return saved;
}

// First splits each merged cell that the selection touches; Merge then joins the single cells
// inside. With (0, 1) and (0, 2) merged and a drag from (0, 0) to (1, 1), the old cell is split,
// (0, 1) goes into a new cell of 2 by 2 at (0, 0), and (0, 2) stays single.
void ConfigurableLayoutWidget::ProcessDrawLogic()
{
    const RectData first = OrgRectContainPoint(m_pointPress);
    const RectData last = OrgRectContainPoint(m_pointCurrent);
    // No cell at one end, or the same cell at both, leaves cells and selection alone.
    if (first.rect.isNull() || last.rect.isNull() || first == last) {
        update();
        return;
    }
    const QRect united = first.rect.united(last.rect);

    QVector<RectData> cells;
    QVector<RectData> units;
    for (const RectData& cell : qAsConst(m_vecRects)) {
        if (cell.merged && cell.rect.intersects(united))
            AppendUnitCells(cell, units);
        else
            cells.append(cell);
    }
    cells += units;

    if (m_enumOperation == Merge) {
        QVector<RectData> kept;
        int top = INT_MAX;
        int left = INT_MAX;
        int bottom = -1;
        int right = -1;
        for (const RectData& cell : qAsConst(cells)) {
            if (!cell.rect.intersects(united)) {
                kept.append(cell);
                continue;
            }
            top = std::min(top, cell.row);
            left = std::min(left, cell.column);
            // Merged cells in the selection were split above, so each cell here spans one row and
            // one column, and its position is also its last row and column.
            bottom = std::max(bottom, cell.row);
            right = std::max(right, cell.column);
        }
        if (bottom >= 0)
            kept.append(RectData(united, true, top, left, bottom - top + 1, right - left + 1));
        cells = kept;
    }

    // Restores the order row by row, which SaveConfig() uses to number the cells.
    std::stable_sort(cells.begin(), cells.end());
    m_vecRects = cells;
    m_rectSelected = QRect();
    update();
    // (0, 0) lies in no cell, as cells start at pixel 1, so a second operation without a new drag
    // changes nothing.
    m_pointPress = QPoint();
    m_pointCurrent = QPoint();
}

// Finds the single cell under the point, even inside a merged one: with cells 100 wide, (150, 20)
// in a merged (0, 0) to (0, 1) gives (0, 1). Where no cell lies, the result has a null rectangle,
// which the callers test for.
RectData ConfigurableLayoutWidget::OrgRectContainPoint(const QPoint& point) const
{
    QVector<RectData> units;
    for (const RectData& cell : m_vecRects) {
        if (cell.merged && cell.rect.contains(point))
            AppendUnitCells(cell, units);
        else
            units.append(cell);
    }
    for (const RectData& cell : qAsConst(units)) {
        if (cell.rect.contains(point))
            return cell;
    }
    return RectData();
}

// Picks the first type not held, counting up from C_Split_1, so a type freed by a removal is used
// again.
SplitTypeData::SplitType ConfigurableLayoutWidget::GetNewCustomLayoutType() const
{
    if (m_pLayoutElementMgr->Size() >= configurableTypeCount)
        return SplitTypeData::S_NULL;
    for (int type = SplitTypeData::C_Split_1; type <= SplitTypeData::C_Split_5; ++type) {
        const auto splitType = static_cast<SplitTypeData::SplitType>(type);
        if (!m_pLayoutElementMgr->GetLayoutElementConfig(splitType))
            return splitType;
    }
    return SplitTypeData::S_NULL;
}

// Emits before the members change, so receivers must take the new size from the arguments. Returns
// false when a receiver deleted this widget; the caller must then return without touching a
// member.
bool ConfigurableLayoutWidget::SetGridSize(int rows, int columns)
{
    if (rows != m_iRow || columns != m_iColumn) {
        QPointer<ConfigurableLayoutWidget> self(this);
        Q_EMIT SignalRowColChanged(rows, columns);
        if (!self)
            return false;
    }
    m_iRow = rows;
    m_iColumn = columns;
    // Two pixels are kept for the border and the rest is divided, rounding down: a width of 403
    // with 4 columns gives 401 / 4 = 100. A grid without rows or columns gets size 0 instead of a
    // division by zero.
    m_iCellWidth = rows > 0 && columns > 0 ? (width() - 2) / columns : 0;
    m_iCellHeight = rows > 0 && columns > 0 ? (height() - 2) / rows : 0;
    return true;
}

// With cells of 100 by 50, row 1, column 2, spanning 1 row and 2 columns, gives x 201, y 51, width
// 200 and height 50. Neighbours share no pixel, so intersects() does not report a cell that merely
// touches.
QRect ConfigurableLayoutWidget::CellRect(int row, int column, int rowSpan, int columnSpan) const
{
    return QRect(column * m_iCellWidth + 1, row * m_iCellHeight + 1, columnSpan * m_iCellWidth, rowSpan * m_iCellHeight);
}

// Adds to the list without clearing it: a cell of 2 rows by 3 columns adds 6 single cells, row by
// row.
void ConfigurableLayoutWidget::AppendUnitCells(const RectData& cell, QVector<RectData>& cells) const
{
    for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) {
        for (int c = cell.column; c < cell.column + cell.columnSpan; ++c)
            cells.append(RectData(CellRect(r, c, 1, 1), false, r, c, 1, 1));
    }
}

}
