/*
 * Carries out device commands on a SimulatedDevice held in memory and reports each as an Outcome.
 * getConfig() and setConfig() choose a handler by command number once the buffer sizes fit, and
 * the handlers read and write records at fixed byte offsets, with numbers in little-endian order.
 * A handler that changes settings checks that the device is able, then the password, and stores
 * values last, so a refusal leaves the settings untouched. Secrets are judged by checkSecret(),
 * whose attempt counter and lock are shared by these commands. Nothing here takes a mutex, so the
 * caller must keep two commands from working on one device at once.
 */
#include "DeviceCommands.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>

namespace vessa {

namespace {

    constexpr Outcome Success { 1, VESSA_NOERROR };

    Outcome failure(int error) { return Outcome { 0, error }; }

    // Any result below 1 counts as a failure, so a negative one does as well as 0.
    bool failed(const Outcome& outcome) { return outcome.result < 1; }

    // The text ends at the first zero byte or at the full width, so a field filled to its last
    // byte needs no terminator.
    std::string field(const unsigned char* bytes, std::size_t width)
    {
        const auto* end = std::find(bytes, bytes + width, 0);
        return std::string(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(end));
    }

    // Cuts text that is too long and writes neither padding nor terminator. Callers clear the
    // field first or send the length along.
    void putField(unsigned char* bytes, std::size_t width, const std::string& text) { std::memcpy(bytes, text.data(), std::min(width, text.size())); }

    std::uint32_t u32(const unsigned char* bytes)
    {
        // Each byte is widened before the shift, since a high byte of 0x80 or more would overflow
        // a signed int. The bytes 14 33 00 00 (hex) give 0x3314, which is 13076.
        return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    }

    void putU32(unsigned char* bytes, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }

    unsigned u16(const unsigned char* bytes) { return unsigned(bytes[0]) | unsigned(bytes[1]) << 8; }

    // Byte 0 takes the attempts left and byte 1 the lock minutes. The area is optional: without
    // two bytes of room nothing is written, and the command's outcome stays the same.
    void putCounters(CounterArea area, int retriesLeft, int lockMinutes)
    {
        if (!area.data || area.size < 2)
            return;
        area.data[0] = static_cast<unsigned char>(retriesLeft);
        area.data[1] = static_cast<unsigned char>(lockMinutes);
    }

    // Passwords, keys, GUIDs, answers and codes all draw on one attempt counter, so no way of
    // proving identity escapes the lock.
    Outcome checkSecret(SimulatedDevice& device, bool matches, int wrongSecretError, CounterArea area, Clock::time_point now)
    {
        if (device.locked) {
            // A lock time of 0 minutes means that the lock does not run out with time. Otherwise
            // the first attempt after the end gets the full count back and is then judged like any
            // other.
            if (device.lockMinutes != 0 && now >= device.lockedUntil) {
                device.locked = false;
                device.retriesLeft = device.maxRetries;
            } else {
                // While the lock holds, even the right secret is refused, and the attempt neither
                // counts nor prolongs the lock.
                putCounters(area, 0, device.remainingLockMinutes(now));
                return failure(VESSA_ERR_LOCKED);
            }
        }
        if (matches) {
            // Success refills the counter, so only wrong attempts in a row lead to the lock.
            device.retriesLeft = device.maxRetries;
            return Success;
        }
        // With 3 attempts allowed, the first two wrong ones report 2 and 1 left with the caller's
        // own error; the third brings the count to 0 and returns the lock error instead.
        if (--device.retriesLeft > 0) {
            putCounters(area, device.retriesLeft, 0);
            return failure(wrongSecretError);
        }
        device.retriesLeft = 0;
        device.locked = true;
        // The end of the lock is reckoned from the time the caller passes in, so that clock must
        // be the same one from call to call.
        device.lockedUntil = now + std::chrono::minutes(device.lockMinutes);
        putCounters(area, 0, device.lockMinutes);
        return failure(VESSA_ERR_LOCKED);
    }

