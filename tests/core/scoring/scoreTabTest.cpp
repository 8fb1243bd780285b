/*
 * Tests scoreTab, an ordered list of score codes, each holding a code of up to three characters, a
 * name, a formula and flags. Score(place, status) finds the first entry matching the status
 * case-insensitively, or for a blank status the place entry or ###, evaluates its formula with P
 * as the place and the counts from SetSeriesCounts (R, X) and SetRaceCounts (E, F), and leaves the
 * entry's flags plus marks from the evaluation for ResultFlags. Entries added first shadow later
 * ones, so overrides go in before AppendBuiltin.
 */
#include "scoring/scoreTab.h"

#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The counts of the worked examples: 20 boats in the series, 15 entered in the race.
constexpr int kR = 20;
constexpr int kE = 15;

scoreTab Builtin(int method)
{
    scoreTab t;
    t.AppendBuiltin(method);
    t.SetSeriesCounts(kR, 0);
    t.SetRaceCounts(kE, 14);
    return t;
}

// ---- scoring results -------------------------------------------------------------------

struct ResultCase {
    // flags is what ResultFlags gives after the Score call; 0x20 marks a status no entry knows and
    // 0x40 a result asking for a manual score.
    int method;
    const char* status;
    int place;
    float points;
    int flags;
};

std::ostream& operator<<(std::ostream& os, const ResultCase& c)
{
    return os << "method " << c.method << " status '" << c.status << "' place " << c.place;
}

class ScoreResult : public ::testing::TestWithParam<ResultCase> {};

// Worked values: low point DNF is R + 1 = 21; low point ZFP for third is 3 plus R%20 = (20 x 20 +
// 50) / 100 = 4, so 7, while series low point takes E%20 = (15 x 20 + 50) / 100 = 3 and gives 6;
// high point third is E + 1 - 3 = 13.
TEST_P(ScoreResult, GivesPointsAndFlags)
{
    const ResultCase& c = GetParam();
    scoreTab t = Builtin(c.method);
    EXPECT_FLOAT_EQ(t.Score(c.place, c.status), c.points);
    EXPECT_EQ(t.ResultFlags(), c.flags);
}

// R = 20, E = 15, a boat third unless said otherwise.
INSTANTIATE_TEST_SUITE_P(WorkedValues, ScoreResult,
                         ::testing::Values(ResultCase{scoreTab::kLowPoint, "", 3, 3, 0},
                                           ResultCase{scoreTab::kLowPoint, "DNF", 3, 21, 0},
                                           ResultCase{scoreTab::kLowPoint, "ZFP", 3, 7, 4},
                                           ResultCase{scoreTab::kSeriesLowPoint, "ZFP", 3, 6, 4},
                                           ResultCase{scoreTab::kBonusPoint, "", 3, 5.7f, 0},
                                           ResultCase{scoreTab::kBonusPoint, "DNF", 3, 27, 0},
                                           ResultCase{scoreTab::kBonusPoint, "ZFP", 3, 11.0f, 4},
                                           ResultCase{scoreTab::kHighPoint, "", 3, 13, 0}));

// Under list A the non-finishing codes score R + 1 = 21 and differ in flags: 1 for DNC, 2 for DNE.
// ZFP for place 19 would be 19 + 4 = 23 and is held at 21.
INSTANTIATE_TEST_SUITE_P(
    LowPointCodes, ScoreResult,
    ::testing::Values(
        ResultCase{scoreTab::kLowPoint, "DNC", 3, 21, 1}, ResultCase{scoreTab::kLowPoint, "DNE", 3, 21, 2},
        ResultCase{scoreTab::kLowPoint, "BFD", 3, 21, 0}, ResultCase{scoreTab::kLowPoint, "OCS", 3, 21, 0},
        ResultCase{scoreTab::kLowPoint, "RDG", 3, 3, 4}, ResultCase{scoreTab::kLowPoint, "TIE", 3, 3, 4},
        // E%40 = 6, smaller than E+1
        ResultCase{scoreTab::kLowPoint, "ARB", 3, 9, 4}, ResultCase{scoreTab::kLowPoint, "SCP", 3, 7, 4},
        // the penalty is capped at R+1
        ResultCase{scoreTab::kLowPoint, "ZFP", 19, 21, 4},
        ResultCase{scoreTab::kLowPoint, "dnf", 3, 21, 0},    // case does not matter
        ResultCase{scoreTab::kLowPoint, "", 0, 21, 1},       // no place and no status: DNC
        ResultCase{scoreTab::kLowPoint, "QQQ", 3, 3, 0x20},  // unknown status: the place, flagged
        ResultCase{scoreTab::kOpti, "DNF", 3, 21, 0}, ResultCase{scoreTab::kLowPointAverage, "DNS", 3, 21, 0}));

