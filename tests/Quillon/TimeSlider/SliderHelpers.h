/*
 * Helpers that reach a slider's chart through its child kelui::ChartView. The visible range is
 * read and set on that view's x axis as seconds since the epoch, while wheel and mouse events are
 * built by hand and delivered synchronously with sendEvent.
 */
#ifndef TESTS_QUILLON_TIMESLIDER_SLIDERHELPERS_H
#define TESTS_QUILLON_TIMESLIDER_SLIDERHELPERS_H

#include "TimeSlider/ChartView.h"

#include <QApplication>
#include <QDateTime>
#include <QWheelEvent>
#include <QWidget>

// Shared by the slider tests: reading the view's range as local times and sending wheel turns.
namespace SliderHelpers {

// The range helpers use the result directly, so the slider passed in must have a ChartView below
// it.
inline kelui::ChartView* viewOf(QWidget& slider) { return slider.findChild<kelui::ChartView*>(); }

inline QString rangeText(QWidget& slider)
{
    double min = 0;
    double max = 0;
    viewOf(slider)->XAxis().GetRange(min, max);
    // The cast drops fractions of a second, and the text follows the process's current local zone.
    const auto text = [](double value) { return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(value)).toString(QStringLiteral("MM-dd hh:mm")); };
    return text(min) + QStringLiteral(" - ") + text(max);
}

inline void setRange(QWidget& slider, const QDateTime& from, const QDateTime& to)
{
    viewOf(slider)->XAxis().SetRange(from.toSecsSinceEpoch(), to.toSecsSinceEpoch());
}

inline void turnWheel(QWidget* target, const QPoint& position, int delta)
{
    QWheelEvent event(position, target->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A pointer move as the window system delivers it, with the buttons held.
inline void moveMouse(QWidget* target, const QPoint& position, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, position, target->mapToGlobal(position), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline QDateTime at(const QString& text) { return QDateTime::fromString(text, Qt::ISODate); }

}

#endif
