/*
 * Joins a model, a month grid and a navigation bar into one calendar. The model holds the selected
 * date, the range and the limits; the view holds cells, and Update carries the model's selection
 * over to them. Requests from the view and the buttons reach the slots at the end, which either
 * change the model's selection or, through UpdateCurrentPage, turn the page and leave the
 * selection alone. Signals go out in the middle of this work and a receiver may delete the
 * calendar, which is what the QPointer checks are for.
 */
#include "Calendar/CalendarWidget.h"

#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarView.h"
#include "InitGuiModule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace kelui {

struct CalendarWidget::Form {
    QGridLayout* gridLayout = nullptr;
    QFrame* m_pNavBarFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* m_pPrevMonth = nullptr;
    QLabel* m_pMonthLabel = nullptr;
    QToolButton* m_pNextMonth = nullptr;
    QToolButton* m_pPrevYear = nullptr;
    QLabel* m_pYearLabel = nullptr;
    QToolButton* m_pNextYear = nullptr;
    CalendarView* m_pView = nullptr;

    void setupUi(QFrame* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("CalendarWidgetUi"));
        widget->resize(191, 200);
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        widget->setMinimumSize(191, 200);
        widget->setMaximumSize(191, 200);
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setWindowTitle(QStringLiteral("Form"));
        widget->setAutoFillBackground(true);

        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        m_pNavBarFrame = new QFrame(widget);
        m_pNavBarFrame->setObjectName(QStringLiteral("m_pNavBarFrame"));
        m_pNavBarFrame->setMinimumSize(0, 26);
        m_pNavBarFrame->setMaximumSize(16777215, 26);
        m_pNavBarFrame->setFrameShape(QFrame::NoFrame);
        m_pNavBarFrame->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(m_pNavBarFrame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        // Only makes the button; the caller places it in the layout, so the order of the calls
        // below is the order on screen.
        auto navButton = [this](const char* name) {
            auto* button = new QToolButton(m_pNavBarFrame);
            button->setObjectName(QLatin1String(name));
            button->setAutoRaise(true);
            return button;
        };
        m_pPrevMonth = navButton("m_pPrevMonth");
        horizontalLayout->addWidget(m_pPrevMonth);
        m_pMonthLabel = new QLabel(m_pNavBarFrame);
        m_pMonthLabel->setObjectName(QStringLiteral("m_pMonthLabel"));
        m_pMonthLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_pMonthLabel->setMinimumWidth(30);
        m_pMonthLabel->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(m_pMonthLabel);
        m_pNextMonth = navButton("m_pNextMonth");
        horizontalLayout->addWidget(m_pNextMonth);
        horizontalLayout->addItem(new QSpacerItem(2, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
        m_pPrevYear = navButton("m_pPrevYear");
        horizontalLayout->addWidget(m_pPrevYear);
        m_pYearLabel = new QLabel(m_pNavBarFrame);
        m_pYearLabel->setObjectName(QStringLiteral("m_pYearLabel"));
        m_pYearLabel->setMinimumSize(30, 0);
        m_pYearLabel->setMaximumSize(30, 16777215);
        m_pYearLabel->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(m_pYearLabel);
        m_pNextYear = navButton("m_pNextYear");
        horizontalLayout->addWidget(m_pNextYear);
        gridLayout->addWidget(m_pNavBarFrame, 0, 0);

        m_pView = new CalendarView(widget);
        m_pView->setObjectName(QStringLiteral("m_pView"));
        // Without tracking, moves arrive only while a button is held, and the current cell could
        // not follow the mouse.
        m_pView->setMouseTracking(true);
        m_pView->setFrameShape(QFrame::NoFrame);
        m_pView->setFrameShadow(QFrame::Plain);
        m_pView->setLineWidth(0);
        m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gridLayout->addWidget(m_pView, 1, 0);
    }
};

CalendarDelegate::CalendarDelegate(CalendarWidget* parent)
    : QStyledItemDelegate(parent)
    , m_pCalendarWidget(parent)
{
    Q_ASSERT(parent);
}

// The base class draws first, so that marks and header texts from paintCell lie on top.
// initStyleOption fills a copy of the option with the index's own font, palette and text, which
// the option passed in does not carry yet.
void CalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cellOption(option);
    initStyleOption(&cellOption, index);
    if (m_pCalendarWidget)
        m_pCalendarWidget->paintCell(painter, cellOption, index);
}

CalendarWidget::CalendarWidget(QWidget* parent)
    : QFrame(parent)
    , m_ui(new Form)
    , m_pModel(nullptr)
{
    m_ui->setupUi(this);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    // Set before the label is written, which takes its month name from locale().
    setLocale(GetGuiLocale());

    m_pModel = new CalendarModel(this);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->m_mapDayFormats.insert(Qt::Saturday, weekend);
    m_pModel->m_mapDayFormats.insert(Qt::Sunday, weekend);

    CalendarView* view = m_ui->m_pView;
    // Gives the view the selection model that Update below works on.
    view->setModel(m_pModel);
    m_pModel->SetView(view);

    // The style's minimum would widen the columns past the calendar's fixed width.
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Seven columns of 27 pixels take 189 of the fixed width of 191.
    view->horizontalHeader()->setDefaultSectionSize(27);
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        view->horizontalHeader()->resizeSection(column, 27);
    view->horizontalHeader()->setSectionsClickable(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->setSectionsClickable(false);

    // setItemDelegate takes no ownership; the calendar as parent deletes the delegate.
    view->setItemDelegate(new CalendarDelegate(this));

    Update();
    UpdateYearMonthLabel();
    // Focus given to the calendar goes to the grid, where cursor keys are handled.
    setFocusProxy(view);

    connect(m_pModel, &CalendarModel::SignalDateChanged, this, &CalendarWidget::SignalDateChanged);
    connect(view, &CalendarView::SignalShowDate, this, &CalendarWidget::OnShowDate);
    connect(view, &CalendarView::SignalChangeDate, this, &CalendarWidget::OnChangeDate);
    connect(view, &CalendarView::SignalClicked, this, &CalendarWidget::SignalClicked);
    connect(view, &CalendarView::SignalSelectDate, this, &CalendarWidget::OnSelectDate);
    connect(view, &CalendarView::SignalEnterCalendar, this, &CalendarWidget::SignalEnterCalendar);
    connect(m_ui->m_pPrevMonth, &QToolButton::clicked, this, &CalendarWidget::OnPrevMonthClicked);
    connect(m_ui->m_pNextMonth, &QToolButton::clicked, this, &CalendarWidget::OnNextMonthClicked);
    connect(m_ui->m_pPrevYear, &QToolButton::clicked, this, &CalendarWidget::OnPrevYearClicked);
    connect(m_ui->m_pNextYear, &QToolButton::clicked, this, &CalendarWidget::OnNextYearClicked);

    SetHorizontalHeaderFormat(struCalendarData::SingleLetterHeader);
    // Ends the NoSelection the view starts with, in which it asks for no dates on a click.
    SetSelectionMode(SingleSelection);
    SetOtherDayShown(true);
    // The system's habit decides the first column, whatever language the toolkit speaks.
    SetFirstDayOfWeek(QLocale::system().firstDayOfWeek());
    UpdateButtonIcons();
    UpdateBtnState();
}

CalendarWidget::~CalendarWidget() = default;

QDate CalendarWidget::GetSelectedDate() const { return m_pModel->GetSelectedDate(); }

void CalendarWidget::GetSelectedDate(QDate& begin, QDate& end) const
{
    begin = m_pModel->GetRangeBegin();
    end = m_pModel->GetRangeEnd();
}

// Does nothing for an invalid date or for one that is both selected and current. Being selected is
// not enough: the current cell moves without the selection when the mouse hovers or a page is
// turned, and this call brings it back.
void CalendarWidget::SetSelectedDate(const QDate& date)
{
    if (!date.isValid() || (date == m_pModel->GetSelectedDate() && date == GetCurrentDate()))
        return;
    // The model's change is announced as the calendar's own: a receiver may delete the calendar.
    const QPointer<CalendarWidget> alive(this);
    m_pModel->SetDate(date);
    if (!alive)
        return;
    Update();
    // The page follows the date the model now holds, not the argument.
    const QDate selected = m_pModel->GetSelectedDate();
    if (ShowYearMonth(selected.year(), selected.month()))
        Q_EMIT SignalSelectionChanged();
}

// Sets the begin as the selected date first and the range after it; both steps can notify a
// receiver, so each is followed by a check. The page then goes to the selected date. No
// SignalSelectionChanged is sent from here.
void CalendarWidget::SetSelectedDate(const QDate& begin, const QDate& end)
{
    if (!begin.isValid() || !end.isValid() || (begin == m_pModel->GetRangeBegin() && end == m_pModel->GetRangeEnd()))
        return;
    const QPointer<CalendarWidget> alive(this);
    m_pModel->SetDate(begin);
    if (!alive)
        return;
    m_pModel->SetSelectedRange(begin, end);
    if (!alive)
        return;
    Update();
    const QDate selected = m_pModel->GetSelectedDate();
    ShowYearMonth(selected.year(), selected.month());
}

int CalendarWidget::GetYearShown() const { return m_pModel->GetShownYear(); }

int CalendarWidget::GetMonthShown() const { return m_pModel->GetShownMonth(); }

// Turns to the month and keeps the day of the current cell where it can: from 31 March to April
// gives min(31, 30) = 30. The day is read first, because turning the page can move the current
// cell. For an impossible month daysInMonth() is 0, which max raises to 1.
void CalendarWidget::SetCurrentYearMonth(int year, int month)
{
    const QDate current = GetCurrentDate();
    int day = current.isValid() ? current.day() : 1;
    const int days = QDate(year, month, 1).daysInMonth();
    day = std::min(day, std::max(days, 1));
    if (!ShowYearMonth(year, month))
        return;
    const QModelIndex cell = m_pModel->IndexForDate(QDate(year, month, day));
    if (cell.isValid())
        m_ui->m_pView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

// Counts from the shown month, while the button's slot counts from the current day.
void CalendarWidget::ShowNextMonth()
{
    const int year = GetYearShown();
    const int month = GetMonthShown();
    if (month == 12)
        SetCurrentYearMonth(year + 1, 1);
    else
        SetCurrentYearMonth(year, month + 1);
}

void CalendarWidget::ShowPreviousMonth()
{
    const int year = GetYearShown();
    const int month = GetMonthShown();
    if (month == 1)
        SetCurrentYearMonth(year - 1, 12);
    else
        SetCurrentYearMonth(year, month - 1);
}

// The day is shortened here too: with 29 February 2024 current, this makes 28 February 2025
// current.
void CalendarWidget::ShowNextYear() { SetCurrentYearMonth(GetYearShown() + 1, GetMonthShown()); }

void CalendarWidget::ShowPreviousYear() { SetCurrentYearMonth(GetYearShown() - 1, GetMonthShown()); }

QDate CalendarWidget::GetMinimumDate() const { return m_pModel->GetMinimumDate(); }

QDate CalendarWidget::GetMaximumDate() const { return m_pModel->GetMaximumDate(); }

// Runs after the model has new limits, which may have moved the selected date. The buttons are set
// in either case; highlight, page and signal follow only when the selection differs from
// selectedBefore, which the caller must read before it changes the limits.
void CalendarWidget::AfterLimitChange(const QDate& selectedBefore)
{
    UpdateBtnState();
    const QDate selected = m_pModel->GetSelectedDate();
    if (selected == selectedBefore)
        return;
    Update();
    if (ShowYearMonth(selected.year(), selected.month()))
        Q_EMIT SignalSelectionChanged();
}

void CalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->GetMinimumDate())
        return;
    const QDate before = m_pModel->GetSelectedDate();
    m_pModel->SetMinimumDate(date);
    AfterLimitChange(before);
}

void CalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->GetMaximumDate())
        return;
    const QDate before = m_pModel->GetSelectedDate();
    m_pModel->SetMaximumDate(date);
    AfterLimitChange(before);
}

