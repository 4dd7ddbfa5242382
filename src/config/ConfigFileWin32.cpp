// File access on Windows (and the FAT-formatted cards it mounts).

#include "ConfigFilePlatform.h"
#include "InOutError.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

constexpr DWORD RecordBytes = static_cast<DWORD>(ConfigRecordSize);
constexpr int TemporaryNameAttempts = 100;

[[noreturn]] void RaiseSystemError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        throw EInOutError(ErrorFileNotFound);
    case ERROR_PATH_NOT_FOUND:
        throw EInOutError(ErrorPathNotFound);
    case ERROR_TOO_MANY_OPEN_FILES:
        throw EInOutError(ErrorTooManyOpenFiles);
    case ERROR_ACCESS_DENIED:
        throw EInOutError(ErrorAccessDenied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        throw EInOutError(ErrorDiskFull);
    default:
        throw EInOutError::Other(static_cast<int>(error));
    }
}

[[noreturn]] void RaiseLastError()
{
    RaiseSystemError(GetLastError());
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : Handle(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Discard(); }
    HANDLE Get() const { return Handle; }
    bool IsOpen() const { return Handle != INVALID_HANDLE_VALUE; }

    // Closes without reporting, for clean-up after an error.
    void Discard()
    {
        if (Handle != INVALID_HANDLE_VALUE)
            CloseHandle(Handle);
        Handle = INVALID_HANDLE_VALUE;
    }

    // Closes now and reports a failure; the destructor only cleans up after
    // an error that is already on its way.
    void Close()
    {
        const HANDLE handle = Handle;
        Handle = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle))
            RaiseLastError();
    }

private:
    HANDLE Handle;
};

// Opens an existing file the way a load does: for reading and writing, so a
// file that another program holds without sharing is refused before anything
// is read or replaced. Opening a folder fails with "access denied" by itself.
HANDLE OpenForEditing(const std::string& path)
{
    return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A configuration file is a disk file without the read-only attribute: device
// names such as "CON" or "COM1" open as files too, and Wine run as root opens
// read-only files for writing, so both are checked here. Returns the file's
// attributes.
DWORD CheckEditableFile(const FileHandle& file)
{
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        throw EInOutError(ErrorAccessDenied);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.Get(), &info))
        RaiseLastError();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        throw EInOutError(ErrorAccessDenied);
    return info.dwFileAttributes;
}

// The temporary file of a save: removed again unless the save got as far as
// moving it over the target.
class TemporaryFile {
public:
    TemporaryFile(HANDLE handle, std::string path) : File(handle), Path(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (Moved)
            return;
        File.Discard(); // an open file cannot be deleted here
        DeleteFileA(Path.c_str());
    }
    FileHandle File;
    const std::string Path;
    bool Moved = false;
};

std::size_t NameStart(const std::string& path)
{
    const auto separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? 0 : separator + 1;
}

// "FOLDER\.NAME.CFG.1a2b3c4d": beside the target, so that the final move
// stays on one volume, and never ending in ".cfg", so that a crash cannot
// leave an entry that the card's file list would show.
std::string TemporaryName(const std::string& target, unsigned attempt)
{
    const std::size_t start = NameStart(target);
    const unsigned long long mixed =
        GetTickCount64() * 2654435761ULL ^
        (static_cast<unsigned long long>(GetCurrentProcessId()) << 20) ^ attempt;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08lx",
                  static_cast<unsigned long>(mixed & 0xffffffffUL));
    return target.substr(0, start) + "." + target.substr(start, 64) + suffix;
}

// Created exclusively, so that an existing file of the same name is never
// opened or overwritten.
TemporaryFile CreateTemporaryBeside(const std::string& target)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        std::string name = TemporaryName(target, static_cast<unsigned>(attempt));
        const HANDLE handle = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return TemporaryFile(handle, std::move(name));
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            RaiseSystemError(error);
    }
    RaiseSystemError(ERROR_FILE_EXISTS);
}

// Refuses a target that a load would refuse too, and returns the attributes
// that the new file takes over; a missing target is fine, as the save
// creates it.
DWORD CheckReplaceableTarget(const std::string& target)
{
    FileHandle existing(OpenForEditing(target));
    if (!existing.IsOpen()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return 0;
        RaiseSystemError(error);
    }
    const DWORD attributes = CheckEditableFile(existing);
    existing.Close();
    return attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

} // namespace

void PlatformReadRecord(const std::string& path, Byte* buffer)
{
    FileHandle file(OpenForEditing(path));
    if (!file.IsOpen())
        RaiseLastError();
    CheckEditableFile(file);

    DWORD got = 0;
    if (!ReadFile(file.Get(), buffer, RecordBytes, &got, nullptr))
        RaiseLastError();
    if (got < RecordBytes)
        throw EInOutError(ErrorReadBeyondEnd);
    file.Close();
}

void PlatformReplaceRecord(const std::string& path, const Byte* record)
{
    const DWORD keptAttributes = CheckReplaceableTarget(path);

    TemporaryFile temporary = CreateTemporaryBeside(path);
    DWORD written = 0;
    if (!WriteFile(temporary.File.Get(), record, RecordBytes, &written, nullptr))
        RaiseLastError();
    if (written < RecordBytes)
        throw EInOutError(ErrorDiskFull);
    if (!FlushFileBuffers(temporary.File.Get()))
        RaiseLastError();
    temporary.File.Close();
    // Best effort, as a hidden or system file should stay one.
    if (keptAttributes != 0)
        (void)SetFileAttributesA(temporary.Path.c_str(), keptAttributes);

    // A rename within the volume: the target is either the old file or the
    // new one. Write-through matters only if the move had to copy; Windows
    // keeps no write cache for removable drives (quick removal) by default,
    // so the new folder entry reaches the card with the move.
    if (!MoveFileExA(temporary.Path.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        RaiseLastError();
    temporary.Moved = true;
}
