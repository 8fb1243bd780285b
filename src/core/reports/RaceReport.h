#pragma once
// The race report bodies: one fleet's order of finish in a race (with start headings,
// warnings for unknown, duplicate and backward-timed boats, and the boats not recorded),
// and the race summary of all active fleets.

#include <vector>

class CRaceDoc;
class RptFile;
class SRecord;

// The registrations a race report looks at, each with its mark: 0 not recorded in the
// current start, else recorded (the place count at which it was, or -1 recorded without one).
struct RaceRegistrations {
    std::vector<const SRecord*> regs;
    std::vector<int> marks;
    int placeholders = 0;  // leading entries that stand in for unknown boats and are never listed

    void Add(const SRecord* reg)
    {
        regs.push_back(reg);
        marks.push_back(0);
    }
    void ClearMarks() { marks.assign(regs.size(), 0); }
};

// Writes the order of finish of `fleet` (1..26) in the race. `top` < 1 means no limit;
// `group` and `from` (null for none) filter by report group and from/club ignoring case;
// `options` (null: the fleet's race options) replaces the race option string.
// Returns the number of boats written.
int raceReport(RptFile& w, CRaceDoc& race, int fleet, int top = 0, const char* group = nullptr,
               const char* from = nullptr, const char* options = nullptr);

// Writes the order of finish of every active fleet of the race in one table.
void raceSummary(RptFile& w, CRaceDoc& race);

// Writes the list of registrations whose mark is 0 (placeholders left out).
void notRecordedList(RptFile& w, const RaceRegistrations& table);