// Series low point charges E + 1 = 16 for most codes but keeps R + 1 = 21 for DNC; TIE gives the
// place with 0x44, the entry's flag 4 plus 0x40 from the ? in its formula.
INSTANTIATE_TEST_SUITE_P(SeriesLowPointCodes, ScoreResult,
                         ::testing::Values(ResultCase{scoreTab::kSeriesLowPoint, "DNF", 3, 16, 0},
                                           ResultCase{scoreTab::kSeriesLowPoint, "DNC", 3, 21, 1},
                                           ResultCase{scoreTab::kSeriesLowPoint, "DNE", 3, 16, 2},
                                           ResultCase{scoreTab::kSeriesLowPoint, "BFD", 3, 16, 0},
                                           ResultCase{scoreTab::kSeriesLowPoint, "TIE", 3, 3,
                                                      0x44},  // manual score wanted
                                           ResultCase{scoreTab::kSeriesLowPoint, "ZFP", 14, 16, 4},
                                           ResultCase{scoreTab::kSeriesLowPoint, "", 5, 5, 0}));

// Bonus point reads places through its own entries: place 4 scores 8.0, place 8 scores 8 + 6 = 14
// through the P+6 entry, and DNC, R + 1 = 21 taken as a place, scores 21 + 6 = 27.
INSTANTIATE_TEST_SUITE_P(
    BonusPointCodes, ScoreResult,
    ::testing::Values(ResultCase{scoreTab::kBonusPoint, "", 1, 0.0f, 0},
                      ResultCase{scoreTab::kBonusPoint, "", 4, 8.0f, 0},
                      ResultCase{scoreTab::kBonusPoint, "", 7, 13.0f, 0},
                      ResultCase{scoreTab::kBonusPoint, "", 8, 14, 0},    // beyond the table: place + 6
                      ResultCase{scoreTab::kBonusPoint, "", 0, 27, 1},    // DNC: R+1 as a place
                      ResultCase{scoreTab::kBonusPoint, "RDG", 3, 3, 4},  // "P" is not place-valued
                      // E%40 = 6 gives the points of place 6, 11.7; 3 + 11.7 below the points of E+1
                      ResultCase{scoreTab::kBonusPoint, "ARB", 3, 14.7f, 4}));

// High point penalties work on places: the place moves back by 20% of the entries,
// no further than E+1, and the place table turns it into points (E+1-place). So a
// penalised boat never scores more than its finish: with E = 15, third place gives
// 13 points and a 20% penalty 10.
INSTANTIATE_TEST_SUITE_P(HighPointCodes, ScoreResult,
                         ::testing::Values(ResultCase{scoreTab::kHighPoint, "", 1, 15, 0},
                                           ResultCase{scoreTab::kHighPoint, "DNF", 3, 0, 0},
                                           ResultCase{scoreTab::kHighPoint, "DNC", 3, 0, 1},
                                           ResultCase{scoreTab::kHighPoint, "DNE", 3, 0, 2},
                                           ResultCase{scoreTab::kHighPoint, "RDG", 3, 3, 4},
                                           // 15%20 = 3; 3+3-1 = 5; min(5, 15) + 1 = place 6 -> 16-6
                                           ResultCase{scoreTab::kHighPoint, "ZFP", 3, 10, 4},
                                           ResultCase{scoreTab::kHighPointPercent, "SCP", 3, 10, 4},
                                           ResultCase{scoreTab::kHighPoint, "SCP", 1, 12, 4},
                                           // 3+14-1 = 16 is capped at E, +1: place 16, no points left
                                           ResultCase{scoreTab::kHighPoint, "ZFP", 14, 0, 4},
                                           ResultCase{scoreTab::kHighPointPercent, "", 15, 1, 0},
                                           ResultCase{scoreTab::kHighPoint, "TIE", 3, 3, 0x20}));  // list D has no TIE

