#ifndef TESTS_SUPPORT_CHILDCOST_H
#define TESTS_SUPPORT_CHILDCOST_H

#include <QString>

#include <functional>

// What a piece of work costs, measured in a child process of its own under limits: a work that
// passes them is stopped there, not in the test's process.
struct ChildCost {
    bool completed = false; // the work ran to its end
    QString failure; // why not: the signal that ended the child, or the limit of waiting
    double cpuSeconds = 0; // user and system time of every thread, from start()
    qint64 peakBytes = 0; // how far the resident size's peak rose above where it stood at start()
    QString report; // what the work returned
};

// Started by the work once what is not to be measured (making its input) is done: the limits hold
// from there, and the costs are counted from there. Without a start the costs are counted from the
// beginning of the work, and no limit holds.
class CostMeter {
public:
    virtual ~CostMeter() = default;
    virtual void start() = 0;
};

// False under AddressSanitizer, which maps terabytes of shadow memory and keeps freed blocks a while:
// an address-space limit would stop any work there, and the resident size tells little.
bool memoryMeasurable();

/**
 * Forks; the child runs @p work, limited from start() on to @p memoryLimit more bytes of address
 * space (where memoryMeasurable()) and to @p cpuLimitSeconds of CPU, with one allocation arena and
 * one pooled thread, so that the limit counts allocations, not reservations. The child's messages
 * are dropped. Waits at most @p wallLimitSeconds for the child, then kills it.
 */
ChildCost costInChild(const std::function<QString(CostMeter&)>& work, qint64 memoryLimit, int cpuLimitSeconds = 10, int wallLimitSeconds = 60);

#endif