    Outcome checkPassword(SimulatedDevice& device, const std::string& password, CounterArea area, Clock::time_point now)
    {
        return checkSecret(device, password == device.password, VESSA_ERR_PASSWORD, area, now);
    }

    // The device refuses what it cannot do before it looks at who asks.
    Outcome requireActivated(const SimulatedDevice& device, bool capable) { return device.activated && capable ? Success : failure(VESSA_ERR_DEVICE_DENY); }

    bool isIpv4(const std::string& text)
    {
        in_addr address;
        return inet_pton(AF_INET, text.c_str(), &address) == 1;
    }

    // Accepts a netmask whose one bits all stand to the left of its zero bits.
    bool isMask(const std::string& text)
    {
        in_addr address;
        if (inet_pton(AF_INET, text.c_str(), &address) != 1)
            return false;
        // The test needs the first octet in the highest bits, hence the change to host order.
        const std::uint32_t bits = ntohl(address.s_addr);
        return (bits | (bits - 1)) == 0xffffffffu || bits == 0;
    }

    bool isIpv6(const std::string& text)
    {
        // Empty text is accepted, since a device may have no IPv6 address or gateway.
        in6_addr address;
        return text.empty() || inet_pton(AF_INET6, text.c_str(), &address) == 1;
    }

    // Both sizes must match exactly. A pointer may be null only where a size of 0 is expected.
    bool sizesAre(unsigned inSize, unsigned expectedIn, const unsigned char* in, unsigned outSize, unsigned expectedOut, const unsigned char* out)
    {
        return inSize == expectedIn && (expectedIn == 0 || in) && outSize == expectedOut && (expectedOut == 0 || out);
    }

