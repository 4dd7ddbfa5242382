// The configuration record: one switcher set-up, 2048 bytes, identical in
// memory and in a .cfg file on the card.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

using Byte = std::uint8_t;

constexpr std::size_t ConfigRecordSize = 2048;
constexpr int SourceCount = 6;
constexpr int ZoneCount = 6;
constexpr int WallplateCount = 36;
constexpr int InstallerLineCount = 4;
constexpr std::size_t InstallerLineWidth = 30;

// The record is the file: plain bytes at fixed offsets, no conversion on load
// or save. Reserved ranges are named so that they are carried, never touched.
struct TConfigRecord {
    Byte ConfigName[32];            // 0
    Byte SourceShortName[6][4];     // 32
    Byte SourceFullName[6][13];     // 56
    Byte ZoneShortName[6][4];       // 134
    Byte ZoneFullName[6][13];       // 158
    Byte ZoneWallplates[6][9];      // 236: bytes 5..8 of each slot are reserved
    Byte InstallerInfo[120];        // 290: four lines of 30
    Byte ZoneMainOutputs;           // 410
    Byte OptionFlags;               // 411
    Byte Reserved412[4];            // 412
    Byte FirmwareMajor[2];          // 416
    Byte FirmwareMinor[2];          // 418
    Byte SoftwareMajor[2];          // 420
    Byte SoftwareMinor[2];          // 422
    Byte Reserved424[17];           // 424
    Byte MainRestrictions;          // 441
    Byte WallplateRestrictions[36]; // 442
    Byte Reserved478[1570];         // 478

    Byte* Bytes() { return reinterpret_cast<Byte*>(this); }
    const Byte* Bytes() const { return reinterpret_cast<const Byte*>(this); }
    Byte& operator[](std::size_t offset) { return Bytes()[offset]; }
    const Byte& operator[](std::size_t offset) const { return Bytes()[offset]; }

    friend bool operator==(const TConfigRecord& a, const TConfigRecord& b);
};

static_assert(sizeof(TConfigRecord) == ConfigRecordSize);
static_assert(alignof(TConfigRecord) == 1);
static_assert(offsetof(TConfigRecord, ConfigName) == 0);
static_assert(offsetof(TConfigRecord, SourceShortName) == 32);
static_assert(offsetof(TConfigRecord, SourceFullName) == 56);
static_assert(offsetof(TConfigRecord, ZoneShortName) == 134);
static_assert(offsetof(TConfigRecord, ZoneFullName) == 158);
static_assert(offsetof(TConfigRecord, ZoneWallplates) == 236);
static_assert(offsetof(TConfigRecord, InstallerInfo) == 290);
static_assert(offsetof(TConfigRecord, ZoneMainOutputs) == 410);
static_assert(offsetof(TConfigRecord, OptionFlags) == 411);
static_assert(offsetof(TConfigRecord, Reserved412) == 412);
static_assert(offsetof(TConfigRecord, FirmwareMajor) == 416);
static_assert(offsetof(TConfigRecord, FirmwareMinor) == 418);
static_assert(offsetof(TConfigRecord, SoftwareMajor) == 420);
static_assert(offsetof(TConfigRecord, SoftwareMinor) == 422);
static_assert(offsetof(TConfigRecord, Reserved424) == 424);
static_assert(offsetof(TConfigRecord, MainRestrictions) == 441);
static_assert(offsetof(TConfigRecord, WallplateRestrictions) == 442);
static_assert(offsetof(TConfigRecord, Reserved478) == 478);

// 52 spaces: longer than any text field, appended before a text is cut to
// its field's width.
constexpr std::string_view PadSpaces = "                                                    ";
static_assert(PadSpaces.size() == 52);
constexpr std::string_view SoftwareMajorText = " 1";
constexpr std::string_view SoftwareMinorText = "02";

// The one record the editor works on, all zero bytes at start.
extern TConfigRecord ConfigRecord;

// A record whose first byte is 0xFF is a blank configuration.
bool IsBlankConfig(const TConfigRecord& record);

// Byte 0 = 0xFF, bytes 1..31 spaces, the rest zero: a blank record whose name
// still reads as 32 characters.
void ClearConfigRecord(TConfigRecord& record);

// All 2048 bytes zero.
void ZeroConfigRecord(TConfigRecord& record);
