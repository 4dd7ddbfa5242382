/*
 * Reads and writes single bits of the record's option, zone, main-output and restriction bytes.
 * Each call turns a 0-based index into one byte and one bit number and hands them to GetBit or
 * PutBit. Index ranges are checked only by assert.
 */
#include "RecordBits.h"

#include <cassert>

namespace {

// Wallplate w sits in byte w/8 of the zone's 9-byte slot. For example, wallplate 35 gives byte 4,
// bit 3, so bytes 5..8 of a slot are never reached.
Byte& ZoneWallplateByte(TConfigRecord& record, int zone, int wallplate)
{
    assert(zone >= 0 && zone < ZoneCount && wallplate >= 0 && wallplate < WallplateCount);
    return record.ZoneWallplates[zone][wallplate / 8];
}

// The const overload reuses the mutable one through const_cast, and it only ever reads through the
// reference it returns.
const Byte& ZoneWallplateByte(const TConfigRecord& record, int zone, int wallplate)
{
    return ZoneWallplateByte(const_cast<TConfigRecord&>(record), zone, wallplate);
}

} // namespace

bool GetOption(const TConfigRecord& record, ConfigOption option)
{
    // The enum's value is the bit number itself, so DisplayBlanking is bit 6 of OptionFlags.
    return GetBit(record.OptionFlags, static_cast<int>(option));
}

void PutOption(TConfigRecord& record, ConfigOption option, bool on)
{
    PutBit(record.OptionFlags, static_cast<int>(option), on);
}

bool GetZoneWallplate(const TConfigRecord& record, int zone, int wallplate)
{
    // There is no assert here because ZoneWallplateByte checks both zone and wallplate before the
    // bit is taken.
    return GetBit(ZoneWallplateByte(record, zone, wallplate), wallplate % 8);
}

void PutZoneWallplate(TConfigRecord& record, int zone, int wallplate, bool member)
{
    PutBit(ZoneWallplateByte(record, zone, wallplate), wallplate % 8, member);
}

bool GetZoneMainOutput(const TConfigRecord& record, int zone)
{
    assert(zone >= 0 && zone < ZoneCount);
    // Zone z is bit z, so bits 6 and 7 of ZoneMainOutputs are never touched.
    return GetBit(record.ZoneMainOutputs, zone);
}

void PutZoneMainOutput(TConfigRecord& record, int zone, bool member)
{
    assert(zone >= 0 && zone < ZoneCount);
    PutBit(record.ZoneMainOutputs, zone, member);
}

bool GetWallplateRestriction(const TConfigRecord& record, int wallplate, int source)
{
    assert(wallplate >= 0 && wallplate < WallplateCount && source >= 0 && source < SourceCount);
    // Each wallplate has one byte, and source s is bit s; a set bit means the source is
    // prohibited.
    return GetBit(record.WallplateRestrictions[wallplate], source);
}

void PutWallplateRestriction(TConfigRecord& record, int wallplate, int source, bool prohibited)
{
    assert(wallplate >= 0 && wallplate < WallplateCount && source >= 0 && source < SourceCount);
    PutBit(record.WallplateRestrictions[wallplate], source, prohibited);
}

bool GetMainRestriction(const TConfigRecord& record, int source)
{
    assert(source >= 0 && source < SourceCount);
    return GetBit(record.MainRestrictions, source);
}

void PutMainRestriction(TConfigRecord& record, int source, bool prohibited)
{
    assert(source >= 0 && source < SourceCount);
    PutBit(record.MainRestrictions, source, prohibited);
}
