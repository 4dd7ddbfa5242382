// A small sysfs tree laid out as the kernel lays it out (dev/block/MAJ:MIN
// links into devices/...), built from fuzz input, for the drive layer's
// sysfs reading.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <string>

struct TFakeDevice {
    unsigned Major = 0;
    unsigned Minor = 0;
};

// Empties the folder and lays out one block device whose path below
// devices/, attribute files and their contents come from the input. Every
// failure to make a file is ignored: an odd tree is as good an input as any.
TFakeDevice BuildFakeSysfs(const std::string& root, FuzzedDataProvider& input);
