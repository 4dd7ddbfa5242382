// The version number reading against a second reading of its rules, written
// here on its own: leading spaces (only the space character) are skipped;
// one optional "+" or "-"; then decimal digits, or "$", "x", "X", "0x" or
// "0X" and hexadecimal digits; the digits run to the end. Anything else, and
// any value outside the 32-bit signed range, is no number. The same input
// also goes through ReadVersion as two 2-byte fields.
#include "VersionCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<long long> ReferenceNumber(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            base = 16;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    const std::string_view digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.empty() || text.find_first_not_of(digits) != std::string_view::npos)
        return std::nullopt;

    // Past 8 hexadecimal or 10 decimal significant digits nothing fits.
    const std::size_t significant = text.find_first_not_of('0');
    text.remove_prefix(significant == std::string_view::npos ? text.size() : significant);
    if (text.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    const long long magnitude =
        text.empty() ? 0 : static_cast<long long>(std::stoull(std::string(text), nullptr, base));
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}

// A 2-byte field's text: its bytes up to the first zero byte.
std::optional<long long> ReferenceField(const Byte (&field)[2])
{
    const auto* bytes = reinterpret_cast<const char*>(field);
    return ReferenceNumber(std::string_view(bytes, field[0] == 0 ? 0 : field[1] == 0 ? 1 : 2));
}

[[noreturn]] void Fail(const char* what, std::string_view input)
{
    std::fprintf(stderr, "%s for \"", what);
    for (const char c : input)
        std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\"\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> number = StrToVersionNumber(text);
    const std::optional<long long> expected = ReferenceNumber(text);
    if (number.has_value() != expected.has_value() || (number && *number != *expected))
        Fail("StrToVersionNumber disagrees", text);

    if (size >= 4) {
        Byte major[2], minor[2];
        std::memcpy(major, data, 2);
        std::memcpy(minor, data + 2, 2);
        const TVersion version = ReadVersion(major, minor);
        const auto expectedMajor = ReferenceField(major);
        const auto expectedMinor = ReferenceField(minor);
        const TVersion expectedVersion =
            expectedMajor && expectedMinor
                ? TVersion{static_cast<int>(*expectedMajor), static_cast<int>(*expectedMinor)}
                : TVersion{};
        if (!(version == expectedVersion))
            Fail("ReadVersion disagrees", text.substr(0, 4));
    }
    return 0;
}
