#ifndef VESSATOOL_FREEDMEMORY_H
#define VESSATOOL_FREEDMEMORY_H

#include "VessaDeviceInfo.h"

#include <QVector>

namespace VessaTool {

/**
 * Hands the memory that the process has freed back to the system. The C library keeps freed
 * blocks for later allocations: after a refresh of 100,000 devices the tool went on holding 458 of
 * its 509 MB. Called after the device list is emptied; nothing where the library cannot do it.
 */
void releaseFreedMemory();

/** How often releaseFreedMemory() ran in this process. */
int freedMemoryReleases();

/**
 * Destroys the devices of a large @p devices on later turns of the event loop, a few milliseconds
 * of work at a time, unless another copy still holds them (nothing is freed then). Freed at once,
 * a selection of 100,000 devices held the window for a twentieth of a second.
 */
void freeLater(QVector<DeviceInfo> devices);

}

#endif