// Hands over both limits in one step, so that the selection is compared and announced once and not
// for a passing mix of old and new limits.
void CalendarWidget::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    if (!minimum.isValid() || !maximum.isValid() || (minimum == m_pModel->GetMinimumDate() && maximum == m_pModel->GetMaximumDate()))
        return;
    const QDate before = m_pModel->GetSelectedDate();
    m_pModel->SetRange(minimum, maximum);
    AfterLimitChange(before);
}

void CalendarWidget::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_pModel->GetHorizontalHeaderFormat())
        return;
    m_pModel->SetHorizontalHeaderFormat(format);
    RefreshFormats();
}

struCalendarData::HorizontalHeaderFormat CalendarWidget::GetHorizontalHeaderFormat() const { return m_pModel->GetHorizontalHeaderFormat(); }

void CalendarWidget::SetOtherDayShown(bool shown)
{
    if (shown == m_pModel->IsOtherDayShown())
        return;
    m_pModel->SetOtherDayShown(shown);
    m_ui->m_pView->viewport()->update();
}

void CalendarWidget::SetSelectionMode(SelectionMode mode)
{
    // The cast needs SelectionMode to have the same values as the enum of QAbstractItemView.
    m_ui->m_pView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    Update();
}

CalendarWidget::SelectionMode CalendarWidget::GetSelectionMode() const { return SelectionMode(m_ui->m_pView->selectionMode()); }

void CalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_pModel->GetFirstColumnDay())
        return;
    // The highlight belongs to cells, not dates: once the columns stand for other days it has to
    // be placed again.
    m_pModel->SetFirstColumnDay(day);
    Update();
}

Qt::DayOfWeek CalendarWidget::GetFirstDayOfWeek() const { return m_pModel->GetFirstColumnDay(); }

// Repaints the cells and lets the layout ask for the size again, since a format can change the
// font.
void CalendarWidget::RefreshFormats()
{
    m_ui->m_pView->viewport()->update();
    m_ui->m_pView->updateGeometry();
}

QTextCharFormat CalendarWidget::GetHeaderTextFormat() const { return m_pModel->m_fmtHeader; }

void CalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->m_fmtHeader = format;
    RefreshFormats();
}

QTextCharFormat CalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek day) const { return m_pModel->m_mapDayFormats.value(day); }

void CalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format)
{
    m_pModel->m_mapDayFormats[day] = format;
    RefreshFormats();
}

QMap<QDate, QTextCharFormat> CalendarWidget::GetDateTextFormat() const { return m_pModel->m_mapDateFormats; }

QTextCharFormat CalendarWidget::GetDateTextFormat(const QDate& date) const { return m_pModel->m_mapDateFormats.value(date); }

