/*
 * Stacks a calendar, a time field and a button in one column and joins the two inputs into one
 * date-time when the button is pressed. The child widgets hold the live values; m_dtDateTime keeps
 * what SetDateTime was given and serves as the yardstick for what counts as a change. A click on
 * the time field asks for the pick grid, while a click in the calendar, a turned month, a press on
 * the panel or its hiding ends in OnHidePopupTimeWnd, so that a grid does not stay open over a
 * calendar in use.
 */
#include "Calendar/CalendarTimeWidget.h"

#include "Button/PushButton.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/TimeEdit.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace kelui {

// Plain pointers to the panel's children. Qt deletes the widgets through their parents, so
// deleting the Form frees none of them.
struct CalendarTimeWidget::Form {
    QGridLayout* gridLayout = nullptr;
    CalendarWidget* m_pCalendarWidget = nullptr;
    QFrame* m_pTimeBgFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label = nullptr;
    TimeEdit* m_pTimeEdit = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    PushButton* m_pConfirmBtn = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("CalendarTimeWidgetClassUi"));
        widget->resize(307, 198);
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(6);
        gridLayout->setVerticalSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 4);

        m_pCalendarWidget = new CalendarWidget(widget);
        m_pCalendarWidget->setObjectName(QStringLiteral("m_pCalendarWidget"));
        m_pCalendarWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        gridLayout->addWidget(m_pCalendarWidget, 0, 0);

        m_pTimeBgFrame = new QFrame(widget);
        m_pTimeBgFrame->setObjectName(QStringLiteral("m_pTimeBgFrame"));
        m_pTimeBgFrame->setFrameShape(QFrame::NoFrame);
        gridLayout_2 = new QGridLayout(m_pTimeBgFrame);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(6);
        gridLayout_2->setContentsMargins(2, 2, 2, 4);
        label = new QLabel(m_pTimeBgFrame);
        label->setObjectName(QStringLiteral("label"));
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        label->setMinimumWidth(50);
        gridLayout_2->addWidget(label, 0, 0);
        m_pTimeEdit = new TimeEdit(m_pTimeBgFrame);
        m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
        m_pTimeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        gridLayout_2->addWidget(m_pTimeEdit, 0, 1);
        gridLayout->addWidget(m_pTimeBgFrame, 1, 0);

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(6);
        // A margin of -1 counts as not set and leaves that side to Qt; the right side alone is
        // given a width.
        horizontalLayout_2->setContentsMargins(-1, -1, 2, -1);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_pConfirmBtn = new PushButton(widget);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setMinimumWidth(85);
        horizontalLayout_2->addWidget(m_pConfirmBtn);
        gridLayout->addLayout(horizontalLayout_2, 2, 0);

        label->setText(QCoreApplication::translate("CalendarTimeWidgetClassUi", "Time:"));
        m_pConfirmBtn->setText(QCoreApplication::translate("CalendarTimeWidgetClassUi", "Confirm"));
    }
};

CalendarTimeWidget::CalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_ui(new Form)
    , m_pHourPopup(nullptr)
    , m_pMinutePopup(nullptr)
{
    m_ui->setupUi(this);
    // The calendar has set itself to 191 pixels by now, so the panel becomes 191 wide and the 307
    // asked for in setupUi gives way.
    setFixedWidth(m_ui->m_pCalendarWidget->width());

    connect(m_ui->m_pCalendarWidget, &CalendarWidget::SignalYearMonthChanged, this, &CalendarTimeWidget::OnHidePopupTimeWnd);
    connect(m_ui->m_pCalendarWidget, &CalendarWidget::SignalClicked, this, &CalendarTimeWidget::OnHidePopupTimeWnd);
    connect(m_ui->m_pTimeEdit, &TimeEdit::signalClicked, this, &CalendarTimeWidget::OnClickedTimeEdit);
    // Qt calls slots in the order they were connected, so SignalDateChanged goes out before
    // SignalClickedConfirmBtn.
    connect(m_ui->m_pConfirmBtn, &QPushButton::clicked, this, &CalendarTimeWidget::OnClickedConfirmBtn);
    connect(m_ui->m_pConfirmBtn, &QPushButton::clicked, this, &CalendarTimeWidget::SignalClickedConfirmBtn);
}

// Defined here because the unique_ptr needs the complete Form to delete it.
CalendarTimeWidget::~CalendarTimeWidget() = default;

CalendarWidget* CalendarTimeWidget::GetCalendarWidget() const { return m_ui->m_pCalendarWidget; }

TimeEdit* CalendarTimeWidget::GetTimeEdit() const { return m_ui->m_pTimeEdit; }

PushButton* CalendarTimeWidget::GetConfirmButton() const { return m_ui->m_pConfirmBtn; }

// An invalid date leaves the calendar's selection as it was, since SetSelectedDate returns early
// on it.
void CalendarTimeWidget::SetDateTime(const QDateTime& dateTime)
{
    m_dtDateTime = dateTime;
    m_ui->m_pCalendarWidget->SetSelectedDate(dateTime.date());
    m_ui->m_pTimeEdit->setTime(dateTime.time());
}

void CalendarTimeWidget::SetDateRange(const QDate& minimum, const QDate& maximum) { m_ui->m_pCalendarWidget->SetDateRange(minimum, maximum); }

// Reads the child widgets, so it also gives edits that have not been confirmed.
void CalendarTimeWidget::GetDateTime(QDateTime& dateTime) const
{
    dateTime.setDate(m_ui->m_pCalendarWidget->GetSelectedDate());
    dateTime.setTime(m_ui->m_pTimeEdit->time());
}

void CalendarTimeWidget::OnClickedTimeEdit()
{
    if (!ShowTimePickGrid(m_ui->m_pTimeEdit, this, m_pHourPopup, m_pMinutePopup))
        OnHidePopupTimeWnd();
}

void CalendarTimeWidget::OnClickedConfirmBtn()
{
    // QDateTime compares moments, so an equal moment kept in another time spec does not count as a
    // change.
    const QDateTime chosen = LocalDateTime(m_ui->m_pCalendarWidget->GetSelectedDate(), m_ui->m_pTimeEdit->time());
    // The value last given stays: pressing Confirm again reports again.
    if (chosen != m_dtDateTime)
        Q_EMIT SignalDateChanged(chosen);
}

void CalendarTimeWidget::OnHidePopupTimeWnd()
{
    // Both pointers start null, and a month can be turned before a time grid was ever asked for.
    if (m_pMinutePopup)
        m_pMinutePopup->hide();
    if (m_pHourPopup)
        m_pHourPopup->hide();
}

// Gets presses that no child has accepted; clicks on calendar days are caught through the
// calendar's signals instead.
void CalendarTimeWidget::mousePressEvent(QMouseEvent* event)
{
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CalendarTimeWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    OnHidePopupTimeWnd();
}

}
