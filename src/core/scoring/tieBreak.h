#pragma once
// The last two steps of a series build: the qualification checks and the ranking of
// the rows by total, with up to three tie-break rules (1 "# 1, 2, 3 score...",
// 2 "# Scored Ahead", 3 "Last Race ", 4 "# 1, 2, 3... finish"; negative: including
// the discarded races; 0 not used).

class seriesScore;
class raceScore;

class tieBreak {
public:
    // Marks rows not qualified (0x200) or warned (0x100); never reorders.
    static void Qualify(seriesScore& s);
    // Sorts the rows (a bubble sort, so equal rows keep their order) and sets the
    // point-tie (0x1000) and tie (0x2000) marks.
    static void Rank(seriesScore& s);
    // Negative when a ranks ahead of b, positive when b does, 0 when equal.
    static int CompareTotals(const seriesScore& s, const raceScore& a, const raceScore& b);
    static int TieBreak(const seriesScore& s, const raceScore& a, const raceScore& b);
    static int ApplyRule(const seriesScore& s, int rule, const raceScore& a, const raceScore& b);
};
