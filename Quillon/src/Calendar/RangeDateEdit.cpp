/*
 * Two read-only line edits that hold a begin and an end and let the user change them in a pop-up
 * range calendar. The button at the right end toggles the pop-up, which is given the stored range
 * before it is shown. Its change signals come back to one slot per field, and the public setter
 * runs through that same slot, so picked and programmed ranges get the same treatment: write the
 * text, compare with the stored range, store, then emit.
 */
#include "Calendar/RangeDateEdit.h"

#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/CalendarTimePopup.h"
#include "Dialogs/WarnDlg.h"
#include "InitGuiModule.h"

#include <QPixmap>
#include <QPointer>

namespace kelui {

// The end is copied from the begin, which relies on m_dtBegin being declared before m_dtEnd. Both
// start at today, but no text is written here.
RangeDateEdit::RangeDateEdit(QWidget* parent)
    : FancyLineEdit(parent)
    , m_pPopup(nullptr)
    , m_dtBegin(QDate::currentDate())
    , m_dtEnd(m_dtBegin)
    , m_bOpening(false)
{
    setReadOnly(true);
    SetButtonPixmap(Right, QPixmap(QStringLiteral(":/MovraDesk/ComboBox/Images/Public/Control/ComboBox/DateBox.png")));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    connect(this, &FancyLineEdit::SignalRightButtonClicked, this, &RangeDateEdit::OnShowCalendar);
}

void RangeDateEdit::OnShowCalendar()
{
    if (!m_pPopup) {
        // Built on the first press and kept as a child of the field, so the connection is made
        // only once.
        m_pPopup = new BeginEndCalendarTimePopup(false, this);
        connect(m_pPopup, &BeginEndCalendarWidget::SignalDateChanged, this, &RangeDateEdit::OnDateChanged);
    } else if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // The calendars report the dates they are given one by one, each as a range of one day; the
    // field does not follow those reports, or the stored range would be lost on opening.
    m_bOpening = true;
    m_pPopup->SetDate(m_dtBegin, m_dtEnd);
    m_bOpening = false;
    ShowPopupAtField(this, m_pPopup);
}

void RangeDateEdit::OnDateChanged(QDate begin, QDate end)
{
    if (m_bOpening)
        return;
    // The text is written before the comparison, so setting today's range on a new field still
    // fills in the text although nothing is emitted.
    setText(begin.toString(GetGuiDateFormat()) + QLatin1Char('-') + end.toString(GetGuiDateFormat()));
    if (begin == m_dtBegin && end == m_dtEnd)
        return;
    // Stored before the signal, so a receiver that calls GetDateRange() reads the new range, and
    // one that sets the same range again stops at the comparison above.
    m_dtBegin = begin;
    m_dtEnd = end;
    Q_EMIT SignalDateChanged(begin, end);
}

void RangeDateEdit::SetDateRange(const QDate& begin, const QDate& end) { OnDateChanged(begin, end); }

void RangeDateEdit::GetDateRange(QDate& begin, QDate& end) const
{
    begin = m_dtBegin;
    end = m_dtEnd;
}

RangeDateTimeEdit::RangeDateTimeEdit(QWidget* parent)
    : FancyLineEdit(parent)
    , m_pPopup(nullptr)
{
    setReadOnly(true);
    SetButtonPixmap(Right, QPixmap(QStringLiteral(":/kelui/ComboBox/Images/ComboBox/DateBox.png")));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    connect(this, &FancyLineEdit::SignalRightButtonClicked, this, &RangeDateTimeEdit::onShowCalendar);
    m_dtBegin = QDateTime::currentDateTime();
    m_dtEnd = m_dtBegin;
    // Created here rather than on the first press, because the mark and query methods below use
    // the pop-up without a null check.
    m_pPopup = new BeginEndCalendarTimePopup(true, this);
    connect(m_pPopup, &BeginEndCalendarWidget::SignalDateTimeChanged, this, &RangeDateTimeEdit::onDateTimeChanged);
    connect(m_pPopup, &BeginEndCalendarWidget::SignalDateChanged, this, &RangeDateTimeEdit::signalDateChanged);
    connect(m_pPopup, &BeginEndCalendarWidget::SignalYearMonthChanged, this, &RangeDateTimeEdit::signalYearMonthChanged);
}

void RangeDateTimeEdit::onShowCalendar()
{
    if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // The pop-up's changes are announced as the field's, and the owner may mark days now: a
    // receiver of either may delete the field.
    const QPointer<RangeDateTimeEdit> alive(this);
    m_pPopup->SetDateTime(m_dtBegin, m_dtEnd);
    // Emitted once the pop-up holds the range but before it is shown, so day marks set by a
    // receiver are in place when it appears.
    if (alive)
        Q_EMIT signalCalendarShow();
    if (alive)
        ShowPopupAtField(this, m_pPopup);
}

// With a begin on 1 March the last accepted end date is 7 March, whatever the times; 8 March is
// refused. A refusal returns before the text and the stored range change, so the next opening
// starts from the last accepted range.
void RangeDateTimeEdit::onDateTimeChanged(QDateTime begin, QDateTime end)
{
    // Only the dates count: the times of day play no part in the seven days.
    if (end.date() > begin.date().addDays(6)) {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("The time range out of 7 days."), this, false, false, false);
        return;
    }
    setText(begin.toString(GetGuiDateTimeFormat()) + QLatin1Char('-') + end.toString(GetGuiDateTimeFormat()));
    if (begin == m_dtBegin && end == m_dtEnd)
        return;
    m_dtBegin = begin;
    m_dtEnd = end;
    Q_EMIT signalDataTimeChanged(begin, end);
}

// The seven-day limit applies here too: a longer range shows the notification and leaves the field
// as it was.
void RangeDateTimeEdit::setDateTimeRange(const QDateTime& begin, const QDateTime& end) { onDateTimeChanged(begin, end); }

void RangeDateTimeEdit::getDateTimeRange(QDateTime& begin, QDateTime& end) const
{
    begin = m_dtBegin;
    end = m_dtEnd;
}

void RangeDateTimeEdit::clearBeginMark() { m_pPopup->ClearBeginMark(); }

void RangeDateTimeEdit::clearEndMark() { m_pPopup->ClearEndMark(); }

void RangeDateTimeEdit::setBeginCalendarDayMarkColor(const QDate& date, const QColor& color) { m_pPopup->SetBeginCalendarDayMarkColor(date, color); }

void RangeDateTimeEdit::setEndCalendarDayMarkColor(const QDate& date, const QColor& color) { m_pPopup->SetEndCalendarDayMarkColor(date, color); }

// Asks the pop-up's calendar, not the stored range; getDateTimeRange() gives the last accepted
// one.
QDate RangeDateTimeEdit::getSelectedBeginDate() const { return m_pPopup->GetSelectedBeginDate(); }

QDate RangeDateTimeEdit::getSelectedEndDate() const { return m_pPopup->GetSelectedEndDate(); }

int RangeDateTimeEdit::getBeginYearShown() const { return m_pPopup->GetBeginYearShown(); }

int RangeDateTimeEdit::getBeginMonthShown() const { return m_pPopup->GetBeginMonthShown(); }

int RangeDateTimeEdit::getEndYearShown() const { return m_pPopup->GetEndYearShown(); }

int RangeDateTimeEdit::getEndMonthShown() const { return m_pPopup->GetEndMonthShown(); }

}
