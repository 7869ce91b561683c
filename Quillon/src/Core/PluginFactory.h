#ifndef QUILLON_CORE_PLUGINFACTORY_H
#define QUILLON_CORE_PLUGINFACTORY_H

#include "quillon_export.h"

namespace kelui {

/** Reserved for creating plug-ins; it has no members yet. */
class QUILLON_EXPORT PluginFactory { };

}

#endif
