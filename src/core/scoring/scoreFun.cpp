/*
 * Supplies the per-method scoring strategies: Make picks one, and each strategy totals a row,
 * marks discards and lists the scores a tie-break compares. Every loop covers only Count(row)
 * results, the smaller of the strategy's columns and the row's slots. Each DiscardOne call marks
 * at most one more result with kResDiscarded. Total and OrderedScores then skip that result unless
 * told to include it.
 */
#include "scoring/scoreFun.h"

#include "scoring/scoreFunAverage.h"
#include "scoring/scoreFunHighPoint.h"
#include "scoring/scoreFunLowPoint.h"
#include "scoring/scoreFunPercent.h"

#include <algorithm>
#include <functional>

std::unique_ptr<scoreFun> scoreFun::Make(int method, int columns, const std::vector<int>& entries)
{
    switch (method) {
    case 4: return std::make_unique<scoreFunAverage>(columns, entries);
    case 5: return std::make_unique<scoreFunHighPoint>(columns, entries);
    case 6: return std::make_unique<scoreFunPercent>(columns, entries);
    // Methods 0 to 3 and any other value fall here.
    default: return std::make_unique<scoreFunLowPoint>(columns, entries);
    }
}

bool scoreFun::DiscardExtreme(raceScore& row, bool entriesOnly, bool highest, float bound) const
{
    int best = -1;
    for (int j = 0, n = Count(row); j < n; ++j) {
        const RaceResult& r = row.results[j];
        if (r.Discarded() || !(r.flags & kResExcludable) || (entriesOnly && !r.IsEntry())) continue;
        // The comparison is strict, so a tie keeps the earliest column and a score equal to the
        // bound is never taken: low point points {5, 7, 7} discard column 1, and a 0 is never
        // discarded.
        if (highest ? r.points > bound : r.points < bound) {
            bound = r.points;
            best = j;
        }
    }
    if (best < 0) return false;
    row.results[best].flags |= kResDiscarded;
    return true;
}

// --- methods 0 to 3 -----------------------------------------------------------------

float scoreFunLowPoint::Total(const raceScore& row) const
{
    float sum = 0;
    for (int j = 0, n = Count(row); j < n; ++j)
        if (!row.results[j].Discarded()) sum += row.results[j].points;
    return sum;
}

// only a score above 0 is discarded
bool scoreFunLowPoint::DiscardOne(raceScore& row) const { return DiscardExtreme(row, false, true, 0.0f); }

std::vector<float> scoreFunLowPoint::OrderedScores(const raceScore& row, bool all) const
{
    std::vector<float> v;
    for (int j = 0, n = Count(row); j < n; ++j)
        if (all || !row.results[j].Discarded()) v.push_back(row.results[j].points);
    std::sort(v.begin(), v.end());
    return v;
}

// --- method 4 ----------------------------------------------------------------------

float scoreFunAverage::Total(const raceScore& row) const
{
    float sum = 0;
    int count = 0;
    for (int j = 0, n = Count(row); j < n; ++j) {
        const RaceResult& r = row.results[j];
        if (r.IsEntry() && !r.Discarded()) {
            sum += r.points;
            ++count;
        }
    }
    // With no entered, kept race the total is 999, which ranks last under sign +1.
    return count ? sum / static_cast<float>(count) : 999.0f;
}

// Only entered races are discarded, matching what Total counts.
bool scoreFunAverage::DiscardOne(raceScore& row) const { return DiscardExtreme(row, true, true, 0.0f); }

// --- method 5 ----------------------------------------------------------------------

// only a score below 999 is discarded
bool scoreFunHighPoint::DiscardOne(raceScore& row) const { return DiscardExtreme(row, false, false, 999.0f); }

std::vector<float> scoreFunHighPoint::OrderedScores(const raceScore& row, bool all) const
{
    std::vector<float> v;
    for (int j = 0, n = Count(row); j < n; ++j) {
        const RaceResult& r = row.results[j];
        if (r.IsEntry() && (all || !r.Discarded())) v.push_back(r.points);
    }
    std::sort(v.begin(), v.end(), std::greater<float>());
    return v;
}

// --- method 6 ----------------------------------------------------------------------

float scoreFunPercent::Total(const raceScore& row) const
{
    float points = 0;
    int entries = 0;
    for (int j = 0, n = Count(row); j < n; ++j) {
        const RaceResult& r = row.results[j];
        if (r.IsEntry() && !r.Discarded()) {
            points += r.points;
            entries += EntriesOf(j);
        }
    }
    // Kept points 8 and 6 in races of 10 and 10 entries give 100 x 14 / 20 = 70.
    return entries ? 100.0f * points / static_cast<float>(entries) : 0.0f;
}

bool scoreFunPercent::DiscardOne(raceScore& row) const
{
    int best = -1;
    float bestTotal = 0;  // only a discard that leaves a total above 0
    // Each candidate is discarded on trial, the row totalled and the mark removed again, so only
    // the winner keeps the flag.
    for (int j = 0, n = Count(row); j < n; ++j) {
        RaceResult& r = row.results[j];
        if (r.Discarded() || !(r.flags & kResExcludable) || !r.IsEntry()) continue;
        r.flags |= kResDiscarded;
        float t = Total(row);
        r.flags &= static_cast<uint8_t>(~kResDiscarded);
        // The first candidate with the highest resulting total wins.
        if (t > bestTotal) {
            bestTotal = t;
            best = j;
        }
    }
    if (best < 0) return false;
    row.results[best].flags |= kResDiscarded;
    return true;
}

std::vector<float> scoreFunPercent::OrderedScores(const raceScore& row, bool all) const
{
    std::vector<float> v;
    for (int j = 0, n = Count(row); j < n; ++j) {
        const RaceResult& r = row.results[j];
        if (!r.IsEntry() || (!all && r.Discarded())) continue;
        int e = EntriesOf(j);
        // Each race's score is its points per entry; a column with 0 entries gives 0.
        v.push_back(e ? r.points / static_cast<float>(e) : 0.0f);
    }
    std::sort(v.begin(), v.end(), std::greater<float>());
    return v;
}
