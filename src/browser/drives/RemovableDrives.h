// The removable drives that the card file browser offers. The browser takes
// this as a dependency, so that tests can hand it a list of folders.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct TRemovableDrive {
    std::string Label; // what the drive selector shows: a mount point, or a letter on Windows
    std::string Root;  // the drive's root folder, ending in its separator ("/media/card/", "E:\")

    friend bool operator==(const TRemovableDrive&, const TRemovableDrive&) = default;
};

class TRemovableDrives {
public:
    virtual ~TRemovableDrives() = default;
    // Every removable drive attached now, whatever it holds.
    virtual std::vector<TRemovableDrive> Drives() const = 0;
};

// A fixed list of folders standing in for drives.
class TFolderDrives : public TRemovableDrives {
public:
    explicit TFolderDrives(std::vector<TRemovableDrive> drives) : List(std::move(drives)) {}
    std::vector<TRemovableDrive> Drives() const override { return List; }

private:
    std::vector<TRemovableDrive> List;
};

// The operating system's removable drives.
std::unique_ptr<TRemovableDrives> SystemRemovableDrives();
