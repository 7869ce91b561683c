/*
 * Lets the user pick a begin and an end date, with times if wanted, and offers the same form as a
 * popup. Form builds the widgets and Init() connects them, after which the calendars and time
 * fields hold the live choice. m_dtBegin, m_dtEnd, m_tmBegin and m_tmEnd keep what SetDate() and
 * SetDateTime() last set, and a confirm click compares the choice with them before it emits a
 * result. The calendars' reports are passed on as this widget's signals, so code that selects a
 * date in a calendar checks a QPointer before touching members again.
 */
#include "Calendar/BeginEndCalendarWidget.h"

#include "Button/PushButton.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/TimeEdit.h"
#include "Dialogs/WarnDlg.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelui {

namespace {

    const QString MonthLabelFormat = QStringLiteral("yyyy.MM");

    // One column of the form: caption and month bar, calendar, time field.
    struct Column {
        // Plain pointers that own nothing: the widgets belong to their Qt parents, and each
        // pointer is null until build() has run.
        QVBoxLayout* verticalLayout = nullptr;
        QWidget* header = nullptr;
        QHBoxLayout* headerLayout = nullptr;
        QLabel* caption = nullptr;
        QFrame* navBarFrame = nullptr;
        QHBoxLayout* navBarLayout = nullptr;
        QToolButton* prevMonth = nullptr;
        QLabel* monthLabel = nullptr;
        QToolButton* nextMonth = nullptr;
        CalendarWidget* calendar = nullptr;
        QFrame* timeBgFrame = nullptr;
        QGridLayout* timeLayout = nullptr;
        QLabel* timeLabel = nullptr;
        TimeEdit* timeEdit = nullptr;

        // names: verticalLayout, header, headerLayout, caption, navBarFrame, navBarLayout, prev, month
        // label, next, calendar, time frame, time layout, time label, time edit.
        void build(QWidget* widget, const QStringList& names, const QString& captionText)
        {
            // Made without a parent; addLayout() in setupUi() hands it to the grid layout. The
            // names are read by position with at(), so the list must hold 14 entries in the order
            // given above.
            verticalLayout = new QVBoxLayout();
            verticalLayout->setObjectName(names.at(0));
            verticalLayout->setSpacing(0);
            header = new QWidget(widget);
            header->setObjectName(names.at(1));
            headerLayout = new QHBoxLayout(header);
            headerLayout->setObjectName(names.at(2));
            headerLayout->setSpacing(6);
            headerLayout->setContentsMargins(9, 0, 0, 0);
            caption = new QLabel(header);
            caption->setObjectName(names.at(3));
            caption->setMinimumSize(60, 24);
            caption->setText(captionText);
            headerLayout->addWidget(caption);
            navBarFrame = new QFrame(header);
            navBarFrame->setObjectName(names.at(4));
            // Minimum and maximum height are both 26, which fixes the bar's height while its width
            // stays free to follow the header.
            navBarFrame->setMinimumSize(0, 26);
            navBarFrame->setMaximumSize(16777215, 26);
            navBarFrame->setFrameShape(QFrame::NoFrame);
            navBarFrame->setFrameShadow(QFrame::Raised);
            navBarLayout = new QHBoxLayout(navBarFrame);
            navBarLayout->setObjectName(names.at(5));
            navBarLayout->setSpacing(0);
            navBarLayout->setContentsMargins(0, 0, 9, 0);
            prevMonth = new QToolButton(navBarFrame);
            prevMonth->setObjectName(names.at(6));
            prevMonth->setAutoRaise(true);
            prevMonth->setArrowType(Qt::LeftArrow);
            navBarLayout->addWidget(prevMonth);
            monthLabel = new QLabel(navBarFrame);
            monthLabel->setObjectName(names.at(7));
            monthLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            monthLabel->setMinimumWidth(30);
            monthLabel->setAlignment(Qt::AlignCenter);
            navBarLayout->addWidget(monthLabel);
            nextMonth = new QToolButton(navBarFrame);
            nextMonth->setObjectName(names.at(8));
            nextMonth->setAutoRaise(true);
            nextMonth->setArrowType(Qt::RightArrow);
            navBarLayout->addWidget(nextMonth);
            headerLayout->addWidget(navBarFrame);
            verticalLayout->addWidget(header);

            calendar = new CalendarWidget(widget);
            calendar->setObjectName(names.at(9));
            calendar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            verticalLayout->addWidget(calendar);

            timeBgFrame = new QFrame(widget);
            timeBgFrame->setObjectName(names.at(10));
            timeBgFrame->setFrameShape(QFrame::NoFrame);
            timeLayout = new QGridLayout(timeBgFrame);
            timeLayout->setObjectName(names.at(11));
            timeLayout->setSpacing(6);
            timeLayout->setContentsMargins(2, 2, 2, 4);
            timeLabel = new QLabel(timeBgFrame);
            timeLabel->setObjectName(names.at(12));
            timeLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
            timeLabel->setMinimumWidth(50);
            // The context string is part of the key under which translations are looked up, so it
            // must match the translation files, not the C++ class name.
            timeLabel->setText(QCoreApplication::translate("BeginEndCalendarWidgetClassUi", "Time:"));
            timeLayout->addWidget(timeLabel, 0, 0);
            timeEdit = new TimeEdit(timeBgFrame);
            timeEdit->setObjectName(names.at(13));
            timeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            timeLayout->addWidget(timeEdit, 0, 1);
            verticalLayout->addWidget(timeBgFrame);
        }
    };

}

