#include "LinuxRemovableDrives.h"

#include "BlockDeviceFacts.h"
#include "MountInfo.h"
#include "WholeFile.h"

#include <map>
#include <utility>

TLinuxRemovableDrives::TLinuxRemovableDrives(std::string mountInfoPath, std::string sysfsRoot)
    : MountInfoPath(std::move(mountInfoPath)), SysfsRoot(std::move(sysfsRoot))
{}

std::vector<TRemovableDrive> TLinuxRemovableDrives::Drives() const
{
    const auto text = ReadWholeFile(MountInfoPath);
    if (!text)
        return {};

    // A later mount at the same place hides the earlier one, so the last
    // entry for a mount point is the file system found there.
    std::map<std::string, std::pair<unsigned, unsigned>> deviceAt;
    for (const auto& entry : ParseMountInfo(*text))
        deviceAt[entry.MountPoint] = {entry.Major, entry.Minor};

    std::map<std::pair<unsigned, unsigned>, bool> removable; // sysfs is read once per device
    std::vector<TRemovableDrive> drives;
    for (const auto& [mountPoint, device] : deviceAt) {
        const auto [major, minor] = device;
        // Major 0: no block device behind it (tmpfs, proc, network file systems).
        if (major == 0)
            continue;
        auto known = removable.find(device);
        if (known == removable.end()) {
            const auto facts = ReadBlockDeviceFacts(SysfsRoot, major, minor);
            known = removable.emplace(device, facts && IsRemovableDisk(*facts)).first;
        }
        if (known->second)
            drives.push_back({mountPoint, mountPoint == "/" ? mountPoint : mountPoint + "/"});
    }
    return drives;
}

std::unique_ptr<TRemovableDrives> SystemRemovableDrives()
{
    return std::make_unique<TLinuxRemovableDrives>();
}
