// Version numbers: the text-to-number rules and the version pair.
#include "VersionCodec.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(VersionNumber, FollowsTheFourRules)
{
    struct Case {
        std::string text;
        std::optional<int> number;
    };
    // Leading spaces are allowed but tabs are not. One sign may come next, then an optional hex
    // prefix ($, x, X, 0x or 0X), then digits, with nothing after them. Hex digits need a prefix,
    // so "A" and "1A" fail. The value must fit in an int: "-2147483648" is accepted, while
    // "2147483648" and "$100000000" are rejected.
    const Case cases[] = {
        {" 1", 1},
        {"01", 1},
        {"+1", 1},
        {"1", 1},
        {"02", 2},
        {"$A", 10},
        {"10", 10},
        {"-3", -3},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"  +$ff", 255},
        {"-0", 0},
        {"0", 0},
        {"1 ", {}},
        {"  ", {}},
        {"", {}},
        {"+", {}},
        {"-", {}},
        {"0x", {}},
        {"$", {}},
        {"x", {}},
        {"A", {}},
        {"1A", {}},
        {"+-1", {}},
        {"++1", {}},
        {" - 1", {}},
        {"$G", {}},
        {"\t1", {}},
        {"0x 1", {}},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"$100000000", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToVersionNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(VersionPair, ReadsTwoCharacterFieldsAndFallsBackToZero)
{
    struct Case {
        std::string major; // 2 bytes each
        std::string minor;
        TVersion version;
    };
    // Each field is two bytes, and a zero byte ends its text, as in "2\0" giving 2. If either
    // field fails to parse, both numbers fall back to 0: "1 " with "02" gives {0,0}. Negative
    // numbers are kept as they are.
    const Case cases[] = {
        {" 1", "02", {1, 2}},   {"01", std::string("2\0", 2), {1, 2}},
        {"+1", "02", {1, 2}},   {std::string("1\0", 2), "02", {1, 2}},
        {"$A", "10", {10, 10}}, {"1 ", "02", {0, 0}},
        {" 2", "  ", {0, 0}},   {std::string("\0\0", 2), " 5", {0, 0}},
        {"-1", "-1", {-1, -1}},
    };
    for (const auto& c : cases) {
        TConfigRecord record{};
        std::memcpy(record.FirmwareMajor, c.major.data(), 2);
        std::memcpy(record.FirmwareMinor, c.minor.data(), 2);
        EXPECT_EQ(FirmwareVersion(record), c.version)
            << '"' << c.major << "\" \"" << c.minor << '"';
    }
}

TEST(VersionPair, TextAndFunctionalityThreshold)
{
    // The text is major and minor joined by a dot, and negative parts keep their sign.
    EXPECT_EQ(VersionText({1, 2}), "1.2");
    EXPECT_EQ(VersionText({2, 10}), "2.10");
    EXPECT_EQ(VersionText({0, 0}), "0.0");
    EXPECT_EQ(VersionText({-1, 5}), "-1.5");

    struct Case {
        TVersion firmware;
        bool full;
    };
    // Full functionality starts at 2.6, compared as numbers. So 2.10 passes although "2.10" would
    // sort before "2.6" as text, while 2.-1 and -3.99 fail.
    const Case cases[] = {{{2, 5}, false}, {{2, 6}, true},  {{2, 10}, true},  {{3, 0}, true},
                          {{1, 9}, false}, {{0, 0}, false}, {{2, -1}, false}, {{-3, 99}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HasFullFunctionality(c.firmware), c.full) << VersionText(c.firmware);
}

TEST(VersionPair, SavingStampsSoftwareVersionOneTwo)
{
    TConfigRecord record{};
    // The 0x55 fill reveals any byte written outside the two software version fields.
    std::memset(record.Bytes(), 0x55, ConfigRecordSize);
    WriteSoftwareVersion(record);
    EXPECT_EQ(std::memcmp(record.SoftwareMajor, " 1", 2), 0);
    // The major number is written space-padded as " 1" and the minor zero-padded as "02", and both
    // parse back to 1.2.
    EXPECT_EQ(std::memcmp(record.SoftwareMinor, "02", 2), 0);
    EXPECT_EQ(SoftwareVersion(record), (TVersion{1, 2}));
    // The neighbouring firmware byte and reserved byte must keep the 0x55 fill.
    EXPECT_EQ(record.FirmwareMinor[1], 0x55);
    EXPECT_EQ(record.Reserved424[0], 0x55);
}