// Destroying a Form deletes none of the widgets it points to; they go with the widget passed to
// setupUi().
struct BeginEndCalendarWidget::Form {
    QGridLayout* gridLayout = nullptr;
    Column begin;
    Column end;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* m_pLabelToday = nullptr;
    CommandButton* m_pConfirmBtn = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("BeginEndCalendarWidgetClassUi"));
        widget->resize(477, 304);
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        int left = 0;
        int right = 0;
        int bottom = 0;
        // Only the top margin changes to 0; the others are read first and written back, as
        // setContentsMargins() takes all four at once.
        gridLayout->getContentsMargins(&left, nullptr, &right, &bottom);
        gridLayout->setContentsMargins(left, 0, right, bottom);

        begin.build(widget,
            { QStringLiteral("verticalLayout"), QStringLiteral("m_pBeginHeader"), QStringLiteral("horizontalLayout_4"), QStringLiteral("label"),
                QStringLiteral("m_pNavBarFrame"), QStringLiteral("horizontalLayout"), QStringLiteral("m_pPrevMonthBegin"), QStringLiteral("m_pMonthLabelBegin"),
                QStringLiteral("m_pNextMonthBegin"), QStringLiteral("m_pBeginCalendarWidget"), QStringLiteral("m_pBeginTimeBgFrame"),
                QStringLiteral("gridLayout_2"), QStringLiteral("m_pBeginTimeLabel"), QStringLiteral("m_pBeginTimeEdit") },
            QCoreApplication::translate("BeginEndCalendarWidgetClassUi", "Begin"));
        gridLayout->addLayout(begin.verticalLayout, 0, 0);
        end.build(widget,
            { QStringLiteral("verticalLayout_2"), QStringLiteral("m_pEndHeader"), QStringLiteral("horizontalLayout_5"), QStringLiteral("label_2"),
                QStringLiteral("m_pNavBarFrame_2"), QStringLiteral("horizontalLayout_3"), QStringLiteral("m_pPrevMonthEnd"), QStringLiteral("m_pMonthLabelEnd"),
                QStringLiteral("m_pNextMonthEnd"), QStringLiteral("m_pEndCalendarWidget"), QStringLiteral("m_pEndTimeBgFrame"), QStringLiteral("gridLayout_3"),
                QStringLiteral("m_pEndTimeLabel"), QStringLiteral("m_pEndTimeEdit") },
            QCoreApplication::translate("BeginEndCalendarWidgetClassUi", "End"));
        gridLayout->addLayout(end.verticalLayout, 0, 1);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(6);
        // A margin of -1 is unset, which counts as 0 in a layout nested in another, so only the
        // right side gets space.
        horizontalLayout_2->setContentsMargins(-1, -1, 2, -1);
        m_pLabelToday = new QLabel(widget);
        m_pLabelToday->setObjectName(QStringLiteral("m_pLabelToday"));
        m_pLabelToday->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_pLabelToday->setMinimumSize(50, 24);
        m_pLabelToday->setMaximumHeight(24);
        horizontalLayout_2->addWidget(m_pLabelToday);
        m_pConfirmBtn = new CommandButton(widget);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setMinimumWidth(85);
        m_pConfirmBtn->setText(QCoreApplication::translate("BeginEndCalendarWidgetClassUi", "Confirm"));
        horizontalLayout_2->addWidget(m_pConfirmBtn);
        gridLayout->addLayout(horizontalLayout_2, 1, 0, 1, 2);
    }
};

