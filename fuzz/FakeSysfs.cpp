/*
 * Empties the root, then lays out one fake block device from fuzz input. It makes a chain of up to
 * eight folders below devices/, holding a removable file, an optional partition file and an
 * optional device/type file. A dev/block/MAJ:MIN symlink points either back to that folder the way
 * the kernel does or to an arbitrary string. Input is consumed in a fixed order, so the same bytes
 * give the same tree.
 */
#include "FakeSysfs.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Folder names the drive layer looks for, offered alongside arbitrary ones.
constexpr std::array<std::string_view, 12> KnownNames = {
    "pci0000:00", "usb1",  "1-1",      "mmc_host",  "mmc0",  "fw1",
    "fw1.0",      "block", "ieee1394", "firewire0", "host6", "sdb"};

std::string FolderName(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return std::string(input.PickValueInArray(KnownNames));
    std::string name = input.ConsumeRandomLengthString(32);
    for (char& c : name) {
        // A slash would add a level and a NUL would cut the path short, so both become
        // underscores.
        if (c == '/' || c == '\0')
            c = '_';
    }
    // An empty name, "." or ".." would not add a level. The prefix turns "." into "x." and the
    // empty name into "x".
    if (name.empty() || name == "." || name == "..")
        name = "x" + name;
    return name;
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TFakeDevice BuildFakeSysfs(const std::string& root, FuzzedDataProvider& input)
{
    std::error_code ignored;
    fs::remove_all(root, ignored);

    fs::path device = "devices";
    // A depth of 0 puts the attribute files directly in devices/.
    const int depth = input.ConsumeIntegralInRange(0, 8);
    for (int level = 0; level < depth; ++level)
        device /= FolderName(input);
    const fs::path folder = fs::path(root) / device;
    fs::create_directories(folder, ignored);
    WriteText(folder / "removable", input.ConsumeRandomLengthString(16));
    if (input.ConsumeBool())
        WriteText(folder / "partition", "1\n");
    if (input.ConsumeBool()) {
        fs::create_directories(folder / "device", ignored);
        WriteText(folder / "device" / "type", input.ConsumeRandomLengthString(16));
    }

    // Any unsigned values are allowed, so the link name can carry numbers that no real device has.
    TFakeDevice numbers{input.ConsumeIntegral<unsigned>(), input.ConsumeIntegral<unsigned>()};
    const fs::path links = fs::path(root) / "dev" / "block";
    fs::create_directories(links, ignored);
    // Relative as the kernel makes it, or pointing anywhere at all.
    const fs::path target =
        input.ConsumeBool() ? "../.." / device : fs::path(input.ConsumeRandomLengthString(64));
    fs::create_symlink(
        target, links / (std::to_string(numbers.Major) + ":" + std::to_string(numbers.Minor)),
        ignored);
    return numbers;
}