// A null date stands for all dates and drops every format set for a date.
void CalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    if (date.isNull())
        m_pModel->m_mapDateFormats.clear();
    else
        m_pModel->m_mapDateFormats[date] = format;
    RefreshFormats();
}

// Removing the old mark first keeps at most one mark for a date, so GetColorByTickType can stop at
// the first match.
void CalendarWidget::SetDayMarkColor(const QDate& date, const QColor& color)
{
    RemoveDayMark(date);
    m_vecDayMark.push_back({ date, color });
    UpdateCell(date);
}

// A date without a mark gives an invalid colour, which paintCell takes as nothing to draw.
QColor CalendarWidget::GetColorByTickType(const QDate& date) const
{
    const auto mark = std::find_if(m_vecDayMark.cbegin(), m_vecDayMark.cend(), [&date](const DayMark& each) { return each.date == date; });
    return mark == m_vecDayMark.cend() ? QColor() : mark->color;
}

void CalendarWidget::RemoveDayMark(const QDate& date)
{
    m_vecDayMark.erase(
        std::remove_if(m_vecDayMark.begin(), m_vecDayMark.end(), [&date](const DayMark& each) { return each.date == date; }), m_vecDayMark.end());
    UpdateCell(date);
}

void CalendarWidget::RemoveAllDayMarkByColor(const QColor& color)
{
    m_vecDayMark.erase(
        std::remove_if(m_vecDayMark.begin(), m_vecDayMark.end(), [&color](const DayMark& each) { return each.color == color; }), m_vecDayMark.end());
    m_ui->m_pView->viewport()->update();
}

void CalendarWidget::ClearAllDayMark()
{
    m_vecDayMark.clear();
    m_ui->m_pView->viewport()->update();
}

// isVisible() also depends on the parents, so this is false while the calendar itself is hidden.
bool CalendarWidget::IsHeaderVisible() const { return m_ui->m_pNavBarFrame->isVisible(); }

void CalendarWidget::SetHeaderVisible(bool visible)
{
    m_ui->m_pNavBarFrame->setVisible(visible);
    updateGeometry();
}

