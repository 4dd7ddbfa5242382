#include "BlockDeviceFacts.h"

#include "WholeFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

template <typename Predicate>
bool HasComponent(std::string_view path, Predicate matches)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (matches(path.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

// The device tree names a USB host "usb1", a FireWire node "fw1" (its units
// "fw1.0") and the old FireWire stack's nodes after "ieee1394".
bool IsHotPlugBusComponent(std::string_view name)
{
    const bool fireWireNode = name.size() > 2 && name.starts_with("fw") &&
                              std::isdigit(static_cast<unsigned char>(name[2]));
    return name.starts_with("usb") || name.starts_with("firewire") ||
           name.starts_with("ieee1394") || fireWireNode;
}

bool IsOnCardHost(std::string_view devicePath)
{
    return HasComponent(devicePath, [](std::string_view name) { return name == "mmc_host"; });
}

// The path of a canonical device folder below the canonical sysfs root, with
// a leading "/", so that only the device tree decides and never where the
// root itself lies.
std::string PathBelow(const fs::path& root, const fs::path& device)
{
    const fs::path relative = device.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return device.generic_string();
    return "/" + relative.generic_string();
}

} // namespace

bool IsRemovableDisk(const TBlockDeviceFacts& disk)
{
    if (Trimmed(disk.Removable) == "1" || HasComponent(disk.DevicePath, IsHotPlugBusComponent))
        return true;
    // An SD card (or an SD card with SDIO functions) sits in a slot; eMMC
    // ("MMC") is soldered to the board.
    const auto cardType = Trimmed(disk.CardType);
    return IsOnCardHost(disk.DevicePath) && (cardType == "SD" || cardType == "SDcombo");
}

std::optional<TBlockDeviceFacts> ReadBlockDeviceFacts(const std::string& sysfsRoot, unsigned major,
                                                      unsigned minor)
{
    std::error_code error;
    const fs::path root = fs::canonical(sysfsRoot, error);
    if (error)
        return std::nullopt;
    const auto number = std::to_string(major) + ":" + std::to_string(minor);
    fs::path disk = fs::canonical(root / "dev" / "block" / number, error);
    if (error)
        return std::nullopt;
    // A partition's folder lies inside its disk's folder.
    if (fs::exists(disk / "partition", error))
        disk = disk.parent_path();

    TBlockDeviceFacts facts;
    facts.DevicePath = PathBelow(root, disk);
    facts.Removable = ReadWholeFile((disk / "removable").string()).value_or("");
    if (IsOnCardHost(facts.DevicePath))
        facts.CardType = ReadWholeFile((disk / "device" / "type").string()).value_or("");
    return facts;
}