// Each list here ends with the ### catch-all; list A has 14 entries, bonus point puts eight place
// entries in front of it for 22, and the high point list has 12.
TEST(ScoreTabBuiltin, ListsHoldTheirEntriesInOrder)
{
    struct Expect {
        int method;
        int count;
        const char* first;
        const char* last;
    };
    const Expect cases[] = {
        {scoreTab::kLowPoint, 14, "ARB", "###"},         {scoreTab::kSeriesLowPoint, 14, "ARB", "###"},
        {scoreTab::kBonusPoint, 22, "  1", "###"},       {scoreTab::kOpti, 14, "ARB", "###"},
        {scoreTab::kLowPointAverage, 14, "ARB", "###"},  {scoreTab::kHighPoint, 12, "BFD", "###"},
        {scoreTab::kHighPointPercent, 12, "BFD", "###"},
    };
    for (const Expect& e : cases) {
        scoreTab t = Builtin(e.method);
        ASSERT_EQ(t.GetCount(), e.count) << e.method;
        EXPECT_STREQ(t.Entry(0).code, e.first) << e.method;
        EXPECT_STREQ(t.Entry(e.count - 1).code, e.last) << e.method;
    }
    // Low point, Opti and low point average share list A; bonus point puts its place table before it.
    EXPECT_EQ(Builtin(scoreTab::kOpti).Text(), Builtin(scoreTab::kLowPoint).Text());
    EXPECT_EQ(Builtin(scoreTab::kLowPointAverage).Text(), Builtin(scoreTab::kLowPoint).Text());
    scoreTab bonus = Builtin(scoreTab::kBonusPoint);
    EXPECT_EQ(bonus.Entry(7).formula, "P+6");
    // Cutting the bonus text at the first ARB( leaves exactly the low point text, so list A
    // follows the place entries unchanged.
    EXPECT_EQ(bonus.Text().substr(bonus.Text().find("ARB(")), Builtin(scoreTab::kLowPoint).Text());
    EXPECT_EQ(Builtin(scoreTab::kHighPoint).Text(), Builtin(scoreTab::kHighPointPercent).Text());
}

// Text writes each entry as code(name)formula,flags. The high point SCP formula reads left to
// right: for place 1 with E = 15, E%20 = 3, 3 + 1 - 1 = 3, min(3, 15) = 3, plus 1 gives place 4,
// scored 16 - 4 = 12.
TEST(ScoreTabBuiltin, KeepsTheStoredTextOfEntries)
{
    std::string low = Builtin(scoreTab::kLowPoint).Text();
    EXPECT_NE(low.find("ZFP(20% Penalty, Rule 30.2)P+(R%20)^(R+1),4;"), std::string::npos);
    EXPECT_NE(low.find("OCS(On Course Side at the start, Rule 29.1, 30.1)R+1,0;"), std::string::npos);
    EXPECT_NE(low.find("BFD(Black Flag DSQ, Rule 30.3)R+1,0;"), std::string::npos);
    std::string series = Builtin(scoreTab::kSeriesLowPoint).Text();
    EXPECT_NE(series.find("ZFP(20% Penalty, Rule 30.2)P+(E%20)^(E+1),4;"), std::string::npos);
    EXPECT_NE(series.find("TIE(Finish Position Tie)P?,4;"), std::string::npos);
    std::string high = Builtin(scoreTab::kHighPoint).Text();
    EXPECT_NE(high.find("BFD(Black Flag, Rule 30.3)0,0;"), std::string::npos);
    EXPECT_NE(high.find("SCP(Scoring Penalty, Rule 44.3)E%20+P-1^E+1,4;"), std::string::npos);
    EXPECT_NE(high.find("###()E+1-P,0;"), std::string::npos);
    EXPECT_EQ(Builtin(scoreTab::kBonusPoint).Text().substr(0, 16), "  1(First)0.0,0;");
}

