// The Linux removable-drive layer on any input: the mount table parser on any
// text, the removable-disk rule on any sysfs values, and the whole drive list
// on a fuzzed mount table over a fake sysfs tree. Nothing may crash and no
// exception may escape; what comes out keeps the parser's promises.
#include "BlockDeviceFacts.h"
#include "FakeSysfs.h"
#include "LinuxRemovableDrives.h"
#include "MountInfo.h"
#include "TestFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, detail.c_str());
    std::abort();
}

void CheckMountEntries(const std::string& text)
{
    for (const TMountEntry& entry : ParseMountInfo(text)) {
        if (entry.MountPoint.empty() || entry.MountPoint.front() != '/')
            Fail("mount point not absolute", entry.MountPoint);
        if (entry.MountPoint.find('\0') != std::string::npos)
            Fail("mount point with a NUL", entry.MountPoint);
    }
}

void CheckDriveList(const std::string& mountInfoPath, const std::string& sysfsRoot)
{
    for (const TRemovableDrive& drive : TLinuxRemovableDrives(mountInfoPath, sysfsRoot).Drives()) {
        const std::string expectedRoot = drive.Label == "/" ? "/" : drive.Label + "/";
        if (drive.Label.empty() || drive.Label.front() != '/' || drive.Root != expectedRoot)
            Fail("drive with a malformed label or root", drive.Label + " | " + drive.Root);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    FuzzedDataProvider input(data, size);

    const std::string mountInfo = input.ConsumeRandomLengthString(4096);
    CheckMountEntries(mountInfo);

    TBlockDeviceFacts facts;
    facts.DevicePath = input.ConsumeRandomLengthString(256);
    facts.Removable = input.ConsumeRandomLengthString(16);
    facts.CardType = input.ConsumeRandomLengthString(16);
    (void)IsRemovableDisk(facts);

    const std::string sysfsRoot = folder.File("sys");
    const TFakeDevice device = BuildFakeSysfs(sysfsRoot, input);
    (void)ReadBlockDeviceFacts(sysfsRoot, device.Major, device.Minor);

    // The fuzzed table, then a line that mounts the fake device.
    const std::string mountInfoPath = folder.File("mountinfo");
    std::ofstream(mountInfoPath, std::ios::binary)
        << mountInfo << "\n36 25 " << device.Major << ":" << device.Minor
        << " / /media/card rw - vfat /dev/sdb1 rw\n";
    CheckDriveList(mountInfoPath, sysfsRoot);
    return 0;
}
