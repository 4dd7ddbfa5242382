// The mount table of a Linux process, as /proc/<pid>/mountinfo gives it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TMountEntry {
    unsigned Major =
        0; // the device's numbers; major 0 is an anonymous device (tmpfs, proc, NFS...)
    unsigned Minor = 0;
    std::string MountPoint;     // unescaped, absolute
    std::string FileSystemType; // unescaped, e.g. "vfat"

    friend bool operator==(const TMountEntry&, const TMountEntry&) = default;
};

// The entries of a mountinfo text, in its order. A line that does not have the
// shape of a mountinfo line is skipped; no input makes this throw (other than
// running out of memory).
std::vector<TMountEntry> ParseMountInfo(std::string_view text);
