#ifndef VESSATOOL_MODULEBESIDEPROGRAM_H
#define VESSATOOL_MODULEBESIDEPROGRAM_H

#include <QString>

namespace VessaTool {

/**
 * The function @p symbol of the module @p fileName in the program's own folder, the module loaded
 * now and kept for the rest of the process; null, with a warning, when the module or the function
 * cannot be found. Only that folder is searched: a module of that name elsewhere on the library
 * path is never picked up. The tool keeps what only one feature needs in such modules, so that
 * their libraries are loaded when the feature is first used rather than at start.
 */
QFunctionPointer resolveBesideProgram(const QString& fileName, const char* symbol);

}

#endif
