#ifndef TARVOSDK_TARVOSDK_H
#define TARVOSDK_TARVOSDK_H

/*
 * The TarvoSDK network library: logs into a device by address and port and reads the device's
 * configuration by command number. Every call is synchronous.
 *
 * Results: TARVO_Login_V30 returns a login handle, negative on failure; the other calls return
 * non-zero on success and 0 on failure. The reason of the calling thread's last failure is read
 * with TARVO_GetLastError().
 */

#if defined(TARVOSDK_BUILDING)
#define TARVO_API __attribute__((visibility("default")))
#else
#define TARVO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Error codes reported through TARVO_GetLastError(). */
enum {
    TARVO_NOERROR = 0,
    TARVO_ERR_PASSWORD = 1,
    TARVO_ERR_NOT_INITIALISED = 3,
    TARVO_ERR_CONNECT = 7,
    TARVO_ERR_TIMEOUT = 10,
    TARVO_ERR_PARAMETER = 17,
    TARVO_ERR_NOT_SUPPORTED = 23,
    TARVO_ERR_NO_LOGIN = 47,
    TARVO_ERR_NOT_ACTIVATED = 250
};

/* Configuration commands of TARVO_GetDVRConfig(). */
enum { TARVO_GET_USER_CONFIG = 6187 };

/* Privilege levels of a device account. */
enum { TARVO_PRIVILEGE_GUEST = 0, TARVO_PRIVILEGE_OPERATOR = 1, TARVO_PRIVILEGE_ADMINISTRATOR = 2 };

enum { TARVO_MAX_USERS = 32, TARVO_USER_NAME_LENGTH = 16 };

/* What a login tells about the device: 80 bytes, the serial number NUL-padded at offset 0. */
typedef struct TarvoLoginDeviceInfo {
    char serialNumber[48];
    unsigned char reserved48[32];
} TarvoLoginDeviceInfo;

/* One account of the user list: 16,768 bytes. A name of 16 bytes has no terminator. */
typedef struct TarvoUserEntry {
    char userName[TARVO_USER_NAME_LENGTH];
    unsigned char reserved16[16630];
    unsigned char privilege; /* offset 16646 */
    unsigned char reserved16647[121];
} TarvoUserEntry;

/*
 * The user list of command TARVO_GET_USER_CONFIG: 536,584 bytes, little-endian. The caller sets
 * size to sizeof(TarvoUserConfig) before the call; unused entries stay zero. No password is ever
 * written into it.
 */
typedef struct TarvoUserConfig {
    unsigned int size;
    unsigned char reserved4[4];
    TarvoUserEntry users[TARVO_MAX_USERS];
} TarvoUserConfig;

/* Must precede every other call; calling it again does no harm. Returns 1. */
TARVO_API int TARVO_Init(void);
/*
 * Logs into the device at @p address (IPv4 text) and @p port with an account of it. @p deviceInfo
 * (may be null) is filled on success. Returns a handle of 0 or more, or -1: TARVO_ERR_CONNECT when
 * no device answers there, TARVO_ERR_NOT_ACTIVATED, TARVO_ERR_PASSWORD for an unknown name or a
 * wrong password.
 */
TARVO_API int TARVO_Login_V30(const char* address, unsigned short port, const char* userName, const char* password, TarvoLoginDeviceInfo* deviceInfo);
/*
 * Reads configuration @p command of @p channel into @p buffer of @p bufferSize bytes and stores
 * the size written in @p returnedSize. Returns non-zero on success.
 */
TARVO_API int TARVO_GetDVRConfig(int loginHandle, unsigned int command, int channel, void* buffer, unsigned int bufferSize, int* returnedSize);
/* Ends a login. Returns non-zero on success, 0 for a handle that is not logged in. */
TARVO_API int TARVO_Logout(int loginHandle);
TARVO_API int TARVO_GetLastError(void);

#ifdef __cplusplus
}

static_assert(sizeof(TarvoLoginDeviceInfo) == 80, "login output is 80 bytes");
static_assert(sizeof(TarvoUserEntry) == 16768, "user entry is 16,768 bytes");
static_assert(sizeof(TarvoUserConfig) == 536584, "user list is 536,584 bytes");
static_assert(__builtin_offsetof(TarvoUserConfig, users) == 8, "first user at offset 8");
static_assert(__builtin_offsetof(TarvoUserConfig, users[0].privilege) == 16654, "privilege of user 0 at 16654");
#endif

#endif
