// The drive scan against the drive letters of the Wine prefix that
// scripts/run-windows-checks.sh sets up: NEXOLAR_TEST_REMOVABLE_DRIVE names a
// letter declared removable and mapped to an empty folder,
// NEXOLAR_TEST_FIXED_DRIVE one declared a hard disk.
#include "ConfigFileSearch.h"
#include "RemovableDrives.h"
#include "TestFiles.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Matches drives by label only, which is how a letter is looked up.
bool Offers(const std::vector<TRemovableDrive>& drives, const std::string& letter)
{
    return std::any_of(drives.begin(), drives.end(),
                       [&](const TRemovableDrive& drive) { return drive.Label == letter; });
}

class RemovableDrivesWin32 : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* removable = std::getenv("NEXOLAR_TEST_REMOVABLE_DRIVE");
        const char* fixed = std::getenv("NEXOLAR_TEST_FIXED_DRIVE");
        // Without both drive letters from the environment, every test in this fixture is skipped.
        if (removable == nullptr || fixed == nullptr)
            GTEST_SKIP() << "no test drives set up (see scripts/run-windows-checks.sh)";
        Removable = removable;
        Fixed = fixed;
    }
    std::string Removable;
    std::string Fixed;
};

} // namespace

TEST_F(RemovableDrivesWin32, OffersOnlyRemovableDrivesAndRestoresTheErrorMode)
{
    // The error mode is set to a known value first, so the test can check that the scan puts it
    // back exactly. The caller's mode is restored afterwards.
    const UINT modeBefore = SEM_NOGPFAULTERRORBOX;
    const UINT previous = SetErrorMode(modeBefore);
    const auto drives = SystemRemovableDrives()->Drives();
    EXPECT_EQ(GetErrorMode(), modeBefore);
    SetErrorMode(previous);

    // A removable drive is expected with its letter as label and a root of the form X:\.
    const TRemovableDrive expected{Removable, Removable + ":\\"};
    EXPECT_NE(std::find(drives.begin(), drives.end(), expected), drives.end());
    EXPECT_FALSE(Offers(drives, "C"));
    EXPECT_FALSE(Offers(drives, Fixed));
    // Every drive offered must be removable, not just the test drive.
    for (const auto& drive : drives)
        EXPECT_EQ(GetDriveTypeA(drive.Root.c_str()), UINT{DRIVE_REMOVABLE}) << drive.Root;
}

TEST_F(RemovableDrivesWin32, FindsTheConfigFilesOnTheRemovableDrive)
{
    const std::string root = Removable + ":\\";
    const std::string visible = root + "SHOW.CFG";
    const std::string hidden = root + "HIDE.CFG";
    WriteBytes(visible, Bytes(2048, 0));
    WriteBytes(hidden, Bytes(2048, 0));
    ASSERT_TRUE(SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));

    // The drive maps to an empty folder, so the exact list holds only the visible file; the hidden
    // one is left out.
    EXPECT_EQ(FindConfigFiles(root), std::vector<std::string>{"SHOW.CFG"});

    // The hidden attribute is cleared before the files are deleted, so that the drive is left
    // empty for the next run.
    SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(hidden.c_str());
    DeleteFileA(visible.c_str());
}
