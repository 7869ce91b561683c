/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "Table/RowCheckStates.h"

namespace kelui {

RowCheckStates::~RowCheckStates() = default;

}
