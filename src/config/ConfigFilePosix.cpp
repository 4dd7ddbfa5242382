// File access on POSIX systems (Linux, and the FAT-formatted cards it mounts).

#include "ConfigFilePlatform.h"
#include "InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxSymbolicLinks = 40;

std::string ParentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FolderExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// How a card shows the read-only attribute: no write bit at all. Checked by
// mode rather than by access() so that it holds for root too.
bool HasReadOnlyAttribute(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

[[noreturn]] void RaiseSystemError(int error, const std::string& path)
{
    switch (error) {
    case ENOENT:
        throw EInOutError(FolderExists(ParentFolder(path)) ? ErrorFileNotFound : ErrorPathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        throw EInOutError(ErrorPathNotFound);
    case EMFILE:
    case ENFILE:
        throw EInOutError(ErrorTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        throw EInOutError(ErrorAccessDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        throw EInOutError(ErrorDiskFull);
    default:
        throw EInOutError::Other(error);
    }
}

// A configuration file must be a regular file that may be written: anything
// else (a folder, FIFO, socket or device) is refused before anything is read
// from it or written to it, so that nothing can block.
void CheckEditableFile(const struct stat& st)
{
    if (!S_ISREG(st.st_mode) || HasReadOnlyAttribute(st))
        throw EInOutError(ErrorAccessDenied);
}

// A failed open is reported as a look at the path before opening would
// have: something there that is no editable file (a socket, a device
// without its hardware) is refused as such, whatever the open's own error.
[[noreturn]] void RaiseOpenError(int error, const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        CheckEditableFile(st);
    RaiseSystemError(error, path);
}

class FileHandle {
public:
    explicit FileHandle(int fd) : Fd(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    int Get() const { return Fd; }

    // Closes now and reports a failure; the destructor only cleans up after
    // an error that is already on its way.
    void Close(const std::string& path)
    {
        const int fd = Fd;
        Fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            RaiseSystemError(errno, path);
    }

private:
    int Fd;
};

// The temporary file of a save: removed again unless the save got as far as
// renaming it over the target.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : File(fd), Path(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!Renamed)
            ::unlink(Path.c_str());
    }
    FileHandle File;
    const std::string Path;
    bool Renamed = false;
};

// The file a symbolic link finally points to, so that a save replaces that
// file and not the link. A path that is not a link comes back unchanged.
std::string ResolveLinks(std::string path)
{
    for (int depth = 0; depth < MaxSymbolicLinks; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            RaiseSystemError(errno, path);
        target.resize(static_cast<std::size_t>(length));
        path =
            (!target.empty() && target.front() == '/') ? target : ParentFolder(path) + "/" + target;
    }
    RaiseSystemError(ELOOP, path);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void WriteAll(int fd, const Byte* data, std::size_t size, const std::string& path)
{
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            RaiseSystemError(errno, path);
        }
        if (n == 0)
            throw EInOutError(ErrorDiskFull);
        written += static_cast<std::size_t>(n);
    }
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // the rename has happened; the folder entry reaches the medium in time
    FileHandle handle(fd);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        RaiseSystemError(errno, folder);
}

} // namespace

void PlatformReadRecord(const std::string& path, Byte* buffer)
{
    // Opened for writing as well: a file that could not be saved back is not
    // loaded either. Whatever the path names, O_NONBLOCK and O_NOCTTY keep
    // the open from blocking or taking a terminal, and the open file's own
    // status then refuses what is not an editable file: one look-up of the
    // path instead of a stat before the open, which a listing of a whole
    // card pays for every file.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        RaiseOpenError(errno, path);
    FileHandle file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        RaiseSystemError(errno, path);
    CheckEditableFile(st);

    std::size_t got = 0;
    while (got < ConfigRecordSize) {
        const ssize_t n = ::read(fd, buffer + got, ConfigRecordSize - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            RaiseSystemError(errno, path);
        }
        if (n == 0)
            throw EInOutError(ErrorReadBeyondEnd);
        got += static_cast<std::size_t>(n);
    }
    file.Close(path);
}

void PlatformReplaceRecord(const std::string& path, const Byte* record)
{
    const std::string target = ResolveLinks(path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        RaiseSystemError(errno, target);
    if (exists) {
        CheckEditableFile(st);
        if (::access(target.c_str(), W_OK) != 0)
            RaiseSystemError(errno, target);
    }

    // The temporary name never ends in ".cfg", so that a crash cannot leave
    // an entry that the card's file list would show.
    const std::string folder = ParentFolder(target);
    std::string pattern = folder + "/." + FileNamePart(target).substr(0, 64) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        RaiseSystemError(errno, target);
    TemporaryFile temporary(fd, pattern);

    WriteAll(fd, record, ConfigRecordSize, target);
    // Best effort: FAT media keep no owners or permission bits.
    if (exists) {
        (void)::fchown(fd, st.st_uid, st.st_gid);
        (void)::fchmod(fd, st.st_mode & 07777);
    } else {
        (void)::fchmod(fd, NewFileMode());
    }
    if (::fsync(fd) != 0)
        RaiseSystemError(errno, target);
    temporary.File.Close(target);

    if (::rename(temporary.Path.c_str(), target.c_str()) != 0)
        RaiseSystemError(errno, target);
    temporary.Renamed = true;
    SyncFolder(folder);
}
