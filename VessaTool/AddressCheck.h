#ifndef VESSATOOL_ADDRESSCHECK_H
#define VESSATOOL_ADDRESSCHECK_H

#include <QString>

// The network-parameter form's own address checks. They follow the toolkit's parsing rules with
// the differences that suit device settings; the form trims the text first.
namespace VessaTool {

/** Four dot-separated numbers 0 to 255 whose fourth is not 0 (it may be 255). */
bool ParseIp4(const QString& text);

/** Exactly 0.0.0.0 (no gateway), or four numbers 0 to 255 whose fourth is neither 0 nor 255. */
bool ParseGatewayIp4(const QString& text);

/** A contiguous subnet mask from 0.0.0.0 to 255.255.255.254. */
bool IsNetMask(const QString& text);

/** The unspecified address "::" (blanks around it allowed), or an IPv6 address whose IPv4 tail ParseIp4() accepts. */
bool ParseIpv6(const QString& text);

/** Digits and exactly three dots forming four numbers below 256, the fourth not 0. */
bool IsValidIpv4(const QString& text);

}

#endif
