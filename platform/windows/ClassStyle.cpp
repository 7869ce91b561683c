/*
 * Clears the drop-shadow style of a window's class, which all windows of that class share, on
 * Windows; elsewhere it only records the call.
 */
#include "windows/ClassStyle.h"

#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace WindowsHooks {

namespace {
    std::atomic<int> s_clearDropShadowCount { 0 };
    std::atomic<quintptr> s_lastClearDropShadowWindow { 0 };
}

void ClearClassDropShadow(quintptr window)
{
#ifdef Q_OS_WIN
    const HWND handle = reinterpret_cast<HWND>(window);
    const DWORD style = GetClassLongW(handle, GCL_STYLE);
    SetClassLongW(handle, GCL_STYLE, static_cast<LONG>(style & ~static_cast<DWORD>(CS_DROPSHADOW)));
#endif
    // Stored before the count rises, so whoever sees the new count finds this window or a later
    // one.
    s_lastClearDropShadowWindow = window;
    ++s_clearDropShadowCount;
}

int ClearClassDropShadowCount() { return s_clearDropShadowCount; }

quintptr LastClearClassDropShadowWindow() { return s_lastClearDropShadowWindow; }

}
