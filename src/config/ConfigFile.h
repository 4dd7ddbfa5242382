// Whole-record file access. Every failure is raised as EInOutError.
#pragma once

#include "ConfigRecord.h"
#include "InOutError.h"

#include <string>

// Fills the buffer from the file's first 2048 bytes. The buffer is zeroed
// first; after a short read it holds the bytes that arrived, then zeros.
// A file that cannot be written (read-only, not a regular file) is refused
// with "File access denied", as the card's files must be saved back.
void ReadConfigFile(const std::string& path, TConfigRecord& buffer);

// Makes the file at the path hold exactly the record, atomically: on any
// failure the previous file is left as it was.
void WriteConfigFile(const std::string& path, const TConfigRecord& record);

// ReadConfigFile, then a blank file (first byte 0xFF) becomes all zeros.
void LoadConfigFile(const std::string& path, TConfigRecord& record);
