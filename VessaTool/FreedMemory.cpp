#include "FreedMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace VessaTool {

namespace {
    std::atomic<int> releases { 0 };

    // Fewer devices than this are freed at once, in no time.
    constexpr int devicesFreedAtOnce = 1024;

    void freeSlicesLater(const std::shared_ptr<std::function<bool()>>& freeSome)
    {
        QTimer::singleShot(0, QCoreApplication::instance(), [freeSome] {
            constexpr qint64 sliceNanoseconds = 4 * 1000 * 1000;
            QElapsedTimer slice;
            slice.start();
            bool done = false;
            while (!done && slice.nsecsElapsed() < sliceNanoseconds)
                done = (*freeSome)();
            if (!done)
                freeSlicesLater(freeSome);
        });
    }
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
    freeSlicesLater(std::make_shared<std::function<bool()>>(std::move(freeSome)));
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
