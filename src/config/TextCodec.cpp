/*
 * Converts between the record's fixed-width byte fields and strings. Reads stop at the first zero
 * byte, and writes pad with spaces so that they always fill the field exactly.
 */
#include "TextCodec.h"

#include <algorithm>
#include <cassert>
#include <cstring>

std::string ReadTextField(const Byte* field, std::size_t width)
{
    // When there is no zero byte, end is field + width and the whole field is returned.
    const Byte* end = std::find(field, field + width, Byte{0});
    return std::string(reinterpret_cast<const char*>(field), static_cast<std::size_t>(end - field));
}

void WriteTextField(Byte* field, std::size_t width, std::string_view text)
{
    assert(width <= PadSpaces.size());
    // For example, "AB" written into a width of 4 becomes "AB" plus 52 spaces, and its first 4
    // bytes, "AB  ", are copied.
    std::string padded(text);
    padded.append(PadSpaces);
    // PadSpaces is longer than any field, so this fills all of it.
    std::memcpy(field, padded.data(), std::min(width, padded.size()));
}

InstallerLines ReadInstallerInfo(const TConfigRecord& record)
{
    const std::string text = ReadText(record.InstallerInfo);
    InstallerLines lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t start = k * InstallerLineWidth;
        if (start < text.size())
            lines[k] = text.substr(start, InstallerLineWidth);
    }
    return lines;
}

void WriteInstallerInfo(TConfigRecord& record, const InstallerLines& lines)
{
    for (std::size_t k = 0; k < lines.size(); ++k)
        WriteTextField(record.InstallerInfo + k * InstallerLineWidth, InstallerLineWidth, lines[k]);
}
