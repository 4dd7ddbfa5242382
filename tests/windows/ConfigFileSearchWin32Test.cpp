// The configuration file search in a folder standing in for a card's root.
#include "ConfigFileSearch.h"
#include "TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The names are sorted before comparing, so the tests do not depend on the order the search
// returns them in.
std::vector<std::string> SortedConfigFiles(const std::string& root)
{
    auto names = FindConfigFiles(root);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(ConfigFileSearchWin32, ListsVisibleCfgFilesWhateverTheirCase)
{
    TemporaryFolder folder;
    // These cover one file of each kind the search must tell apart: plain and archived files,
    // upper and mixed case, hidden and system files, a longer extension, no extension, and another
    // extension.
    const struct {
        const char* name;
        DWORD attributes;
    } files[] = {
        {"A.CFG", FILE_ATTRIBUTE_NORMAL},         {"b.Cfg", FILE_ATTRIBUTE_ARCHIVE},
        {"HIDDEN.CFG", FILE_ATTRIBUTE_HIDDEN},    {"SYSTEM.CFG", FILE_ATTRIBUTE_SYSTEM},
        {"settings.cfgx", FILE_ATTRIBUTE_NORMAL}, {"NOTES.TXT", FILE_ATTRIBUTE_NORMAL},
        {"CFG", FILE_ATTRIBUTE_NORMAL},
    };
    for (const auto& file : files) {
        WriteBytes(folder.File(file.name), Bytes(16, 0));
        ASSERT_TRUE(SetFileAttributesA(folder.File(file.name).c_str(), file.attributes));
    }
    // A directory whose name ends in .CFG must not be listed as a file.
    std::filesystem::create_directory(folder.Path() / "FOLDER.CFG");

    const int handlesBefore = OpenHandleCount();
    // The root is passed with a trailing backslash, as a drive root would be. Only the two visible
    // .CFG files are expected.
    EXPECT_EQ(SortedConfigFiles(folder.Path().string() + "\\"),
              (std::vector<std::string>{"A.CFG", "b.Cfg"}));
    EXPECT_EQ(OpenHandleCount(), handlesBefore) << "the search was left open";
}

TEST(ConfigFileSearchWin32, FindsNothingInAnEmptyOrMissingFolder)
{
    TemporaryFolder folder;
    const int handlesBefore = OpenHandleCount();
    EXPECT_TRUE(FindConfigFiles(folder.Path().string() + "\\").empty());
    EXPECT_TRUE(FindConfigFiles(folder.Path().string() + "\\MISSING\\").empty());
    // No drive Q: is expected to exist.
    EXPECT_TRUE(FindConfigFiles("Q:\\").empty());
    EXPECT_EQ(OpenHandleCount(), handlesBefore) << "a search was left open";
}