    // Trailing line ends are not part of a key file's text. Only a regular file is read, and never
    // more than one byte past the limit: a device or a FIFO would otherwise be read without end.
    bool readKeyFile(const std::string& path, std::string& content)
    {
        constexpr std::size_t Limit = 65536;
        // O_NONBLOCK keeps the open itself from waiting on a FIFO that has no writer.
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        struct stat status { };
        // The check uses the open descriptor, not the path, so it concerns the very file that is
        // read even if the path changes meanwhile.
        bool readable = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        content.clear();
        char buffer[4096];
        while (readable && content.size() <= Limit) {
            // The extra byte tells a full file from one that is too long: 65536 bytes followed by
            // the end are accepted, while a 65537th byte ends the loop and is refused below.
            const ssize_t got = ::read(descriptor, buffer, std::min(sizeof buffer, Limit + 1 - content.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // A result of 0 is the normal end of the file; a negative one is an error and
                // discards what was read.
                readable = got == 0;
                break;
            }
            content.append(buffer, std::size_t(got));
        }
        ::close(descriptor);
        // The limit applies before line ends are cut, so 65536 bytes of key plus a line feed are
        // too many.
        if (!readable || content.size() > Limit)
            return false;
        while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
            content.pop_back();
        return true;
    }

    // What a reset request offers as evidence. A refusal ends the request without costing an
    // attempt; otherwise resetPassword() hands the other two fields to checkSecret(), which counts
    // a mismatch.
    struct ResetProof {
        Outcome refusal = Success;
        bool matches = false;
        int wrongError = VESSA_ERR_PASSWORD;
    };

    ResetProof proveByKey(const SimulatedDevice& device, const std::string& key)
    {
        ResetProof proof;
        // A key file holding nothing but line ends arrives here empty and is refused in the same
        // way.
        if (key.empty())
            proof.refusal = failure(VESSA_ERR_ENCRYPTED_STRING);
        // A device without a reset key matches nothing.
        proof.matches = !device.resetKey.empty() && key == device.resetKey;
        proof.wrongError = VESSA_ERR_EXPIRED_FILE;
        return proof;
    }

    // Collects the flagged answers by question number and compares the whole set with the device's
    // own.
    ResetProof proveByAnswers(const SimulatedDevice& device, const unsigned char* request)
    {
        // Question k starts at 676 + 392 * k, so question 3 is at 1852. Within an entry the number
        // is at 0, the answer at 4 and the flag at 260.
        constexpr std::size_t First = 676;
        constexpr std::size_t Stride = 392;
        ResetProof proof;
        if (device.answers.size() != 3) {
            proof.refusal = failure(VESSA_ERR_DEVICE_DENY);
            return proof;
        }
        // Questions are numbered 1 to 15, each at its own position, and a request answers all
        // three: any other record is refused before it can count as a wrong answer.
        std::map<int, std::string> given;
        // The bound requires a whole entry to fit into the request, so no read goes past its end.
        for (std::size_t k = 0; First + Stride * k + Stride <= ResetRequestSize; ++k) {
            const unsigned char* entry = request + First + Stride * k;
            if (entry[260] != 1)
                continue;
            // Position 0 exists in the record but carries no question, so a flag there is a fault,
            // as is a number that differs from its position.
            if (u32(entry) != k || k < 1 || k > 15) {
                proof.refusal = failure(VESSA_ERR_PARAMETER);
                return proof;
            }
            given[int(k)] = field(entry + 4, 256);
        }
        if (given.size() != device.answers.size()) {
            proof.refusal = failure(VESSA_ERR_PARAMETER);
            return proof;
        }
        // Numbers and texts must both agree: three well-formed answers to questions other than
        // those set count as a wrong attempt.
        proof.matches = given == device.answers;
        proof.wrongError = VESSA_ERR_ANSWER;
        return proof;
    }

    // The byte at offset 4 chooses the kind of proof: 2 a key file, 3 the key itself, 4 a GUID, 5
    // the answers, 6 an e-mailed code. Each kind reads its own part of the request, though 3 and 6
    // share the field at 24.
    ResetProof proveReset(const SimulatedDevice& device, const unsigned char* request)
    {
        ResetProof proof;
        switch (request[4]) {
        case 2: {
            // For this kind the request carries a path, and the key is read from that file here.
            const std::string path = field(request + 280, 256);
            std::string content;
            if (path.empty())
                proof.refusal = failure(VESSA_ERR_ENCRYPTED_STRING);
            else if (!readKeyFile(path, content))
                proof.refusal = failure(VESSA_ERR_PARAMETER);
            else
                proof = proveByKey(device, content);
            return proof;
        }
        case 3:
            if (!(device.recovery & RecoveryKeyQr)) {
                proof.refusal = failure(VESSA_ERR_DEVICE_DENY);
                return proof;
            }
            return proveByKey(device, field(request + 24, 256));
        case 4: {
            const std::string guid = field(request + 540, 136);
            if (!(device.recovery & RecoveryGuid))
                proof.refusal = failure(VESSA_ERR_DEVICE_DENY);
            else if (guid.empty())
                proof.refusal = failure(VESSA_ERR_PARAMETER);
            // This is worked out even after a refusal above, which is harmless because
            // resetPassword() looks at the refusal first.
            proof.matches = !device.guid.empty() && guid == device.guid;
            proof.wrongError = VESSA_ERR_GUID;
            return proof;
        }
        case 5:
            if (!(device.recovery & RecoveryQuestions)) {
                proof.refusal = failure(VESSA_ERR_DEVICE_DENY);
                return proof;
            }
            return proveByAnswers(device, request);
        case 6: {
            const std::string code = field(request + 24, 256);
            // All three must be present: the feature, a stored address and a code to compare with.
            if (!(device.extra & ExtraReservedEmail) || device.reservedEmail.empty() || device.emailCode.empty())
                proof.refusal = failure(VESSA_ERR_DEVICE_DENY);
            else if (code.empty())
                proof.refusal = failure(VESSA_ERR_PARAMETER);
            proof.matches = code == device.emailCode;
            proof.wrongError = VESSA_ERR_VERIFY_CODE;
            return proof;
        }
        default:
            proof.refusal = failure(VESSA_ERR_PARAMETER);
            return proof;
        }
    }

    Outcome exportKey(const SimulatedDevice& device, unsigned char* out, std::size_t dataWidth)
    {
        // The length field must never claim more than the field holds.
        if (device.keyData.size() > dataWidth)
            return failure(VESSA_ERR_PARAMETER);
        // The length goes first and the text follows at offset 4. The rest of the field is left as
        // the caller had it, so a reader must go by the length.
        putU32(out, static_cast<std::uint32_t>(device.keyData.size()));
        putField(out + 4, dataWidth, device.keyData);
        return Success;
    }

    std::string freshGuid()
    {
        // The generator is shared by all devices and keeps its state between calls, so callers
        // must not run this at the same time.
        static std::mt19937_64 generator { std::random_device {}() };
        static const char digits[] = "0123456789ABCDEF";
        std::string guid;
        for (int i = 0; i < 64; ++i)
            guid += digits[generator() % 16];
        return guid;
    }

    Outcome exportGuid(SimulatedDevice& device, const unsigned char* in, unsigned char* out, Clock::time_point now)
    {
        const Outcome allowed = requireActivated(device, device.recovery & RecoveryGuid);
        if (failed(allowed))
            return allowed;
        // This command has no counter area to fill, yet a wrong password still uses up an attempt.
        const Outcome proof = checkPassword(device, field(in, 16), CounterArea(), now);
        if (failed(proof))
            return proof;
        // A device makes its GUID at the first export and keeps it, so that every file it
        // handed out stays good for a reset.
        if (device.guid.empty())
            device.guid = freshGuid();
        // Clearing starts at offset 4 because the first four bytes hold the record size the caller
        // set.
        std::memset(out + 4, 0, 384);
        putField(out + 4, 384, device.guid);
        return Success;
    }

    Outcome readQuestions(const SimulatedDevice& device, unsigned char* out)
    {
        const Outcome allowed = requireActivated(device, device.recovery & RecoveryQuestions);
        if (failed(allowed))
            return allowed;
        // The device says which questions are set and keeps the answers to itself. It lists them
        // from position 0 on: a reader scans only the first fifteen positions, so placing question
        // 15 at position 15 would hide it.
        std::memset(out + 4, 0, 13076 - 4);
        int position = 0;
        for (const auto& question : device.answers) {
            // An entry here is 392 bytes, with the number at 4 and the flag at 264. A record holds
            // 32 of them behind its size field.
            unsigned char* entry = out + 4 + 392 * position++;
            putU32(entry + 4, static_cast<std::uint32_t>(question.first));
            entry[264] = 1;
        }
        return Success;
    }

    Outcome readEmailReset(const SimulatedDevice& device, unsigned char* out)
    {
        const Outcome allowed = requireActivated(device, device.extra & ExtraReservedEmail);
        if (failed(allowed))
            return allowed;
        std::memset(out, 0, 652);
        // Each width is one byte less than the room up to the next field, so after the clearing
        // above a cut text still ends in a zero: the bytes 12 to 266 are text and 267 stays zero.
        putField(out + 12, 255, device.emailQrText);
        putField(out + 268, 127, device.reservedEmail);
        putField(out + 396, 255, device.serviceMailbox);
        return Success;
    }

    Outcome writeQuestions(SimulatedDevice& device, const unsigned char* in, CounterArea area, Clock::time_point now)
    {
        const Outcome allowed = requireActivated(device, device.recovery & RecoveryQuestions);
        if (failed(allowed))
            return allowed;
        // The record is read before the password is tried, so that one the device cannot use
        // costs no attempt. Question k sits at position k.
        std::map<int, std::string> answers;
        for (int position = 0; position < 32; ++position) {
            // Number, answer and flag lie at 4, 8 and 264, four bytes further into the entry than
            // in a reset request.
            const unsigned char* entry = in + 4 + 392 * position;
            if (entry[264] != 1)
                continue;
            const std::uint32_t number = u32(entry + 4);
            const std::string answer = field(entry + 8, 256);
            // All 32 positions are looked at, so a flag at position 0 or above 15 refuses the
            // record instead of being passed over.
            if (number != std::uint32_t(position) || number < 1 || number > 15 || answer.empty())
                return failure(VESSA_ERR_QUESTION_COUNT);
            answers.emplace(position, answer);
        }
        // proveByAnswers() works only with exactly three stored answers, so no other number may be
        // stored.
        if (answers.size() != 3)
            return failure(VESSA_ERR_QUESTION_COUNT);
        // The password follows the 32 entries: 4 + 32 * 392 is 12548.
        const Outcome proof = checkPassword(device, field(in + 12548, 16), area, now);
        if (failed(proof))
            return proof;
        // The new set replaces the old one as a whole; earlier questions do not remain beside it.
        device.answers = answers;
        return Success;
    }

    Outcome switchCloud(SimulatedDevice& device, const unsigned char* in, CounterArea area, Clock::time_point now)
    {
        const Outcome allowed = requireActivated(device, device.cloudSupported == 1);
        if (failed(allowed))
            return allowed;
        // The password comes before the state is looked at, so a bad state with a wrong password
        // costs an attempt.
        const Outcome proof = checkPassword(device, field(in + 8, 144), area, now);
        if (failed(proof))
            return proof;
        const int state = in[4];
        if (state != 1 && state != 2)
            return failure(VESSA_ERR_PARAMETER);
        // Switching to state 1 while the code state is 1 needs a verification code already stored,
        // and moves the code state on to 2. Without a code nothing changes.
        if (state == 1 && device.cloudCodeState == 1) {
            if (device.verificationCode.empty())
                return failure(VESSA_ERR_VERIFY_CODE);
            device.cloudCodeState = 2;
        }
        device.cloudStatus = state;
        return Success;
    }

    Outcome setVerificationCode(SimulatedDevice& device, const unsigned char* in, CounterArea area, Clock::time_point now)
    {
        const Outcome allowed = requireActivated(device, device.cloudSupported == 1);
        if (failed(allowed))
            return allowed;
        const Outcome proof = checkPassword(device, field(in + 16, 144), area, now);
        if (failed(proof))
            return proof;
        const std::string code = field(in + 4, 12);
        // The field is 12 bytes wide, so a code of 6 to 12 bytes is accepted.
        if (code.size() < 6)
            return failure(VESSA_ERR_PARAMETER);
        device.verificationCode = code;
        return Success;
    }

    Outcome setWifiRegionOrEnhancement(SimulatedDevice& device, const unsigned char* in, CounterArea area, Clock::time_point now)
    {
        // The first byte chooses which of the two settings the command changes. Only that
        // setting's value byte is read, at 1 for the region and at 2 for the enhancement.
        const int type = in[0];
        if (type != 1 && type != 2)
            return failure(VESSA_ERR_PARAMETER);
        // The needed ability depends on the type: at least one region in the mask, or the
        // enhancement flag.
        const bool capable = type == 1 ? device.wifiRegionMask != 0 : (device.recovery & RecoveryWifiEnhancement) != 0;
        const Outcome allowed = requireActivated(device, capable);
        if (failed(allowed))
            return allowed;
        const Outcome proof = checkPassword(device, field(in + 4, 144), area, now);
        if (failed(proof))
            return proof;
        if (type == 1) {
            const int region = in[1];
            // Bit n of the mask allows region n: a mask of 6 allows regions 1 and 2 only. The
            // limit of 7 comes first, so that the shift stays small whatever the byte holds.
            if (region > 7 || !(device.wifiRegionMask & (1 << region)))
                return failure(VESSA_ERR_PARAMETER);
            device.wifiRegion = region;
        } else {
            if (in[2] > 1)
                return failure(VESSA_ERR_PARAMETER);
            device.wifiEnhancement = in[2];
        }
        return Success;
    }

    Outcome setChannelPassword(SimulatedDevice& device, const unsigned char* in, CounterArea area, Clock::time_point now)
    {
        const Outcome allowed = requireActivated(device, device.extra & ExtraChannelPassword);
        if (failed(allowed))
            return allowed;
        const Outcome proof = checkPassword(device, field(in, 16), area, now);
        if (failed(proof))
            return proof;
        // The device password takes the first 16 bytes and the channel password the 144 after it,
        // which makes up the 160 bytes setConfig() asks for.
        const std::string channelPassword = field(in + 16, 144);
        if (channelPassword.empty())
            return failure(VESSA_ERR_PARAMETER);
        device.channelPassword = channelPassword;
        return Success;
    }

    Outcome setReservedEmail(SimulatedDevice& device, const unsigned char* in, CounterArea area, Clock::time_point now)
    {
        const Outcome allowed = requireActivated(device, device.extra & ExtraReservedEmail);
        if (failed(allowed))
            return allowed;
        const Outcome proof = checkPassword(device, field(in + 4, 16), area, now);
        if (failed(proof))
            return proof;
        // The e-mail reset hands the address back in a 128-byte field with its terminator.
        const std::string email = field(in + 20, 256);
        if (email.empty() || email.size() > 127)
            return failure(VESSA_ERR_PARAMETER);
        device.reservedEmail = email;
        return Success;
    }

    // The checks shared by checkWifi() and configureWifi(). They do not ask for activation, so
    // both also work on a device that has no password yet.
    Outcome checkWifiInput(const SimulatedDevice& device, const char* ssid, const char* password)
    {
        if (!ssid || !password)
            return failure(VESSA_ERR_PARAMETER);
        if (!(device.extra & ExtraWifiSsid))
            return failure(VESSA_ERR_DEVICE_DENY);
        const std::size_t ssidLength = std::strlen(ssid);
        const std::size_t passwordLength = std::strlen(password);
        // Lengths are counted in bytes: 1 to 32 for the network name and 8 to 64 for the password.
        if (ssidLength == 0 || ssidLength > 32 || passwordLength < 8 || passwordLength > 64)
            return failure(VESSA_ERR_PARAMETER);
        return Success;
    }

}

// Gives a device its first password. One that is already active is refused whatever the password,
// so this cannot replace an existing one.
Outcome activate(SimulatedDevice& device, const char* password)
{
    if (!password)
        return failure(VESSA_ERR_PARAMETER);
    if (device.activated)
        return failure(VESSA_ERR_ALREADY_ACTIVATED);
    const std::size_t length = std::strlen(password);
    // Every later command carries the password in a 16-byte field at most.
    if (length == 0 || length > 16)
        return failure(VESSA_ERR_PARAMETER);
    device.activated = true;
    device.password = password;
    // The device starts its active life with the full number of attempts.
    device.retriesLeft = device.maxRetries;
    return Success;
}

// The parameter block comes without a size, so the caller must supply at least 316 bytes. The
// fields are all checked before the first is stored, so a refused block changes no network
// setting.
Outcome modifyNetParam(SimulatedDevice& device, const char* password, const unsigned char* param, CounterArea area, Clock::time_point now)
{
    if (!password || !param)
        return failure(VESSA_ERR_PARAMETER);
    const Outcome allowed = requireActivated(device, true);
    if (failed(allowed))
        return allowed;
    // A wrong password is reported before any fault in the block, and costs an attempt.
    const Outcome proof = checkPassword(device, password, area, now);
    if (failed(proof))
        return proof;

    const std::string ipv4 = field(param, 16);
    const std::string mask = field(param + 16, 16);
    const std::string gateway = field(param + 32, 16);
    const std::string ipv6 = field(param + 48, 128);
    const std::string ipv6Gateway = field(param + 176, 128);
    // The five text fields take 16 + 16 + 16 + 128 + 128 = 304 bytes, and the numbers begin here.
    const unsigned devicePort = u16(param + 304);
    const int prefix = param[306];
    const int dhcp = param[307];
    const unsigned httpPort = u16(param + 308);
    const int sdkServicePort = static_cast<int>(u32(param + 312));

    if (dhcp > 1 || (dhcp == 1 && !(device.capability & CapDhcp)) || devicePort == 0)
        return failure(VESSA_ERR_PARAMETER);
    // The IPv4 fields matter only for a fixed address; under DHCP they may hold anything. The
    // gateway may be empty, the address and the mask may not.
    if (dhcp == 0 && (!isIpv4(ipv4) || !isMask(mask) || !(gateway.empty() || isIpv4(gateway))))
        return failure(VESSA_ERR_PARAMETER);
    const bool ipv6Modifiable = (device.capability & CapIpv6Modifiable) != 0;
    // A device whose IPv6 settings cannot be changed ignores these fields and does not refuse the
    // block on their account.
    if (ipv6Modifiable && (ipv6.size() > 46 || ipv6Gateway.size() > 46 || !isIpv6(ipv6) || !isIpv6(ipv6Gateway) || prefix > 128))
        return failure(VESSA_ERR_PARAMETER);

    // Under DHCP the device keeps the address its lease gave it.
    if (dhcp == 0) {
        device.ipv4 = ipv4;
        device.mask = mask;
        device.gateway = gateway;
    }
    if (ipv6Modifiable) {
        device.ipv6 = ipv6;
        device.ipv6Gateway = ipv6Gateway;
        device.ipv6Prefix = prefix;
    }
    device.dhcp = dhcp == 1;
    device.devicePort = static_cast<int>(devicePort);
    device.httpPort = static_cast<int>(httpPort);
    device.sdkServicePort = sdkServicePort;
    return Success;
}

// Sets a new password on the strength of a proof other than the old one. Faults in the request
// come to light before checkSecret(), so they use up no attempt, and the password changes only
// after the proof has held.
Outcome resetPassword(SimulatedDevice& device, const unsigned char* request, CounterArea area, Clock::time_point now)
{
    // The request states its own size in its first four bytes. This comparison relies on that
    // number, so the caller must really supply ResetRequestSize bytes.
    if (!request || u32(request) != ResetRequestSize)
        return failure(VESSA_ERR_PARAMETER);
    const Outcome allowed = requireActivated(device, device.capability & CapNewReset);
    if (failed(allowed))
        return allowed;
    // The field limits the new password to 16 bytes, the same limit activate() sets.
    const std::string newPassword = field(request + 8, 16);
    if (newPassword.empty())
        return failure(VESSA_ERR_PARAMETER);
    const ResetProof proof = proveReset(device, request);
    // The refusal has to be looked at first, since the match may not have been worked out when
    // there is one.
    if (failed(proof.refusal))
        return proof.refusal;
    const Outcome checked = checkSecret(device, proof.matches, proof.wrongError, area, now);
    if (failed(checked))
        return checked;
    device.password = newPassword;
    // Recorded only for a reset that succeeded.
    device.lastResetType = request[4];
    device.lastResetIpc = request[5];
    return Success;
}

Outcome restoreDefaultPassword(SimulatedDevice& device, const char* securityCode, Clock::time_point now)
{
    if (!securityCode)
        return failure(VESSA_ERR_PARAMETER);
    // A device without a security code denies the command, so an empty code from the caller can
    // never match an empty one in the device.
    const Outcome allowed = requireActivated(device, !device.securityCode.empty());
    if (failed(allowed))
        return allowed;
    // A wrong code counts towards the same lock as a wrong password, but there is no area to
    // report the attempts left.
    const Outcome checked = checkSecret(device, securityCode == device.securityCode, VESSA_ERR_VERIFY_CODE, CounterArea(), now);
    if (failed(checked))
        return checked;
    device.password = device.defaultPassword;
    return Success;
}

// A command whose sizes do not fit leaves the switch and ends in the parameter error below, as an
// unknown command does.
Outcome getConfig(
    SimulatedDevice& device, unsigned command, const unsigned char* in, unsigned inSize, unsigned char* out, unsigned outSize, Clock::time_point now)
{
    switch (command) {
    case 1:
        // The sizes here and in command 2 are the four bytes of length plus the data: 4 + 256 and
        // 4 + 384.
        if (!sizesAre(inSize, 0, in, outSize, 260, out))
            break;
        if (!device.activated || !(device.capability & CapNewReset))
            return failure(VESSA_ERR_DEVICE_DENY);
        return exportKey(device, out, 256);
    case 2:
        if (!sizesAre(inSize, 0, in, outSize, 388, out))
            break;
        if (!device.activated || !(device.recovery & RecoveryKeyQr))
            return failure(VESSA_ERR_DEVICE_DENY);
        return exportKey(device, out, 384);
    case 5:
        // The caller writes the record size into the output buffer beforehand. It is read only
        // after sizesAre() has shown that the buffer is there.
        if (!sizesAre(inSize, 144, in, outSize, 388, out) || u32(out) != 388)
            break;
        return exportGuid(device, in, out, now);
    case 6:
        if (!sizesAre(inSize, 0, in, outSize, 13076, out) || u32(out) != 13076)
            break;
        return readQuestions(device, out);
    case 21:
        if (!sizesAre(inSize, 0, in, outSize, 652, out))
            break;
        return readEmailReset(device, out);
    default:
        break;
    }
    return failure(VESSA_ERR_PARAMETER);
}

Outcome setConfig(
    SimulatedDevice& device, unsigned command, const unsigned char* in, unsigned inSize, unsigned char* out, unsigned outSize, Clock::time_point now)
{
    // For these commands the output buffer is only the place for the attempt counters. Its size is
    // not checked, and a caller may leave it out.
    const CounterArea area { out, outSize };
    // The pointer and the size are tested before the record's own size field is read, so a short
    // buffer is not read at all.
    const auto sized = [&](unsigned expected, bool withSizeField) { return in && inSize == expected && (!withSizeField || u32(in) == expected); };
    switch (command) {
    case 7:
        if (!sized(13076, true))
            break;
        return writeQuestions(device, in, area, now);
    case 8:
        if (!sized(152, true))
            break;
        return switchCloud(device, in, area, now);
    case 9:
        if (!sized(160, true))
            break;
        return setVerificationCode(device, in, area, now);
    case 15:
        // This record and the next carry no size field: they begin with the type byte and the
        // password.
        if (!sized(148, false))
            break;
        return setWifiRegionOrEnhancement(device, in, area, now);
    case 16:
        if (!sized(160, false))
            break;
        return setChannelPassword(device, in, area, now);
    case 20:
        if (!sized(276, true))
            break;
        return setReservedEmail(device, in, area, now);
    default:
        break;
    }
    return failure(VESSA_ERR_PARAMETER);
}

// Tries a network without storing anything: the device is const, and a wrong Wi-Fi password does
// not touch the attempt counter.
Outcome checkWifi(const SimulatedDevice& device, const char* ssid, const char* password)
{
    const Outcome input = checkWifiInput(device, ssid, password);
    if (failed(input))
        return input;
    const auto network
        = std::find_if(device.wifiNetworks.begin(), device.wifiNetworks.end(), [ssid](const WifiNetwork& candidate) { return candidate.ssid == ssid; });
    // A network the device does not see is told apart from a wrong password by the timeout error.
    if (network == device.wifiNetworks.end())
        return failure(VESSA_ERR_TIMEOUT);
    return network->password == password ? Success : failure(VESSA_ERR_PASSWORD);
}

// Stores name and password without looking for the network, so a wrong pair is accepted here;
// checkWifi() is the call that tries one.
Outcome configureWifi(SimulatedDevice& device, const char* ssid, const char* password)
{
    const Outcome input = checkWifiInput(device, ssid, password);
    if (failed(input))
        return input;
    device.wifiSsid = ssid;
    device.wifiPassword = password;
    return Success;
}

}
