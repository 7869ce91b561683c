#ifndef PLATFORM_WINDOWS_CLASSSTYLE_H
#define PLATFORM_WINDOWS_CLASSSTYLE_H

#include "windows/windowshooks_export.h"

#include <QtGlobal>

namespace WindowsHooks {

/**
 * Clears the drop-shadow bit (CS_DROPSHADOW) in the class style of the native window's class, which
 * every window of that class shares. Off Windows it only records the call.
 */
WINDOWSHOOKS_EXPORT void ClearClassDropShadow(quintptr window);

/** How many times ClearClassDropShadow() ran in this process. */
WINDOWSHOOKS_EXPORT int ClearClassDropShadowCount();

/** The window of the latest ClearClassDropShadow() call; 0 before the first. */
WINDOWSHOOKS_EXPORT quintptr LastClearClassDropShadowWindow();

}

#endif
