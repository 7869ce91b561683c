/*
 * Computes a month grid on request from a few dates. The shown year and month give a reference
 * date and the column of the month's first day; GetDateForCell() and GetCellForDate() use both to
 * go from cell to date and back. data(), flags() and GetFormatForCell() then work from the cell's
 * date. The row arithmetic rests on m_iFirstRow, 1 with a header row and 0 without, so it must
 * change together with the header format. ShowMonth() and the setters for limits, header and first
 * weekday end in InternalUpdate(), while SetDate() and SetSelectedRange() emit SignalDateChanged.
 */
#include "Calendar/CalendarModel.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QTableView>

namespace kelui {

namespace {
    // Share 0 gives the first colour and 1 the second. The result is opaque, since alpha is not
    // carried over.
    QColor blend(const QColor& from, const QColor& to, qreal share)
    {
        return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share, from.greenF() + (to.greenF() - from.greenF()) * share,
            from.blueF() + (to.blueF() - from.blueF()) * share);
    }

    // A style sheet's colour sets every colour group alike, and its background the window colour too:
    // days that ignore clicks then looked like any other. They keep a look of their own.
    QBrush mutedText(const QPalette& palette, QPalette::ColorGroup group)
    {
        // In a disabled table the group is Disabled itself, so both colours are equal and the
        // blend below is used.
        const QColor disabled = palette.color(QPalette::Disabled, QPalette::Text);
        if (disabled != palette.color(group, QPalette::Text))
            return palette.brush(QPalette::Disabled, QPalette::Text);
        // Moves the text 60 percent of the way to its background: black on white becomes a grey of
        // 0.6 per channel.
        return blend(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base), 0.6);
    }

    QBrush outsideLimitsBackground(const QPalette& palette, QPalette::ColorGroup group)
    {
        if (palette.color(group, QPalette::Window) != palette.color(group, QPalette::Base))
            return palette.brush(group, QPalette::Window);
        // A slight tint of the text colour: a white base with black text gives 0.92 per channel.
        return blend(palette.color(group, QPalette::Base), palette.color(group, QPalette::Text), 0.08);
    }
}

// The first row of 1 has to agree with a header format other than NoHeader. The shown month and
// the range are read from m_dtSelected, which works because the class declares it before them.
CalendarModel::CalendarModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_iFirstRow(1)
    , m_dtSelected(QDate::currentDate())
    , m_dtMinimum(QDate::fromJulianDay(1))
    , m_dtMaximum(7999, 12, 31)
    , m_iShownYear(m_dtSelected.year())
    , m_iShownMonth(m_dtSelected.month())
    , m_eFirstDay(Qt::Sunday)
    , m_eHeaderFormat(struCalendarData::SingleLetterHeader)
    , m_bOtherDayShown(true)
    , m_dtBegin(m_dtSelected)
    , m_dtEnd(m_dtSelected)
{
}

// A cell has no children: a table that gave every cell a grid of its own would have no end.
int CalendarModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_iFirstRow + 6; }

int CalendarModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 7; }

Qt::DayOfWeek CalendarModel::GetDayOfWeekForColumn(int column) const
{
    if (column < 0 || column > 6)
        return Qt::Sunday;
    // Qt numbers the days from Monday 1 to Sunday 7. With Sunday first, column 1 gives 7 + 1 = 8,
    // which wraps to 1, Monday.
    int day = m_eFirstDay + column;
    if (day > 7)
        day -= 7;
    return Qt::DayOfWeek(day);
}

// The inverse of GetDayOfWeekForColumn(): with Sunday first, Wednesday gives 3 - 7 = -4, which
// wraps to column 3. A number that is no weekday gives -1.
int CalendarModel::GetColumnForDayOfWeek(Qt::DayOfWeek day) const
{
    if (day < 1 || day > 7)
        return -1;
    int column = day - m_eFirstDay;
    if (column < 0)
        column += 7;
    return column;
}

// The first day of the shown month that exists, or a null date when year and month name no real
// month. Callers test for null before any arithmetic.
QDate CalendarModel::GetReferenceDate() const
{
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_iShownYear, m_iShownMonth, day);
        if (date.isValid())
            return date;
    }
    return QDate();
}

// Steps back from the date's own column to that of day 1. For a Wednesday the 1st with Sunday
// first, (3 - 1 + 8) % 7 = 3. Adding 8 keeps the sum positive, as the smallest case is 0 - 6 + 8 =
// 2. Needs a valid date.
int CalendarModel::GetColumnForFirstOfMonth(const QDate& date) const
{
    return (GetColumnForDayOfWeek(Qt::DayOfWeek(date.dayOfWeek())) - (date.day() % 7) + 8) % 7;
}

