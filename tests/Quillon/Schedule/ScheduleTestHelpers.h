#ifndef TESTS_QUILLON_SCHEDULE_SCHEDULETESTHELPERS_H
#define TESTS_QUILLON_SCHEDULE_SCHEDULETESTHELPERS_H

#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleTimeItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QtTest>

namespace scheduletest {

// Pixels are given on the track; the view shows the track one to one, so they are viewport pixels.
inline QPoint at(int x) { return QPoint(x, 7); }

inline void press(kelui::GraphicsView* view, int x) { QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(x)); }

inline void release(kelui::GraphicsView* view, int x) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(x)); }

// A move with the button held, as the window system delivers a drag.
inline void dragTo(kelui::GraphicsView* view, int x)
{
    QMouseEvent move(QEvent::MouseMove, at(x), view->viewport()->mapToGlobal(at(x)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

// A move without a button, which the scene turns into hover events.
inline void hover(kelui::GraphicsView* view, int x)
{
    QMouseEvent move(QEvent::MouseMove, at(x), view->viewport()->mapToGlobal(at(x)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

// Clicks a check box on its indicator: a box stretched over its grid cell takes no click in the
// empty part right of its text.
inline void tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2)); }

inline void drag(kelui::GraphicsView* view, int from, int to)
{
    press(view, from);
    dragTo(view, to);
    release(view, to);
}

// "x+width" of every bar in insertion order, for one-line checks of a day.
inline QString bars(const kelui::ScheduleDayScene* scene)
{
    QStringList parts;
    const QList<kelui::ScheduleTimeItem*> items = scene->TimeItems();
    for (const kelui::ScheduleTimeItem* item : items)
        parts << QStringLiteral("%1+%2").arg(int(item->x())).arg(item->GetWidth());
    return parts.join(QLatin1Char(' '));
}

// "hh:mm-hh:mm" of every bar in insertion order.
inline QString times(const kelui::ScheduleDayScene* scene)
{
    QStringList parts;
    const QList<kelui::ScheduleTimeItem*> items = scene->TimeItems();
    for (const kelui::ScheduleTimeItem* item : items) {
        QTime begin;
        QTime end;
        item->GetGeometry(begin, end);
        parts << begin.toString(QStringLiteral("hh:mm:ss")) + QLatin1Char('-') + end.toString(QStringLiteral("hh:mm:ss"));
    }
    return parts.join(QLatin1Char(' '));
}

}

#endif
