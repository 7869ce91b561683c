#include "ToolLogging.h"

// Debug lines stay off unless QT_LOGGING_RULES turns them on ("vessatool.cloud.debug=true").
Q_LOGGING_CATEGORY(lcApplication, "vessatool.application", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCloud, "vessatool.cloud", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDevicePage, "vessatool.devicepage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDeviceTable, "vessatool.devicetable", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDiscovery, "vessatool.discovery", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModifyPane, "vessatool.modifypane", QtInfoMsg)
Q_LOGGING_CATEGORY(lcModules, "vessatool.modules", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecovery, "vessatool.recovery", QtInfoMsg)
