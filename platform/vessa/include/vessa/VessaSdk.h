#ifndef VESSA_VESSASDK_H
#define VESSA_VESSASDK_H

/*
 * The Vessa discovery library: finds the devices of the local segment, reports them through a
 * callback on a thread of the library's own, and carries the configuration commands the tool
 * sends to one device at a time. Every call but the callback is synchronous.
 *
 * Results: most calls return 1 or more on success and 0 or less on failure; the reason of the
 * last failure of the calling process is read with VESSA_GetLastError().
 */

#if defined(VESSA_BUILDING)
#define VESSA_API __attribute__((visibility("default")))
#else
#define VESSA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Error codes reported through VESSA_GetLastError(). */
enum {
    VESSA_NOERROR = 0,
    VESSA_ERR_NOT_STARTED = 2001,
    VESSA_ERR_ALREADY_STARTED = 2002,
    VESSA_ERR_NO_DEVICE = 2003,
    VESSA_ERR_PARAMETER = 2005,
    VESSA_ERR_SEND_DATA = 2007,
    VESSA_ERR_DEVICE_DENY = 2009,
    VESSA_ERR_TIMEOUT = 2011,
    VESSA_ERR_SEND = 2015,
    VESSA_ERR_RECEIVE = 2016,
    VESSA_ERR_LOCKED = 2018,
    VESSA_ERR_NO_ANSWER = 2019,
    VESSA_ERR_ALREADY_ACTIVATED = 2021,
    VESSA_ERR_ENCRYPTED_STRING = 2022,
    VESSA_ERR_EXPIRED_FILE = 2023,
    VESSA_ERR_PASSWORD = 2024,
    VESSA_ERR_GUID = 2026,
    VESSA_ERR_ANSWER = 2027,
    VESSA_ERR_QUESTION_COUNT = 2028,
    VESSA_ERR_VERIFY_CODE = 2033
};

/* Report kinds at offset 272 of a device record. */
enum { VESSA_REPORT_ONLINE = 1, VESSA_REPORT_UPDATE = 2, VESSA_REPORT_OFFLINE = 3, VESSA_REPORT_ONLINE_REPLY = 4 };

/*
 * The record the library hands to the discovery callback: 560 bytes, little-endian, every text a
 * NUL-padded 8-bit string of fixed width (a text of exactly its width has no terminator).
 */
typedef struct VessaLibraryDeviceInfo {
    char reserved0[12]; /*   0 */
    char serialNumber[48]; /*  12 */
    char mac[20]; /*  60 */
    char ipv4Address[16]; /*  80 */
    char ipv4Mask[16]; /*  96 */
    int reserved112; /* 112 */
    int devicePort; /* 116 */
    int channelCount; /* 120 */
    int reserved124; /* 124 */
    char softwareVersion[48]; /* 128 */
    char dspVersion[48]; /* 176 */
    char startTime[48]; /* 224 */
    int reportKind; /* 272 */
    char deviceType[24]; /* 276 */
    char reserved300[24]; /* 300 */
    char ipv4Gateway[16]; /* 324 */
    char ipv6Address[46]; /* 340 */
    char ipv6Gateway[46]; /* 386 */
    unsigned char ipv6PrefixLength; /* 432 */
    unsigned char capability; /* 433 */
    unsigned char dhcpEnabled; /* 434 */
    unsigned char detailsPresent; /* 435 */
    unsigned short httpPort; /* 436 */
    unsigned short reserved438; /* 438 */
    char reserved440[16]; /* 440 */
    unsigned short reserved456; /* 456 */
    unsigned char reserved458; /* 458 */
    unsigned char notActivated; /* 459 */
    char reserved460[24]; /* 460 */
    unsigned char recoveryCapability; /* 484 */
    unsigned char cloudSupported; /* 485 */
    unsigned char cloudStatus; /* 486 */
    unsigned char reserved487; /* 487 */
    int validity; /* 488 */
    unsigned char reserved492; /* 492 */
    unsigned char reserved493; /* 493 */
    unsigned short reserved494; /* 494 */
    unsigned char wifiRegionMask; /* 496 */
    unsigned char wifiEnhancement; /* 497 */
    unsigned char wifiRegion; /* 498 */
    unsigned char extraCapability; /* 499 */
    unsigned char reserved500[19]; /* 500 */
    unsigned char tailByte519; /* 519 */
    int sdkServicePort; /* 520 */
    unsigned char tailByte524; /* 524 */
    unsigned char reserved525[2]; /* 525 */
    char tailText527[33]; /* 527 */
} VessaLibraryDeviceInfo;

/*
 * The network parameters a modify call takes (316 bytes): IPv4 address, mask and gateway
 * (16 bytes each), IPv6 address and gateway (128 bytes each), device port (u16 at 304), IPv6
 * prefix length (u8 at 306), DHCP (u8 at 307), HTTP port (u16 at 308), SDK service port (i32
 * at 312). The program defines the record; the library reads it byte by byte.
 */
struct VessaNetParam;

typedef void (*VESSA_DeviceFindCallBack)(const VessaLibraryDeviceInfo* device, void* userData);

/* Starts discovery; reports arrive on the library's thread until VESSA_Stop() returns. */
VESSA_API int VESSA_Start_V40(VESSA_DeviceFindCallBack callback, int mode, void* userData);
/* Stops discovery; when it returns, no callback runs and none will. */
VESSA_API int VESSA_Stop(void);
VESSA_API int VESSA_SendInquiry(void);
/* Forgets every device the library has reported, so the next inquiry reports them anew. */
VESSA_API int VESSA_Clearup(void);
/*
 * Asks for the library's own log "VessaLibrary.log" in @p logDirectory (null: the user's state
 * folder, $XDG_STATE_HOME/vessa or ~/.local/state/vessa, created owner-only), emptied first when
 * @p autoDelete is set; a level of 0 or less ends the log. Fails at once, and keeps no log, when
 * the name leads to anything but a regular file, or to one that has another name too. The log holds no secret.
 */
VESSA_API int VESSA_SetLogToFile(int logLevel, const char* logDirectory, int autoDelete);
VESSA_API int VESSA_SetDeviceFilterRule(int rule, int reserved1, int reserved2);
VESSA_API int VESSA_SetAutoRequestInterval(unsigned int seconds);
VESSA_API int VESSA_GetLastError(void);

VESSA_API int VESSA_ActivateDevice(const char* deviceId, const char* password);
VESSA_API int VESSA_ModifyDeviceNetParam(const char* mac, const char* password, const struct VessaNetParam* param);
VESSA_API int VESSA_ModifyDeviceNetParam_V40(const char* mac, const char* password, const struct VessaNetParam* param, char* out, unsigned int outSize);
/* @p request is the 14,256-byte reset request, @p out a 256-byte result. */
VESSA_API int VESSA_ResetPasswd(const char* deviceId, const void* request);
VESSA_API int VESSA_ResetPasswd_V40(const char* deviceId, const void* request, void* out);
VESSA_API int VESSA_ResetDefaultPasswd(const char* deviceId, const char* securityCode);
VESSA_API int VESSA_GetDeviceConfig(const char* deviceId, unsigned int command, const void* in, unsigned int inSize, void* out, unsigned int outSize);
VESSA_API int VESSA_SetDeviceConfig(const char* deviceId, unsigned int command, const void* in, unsigned int inSize, void* out, unsigned int outSize);
VESSA_API int VESSA_WifiParamCheck(const char* mac, const char* ssid, const char* password);
VESSA_API int VESSA_WifiParamCfg(const char* mac, const char* ssid, const char* password);

#ifdef __cplusplus
}
#endif

#endif
