/*
 * Keeps a heap-allocated recursive mutex behind the handle in the caller's storage, and wraps
 * those C calls in a mutex class and a scoped guard. Each successful lock needs its own unlock on
 * the same thread, before the mutex is destroyed.
 */
#include "kolt/Kolt.h"

#include <mutex>

static_assert(sizeof(KOLT_MUTEX_STORAGE) == 24, "callers reserve 24 bytes for a mutex");

namespace {
// Null storage and an empty handle both give null, which the callers turn into -1.
std::recursive_mutex* mutexOf(KOLT_MUTEX_STORAGE* storage) { return storage ? static_cast<std::recursive_mutex*>(storage->handle) : nullptr; }
}

extern "C" {

int KOLT_MutexCreate(KOLT_MUTEX_STORAGE* storage, int)
{
    if (!storage)
        return -1;
    storage->handle = new std::recursive_mutex;
    return 0;
}

int KOLT_MutexLock(KOLT_MUTEX_STORAGE* storage)
{
    std::recursive_mutex* mutex = mutexOf(storage);
    if (!mutex)
        return -1;
    mutex->lock();
    return 0;
}

int KOLT_MutexUnlock(KOLT_MUTEX_STORAGE* storage)
{
    std::recursive_mutex* mutex = mutexOf(storage);
    if (!mutex)
        return -1;
    mutex->unlock();
    return 0;
}

int KOLT_MutexDestroy(KOLT_MUTEX_STORAGE* storage)
{
    std::recursive_mutex* mutex = mutexOf(storage);
    if (!mutex)
        return -1;
    delete mutex;
    // With the handle cleared, a later lock, unlock or destroy returns -1 instead of reaching
    // freed memory.
    storage->handle = nullptr;
    return 0;
}
}

KOLT_Mutex::KOLT_Mutex()
    : m_storage {}
{
    KOLT_MutexCreate(&m_storage, -1);
}

KOLT_Mutex::~KOLT_Mutex() { KOLT_MutexDestroy(&m_storage); }

void KOLT_Mutex::Lock() { KOLT_MutexLock(&m_storage); }

void KOLT_Mutex::Unlock() { KOLT_MutexUnlock(&m_storage); }

KOLT_Guard::KOLT_Guard(KOLT_Mutex& mutex)
    : m_mutex(&mutex)
{
    m_mutex->Lock();
}

KOLT_Guard::~KOLT_Guard() { Release(); }

void KOLT_Guard::Release()
{
    // Clearing the pointer keeps the destructor from unlocking again after an early release.
    if (m_mutex) {
        m_mutex->Unlock();
        m_mutex = nullptr;
    }
}
