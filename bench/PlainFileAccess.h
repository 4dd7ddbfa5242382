// The baselines: what reading or writing a record costs with nothing but
// the system calls themselves.
#pragma once

#include "ConfigRecord.h"

#include <string>

// open, read of 2048 bytes, close. Throws on failure.
void PlainRead(const std::string& path, Byte* buffer);

// open (create or truncate), write of 2048 bytes, fsync, close. Throws on
// failure.
void PlainWrite(const std::string& path, const Byte* record);
