#include "scoring/tieBreak.h"

#include "ScoringTestRows.h"
#include "platform/Prompter.h"
#include "scoring/seriesScore.h"

#include <gtest/gtest.h>

#include <climits>

using namespace scoringtest;

namespace {

// A table of rows named 'A', 'B', ... (the name is kept in the check-ins field).
class RankTable : public ::testing::Test {
protected:
    void Setup(int method, std::vector<std::unique_ptr<raceScore>> rows, int r1, int r2 = 0, int r3 = 0)
    {
        s.rows = std::move(rows);
        s.columns = s.rows.empty() ? 0 : s.rows[0]->Slots();
        s.entries.assign(s.columns, static_cast<int>(s.rows.size()));
        s.scoring.method = static_cast<uint8_t>(method);
        s.MakeStrategy();
        for (size_t i = 0; i < s.rows.size(); ++i) {
            s.rows[i]->checkIns = static_cast<int16_t>('A' + i);
            s.rows[i]->total = s.strategy->Total(*s.rows[i]);
        }
        s.tieBreakRules[0] = r1;
        s.tieBreakRules[1] = r2;
        s.tieBreakRules[2] = r3;
    }
    std::string Order() const
    {
        std::string o;
        for (const auto& r : s.rows) o += static_cast<char>(r->checkIns);
        return o;
    }
    uint16_t Marks(char name) const
    {
        for (const auto& r : s.rows)
            if (r->checkIns == name) return r->flags & (kRowPointTie | kRowTie);
        return 0xFFFF;
    }

    seriesScore s;
};

std::vector<std::unique_ptr<raceScore>> Rows(std::initializer_list<std::initializer_list<R>> rows)
{
    std::vector<std::unique_ptr<raceScore>> v;
    for (auto r : rows) v.push_back(Row(r));
    return v;
}

TEST_F(RankTable, LowerTotalRanksFirstAndEqualRowsKeepOrder)
{
    // totals A 9, B 4, C 9, D 2; A and C cannot be told apart
    Setup(0, Rows({{{4}, {5}}, {{1}, {3}}, {{4}, {5}}, {{1}, {1}}}), 1, 3);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "DBAC");
    EXPECT_EQ(Marks('A'), kRowPointTie | kRowTie);
    EXPECT_EQ(Marks('C'), kRowPointTie | kRowTie);
    EXPECT_EQ(Marks('B'), 0);
}

TEST_F(RankTable, DefaultRulesSplitByScoresThenLastRace)
{
    // A: 2,2,2 and B: 1,2,3 both total 6; B's scores lowest first (1,2,3) beat A's (2,2,2)
    Setup(0, Rows({{{2}, {2}, {2}}, {{1}, {2}, {3}}}), 1, 3, 0);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "BA");
    EXPECT_EQ(Marks('A'), kRowPointTie);
    EXPECT_EQ(Marks('B'), kRowPointTie);
}

TEST_F(RankTable, LastRaceDecidesWhenScoresMatch)
{
    // A: 1,2,3 and B: 3,2,1 have the same scores; in the last race B (1st) beat A (3rd)
    Setup(0, Rows({{{1}, {2}, {3}}, {{3}, {2}, {1}}}), 1, 3, 0);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "BA");
}

TEST_F(RankTable, ThreeEqualTotalsAllPointTiedUnseparatedTied)
{
    // A 1,2  B 2,1  C 1,2: all total 3. B beats A and C in the last race; A and C stay tied.
    Setup(0, Rows({{{1}, {2}}, {{2}, {1}}, {{1}, {2}}}), 1, 3, 0);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "BAC");
    EXPECT_EQ(Marks('B'), kRowPointTie);
    EXPECT_EQ(Marks('A'), kRowPointTie | kRowTie);
    EXPECT_EQ(Marks('C'), kRowPointTie | kRowTie);
}

TEST_F(RankTable, HighPointHigherTotalFirstAndHigherScoreWins)
{
    // A 10+5, B 8+7 tie on 15: A's best score (10) beats B's (8); C has 20
    Setup(5, Rows({{{10}, {5}}, {{8}, {7}}, {{20}, {0}}}), 1, 0, 0);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "CAB");
}

