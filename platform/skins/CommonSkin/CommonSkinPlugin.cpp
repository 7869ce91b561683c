/*
 * Answers the host's query with one fixed skin name, CommonSkin.
 */
#include "CommonSkinPlugin.h"

QStringList CommonSkinPlugin::skinNames() const { return { QStringLiteral("CommonSkin") }; }
