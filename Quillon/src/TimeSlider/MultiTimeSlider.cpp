/*
 * Shows several recording rows above one another on a shared time axis. Each row owns a record
 * series, while the names, the play lines and the selection are single series that hold one point
 * or entry per row. A change of row count or row height goes through layRows() and layNames(),
 * then sets the vertical range and the scroll bar, so that drawing and hit testing agree. Mouse
 * input runs from press, which arms and remembers the time range, through move, which drags or
 * stretches a marquee, to release, which emits the result.
 */
#include "TimeSlider/MultiTimeSlider.h"

#include "PublicControlFunc.h"
#include "ScrollBar/ScrollBar.h"
#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/BackGroundSeries.h"
#include "TimeSlider/LineSeries.h"
#include "TimeSlider/MouseTextSeries.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/RectSeries.h"
#include "TimeSlider/SelectRectSeries.h"
#include "TimeSlider/TimeRectSeries.h"
#include "TimeSlider/TimeSliderFilterPopup.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace kelui {

namespace {
    constexpr uint maximumRows = 64;
    // Also what row -1 becomes as a uint, which GetValidMarqueeAreaRects() relies on.
    constexpr uint noTime = 0xFFFFFFFF;
    constexpr int nameLeft = 5;
    constexpr int nameGap = 8;
    constexpr int maximumNameWidth = 112;
    constexpr int defaultLeftMargin = 15;

    // The cast holds because the constructor hands the base class a MultiChartView.
    MultiChartView* multiView(ChartView* view) { return static_cast<MultiChartView*>(view); }
}

// The order matters: LoadChartView() must create the series before SetTimeSliderCount() looks them
// up to lay out the first row.
MultiTimeSlider::MultiTimeSlider(QWidget* parent)
    : TimeSlider(new MultiChartView(parent), parent)
    , m_pFilterPopup(new TimeSliderFilterPopup(this))
    , m_pScrollBar(new ScrollBar(Qt::Vertical, this))
{
    m_iLevel = OneScale2Hours;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pChartView, 0, 0);
    grid->addWidget(m_pScrollBar, 0, 1);
    m_pScrollBar->setSingleStep(m_iRowHeight);
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &MultiTimeSlider::OnScrollBarValueChanged);
    connect(m_pFilterPopup, &TimeSliderFilterPopup::SignalFilter, this, &MultiTimeSlider::OnFilterTriggered);
    MultiChartView* view = multiView(m_pChartView);
    connectViewControls();
    connect(view, &MultiChartView::SignalFilterBtnClicked, this, &MultiTimeSlider::OnPopupFilterMenu);
    connect(view, &ChartView::SignalCalendarBtnClicked, this, &MultiTimeSlider::SignalPopupCalendar);
    connect(view, &ChartView::SignalCalendarDateChanged, this, &MultiTimeSlider::SignalCalendarDateChanged);
    view->YAxis().SetReversed(false);
    // Unscaled, so one vertical unit is one pixel: row tops can be given in pixels, and scrolling
    // is a plain shift of the range.
    view->YAxis().SetScaled(false);
    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(m_iLevel);
    SetTimeSliderCount(1);
}

MultiTimeSlider::~MultiTimeSlider() = default;

// The order of adding is the stacking order: play lines lie over the bars, and the band lies over
// whatever rows are scrolled up beneath it. Ticks, labels and the pointer's time come on top of
// the band.
void MultiTimeSlider::LoadChartView()
{
    auto* background = new BackGroundSeries;
    background->AddPoint(0, m_iTop);
    m_pChartView->AddSeries(background);
    auto* record = new TimeRectSeries;
    record->SetUseYAxis(true);
    m_pChartView->AddSeries(record);
    auto* lines = new LineSeries;
    // An x of -1 keeps the line hidden until a play time arrives.
    lines->AddPoint(-1, m_iTop);
    m_pChartView->AddSeries(lines);
    auto* band = new RectSeries;
    band->SetHeight(m_iTop);
    m_pChartView->AddSeries(band);
    auto* axis = new AxisSeries(m_iTimeZoneOffset);
    axis->SetTickY(m_iTop - 8);
    // The labels stand over the ticks with room between; at 18 above the band's bottom their lines
    // ran into the ticks' tops.
    axis->SetTextY(m_iTop - 8 - AxisSeries::LabelClearance - QFontMetrics(axis->GetFont()).height());
    m_pChartView->AddSeries(axis);
    auto* mouseText = new MouseTextSeries;
    // A first position; layNames() sets it again once the rows are laid out.
    mouseText->SetTextY(m_iTop - 18);
    m_pChartView->AddSeries(mouseText);
}

