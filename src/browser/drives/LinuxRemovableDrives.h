// The removable drives of a Linux system: the mounted file systems whose
// block device the user can take away.
#pragma once

#include "RemovableDrives.h"

#include <string>

class TLinuxRemovableDrives : public TRemovableDrives {
public:
    // The mount table and the sysfs root to read; tests hand in a fixture.
    explicit TLinuxRemovableDrives(std::string mountInfoPath = "/proc/self/mountinfo",
                                   std::string sysfsRoot = "/sys");

    // Sorted by mount point. Nothing when the mount table cannot be read.
    std::vector<TRemovableDrive> Drives() const override;

private:
    std::string MountInfoPath;
    std::string SysfsRoot;
};
