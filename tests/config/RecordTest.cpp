// Record layout operations: bit helpers, blank marker, cleared state and the
// named bit-field accessors.
#include "BitHelpers.h"
#include "ConfigRecord.h"
#include "RecordBits.h"
#include "TestFiles.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>

// The cases are (start value, bit index, new flag, expected byte). PutBit changes the byte in
// place, while SetBit and ClearBit return a new value. For example, 0xA5 with bit 6 set gives
// 0xE5, and 0xA5 with bit 0 set stays 0xA5 because that bit is already on.
TEST(BitHelpers, ChangeOnlyTheNamedBit)
{
    struct Case {
        Byte value;
        int bit;
        bool flag;
        Byte expected;
    };
    const Case cases[] = {
        {0xFF, 3, false, 0xF7}, {0x00, 7, true, 0x80}, {0x00, 0, true, 0x01},
        {0x80, 7, false, 0x00}, {0xA5, 6, true, 0xE5}, {0xA5, 0, true, 0xA5},
    };
    for (const auto& c : cases) {
        Byte target = c.value;
        PutBit(target, c.bit, c.flag);
        EXPECT_EQ(target, c.expected) << int(c.value) << " bit " << c.bit;
        // The pure helpers must agree with PutBit on every case, so the in-place and
        // value-returning forms cannot drift apart.
        EXPECT_EQ(c.flag ? SetBit(c.value, c.bit) : ClearBit(c.value, c.bit), c.expected);
    }
    EXPECT_TRUE(GetBit(0x08, 3));
    EXPECT_FALSE(GetBit(0x08, 2));
    EXPECT_TRUE(GetBit(0x80, 7));
    EXPECT_FALSE(GetBit(0x7F, 7));
}

TEST(ConfigRecordState, BlankMarkerIsTheFirstByteOnly)
{
    TConfigRecord record{};
    // A value-initialised record has a zero first byte, so it is not blank.
    EXPECT_FALSE(IsBlankConfig(record));
    record[0] = 0xFE;
    // Only the exact byte 0xFF marks a blank record; 0xFE, one bit short, does not.
    EXPECT_FALSE(IsBlankConfig(record));
    record[0] = 0x00;
    record[1] = 0xFF;
    record[2047] = 0xFF;
    // 0xFF bytes elsewhere, even at the last index, do not count while byte 0 is something else.
    EXPECT_FALSE(IsBlankConfig(record));
    record = PatternRecord();
    record[0] = 0xFF;
    // Whatever the rest of the pattern record holds, 0xFF in byte 0 alone is enough.
    EXPECT_TRUE(IsBlankConfig(record));
}

TEST(ConfigRecordState, ClearedRecordIsBlankMarkerSpacesThenZeros)
{
    TConfigRecord record = PatternRecord();
    ClearConfigRecord(record);
    EXPECT_EQ(record[0], 0xFF);
    for (std::size_t i = 1; i < 32; ++i)
        EXPECT_EQ(record[i], ' ') << i;
    // ASSERT rather than EXPECT stops at the first non-zero byte, so a wrong fill reports one
    // failure instead of one per byte.
    for (std::size_t i = 32; i < ConfigRecordSize; ++i)
        ASSERT_EQ(record[i], 0) << i;
    // Clearing must leave the 0xFF marker in place, so a cleared record reads as blank.
    EXPECT_TRUE(IsBlankConfig(record));
}

TEST(ConfigRecordState, TheEditorsRecordStartsAllZero)
{
    // The shared ConfigRecord must equal a value-initialised record, which is zero in every byte.
    EXPECT_EQ(ConfigRecord, TConfigRecord{});
}

// Sets one bit through an accessor on a record whose bytes are all 0x00 or
// all 0xFF (cleared through the accessor) and reports which record bits differ.
template <typename Put>
std::set<std::pair<std::size_t, int>> ChangedBits(Byte fill, Put put)
{
    // Starting from all 0x00 or all 0xFF means any stray write shows up as a changed bit,
    // whichever way it flips.
    TConfigRecord before{};
    std::memset(before.Bytes(), fill, ConfigRecordSize);
    TConfigRecord after = before;
    put(after);
    std::set<std::pair<std::size_t, int>> changed;
    // Each byte and each of its 8 bits is compared, so the result names exactly the (offset, bit)
    // pairs the accessor altered.
    for (std::size_t i = 0; i < ConfigRecordSize; ++i)
        for (int bit = 0; bit < 8; ++bit)
            if (GetBit(before[i], bit) != GetBit(after[i], bit))
                changed.insert({i, bit});
    return changed;
}