TEST(ScoreTabBuiltin, UnknownMethodIsReportedAndAddsNothing)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    scoreTab t = Builtin(7);
    EXPECT_EQ(t.GetCount(), 0);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unsupported - Unknown builtin score code"});
    // Nothing matches: a status scores the place with the error flag, a place scores itself.
    EXPECT_FLOAT_EQ(t.Score(4, "DNF"), 4);
    EXPECT_EQ(t.ResultFlags(), 0x20);
    EXPECT_FLOAT_EQ(t.Score(4, ""), 4);
    EXPECT_EQ(t.ResultFlags(), 0);
}

// ---- overrides and lookups ------------------------------------------------------------

TEST(ScoreTabLookup, OverridesShadowTheBuiltinEntries)
{
    // The constructor's entries stand before the appended bonus point list, so ### with P+1
    // answers place 3 ahead of the table's own entry, and builtin formulas that give a place, like
    // DNS at R + 1 = 21, come out through it as 22.
    scoreTab t("###(All places)P+1,0;DNF(Late)2,4;");
    t.AppendBuiltin(scoreTab::kBonusPoint);
    t.SetSeriesCounts(kR, 0);
    t.SetRaceCounts(kE, 14);
    EXPECT_FLOAT_EQ(t.Score(3, ""), 4);  // not 5.7: "###" stands before "  3"
    EXPECT_FLOAT_EQ(t.Score(3, "DNF"), 2);
    EXPECT_EQ(t.ResultFlags(), 4);
    EXPECT_FLOAT_EQ(t.Score(3, "DNS"), 22);  // R+1 through the override "###"
    EXPECT_EQ(t.HoldsPlace("dnf"), 4);
}

// A code shorter than three characters is padded on the left when read, while the status passed to
// Score is compared as given: "  z" matches, "Z" alone does not and scores as unknown.
TEST(ScoreTabLookup, ShortCodesAreRightAligned)
{
    scoreTab t("Z(Zed)P+1,0;");
    EXPECT_STREQ(t.Entry(0).code, "  Z");
    EXPECT_FLOAT_EQ(t.Score(3, "  z"), 4);
    EXPECT_EQ(t.ResultFlags(), 0);
    t.Score(3, "Z");
    EXPECT_EQ(t.ResultFlags(), 0x20);
}

// HoldsPlace gives the flags of the first entry whose code matches: 4 for the override DNF and for
// the builtin ZFP, 0 for DNS, and 1 when no entry matches.
TEST(ScoreTabLookup, HoldsPlaceTellsTheFirstMatchingEntry)
{
    scoreTab t("DNF(Kept)P,4;");
    t.AppendBuiltin(scoreTab::kLowPoint);
    EXPECT_EQ(t.HoldsPlace("DNF"), 4);  // the override wins
    EXPECT_EQ(t.HoldsPlace("zfp"), 4);
    EXPECT_EQ(t.HoldsPlace("DNS"), 0);
    EXPECT_EQ(t.HoldsPlace("QQQ"), 1);
    EXPECT_EQ(t.HoldsPlace(""), 1);  // a blank entry matches nothing
    scoreTab blank("no paren;");
    EXPECT_EQ(blank.HoldsPlace(""), 1);
}