BeginEndCalendarWidget::BeginEndCalendarWidget(QWidget* parent, Qt::WindowFlags flags)
    : BeginEndCalendarWidget(parent, false, flags)
{
}

BeginEndCalendarWidget::BeginEndCalendarWidget(QWidget* parent, bool withTime, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_bWithTime(withTime)
    , m_bTimeConnected(false)
    , m_pBeginHourPopup(nullptr)
    , m_pEndHourPopup(nullptr)
    , m_pBeginMinutePopup(nullptr)
    , m_pEndMinutePopup(nullptr)
{
    // Runs last, because Init() reads m_bWithTime and ConnectTimeFields() tests m_bTimeConnected.
    Init();
}

// Defaulted here, where Form is a complete type and m_ui can delete it.
BeginEndCalendarWidget::~BeginEndCalendarWidget() = default;

void BeginEndCalendarWidget::Init()
{
    m_ui.reset(new Form);
    m_ui->setupUi(this);
    // The width is fixed, so the later resize() calls change the height alone. Calendars 220 wide
    // give 470.
    setFixedWidth(2 * m_ui->begin.calendar->width() + 30);

    // Slots run in the order of connection: the choice is checked and its result emitted before
    // SignalClickedConfirmBtn. That signal does not depend on the outcome and follows a click that
    // changed nothing, too.
    connect(m_ui->m_pConfirmBtn, &QPushButton::clicked, this, &BeginEndCalendarWidget::OnClickedConfirmBtn);
    connect(m_ui->m_pConfirmBtn, &QPushButton::clicked, this, &BeginEndCalendarWidget::SignalClickedConfirmBtn);

    for (Column* column : { &m_ui->begin, &m_ui->end }) {
        column->calendar->SetHeaderVisible(false);
        connect(column->prevMonth, &QToolButton::clicked, this, &BeginEndCalendarWidget::OnPrevMonthClicked);
        connect(column->nextMonth, &QToolButton::clicked, this, &BeginEndCalendarWidget::OnNextMonthClicked);
        connect(column->calendar, &CalendarWidget::SignalDateChanged, this, &BeginEndCalendarWidget::OnDateChanged);
    }

    if (m_bWithTime) {
        ConnectTimeFields();
    } else {
        m_ui->begin.timeBgFrame->hide();
        m_ui->end.timeBgFrame->hide();
        // The form's height has room for the time fields: without them it would be an empty band.
        resize(width(), layout()->totalSizeHint().height());
    }

    // OnDateChanged() was connected first, so a receiver of the forwarded SignalDateChanged finds
    // the month label already updated. The same signal also carries the confirmed pair from
    // OnClickedConfirmBtn(), so receivers must expect it for a single pick in one calendar as
    // well.
    for (Column* column : { &m_ui->begin, &m_ui->end }) {
        connect(column->calendar, &CalendarWidget::SignalYearMonthChanged, this, &BeginEndCalendarWidget::SignalYearMonthChanged);
        connect(column->calendar, &CalendarWidget::SignalDateChanged, this, &BeginEndCalendarWidget::SignalDateChanged);
    }

    // The month labels name the months the calendars show from the start, not only after SetDate().
    for (Column* column : { &m_ui->begin, &m_ui->end })
        column->monthLabel->setText(QDate(column->calendar->GetYearShown(), column->calendar->GetMonthShown(), 1).toString(MonthLabelFormat));
    m_ui->m_pLabelToday->setText(LabelWithValue(tr("Today"), QDate::currentDate().toString(GetGuiDateFormat())));
}

void BeginEndCalendarWidget::ConnectTimeFields()
{
    // Made once: a second SetWithTime() would otherwise handle every click twice.
    if (m_bTimeConnected)
        return;
    m_bTimeConnected = true;
    for (Column* column : { &m_ui->begin, &m_ui->end }) {
        connect(column->timeEdit, &TimeEdit::signalClicked, this, &BeginEndCalendarWidget::OnClickedTimeEdit);
        // A click in either calendar, or a change of its month, closes the time grids of both
        // sides. A press that a calendar accepts does not reach mousePressEvent() below, so that
        // handler alone would not do.
        connect(column->calendar, &CalendarWidget::SignalClicked, this, &BeginEndCalendarWidget::OnHidePopupTimeWnd);
        connect(column->calendar, &CalendarWidget::SignalYearMonthChanged, this, &BeginEndCalendarWidget::OnHidePopupTimeWnd);
    }
}

void BeginEndCalendarWidget::SetWithTime()
{
    m_bWithTime = true;
    ConnectTimeFields();
    m_ui->begin.timeBgFrame->show();
    m_ui->end.timeBgFrame->show();
    // The frames are shown first because a layout leaves hidden widgets out of its size hint. The
    // height only grows: 260 with a hint of 300 becomes 300, while 340 stays.
    resize(width(), qMax(height(), layout()->totalSizeHint().height()));
}

void BeginEndCalendarWidget::SetDate(const QDate& begin, const QDate& end)
{
    // Copies: the calendars' reports may reach callers that change the arguments' sources.
    const QDate beginDate = begin;
    const QDate endDate = end;
    // The calendars' changes are announced as this widget's: a receiver may delete it.
    const QPointer<BeginEndCalendarWidget> alive(this);
    // The begin side is finished before the end side starts: a receiver called from here finds the
    // new begin date beside the old end date.
    m_dtBegin = beginDate;
    m_ui->begin.calendar->SetSelectedDate(beginDate);
    if (!alive)
        return;
    // An invalid date empties the label, because QDate::toString() then returns an empty string.
    m_ui->begin.monthLabel->setText(beginDate.toString(MonthLabelFormat));
    m_dtEnd = endDate;
    m_ui->end.calendar->SetSelectedDate(endDate);
    if (alive)
        m_ui->end.monthLabel->setText(endDate.toString(MonthLabelFormat));
}

void BeginEndCalendarWidget::SetDateTime(const QDateTime& begin, const QDateTime& end)
{
    const QDateTime beginValue = begin;
    const QDateTime endValue = end;
    const QPointer<BeginEndCalendarWidget> alive(this);
    // The dates go first, since this call may run receivers that delete the widget; the times are
    // set only once it is known to exist.
    SetDate(beginValue.date(), endValue.date());
    if (!alive)
        return;
    m_tmBegin = beginValue.time();
    m_ui->begin.timeEdit->setTime(m_tmBegin);
    m_tmEnd = endValue.time();
    m_ui->end.timeEdit->setTime(m_tmEnd);
}

void BeginEndCalendarWidget::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_ui->begin.calendar->SetDateRange(minimum, maximum);
    m_ui->end.calendar->SetDateRange(minimum, maximum);
}