TEST(RecordBits, EachAccessorTouchesExactlyItsBit)
{
    struct Case {
        const char* what;
        std::size_t offset;
        int bit;
        std::function<void(TConfigRecord&, bool)> put;
        std::function<bool(const TConfigRecord&)> get;
    };
    // The expected positions follow one layout: wallplate bits begin at 236 with 9 bytes per zone,
    // and wallplate w sits at byte w/8, bit w%8. For example, zone index 2 with wallplate 35 gives
    // 236+18+4=258, bit 3. Restrictions use one byte per wallplate from 442, with the source index
    // as the bit.
    const Case cases[] = {
        {"F6 - 36 in Zone 3", 236 + 9 * 2 + 4, 3,
         [](TConfigRecord& r, bool on) { PutZoneWallplate(r, 2, 35, on); },
         [](const TConfigRecord& r) { return GetZoneWallplate(r, 2, 35); }},
        {"B2 - 08 in Zone 1", 236, 7,
         [](TConfigRecord& r, bool on) { PutZoneWallplate(r, 0, 7, on); },
         [](const TConfigRecord& r) { return GetZoneWallplate(r, 0, 7); }},
        {"B3 - 09 in Zone 6", 236 + 9 * 5 + 1, 0,
         [](TConfigRecord& r, bool on) { PutZoneWallplate(r, 5, 8, on); },
         [](const TConfigRecord& r) { return GetZoneWallplate(r, 5, 8); }},
        {"Source 6 at A1 - 01", 442, 5,
         [](TConfigRecord& r, bool on) { PutWallplateRestriction(r, 0, 5, on); },
         [](const TConfigRecord& r) { return GetWallplateRestriction(r, 0, 5); }},
        {"Source 1 at F6 - 36", 442 + 35, 0,
         [](TConfigRecord& r, bool on) { PutWallplateRestriction(r, 35, 0, on); },
         [](const TConfigRecord& r) { return GetWallplateRestriction(r, 35, 0); }},
        {"main output in zone 6", 410, 5,
         [](TConfigRecord& r, bool on) { PutZoneMainOutput(r, 5, on); },
         [](const TConfigRecord& r) { return GetZoneMainOutput(r, 5); }},
        {"source 3 at the main output", 441, 2,
         [](TConfigRecord& r, bool on) { PutMainRestriction(r, 2, on); },
         [](const TConfigRecord& r) { return GetMainRestriction(r, 2); }},
        {"infrared source control", 411, 3,
         [](TConfigRecord& r, bool on) { PutOption(r, ConfigOption::InfraredSourceControl, on); },
         [](const TConfigRecord& r) { return GetOption(r, ConfigOption::InfraredSourceControl); }},
        {"restriction feedback", 411, 7,
         [](TConfigRecord& r, bool on) { PutOption(r, ConfigOption::RestrictionFeedback, on); },
         [](const TConfigRecord& r) { return GetOption(r, ConfigOption::RestrictionFeedback); }},
    };
    for (const auto& c : cases) {
        // The only bit that may change is the one named in the case.
        const std::set<std::pair<std::size_t, int>> just{{c.offset, c.bit}};
        // Setting the bit on an all-zero record must flip just that bit.
        EXPECT_EQ(ChangedBits(0x00, [&](TConfigRecord& r) { c.put(r, true); }), just) << c.what;
        // Clearing it on an all-ones record must flip just that bit, which catches accessors that
        // rewrite neighbouring bits with either value.
        EXPECT_EQ(ChangedBits(0xFF, [&](TConfigRecord& r) { c.put(r, false); }), just) << c.what;

        TConfigRecord record{};
        // The getter must read the same bit the setter wrote: false on a zero record, true after
        // the put.
        EXPECT_FALSE(c.get(record)) << c.what;
        c.put(record, true);
        EXPECT_TRUE(c.get(record)) << c.what;
    }
}
