// The configuration file search on POSIX systems. It runs over every name in
// a card's root folder, so it decides by name first and asks the file system
// only about names that could be configuration files.

#include "ConfigFileSearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool HasConfigExtension(std::string_view name)
{
    constexpr std::string_view Extension = ".cfg";
    if (name.size() < Extension.size())
        return false;
    const auto tail = name.substr(name.size() - Extension.size());
    for (std::size_t i = 0; i < Extension.size(); ++i) {
        if (LowerAscii(tail[i]) != Extension[i])
            return false;
    }
    return true;
}

// A regular file, or a link that leads to one. d_type spares a stat call
// wherever the file system fills it in.
bool IsRegularFile(int folder, const dirent& entry)
{
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    struct stat st {};
    return ::fstatat(folder, entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

#if defined(__linux__)
bool IsFatFolder(int folder)
{
    struct statfs fs {};
    return ::fstatfs(folder, &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

// A FAT file with the HIDDEN or SYSTEM attribute. Called for regular files
// only, and O_NONBLOCK keeps even a file swapped for a FIFO meanwhile from
// blocking. A file whose attributes cannot be read counts as visible.
bool HasFatHiddenAttribute(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    __u32 attributes = 0;
    const bool read = ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    ::close(fd);
    return read && (attributes & (ATTR_HIDDEN | ATTR_SYS)) != 0;
}
#else
bool IsFatFolder(int)
{
    return false;
}
bool HasFatHiddenAttribute(int, const char*)
{
    return false;
}
#endif

} // namespace

std::vector<std::string> FindConfigFiles(const std::string& root)
{
    std::vector<std::string> names;
    // O_DIRECTORY fails on anything else before it is opened, so a FIFO given
    // as the root cannot block.
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        ::close(fd);
        return names;
    }
    const bool fat = IsFatFolder(fd);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.front() == '.' || !HasConfigExtension(name) || !IsRegularFile(fd, *entry))
            continue;
        if (fat && HasFatHiddenAttribute(fd, entry->d_name))
            continue;
        names.emplace_back(name);
    }
    ::closedir(folder); // closes fd too
    return names;
}
