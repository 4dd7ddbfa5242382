// Parsing the Linux mount table.
#include "MountInfo.h"

#include "WholeFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

std::string Line(const std::string& majorMinor, const std::string& mountPoint)
{
    // Builds a well-formed line: IDs 36 and 25, root "/", one optional field, the "-" separator,
    // then type vfat and source /dev/sdb1.
    return "36 25 " + majorMinor + " / " + mountPoint + " rw,relatime shared:1 - vfat /dev/sdb1 rw";
}

struct LineCase {
    const char* What;
    std::string Line;
    // When this is empty, the line must be skipped.
    std::optional<TMountEntry> Expected;
};

} // namespace

TEST(ParseMountInfo, ReadsWellFormedLinesAndSkipsMalformedOnes)
{
    // Backslash escapes are decoded only as three octal digits: \040 becomes a space and \134 a
    // backslash. "\9", "\400" (above 255) and the short "\04" stay literal. An escaped zero byte
    // rejects the whole line, as does a relative mount point or a device number that is malformed,
    // negative or out of range.
    const LineCase cases[] = {
        {"USB partition", Line("8:17", "/media/user/CARD"),
         TMountEntry{8, 17, "/media/user/CARD", "vfat"}},
        {"no optional fields", "22 28 0:21 / /proc rw,nosuid,relatime - proc proc rw",
         TMountEntry{0, 21, "/proc", "proc"}},
        {"several optional fields",
         "40 1 259:1 / /boot/efi rw shared:7 master:2 propagate_from:3 unbindable - vfat "
         "/dev/nvme0n1p1 rw,fmask=0077",
         TMountEntry{259, 1, "/boot/efi", "vfat"}},
        {"network mount", "60 22 0:52 / /mnt/share rw - nfs4 server:/export rw,vers=4.2",
         TMountEntry{0, 52, "/mnt/share", "nfs4"}},
        {"largest device numbers", Line("4095:1048575", "/mnt"),
         TMountEntry{4095, 1048575, "/mnt", "vfat"}},
        {"space, tab, newline and backslash escaped",
         Line("8:17", "/m/MY\\040CARD\\011a\\012b\\134c"),
         TMountEntry{8, 17, "/m/MY CARD\ta\nb\\c", "vfat"}},
        {"escaped file system type", "61 22 0:60 / /mnt/x rw - fuse.my\\040fs src rw",
         TMountEntry{0, 60, "/mnt/x", "fuse.my fs"}},
        {"backslash not starting an octal byte stays", Line("8:17", "/m/a\\9b\\400\\04"),
         TMountEntry{8, 17, "/m/a\\9b\\400\\04", "vfat"}},
        {"empty line", "", std::nullopt},
        {"short line", "36 25 8:17 / /media/user/CARD", std::nullopt},
        {"no separator", "36 25 8:17 / /media/user/CARD rw,relatime shared:1 vfat /dev/sdb1 rw",
         std::nullopt},
        {"separator among the mandatory fields", "36 25 8:17 / - vfat /dev/sdb1 rw", std::nullopt},
        {"nothing after the separator", "36 25 8:17 / /media/user/CARD rw -", std::nullopt},
        {"relative mount point", Line("8:17", "media/CARD"), std::nullopt},
        {"escaped NUL in the mount point", Line("8:17", "/m/\\000x"), std::nullopt},
        {"device number without colon", Line("817", "/m"), std::nullopt},
        {"device number without minor", Line("8:", "/m"), std::nullopt},
        {"device number without major", Line(":17", "/m"), std::nullopt},
        {"device number with letters", Line("8:1x", "/m"), std::nullopt},
        {"negative device number", Line("-8:17", "/m"), std::nullopt},
        {"device number out of range", Line("4294967296:0", "/m"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto entries = ParseMountInfo(c.Line);
        if (c.Expected) {
            // ASSERT stops this case before entries[0] is read from an empty vector.
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0], *c.Expected);
        } else {
            EXPECT_TRUE(entries.empty());
        }
    }
}

TEST(ParseMountInfo, KeepsTheOrderOfTheLinesAroundMalformedOnes)
{
    const std::string text =
        Line("8:17", "/b") + "\ngarbage\n\n" + Line("8:1", "/a"); // no final newline
    const std::vector<TMountEntry> expected = {{8, 17, "/b", "vfat"}, {8, 1, "/a", "vfat"}};
    EXPECT_EQ(ParseMountInfo(text), expected);
    // Empty text yields no entries.
    EXPECT_TRUE(ParseMountInfo("").empty());
}

// Every cut and every byte swapped for one of the characters the parser looks
// at: no exception, and nothing but absolute mount points comes out.
TEST(ParseMountInfo, SurvivesMangledLines)
{
    const std::string line = Line("8:17", "/m/MY\\040CARD");
    // The zero byte is appended separately because a string literal would end at it.
    const std::string specials = std::string(" \\-:/0\n") + '\0';
    std::vector<std::string> mangled;
    // For each position, the test tries the line cut there, plus a copy with that byte replaced by
    // each special. When at equals the size, nothing is replaced and the intact line is used.
    for (std::size_t at = 0; at <= line.size(); ++at) {
        mangled.push_back(line.substr(0, at));
        for (const char c : specials) {
            std::string changed = line;
            if (at < line.size())
                changed[at] = c;
            mangled.push_back(changed);
        }
    }
    for (const auto& text : mangled) {
        std::vector<TMountEntry> entries;
        // Reaching entries from a mangled line shows the parser skipped the bad input without
        // throwing.
        ASSERT_NO_THROW(entries = ParseMountInfo(text)) << text;
        for (const auto& entry : entries)
            EXPECT_EQ(entry.MountPoint.front(), '/') << text;
    }
}

TEST(ParseMountInfo, ReadsThisProcessOwnMountTable)
{
    // Reads this process's real mount table, so the test depends on a Linux /proc.
    const auto text = ReadWholeFile("/proc/self/mountinfo");
    ASSERT_TRUE(text.has_value());
    const auto entries = ParseMountInfo(*text);
    const auto proc = std::find_if(entries.begin(), entries.end(),
                                   [](const TMountEntry& e) { return e.FileSystemType == "proc"; });
    ASSERT_NE(proc, entries.end());
    // proc lives on an unnamed device, whose major number is 0 on Linux.
    EXPECT_EQ(proc->Major, 0u);
    // Every process's mount table shows the mount at its root "/".
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const TMountEntry& e) { return e.MountPoint == "/"; }));
}
