// Reading a small text file of the kernel (/proc, /sys) in one piece.
#pragma once

#include <optional>
#include <string>

// The whole content of the file, or nothing when it cannot be opened or read.
// Reads until end of file rather than by size, since /proc and /sys files
// report a size of 0 or of a page.
std::optional<std::string> ReadWholeFile(const std::string& path);