// Callers use the position in this list as the row number, which is why new record series are
// inserted behind the last existing one.
QVector<TimeRectSeries*> MultiTimeSlider::records() const
{
    QVector<ChartSeries*> found;
    m_pChartView->FindSeriesList(ChartSeriesTypeTimeRect, found);
    QVector<TimeRectSeries*> rows;
    for (ChartSeries* series : found)
        rows.append(static_cast<TimeRectSeries*>(series));
    return rows;
}

// Null while there is a single row, since SetTimeSliderCount() creates this series just for two
// rows or more; callers have to test it.
SelectRectSeries* MultiTimeSlider::selection() const { return static_cast<SelectRectSeries*>(m_pChartView->FindSeries(ChartSeriesTypeSelectRect)); }

void MultiTimeSlider::SetTimeSliderCount(uint count)
{
    Q_ASSERT_X(count <= maximumRows, "MultiTimeSlider::SetTimeSliderCount", "uCount <= 64");
    // Capped before anything is added: 65 rows used to add 65 record series.
    count = qMin(count, maximumRows);
    // The loop only adds. A lower count keeps the surplus record series, so records() may be
    // longer than m_uCount, and rowAt() stops at m_uCount.
    for (int row = records().size(); row < static_cast<int>(count); ++row) {
        auto* record = new TimeRectSeries;
        record->SetUseYAxis(true);
        record->SetLevels(m_listLevels.isEmpty() ? QList<int> { -1 } : m_listLevels);
        // Among the other rows, under the play lines: appended, a row's bars covered its line.
        m_pChartView->InsertSeries(indexAfterLastRecord(), record);
    }
    // Must be stored before layRows() and rowsBottom(), which both read it.
    m_uCount = count;
    // One selection series that follows the row count, painted last; each call used to add another
    // while selections went to the stale first one.
    int selectedRow = -1;
    // Walks backwards so that a removal does not shift the indexes still to be visited. The
    // selected row is read before its series is removed.
    for (int i = m_pChartView->GetSeriesCount() - 1; i >= 0; --i) {
        if (m_pChartView->GetSeries(i)->GetSeriesType() == ChartSeriesTypeSelectRect) {
            selectedRow = static_cast<SelectRectSeries*>(m_pChartView->GetSeries(i))->GetSelIndex();
            m_pChartView->RemoveSeries(i);
        }
    }
    if (m_uCount > 1) {
        auto* rows = new SelectRectSeries;
        // The selection survives if its row still exists: with 4 rows left, row 2 stays selected
        // and row 5 becomes -1. Marquees are not carried over to the new series.
        rows->SetSelIndex(selectedRow < static_cast<int>(m_uCount) ? selectedRow : -1);
        m_pChartView->AddSeries(rows);
    }
    layRows();
    // The range starts at 0 to agree with the reset bar. If the bar was scrolled, its slot sets
    // the same range again from this new span.
    m_pChartView->YAxis().SetRange(0, rowsBottom());
    m_pScrollBar->setValue(0);
    updateScrollBar();
    RepaintTimeSlider();
}

// Returns 0 when there is no record series yet, so the first one would go to the bottom of the
// stack.
int MultiTimeSlider::indexAfterLastRecord() const
{
    int index = 0;
    for (int i = 0; i < m_pChartView->GetSeriesCount(); ++i) {
        if (m_pChartView->GetSeries(i)->GetSeriesType() == ChartSeriesTypeTimeRect)
            index = i + 1;
    }
    return index;
}

