// The text codec of the record's fixed-width fields and the installer lines.
#include "TextCodec.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

template <std::size_t W>
void Fill(Byte (&field)[W], const std::string& bytes)
{
    // ASSERT inside a void helper returns only from Fill, and the size check keeps memcpy from
    // reading past a short string.
    ASSERT_EQ(bytes.size(), W);
    std::memcpy(field, bytes.data(), W);
}

template <std::size_t W>
std::string Field(const Byte (&field)[W])
{
    // Builds the string from all W bytes, including zeros, so padding and stray bytes can be
    // compared exactly.
    return std::string(reinterpret_cast<const char*>(field), W);
}

} // namespace

TEST(TextCodec, ReadStopsAtTheFirstZeroByteAndTrimsNothing)
{
    struct Case {
        std::string field; // 4 bytes
        std::string text;
    };
    // Reading stops at the first zero byte and ignores whatever follows it, as in "A\0C\0" giving
    // "A". Spaces and high bytes such as 0xFF pass through untouched.
    const Case cases[] = {
        {"ABCD", "ABCD"},
        {std::string("AB \0", 4), "AB "},
        {std::string("A\0C\0", 4), "A"},
        {std::string("\0BCD", 4), ""},
        {"    ", "    "},
        {"\xFF\x01\x7F\x80", "\xFF\x01\x7F\x80"},
    };
    for (const auto& c : cases) {
        TConfigRecord record{};
        Fill(record.SourceShortName[2], c.field);
        EXPECT_EQ(ReadText(record.SourceShortName[2]), c.text);
    }
}

TEST(TextCodec, WritePadsWithSpacesOrCutsToTheWidth)
{
    struct Case {
        std::string text;
        std::string field; // 13 bytes
    };
    // Short text is padded with spaces to the 13-byte width, and longer text is cut at 13.
    // Trailing spaces and non-ASCII bytes are copied as they are.
    const Case cases[] = {
        {"", "             "},
        {"Lounge", "Lounge       "},
        {"Exactly13Char", "Exactly13Char"},
        {"Fourteen chars", "Fourteen char"},
        {"trail  ", "trail        "},
        {"\xE9\x01", "\xE9\x01           "},
    };
    for (const auto& c : cases) {
        TConfigRecord record{};
        // Filling the record with 0xAA makes any write outside the 13-byte field visible.
        std::memset(record.Bytes(), 0xAA, ConfigRecordSize);
        WriteText(record.ZoneFullName[5], c.text);
        EXPECT_EQ(Field(record.ZoneFullName[5]), c.field) << c.text;
        // The fields on either side are untouched.
        EXPECT_EQ(record.ZoneFullName[4][12], 0xAA);
        EXPECT_EQ(record.ZoneWallplates[0][0], 0xAA);
    }
}

TEST(TextCodec, ZeroBytesAfterTextBecomeSpacesOnTheWayBack)
{
    TConfigRecord record{};
    // A 10-character name is followed by 22 zero bytes, filling the 32-byte field.
    Fill(record.ConfigName, std::string("Main House") + std::string(22, '\0'));
    WriteText(record.ConfigName, ReadText(record.ConfigName));
    // ReadText stops at the first zero and WriteText pads with spaces, so after a round trip the
    // zeros have become spaces.
    EXPECT_EQ(Field(record.ConfigName), "Main House" + std::string(22, ' '));

    const std::string full = "A name of all thirty-two bytes! ";
    Fill(record.ConfigName, full);
    WriteText(record.ConfigName, ReadText(record.ConfigName));
    // A name that fills all 32 bytes survives a round trip byte for byte.
    EXPECT_EQ(Field(record.ConfigName), full);
}

TEST(InstallerInfo, ReadCutsOneTextIntoLinesByPosition)
{
    TConfigRecord record{};
    std::string info;
    // The repeating alphabet has a 26-byte period, which does not divide the 30-byte line length,
    // so each line has different content.
    for (int i = 0; i < 120; ++i)
        info += static_cast<char>('A' + i % 26);
    std::memcpy(record.InstallerInfo, info.data(), 120);

    auto lines = ReadInstallerInfo(record);
    // The 120 bytes are cut into four 30-byte lines by position.
    EXPECT_EQ(lines[0], info.substr(0, 30));
    EXPECT_EQ(lines[3], info.substr(90, 30));

    // A zero byte at offset 334 (the 45th byte) ends line 2 after 14
    // characters and empties lines 3 and 4.
    record[334] = 0;
    lines = ReadInstallerInfo(record);
    EXPECT_EQ(lines[0], info.substr(0, 30));
    EXPECT_EQ(lines[1], info.substr(30, 14));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");

    // Written back, bytes 334..409 become spaces.
    WriteInstallerInfo(record, lines);
    EXPECT_EQ(Field(record.InstallerInfo), info.substr(0, 44) + std::string(76, ' '));
}

TEST(InstallerInfo, EachLineIsPaddedOrCutOnItsOwn)
{
    TConfigRecord record{};
    // Per the layout checked in RecordTest, byte 410 follows the installer text (290..409).
    // Setting it to a sentinel shows whether the write overruns the field.
    record.ZoneMainOutputs = 0x3F;
    // The 31-character line must be cut to 30, and the empty line becomes 30 spaces.
    WriteInstallerInfo(record, {"Installer", std::string(31, 'x'), "", "555-0100"});
    EXPECT_EQ(Field(record.InstallerInfo), "Installer" + std::string(21, ' ') +
                                               std::string(30, 'x') + std::string(30, ' ') +
                                               "555-0100" + std::string(22, ' '));
    EXPECT_EQ(record.ZoneMainOutputs, 0x3F);
    // ZoneWallplates[5][8] is byte 236+45+8=289, the byte just before the installer text, and it
    // must stay zero.
    EXPECT_EQ(record.ZoneWallplates[5][8], 0);
}
