#include "Calendar/DateTimeEdit.h"

#include "Calendar/CalendarTimePopup.h"
#include "Core/CoreLogging.h"
#include "InitGuiModule.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace kelui {

namespace {

    // The field's text takes the presses on most of the field; they open the popup all the same.
    bool isPressOnText(const QAbstractSpinBox* field, const QObject* watched, const QEvent* event)
    {
        return watched == field->findChild<QLineEdit*>() && event->type() == QEvent::MouseButtonPress;
    }

}

ComplexCalendarTimePopup::ComplexCalendarTimePopup(QWidget* parent)
    : CalendarTimeWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &CalendarTimeWidget::SignalClickedConfirmBtn, this, &ComplexCalendarTimePopup::OnClickedConfirmBtn);
}

void ComplexCalendarTimePopup::OnClickedConfirmBtn() { hide(); }

void ComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    KeepArrowPressFromOwner(this, event);
    CalendarTimeWidget::mousePressEvent(event);
}

DateTimeEdit::DateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_pPopup(nullptr)
{
    init(true);
}

DateTimeEdit::DateTimeEdit(const QDateTime& dateTime, QWidget* parent)
    : QDateTimeEdit(dateTime, parent)
    , m_pPopup(nullptr)
{
    init(false);
}

DateTimeEdit::DateTimeEdit(const QDate& date, QWidget* parent)
    : QDateTimeEdit(date, parent)
    , m_pPopup(nullptr)
{
    init(false);
}

DateTimeEdit::DateTimeEdit(const QTime& time, QWidget* parent)
    : QDateTimeEdit(time, parent)
    , m_pPopup(nullptr)
{
    init(true);
}

DateTimeEdit::DateTimeEdit(const QVariant& value, QVariant::Type type, QWidget* parent)
    : QDateTimeEdit(value, type, parent)
    , m_pPopup(nullptr)
{
    init(type == QVariant::Time);
}

void DateTimeEdit::init(bool startToday)
{
    setCalendarPopup(true);
    lineEdit()->installEventFilter(this);
    // The toolkit's one date form, and the tool's language for whatever the field shows by its locale.
    setLocale(GetGuiLocale());
    setDisplayFormat(GetGuiDateTimeFormat());
    // Only a field made without a date starts at today; a date given is kept. A field made from a
    // time of day is held to one day by QDateTimeEdit: that limit goes first.
    if (startToday) {
        clearMinimumDateTime();
        clearMaximumDateTime();
        setDate(QDate::currentDate());
    }
}

bool DateTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (isPressOnText(this, watched, event)) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void DateTimeEdit::mousePressEvent(QMouseEvent*)
{
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    if (!m_pPopup) {
        m_pPopup = new ComplexCalendarTimePopup(this);
        connect(m_pPopup, &CalendarTimeWidget::SignalDateChanged, this, &QDateTimeEdit::setDateTime);
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    ShowPopupAtField(this, m_pPopup);
}

YearMonthDayEdit::YearMonthDayEdit(QWidget* parent)
    : QDateEdit(parent)
    , m_pPopup(nullptr)
{
    init();
}

YearMonthDayEdit::YearMonthDayEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date, parent)
    , m_pPopup(nullptr)
{
    init();
}

void YearMonthDayEdit::init()
{
    // Qt's default form is the locale's, with an English month name in a C locale.
    setLocale(GetGuiLocale());
    setDisplayFormat(GetGuiDateFormat());
    setCalendarPopup(true);
    lineEdit()->installEventFilter(this);
}

bool YearMonthDayEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (isPressOnText(this, watched, event)) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void YearMonthDayEdit::mousePressEvent(QMouseEvent*)
{
    if (!m_pPopup) {
        m_pPopup = new CalendarTimePopup(this);
        connect(m_pPopup, &CalendarTimePopup::newDateSelected, this, &QDateTimeEdit::setDate);
        connect(m_pPopup, &CalendarTimePopup::hidingCalendar, this, &QDateTimeEdit::setDate);
        connect(m_pPopup, &CalendarTimePopup::activated, this, &QDateTimeEdit::setDate);
        connect(m_pPopup, &CalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // The field's arrow keeps its pressed look until QDateTimeEdit's own reset runs; that slot
        // is private to Qt and reachable by name only.
        if (!connect(m_pPopup, SIGNAL(resetButton()), this, SLOT(_q_resetButton())))
            qCWarning(lcQuillonCore) << "YearMonthDayEdit: the field's arrow reset is not reachable";
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    ShowPopupAtField(this, m_pPopup);
}

DateEdit::DateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setLocale(GetGuiLocale());
    setDisplayFormat(GetGuiDateFormat());
}

}
