#pragma once
// An event with fleets A, B and C active and a few registrations, for the race entry
// tests: 10 and 11 sail in A, 20 in B, 30 in A and B (two registrations), 40 with the
// alternate number X40 in C.

#include "event/CWendaxDoc.h"
#include "records/SRecord.h"

inline void AddRaceFixtureBoats(CWendaxDoc& event)
{
    for (int f = 1; f <= 3; ++f) event.control[f].flags |= kSlotDefined | kSlotActive;
    event.control[4].flags |= kSlotDefined;  // D is not active
    for (const char* text : {"10;Alpha;A;Ann;", "11;Bravo;A;Bob;", "20;Charlie;B;Cy;", "30;Delta;A;Di;",
                             "30;Echo;B;Ed;", "40,X40;Foxtrot;C;Fay;", "50;Golf;D;Gus;"})
        event.registrations.Add(new SRecord(text));
}
