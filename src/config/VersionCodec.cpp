/*
 * Parses the record's two-character version fields into numbers, formats and compares versions,
 * and stamps this editor's software version on the record. Parsing is strict: if either part is
 * not wholly a number, the whole version reads as 0.0.
 */
#include "VersionCodec.h"

#include "TextCodec.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> StrToVersionNumber(std::string_view text)
{
    std::size_t i = 0;
    // Only leading spaces are skipped. Trailing ones make the text no number, because the digit
    // loop runs to the end: " 1" parses, but "1 " does not.
    while (i < text.size() && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    int base = 10;
    const std::string_view rest = text.substr(i);
    // The prefix is looked for after the sign, so "-$A" gives -10.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        i += 2;
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        i += 1;
    }

    if (i == text.size())
        return std::nullopt; // a sign or a prefix without a digit, or nothing at all

    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        // HexDigitValue accepts letters in any base, so this base check is what rejects "A" in
        // decimal.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        // The limit is INT_MAX + 1 so that INT_MIN's magnitude still parses before it is negated.
        // The 64-bit sum has room for one more digit past that limit.
        if (value > static_cast<std::int64_t>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // This catches INT_MAX + 1 when no minus sign was given.
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

TVersion ReadVersion(const Byte (&major)[2], const Byte (&minor)[2])
{
    const auto majorNumber = StrToVersionNumber(ReadText(major));
    const auto minorNumber = StrToVersionNumber(ReadText(minor));
    // If either part fails, the result is the default 0.0 and never a half-read pair.
    if (!majorNumber || !minorNumber)
        return {};
    return {*majorNumber, *minorNumber};
}

TVersion FirmwareVersion(const TConfigRecord& record)
{
    return ReadVersion(record.FirmwareMajor, record.FirmwareMinor);
}

TVersion SoftwareVersion(const TConfigRecord& record)
{
    return ReadVersion(record.SoftwareMajor, record.SoftwareMinor);
}

std::string VersionText(TVersion version)
{
    return std::to_string(version.Major) + "." + std::to_string(version.Minor);
}

bool HasFullFunctionality(TVersion firmware)
{
    // 2.5 itself counts as reduced: 2.6 and 3.0 are full, while 2.5 and 1.9 are not.
    return firmware.Major > 2 || (firmware.Major == 2 && firmware.Minor > 5);
}

void WriteSoftwareVersion(TConfigRecord& record)
{
    // Exactly two bytes are copied with no padding, so the fields hold " 1" and "02". These parse
    // back as 1 and 2, which VersionText shows as "1.2".
    std::memcpy(record.SoftwareMajor, SoftwareMajorText.data(), sizeof record.SoftwareMajor);
    std::memcpy(record.SoftwareMinor, SoftwareMinorText.data(), sizeof record.SoftwareMinor);
}
