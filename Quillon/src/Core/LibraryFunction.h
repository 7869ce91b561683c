#ifndef QUILLON_CORE_LIBRARYFUNCTION_H
#define QUILLON_CORE_LIBRARYFUNCTION_H

#include <QDebug>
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

/** Says once, on standard error, that the library or a function of it is missing: the helpers that
 *  need it then refuse every call, and the reason must not be silent. */
inline void warnLibraryMissing(const QLibrary& library)
{
    qWarning().noquote() << "Library" << library.fileName() << "cannot be used:" << library.errorString();
}

}

#endif
