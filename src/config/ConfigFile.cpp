/*
 * Wraps the platform layer's record read and atomic replace; the record is zeroed before each
 * read, so a short file leaves zeros behind.
 */
#include "ConfigFile.h"

#include "ConfigFilePlatform.h"

void ReadConfigFile(const std::string& path, TConfigRecord& buffer)
{
    ZeroConfigRecord(buffer);
    PlatformReadRecord(path, buffer.Bytes());
}

void WriteConfigFile(const std::string& path, const TConfigRecord& record)
{
    PlatformReplaceRecord(path, record.Bytes());
}

void LoadConfigFile(const std::string& path, TConfigRecord& record)
{
    ReadConfigFile(path, record);
    if (IsBlankConfig(record))
        ZeroConfigRecord(record);
}
