/*
 * Holds the editor's one record and its byte-level helpers: equality compares all 2048 bytes, and
 * a blank record is marked only by 0xFF at byte 0.
 */
#include "ConfigRecord.h"

#include <cstring>

TConfigRecord ConfigRecord{};

bool operator==(const TConfigRecord& a, const TConfigRecord& b)
{
    return std::memcmp(a.Bytes(), b.Bytes(), ConfigRecordSize) == 0;
}

bool IsBlankConfig(const TConfigRecord& record)
{
    return record[0] == 0xFF;
}

void ClearConfigRecord(TConfigRecord& record)
{
    ZeroConfigRecord(record);
    // The name's memset covers byte 0 too, so the 0xFF marker must be written after it.
    std::memset(record.ConfigName, ' ', sizeof record.ConfigName);
    record[0] = 0xFF;
}

void ZeroConfigRecord(TConfigRecord& record)
{
    std::memset(record.Bytes(), 0, ConfigRecordSize);
}
