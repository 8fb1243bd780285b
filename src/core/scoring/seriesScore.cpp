/*
 * Builds the series score table of one fleet from the event's settings, registrations and race
 * files, then scores and ranks it. Build runs the steps in a fixed order. ResolveSettings fixes
 * the scoring entry, race range and column capacity. MakeRows makes one row per registration and
 * indexes the rows by boat key, and ReadRace fills one column per start. MakeStrategy and
 * ScoreRows then turn places into points, discards and totals, and tieBreak qualifies and orders
 * the rows.
 */
#include "scoring/seriesScore.h"

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "event/RegField.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "scoring/RaceDocCache.h"
#include "scoring/dropPattern.h"
#include "scoring/tieBreak.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

void seriesScore::Build(int fleetNumber, int subRange, RaceDocCache* races)
{
    fleet = fleetNumber;
    // Fleets are numbered 1 to 26, lettered A to Z by FleetLetter. With no document or any other
    // number the table is left unbuilt, though fleet keeps the given number.
    if (!m_doc || fleet < 1 || fleet > 26) return;
    // Settings come first because MakeRows needs entryType and capacity, and the reading needs the
    // race range and event type.
    ResolveSettings(subRange);
    MakeRows();
    // A cache made here lives only until Build returns, so each race file is read once for this
    // build alone.
    std::unique_ptr<RaceDocCache> own;
    if (!races) {
        own = std::make_unique<RaceDocCache>(*m_doc);
        races = own.get();
    }
    // Race numbers the cache has no document for are skipped; one race file may add several
    // columns, one per start.
    for (int n = firstRace; n <= lastRace; ++n)
        if (CRaceDoc* race = races->Get(n)) ReadRace(n, *race);
    // The strategy is made after reading because it takes the final column count and the entries
    // of each column.
    MakeStrategy();
    ScoreRows();
    // Qualification marks are set before ranking, and only the full series (subRange 0) checks
    // them.
    if (hasQualification) tieBreak::Qualify(*this);
    tieBreak::Rank(*this);
}

void seriesScore::ResolveSettings(int subRange)
{
    const evtControl& own = m_doc->control[fleet];
    const evtControl& event = m_doc->control[0];
    // A fleet slot with its own scoring flag overrides the event slot control[0]; score[0] is the
    // qualification entry, score[1] the series, score[2] a sub-series.
    const evtControl& scoringSlot = (own.flags & kSlotOwnScoring) ? own : event;
    bool sub = subRange != 0;
    scoring = scoringSlot.score[sub ? 2 : 1];
    hasQualification = !sub;
    qualification = scoringSlot.score[0];

    // Tie-break rules come from the fleet, else the event, else the defaults {1, 3, 0}; three
    // rules are always copied.
    const int* rules = nullptr;
    if (own.flags & kSlotOwnTieBreak) rules = own.tieBreak;
    else if (event.flags & kSlotOwnTieBreak) rules = event.tieBreak;
    static const int kDefaultRules[3] = {1, 3, 0};
    if (!rules) rules = kDefaultRules;
    std::copy(rules, rules + 3, tieBreakRules);

    // The entry type is the Extras name option of the first slot that owns options, and 'F' when
    // none gives a nonzero character.
    const evtControl* options = (own.flags & kSlotOwnOptions) ? &own : nullptr;
    if (!options && (event.flags & kSlotOwnOptions)) options = &event;
    const char extras = options ? options->NameOptionAt(NameOption::Extras) : '\0';
    entryType = extras ? extras : 'F';
    eventType = FleetEventType(*m_doc, fleet);
    // A sub-series drops the short-series bit from the event type.
    if (sub) eventType &= ~kTypeShortSeries;

    // Example: subRange 0x0503 reads races 3 to 5. A range with first 0, last below first, or last
    // above 99 falls back to 1 to 99.
    int first = sub ? (subRange & 0xFF) : own.firstRace;
    int last = sub ? ((subRange >> 8) & 0xFF) : own.lastRace;
    if (first == 0 || last < first || last > 99) {
        first = 1;
        last = 99;
    }
    firstRace = first;
    lastRace = last;

    // A scoring parameter of 2 or more sets the starting column capacity, else it is 10; GrowTable
    // enlarges it while reading.
    capacity = scoring.param < 2 ? 10 : scoring.param;
    entries.assign(capacity, 0);
    places.assign(capacity, 0);

    // The code table is rebuilt from the fleet's own codes, then gets the built-in codes of the
    // scoring method.
    codes.RemoveAll();
    AppendFleetScoreCodes(*m_doc, fleet, codes);
    codes.AppendBuiltin(scoring.Method());
}

