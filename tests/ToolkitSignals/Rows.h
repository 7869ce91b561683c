#ifndef TESTS_TOOLKITSIGNALS_ROWS_H
#define TESTS_TOOLKITSIGNALS_ROWS_H

#include "SignalHarness.h"

// The rows of each family of the toolkits, one file each.
namespace signalharness {

QVector<Row> buttonAndLabelRows();
QVector<Row> calendarRows();
QVector<Row> editRows();
QVector<Row> dialogAndWindowRows();
QVector<Row> widgetAndMenuRows();
QVector<Row> pictureRows();
QVector<Row> scheduleRows();
QVector<Row> tabAndToolRows();
QVector<Row> timeSliderRows();
QVector<Row> tableRows();
QVector<Row> olderToolkitRows();

}

#endif