// Each Score call replaces the flags, so ResultFlags is read right after the call it belongs to.
TEST(ScoreTabLookup, ResultFlagsBelongToTheLastCall)
{
    scoreTab t = Builtin(scoreTab::kSeriesLowPoint);
    t.Score(3, "TIE");
    EXPECT_EQ(t.ResultFlags(), 0x44);
    t.Score(3, "");
    EXPECT_EQ(t.ResultFlags(), 0);
}

// ---- the formula language ------------------------------------------------------------

struct FormulaCase {
    const char* formula;
    int P, E, F, R, X;
    float points;
    int flags;
};

std::ostream& operator<<(std::ostream& os, const FormulaCase& c) { return os << "formula \"" << c.formula << '"'; }

class Formula : public ::testing::TestWithParam<FormulaCase> {};

// The formula scored as status "TST"; the place table adds 1000, so a place-valued
// result shows as value + 1000.
TEST_P(Formula, Evaluates)
{
    const FormulaCase& c = GetParam();
    scoreTab t;
    ScoreCode code;
    std::strcpy(code.code, "TST");
    code.formula = c.formula;
    // TST goes in before the ### catch-all, so the status finds its formula first and only
    // place-valued numbers reach ### and gain 1000.
    t.Add(code);
    t.AddText("###()P+1000,0;");
    t.SetSeriesCounts(c.R, c.X);
    t.SetRaceCounts(c.E, c.F);
    EXPECT_FLOAT_EQ(t.Score(c.P, "TST"), c.points);
    EXPECT_EQ(t.ResultFlags(), c.flags);
}

// Numbers take a fraction and an exponent, variable letters work in either case, and an operand
// right after another replaces it, so P5 gives 5. In these cases a value read from E, F, R or X
// comes back through the place table, while P and plain numbers stay points.
INSTANTIATE_TEST_SUITE_P(
    Operands, Formula,
    ::testing::Values(FormulaCase{"5", 3, 15, 14, 20, 2, 5, 0}, FormulaCase{"P5", 3, 15, 14, 20, 2, 5, 0},
                      FormulaCase{"p", 3, 15, 14, 20, 2, 3, 0}, FormulaCase{"13.0", 3, 15, 14, 20, 2, 13, 0},
                      FormulaCase{".5", 3, 15, 14, 20, 2, 0.5f, 0}, FormulaCase{"P+.", 3, 15, 14, 20, 2, 3, 0},
                      FormulaCase{"2E1", 3, 15, 14, 20, 2, 20, 0}, FormulaCase{"2e+1", 3, 15, 14, 20, 2, 20, 0},
                      FormulaCase{"25E-1", 3, 15, 14, 20, 2, 2.5f, 0},
                      // "E" without a digit after it is the variable (replacing 20 with "=" pending)
                      FormulaCase{"20Ev0", 3, 15, 14, 20, 2, 1015, 0}, FormulaCase{"2E+", 3, 15, 14, 20, 2, 1015, 0},
                      FormulaCase{"e", 3, 15, 14, 20, 2, 1015, 0}, FormulaCase{"f", 3, 15, 14, 20, 2, 1014, 0},
                      FormulaCase{"r+1", 3, 15, 14, 20, 2, 1021, 0}, FormulaCase{"X", 3, 15, 14, 20, 2, 1002, 0},
                      // "0x10" is not hexadecimal: 0, the variable X, then 10
                      FormulaCase{"0x10", 3, 15, 14, 20, 2, 1010, 0}));