// Writes the current m_iTop, row height and bar offset into the series that hold one point per
// row. Existing points are moved and missing ones appended, so calling it again is harmless to
// play times, the selection and marquees.
void MultiTimeSlider::layRows()
{
    // Every row gets its name and its play line, not only the first.
    auto* background = static_cast<BackGroundSeries*>(m_pChartView->FindSeries(ChartSeriesTypeBackGround));
    auto* lines = static_cast<LineSeries*>(m_pChartView->FindSeries(ChartSeriesTypeLine));
    for (int row = 0; row < static_cast<int>(m_uCount); ++row) {
        // In the compact layout, with a top of 10 and rows 10 high, row 3 starts at 40.
        const double top = m_iTop + row * m_iRowHeight;
        if (background) {
            if (row < background->GetPointCount())
                background->SetPoint(row, 0, top);
            else
                background->AddPoint(0, top);
        }
        if (lines) {
            // Each line covers its own row's bar, whatever the row height.
            lines->SetLineSpan(m_iBarOffset, m_iRowHeight);
            if (row < lines->GetPointCount())
                lines->SetPoint(row, lines->GetX(row), top);
            else
                lines->AddPoint(-1, top);
        }
    }
    layNames();
    if (SelectRectSeries* rows = selection()) {
        const int selected = rows->GetSelIndex();
        int areaRow = -1;
        QVector<SelectRectSeries::Area> areas;
        rows->GetAreas(areaRow, areas);
        // The base class's Clear() is called by name to empty just the points. The override is
        // what ClearMarqueeArea() uses, so the areas and the selected row are read beforehand and
        // put back below.
        rows->ChartSeries::Clear();
        // One boundary more than there are rows: 4 compact rows give 10, 20, 30, 40 and 50.
        for (int boundary = 0; boundary <= static_cast<int>(m_uCount); ++boundary)
            rows->AddPoint(0, m_iTop + boundary * m_iRowHeight);
        // The frame and the marquees cover the row's bar, the part of the row that presses pick.
        rows->SetRowBox(m_iBarOffset, m_iRowHeight - 1);
        rows->SetSelIndex(selected);
        for (const SelectRectSeries::Area& area : qAsConst(areas))
            rows->SetArea(areaRow, area.begin, area.end);
    }
}

// Sizes the name column, moves the chart's left edge to fit it and then places the pointer's time.
// It has to run after each change of names or row height, and the moved edge shows after the next
// redraw.
void MultiTimeSlider::layNames()
{
    auto* background = static_cast<BackGroundSeries*>(m_pChartView->FindSeries(ChartSeriesTypeBackGround));
    if (!background)
        return;
    // Names get a column of their own left of the chart, as wide as the longest (at most 112
    // pixels, elided beyond); drawn over the chart, the bars covered them. Each name is centred on
    // its row's bar, in a font that fits the row.
    QFont font = m_pChartView->font();
    // A font taller than the row restarts at a pixel size equal to the row height and shrinks
    // until its line height fits or it reaches 6 pixels.
    if (QFontMetrics(font).height() > m_iRowHeight) {
        int pixels = m_iRowHeight;
        font.setPixelSize(pixels);
        while (pixels > 6 && QFontMetrics(font).height() > m_iRowHeight)
            font.setPixelSize(--pixels);
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& name : background->GetNames())
        widest = qMax(widest, metrics.horizontalAdvance(name));
    const int width = qMin(widest, maximumNameWidth);
    background->SetNameFont(font);
    background->SetNameBox(m_iBarOffset, m_iRowHeight, width);
    background->SetNamesTop(m_iTop);
    // Names 80 pixels wide put the chart at 5 + 80 + 8 = 93, names 200 wide are cut to 112 and put
    // it at 125, and without names it stays at 15.
    m_pChartView->SetLeftMargin(width > 0 ? nameLeft + width + nameGap : defaultLeftMargin);
    if (auto* mouseText = static_cast<MouseTextSeries*>(m_pChartView->FindSeries(ChartSeriesTypeMouseText))) {
        auto* axis = static_cast<AxisSeries*>(m_pChartView->FindSeries(ChartSeriesTypeAxis));
        const QFont axisFont = axis ? axis->GetFont() : font;
        mouseText->SetFont(axisFont);
        // Above the tick labels where the band has room; in the compact band, on a box over them.
        const int labelTop = axis ? axis->GetTextY() : 0;
        // A label top of 20 and a font 14 high leave the text at y 6 without a box. In the compact
        // band the label top is 0, so the result is negative and the text goes over the labels,
        // boxed.
        const int above = labelTop - QFontMetrics(axisFont).height();
        mouseText->SetBoxed(above < 0);
        mouseText->SetTextY(above < 0 ? labelTop : above);
    }
}

void MultiTimeSlider::showNameTip(const QPoint& position)
{
    // A name cut short in its column shows whole in the tip over it.
    QString tip;
    auto* background = static_cast<BackGroundSeries*>(m_pChartView->FindSeries(ChartSeriesTypeBackGround));
    const int row = rowAt(position.y());
    // The name list can be shorter than the number of rows, so its size is checked as well.
    if (background && row >= 0 && row < background->GetNames().size() && position.x() < m_pChartView->GetChartRect().left()) {
        const QString name = background->GetNames().at(row);
        if (background->IsNameElided(name))
            tip = name;
    }
    // The tip is empty away from a shortened name, which removes an old one. It is written only on
    // a change, because this runs on each mouse move without a press.
    if (m_pChartView->toolTip() != tip)
        m_pChartView->setToolTip(tip);
}

