#ifndef QUILLON_CORE_UISINGLETON_H
#define QUILLON_CORE_UISINGLETON_H

#include "quillon_export.h"

namespace kelui {

/**
 * Base of the toolkit's and the tool's singletons: the object is created on the first Instance()
 * call, also when several threads make that call at once, and destroyed at process exit in
 * reverse order of creation.
 *
 * A singleton derives from UiSingleton<T>, keeps its constructor and destructor private and
 * makes the base its friend:
 *
 *     class Settings : public kelui::UiSingleton<Settings> {
 *         friend class kelui::UiSingleton<Settings>;
 *     private:
 *         Settings();
 *         ~Settings() override;
 *     };
 *     Settings::Instance().load();
 *
 * Instance() is inline, so each shared library or program that calls it for a type would keep
 * its own object. A singleton of a shared library therefore declares an exported specialisation
 * after its class, at global scope, and defines it once in its source file:
 *
 *     // Settings.h
 *     template <> LIB_EXPORT Settings& kelui::UiSingleton<Settings>::Instance();
 *     // Settings.cpp
 *     template <> Settings& kelui::UiSingleton<Settings>::Instance() { static Settings instance; return instance; }
 */
template <typename T> class QUILLON_EXPORT UiSingleton {
public:
    static T& Instance()
    {
        // Initialised once even when threads arrive together, destroyed at exit.
        static T instance;
        return instance;
    }

protected:
    UiSingleton() = default;
    UiSingleton(const UiSingleton&) { }
    UiSingleton& operator=(const UiSingleton&) { return *this; }
    virtual ~UiSingleton() = default;
};

}

#endif
