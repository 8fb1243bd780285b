/*
 * Checks the scoring functions made by scoreFun::Make for methods 0 to 6, then the discard counts
 * and how RaceResult reads a status text. Each method case fills a raceScore row's points and
 * flags, asks the function to discard one column at a time, then compares the total and the
 * columns left marked as discarded. A result's flags say whether it counts as an entry and whether
 * it may be discarded, and these flags are what separate the low point, average, high point and
 * percentage cases below.
 */
#include "scoring/scoreFun.h"

#include "ScoringTestRows.h"
#include "event/evtControl.h"
#include "scoring/RaceResult.h"
#include "scoring/dropPattern.h"

#include <gtest/gtest.h>

#include <vector>

using namespace scoringtest;

namespace {

// entries gives E per column and matters only to the percentage method; discards is how many times
// DiscardOne is called.
struct MethodCase {
    const char* name;
    int method;
    std::vector<R> results;
    std::vector<int> entries;  // E of each column
    int discards;
    float total;
    std::vector<int> discarded;  // columns marked discarded
};

class ScoreFunMethods : public ::testing::TestWithParam<MethodCase> {};

TEST_P(ScoreFunMethods, TotalsAndDiscards)
{
    const MethodCase& c = GetParam();
    auto row = std::make_unique<raceScore>(nullptr, static_cast<int>(c.results.size()));
    for (size_t j = 0; j < c.results.size(); ++j) {
        row->results[j].points = c.results[j].points;
        row->results[j].flags = c.results[j].flags;
    }
    auto fun = scoreFun::Make(c.method, static_cast<int>(c.results.size()), c.entries);
    // Discards accumulate: two calls on 3, 7, 2, 7, 1 mark both 7s and leave 3 + 2 + 1 = 6.
    for (int k = 0; k < c.discards; ++k) fun->DiscardOne(*row);
    EXPECT_FLOAT_EQ(fun->Total(*row), c.total);
    std::vector<int> discarded;
    for (size_t j = 0; j < c.results.size(); ++j)
        if (row->results[j].Discarded()) discarded.push_back(static_cast<int>(j));
    EXPECT_EQ(discarded, c.discarded);
}

const std::vector<int> kE5 = {10, 10, 10, 10, 10};

INSTANTIATE_TEST_SUITE_P(
    AllMethods, ScoreFunMethods,
    ::testing::Values(
        // low point: 3+7+2+7+1 = 20; the first of the two 7s goes, 20 - 7 = 13
        MethodCase{"LowPointOneDiscard", 0, {{3}, {7}, {2}, {7}, {1}}, kE5, 1, 13, {1}},
        MethodCase{"LowPointTwoDiscards", 0, {{3}, {7}, {2}, {7}, {1}}, kE5, 2, 6, {1, 3}},
        // a DNE (not excludable) of 11 stays; the 3 goes: 11 + 2 = 13
        MethodCase{"LowPointNeverDropsDne", 0, {{3}, {11, -1, kNotExcludable}, {2}}, kE5, 1, 13, {0}},
        // scores of 0 are never discarded
        MethodCase{"LowPointZeroNotDropped", 2, {{0}, {0}}, kE5, 1, 0, {}},
        MethodCase{"SeriesLowPointNoDiscards", 1, {{4}, {1}}, kE5, 0, 5, {}},
        MethodCase{"OptiLikeLowPoint", 3, {{5}, {1}, {9}}, kE5, 1, 6, {2}},
        // average of the entries: (2 + 4) / 2 = 3; the DNC of 6 does not count
        MethodCase{"AverageIgnoresNonEntries", 4, {{2}, {4}, {6, -1, kNotEntry}}, kE5, 0, 3, {}},
        // the highest entry (4) goes, not the DNC: 2 / 1 = 2
        MethodCase{"AverageDiscardsEntriesOnly", 4, {{2}, {4}, {6, -1, kNotEntry}}, kE5, 1, 2, {1}},
        MethodCase{"AverageWithoutEntries", 4, {{6, -1, kNotEntry}}, kE5, 0, 999, {}},
        // high point: the lowest excludable score (3) goes: 10 + 8 + 0 = 18
        MethodCase{"HighPointDropsLowest", 5, {{10}, {3}, {8}, {0, -1, kNotExcludable}}, kE5, 1, 18, {1}},
        // percentage: 100 x (8+5+3) / (10+5+10) = 64
        MethodCase{"PercentTotal", 6, {{8}, {5}, {3}}, {10, 5, 10}, 0, 64, {}},
        // dropping column 0 gives 800/15... column 2 gives 100 x 13 / 15 = 86.67, the best
        MethodCase{"PercentDropsForBestTotal", 6, {{8}, {5}, {3}}, {10, 5, 10}, 1, 1300.0f / 15.0f, {2}},
        MethodCase{"PercentNoEntries", 6, {{0, -1, kNotEntry}}, {10}, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sign is 1 where lower totals win and -1 for high point and percentage. OrderedScores sorts best
// first and includes discarded columns only when its flag is true; high point and percentage leave
// out the non-entry 3, and percentage gives points over E, 5/5 before 8/10.
TEST(ScoreFun, SignAndOrderedScores)
{
    std::vector<int> e = {10, 5, 10};
    auto row = Row({{8}, {5}, {3, -1, kNotEntry}});
    row->results[1].flags |= kResDiscarded;

    auto low = scoreFun::Make(0, 3, e);
    EXPECT_EQ(low->Sign(), 1);
    EXPECT_EQ(low->OrderedScores(*row, true), (std::vector<float>{3, 5, 8}));
    EXPECT_EQ(low->OrderedScores(*row, false), (std::vector<float>{3, 8}));

    auto high = scoreFun::Make(5, 3, e);
    EXPECT_EQ(high->Sign(), -1);
    EXPECT_EQ(high->OrderedScores(*row, true), (std::vector<float>{8, 5}));  // entries only
    EXPECT_EQ(high->OrderedScores(*row, false), (std::vector<float>{8}));

    auto pct = scoreFun::Make(6, 3, e);
    EXPECT_EQ(pct->Sign(), -1);
    EXPECT_EQ(pct->OrderedScores(*row, true), (std::vector<float>{1.0f, 0.8f}));  // 5/5, 8/10
}

// Thresholds are read left to right and counting stops at the first one not reached or at a 0, so
// 6,3 with n = 4 gives 0. 8=3 sets the count to 3 from eight races, and 12 then adds one more.
TEST(DropPattern, CountsByThresholds)
{
    struct Case {
        const char* pattern;
        int n;
        int count;
    } cases[] = {
        {"3,6,9", 2, 0},    {"3,6,9", 3, 1},    {"3,6,9", 5, 1},    {"3,6,9", 6, 2},     {"3,6,9", 20, 3},
        {"4,8=3,12", 4, 1}, {"4,8=3,12", 7, 1}, {"4,8=3,12", 8, 3}, {"4,8=3,12", 11, 3}, {"4,8=3,12", 12, 4},
        {"", 5, 0},         {"0,3", 5, 0},      {"3,0,6", 9, 1},    {"6,3", 4, 0},       {"7=-32=-", 9, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DropPatternCount(c.pattern, c.n), c.count) << c.pattern << " n=" << c.n;
}

TEST(DropPattern, DiscardCountOfScoringRow)
{
    struct Case {
        int drops;
        const char* pattern;  // null: none
        int columns;
        int discards;
    } cases[] = {
        {2, nullptr, 6, 2},  {0, "3,6", 5, 1},  // five columns with pattern 3,6: one discard
        {-4, nullptr, 6, 2},                    // number to score 4 of 6
        {9, nullptr, 6, 5},                     // never all of them
        {-4, nullptr, 2, 0},                    // fewer columns than races to score: nothing to discard
        {0, "7=-3", 9, 0},                      // a pattern's count below 0 discards none
        {0, "", 6, 0},       {3, "1", 6, 3},    // a drop count wins over the pattern
    };
    // A positive drops count is held one below the column count, 9 of 6 giving 5; a negative one
    // is the number of races to score, so -4 of 6 columns discards 6 - 4 = 2.
    for (const Case& c : cases) {
        ScoreEntry row;
        row.drops = static_cast<int16_t>(c.drops);
        if (c.pattern) row.dropPattern = c.pattern;
        EXPECT_EQ(DiscardCount(row, c.columns), c.discards) << c.drops << " " << (c.pattern ? c.pattern : "-");
    }
}

// SetStatus keeps the place it is given and takes at most three letters before the comma as the
// code. After the comma a leading =, + or - is kept in flags with the number as points, a bare
// number is marked =, and text that is not a number leaves both at 0.
TEST(RaceResult, StatusAndOverride)
{
    struct Case {
        const char* status;
        const char* code;
        uint8_t marker;
        float points;
    } cases[] = {
        {"DNF", "DNF", 0, 0},
        {"DNF,=12", "DNF", '=', 12},
        {"DNF,+2", "DNF", '+', 2},
        {"DSQ,-1.5", "DSQ", '-', -1.5f},
        {"RDG,7.5", "RDG", '=', 7.5f},
        {"DNFX", "DNF", 0, 0},
        {"", "", 0, 0},
        {"DN,3", "DN", '=', 3},
        {"TIE,abc", "TIE", 0, 0},
    };
    for (const Case& c : cases) {
        RaceResult r;
        r.SetStatus(4, c.status);
        EXPECT_STREQ(r.code, c.code) << c.status;
        EXPECT_EQ(r.flags, c.marker) << c.status;
        EXPECT_FLOAT_EQ(r.points, c.points) << c.status;
        EXPECT_EQ(r.place, 4);
    }
}

}  // namespace
