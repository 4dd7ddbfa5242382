// A mountinfo line:
//   36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue
// mount ID, parent ID, MAJ:MIN, root of the mount, mount point, mount options,
// any number of optional fields, "-", file system type, source, super options.
// The kernel writes space, tab, newline and backslash in paths as \ooo octal.

#include "MountInfo.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::size_t MandatoryFieldsBeforeSeparator = 6;
constexpr std::size_t MajorMinorField = 2;
constexpr std::size_t MountPointField = 4;

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const auto end = std::min(line.find(' ', start), line.size());
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The byte that "\ooo" at text[at] stands for, if it is one.
std::optional<char> EscapedByte(std::string_view text, std::size_t at)
{
    if (text.size() - at < 4 || text[at] != '\\')
        return std::nullopt;
    const char high = text[at + 1], middle = text[at + 2], low = text[at + 3];
    if (high < '0' || high > '3' || !IsOctalDigit(middle) || !IsOctalDigit(low))
        return std::nullopt;
    return static_cast<char>((high - '0') * 64 + (middle - '0') * 8 + (low - '0'));
}

// "\040" becomes a space; a backslash that does not start three octal digits
// of a byte value stays as it is.
std::string Unescape(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto byte = EscapedByte(text, at)) {
            result.push_back(*byte);
            at += 3;
        } else {
            result.push_back(text[at]);
        }
    }
    return result;
}

bool ParseNumber(std::string_view text, unsigned& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

bool ParseMajorMinor(std::string_view field, unsigned& major, unsigned& minor)
{
    const auto colon = field.find(':');
    return colon != std::string_view::npos && ParseNumber(field.substr(0, colon), major) &&
           ParseNumber(field.substr(colon + 1), minor);
}

std::optional<TMountEntry> ParseLine(std::string_view line)
{
    const auto fields = SplitFields(line);
    std::size_t separator = MandatoryFieldsBeforeSeparator;
    while (separator < fields.size() && fields[separator] != "-")
        ++separator;
    if (separator + 1 >= fields.size())
        return std::nullopt;

    TMountEntry entry;
    if (!ParseMajorMinor(fields[MajorMinorField], entry.Major, entry.Minor))
        return std::nullopt;
    entry.MountPoint = Unescape(fields[MountPointField]);
    // The kernel gives absolute paths; a NUL could never reach a system call.
    if (entry.MountPoint.front() != '/' || entry.MountPoint.find('\0') != std::string::npos)
        return std::nullopt;
    entry.FileSystemType = Unescape(fields[separator + 1]);
    return entry;
}

} // namespace

std::vector<TMountEntry> ParseMountInfo(std::string_view text)
{
    std::vector<TMountEntry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        if (auto entry = ParseLine(text.substr(start, end - start)))
            entries.push_back(std::move(*entry));
        start = end + 1;
    }
    return entries;
}
