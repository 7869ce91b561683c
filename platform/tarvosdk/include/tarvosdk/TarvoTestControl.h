#ifndef TARVOSDK_TARVOTESTCONTROL_H
#define TARVOSDK_TARVOTESTCONTROL_H

/*
 * Test control of the simulated TarvoSDK devices. The program itself never includes this header.
 *
 * Devices are read from the device file of the simulated Vessa network (SampleDevices.ini beside
 * the library, or the file named by VESSA_DEVICE_FILE) when the library is first used; a file that
 * is no regular file of at most 16 MiB is refused as a missing one is, and leaves no devices. Of each
 * "[device]" block it takes serial, ipv4, devicePort (default 8000), activated, userName (default
 * "admin") and password, which make the administrator account of an activated device, and any
 * number of lines
 *     tarvo.user = <name> : <password> : <privilege 0..255>
 * (2: administrator; names and passwords at most 16 bytes). Other keys are left to the Vessa
 * reader; an unknown "tarvo." key makes the file invalid. Lines and values are read by the parser
 * both libraries share (platformcommon/DeviceFileParser.h): a file means the same to both.
 *
 * The call log holds one line per call, passwords left out:
 *     TARVO_Init = 1
 *     TARVO_Login_V30 192.0.2.12:8000 admin = 0
 *     TARVO_GetDVRConfig 0 6187 = 1
 *     TARVO_Logout 0 = 1
 */

#include "tarvosdk/TarvoSdk.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Replaces the devices with those of a device file. Returns the device count, -1 on a bad file. */
TARVO_API int TARVO_Test_LoadDeviceFile(const char* path);
/* Adds devices given in the device-file format. Returns the number added, -1 on bad text. */
TARVO_API int TARVO_Test_AddDevices(const char* deviceText);
/* Removes every device, ends every login and clears forced results and the call log. */
TARVO_API void TARVO_Test_Reset(void);
/*
 * The next call of @p function ("TARVO_Login_V30", "TARVO_GetDVRConfig", "TARVO_Logout") returns
 * @p result and sets the last error to @p lastError, without acting.
 */
TARVO_API void TARVO_Test_ForceNextResult(const char* function, int result, int lastError);
/* The number of logins not ended yet. */
TARVO_API int TARVO_Test_OpenLoginCount(void);
/* Copies the call log, cut to @p bufferSize with its terminator. Returns the log's full length. */
TARVO_API int TARVO_Test_CallLog(char* buffer, unsigned int bufferSize);
TARVO_API void TARVO_Test_ClearCalls(void);

#ifdef __cplusplus
}
#endif

#endif