// Operators apply left to right without precedence: ^ keeps the smaller value, v or V the larger,
// = replaces the running value. Traced, P%50 with P = 3 is (150 + 50) / 100 = 2, and 0-5%50 is
// (-250 + 50) / 100 = -2.
INSTANTIATE_TEST_SUITE_P(
    Operators, Formula,
    ::testing::Values(FormulaCase{"P+2", 3, 15, 14, 20, 2, 5, 0}, FormulaCase{"P-4", 3, 15, 14, 20, 2, -1, 0},
                      FormulaCase{"P^3", 5, 15, 14, 20, 2, 3, 0}, FormulaCase{"P^3", 2, 15, 14, 20, 2, 2, 0},
                      FormulaCase{"Pv3", 5, 15, 14, 20, 2, 5, 0}, FormulaCase{"PV3", 2, 15, 14, 20, 2, 3, 0},
                      FormulaCase{"P+1=7", 3, 15, 14, 20, 2, 7, 0},
                      // "%": (acc * operand + 50) truncated, then integer division by 100
                      FormulaCase{"E%20", 3, 12, 14, 20, 2, 1002, 0}, FormulaCase{"E%20", 3, 13, 14, 20, 2, 1003, 0},
                      FormulaCase{"E%20", 3, 15, 14, 20, 2, 1003, 0}, FormulaCase{"P%50", 3, 15, 14, 20, 2, 2, 0},
                      FormulaCase{"0-5%50", 3, 15, 14, 20, 2, -2, 0},
                      FormulaCase{"10-%50", 3, 15, 14, 20, 2, 5, 0},  // the last operator character wins
                      FormulaCase{"P+", 3, 15, 14, 20, 2, 3, 0},
                      FormulaCase{"1e30%2", 3, 15, 14, 20, 2, 21474836, 0}));  // saturates, no overflow

// An unclosed group ends with the text, so P+((2 gives 3 + 2 = 5. E-20.5 is -5.5, cut to place -5,
// scoring 995; E^F is min(15, 14) = 14, scoring 1014.
INSTANTIATE_TEST_SUITE_P(
    GroupsAndPlaces, Formula,
    ::testing::Values(FormulaCase{"(P+1)", 3, 15, 14, 20, 2, 4, 0},
                      FormulaCase{"((P+1)+1)*", 3, 15, 14, 20, 2, 5, 0x20},
                      FormulaCase{"P+(1+1", 3, 15, 14, 20, 2, 5, 0},  // the end of the text closes the group
                      FormulaCase{"P+((2", 3, 15, 14, 20, 2, 5, 0},
                      // a group reading E is converted through the place table on its own, and sets P (to 15)
                      FormulaCase{"P+(E)", 3, 15, 14, 20, 2, 1018, 0}, FormulaCase{"(E)+P", 3, 15, 14, 20, 2, 1030, 0},
                      // a place-valued result is truncated toward zero before the place table
                      FormulaCase{"E-20.5", 3, 15, 14, 20, 2, 995, 0}, FormulaCase{"E+0.9", 3, 15, 14, 20, 2, 1015, 0},
                      FormulaCase{"E^F", 3, 15, 14, 20, 2, 1014, 0}));

// ? sets 0x40 and an unknown character 0x20, and both repeat a pending operation, so P+1? gives 3
// + 1 + 1 = 5. An unknown letter adds nothing, Z+1 giving 1; an empty formula scores 0 with no
// flags.
INSTANTIATE_TEST_SUITE_P(
    MarksAndUnknownCharacters, Formula,
    ::testing::Values(FormulaCase{"P+1?", 3, 15, 14, 20, 2, 5, 0x40},  // "?" applies the pending +1 again
                      FormulaCase{"?5", 3, 15, 14, 20, 2, 5, 0x40},
                      FormulaCase{"E+1 ", 3, 15, 14, 20, 2, 1017, 0x20},  // the space adds 1 again: E+2 as a place
                      FormulaCase{"P)", 3, 15, 14, 20, 2, 3, 0x20}, FormulaCase{"Z+1", 3, 15, 14, 20, 2, 1, 0x20},
                      FormulaCase{"P+1,", 3, 15, 14, 20, 2, 5, 0x20}, FormulaCase{"P+1z", 3, 15, 14, 20, 2, 5, 0x20},
                      FormulaCase{"P!?", 3, 15, 14, 20, 2, 3, 0x60}, FormulaCase{"", 3, 15, 14, 20, 2, 0, 0}));

