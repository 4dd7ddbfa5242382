// What only Windows has: file attributes, sharing modes, drive letters and
// device names.
#include "CaughtError.h"
#include "ConfigFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Each test starts from a 2048-byte file of 0x5A bytes. At teardown the test checks that the
// handle count is the same as after that file was written.
class ConfigFileWin32 : public ::testing::Test {
protected:
    void SetUp() override
    {
        Path = Folder.File("CARD.CFG");
        WriteBytes(Path, Old);
        // The count is taken after WriteBytes has closed its stream, so the fixture's own file is
        // not counted.
        HandlesBefore = OpenHandleCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(OpenHandleCount(), HandlesBefore) << "a file was left open";
    }

    // Load and save both fail with the message, and the file and its folder
    // stay as they were.
    void ExpectLoadAndSaveRefused(const char* message)
    {
        TConfigRecord record{};
        auto caught = CatchInOutError([&] { LoadConfigFile(Path, record); });
        ASSERT_TRUE(caught) << "load";
        EXPECT_EQ(caught->message, message) << "load";
        // Save is tried even after load is refused, and both must report the same message.
        caught = CatchInOutError([&] { WriteConfigFile(Path, PatternRecord()); });
        ASSERT_TRUE(caught) << "save";
        EXPECT_EQ(caught->message, message) << "save";
        // The folder must hold only the original file, with no temporary file from the save.
        EXPECT_EQ(Folder.Names(), std::vector<std::string>{"CARD.CFG"}) << "temporary file left";
    }

    TemporaryFolder Folder;
    std::string Path;
    const Bytes Old = Bytes(2048, 0x5A);
    int HandlesBefore = 0;
};

// Opens the file for reading and keeps it open with the given sharing. The caller must close the
// handle.
HANDLE OpenHeld(const std::string& path, DWORD shareMode)
{
    return CreateFileA(path.c_str(), GENERIC_READ, shareMode, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TEST_F(ConfigFileWin32, ReadOnlyAttributeRefusesLoadAndSave)
{
    ASSERT_TRUE(SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_READONLY));
    ExpectLoadAndSaveRefused("File access denied");
    // The refused save must not clear the read-only attribute.
    EXPECT_EQ(GetFileAttributesA(Path.c_str()) & FILE_ATTRIBUTE_READONLY,
              DWORD{FILE_ATTRIBUTE_READONLY});
    // The attribute is cleared before the contents are read back.
    ASSERT_TRUE(SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(ReadBytes(Path), Old);
}

TEST_F(ConfigFileWin32, FileHeldWithoutSharingGivesError32)
{
    // With a sharing mode of 0 no one else may open the file, which gives the system's error 32, a
    // sharing violation.
    const HANDLE held = OpenHeld(Path, 0);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ExpectLoadAndSaveRefused("I/O error 32");
    CloseHandle(held);
    EXPECT_EQ(ReadBytes(Path), Old);
}

TEST_F(ConfigFileWin32, SaveThatCannotReplaceTheTargetLeavesTheOldFile)
{
    // Shared for reading and writing, as a load would share it, but not for
    // deleting: the check before the save passes and the final move fails.
    const HANDLE held = OpenHeld(Path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto caught = CatchInOutError([&] { WriteConfigFile(Path, PatternRecord()); });
    // The handle is closed before any assertion can end the test, so a failure does not leave it
    // open for TearDown.
    CloseHandle(held);
    ASSERT_TRUE(caught);
    EXPECT_EQ(ReadBytes(Path), Old);
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"CARD.CFG"}) << "temporary file left";
}

TEST_F(ConfigFileWin32, SaveKeepsTheHiddenAttribute)
{
    ASSERT_TRUE(SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    // The hidden file is replaced with the record's bytes, and the attribute must still be set
    // afterwards.
    WriteConfigFile(Path, PatternRecord());
    EXPECT_EQ(ReadBytes(Path), RecordBytes(PatternRecord()));
    EXPECT_EQ(GetFileAttributesA(Path.c_str()) & FILE_ATTRIBUTE_HIDDEN,
              DWORD{FILE_ATTRIBUTE_HIDDEN});
}

TEST_F(ConfigFileWin32, MissingFoldersDrivesAndDeviceNamesAreRefused)
{
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {Folder.Path().string() + "\\NOFOLDER\\CARD.CFG", "Invalid filename"},
        {"Q:\\NOFOLDER\\CARD.CFG", "Invalid filename"},
        {Folder.Path().string() + "\\NUL", "File access denied"},
    };
    for (const auto& c : cases) {
        TConfigRecord record{};
        auto caught = CatchInOutError([&] { LoadConfigFile(c.path, record); });
        ASSERT_TRUE(caught) << "load " << c.path;
        EXPECT_EQ(caught->message, c.message) << "load " << c.path;
        caught = CatchInOutError([&] { WriteConfigFile(c.path, PatternRecord()); });
        ASSERT_TRUE(caught) << "save " << c.path;
        EXPECT_EQ(caught->message, c.message) << "save " << c.path;
    }
    // None of the refused saves may leave a file in the folder.
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"CARD.CFG"});
}
