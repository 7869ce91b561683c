#ifndef VESSATOOL_TOOLLOGGING_H
#define VESSATOOL_TOOLLOGGING_H

#include <QLoggingCategory>

// The tool's own diagnostics, each category defined once (ToolLogging.cpp), so that one name is one
// category; the README lists the names for QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcApplication)
Q_DECLARE_LOGGING_CATEGORY(lcCloud)
Q_DECLARE_LOGGING_CATEGORY(lcDevicePage)
Q_DECLARE_LOGGING_CATEGORY(lcDeviceTable)
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)
Q_DECLARE_LOGGING_CATEGORY(lcModifyPane)
Q_DECLARE_LOGGING_CATEGORY(lcModules)
Q_DECLARE_LOGGING_CATEGORY(lcRecovery)

#endif
