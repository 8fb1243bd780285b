#pragma once
// raceScore: one row of a series score table: a boat, its results by race column,
// its total and its marks.

#include "scoring/RaceResult.h"

#include <cstdint>
#include <vector>

class SRecord;

// Row marks (the low byte is the OR of the flags of the row's results).
enum : uint16_t {
    kRowQualWarning = 0x100,
    kRowNotQualified = 0x200,
    kRowExtra = 0x400,  // extra registration
    kRowPointTie = 0x1000,
    kRowTie = 0x2000,
};

class raceScore {
public:
    raceScore(SRecord* reg, int slots) : registration(reg), results(slots > 0 ? slots : 0) {}

    // Grows the result array to at least `n` results, keeping the results.
    void Grow(int n)
    {
        if (n > Slots()) results.resize(n);
    }
    int Slots() const { return static_cast<int>(results.size()); }

    SRecord* registration;  // not owned
    float total = 0;
    uint16_t flags = 0;
    int16_t checkIns = 0;  // race files whose check-in list names the boat
    std::vector<RaceResult> results;
};
