#ifndef QUILLON_CORE_CORELOGGING_H
#define QUILLON_CORE_CORELOGGING_H

#include <QLoggingCategory>

// The toolkit's own diagnostics ("quillon.core"); internal to the library.
Q_DECLARE_LOGGING_CATEGORY(lcQuillonCore)

#endif
