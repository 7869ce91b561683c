#ifndef VESSATOOL_PASSWORDRECOVERYRECORDS_H
#define VESSATOOL_PASSWORDRECOVERYRECORDS_H

#include <cstddef>
#include <cstdint>

// The records that the password-recovery ways exchange with the discovery library. Little-endian
// and packed by construction (every field lies on its natural boundary); the library reads them by
// offset, so the layouts below are contracts, checked by the assertions.

/** The reset request: zero-filled, then its size, type and the fields of one way. */
struct VessaResetPasswordInput {
    static constexpr int QuestionEntrySize = 392;
    static constexpr int FirstQuestionOffset = 676;

    std::uint32_t size;
    unsigned char resetType;
    unsigned char resetIpc;
    unsigned char reserved6[2];
    char newPassword[16];
    char secretKey[256];
    char keyFilePath[256];
    unsigned char reserved536[4];
    char guidData[136];
    // Question k: u32 k at 392k, its answer at 392k + 4 (256 bytes), u8 1 at 392k + 260.
    unsigned char questions[13580];
};

/** The reset reply: attempts left and the minutes the device stays locked. */
struct VessaResetPasswordOutput {
    unsigned char retryTimes;
    unsigned char lockMinutes;
    unsigned char reserved[254];
};

/** Command 1: the device key. */
struct VessaDeviceKeyOutput {
    std::uint32_t length;
    char data[256];
};

/** Command 2: the longer device key, whose text is also the text of its QR code. */
struct VessaDeviceKeyQrOutput {
    std::uint32_t length;
    char data[384];
};

/** One position of the security-question record. */
struct VessaSecurityQuestionEntry {
    unsigned char reserved0[4];
    std::int32_t number;
    char answer[256];
    unsigned char answerSet;
    unsigned char reserved265[127];
};

/** Commands 6 (read) and 7 (write): the questions set on a device. */
struct VessaSecurityQuestionRecord {
    static constexpr int PositionCount = 32;

    std::uint32_t size;
    VessaSecurityQuestionEntry entries[PositionCount];
    char password[16];
    unsigned char reserved12564[512];
};

/** Command 21: what the e-mail reset needs from the device. */
struct VessaEmailResetInfo {
    std::uint32_t reserved0;
    unsigned char reserved4[8];
    char qrText[256];
    char reservedEmail[128];
    char serviceMailbox[256];
};

static_assert(sizeof(VessaResetPasswordInput) == 14256, "reset request is 14256 bytes");
static_assert(offsetof(VessaResetPasswordInput, resetType) == 4 && offsetof(VessaResetPasswordInput, newPassword) == 8, "reset head");
static_assert(offsetof(VessaResetPasswordInput, secretKey) == 24 && offsetof(VessaResetPasswordInput, keyFilePath) == 280, "reset key fields");
static_assert(offsetof(VessaResetPasswordInput, guidData) == 540, "reset GUID field");
static_assert(offsetof(VessaResetPasswordInput, questions) == VessaResetPasswordInput::FirstQuestionOffset, "reset questions");
static_assert(sizeof(VessaResetPasswordOutput) == 256, "reset reply is 256 bytes");
static_assert(sizeof(VessaDeviceKeyOutput) == 260 && sizeof(VessaDeviceKeyQrOutput) == 388, "key records");
static_assert(sizeof(VessaSecurityQuestionEntry) == 392, "question entry is 392 bytes");
static_assert(offsetof(VessaSecurityQuestionRecord, entries) + offsetof(VessaSecurityQuestionEntry, number) == 8, "question number");
static_assert(offsetof(VessaSecurityQuestionRecord, entries) + offsetof(VessaSecurityQuestionEntry, answerSet) == 268, "question mark");
static_assert(offsetof(VessaSecurityQuestionRecord, password) == 12548 && sizeof(VessaSecurityQuestionRecord) == 13076, "question record");
static_assert(offsetof(VessaEmailResetInfo, qrText) == 12 && offsetof(VessaEmailResetInfo, reservedEmail) == 268, "e-mail texts");
static_assert(offsetof(VessaEmailResetInfo, serviceMailbox) == 396 && sizeof(VessaEmailResetInfo) == 652, "e-mail record");

#endif
