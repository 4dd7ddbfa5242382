// What sysfs tells about a Linux block device, and whether that makes it a
// device the user can take away (a card, a stick, a drive on a hot-plug bus).
#pragma once

#include <optional>
#include <string>

// The facts of a whole disk, as the files read them (newlines included).
struct TBlockDeviceFacts {
    // Where the disk sits in the device tree, below the sysfs root, e.g.
    // "/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb".
    std::string DevicePath;
    // The disk's "removable" attribute: "1" for removable media.
    std::string Removable;
    // For a disk on an MMC/SD host only: the card's "type" attribute, "SD" for
    // a card in a slot, "MMC" for soldered eMMC.
    std::string CardType;
};

// Whether the disk is offered as a removable drive: removable media, a disk
// on a hot-plug bus (USB, FireWire), or an SD card in a card slot.
bool IsRemovableDisk(const TBlockDeviceFacts& disk);

// The facts of the whole disk behind the block device MAJ:MIN (for a
// partition, of the disk that holds it), found through <sysfsRoot>/dev/block.
// Nothing when the device is not there.
std::optional<TBlockDeviceFacts> ReadBlockDeviceFacts(const std::string& sysfsRoot, unsigned major,
                                                      unsigned minor);
