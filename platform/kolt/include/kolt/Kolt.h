#ifndef KOLT_KOLT_H
#define KOLT_KOLT_H

#if defined(KOLT_BUILDING)
#define KOLT_API __attribute__((visibility("default")))
#else
#define KOLT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/**
 * Caller-owned storage for one runtime mutex. It holds a pointer to the mutex the runtime
 * allocates, never the mutex itself, so its size does not depend on the platform's mutex.
 */
typedef struct KOLT_MUTEX_STORAGE {
    void* handle;
    unsigned char reserved[16];
} KOLT_MUTEX_STORAGE;

/** Creates a re-entrant mutex in @p storage. @p spinCount is accepted and ignored. Returns 0. */
KOLT_API int KOLT_MutexCreate(KOLT_MUTEX_STORAGE* storage, int spinCount);
/** Blocks until the calling thread holds the mutex; a thread that holds it may lock it again. */
KOLT_API int KOLT_MutexLock(KOLT_MUTEX_STORAGE* storage);
/** Releases one level of the calling thread's hold. */
KOLT_API int KOLT_MutexUnlock(KOLT_MUTEX_STORAGE* storage);
/** Frees the mutex; the storage may be created again afterwards. */
KOLT_API int KOLT_MutexDestroy(KOLT_MUTEX_STORAGE* storage);

#ifdef __cplusplus
}

/** A process-local re-entrant mutex object. */
class KOLT_API KOLT_Mutex {
public:
    KOLT_Mutex();
    ~KOLT_Mutex();
    KOLT_Mutex(const KOLT_Mutex&) = delete;
    KOLT_Mutex& operator=(const KOLT_Mutex&) = delete;

    void Lock();
    void Unlock();

private:
    KOLT_MUTEX_STORAGE m_storage;
};

/** Locks a KOLT_Mutex on construction; unlocks on Release() or destruction, whichever comes first. */
class KOLT_API KOLT_Guard {
public:
    explicit KOLT_Guard(KOLT_Mutex& mutex);
    ~KOLT_Guard();
    KOLT_Guard(const KOLT_Guard&) = delete;
    KOLT_Guard& operator=(const KOLT_Guard&) = delete;

    void Release();

private:
    KOLT_Mutex* m_mutex;
};
#endif

#endif
