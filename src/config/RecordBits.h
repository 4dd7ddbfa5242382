// Named access to the record's bit fields, so that no caller works out byte
// offsets or bit numbers itself. Indices are 0-based, as in the window's lists:
// zone 0..5, wallplate 0..35, source 0..5. Writes go through PutBit only.
#pragma once

#include "BitHelpers.h"
#include "ConfigRecord.h"

// Front-panel options, by their bit in OptionFlags. Bits 0..2 are reserved.
enum class ConfigOption : int {
    InfraredSourceControl = 3, // "Disable AutoSelect" on firmware 2.5 and below
    DisableFrontPanel = 4,
    DisableFrontInfrared = 5,
    DisplayBlanking = 6,
    RestrictionFeedback = 7,
};

bool GetOption(const TConfigRecord& record, ConfigOption option);
void PutOption(TConfigRecord& record, ConfigOption option, bool on);

// Wallplate w of a zone is bit w mod 8 of byte w div 8 of the zone's slot.
bool GetZoneWallplate(const TConfigRecord& record, int zone, int wallplate);
void PutZoneWallplate(TConfigRecord& record, int zone, int wallplate, bool member);

// The main output's membership of each zone (bits 0..5 of ZoneMainOutputs).
bool GetZoneMainOutput(const TConfigRecord& record, int zone);
void PutZoneMainOutput(TConfigRecord& record, int zone, bool member);

// Sources prohibited at a wallplate (bit s of the wallplate's byte).
bool GetWallplateRestriction(const TConfigRecord& record, int wallplate, int source);
void PutWallplateRestriction(TConfigRecord& record, int wallplate, int source, bool prohibited);

// Sources prohibited at the main output (bits 0..5 of MainRestrictions).
bool GetMainRestriction(const TConfigRecord& record, int source);
void PutMainRestriction(TConfigRecord& record, int source, bool prohibited);
