/*
 * Builds numbered configuration records and writes each one to its own file in a folder, returning
 * the paths in number order. CardRecord derives the names, a wallplate byte, the option flags and
 * the firmware text from the card number. WriteRecord stores the whole record with one stdio write
 * and no sync. It throws on the first file that fails and leaves the files already written in
 * place.
 */
#include "CardFiles.h"

#include "ConfigRecord.h"
#include "TextCodec.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

TConfigRecord CardRecord(int number)
{
    TConfigRecord record{};
    char name[40];
    // Four digits with zero padding: card 7 gives "House 0007".
    std::snprintf(name, sizeof name, "House %04d", number);
    WriteText(record.ConfigName, name);
    for (int n = 0; n < SourceCount; ++n) {
        WriteText(record.SourceShortName[n], "SRC" + std::to_string(n + 1));
        // Taking the number modulo 100 keeps the full names short: card 123, source 0 gives
        // "Source 23".
        WriteText(record.SourceFullName[n], "Source " + std::to_string(number % 100 + n));
    }
    for (int n = 0; n < ZoneCount; ++n) {
        WriteText(record.ZoneShortName[n], "ZN" + std::to_string(n + 1));
        WriteText(record.ZoneFullName[n], "Zone " + std::to_string(number % 50 + n));
        record.ZoneWallplates[n][0] = static_cast<Byte>(number + n);
    }
    // The cast keeps only the low bits of the shifted number, so the flags repeat from card to
    // card.
    record.OptionFlags = static_cast<Byte>(number << 3);
    std::memcpy(record.FirmwareMajor, " 3", 2);
    std::memcpy(record.FirmwareMinor, " 0", 2);
    return record;
}

// Written plainly, without the save's fsyncs: the set-up need not be safe.
void WriteRecord(const std::string& path, const TConfigRecord& record)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr &&
                         std::fwrite(record.Bytes(), 1, ConfigRecordSize, file) == ConfigRecordSize;
    // When the file opened, fclose runs even after a short write, so the file is closed before the
    // throw.
    if (file == nullptr || std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

std::vector<std::string> WriteCardFiles(const std::string& folder, int count)
{
    std::vector<std::string> paths;
    for (int number = 1; number <= count; ++number) {
        char name[24];
        // Gives ROOM0001.CFG and onward. Numbers above 9999 just get more digits, which still fit
        // the buffer.
        std::snprintf(name, sizeof name, "ROOM%04d.CFG", number);
        paths.push_back(folder + "/" + name);
        WriteRecord(paths.back(), CardRecord(number));
    }
    return paths;
}
