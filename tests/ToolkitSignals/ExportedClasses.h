#ifndef TESTS_TOOLKITSIGNALS_EXPORTEDCLASSES_H
#define TESTS_TOOLKITSIGNALS_EXPORTEDCLASSES_H

#include <QString>
#include <QStringList>
#include <QVector>

struct QMetaObject;

namespace signalharness {

/** The toolkit libraries this test loads: Quillon, its print library and MovraGUIToolkit. */
QStringList toolkitLibraries();

/**
 * The meta-object of every QObject class that a toolkit library exports, read from the library's
 * dynamic symbol table: each exported class's staticMetaObject, looked up in the loaded library.
 * A class added to a toolkit shows up here without anyone listing it.
 */
QVector<const QMetaObject*> exportedQObjectClasses();

/** Whether the address lies in one of the toolkit libraries. */
bool isInToolkitLibrary(const void* address);

}

#endif