// The times of day are dropped: a minimum of 15:00 puts no limit on the begin time field.
void BeginEndCalendarWidget::SetDateTimeRange(const QDateTime& minimum, const QDateTime& maximum) { SetDateRange(minimum.date(), maximum.date()); }

void BeginEndCalendarWidget::ClearBeginMark() { m_ui->begin.calendar->ClearAllDayMark(); }

void BeginEndCalendarWidget::ClearEndMark() { m_ui->end.calendar->ClearAllDayMark(); }

void BeginEndCalendarWidget::SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color) { m_ui->begin.calendar->SetDayMarkColor(date, color); }

void BeginEndCalendarWidget::SetEndCalendarDayMarkColor(const QDate& date, const QColor& color) { m_ui->end.calendar->SetDayMarkColor(date, color); }

// Returns the calendar's live selection, which may differ from m_dtBegin until SetDate() is called
// again.
QDate BeginEndCalendarWidget::GetSelectedBeginDate() const { return m_ui->begin.calendar->GetSelectedDate(); }

QDate BeginEndCalendarWidget::GetSelectedEndDate() const { return m_ui->end.calendar->GetSelectedDate(); }

int BeginEndCalendarWidget::GetBeginYearShown() const { return m_ui->begin.calendar->GetYearShown(); }

