// The operating system's half of file access: one implementation per
// platform. Both raise EInOutError with the codes of InOutError.h.
#pragma once

#include "ConfigRecord.h"

#include <string>

// Reads ConfigRecordSize bytes from an existing regular file opened for
// reading and writing; a short file raises ErrorReadBeyondEnd after the bytes
// that arrived were stored. Never blocks on a special file.
void PlatformReadRecord(const std::string& path, Byte* buffer);

// Writes ConfigRecordSize bytes to a new temporary file beside the target,
// flushes it to the medium and renames it over the target.
void PlatformReplaceRecord(const std::string& path, const Byte* record);