QDate CalendarModel::GetDateForCell(int row, int column) const
{
    if (row < m_iFirstRow || row > m_iFirstRow + 5 || column < 0 || column > 6)
        return QDate();
    const QDate reference = GetReferenceDate();
    if (!reference.isValid())
        return QDate();
    const int firstColumn = GetColumnForFirstOfMonth(reference);
    // A month that begins in the first column is pushed down a row, so that every month shows
    // at least one day of the month before it.
    if (firstColumn == 0)
        row -= 1;
    // Days from the reference date to the cell. If the 1st is a Wednesday in column 3, the top
    // left cell gives 0 + 0 - 3 - 1 + 1 = -3, three days before the 1st.
    const int offset = 7 * (row - m_iFirstRow) + column - firstColumn - reference.day() + 1;
    const QDate date = reference.addDays(offset);
    // Comparing the month number alone is enough, since 42 cells cannot reach the same month of
    // another year.
    if (!m_bOtherDayShown && date.month() != m_iShownMonth)
        return QDate();
    return date;
}

// The inverse of GetDateForCell(), except that it ignores m_bOtherDayShown. Either pointer may be
// null when only the other value is wanted.
void CalendarModel::GetCellForDate(const QDate& date, int* row, int* column) const
{
    if (!row && !column)
        return;
    // Set first, so that each early return below already reports the date as not found.
    if (row)
        *row = -1;
    if (column)
        *column = -1;
    const QDate reference = GetReferenceDate();
    if (!reference.isValid())
        return;
    const int firstColumn = GetColumnForFirstOfMonth(reference);
    // Counts days from the first column of the week holding the 1st; earlier dates come out
    // negative.
    const qint64 position = reference.daysTo(date) + firstColumn + reference.day() - 1;
    qint64 cellColumn = position % 7;
    qint64 cellRow = position / 7;
    // C++ division rounds towards zero, so -1 gives column -1 in row 0. The correction makes it
    // column 6 of the row before.
    if (cellColumn < 0) {
        cellColumn += 7;
        cellRow -= 1;
    }
    // Matches the shift in GetDateForCell(). When the 1st is in column 0, the day before it has
    // position -1, becomes row -1, column 6, and lands in row 0 here.
    if (firstColumn == 0)
        cellRow += 1;
    if (cellRow < 0 || cellRow > 5 || cellColumn < 0 || cellColumn > 6)
        return;
    if (row)
        *row = int(cellRow) + m_iFirstRow;
    if (column)
        *column = int(cellColumn);
}

// Row and column are set together, so testing the row covers both.
QModelIndex CalendarModel::IndexForDate(const QDate& date) const
{
    int row = -1;
    int column = -1;
    GetCellForDate(date, &row, &column);
    return row < 0 ? QModelIndex() : index(row, column);
}

QString CalendarModel::GetDayName(Qt::DayOfWeek day) const
{
    if (m_eHeaderFormat != struCalendarData::SingleLetterHeader)
        return QString();
    const QLocale locale = m_pTableView ? m_pTableView->locale() : QLocale();
    const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
    // Where the standalone and the ordinary narrow name agree, only the first character is kept; a
    // differing standalone name is used whole.
    if (standalone == locale.dayName(day, QLocale::NarrowFormat))
        return standalone.left(1);
    return standalone;
}

// Builds the look in layers, where a later one overrides what an earlier one set: palette, header,
// weekday, single date, then limits and neighbouring months.
QTextCharFormat CalendarModel::GetFormatForCell(int row, int column) const
{
    QPalette::ColorGroup group = QPalette::Active;
    const QPalette palette = m_pTableView ? m_pTableView->palette() : QApplication::palette();
    if (m_pTableView) {
        if (!m_pTableView->isEnabled())
            group = QPalette::Disabled;
        else if (!m_pTableView->isActiveWindow())
            group = QPalette::Inactive;
    }

    QTextCharFormat format;
    format.setFont(m_pTableView ? m_pTableView->font() : QApplication::font());
    const bool header = IsHeaderCell(row);
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header)
        format.merge(m_fmtHeader);

    const Qt::DayOfWeek day = GetDayOfWeekForColumn(column);
    // Applies to header cells too, so a weekday's format colours its name as well as its days.
    if (m_mapDayFormats.contains(day))
        format.merge(m_mapDayFormats.value(day));

    if (!header) {
        const QDate date = GetDateForCell(row, column);
        // A date without an entry yields an empty format, and merging that changes nothing.
        format.merge(m_mapDateFormats.value(date));
        // A blank cell has a null date, which counts as before the minimum and outside the month.
        if (!date.isValid() || date < m_dtMinimum || date > m_dtMaximum)
            format.setBackground(outsideLimitsBackground(palette, group));
        // Set after the date's own format, so a mark's text colour does not show on days of a
        // neighbouring month; the limits' background likewise covers a mark's.
        if (!date.isValid() || date.month() != m_iShownMonth)
            format.setForeground(mutedText(palette, group));
    }
    return format;
}

// Each role is computed afresh from the cell's position, so a change of state needs only a signal
// to the view. Cells without a date show an empty text.
QVariant CalendarModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole: {
        if (IsHeaderCell(row) && column >= 0 && column <= 6)
            return GetDayName(GetDayOfWeekForColumn(column));
        const QDate date = GetDateForCell(row, column);
        return date.isValid() ? QString::number(date.day()) : QString();
    }
    case Qt::ToolTipRole:
        return GetFormatForCell(row, column).toolTip();
    case Qt::FontRole:
        return GetFormatForCell(row, column).font();
    case Qt::BackgroundRole:
        return GetFormatForCell(row, column).background().color();
    case Qt::ForegroundRole:
        return GetFormatForCell(row, column).foreground().color();
    default:
        return QVariant();
    }
}

