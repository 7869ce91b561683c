#ifndef VESSATOOL_FREEDMEMORY_H
#define VESSATOOL_FREEDMEMORY_H

#include "VessaDeviceInfo.h"

#include <QList>
#include <QMultiHash>
#include <QVector>

#include <functional>
#include <memory>

namespace VessaTool {

/**
 * Hands the memory that the process has freed back to the system. The C library keeps freed
 * blocks for later allocations: after a refresh of 100,000 devices the tool went on holding 458 of
 * its 509 MB. Called after the device list is emptied; nothing where the library cannot do it.
 */
void releaseFreedMemory();

/**
 * Has the C library give each block of 128 KiB or more a mapping of its own, handed back to the
 * system when it is freed, at any time. By default it raises that bound as large blocks are freed,
 * so that the large blocks of a listed site (the store's record blocks, the table's vectors, the
 * reports' chunks) come from the heap in the end, and a refresh left it full of holes: 1.7 times
 * the memory of the empty table at 50,000 devices. Called first thing in the program.
 */
void returnLargeBlocksWhenFreed();

/** How often releaseFreedMemory() ran in this process. */
int freedMemoryReleases();

/**
 * Destroys the devices of a large @p devices on later turns of the event loop, a few milliseconds
 * of work at a time, unless another copy still holds them (nothing is freed then). Freed at once,
 * a selection of 100,000 devices held the window for a twentieth of a second.
 */
void freeLater(QVector<DeviceInfo> devices);

/**
 * Runs @p freeSome on later turns of the event loop, again and again, until it answers true (all
 * freed): each call should free a little. All that is to be freed shares a slice of two
 * milliseconds a turn, oldest first. Outside the application's thread, or without an
 * application, it runs at once until done.
 */
void freeInSlices(std::function<bool()> freeSome);

/**
 * Destroys the items of a large @p items as freeInSlices() frees, unless another copy still holds
 * them: 100,000 persistent indexes, each leaving its model's index, took a tenth of a second.
 */
template <typename T> void freeLater(QList<T> items)
{
    if (items.size() < 1024 || !items.isDetached())
        return;
    auto held = std::make_shared<QList<T>>(std::move(items));
    freeInSlices([held] {
        for (int item = 0; item < 256 && !held->isEmpty(); ++item)
            held->removeLast();
        return held->isEmpty();
    });
}

/** Erases the entries of @p index as freeInSlices() frees: a node each, which took 100,000 entries a twentieth of a second. */
template <typename Key, typename Value> void freeLater(QMultiHash<Key, Value> index)
{
    if (index.isEmpty())
        return;
    auto held = std::make_shared<QMultiHash<Key, Value>>(std::move(index));
    held->detach();
    auto next = std::make_shared<typename QMultiHash<Key, Value>::iterator>(held->begin());
    freeInSlices([held, next] {
        for (int entry = 0; entry < 256 && *next != held->end(); ++entry)
            *next = held->erase(*next);
        return *next == held->end();
    });
}

}

#endif