int BeginEndCalendarWidget::GetBeginMonthShown() const { return m_ui->begin.calendar->GetMonthShown(); }

int BeginEndCalendarWidget::GetEndYearShown() const { return m_ui->end.calendar->GetYearShown(); }

int BeginEndCalendarWidget::GetEndMonthShown() const { return m_ui->end.calendar->GetMonthShown(); }

void BeginEndCalendarWidget::OnClickedTimeEdit()
{
    // sender() is only set during a signal; a direct call would count as the end side.
    const bool beginSide = sender() == m_ui->begin.timeEdit;
    for (QWidget* other : { static_cast<QWidget*>(beginSide ? m_pEndHourPopup : m_pBeginHourPopup),
             static_cast<QWidget*>(beginSide ? m_pEndMinutePopup : m_pBeginMinutePopup) }) {
        if (other)
            other->hide();
    }
    TimeEdit* field = beginSide ? m_ui->begin.timeEdit : m_ui->end.timeEdit;
    if (!ShowTimePickGrid(field, this, beginSide ? m_pBeginHourPopup : m_pEndHourPopup, beginSide ? m_pBeginMinutePopup : m_pEndMinutePopup))
        OnHidePopupTimeWnd();
}

void BeginEndCalendarWidget::OnHidePopupTimeWnd()
{
    // The pointers start out null, so this also works before a time field was ever clicked, for
    // example from hideEvent().
    for (QWidget* grid : { static_cast<QWidget*>(m_pBeginMinutePopup), static_cast<QWidget*>(m_pEndMinutePopup), static_cast<QWidget*>(m_pBeginHourPopup),
             static_cast<QWidget*>(m_pEndHourPopup) }) {
        if (grid)
            grid->hide();
    }
}

void BeginEndCalendarWidget::OnClickedConfirmBtn()
{
    const QDate beginDate = m_ui->begin.calendar->GetSelectedDate();
    const QDate endDate = m_ui->end.calendar->GetSelectedDate();
    if (!m_bWithTime) {
        // An unchanged choice ends silently. Confirming does not move the reference dates, so a
        // second click on a changed pair emits again unless SetDate() was called in between.
        if (beginDate == m_dtBegin && endDate == m_dtEnd)
            return;
        // Equal dates are refused as well: without times the end must be at least one day later.
        if (beginDate >= endDate)
            InformationDlg::ShowInformationAtScreenRightBottom(tr("The start time should be earlier than the end time."), this, false, false, false);
        else
            Q_EMIT SignalDateChanged(beginDate, endDate);
        return;
    }
    const QTime beginTime = m_ui->begin.timeEdit->time();
    const QTime endTime = m_ui->end.timeEdit->time();
    if (beginDate == m_dtBegin && endDate == m_dtEnd && beginTime == m_tmBegin && endTime == m_tmEnd)
        return;
    const QDateTime begin = LocalDateTime(beginDate, beginTime);
    const QDateTime end = LocalDateTime(endDate, endTime);
    // With times the same day can serve: 08:00 to 09:00 passes, 08:00 to 08:00 is refused.
    if (begin >= end)
        InformationDlg::ShowInformationAtScreenRightBottom(tr("The start time should be earlier than the end time."), this, false, false, false);
    else
        Q_EMIT SignalDateTimeChanged(begin, end);
}