bool CalendarModel::insertRows(int position, int count, const QModelIndex& parent)
{
    // The end row is inclusive: position 2 with count 3 announces rows 2 to 4.
    beginInsertRows(parent, position, position + count - 1);
    endInsertRows();
    return true;
}

bool CalendarModel::insertColumns(int position, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, position, position + count - 1);
    endInsertColumns();
    return true;
}

bool CalendarModel::removeRows(int position, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, position, position + count - 1);
    endRemoveRows();
    return true;
}

bool CalendarModel::removeColumns(int position, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, position, position + count - 1);
    endRemoveColumns();
    return true;
}

// Header and blank cells have a null date and so pass the limit test with the default flags.
Qt::ItemFlags CalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = GetDateForCell(index.row(), index.column());
    if (date.isValid() && (date < m_dtMinimum || date > m_dtMaximum))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

void CalendarModel::SetView(QTableView* view) { m_pTableView = view; }

void CalendarModel::SetDate(const QDate& date)
{
    // Compared before clamping: a date outside the limits is announced even when it clamps to the
    // date already selected.
    if (date == m_dtSelected)
        return;
    // A null date sorts before the minimum and so becomes the minimum. The month on show is left
    // as it is.
    m_dtSelected = date;
    if (m_dtSelected < m_dtMinimum)
        m_dtSelected = m_dtMinimum;
    else if (m_dtSelected > m_dtMaximum)
        m_dtSelected = m_dtMaximum;
    m_dtBegin = m_dtSelected;
    m_dtEnd = m_dtSelected;
    Q_EMIT SignalDateChanged(m_dtSelected, m_dtSelected);
}

// Takes both ends as given, neither sorted nor clamped, and leaves m_dtSelected alone.
void CalendarModel::SetSelectedRange(const QDate& begin, const QDate& end)
{
    if (begin == m_dtBegin && end == m_dtEnd)
        return;
    m_dtBegin = begin;
    m_dtEnd = end;
    Q_EMIT SignalDateChanged(begin, end);
}

// Nothing checks the month: an impossible one leaves GetReferenceDate() null and the day cells
// blank.
void CalendarModel::ShowMonth(int year, int month)
{
    if (year == m_iShownYear && month == m_iShownMonth)
        return;
    m_iShownYear = year;
    m_iShownMonth = month;
    InternalUpdate();
}

void CalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_dtMinimum)
        return;
    m_dtMinimum = date;
    // The other limit is dragged along so that minimum never exceeds maximum: with limits 1 to 31
    // March, a minimum of 10 April makes both 10 April. SetMaximumDate() mirrors this.
    if (m_dtMaximum < date)
        m_dtMaximum = date;
    if (m_dtSelected < date)
        m_dtSelected = date;
    InternalUpdate();
}

void CalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_dtMaximum)
        return;
    m_dtMaximum = date;
    if (m_dtMinimum > date)
        m_dtMinimum = date;
    if (m_dtSelected > date)
        m_dtSelected = date;
    InternalUpdate();
}

void CalendarModel::SetRange(const QDate& minimum, const QDate& maximum)
{
    m_dtMinimum = minimum;
    m_dtMaximum = maximum;
    // Must precede the clamping below, which relies on ordered limits.
    if (m_dtMinimum > m_dtMaximum)
        qSwap(m_dtMinimum, m_dtMaximum);
    if (m_dtSelected < m_dtMinimum)
        m_dtSelected = m_dtMinimum;
    if (m_dtSelected > m_dtMaximum)
        m_dtSelected = m_dtMaximum;
    InternalUpdate();
}

void CalendarModel::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_eHeaderFormat)
        return;
    const struCalendarData::HorizontalHeaderFormat old = m_eHeaderFormat;
    if (old == struCalendarData::NoHeader) {
        // rowCount() follows m_iFirstRow, so the change has to lie between the begin and end calls
        // for views to keep their row count in step.
        beginInsertRows(QModelIndex(), 0, 0);
        m_eHeaderFormat = format;
        m_iFirstRow = 1;
        endInsertRows();
    } else if (format == struCalendarData::NoHeader) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_eHeaderFormat = format;
        m_iFirstRow = 0;
        endRemoveRows();
    } else {
        // Only the texts of the header row differ here, so no row is announced.
        m_eHeaderFormat = format;
    }
    InternalUpdate();
}

void CalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (day == m_eFirstDay)
        return;
    m_eFirstDay = day;
    InternalUpdate();
}

// Reports the whole grid as changed; the last row is 6 with a header and 5 without. Row and column
// counts must already be settled, as the indexes are built from them.
void CalendarModel::InternalUpdate()
{
    Q_EMIT dataChanged(index(0, 0), index(m_iFirstRow + 5, 6));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, m_iFirstRow + 5);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 6);
}

}
