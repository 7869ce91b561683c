#ifndef QUILLON_CALENDAR_DATETIMEEDIT_H
#define QUILLON_CALENDAR_DATETIMEEDIT_H

#include "quillon_export.h"

#include "Calendar/CalendarTimeWidget.h"

#include <QDateEdit>
#include <QDateTimeEdit>

namespace kelui {

class CalendarTimePopup;

/** The calendar with time as a popup window that hides on Confirm and on a press outside it. Exported for the toolkit's tests. */
class QUILLON_EXPORT ComplexCalendarTimePopup : public CalendarTimeWidget {
    Q_OBJECT

public:
    explicit ComplexCalendarTimePopup(QWidget* parent = nullptr);

public Q_SLOTS:
    void OnClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/**
 * A date-time field in the toolkit's date form (GetGuiDateTimeFormat()), whose every mouse press
 * opens a calendar with a time field and a Confirm button below it (or above it where the screen
 * has no room below); Confirm
 * sets the field when the value changed. A press never steps the value. Fields made from nothing
 * or from a time of day start at today; fields given a date keep it.
 */
class QUILLON_EXPORT DateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit DateTimeEdit(QWidget* parent = nullptr);
    explicit DateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    explicit DateTimeEdit(const QDate& date, QWidget* parent = nullptr);
    explicit DateTimeEdit(const QTime& time, QWidget* parent = nullptr);
    DateTimeEdit(const QVariant& value, QVariant::Type type, QWidget* parent = nullptr);

    /** The popup, null until the first press. */
    ComplexCalendarTimePopup* GetPopup() const { return m_pPopup; }

    /** A press on the field's text counts as a press on the field. */
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void init(bool startToday);

    ComplexCalendarTimePopup* m_pPopup;
};

/** A date field in the toolkit's date form whose mouse press opens the toolkit's popup month calendar. */
class QUILLON_EXPORT YearMonthDayEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit YearMonthDayEdit(QWidget* parent = nullptr);
    explicit YearMonthDayEdit(const QDate& date, QWidget* parent = nullptr);

    /** The popup, null until the first press. */
    kelui::CalendarTimePopup* GetPopup() const { return m_pPopup; }

    /** A press on the field's text counts as a press on the field. */
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void init();

    kelui::CalendarTimePopup* m_pPopup;
};

/** A plain date field in the toolkit's date form. */
class QUILLON_EXPORT DateEdit : public QDateEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);
};

}

#endif
