#ifndef VESSATOOL_SINGLETON_H
#define VESSATOOL_SINGLETON_H

#include "kolt/Kolt.h"

#include <atomic>
#include <memory>

namespace Singleton {

/** Base of objects that must not be copied. */
class CNoncopyable {
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

/**
 * The program's singletons: created on the first Instance() call, destroyed at process exit in
 * reverse order of their creation. T makes CSingleton<T> a friend when its constructor is private.
 */
template <typename T> class CSingleton : private CNoncopyable {
public:
    static T* Instance();

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};

template <typename T> T* CSingleton<T>::Instance()
{
    // Function-local statics are initialised once even when two threads arrive together, and the
    // double check reads an atomic: a plain pointer read outside the lock would be a data race.
    static std::unique_ptr<T> instance;
    static KOLT_Mutex creationLock;
    static std::atomic<T*> published { nullptr };

    T* object = published.load(std::memory_order_acquire);
    if (!object) {
        KOLT_Guard guard(creationLock);
        object = published.load(std::memory_order_relaxed);
        if (!object) {
            instance.reset(new T);
            object = instance.get();
            published.store(object, std::memory_order_release);
        }
    }
    return object;
}

}

#endif
