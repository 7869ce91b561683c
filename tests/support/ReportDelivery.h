#ifndef TESTS_SUPPORT_REPORTDELIVERY_H
#define TESTS_SUPPORT_REPORTDELIVERY_H

#include "VessaHandler.h"
#include "WaitDeadline.h"

#include "vessa/VessaTestControl.h"

#include <QDeadlineTimer>
#include <QTest>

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