TEST_F(RankTable, BubbleOrderWithCyclicScoredAhead)
{
    // Places 1,2,3 / 2,3,1 / 3,1,2 with equal totals: by "# Scored Ahead" the first beats the
    // second, the second the third and the third the first, so the order is what the bubble
    // sort makes of the registration order. In that order no adjacent pair swaps.
    Setup(0, Rows({{{2, 1}, {2, 2}, {2, 3}}, {{2, 2}, {2, 3}, {2, 1}}, {{2, 3}, {2, 1}, {2, 2}}}), 2);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "ABC");

    Setup(0, Rows({{{2, 1}, {2, 2}, {2, 3}}, {{2, 3}, {2, 1}, {2, 2}}, {{2, 2}, {2, 3}, {2, 1}}}), 2);
    // Now A = 1,2,3, B = 3,1,2, C = 2,3,1: the first pass swaps A and B (B ahead), keeps A
    // before C; the second pass keeps B before A.
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "BAC");
}

TEST_F(RankTable, InvalidRuleShowsMessageAndIsPassedOver)
{
    RecordingPrompter p;
    ScopedPrompter scope(p);
    Setup(0, Rows({{{2}, {2}, {2}}, {{1}, {2}, {3}}}), 7, 1);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "BA");
    EXPECT_TRUE(p.Saw("ERROR: Invalid - undefind Tie Bread Control = 7"));

    // the most negative value an edited event file can give is out of range as well
    Setup(0, Rows({{{2}, {2}, {2}}, {{1}, {2}, {3}}}), INT_MIN, 1);
    tieBreak::Rank(s);
    EXPECT_EQ(Order(), "BA");
    EXPECT_TRUE(p.Saw("ERROR: Invalid - undefind Tie Bread Control = -2147483648"));
}

struct RuleCase {
    const char* name;
    int rule;
    int method;
    std::vector<R> a, b;
    int expected;  // sign of the answer: -1 A ahead, 1 B ahead, 0
};

class TieRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TieRules, Answer)
{
    const RuleCase& c = GetParam();
    seriesScore s;
    auto a = std::make_unique<raceScore>(nullptr, static_cast<int>(c.a.size()));
    auto b = std::make_unique<raceScore>(nullptr, static_cast<int>(c.b.size()));
    auto fill = [](raceScore& row, const std::vector<R>& rs) {
        for (size_t j = 0; j < rs.size(); ++j) {
            row.results[j].points = rs[j].points;
            row.results[j].place = static_cast<int16_t>(rs[j].place < 0 ? rs[j].points : rs[j].place);
            row.results[j].flags = rs[j].flags;
        }
    };
    fill(*a, c.a);
    fill(*b, c.b);
    s.columns = static_cast<int>(c.a.size());
    s.entries.assign(s.columns, 10);
    s.scoring.method = static_cast<uint8_t>(c.method);
    s.MakeStrategy();
    int t = tieBreak::ApplyRule(s, c.rule, *a, *b);
    EXPECT_EQ((t > 0) - (t < 0), c.expected);
}

constexpr uint8_t kDropped = kScored | kResDiscarded;

