/*
 * Keeps the replies that wait to take the place of a device's answer in one list shared by the
 * whole process. New ones go to the end and the search starts at the front, so of several that fit
 * a call the oldest is used first, and it is erased once taken.
 */
#include "HostileReply.h"

#include "SimulatedNetwork.h"

#include <algorithm>
#include <cstring>

namespace vessa {

namespace {

    std::vector<HostileReply>& waiting()
    {
        static std::vector<HostileReply> replies;
        return replies;
    }

}

void addHostileReply(HostileReply reply) { waiting().push_back(std::move(reply)); }

void clearHostileReplies() { waiting().clear(); }

bool takeHostileReply(
    SimulatedNetwork& network, const std::string& function, const char* deviceId, unsigned command, unsigned char* out, std::size_t outSize, Outcome& outcome)
{
    std::vector<HostileReply>& replies = waiting();
    const auto matches = [&](const HostileReply& reply) {
        if (reply.function != function || reply.command != command)
            return false;
        if (!reply.deviceId)
            return true;
        // A reply bound to a device cannot fit a call that names none.
        if (!deviceId)
            return false;
        // The reply may carry the serial and the call the MAC, or the other way round, so the
        // device is asked too; plain equality also serves an id no device has.
        const SimulatedDevice* device = network.findDevice(reply.deviceId->c_str());
        return *reply.deviceId == deviceId || (device && device->isNamedBy(deviceId));
    };
    const auto found = std::find_if(replies.begin(), replies.end(), matches);
    if (found == replies.end())
        return false;
    if (out)
        std::memcpy(out, found->bytes.data(), std::min(outSize, found->bytes.size()));
    outcome = found->outcome;
    replies.erase(found);
    return true;
}

}
