// The configuration file search in a real folder.
#include "ConfigFileSearch.h"

#include "TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SortedConfigFiles(const std::string& root)
{
    // The returned order is not fixed by the test, so the names are sorted before comparing.
    auto names = FindConfigFiles(root);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FindConfigFiles, FindsRegularFilesEndingInCfgOfAnyCase)
{
    TemporaryFolder folder;
    // Each file gets one byte of content.
    for (const char* name : {"lower.cfg", "UPPER.CFG", "a.b.Cfg", ".hidden.cfg", "x.cfgx", "cfg",
                             "notes.txt", "target.txt"})
        WriteBytes(folder.File(name), {1});
    fs::create_directory(folder.File("X.CFG"));
    ASSERT_EQ(::mkfifo(folder.File("P.CFG").c_str(), 0644), 0); // opening it would block
    fs::create_symlink("target.txt", folder.File("link.cfg"));
    fs::create_symlink("missing.txt", folder.File("dangling.cfg"));
    fs::create_directory_symlink("X.CFG", folder.File("folder-link.cfg"));

    const int handlesBefore = OpenHandleCount();
    // Only regular files and links to regular files whose names end in .cfg in any case are
    // returned, as bare names. The hidden file, the directory, the fifo, the dangling link and the
    // directory link are all left out.
    EXPECT_EQ(SortedConfigFiles(folder.Path().string() + "/"),
              (std::vector<std::string>{"UPPER.CFG", "a.b.Cfg", "link.cfg", "lower.cfg"}));
    // Comparing handle counts before and after the search shows whether the directory handle was
    // released.
    EXPECT_EQ(OpenHandleCount(), handlesBefore) << "the folder was left open";
}

TEST(FindConfigFiles, YieldsNothingForARootThatIsNoReadableFolder)
{
    TemporaryFolder folder;
    WriteBytes(folder.File("file.cfg"), {1});
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0644), 0);
    for (const auto& root :
         {folder.File("missing"), folder.File("file.cfg"), folder.File("fifo"), std::string()}) {
        SCOPED_TRACE(root);
        EXPECT_TRUE(FindConfigFiles(root).empty());
    }
}
