/*
 * Helpers that let calendar tests speak in dates instead of pixels: a date is turned into a model
 * cell, the cell into a point in the grid, and the point into a mouse event. They find the grid by
 * its object name, so it has to exist under the given widget.
 */
#ifndef TESTS_QUILLON_CALENDAR_CALENDARTESTHELPERS_H
#define TESTS_QUILLON_CALENDAR_CALENDARTESTHELPERS_H

#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarView.h"
#include "Calendar/CalendarWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace calendartest {

inline kelui::CalendarView* gridOf(const QWidget* calendar) { return calendar->findChild<kelui::CalendarView*>(QStringLiteral("m_pView")); }

inline kelui::CalendarModel* modelOf(const QWidget* calendar) { return qobject_cast<kelui::CalendarModel*>(gridOf(calendar)->model()); }

// A date outside the displayed weeks leaves row and column at -1, which gives no valid cell to
// click.
inline QModelIndex cellOf(const QWidget* calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    modelOf(calendar)->GetCellForDate(date, &row, &column);
    return modelOf(calendar)->index(row, column);
}

inline QPoint centreOf(const QWidget* calendar, const QDate& date) { return gridOf(calendar)->visualRect(cellOf(calendar, date)).center(); }

inline void clickDay(const QWidget* calendar, const QDate& date)
{
    // visualRect() works in viewport coordinates, and item views take their mouse input there.
    QTest::mouseClick(gridOf(calendar)->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(calendar, date));
}

// A move with the given buttons held, as the window system delivers it.
inline void moveOver(QWidget* target, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

}

#endif
