// What opening a file and gathering the window back may do to its 2048
// bytes, written down here byte by byte from the file layout, without the
// editor's codecs: a blank file (first byte 0xFF) opens as all zeros; in each
// text field the bytes before the first zero byte stay and the rest become
// spaces; the software version becomes " 1" "02"; every other byte and bit,
// reserved or edited, comes back as it was.
#pragma once

#include "ConfigRecord.h"

#include <cstddef>

// The record the editor must hold after opening the file and gathering.
TConfigRecord ExpectedAfterRoundTrip(const TConfigRecord& file);

// Which rule governs the byte at the offset, for a report.
const char* RuleAt(std::size_t offset);
