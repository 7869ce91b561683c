// The address checks against the C library: every text that inet_pton() takes, they take, and
// the other way round, once the leading zeros that the IPv4 check allows are gone (an IPv6
// address's IPv4 tail is read as strictly as inet_pton() reads it).
#include "FuzzCheck.h"

#include "PublicControlFunc.h"

#include <arpa/inet.h>

#include <QStringList>

#include <cctype>
#include <cstdint>
#include <string>

namespace {

// "010.0.0.001" as "10.0.0.1"; a text that is no dotted quad of plain digits stays as it is, and
// so does a part longer than the three digits the checks allow ("00010").
std::string withoutLeadingZeros(const std::string& address)
{
    std::string result;
    std::string part;
    auto flush = [&result, &part] {
        const std::size_t first = part.size() > 3 ? 0 : part.find_first_not_of('0');
        result += first == std::string::npos ? (part.empty() ? std::string() : std::string("0")) : part.substr(first);
        part.clear();
    };
    for (const char c : address) {
        if (c == '.') {
            flush();
            result += '.';
        } else {
            part += c;
        }
    }
    flush();
    return result;
}

bool plainAscii(const std::string& text)
{
    for (const char c : text) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

bool ipv4ByLibc(const std::string& text)
{
    in_addr address;
    return inet_pton(AF_INET, withoutLeadingZeros(text).c_str(), &address) == 1;
}

bool ipv6ByLibc(std::string text)
{
    // inet_pton() takes no scope; the checks take one that is not empty.
    const std::size_t scope = text.find('%');
    if (scope == text.size() - 1)
        return false;
    if (scope != std::string::npos)
        text.resize(scope);
    in6_addr address;
    return inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

bool macByRule(const std::string& text)
{
    if (text.size() != 17)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separator = i % 3 == 2;
        if (separator ? text[i] != ':' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));

    const bool ipv4 = kelui::ParseIp4(text);
    FUZZ_CHECK(!kelui::ParseIp4Detach0(text) || ipv4);
    FUZZ_CHECK(!kelui::IsAvailableIpv4(text) || ipv4);
    FUZZ_CHECK(!kelui::IsNetMask(text) || ipv4);
    FUZZ_CHECK(!kelui::ParseIpv4Multicast(text) || ipv4);
    FUZZ_CHECK(kelui::IPToFullString(text).isEmpty() != ipv4);
    FUZZ_CHECK(!kelui::ParseIpv6Multicast(text) || kelui::ParseIpv6(text));
    kelui::IsMulticast(text);
    kelui::ParseIpv6(QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())));

    if (plainAscii(bytes) && bytes.find('\0') == std::string::npos) {
        FUZZ_CHECK(ipv4 == ipv4ByLibc(bytes));
        // The scope after "%" is not examined, so the oracle only sees what comes before it; where
        // a second "%" makes the scope's start a matter of choice, the two are not compared.
        const std::size_t scope = bytes.find('%');
        if (scope == std::string::npos || (scope > 0 && bytes.find('%', scope + 1) == std::string::npos))
            FUZZ_CHECK(kelui::ParseIpv6(text) == ipv6ByLibc(bytes));
        FUZZ_CHECK(kelui::ParseMacAddress(text) == macByRule(bytes));
    }
    return 0;
}
