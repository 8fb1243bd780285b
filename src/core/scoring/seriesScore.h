#pragma once
// seriesScore: the series score table of one fleet: one row per boat, one column per
// start of the fleet in the race files of the series, the points of every race, the
// discards, the totals and the rank order. Built for one command and thrown away.
//
// Typical use (a series report):
//     RaceDocCache races(doc);              // one per command: each race file is read once
//     seriesScore s(doc);
//     s.Build(fleet, 0, &races);
//     for (int n = s.NextRow(true); n; n = s.NextRow(false))
//         ... s.Registration(), s.Total(), s.Cells(2), s.Classes(1) ...

#include "event/evtControl.h"
#include "records/SRecord.h"
#include "records/SRtable.h"
#include "scoring/dropPattern.h"
#include "scoring/raceScore.h"
#include "scoring/scoreFun.h"
#include "scoring/scoreTab.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CRaceDoc;
class CWendaxDoc;
class RaceDocCache;

class seriesScore {
public:
    // A table without event (rows and settings are filled by hand, as tests do).
    seriesScore() = default;
    explicit seriesScore(CWendaxDoc& doc) : m_doc(&doc) {}
    ~seriesScore() { extras.Clear(); }  // the extras are a view of the event's registrations
    seriesScore(const seriesScore&) = delete;
    seriesScore& operator=(const seriesScore&) = delete;

    // Builds the table of fleet 1 to 26. `subRange` 0 scores the fleet's series; else it
    // is a sub-series of race files (low byte first, high byte last). Race documents come
    // from `races` (open documents first, each file read once); without it from a cache
    // of this build alone.
    void Build(int fleet, int subRange = 0, RaceDocCache* races = nullptr);

    // --- report access, on rows in rank order ------------------------------------------
    // restart: back to the first row; else the next. The 1-based row number, 0 past the end.
    int NextRow(bool restart);
    const raceScore* Row() const;
    SRecord* Registration() const;
    float Total() const;
    bool NotQualified() const;
    // Cells of the current row as HTML: kind 0 the race headers, 'T' the entries of each
    // column, 2 the points, any other kind the codes or places with comment numbers.
    const std::string& Cells(int kind);
    // Class names of the current row's marks (kinds 0, 1, other: short to long forms).
    const std::string& Classes(int kind);
    // The sail numbers of every row that entered a race, each followed by ';'.
    std::string EntriesList() const;

    char FleetLetter() const { return static_cast<char>('@' + fleet); }
    // Race headers: copies of the START records with warning lines from field 8 on.
    int HeaderCount() const { return static_cast<int>(raceHeaders.size()); }

    // --- the scoring steps (Build runs them in this order) ------------------------------
    void ResolveSettings(int subRange);
    void MakeRows();
    void ReadRace(int race, CRaceDoc& doc);
    void MakeStrategy() { strategy = scoreFun::Make(scoring.Method(), columns, entries); }
    void ScoreRows();
    // The number of races discarded for c columns.
    int DiscardCount(int c) const { return ::DiscardCount(scoring, c); }

    // --- the table -----------------------------------------------------------------------
    std::vector<std::unique_ptr<raceScore>> rows;  // registration order while reading, rank order after
    int fleet = 0;
    int eventType = 0;
    int columns = 0;
    int capacity = 10;         // result slots of every row; grows while reading
    int checkInRaces = 0;      // race files that had a check-in list for the fleet
    std::vector<int> entries;  // E of each column
    std::vector<int> places;   // F of each column
    std::vector<SRecord> raceHeaders;
    std::vector<std::string> raceIds;  // by column
    std::vector<std::string> comments;
    SRtable extras;  // extra registrations kept out of the rows (a view)
    ScoreEntry scoring;
    bool hasQualification = false;
    ScoreEntry qualification;
    scoreTab codes;
    std::unique_ptr<scoreFun> strategy;
    int tieBreakRules[3] = {1, 3, 0};
    char entryType = 'F';
    int firstRace = 1, lastRace = 99;
    int extraRows = 0;  // X: rows of extra registrations when the entry type is 'B'

private:
    struct ReadState;
    raceScore* FindRow(const char* id) const;
    void IndexRows();
    void AddWarning(const std::string& line);
    void CloseColumn(ReadState& st);
    void GrowTable();
    void CheckIns(CRaceDoc& doc);
    void Finish(ReadState& st, CRaceDoc& doc, int index);

    CWendaxDoc* m_doc = nullptr;
    std::unordered_map<std::string, std::vector<int>> m_rowIndex;  // boat key, lower case -> rows
    int m_header = -1;                                             // current race header
    std::vector<int> m_nextLine;                                   // next warning line of each header
    int m_cursor = -1;
    std::string m_text;
};
