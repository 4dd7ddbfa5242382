// The Linux drive list on a fake mount table and a fake sysfs laid out like
// the real one: /sys/dev/block/MAJ:MIN links into /sys/devices.
#include "LinuxRemovableDrives.h"

#include "TestFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string UsbDisk =
    "devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb";
const std::string FireWireDisk =
    "devices/pci0000:00/0000:00:1e.0/0000:05:00.0/fw1/fw1.0/host7/target7:0:0/7:0:0:0/block/sdc";
const std::string SdCard = "devices/pci0000:00/0000:00:1c.0/0000:02:00.0/mmc_host/mmc0/mmc0:aaaa";
const std::string EmmcCard = "devices/platform/fe330000.mmc/mmc_host/mmc1/mmc1:0001";
const std::string SataDisk =
    "devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
const std::string NvmeDisk = "devices/pci0000:00/0000:00:1d.0/0000:03:00.0/nvme/nvme0/nvme0n1";
const std::string OpticalDrive =
    "devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sr0";

class LinuxDrives : public ::testing::Test {
protected:
    // The fake root lies below a folder named like a USB host, so that only
    // the device tree below the root may count, never the root's own path.
    fs::path Sys() const { return Folder.Path() / "usb1" / "sys"; }
    std::string MountInfoPath() const { return Folder.File("mountinfo"); }

    void WriteText(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // A device folder and its /sys/dev/block link, relative as sysfs has it.
    void AddDevice(const std::string& number, const std::string& path)
    {
        fs::create_directories(Sys() / path);
        fs::create_directories(Sys() / "dev" / "block");
        fs::create_symlink("../../" + path, Sys() / "dev" / "block" / number);
    }
    void AddDisk(const std::string& number, const std::string& path, const std::string& removable)
    {
        AddDevice(number, path);
        WriteText(Sys() / path / "removable", removable + "\n");
    }
    void AddPartition(const std::string& number, const std::string& path)
    {
        AddDevice(number, path);
        WriteText(Sys() / path / "partition", "1\n");
    }
    // A card on an MMC/SD host: the card's folder with its type, the disk
    // below it, and the disk's "device" link back to the card.
    void AddCard(const std::string& number, const std::string& card, const std::string& type,
                 const std::string& disk)
    {
        WriteText(Sys() / card / "type", type + "\n");
        AddDisk(number, card + "/block/" + disk, "0");
        fs::create_directory_symlink("../../../" + fs::path(card).filename().string(),
                                     Sys() / card / "block" / disk / "device");
    }

    // The disks of a laptop with a USB stick, a FireWire disk, an SD card in
    // its slot, soldered eMMC, a SATA and an NVMe disk and an optical drive.
    void AddMachine()
    {
        AddDisk("8:16", UsbDisk, "0");
        AddPartition("8:17", UsbDisk + "/sdb1");
        AddDisk("8:32", FireWireDisk, "0");
        AddPartition("8:33", FireWireDisk + "/sdc1");
        AddCard("179:0", SdCard, "SD", "mmcblk0");
        AddPartition("179:1", SdCard + "/block/mmcblk0/mmcblk0p1");
        AddCard("179:8", EmmcCard, "MMC", "mmcblk1");
        AddPartition("179:10", EmmcCard + "/block/mmcblk1/mmcblk1p2");
        AddDisk("8:0", SataDisk, "0");
        AddPartition("8:2", SataDisk + "/sda2");
        AddDisk("259:0", NvmeDisk, "0");
        AddPartition("259:1", NvmeDisk + "/nvme0n1p1");
        AddDisk("11:0", OpticalDrive, "1");
    }

    void WriteMountInfo(const std::vector<std::string>& lines)
    {
        std::string text;
        int id = 21;
        for (const auto& line : lines)
            text += std::to_string(id++) + " 1 " + line + "\n";
        WriteText(MountInfoPath(), text);
    }

    std::vector<TRemovableDrive> Drives() const
    {
        return TLinuxRemovableDrives(MountInfoPath(), Sys().string()).Drives();
    }

    TemporaryFolder Folder;
};

} // namespace

TEST_F(LinuxDrives, OffersMountsOfRemovableHotPlugAndCardSlotDevicesOnly)
{
    AddMachine();
    WriteMountInfo({
        "8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw", "0:21 / /proc rw,nosuid - proc proc rw",
        "0:30 / /tmp rw shared:5 - tmpfs tmpfs rw,size=8G",
        "259:1 / /boot/efi rw shared:7 - vfat /dev/nvme0n1p1 rw",
        "8:17 / /media/user/STICK rw,nosuid shared:180 - vfat /dev/sdb1 rw",
        "179:10 / /data rw shared:8 - ext4 /dev/mmcblk1p2 rw",
        "179:1 / /media/user/SD rw,nosuid shared:181 - exfat /dev/mmcblk0p1 rw",
        "0:52 / /mnt/share rw shared:9 - nfs4 server:/export rw",
        "0:53 / /mnt/smb rw shared:10 - cifs //server/share rw",
        "8:33 / /media/user/FW rw shared:182 - vfat /dev/sdc1 rw",
        "11:0 / /media/cdrom ro shared:183 - iso9660 /dev/sr0 ro",
        "8:49 / /media/gone rw shared:184 - vfat /dev/sdd1 rw", // not in sysfs (any more)
    });
    const std::vector<TRemovableDrive> expected = {
        {"/media/cdrom", "/media/cdrom/"},
        {"/media/user/FW", "/media/user/FW/"},
        {"/media/user/SD", "/media/user/SD/"},
        {"/media/user/STICK", "/media/user/STICK/"},
    };
    EXPECT_EQ(Drives(), expected);
}

// A mount point appears once, as the file system last mounted there; a device
// mounted in two places is two drives.
TEST_F(LinuxDrives, ListsEachVisibleMountPointOnceUnescapedAndSorted)
{
    AddMachine();
    WriteMountInfo({
        "8:17 / / rw - ext4 /dev/sdb1 rw", // a system started from the stick
        "8:17 / /media/user/MY\\040STICK rw - vfat /dev/sdb1 rw",
        "8:17 /sub /mnt/bind rw - vfat /dev/sdb1 rw",
        "8:17 / /media/twice rw - vfat /dev/sdb1 rw",
        "8:17 / /media/twice rw - vfat /dev/sdb1 rw",
        "8:17 / /media/covered rw - vfat /dev/sdb1 rw",
        "0:40 / /media/covered rw - tmpfs tmpfs rw",
        "0:41 / /media/over rw - tmpfs tmpfs rw",
        "179:1 / /media/over rw - vfat /dev/mmcblk0p1 rw",
    });
    const std::vector<TRemovableDrive> expected = {
        {"/", "/"},
        {"/media/over", "/media/over/"},
        {"/media/twice", "/media/twice/"},
        {"/media/user/MY STICK", "/media/user/MY STICK/"},
        {"/mnt/bind", "/mnt/bind/"},
    };
    EXPECT_EQ(Drives(), expected);
}

TEST_F(LinuxDrives, OffersNothingWithoutAMountTableOrSysfs)
{
    EXPECT_TRUE(Drives().empty()) << "no mount table";
    WriteMountInfo({"8:17 / /media/user/STICK rw - vfat /dev/sdb1 rw"});
    EXPECT_TRUE(Drives().empty()) << "no sysfs";
    AddMachine();
    ASSERT_EQ(Drives().size(), 1u) << "the fixture itself";
}
