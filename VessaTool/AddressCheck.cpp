#include "AddressCheck.h"

#include "PublicControlFunc.h"

namespace VessaTool {

bool ParseIp4(const QString& text) { return kelui::ParseIp4(text) && text.section(QLatin1Char('.'), 3).toUInt() != 0; }

bool ParseGatewayIp4(const QString& text) { return text == QLatin1String("0.0.0.0") || kelui::ParseIp4Detach0(text); }

// The toolkit's masks plus the one it leaves out: a device may sit on a two-address link.
bool IsNetMask(const QString& text) { return kelui::IsNetMask(text) || text == QLatin1String("255.255.255.254"); }

bool ParseIpv6(const QString& text) { return text.trimmed() == QLatin1String("::") || kelui::ParseIpv6(text, &ParseIp4); }

// Digits and dots only, exactly three dots, four numbers below 256 and a fourth other than 0:
// with no more than three digits to a number, that is exactly what ParseIp4() accepts.
bool IsValidIpv4(const QString& text) { return ParseIp4(text); }

}
