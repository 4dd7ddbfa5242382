/*
 * Gives the record expected after a round trip and names the rule that governs each byte offset,
 * both from a fixed layout of text fields and zone slots. ExpectedAfterRoundTrip copies the file
 * unless its first byte is 0xFF. It then pads every text field with spaces from its first zero
 * byte to its end and writes the software version bytes. RuleAt tests offset ranges in order, so
 * where ranges overlap the earlier test wins.
 */
#include "RecordRules.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct TTextField {
    std::size_t Offset;
    std::size_t Width;
};

// Configuration name, then the source and zone names (six short names of 4,
// six full names of 13, each), then the installer's 120 bytes as one text.
std::vector<TTextField> TextFields()
{
    std::vector<TTextField> fields{{0, 32}};
    // Two blocks of names, sources from 32 and zones from 134. Each block has six 4-byte short
    // names, then six 13-byte full names starting 24 bytes in. The zone full names therefore end
    // at 134 + 24 + 78 = 236.
    for (const std::size_t start : {32u, 134u}) {
        for (std::size_t n = 0; n < 6; ++n)
            fields.push_back({start + 4 * n, 4});
        for (std::size_t n = 0; n < 6; ++n)
            fields.push_back({start + 24 + 13 * n, 13});
    }
    fields.push_back({290, 120});
    return fields;
}

bool InZoneSlot(std::size_t offset, std::size_t first, std::size_t last)
{
    // Six slots of nine bytes cover offsets 236 to 289. For example, offset 250 is slot 1, byte 5.
    if (offset < 236 || offset >= 236 + 6 * 9)
        return false;
    const std::size_t inSlot = (offset - 236) % 9;
    return inSlot >= first && inSlot <= last;
}

} // namespace

TConfigRecord ExpectedAfterRoundTrip(const TConfigRecord& file)
{
    TConfigRecord expected{};
    // With a first byte of 0xFF, the expected record starts as all zeros before the text and
    // version steps.
    if (file[0] != 0xFF)
        expected = file;
    for (const TTextField& field : TextFields()) {
        Byte* text = expected.Bytes() + field.Offset;
        Byte* end = text + field.Width;
        // Every byte from the first zero onward becomes a space, not just the zero: "AB\0C" in a
        // 4-byte field becomes "AB  ".
        for (Byte* zero = std::find(text, end, Byte{0}); zero != end; ++zero)
            *zero = ' ';
    }
    std::memcpy(expected.Bytes() + 420, " 102", 4);
    return expected;
}

const char* RuleAt(std::size_t offset)
{
    // The names cover 0 to 235 without gaps, so every offset below 236 is text.
    if (offset < 236 || (offset >= 290 && offset < 410))
        return "text field";
    if (InZoneSlot(offset, 5, 8))
        return "reserved byte of a zone slot";
    if (InZoneSlot(offset, 0, 4))
        return "zone wallplate bits (byte 4: bits 4..7 reserved)";
    if (offset == 410)
        return "main output zones (bits 6..7 reserved)";
    if (offset == 411)
        return "option flags (bits 0..2 reserved)";
    if ((offset >= 412 && offset < 416) || (offset >= 424 && offset < 441) || offset >= 478)
        return "reserved byte";
    if (offset >= 416 && offset < 420)
        return "firmware version";
    if (offset >= 420 && offset < 424)
        return "software version";
    if (offset == 441)
        return "main output restrictions (bits 6..7 reserved)";
    // Only offsets 442 to 477 reach this line.
    return "wallplate restrictions (bits 6..7 reserved)";
}
