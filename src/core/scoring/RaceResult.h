#pragma once
// RaceResult: one race of one boat in a series score table.

#include <cstdint>

// Flags of a scored result: the score code's result flags with the low four bits
// inverted, plus the discard mark.
enum : uint8_t {
    kResEntry = 0x01,       // the race counts as an entry
    kResExcludable = 0x02,  // the race may be discarded
    kResNoHold = 0x04,      // the code does not hold place
    kResAlways = 0x08,
    kResDiscarded = 0x10,
    kResError = 0x20,   // no code matched, a formula error, or a manual score missing
    kResManual = 0x40,  // the code asks for a manual score
};

struct RaceResult {
    float points = 0;
    char code[4] = {0, 0, 0, 0};  // status code from the finish record, or empty
    int16_t place = 0;            // 0 when the boat has no finish record in the column
    int16_t commentNumber = 0;    // 1-based position in the comment list; 0 for none
    uint8_t flags = 0;            // before scoring the override marker ('=', '+', '-' or 0)

    bool Discarded() const { return flags & kResDiscarded; }
    bool IsEntry() const { return flags & kResEntry; }

    // Fills the result from a place and the status text of a finish record: the code is
    // the first three characters before any comma; after the comma "=N" fixes the points,
    // "+N" or "-N" adds N to the computed points, a bare number fixes them.
    void SetStatus(int placeValue, const char* status);
};