// The span stays the same while scrolling, because the scroll slot shifts both ends of the range
// by the same amount.
void MultiTimeSlider::updateScrollBar()
{
    double min = 0;
    double max = 0;
    m_pChartView->YAxis().GetRange(min, max);
    const int span = static_cast<int>(max - min);
    if (height() < span) {
        // The 2 makes up for the chart rectangle being 2 pixels lower than the view. A span of 51
        // in a height of 40 gives a maximum of 13, and the 38 chart pixels then show 13 to 51.
        m_pScrollBar->setRange(0, span - height() + 2);
        m_pScrollBar->show();
    } else {
        // An offset kept from before would leave the first rows out of reach with no bar to scroll.
        m_pScrollBar->setValue(0);
        m_pScrollBar->hide();
    }
}

void MultiTimeSlider::resizeEvent(QResizeEvent* event)
{
    TimeSlider::resizeEvent(event);
    updateScrollBar();
}

void MultiTimeSlider::SetChartName(uint row, const QString& name)
{
    auto* background = static_cast<BackGroundSeries*>(m_pChartView->FindSeries(ChartSeriesTypeBackGround));
    Q_ASSERT_X(background, "MultiTimeSlider::SetChartName", "pSeries");
    if (!background)
        return;
    // The bound keeps a huge row number from turning negative in the cast.
    background->InsertName(static_cast<int>(qMin<uint>(row, INT_MAX)), name);
    // A new name may be the longest, so the column width and the chart's left edge are worked out
    // again.
    layNames();
    RepaintTimeSlider();
}

void MultiTimeSlider::SetChartNames(const QStringList& names)
{
    auto* background = static_cast<BackGroundSeries*>(m_pChartView->FindSeries(ChartSeriesTypeBackGround));
    Q_ASSERT_X(background, "MultiTimeSlider::SetChartNames", "pSeries");
    if (!background)
        return;
    background->SetNames(names);
    layNames();
    RepaintTimeSlider();
}

// A row outside the record list is ignored, and so is a segment for which recordingSpan() returns
// false. The bar's height and position come from the row geometry at the time of this call.
void MultiTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments, int row)
{
    const QVector<TimeRectSeries*> rows = records();
    if (row < 0 || row >= rows.size())
        return;
    // Compact row 2 has its bar from 10 + 20 + 1 = 31 to 41.
    const int top = m_iTop + row * m_iRowHeight + m_iBarOffset;
    for (const struTimeSliderData::TimeSegmentParam& segment : qAsConst(segments)) {
        qint64 from = 0;
        qint64 to = 0;
        if (recordingSpan(segment.dtBegin, segment.dtStop, from, to))
            rows.at(row)->AddSegment(from, to, top, top + m_iRowHeight, segment.brush, segment.iLevel);
    }
    RepaintTimeSlider();
}

void MultiTimeSlider::AddTime(QMap<uint, QList<struTimeSliderData::TimeSegmentParam>>& segmentsByRow)
{
    // Each row is added by its own call, so a key without a row is skipped while the others still
    // get their segments.
    for (auto row = segmentsByRow.begin(); row != segmentsByRow.end(); ++row)
        AddTime(row.value(), static_cast<int>(qMin<uint>(row.key(), INT_MAX)));
}

// Clears the bars, marquee and play line of one row, but the level filter is shared:
// ClearTimeLevel() resets it for the remaining rows and the popup too.
void MultiTimeSlider::ClearTime(int row)
{
    const QVector<TimeRectSeries*> rows = records();
    if (row >= 0 && row < rows.size())
        rows.at(row)->Clear();
    if (SelectRectSeries* rowsSelection = selection())
        rowsSelection->ClearIfRow(row);
    ClearTimeLevel();
    if (auto* lines = static_cast<LineSeries*>(m_pChartView->FindSeries(ChartSeriesTypeLine))) {
        // The bounds are tested here because ResetX() takes an index out of range as a request to
        // hide every line.
        if (row >= 0 && row < lines->GetPointCount())
            lines->ResetX(row);
    }
    RepaintTimeSlider();
}

// Just the given row is told to drop the level, while m_listLevels, from which later rows are set
// up, loses it for the whole slider.
void MultiTimeSlider::RemoveTimeByTimeLevel(int level, int row)
{
    const QVector<TimeRectSeries*> rows = records();
    if (row < 0 || row >= rows.size())
        return;
    m_listLevels.removeAll(level);
    rows.at(row)->RemoveLevel(level);
    RepaintTimeSlider();
}

