#include "Core/CoreLogging.h"

// Debug lines stay off unless QT_LOGGING_RULES turns them on ("quillon.core.debug=true").
Q_LOGGING_CATEGORY(lcQuillonCore, "quillon.core", QtInfoMsg)
