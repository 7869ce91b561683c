#ifndef TESTS_SUPPORT_REPORTDELIVERY_H
#define TESTS_SUPPORT_REPORTDELIVERY_H

#include "VessaHandler.h"

#include "vessa/VessaTestControl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>

// Runs the event loop one turn at a time until the condition holds; false when the deadline came
// first. QTRY_VERIFY looks only between waits of 50 ms, in which many turns may run: this looks
// after every turn, so a test can act between two of the handler's slices.
inline bool turnUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Waits until the simulated library has made every report it was given and the handler has
// emitted them all to its receivers; false when that took longer than the deadline. The handler
// emits its reports in slices, one turn of the event loop each, and the busier the machine the
// fewer a slice holds: no number of turns is enough.
inline bool reportsDelivered(Vessa::VessaHandler& handler = *Vessa::VessaHandler::Instance(), int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Both at once: a receiver may make the library report more.
    return turnUntil([&] { return VESSA_Test_WaitIdle(int(deadline.remainingTime())) == 1 && !handler.hasReportsWaiting(); }, timeoutMs);
}

// In a test function, or a helper of one: fails the test, naming it, unless every report reached
// the receivers in time. Without an argument, the program's handler.
#define VERIFY_REPORTS_DELIVERED(...) QVERIFY2(reportsDelivered(__VA_ARGS__), "the handler's reports did not all reach its receivers within 20 s")

#endif