void MultiTimeSlider::ClearAllTimeRectSeries()
{
    for (TimeRectSeries* row : records())
        row->Clear();
    ClearMarqueeArea();
    // The index -1 is out of range on purpose and hides every line.
    if (auto* lines = static_cast<LineSeries*>(m_pChartView->FindSeries(ChartSeriesTypeLine)))
        lines->ResetX(-1);
    RepaintTimeSlider();
}

void MultiTimeSlider::AddTimeLevel(const QIcon& icon, const QString& text, int level) { m_pFilterPopup->AddLevel(icon, text, level); }

// Appends to the shared list and hands the full list to each row, so an empty argument simply
// passes on the current one, as ClearTimeLevel() does.
void MultiTimeSlider::AddTimeLevels(const QList<int>& levels)
{
    m_listLevels.append(levels);
    for (TimeRectSeries* row : records())
        row->SetLevels(m_listLevels);
}

void MultiTimeSlider::ClearTimeLevel()
{
    m_listLevels = { -1 };
    AddTimeLevels({});
    m_pFilterPopup->RemoveLevels();
}

// The choice goes to the rows but not into m_listLevels, so the next AddTimeLevels() replaces it
// with the complete list.
void MultiTimeSlider::OnFilterTriggered(const QList<int>& levels)
{
    for (TimeRectSeries* row : records())
        row->SetLevels(levels);
    RepaintTimeSlider();
}

void MultiTimeSlider::OnPopupFilterMenu()
{
    if (m_pFilterPopup->HasNoLevels())
        return;
    const QPoint cursor = QCursor::pos();
    // No screen is found when the cursor lies on none of them; the primary screen then serves, and
    // an empty rectangle if that is missing too.
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The popup takes its final size first, because the position is worked out from that size.
    m_pFilterPopup->adjustSize();
    m_pFilterPopup->move(TimeSliderFilterPopup::PopupPosition(cursor, m_pFilterPopup->size(), screen ? screen->availableGeometry() : QRect()));
    m_pFilterPopup->show();
}

// Moves the visible window and keeps its span: a range of 0 to 51 at value 13 becomes 13 to 64.
// The end may pass the last row without squeezing anything, since the axis is unscaled.
void MultiTimeSlider::OnScrollBarValueChanged(int value)
{
    double min = 0;
    double max = 0;
    m_pChartView->YAxis().GetRange(min, max);
    m_pChartView->YAxis().SetRange(value, value + (max - min));
    RepaintTimeSlider();
}

void MultiTimeSlider::SetSpanType(TimeSliderOneScale level)
{
    // Compared with the last span type and not with the current level, so passing the same type
    // again leaves a changed zoom alone.
    if (level == m_eSpanType)
        return;
    m_eSpanType = level;
    m_iLevel = level;
    ShowZoomByType(m_iLevel);
}

// Returns to today, without bars, marquees, play lines or a selected row, at the zoom level last
// given to SetSpanType(). The row count, names and level filter stay.
void MultiTimeSlider::Reset()
{
    if (SelectRectSeries* rows = selection())
        rows->SetSelIndex(-1);
    ClearAllTimeRectSeries();
    // Must come before SetTime(), which shows the m_dtBegin that belongs to the new range.
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    m_pChartView->SetTime(m_dtBegin);
    m_iLevel = m_eSpanType;
    ShowZoomByType(m_iLevel);
}

// In synchronous mode the mid line stands for the time of all rows, so the separate play lines are
// hidden. The mode has no member here: it is the view's mid line property.
void MultiTimeSlider::OpenSynTime()
{
    if (IsSyncTime())
        return;
    if (auto* lines = static_cast<LineSeries*>(m_pChartView->FindSeries(ChartSeriesTypeLine)))
        lines->ResetX(-1);
    // The string must match the Q_PROPERTY name in ChartView; with another name Qt would store a
    // dynamic property and the line would not change.
    m_pChartView->setProperty("m_bShowMidLine", true);
    RepaintTimeSlider();
}

// The play lines stay hidden after this until SetPlayTime() gives them times again.
void MultiTimeSlider::CloseSynTime()
{
    if (!IsSyncTime())
        return;
    m_pChartView->setProperty("m_bShowMidLine", false);
    RepaintTimeSlider();
}

bool MultiTimeSlider::IsSyncTime() const { return m_pChartView->property("m_bShowMidLine").toBool(); }

void MultiTimeSlider::SetSyncTime(uint time)
{
    if (IsSyncTime())
        OnPlayTime(time);
}

