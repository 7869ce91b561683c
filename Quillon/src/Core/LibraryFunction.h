#ifndef QUILLON_CORE_LIBRARYFUNCTION_H
#define QUILLON_CORE_LIBRARYFUNCTION_H

#include <QLibrary>

// Internal to the toolkit: the libraries that only a few helpers need (libcrypto, libqrencode) are
// opened at their first use instead of linked, so that they are not loaded and relocated at the
// start of every program that links the toolkit.
namespace kelui {

/** Points function at the library's function of that name (loading the library); false when missing. */
template <typename Function> bool resolveLibraryFunction(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

}

#endif