// The 95 characters hold P and 47 of the +1 pairs. A fresh table has P = 0, giving 47; after
// SetP(3) the result is 50.
TEST(FormulaLimit, EvaluatesOnly95Characters)
{
    std::string formula = "P";
    for (int i = 0; i < 50; ++i) formula += "+1";  // 101 characters; 47 additions fit in 95
    scoreTab t;
    EXPECT_FLOAT_EQ(t.Evaluate(formula.c_str(), true), 47);
    t.SetP(3);
    EXPECT_FLOAT_EQ(t.Evaluate(formula.c_str(), true), 50);
}

// PlaceValue scans the entries in order for the place's code or ###, and records the place as P;
// with no entries the place is its own value.
TEST(FormulaPlaceTable, NumericEntryBeforeCatchAllWins)
{
    scoreTab t("  4(Four)40,0;###()P+1000,0;  5(Five)50,0;");
    EXPECT_FLOAT_EQ(t.PlaceValue(4), 40);
    EXPECT_FLOAT_EQ(t.PlaceValue(5), 1005);  // "###" shadows the entries after it
    EXPECT_EQ(t.GetP(), 5);
    scoreTab empty;
    EXPECT_FLOAT_EQ(empty.PlaceValue(1234), 1234);
    EXPECT_EQ(empty.GetP(), 1234);
}

// ---- text form --------------------------------------------------------------------------

struct ReadCase {
    const char* text;
    const char* code;
    const char* name;
    const char* formula;
    int flags;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << '"' << c.text << '"'; }

class ScoreCodeRead : public ::testing::TestWithParam<ReadCase> {};

// Read takes the code from before the first (, right aligned to three characters or ### when
// empty, the name up to the first ), then the formula up to a comma and the flags after it.
TEST_P(ScoreCodeRead, GivesTheFields)
{
    const ReadCase& c = GetParam();
    ScoreCode code;
    code.Read(c.text);
    EXPECT_STREQ(code.code, c.code);
    EXPECT_EQ(code.name, c.name);
    EXPECT_EQ(code.formula, c.formula);
    EXPECT_EQ(code.flags, c.flags);
}

// A four-character code or a text without a closing ) sets at most the code. Three spaces stay as
// the code rather than ###, and flags read as hexadecimal, so 010 and 0x10 are both 16 and 2f is
// 47.
INSTANTIATE_TEST_SUITE_P(
    TextForm, ScoreCodeRead,
    ::testing::Values(ReadCase{"DNF(Did Not Finish)E+1,0", "DNF", "Did Not Finish", "E+1", 0},
                      ReadCase{"ZFP(20% Penalty, Rule 30.2)P+(E%20)^(E+1),4", "ZFP", "20% Penalty, Rule 30.2",
                               "P+(E%20)^(E+1)", 4},
                      ReadCase{"(Places)P", "###", "Places", "P", 0}, ReadCase{"Z(z)P,1", "  Z", "z", "P", 1},
                      ReadCase{"AB(ab)P,2", " AB", "ab", "P", 2}, ReadCase{"ABCD(abcd)P,4", "", "", "", 0},
                      ReadCase{"no paren", "", "", "", 0}, ReadCase{"DNF(", "DNF", "", "", 0},
                      ReadCase{"DNF(Did Not Finish", "DNF", "", "", 0}, ReadCase{"DNF()", "DNF", "", "", 0},
                      ReadCase{"DNF(a)P(b),4", "DNF", "a", "P(b)", 4}, ReadCase{"DNF(a)P,0x10", "DNF", "a", "P", 16},
                      ReadCase{"DNF(a)P,010", "DNF", "a", "P", 16}, ReadCase{"DNF(a)P,2f", "DNF", "a", "P", 47},
                      ReadCase{"DNF(a)P,", "DNF", "a", "P", 0}, ReadCase{"   (),0", "   ", "", "", 0}));