void BeginEndCalendarWidget::StepMonth(QObject* sender, int months)
{
    // Anything but the two begin arrows counts as the end side. The begin arrows move both
    // calendars, the end arrows only the end one.
    const bool beginSide = sender == m_ui->begin.prevMonth || sender == m_ui->begin.nextMonth;
    if (beginSide) {
        // The end calendar jumps along with the begin calendar.
        const QDate date = m_ui->begin.calendar->GetSelectedDate().addMonths(months);
        // Each calendar's change is announced as this widget's: a receiver may delete it.
        const QPointer<BeginEndCalendarWidget> alive(this);
        // Both calendars get the same date, counted from the begin side: with begin on the 10th
        // and end on the 20th of month 5, a step of 1 puts both on the 10th of month 6.
        for (Column* column : { &m_ui->begin, &m_ui->end }) {
            column->calendar->SetSelectedDate(date);
            if (!alive)
                return;
            column->monthLabel->setText(date.toString(MonthLabelFormat));
        }
        return;
    }
    // addMonths() falls back to the last day of a shorter month: the 31st of month 5 becomes the
    // 30th of month 6, and a step back then gives the 30th.
    const QDate date = m_ui->end.calendar->GetSelectedDate().addMonths(months);
    const QPointer<BeginEndCalendarWidget> alive(this);
    m_ui->end.calendar->SetSelectedDate(date);
    if (alive)
        m_ui->end.monthLabel->setText(date.toString(MonthLabelFormat));
}

void BeginEndCalendarWidget::OnPrevMonthClicked() { StepMonth(sender(), -1); }

void BeginEndCalendarWidget::OnNextMonthClicked() { StepMonth(sender(), 1); }

void BeginEndCalendarWidget::OnDateChanged(QDate first, QDate second)
{
    // The begin column takes the first date of the report and the end column the second. A call
    // from elsewhere changes neither label.
    if (sender() == m_ui->begin.calendar)
        m_ui->begin.monthLabel->setText(first.toString(MonthLabelFormat));
    else if (sender() == m_ui->end.calendar)
        m_ui->end.monthLabel->setText(second.toString(MonthLabelFormat));
}

void BeginEndCalendarWidget::mousePressEvent(QMouseEvent* event)
{
    // Reached by presses on the widget's own surface or passed up by a child that ignored them.
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void BeginEndCalendarWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    OnHidePopupTimeWnd();
}

BeginEndCalendarTimePopup::BeginEndCalendarTimePopup(bool withTime, QWidget* parent)
    : BeginEndCalendarWidget(parent, withTime, Qt::Popup)
{
    // Fonts and palette normally stop at a window; this attribute lets the popup take them from
    // its parent.
    setAttribute(Qt::WA_WindowPropagation);
    // Tied to the click and not to a result, so the popup also closes when the choice is unchanged
    // or refused.
    connect(this, &BeginEndCalendarWidget::SignalClickedConfirmBtn, this, &BeginEndCalendarTimePopup::OnClickedConfirmBtn);
}

void BeginEndCalendarTimePopup::OnClickedConfirmBtn() { hide(); }

void BeginEndCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    // A popup also receives presses made outside it. For a window geometry() is in screen
    // coordinates, hence the comparison with globalPos().
    if (!geometry().contains(event->globalPos())) {
        // Keeps Qt from sending the closing press on to the widget beneath, where it could reopen
        // the popup at once.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    BeginEndCalendarWidget::mousePressEvent(event);
}

}
