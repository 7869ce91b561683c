#ifndef QUILLON_CALENDAR_CALENDARVIEW_H
#define QUILLON_CALENDAR_CALENDARVIEW_H

#include "quillon_export.h"

#include <QDate>
#include <QTableView>

namespace kelui {

class CalendarModel;

/**
 * The month grid of CalendarWidget. It changes no date itself: arrow keys, the wheel, clicks and
 * drags become requests (signals) that the widget acts on; a drag across the shown month draws
 * the range in reading order. Exported for the toolkit's tests.
 */
class QUILLON_EXPORT CalendarView : public QTableView {
    Q_OBJECT

public:
    explicit CalendarView(QWidget* parent = nullptr);

    /** The selectable date under the event, else null. */
    QDate GetDateAtEvent(QMouseEvent* event) const;
    void UpdateViewGeometries() { updateGeometries(); }
    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    void SignalShowDate(QDate date);
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    void SignalClicked(QDate date);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void SignalEnterCalendar();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    CalendarModel* calendarModel() const;
    bool isSelectable() const { return selectionMode() != NoSelection; }
    QModelIndex cellOf(const QDate& date) const;
    QDate dateOf(const QModelIndex& index) const;

    bool m_bValidPress;
    QModelIndex m_idxPress;
    QModelIndex m_idxLast;
    bool m_bPressInShownMonth;
};

}

#endif
