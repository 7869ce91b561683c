#ifndef QUILLON_CALENDAR_TIMEEDIT_H
#define QUILLON_CALENDAR_TIMEEDIT_H

#include "quillon_export.h"

#include <QFrame>
#include <QTimeEdit>

class QTableWidget;
class QTableWidgetItem;

namespace kelui {

/**
 * The calendars' time field, "hh:mm:ss". A click on its text is reported (on the release, when the
 * press has already put the cursor, and with it the current section, in place), and a number picked
 * in one of the pick grids goes into whichever section holds the cursor.
 */
class QUILLON_EXPORT TimeEdit : public QTimeEdit {
    Q_OBJECT

public:
    explicit TimeEdit(QWidget* parent = nullptr);
    explicit TimeEdit(const QTime& time, QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    /** Writes value into the current hour, minute or second section; a value out of range leaves the time as it was. */
    void onChangeTime(int value);

Q_SIGNALS:
    void signalClicked();

private:
    void init();
};

/**
 * A frame with a borderless grid of numbers laid over a time field; a press on a number hides the
 * frame and then reports the number. The owner places it, selects the field's current value with
 * SetSelectedTime() and shows it. Exported for the toolkit's own tests only.
 */
class QUILLON_EXPORT TimePickGrid : public QFrame {
    Q_OBJECT

public:
    /** Clears the selection and makes the cell whose text equals text current; "07" matches nothing. */
    void SetSelectedTime(const QString& text);
    QTableWidget* Table() const { return m_pTable; }

Q_SIGNALS:
    void SignalTimeChanged(int value);

private Q_SLOTS:
    void OnItemPressed(QTableWidgetItem* item);

protected:
    TimePickGrid(QWidget* parent, const QString& objectName, const QSize& frameSize, const QSize& tableSize, int rows, int step);

private:
    QTableWidget* m_pTable;
};

/** The hours 0 to 23 in six columns. */
class QUILLON_EXPORT HourTimeEditPopup : public TimePickGrid {
    Q_OBJECT

public:
    explicit HourTimeEditPopup(QWidget* parent = nullptr);
};

/** The minutes (or seconds) 0 to 55 in steps of five, in six columns. */
class QUILLON_EXPORT MinuteTimeEditPopup : public TimePickGrid {
    Q_OBJECT

public:
    explicit MinuteTimeEditPopup(QWidget* parent = nullptr);
};

/**
 * Shows the pick grid for the field's current section (hours; minutes or seconds) above the field,
 * its bottom-right corner on the field's top-right one, and hides the grid of the other kind. Each
 * grid is created in owner on first use, placed once and routed into the field. False, with no
 * grid shown, for any other section.
 */
bool ShowTimePickGrid(TimeEdit* field, QWidget* owner, HourTimeEditPopup*& hourGrid, MinuteTimeEditPopup*& minuteGrid);

}

#endif