// The counterpart of SetSyncTime(): it works outside synchronous mode and moves the line of one
// row. A time outside the slider's range is drawn at the nearer end.
void MultiTimeSlider::SetPlayTime(uint row, uint time, bool follow)
{
    auto* lines = static_cast<LineSeries*>(m_pChartView->FindSeries(ChartSeriesTypeLine));
    if (time == noTime || IsSyncTime() || !lines)
        return;
    const qint64 clamped = qBound<qint64>(m_dtBegin.toSecsSinceEpoch(), time, m_dtEnd.toSecsSinceEpoch());
    // The axis works in shifted values, so the shift is added for drawing and comparing, while
    // OnPlayTime() below receives the time without it.
    const double value = clamped + axisShift();
    if (row < static_cast<uint>(lines->GetPointCount()))
        lines->SetX(static_cast<int>(row), value);
    double min = 0;
    double max = 0;
    m_pChartView->XAxis().GetRange(min, max);
    // The view moves only when the line has left it, so a line running inside the view does not
    // drag the chart along.
    if (follow && (value < min || value > max))
        OnPlayTime(static_cast<uint>(clamped));
    RepaintTimeSlider();
    update();
}

void MultiTimeSlider::SetCurrentTime(const QDateTime& time)
{
    // The chart reports a new day itself, and its receivers may delete the slider.
    QPointer<MultiTimeSlider> self(this);
    OnPlayTime(time);
    if (self)
        Q_EMIT SignalCalendarDateChanged(time.date());
}

void MultiTimeSlider::SetCalendarHide(bool hide) { m_pChartView->SetCalendarButtonHidden(hide); }

// Treats four rows from the first scrolled one as visible and otherwise scrolls so that the wanted
// row comes fourth. With a step of 10 and the bar at 0, row 7 sets the bar to 40.
void MultiTimeSlider::SetShowIndex(uint row)
{
    // At least 1, because it is used as a divisor.
    const int step = qMax(1, m_pScrollBar->singleStep());
    const uint first = static_cast<uint>(m_pScrollBar->value() / step);
    if (first <= row && row < first + 4)
        return;
    // Rows 0 to 2 are raised to 3 before the subtraction, which would wrap around in unsigned
    // arithmetic; they scroll to the top.
    m_pScrollBar->setValue(static_cast<int>(qMax<uint>(row, 3) - 3) * step);
}

void MultiTimeSlider::SetSelectIndex(uint row)
{
    SelectRectSeries* rows = selection();
    if (!rows || static_cast<int>(row) == rows->GetSelIndex())
        return;
    // A row of 0xFFFFFFFF becomes -1 here, which means no selection.
    rows->SetSelIndex(static_cast<int>(row));
    RepaintTimeSlider();
}

int MultiTimeSlider::GetSelectIndex() const
{
    const SelectRectSeries* rows = selection();
    return rows ? rows->GetSelIndex() : -1;
}

void MultiTimeSlider::ClearSelectTimeSlider()
{
    if (SelectRectSeries* rows = selection())
        rows->SetSelIndex(-1);
}

bool MultiTimeSlider::IsOpenSelectRect() const { return m_pChartView->property("m_bOpenSelectRect").toBool(); }

// Without a selection series the list comes back empty and row keeps the caller's value. A series
// without a marquee row gives -1, which arrives as 0xFFFFFFFF.
void MultiTimeSlider::GetMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& areas) const
{
    areas.clear();
    const SelectRectSeries* rows = selection();
    if (!rows)
        return;
    int areaRow = -1;
    QVector<SelectRectSeries::Area> found;
    rows->GetAreas(areaRow, found);
    row = static_cast<uint>(areaRow);
    for (const SelectRectSeries::Area& area : qAsConst(found))
        areas.append({ area.begin, area.end });
}

void MultiTimeSlider::GetValidMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& areas) const
{
    // Collected into a separate list, so areas still holds the caller's content if the row turns
    // out not to exist.
    QList<struTimeSliderData::SelectedData> found;
    GetMarqueeAreaRects(row, found);
    const QVector<TimeRectSeries*> rows = records();
    if (row == noTime || static_cast<int>(row) >= rows.size()) {
        qWarning("CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || static_cast<int>(uIndex) >= vsChartSeries.size()");
        return;
    }
    areas.clear();
    for (const struTimeSliderData::SelectedData& area : qAsConst(found)) {
        qint64 start = 0;
        qint64 end = 0;
        // An area for which ClipToSegments() returns false is left out; the others are replaced by
        // the clipped start and end. The bounds lose their fractions in the cast.
        if (rows.at(static_cast<int>(row))->ClipToSegments(static_cast<qint64>(area.dBegin), static_cast<qint64>(area.dEnd), start, end))
            areas.append({ static_cast<double>(start), static_cast<double>(end) });
    }
}

