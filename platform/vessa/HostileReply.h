#ifndef VESSA_HOSTILEREPLY_H
#define VESSA_HOSTILEREPLY_H

#include "DeviceCommands.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vessa {

class SimulatedNetwork;

/*
 * A reply a test chose for the next call of a function that fills an output area: the bytes land
 * in the caller's area as they are, whatever the device would have answered, so that a caller's
 * reading of counts, numbers and lengths can be tried with values no device in the file would give.
 */
struct HostileReply {
    std::string function;
    std::optional<std::string> deviceId;
    unsigned command = 0;
    std::vector<unsigned char> bytes;
    Outcome outcome { 0, 0 };
};

/* Each called with the network's mutex held. */
void addHostileReply(HostileReply reply);
void clearHostileReplies();
/*
 * When a reply waits for this call (same function and command, and the device it names, when it
 * names one), copies its bytes into @p out, cut to @p outSize, sets @p outcome and forgets it.
 */
bool takeHostileReply(
    SimulatedNetwork& network, const std::string& function, const char* deviceId, unsigned command, unsigned char* out, std::size_t outSize, Outcome& outcome);

}

#endif
