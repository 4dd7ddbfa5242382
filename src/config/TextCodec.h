// The record's fixed-width 8-bit text fields. Text in the core is bytes, one
// byte per character, with no character-set conversion.
#pragma once

#include "ConfigRecord.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The field's bytes up to the first zero byte (all of them when there is
// none). Nothing is trimmed.
std::string ReadTextField(const Byte* field, std::size_t width);

// The text followed by PadSpaces, cut to the width: a field the editor writes
// never holds a zero byte.
void WriteTextField(Byte* field, std::size_t width, std::string_view text);

template <std::size_t W>
std::string ReadText(const Byte (&field)[W])
{
    return ReadTextField(field, W);
}

template <std::size_t W>
void WriteText(Byte (&field)[W], std::string_view text)
{
    WriteTextField(field, W, text);
}

using InstallerLines = std::array<std::string, InstallerLineCount>;

// Read as one 120-byte text, then cut into lines by position: a zero byte ends
// its line and empties every line after it.
InstallerLines ReadInstallerInfo(const TConfigRecord& record);

// Each line padded or cut to 30 on its own.
void WriteInstallerInfo(TConfigRecord& record, const InstallerLines& lines);