void MultiTimeSlider::ClearMarqueeArea()
{
    if (SelectRectSeries* rows = selection())
        rows->Clear();
    RepaintTimeSlider();
}

// Switches to the compact layout. The new row sizes have to be stored before layRows(),
// rowsBottom() and the scroll step are worked out from them.
void MultiTimeSlider::SetShowSimplifyMode()
{
    multiView(m_pChartView)->SetSimplifyStyle();
    m_iTop = 10;
    m_iRowHeight = 10;
    m_iBarOffset = 1;
    m_iHintHeight = 24;
    // The rows start under the compact band: from y 31 the mid line missed the first two.
    m_pChartView->SetMidLineTop(m_iTop);
    if (auto* band = static_cast<RectSeries*>(m_pChartView->FindSeries(ChartSeriesTypeRect)))
        band->SetHeight(m_iTop);
    if (auto* axis = static_cast<AxisSeries*>(m_pChartView->FindSeries(ChartSeriesTypeAxis))) {
        axis->SetLabelAlign(1);
        axis->SetLabelEvery(4);
        axis->SetTickY(2);
        axis->SetTextY(0);
    }
    auto* mouseText = static_cast<MouseTextSeries*>(m_pChartView->FindSeries(ChartSeriesTypeMouseText));
    if (!mouseText) {
        mouseText = new MouseTextSeries;
        m_pChartView->AddSeries(mouseText);
    }
    // layRows() places the text again through layNames(), where a label top of 0 leads to the same
    // y with a box.
    mouseText->SetTextY(0);
    layRows();
    m_pChartView->YAxis().SetRange(0, rowsBottom());
    m_pScrollBar->setSingleStep(m_iRowHeight);
    m_pScrollBar->setValue(0);
    updateScrollBar();
    RepaintTimeSlider();
}

// The last row's bar lies m_iBarOffset below the row bands: a range ending with the bands left
// that much of it outside the view, however far the rows were scrolled.
int MultiTimeSlider::rowsBottom() const { return m_iTop + m_iRowHeight * static_cast<int>(m_uCount) + m_iBarOffset; }

// Turns a y in the view into a row, or -1 above the first bar and below the last row. In the
// compact layout scrolled by 13, y 20 gives 20 + 13 - 10 - 1 = 22, which is row 2. While scrolled,
// a y inside the top band can map to a row too, so the press handler tests the band separately.
int MultiTimeSlider::rowAt(int y) const
{
    double min = 0;
    double max = 0;
    m_pChartView->YAxis().GetRange(min, max);
    // Rows are told apart by their bars, which lie m_iBarOffset below the row bands.
    const double value = y + min - m_iTop - m_iBarOffset;
    // Tested before the cast, which rounds towards zero and would turn -5 / 10 into row 0.
    if (value < 0)
        return -1;
    const int row = static_cast<int>(value / m_iRowHeight);
    return row < static_cast<int>(m_uCount) ? row : -1;
}

QRect MultiTimeSlider::axisBand() const { return QRect(0, 0, m_pChartView->GetChartRect().width(), m_iTop); }

// The view sits at the slider's top left without margins, so event positions serve directly as
// chart positions. SignalClicked is sent first, before any drag state is set, because a receiver
// may delete the slider.
void MultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->pos();
    m_ptPress = position;
    const int row = rowAt(position.y());
    const QVector<TimeRectSeries*> rows = records();
    if (row >= 0 && row < rows.size() && rows.at(row)->ContainsY(position)) {
        QPointer<MultiTimeSlider> self(this);
        Q_EMIT SignalClicked(row);
        if (!self)
            return;
    }
    // A press elsewhere arms nothing: a margin press used to emit the centre time on release.
    m_bPressArmed = m_pChartView->GetChartRect().contains(position);
    if (!m_bPressArmed)
        return;
    m_bMoving = true;
    const bool inBand = axisBand().contains(position);
    // The closed hand is more than a hint: mouseMoveEvent() reads the cursor shape to decide
    // whether the chart is being dragged.
    m_pChartView->setCursor(inBand ? Qt::ClosedHandCursor : Qt::ArrowCursor);
    // The range is remembered so that the release handler can still work out the pressed time
    // after the visible range has moved.
    m_pChartView->XAxis().GetRange(m_dPressMin, m_dPressMax);
    m_iPressOffset = static_cast<int>(secondsAt(position.x(), m_dPressMin, m_dPressMax));
    SelectRectSeries* selectionSeries = selection();
    // A marquee needs a press below the band, the option switched on, more than one row and a row
    // that has segments.
    if (!inBand && IsOpenSelectRect() && selectionSeries && row >= 0 && row < rows.size() && rows.at(row)->HasSegments()) {
        m_bMarquee = true;
        m_iMarqueeRow = row;
        selectionSeries->SetSelIndex(row);
        selectionSeries->Clear();
        RepaintTimeSlider();
    }
}

void MultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    // Without a press this is hovering: the name tip, the pointer's time and the cursor follow the
    // mouse, and nothing is dragged.
    if (!m_bMoving) {
        showNameTip(m_ptMouse);
        OnUpdateTimeSlider();
        int left = 0;
        int right = 0;
        m_pChartView->GetMargins(left, right);
        const bool overBand = axisBand().adjusted(left, 0, left - right, 0).contains(m_ptMouse);
        m_pChartView->setCursor(overBand ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    if (m_pChartView->cursor().shape() == Qt::ClosedHandCursor)
        dragTo(m_ptMouse.x());
    if (m_bMarquee) {
        if (SelectRectSeries* rows = selection()) {
            double min = 0;
            double max = 0;
            m_pChartView->XAxis().GetRange(min, max);
            // The area is built anew on each move from the pressed and the current pixel, both
            // held inside the visible range. Converting the pressed pixel again is valid, because
            // dragTo() does not run for a press below the band. A leftward drag passes the larger
            // value first.
            rows->Clear();
            rows->SetArea(m_iMarqueeRow, qBound(min, axisValueAt(m_ptPress.x()), max), qBound(min, axisValueAt(m_ptMouse.x()), max));
        }
    }
    RepaintTimeSlider();
}

void MultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The two values needed below are copied, then the press state is cleared before the button is
    // tested. The release of any button therefore ends a drag or marquee, and the receivers of the
    // signals find the state already reset.
    const int pressX = m_ptPress.x();
    const bool armed = m_bPressArmed;
    m_bMarquee = false;
    m_bPressArmed = false;
    m_iPressOffset = 0;
    m_bMoving = false;
    m_ptPress = QPoint();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->pos();
    m_pChartView->setCursor(axisBand().contains(position) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // A press that was not armed, or a release outside the chart, ends here without a signal.
    if (!armed || !m_pChartView->GetChartRect().contains(position))
        return;
    clearMouseText();
    const int row = rowAt(position.y());
    const QVector<TimeRectSeries*> rows = records();
    if (row < 0 || row >= rows.size() || !rows.at(row)->ContainsY(position))
        return;
    const qint64 time = emittedTime(axisValueAt(position.x()));
    // The same x counts as a click, even if y moved. Both overloads are sent, the second one only
    // if the slider outlived the first.
    if (position.x() == pressX) {
        QPointer<MultiTimeSlider> self(this);
        Q_EMIT SignalMouseClick(time);
        if (self)
            Q_EMIT SignalMouseClick(row, time);
        return;
    }
    // The start uses the range saved at the press and the end uses the current one. After a
    // leftward drag the start is the later time; the row is the one under the release.
    const qint64 start = emittedTime(m_dPressMin + secondsAt(pressX, m_dPressMin, m_dPressMax));
    Q_EMIT SignalSelect(row, start, time);
}

void MultiTimeSlider::enterEvent(QEvent* event)
{
    TimeSlider::enterEvent(event);
    QPointer<MultiTimeSlider> self(this);
    Q_EMIT SignalMouseEnter();
    // The timer is touched only if the slider survived the signal; it then fires every 5 seconds
    // until the pointer leaves.
    if (self)
        m_pUpdateTimer->start(5000);
}

void MultiTimeSlider::leaveEvent(QEvent* event)
{
    TimeSlider::leaveEvent(event);
    clearMouseText();
    // Stopped before the signal, since the slider may be gone afterwards.
    m_pUpdateTimer->stop();
    QPointer<MultiTimeSlider> self(this);
    Q_EMIT SignalMouseLeave();
    if (!self)
        return;
    // Just the hover cursor is removed; a closed hand stays, so a drag that leaves the widget goes
    // on.
    if (m_pChartView->cursor().shape() == Qt::OpenHandCursor)
        m_pChartView->unsetCursor();
    RepaintTimeSlider();
}

} // namespace kelui
