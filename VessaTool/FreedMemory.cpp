#include "FreedMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace VessaTool {

namespace {
    std::atomic<int> releases { 0 };

    // Fewer devices than this are freed at once, in no time.
    constexpr int devicesFreedAtOnce = 1024;

    // What is left to free, oldest first, on the GUI thread, and whether a turn is asked for it.
    struct FreeQueue {
        std::deque<std::function<bool()>> jobs;
        bool asked = false;
    };

    FreeQueue& freeQueue()
    {
        static FreeQueue queue;
        return queue;
    }

    // One short slice a turn for all that is to be freed: the turn also holds the slice of reports,
    // which runs as long as the rest of the turn, and the repaint.
    void freeSliceLater()
    {
        FreeQueue& queue = freeQueue();
        if (queue.asked || queue.jobs.empty())
            return;
        queue.asked = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            FreeQueue& queue = freeQueue();
            queue.asked = false;
            constexpr qint64 sliceNanoseconds = 2 * 1000 * 1000;
            QElapsedTimer slice;
            slice.start();
            while (!queue.jobs.empty() && slice.nsecsElapsed() < sliceNanoseconds) {
                // Taken out while it runs: what it frees may ask for more to be freed.
                std::function<bool()> job = std::move(queue.jobs.front());
                queue.jobs.pop_front();
                if (!job())
                    queue.jobs.push_front(std::move(job));
            }
            freeSliceLater();
        });
    }
}

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    ++releases;
}

int freedMemoryReleases() { return releases; }

void freeInSlices(std::function<bool()> freeSome)
{
    const QCoreApplication* const application = QCoreApplication::instance();
    if (!application || application->thread() != QThread::currentThread()) {
        while (!freeSome()) { }
        return;
    }
    freeQueue().jobs.push_back(std::move(freeSome));
    freeSliceLater();
}

void freeLater(QVector<DeviceInfo> devices)
{
    if (devices.size() < devicesFreedAtOnce || !devices.isDetached())
        return;
    auto held = std::make_shared<QVector<DeviceInfo>>(std::move(devices));
    // Held by this copy alone, the vector drops its last devices without a copy.
    freeInSlices([held] {
        held->resize(std::max(0, held->size() - devicesFreedAtOnce));
        return held->isEmpty();
    });
}

}