// Draws over what the delegate has painted: a mark in the corner of a marked day, then, in the
// header row alone, the background picture and the weekday name.
void CalendarWidget::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    const QColor mark = GetColorByTickType(m_pModel->GetDateForCell(index.row(), index.column()));
    if (mark.isValid()) {
        // The legs are a third of the shorter side: a cell of 27 by 24 gets a triangle of 24 / 3 =
        // 8 pixels in its lower right corner.
        const int leg = std::min(rect.width(), rect.height()) / 3;
        const QPolygon triangle({ QPoint(rect.right(), rect.bottom()), QPoint(rect.right(), rect.bottom() - leg), QPoint(rect.right() - leg, rect.bottom()) });
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(mark, Qt::SolidPattern));
        painter->drawPolygon(triangle);
        painter->restore();
    }

    if (m_pModel->GetHorizontalHeaderFormat() == struCalendarData::NoHeader || index.row() != 0)
        return;
    const int lastColumn = m_pModel->columnCount() - 1;
    const QPixmap& pixmap = index.column() == 0 ? m_pixLeftWeek : (index.column() == lastColumn ? m_pixRightWeek : m_pixMidWeek);
    if (!pixmap.isNull())
        painter->drawPixmap(rect, pixmap);
    // The picture may have covered the text drawn by the base delegate, so it is drawn again on
    // top.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    QPalette::ColorGroup group = QPalette::Active;
    if (!(option.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (!(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    QRect textRect = rect;
    if (option.state & QStyle::State_Editing) {
        painter->setPen(option.palette.color(group, QPalette::Text));
        // drawRect with a thin pen reaches one pixel past width and height; the shorter rectangle
        // stays within the cell.
        textRect.adjust(0, 0, -1, -1);
        painter->drawRect(textRect);
    } else {
        painter->setPen(option.palette.color(group, (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    }
    painter->setFont(option.font);
    painter->drawText(textRect, Qt::AlignCenter, text);
    painter->restore();
}

QDate CalendarWidget::GetCurrentDate() const
{
    const QModelIndex current = m_ui->m_pView->currentIndex();
    return m_pModel->GetDateForCell(current.row(), current.column());
}

// Places the view's highlight according to the model. It has to run after the selection, the page
// or the column order changes, as the highlighted cells do not follow by themselves.
void CalendarWidget::Update()
{
    CalendarView* view = m_ui->m_pView;
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection)
        return;
    // Not clear(): that drops the current cell as well, and paging goes on from the current cell.
    selection->clearSelection();
    // Outside MultiSelection one cell is lit, NoSelection included. If the selected day is not in
    // the grid, nothing is lit and the current cell stays where it was.
    if (GetSelectionMode() != MultiSelection) {
        const QModelIndex cell = m_pModel->IndexForDate(m_pModel->GetSelectedDate());
        if (cell.isValid())
            selection->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
        return;
    }
    // Only the days the grid shows can be highlighted (at most a week before the 1st and six
    // weeks from it): the walk is kept to them, however long the range.
    const QDate reference = m_pModel->GetReferenceDate();
    // For May the reference is 1 May, so a range over the whole year is walked from 24 April to 12
    // June, 50 days. The last day found becomes the current cell.
    const QDate begin = std::max(m_pModel->GetRangeBegin(), reference.addDays(-7));
    const QDate end = std::min(m_pModel->GetRangeEnd(), reference.addDays(42));
    for (QDate date = begin; date.isValid() && date <= end; date = date.addDays(1)) {
        const QModelIndex cell = m_pModel->IndexForDate(date);
        if (cell.isValid())
            selection->setCurrentIndex(cell, QItemSelectionModel::Select);
    }
}

void CalendarWidget::UpdateCell(const QDate& date)
{
    // A hidden calendar needs no update, as it is painted in full when shown.
    if (!date.isValid() || !isVisible())
        return;
    const QModelIndex cell = m_pModel->IndexForDate(date);
    if (cell.isValid())
        m_ui->m_pView->viewport()->update(m_ui->m_pView->visualRect(cell));
}

void CalendarWidget::UpdateCells()
{
    if (isVisible())
        m_ui->m_pView->viewport()->update();
}

void CalendarWidget::UpdateButtonIcons()
{
    // A right-to-left layout mirrors the bar, so the previous buttons stand on the other side and
    // need the other arrow.
    const bool rightToLeft = isRightToLeft();
    const QIcon left = style()->standardIcon(rightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft, nullptr, this);
    const QIcon right = style()->standardIcon(rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight, nullptr, this);
    m_ui->m_pPrevMonth->setIcon(left);
    m_ui->m_pPrevYear->setIcon(left);
    m_ui->m_pNextMonth->setIcon(right);
    m_ui->m_pNextYear->setIcon(right);
}

// Closes a direction only when the limit's own month is shown. With a minimum of 15 March 2020 and
// May 2020 shown, the previous year button stays on; its target in May 2019 is moved by
// UpdateCurrentPage to 15 March 2020.
void CalendarWidget::UpdateBtnState()
{
    const int year = GetYearShown();
    const int month = GetMonthShown();
    const QDate minimum = GetMinimumDate();
    const QDate maximum = GetMaximumDate();
    const bool atMinimum = minimum.year() == year && minimum.month() == month;
    const bool atMaximum = maximum.year() == year && maximum.month() == month;
    m_ui->m_pPrevMonth->setEnabled(!atMinimum);
    m_ui->m_pPrevYear->setEnabled(!atMinimum);
    m_ui->m_pNextMonth->setEnabled(!atMaximum);
    m_ui->m_pNextYear->setEnabled(!atMaximum);
}

QDate CalendarWidget::pagingDate() const
{
    // Without a current day (a header or blank cell), paging goes on from the shown month.
    const QDate current = GetCurrentDate();
    return current.isValid() ? current : m_pModel->GetReferenceDate();
}

// Turns the page and the current cell to the date, moved inside the limits, and leaves the
// selected date alone. NoUpdate keeps the highlight from following the current cell.
void CalendarWidget::UpdateCurrentPage(const QDate& date)
{
    if (!date.isValid())
        return;
    QDate shown = date;
    if (shown < GetMinimumDate())
        shown = GetMinimumDate();
    else if (shown > GetMaximumDate())
        shown = GetMaximumDate();
    if (!ShowYearMonth(shown.year(), shown.month()))
        return;
    const QModelIndex cell = m_pModel->IndexForDate(shown);
    if (cell.isValid())
        m_ui->m_pView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

// Returns false only if a receiver of SignalYearMonthChanged has deleted the calendar; the caller
// must then return without touching a member. For the month already shown it returns true at once,
// without a signal or an Update, so a caller that changed the selection has to call Update itself.
bool CalendarWidget::ShowYearMonth(int year, int month)
{
    if (year == GetYearShown() && month == GetMonthShown())
        return true;
    m_pModel->ShowMonth(year, month);
    // Model and label show the new month before the signal, so a receiver reads the new page;
    // highlight and buttons follow after it.
    UpdateYearMonthLabel();
    const QPointer<CalendarWidget> alive(this);
    Q_EMIT SignalYearMonthChanged(year, month);
    if (!alive)
        return false;
    m_ui->m_pView->UpdateViewGeometries();
    Update();
    UpdateBtnState();
    return true;
}

void CalendarWidget::UpdateYearMonthLabel()
{
    // The standalone name is the form for a month without a day, which differs in some languages.
    m_ui->m_pMonthLabel->setText(locale().standaloneMonthName(GetMonthShown(), QLocale::LongFormat));
    m_ui->m_pYearLabel->setText(QString::number(GetYearShown()));
}

void CalendarWidget::OnShowDate(QDate date) { UpdateCurrentPage(date); }

// Acts on a clicked day or a cursor key. For Right on 31 May the model is given 1 June,
// ShowYearMonth turns the page and reports it, and SignalSelectionChanged comes last. With
// bMultiSelectedDate true the highlight is placed again even for an unchanged date, so that a
// click on the selected day also redraws a range that was lit.
void CalendarWidget::OnChangeDate(QDate date, bool bMultiSelectedDate)
{
    const QDate before = m_pModel->GetSelectedDate();
    const QPointer<CalendarWidget> alive(this);
    m_pModel->SetDate(date);
    if (!alive)
        return;
    const QDate selected = m_pModel->GetSelectedDate();
    if (!ShowYearMonth(selected.year(), selected.month()))
        return;
    if (selected != before || bMultiSelectedDate) {
        Update();
        Q_EMIT SignalSelectionChanged();
    }
}

void CalendarWidget::OnSelectDate(QDate dtBegin, QDate dtEnd)
{
    const QPointer<CalendarWidget> alive(this);
    m_pModel->SetSelectedRange(dtBegin, dtEnd);
    if (alive)
        Update();
}

// addMonths shortens the day: from 31 May this goes to 30 April, and since 30 April is then
// current, the next month button leads on to 30 May.
void CalendarWidget::OnPrevMonthClicked() { UpdateCurrentPage(pagingDate().addMonths(-1)); }

void CalendarWidget::OnNextMonthClicked() { UpdateCurrentPage(pagingDate().addMonths(1)); }

void CalendarWidget::OnPrevYearClicked() { UpdateCurrentPage(pagingDate().addYears(-1)); }

void CalendarWidget::OnNextYearClicked() { UpdateCurrentPage(pagingDate().addYears(1)); }

}
