/*
 * Ranks the rows of a built series table and sets their qualification marks. Qualify compares each
 * row's misses with a warning limit and a final limit. Rank bubble-sorts the rows by
 * CompareTotals, and on equal totals TieBreak tries the table's three rules in order through
 * ApplyRule until one decides. Every comparison is negative when the first row should rank ahead.
 */
#include "scoring/tieBreak.h"

#include "platform/Prompter.h"
#include "scoring/dropPattern.h"
#include "scoring/seriesScore.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The limit of misses for a count n: a count limit, or with a negative value the
// percentage of n it names (the "Percent " box stores minus the percentage).
int CountLimit(int drops, int n)
{
    // Example: drops -25 with n 8 gives 8 * 25 / 100 = 2, rounded down.
    if (drops >= 0) return drops;
    return n * -drops / 100;
}

}  // namespace

void tieBreak::Qualify(seriesScore& s)
{
    const ScoreEntry& q = s.qualification;
    // Bit 0x10 of the method marks every extra row not qualified, whatever the method number.
    if (q.method & 0x10) {
        for (auto& row : s.rows)
            if (row->flags & kRowExtra) row->flags |= kRowNotQualified;
    }
    int method = q.Method();
    if (method != 1 && method != 2) return;
    // Method 1 counts misses against the raced columns, method 2 against the races that had a
    // check-in list.
    int n = method == 1 ? s.columns : s.checkInRaces;
    int warnLimit, finalLimit;
    // The warning limit is taken for the count so far, the final limit for the full count named by
    // param, so a row can be warned before it fails.
    if (q.dropPattern && !q.dropPattern->empty()) {
        warnLimit = DropPatternCount(q.dropPattern->c_str(), n);
        finalLimit = DropPatternCount(q.dropPattern->c_str(), q.param);
    } else {
        warnLimit = CountLimit(q.drops, n);
        finalLimit = CountLimit(q.drops, q.param);
    }
    for (auto& row : s.rows) {
        int misses = 0;
        if (method == 1) {
            for (int j = 0; j < s.columns && j < row->Slots(); ++j)
                if (!row->results[j].IsEntry()) ++misses;
        } else {
            // A check-in miss is a race with a check-in list in which the row did not check in.
            misses = s.checkInRaces - row->checkIns;
        }
        // Each limit is checked on its own, so a row can carry both marks.
        if (misses > warnLimit) row->flags |= kRowQualWarning;
        if (misses > finalLimit) row->flags |= kRowNotQualified;
    }
}

int tieBreak::CompareTotals(const seriesScore& s, const raceScore& a, const raceScore& b)
{
    // The strategy's sign reverses the order where a higher total ranks ahead; without a strategy
    // the lower total wins.
    int sign = s.strategy ? s.strategy->Sign() : 1;
    if (a.total > b.total) return sign;
    if (a.total < b.total) return -sign;
    return 0;
}

int tieBreak::ApplyRule(const seriesScore& s, int rule, const raceScore& a, const raceScore& b)
{
    // A negative rule counts discarded races too; n is limited to the columns both rows hold.
    bool all = rule < 0;
    // out-of-range values go to the message before any negation (-INT_MIN overflows)
    int kind = rule < -4 || rule > 4 ? 5 : std::abs(rule);
    int n = s.columns;
    if (n > a.Slots()) n = a.Slots();
    if (n > b.Slots()) n = b.Slots();
    switch (kind) {
    case 0: return 0;
    case 1: {
        // Rule 1 compares the strategy's ordered score lists element by element, and the first
        // difference decides.
        if (!s.strategy) return 0;
        int sign = s.strategy->Sign();
        std::vector<float> sa = s.strategy->OrderedScores(a, all);
        std::vector<float> sb = s.strategy->OrderedScores(b, all);
        size_t len = sa.size() < sb.size() ? sa.size() : sb.size();
        for (size_t i = 0; i < len; ++i) {
            if (sa[i] < sb[i]) return -sign;
            if (sa[i] > sb[i]) return sign;
        }
        return 0;
    }
    case 2: {
        // Rule 2 nets the races both entered: minus one when a placed ahead, plus one when behind.
        // Example: ahead in 3 and behind in 1 gives -2, so a ranks first.
        int sum = 0;
        for (int j = 0; j < n; ++j) {
            const RaceResult& ra = a.results[j];
            const RaceResult& rb = b.results[j];
            if (!ra.IsEntry() || !rb.IsEntry()) continue;
            if (!all && (ra.Discarded() || rb.Discarded())) continue;
            if (ra.place < rb.place) --sum;
            else if (rb.place < ra.place) ++sum;
        }
        return sum;
    }
    case 3: {
        // Rule 3 keeps the latest column where both entered and the places differ, so the last
        // such race decides; discards are never skipped.
        int answer = 0;
        for (int j = 0; j < n; ++j) {
            const RaceResult& ra = a.results[j];
            const RaceResult& rb = b.results[j];
            if (!ra.IsEntry() || !rb.IsEntry() || ra.place == rb.place) continue;
            answer = ra.place < rb.place ? -1 : 1;
        }
        return answer;
    }
    case 4: {
        // Rule 4 counts each row's places 1 to 254; at the best place where the counts differ, the
        // row with more ranks ahead, e.g. two firsts beat one.
        int countA[256] = {}, countB[256] = {};
        for (int j = 0; j < n; ++j) {
            const RaceResult& ra = a.results[j];
            const RaceResult& rb = b.results[j];
            if ((all || !ra.Discarded()) && ra.place >= 1 && ra.place <= 254) ++countA[ra.place];
            if ((all || !rb.Discarded()) && rb.place >= 1 && rb.place <= 254) ++countB[rb.place];
        }
        for (int p = 1; p <= 254; ++p)
            if (countA[p] != countB[p]) return countA[p] > countB[p] ? -1 : 1;
        return 0;
    }
    default: {
        char text[96];
        std::snprintf(text, sizeof text, "ERROR: Invalid - undefind Tie Bread Control = %d", rule);
        ShowMessage(text);
        return 0;
    }
    }
}

int tieBreak::TieBreak(const seriesScore& s, const raceScore& a, const raceScore& b)
{
    // Rules are tried in order; a 0 rule or an undecided one passes to the next.
    for (int rule : s.tieBreakRules) {
        int t = ApplyRule(s, rule, a, b);
        if (t != 0) return t;
    }
    return 0;
}

void tieBreak::Rank(seriesScore& s)
{
    auto& rows = s.rows;
    // Each pass moves the worst remaining row to the end, so the next pass checks one pair fewer;
    // the loop stops early when a pass swaps nothing.
    int pairs = static_cast<int>(rows.size()) - 1;
    bool swapped = true;
    while (swapped && pairs > 0) {
        swapped = false;
        for (int i = 0; i < pairs; ++i) {
            raceScore& a = *rows[i];
            raceScore& b = *rows[i + 1];
            int c = CompareTotals(s, a, b);
            // Equal totals mark both rows point-tied even when a rule then separates them; only an
            // undecided tie-break also marks them tied.
            if (c == 0) {
                a.flags |= kRowPointTie;
                b.flags |= kRowPointTie;
                c = TieBreak(s, a, b);
                if (c == 0) {
                    a.flags |= kRowTie;
                    b.flags |= kRowTie;
                }
            }
            // Only a positive result swaps, so rows that stay equal keep their registration order.
            if (c > 0) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
        }
        --pairs;
    }
}