INSTANTIATE_TEST_SUITE_P(
    EachRule, TieRules,
    ::testing::Values(
        // rule 4: two firsts beat one first and three seconds
        RuleCase{"FinishesTwoFirsts", 4, 0, {{1}, {1}, {5}, {5}}, {{1}, {2}, {2}, {2}}, -1},
        // rule 4 counts places of non-entries too, but not discarded races unless -4
        RuleCase{"FinishesSkipsDiscarded", 4, 0, {{1, 1, kDropped}, {3}}, {{2}, {3}}, 1},
        RuleCase{"FinishesAllCountsDiscarded", -4, 0, {{1, 1, kDropped}, {3}}, {{2}, {3}}, -1},
        // rule 2: the column where A has DNC does not count: -1 + 1 = 0
        RuleCase{"ScoredAheadOnlyBothEntries", 2, 0, {{1}, {5}, {9, 0, kNotEntry}}, {{2}, {3}, {1}}, 0},
        RuleCase{"ScoredAheadSum", 2, 0, {{1}, {2}, {9}}, {{2}, {3}, {1}}, -1},
        // rule 2 leaves out discarded columns unless -2
        RuleCase{"ScoredAheadSkipsDiscarded", 2, 0, {{1}, {9, 9, kDropped}, {8, 8, kDropped}}, {{2}, {3}, {1}}, -1},
        RuleCase{"ScoredAheadAll", -2, 0, {{1}, {9, 9, kDropped}, {8, 8, kDropped}}, {{2}, {3}, {1}}, 1},
        // rule 3: the last column where both are entries and places differ; discards count
        RuleCase{"LastRace", 3, 0, {{1}, {4, 4, kDropped}, {2}}, {{2}, {3}, {2}}, 1},
        RuleCase{"LastRaceSkipsNonEntries", 3, 0, {{1}, {4}, {9, 0, kNotEntry}}, {{2}, {3}, {1}}, 1},
        // rule 1 with lists of different length compares the common part only
        RuleCase{"ScoresCommonLength", 1, 0, {{1}, {2}, {9, 9, kDropped}}, {{1}, {2}, {3}}, 0},
        RuleCase{"ScoresAllIncludesDiscards", -1, 0, {{1}, {2}, {9, 9, kDropped}}, {{1}, {2}, {3}}, 1},
        RuleCase{"ScoresHighPointPrefersHigher", 1, 5, {{10}, {5}}, {{8}, {7}}, -1},
        RuleCase{"NotUsed", 0, 0, {{1}}, {{2}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- qualification -------------------------------------------------------------------

struct QualCase {
    const char* name;
    int method;  // qualification method byte (0x10: series registration required)
    int param;   // total count
    int drops;   // count limit
    const char* pattern;
    int columns;
    int misses;  // columns not entered
    bool extra;
    uint16_t marks;
};

class Qualification : public ::testing::TestWithParam<QualCase> {};

TEST_P(Qualification, Marks)
{
    const QualCase& c = GetParam();
    seriesScore s;
    s.columns = c.columns;
    auto row = std::make_unique<raceScore>(nullptr, c.columns);
    for (int j = 0; j < c.columns; ++j) row->results[j].flags = j < c.misses ? kNotEntry : kScored;
    if (c.extra) row->flags |= kRowExtra;
    s.rows.push_back(std::move(row));
    s.qualification.method = static_cast<uint8_t>(c.method);
    s.qualification.param = static_cast<uint8_t>(c.param);
    s.qualification.drops = static_cast<int16_t>(c.drops);
    if (c.pattern) s.qualification.dropPattern = c.pattern;
    tieBreak::Qualify(s);
    EXPECT_EQ(s.rows[0]->flags & (kRowQualWarning | kRowNotQualified), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Qualification,
    ::testing::Values(
        QualCase{"MaxCutsThreeOfLimitTwo", 1, 10, 2, nullptr, 6, 3, false, kRowQualWarning | kRowNotQualified},
        QualCase{"MaxCutsTwoOfLimitTwo", 1, 10, 2, nullptr, 6, 2, false, 0},
        // pattern 4,8 with total count 10 after five columns: warning limit 1, final limit 2
        QualCase{"PatternWarningOnly", 1, 10, 0, "4,8", 5, 2, false, kRowQualWarning},
        QualCase{"PatternBoth", 1, 10, 0, "4,8", 5, 3, false, kRowQualWarning | kRowNotQualified},
        QualCase{"NoMethodNothing", 0, 10, 0, nullptr, 5, 5, false, 0},
        QualCase{"RegistrationRequiredExtra", 0x10, 10, 0, nullptr, 5, 0, true, kRowNotQualified},
        QualCase{"RegistrationRequiredRegular", 0x10, 10, 0, nullptr, 5, 0, false, 0},
        // a percent limit (stored as -25): 25% of 8 races = 2 misses allowed
        QualCase{"PercentLimitThree", 1, 8, -25, nullptr, 8, 3, false, kRowQualWarning | kRowNotQualified},
        QualCase{"PercentLimitTwo", 1, 8, -25, nullptr, 8, 2, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QualificationCheckIns, MissedCheckInsAgainstLimit)
{
    seriesScore s;
    s.checkInRaces = 4;
    for (int checkIns : {4, 3, 2}) {
        auto row = std::make_unique<raceScore>(nullptr, 0);
        row->checkIns = static_cast<int16_t>(checkIns);
        s.rows.push_back(std::move(row));
    }
    s.qualification.method = 2;
    s.qualification.param = 6;
    s.qualification.drops = 1;
    tieBreak::Qualify(s);
    EXPECT_EQ(s.rows[0]->flags, 0);
    EXPECT_EQ(s.rows[1]->flags, 0);
    EXPECT_EQ(s.rows[2]->flags, kRowQualWarning | kRowNotQualified);  // 2 missed, limit 1
}

}  // namespace
