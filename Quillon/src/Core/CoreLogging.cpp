#include "Core/CoreLogging.h"

Q_LOGGING_CATEGORY(lcQuillonCore, "quillon.core")
