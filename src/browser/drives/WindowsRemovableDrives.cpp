// The removable drives of Windows: the drive letters whose type is removable.

#include "RemovableDrives.h"

#include <windows.h>

namespace {

// Keeps Windows from asking the user about a drive without a medium while
// the drives are probed; the previous mode comes back afterwards.
class QuietDriveErrors {
public:
    QuietDriveErrors() : Previous(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
    ~QuietDriveErrors() { SetErrorMode(Previous); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

private:
    UINT Previous;
};

class TWindowsRemovableDrives : public TRemovableDrives {
public:
    std::vector<TRemovableDrive> Drives() const override
    {
        const QuietDriveErrors quiet;
        std::vector<TRemovableDrive> drives;
        // A: and B: are left to floppy drives, which never hold a card.
        for (char letter = 'C'; letter <= 'Z'; ++letter) {
            const std::string root{letter, ':', '\\'};
            if (GetDriveTypeA(root.c_str()) == DRIVE_REMOVABLE)
                drives.push_back({std::string(1, letter), root});
        }
        return drives;
    }
};

} // namespace

std::unique_ptr<TRemovableDrives> SystemRemovableDrives()
{
    return std::make_unique<TWindowsRemovableDrives>();
}
