#pragma once
// The settings in force for a fleet: its own when its slot has them, else the event's.

class CWendaxDoc;
class scoreTab;

// The event type in force for fleet 1..26 (the fleet's own when it has its own name/type
// options, else the event's); the event's for any other fleet number.
int FleetEventType(const CWendaxDoc& doc, int fleet);

// Appends the score-code overrides in force for a fleet, in the order they are searched:
// the fleet's own codes, then the event's. The builtin list of the scoring method is the
// caller's to add.
void AppendFleetScoreCodes(const CWendaxDoc& doc, int fleet, scoreTab& codes);