// 4 + 252 + 4 = 260 characters loses the closing ) and with it the name, while 4 + 240 + 6 = 250
// is kept whole.
TEST(ScoreCodeText, TakesAtMost255Characters)
{
    std::string text = "ABC(" + std::string(252, 'n') + ")P,4";
    ScoreCode code;
    code.Read(text.c_str());
    EXPECT_STREQ(code.code, "ABC");
    EXPECT_EQ(code.name, "");  // the ")" is cut off
    text = "ABC(" + std::string(240, 'n') + ")P+1,4";
    code.Read(text.c_str());
    EXPECT_EQ(code.name.size(), 240u);
    EXPECT_EQ(code.formula, "P+1");
    EXPECT_EQ(code.flags, 4);
}

// Writing pads the code to three characters and gives the flags in hexadecimal, 47 as 2f; a
// default ScoreCode writes three spaces, empty name and formula, and flag 0.
TEST(ScoreCodeText, WritesCodeInThreeCharactersAndFlagsInHex)
{
    scoreTab t("Z(z)P,c;ZFP(20% Penalty, Rule 30.2)P+(E%20)^(E+1),4;");
    t.Entry(0).flags = 47;
    t.Add(ScoreCode());
    EXPECT_EQ(t.Text(), "  Z(z)P,2f;ZFP(20% Penalty, Rule 30.2)P+(E%20)^(E+1),4;   (),0;");
    // the flags read back as they were written
    EXPECT_EQ(scoreTab(t.Text().c_str()).Entry(0).flags, 47);
}

TEST(ScoreTabText, SplitsAListIntoEntries)
{
    // An entry that is not a score code is left out and said once; empty entries are skipped.
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    // Entries are split at semicolons; the empty entry adds nothing, and LONGER, with a code over
    // three characters, is dropped as well.
    scoreTab t("no paren;;B(b)P,0;LONGER(x)P,0");
    ASSERT_EQ(t.GetCount(), 1);
    EXPECT_STREQ(t.Entry(0).code, "  B");
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Score code entry left out: no paren"});

    EXPECT_EQ(scoreTab("A(a)P,0;").GetCount(), 1);
    // Reading stops at a newline, so B after it is not added.
    EXPECT_EQ(scoreTab("A(a)P,0;\n").GetCount(), 1);
    EXPECT_EQ(scoreTab("A(a)P,0;\nB(b)P,0").GetCount(), 1);
    EXPECT_EQ(scoreTab("").GetCount(), 0);
    EXPECT_EQ(scoreTab(";").GetCount(), 0);
}

// For methods 0 to 6 the written text reads back into the same entries, field by field.
TEST(ScoreTabText, EveryBuiltinListRoundTrips)
{
    for (int method = 0; method <= 6; ++method) {
        scoreTab t = Builtin(method);
        scoreTab back(t.Text().c_str());
        EXPECT_EQ(back.Text(), t.Text()) << method;
        ASSERT_EQ(back.GetCount(), t.GetCount());
        for (int i = 0; i < t.GetCount(); ++i) {
            EXPECT_STREQ(back.Entry(i).code, t.Entry(i).code);
            EXPECT_EQ(back.Entry(i).name, t.Entry(i).name);
            EXPECT_EQ(back.Entry(i).formula, t.Entry(i).formula);
            EXPECT_EQ(back.Entry(i).flags, t.Entry(i).flags);
        }
    }
}

// AppendCopy copies the entries, so emptying the source afterwards still leaves 2 + 14 = 16 in the
// target.
TEST(ScoreTabText, AppendCopyCopiesEveryEntry)
{
    scoreTab overrides("DNF(Late)2,4;Q(q)P,1;");
    scoreTab t;
    t.AppendCopy(overrides);
    t.AppendBuiltin(scoreTab::kLowPoint);
    overrides.RemoveAll();
    EXPECT_EQ(t.GetCount(), 16);
    EXPECT_EQ(t.Text().substr(0, 24), "DNF(Late)2,4;  Q(q)P,1;A");
}

}  // namespace
