#ifndef VESSA_DEVICECOMMANDS_H
#define VESSA_DEVICECOMMANDS_H

#include "SimulatedDevice.h"

#include <cstddef>

namespace vessa {

/* What a device answered: the library's result (1 success, 0 failure) and the error code. */
struct Outcome {
    int result;
    int error;
};

/* An output area in which a refused device leaves its attempts left (byte 0) and lock minutes (byte 1). */
struct CounterArea {
    unsigned char* data = nullptr;
    std::size_t size = 0;
};

/*
 * How one device answers each request. The requests arrive as the caller's raw bytes; every
 * function checks sizes and size fields before it reads a field, and changes the device only
 * when it succeeds (a failed password attempt still counts).
 */
Outcome activate(SimulatedDevice& device, const char* password);
Outcome modifyNetParam(SimulatedDevice& device, const char* password, const unsigned char* param, CounterArea area, Clock::time_point now);
Outcome resetPassword(SimulatedDevice& device, const unsigned char* request, CounterArea area, Clock::time_point now);
Outcome restoreDefaultPassword(SimulatedDevice& device, const char* securityCode, Clock::time_point now);
Outcome getConfig(
    SimulatedDevice& device, unsigned command, const unsigned char* in, unsigned inSize, unsigned char* out, unsigned outSize, Clock::time_point now);
Outcome setConfig(
    SimulatedDevice& device, unsigned command, const unsigned char* in, unsigned inSize, unsigned char* out, unsigned outSize, Clock::time_point now);
Outcome checkWifi(const SimulatedDevice& device, const char* ssid, const char* password);
Outcome configureWifi(SimulatedDevice& device, const char* ssid, const char* password);

/* Sizes of the records whose size is not passed with them. */
enum : unsigned {
    NetParamSize = 316,
    ResetRequestSize = 14256,
    ResetReplySize = 256,
};

}

#endif
