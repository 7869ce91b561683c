#ifndef VESSA_VESSATESTCONTROL_H
#define VESSA_VESSATESTCONTROL_H

/*
 * Test control of the simulated Vessa network. Tests use it to shape the network and to see what
 * the program asked of the library; the program itself never includes this header.
 *
 * The call log lives in memory only and is never written anywhere: it keeps the argument bytes
 * so that tests can compare records byte for byte.
 *
 * Environment, read when the library is first used:
 *   VESSA_DEVICE_FILE            the device file to load in place of SampleDevices.ini beside the library
 *
 * A device file is a regular file of at most 16 MiB; anything else (a FIFO, a device, a folder, a
 * longer file) is refused without waiting or reading past that, and at first use the network then
 * starts empty, as it does when the file is missing, with a line on standard error.
 *   VESSA_AUTO_REQUEST_INTERVAL  seconds between the periodic online rounds (default 30; 0: none)
 */

#include "vessa/VessaSdk.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Replaces the simulated network with the devices of a device file. Returns the device count, -1 on a bad file. */
VESSA_API int VESSA_Test_LoadDeviceFile(const char* path);
/* Adds devices given in the device-file format. Returns the number added, -1 on bad text. */
VESSA_API int VESSA_Test_AddDevices(const char* deviceText);
/* Takes a device off the network; a started library reports it offline. Returns 1 when found. */
VESSA_API int VESSA_Test_RemoveDevice(const char* serialOrMac);
/* Removes every device without reports and resets every forced result, hostile reply and the call log. */
VESSA_API void VESSA_Test_Reset(void);

/*
 * Hands @p size bytes to the discovery callback from the library's thread, as they are; records
 * shorter than a full record are padded with zero bytes. Returns 1 when queued (discovery started).
 */
VESSA_API int VESSA_Test_InjectRecord(const void* bytes, unsigned int size);
/* Blocks until every report queued so far has been handed to the callback, or the time runs out. Returns 1 when idle. */
VESSA_API int VESSA_Test_WaitIdle(int timeoutMs);

/*
 * The next call of @p function ("VESSA_ActivateDevice", ...) naming @p deviceId (null: any
 * device) returns @p result and sets the last error to @p lastError, without acting.
 */
VESSA_API void VESSA_Test_ForceNextResult(const char* function, const char* deviceId, int result, int lastError);

/*
 * A hostile reply: the next call of @p function ("VESSA_GetDeviceConfig", "VESSA_SetDeviceConfig",
 * "VESSA_ResetPasswd_V40" or "VESSA_ModifyDeviceNetParam_V40") with @p command (0 for the calls
 * without one) naming @p deviceId (null: any device) finds @p size bytes in its output area, cut
 * to the area's size, returns @p result and sets the last error to @p lastError, without acting.
 * The bytes need not make sense: counts, numbers and lengths in them may be anything.
 */
VESSA_API void VESSA_Test_SetHostileReply(
    const char* function, const char* deviceId, unsigned int command, const void* bytes, unsigned int size, int result, int lastError);

/* The current 560-byte discovery record of a device (report kind as last reported). Returns 1 when found. */
VESSA_API int VESSA_Test_GetDeviceRecord(const char* serialOrMac, VessaLibraryDeviceInfo* record);
/* 1 when @p password is the device's administrator password, 0 when not, -1 for an unknown device. */
VESSA_API int VESSA_Test_CheckPassword(const char* serialOrMac, const char* password);
/*
 * A number the device keeps, -1 for an unknown device or name: "activated", "retriesLeft",
 * "locked", "lockMinutes" (minutes the lock still lasts), "cloudSupported", "cloudStatus",
 * "cloudCodeState", "wifiRegionMask", "wifiRegion", "wifiEnhancement", "devicePort", "httpPort",
 * "sdkServicePort", "dhcp", "ipv6Prefix", "questionCount", "reported", "lastReportKind",
 * "lastResetType", "lastResetIpc".
 */
VESSA_API int VESSA_Test_GetDeviceValue(const char* serialOrMac, const char* name);
/*
 * 1 when @p value is the device's secret @p name, 0 when not, -1 for an unknown device or name:
 * "password", "channelPassword", "wifiPassword", "verificationCode", "guid", "securityCode",
 * "resetKey", "emailCode", "answer1" ... "answer15". The secret itself never leaves the library.
 */
VESSA_API int VESSA_Test_CheckSecret(const char* serialOrMac, const char* name, const char* value);
/*
 * Copies a text the device keeps that is no secret ("wifiSsid", "reservedEmail", "ipv4", "mask",
 * "gateway", "ipv6", "ipv6Gateway") with its terminator, cut to @p bufferSize. Returns the text's
 * length, -1 for an unknown device or name.
 */
VESSA_API int VESSA_Test_GetDeviceText(const char* serialOrMac, const char* name, char* buffer, unsigned int bufferSize);
/* Lifts a device's lock and restores its attempts. Returns 1 when found. */
VESSA_API int VESSA_Test_UnlockDevice(const char* serialOrMac);

/* The call log: every exported VESSA_ call but the test-control ones, in order. */
VESSA_API int VESSA_Test_CallCount(void);
/* Copies the function name of call @p index. Returns 1 when the call exists. */
VESSA_API int VESSA_Test_CallName(int index, char* name, unsigned int nameSize);
VESSA_API int VESSA_Test_CallArgCount(int index);
/*
 * Copies the bytes of argument @p arg of call @p index: integers as 4 little-endian bytes, texts
 * with their terminator, records by their size, output buffers as they were when the call began.
 * Returns the argument's full length (which may exceed @p bufferSize), -1 for a null pointer, -2
 * when there is no such argument.
 */
VESSA_API int VESSA_Test_CallArg(int index, int arg, void* buffer, unsigned int bufferSize);
VESSA_API void VESSA_Test_ClearCalls(void);

#ifdef __cplusplus
}
#endif

#endif
