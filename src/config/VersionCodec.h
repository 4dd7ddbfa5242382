// Version numbers: each part is a two-character ASCII number in the record.
#pragma once

#include "ConfigRecord.h"

#include <optional>
#include <string>
#include <string_view>

// Text to a signed integer: leading spaces, one optional sign, then decimal
// digits or "$", "x", "X", "0x", "0X" and hexadecimal digits, running to the
// end of the text. Anything else (including an out-of-range value) is no
// number.
std::optional<int> StrToVersionNumber(std::string_view text);

struct TVersion {
    int Major = 0;
    int Minor = 0;
    friend bool operator==(const TVersion&, const TVersion&) = default;
};

// A pair whose either part is not a number counts as 0.0.
TVersion ReadVersion(const Byte (&major)[2], const Byte (&minor)[2]);
TVersion FirmwareVersion(const TConfigRecord& record);
TVersion SoftwareVersion(const TConfigRecord& record);

// "major.minor" in decimal, without leading zeros.
std::string VersionText(TVersion version);

// Firmware above 2.5 has every option; 2.5 and below has reduced functionality.
bool HasFullFunctionality(TVersion firmware);

// Every save stamps the software version of this editor, " 1" and "02".
void WriteSoftwareVersion(TConfigRecord& record);