void seriesScore::MakeRows()
{
    rows.clear();
    extras.Clear();
    extraRows = 0;
    // An extra registration has this fleet's letter in lower case but not in upper case among its
    // fleet letters, e.g. 'b' without 'B' for fleet 2.
    char upper = FleetLetter();
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(upper)));
    m_doc->ResetRegistrations();
    while (SRecord* reg = m_doc->NextFleetRegistration(fleet)) {
        // An extra registration in this fleet: its letters name the fleet in lower case only.
        std::string letters = RegStr(*reg, kRegFleetLetters);
        bool extra = letters.find(lower) != std::string::npos && letters.find(upper) == std::string::npos;
        // Entry type 'T' keeps extras out of the rows, in the extras list the reader checks; 'B'
        // keeps them as rows marked extra; any other type makes them plain rows.
        if (extra && entryType == 'T') {
            extras.Add(reg);
            continue;
        }
        auto row = std::make_unique<raceScore>(reg, capacity);
        if (extra && entryType == 'B') {
            row->flags |= kRowExtra;
            ++extraRows;
        }
        rows.push_back(std::move(row));
    }
    // The code table learns the row count and the extra-row count before any scoring.
    codes.SetSeriesCounts(static_cast<int>(rows.size()), extraRows);
    // The index must exist before ReadRace and CheckIns look up boats.
    IndexRows();
}

void seriesScore::IndexRows()
{
    m_rowIndex.clear();
    auto lower = [](std::string_view s) {
        std::string k(s);
        for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return k;
    };
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const SRecord* reg = rows[i]->registration;
        std::string_view boat = RegGet(*reg, RegField::Boat);
        const char* boatName = RegValue(*reg, RegField::BoatName);
        // Each row is keyed by the first two subfields of its Boat field and, when present, its
        // boat name, all in lower case.
        std::string keys[3] = {lower(srec::Subfield(boat, 1)), lower(srec::Subfield(boat, 2)),
                               boatName ? lower(boatName) : std::string()};
        int nkeys = boatName ? 3 : 2;
        // A key repeated within one row is stored once, so a row appears at most once under each
        // key; different rows may still share a key.
        for (int k = 0; k < nkeys; ++k) {
            bool dup = false;
            for (int m = 0; m < k; ++m) dup = dup || keys[m] == keys[k];
            if (!dup) m_rowIndex[keys[k]].push_back(i);
        }
    }
}

raceScore* seriesScore::FindRow(const char* id) const
{
    if (!id || !*id) return nullptr;  // an empty id names no boat
    std::string k(id);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = m_rowIndex.find(k);
    // When several rows share a key, the first in row order is returned.
    return it == m_rowIndex.end() ? nullptr : rows[it->second.front()].get();
}

void seriesScore::ScoreRows()
{
    // The strategy is made here only when it is missing, so ScoreRows can run on a hand-filled
    // table.
    if (!strategy) MakeStrategy();
    char letter = FleetLetter();
    for (auto& row : rows) {
        row->Grow(columns);
        for (int j = 0; j < columns; ++j) {
            RaceResult& r = row->results[j];
            uint8_t before = r.flags;
            // The code table scores each cell against the entries (E) and places (F) of that
            // cell's column, so it is set again for every cell.
            codes.SetRaceCounts(entries[j], places[j]);
            float computed = codes.Score(r.place, r.code);
            // A cell whose flags were '=' before scoring keeps its points unchanged.
            if (before != '=') r.points += computed;
            uint8_t flags = static_cast<uint8_t>(codes.ResultFlags() ^ 0x0F);
            // The manual-score error is raised only for a cell that had no flags before; it shows
            // a message and sets the error flag on the cell and the row.
            if ((flags & kResManual) && before == 0) {
                char text[256];
                std::snprintf(text, sizeof text,
                              "Error: Manual Score Required for\nFleet %c, Boat %s, Race Sequence %d", letter,
                              row->registration ? RegGet(*row->registration, RegField::Boat) : "", j + 1);
                ShowMessage(text);
                flags |= kResError;
            }
            r.flags = flags;
            // Row flags gather every cell's flags, so the report and EntriesList can test the row
            // as a whole.
            row->flags |= flags;
        }
    }
    // The discard count depends only on the column count, so it is the same for every row; the
    // strategy drops one result per call, then totals what remains.
    int discards = DiscardCount(columns);
    for (auto& row : rows) {
        for (int k = 0; k < discards; ++k) strategy->DiscardOne(*row);
        row->total = strategy->Total(*row);
    }
}
