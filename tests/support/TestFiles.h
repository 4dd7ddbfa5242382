// Temporary folders and files for tests that work on real files.
#pragma once

#include "ConfigRecord.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<Byte>;

// A fresh folder under the system's temporary folder (or the given parent
// folder), removed with its contents when the object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    // The full path of a name inside the folder, as text.
    std::string File(const std::string& name) const;
    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path Root;
};

void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);

// Bytes 0, 1, 2, ... (mod 251, so that no stretch repeats a field's width).
Bytes PatternBytes(std::size_t size);
TConfigRecord PatternRecord();
Bytes RecordBytes(const TConfigRecord& record);

// Open file descriptors (handles) of this process, to show that nothing
// stays open after a call; -1 where the platform cannot count them.
int OpenHandleCount();
