#include "FreedMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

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

    void freeSlices(const std::shared_ptr<QVector<DeviceInfo>>& devices)
    {
        QTimer::singleShot(0, QCoreApplication::instance(), [devices] {
            constexpr qint64 sliceNanoseconds = 4 * 1000 * 1000;
            QElapsedTimer slice;
            slice.start();
            // Held by this copy alone, the vector drops its last devices without a copy.
            while (!devices->isEmpty() && slice.nsecsElapsed() < sliceNanoseconds)
                devices->resize(std::max(0, devices->size() - devicesFreedAtOnce));
            if (!devices->isEmpty())
                freeSlices(devices);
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

void freeLater(QVector<DeviceInfo> devices)
{
    if (devices.size() < devicesFreedAtOnce || !devices.isDetached() || !QCoreApplication::instance())
        return;
    freeSlices(std::make_shared<QVector<DeviceInfo>>(std::move(devices)));
}

}
