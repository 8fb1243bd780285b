/*
 * Tests the handicap field of a boat record: a class name, a PHRF rating, a code and five handicap
 * numbers, separated by commas. When only a code is given, the numbers and class name come from a
 * local reference table looked up by code or class name. Write puts back only what must be kept,
 * leaving out numbers taken from the table. Corrected time divides elapsed time by the number of
 * the wind band, times 100. SaveAsReference and LoadReference copy the numbers between a boat and
 * the table.
 */
#include "scoring/HandicapData.h"

#include "records/SRecord.h"
#include "records/SRtable.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// An event's local Portsmouth table with two entries.
class HandicapTable : public ::testing::Test {
protected:
    // Records are written "code;class name;numbers". The J22 entry holds zeros in its second and
    // fifth numbers.
    HandicapTable()
    {
        table.Add(new SRecord("LA;Laser;91.1,90.0,91.0,92.0,93.0"));
        table.Add(new SRecord("J22;J/22 Keelboat;85.0,0.0,84.0,86.0,0.0"));
    }
    ~HandicapTable() override { table.RemoveAll(); }

    // Copies the five numbers into a vector so one EXPECT_EQ compares and prints them all.
    std::vector<float> Numbers(const HandicapData& hd) const { return {hd.numbers, hd.numbers + 5}; }

    SRtable table;
};

// A code with no numbers takes the Laser entry's numbers and sets fromReference. Write then leaves
// them out again.
TEST_F(HandicapTable, CodeWithoutNumbersTakesTheTableEntryAndWritesBackWithout)
{
    HandicapData hd;
    EXPECT_EQ(hd.Read("Laser,,LA", &table), 1);
    EXPECT_TRUE(hd.fromReference);
    EXPECT_EQ(hd.className, "Laser");
    EXPECT_EQ(hd.phrf, 0);
    EXPECT_EQ(hd.napyCode, "LA");
    EXPECT_EQ(Numbers(hd), (std::vector<float>{91.1f, 90.0f, 91.0f, 92.0f, 93.0f}));
    EXPECT_EQ(hd.Write(), "Laser,,LA");
}

// With numbers of its own the field is not taken from the table, even though a code is present,
// and it writes back as read.
TEST_F(HandicapTable, StoredNumbersAreReadAndWrittenUnchanged)
{
    HandicapData hd;
    const char* field = "J24,171,J24,100.0,98.0,99.0,100.0,101.0";
    EXPECT_EQ(hd.Read(field, &table), 1);
    EXPECT_FALSE(hd.fromReference);
    EXPECT_EQ(hd.className, "J24");
    EXPECT_EQ(hd.phrf, 171);
    EXPECT_EQ(hd.napyCode, "J24");
    EXPECT_EQ(Numbers(hd), (std::vector<float>{100.0f, 98.0f, 99.0f, 100.0f, 101.0f}));
    std::string out;
    EXPECT_EQ(hd.Write(out), 1);
    EXPECT_EQ(out, field);
}

// One Read input with the result and the fields it must leave: class name, rating, code, reference
// flag and five numbers.
struct ReadCase {
    std::string text;
    int result;
    std::string className;
    int phrf;
    const char* code;
    bool fromReference;
    std::vector<float> numbers;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << '"' << c.text << '"'; }

class HandicapRead : public HandicapTable, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HandicapRead, FillsTheFields)
{
    const ReadCase& c = GetParam();
    HandicapData hd;
    // Stale values set beforehand show that Read clears every field, numberUsed included, before
    // parsing.
    hd.numbers[2] = 7;  // every field is cleared first
    hd.numberUsed = "55.0";
    EXPECT_EQ(hd.Read(c.text, &table), c.result);
    EXPECT_EQ(hd.className, c.className);
    EXPECT_EQ(hd.phrf, c.phrf);
    EXPECT_EQ(hd.napyCode, c.code);
    EXPECT_EQ(hd.fromReference, c.fromReference);
    EXPECT_EQ(Numbers(hd), c.numbers);
    EXPECT_EQ(hd.numberUsed, "");
}

const std::vector<float> kZero{0, 0, 0, 0, 0};
const std::vector<float> kLaser{91.1f, 90.0f, 91.0f, 92.0f, 93.0f};

// Cases by row: text over 250 characters fails and leaves all fields clear. A non-numeric rating
// stops parsing before the code. An unknown code returns 0 but keeps class and code. Codes match
// without regard to case, and the class name also matches, replacing the typed class with the
// entry's. Stored numbers are taken as far as given, and a ';' ends them.
INSTANTIATE_TEST_SUITE_P(
    Field5, HandicapRead,
    ::testing::Values(ReadCase{"", 0, "", 0, "", false, kZero},
                      ReadCase{std::string(251, 'x'), 0, "", 0, "", false, kZero},
                      ReadCase{std::string(250, 'x'), 1, std::string(250, 'x'), 0, "", false, kZero},
                      ReadCase{"Laser", 1, "Laser", 0, "", false, kZero},
                      ReadCase{"Laser,171", 1, "Laser", 171, "", false, kZero},
                      ReadCase{"Star,-3,", 1, "Star", -3, "", false, kZero},
                      ReadCase{"Laser,x,LA", 1, "Laser", 0, "", false, kZero},        // no number: the rest is not read
                      ReadCase{"Laser,,ZZ", 0, "Laser", 0, "ZZ", false, kZero},       // code the table lacks
                      ReadCase{"Dinghy,,la,", 1, "Laser", 0, "la", true, kLaser},     // nothing after the comma
                      ReadCase{"Mine,,laser", 1, "Laser", 0, "laser", true, kLaser},  // the entry's class name
                      ReadCase{"J22,,J22", 1, "J/22 Keelboat", 0, "J22", true, {85, 0, 84, 86, 0}},
                      ReadCase{"J24,171,J24,100.0,98.0", 1, "J24", 171, "J24", false, {100, 98, 0, 0, 0}},
                      ReadCase{"J24,,J24,100.0;98.0", 1, "J24", 0, "J24", false, {100, 0, 0, 0, 0}}));

// A PHRF boat without code is written "class,rating,"; reading it back must not take
// the first table entry (an empty key would match it) and so lose its class name.
TEST_F(HandicapTable, RatingWithoutCodeKeepsItsClassName)
{
    HandicapData hd;
    hd.className = "Cruiser";
    hd.phrf = 171;
    hd.napyCode = "";
    ASSERT_EQ(hd.Write(), "Cruiser,171,");
    HandicapData back;
    // An empty code after the rating must not trigger a table lookup, so the class name and rating
    // survive with no numbers.
    EXPECT_EQ(back.Read(hd.Write(), &table), 1);
    EXPECT_EQ(back.className, "Cruiser");
    EXPECT_EQ(back.phrf, 171);
    EXPECT_FALSE(back.fromReference);
    EXPECT_EQ(Numbers(back), kZero);
    EXPECT_EQ(back.Write(), "Cruiser,171,");
}

TEST(HandicapDataRead, AHugeNumberReadsBackAsItWasWritten)
{
    HandicapData first;
    // No table, so the numbers are read as they stand, including values too large for a float. The
    // test checks that Write and Read reach a fixed point, not that the first output equals this
    // input.
    first.Read("Dinghy,,9,6E07,09,3E38,6E66", nullptr);
    const std::string written = first.Write();
    HandicapData second;
    second.Read(written, nullptr);
    EXPECT_EQ(second.Write(), written);
}

TEST(HandicapDataRead, WithoutTableACodeFindsNoEntry)
{
    HandicapData hd;
    // Without a table the lookup fails with result 0, but the code is still stored and the flag
    // stays false.
    EXPECT_EQ(hd.Read("Laser,,LA", nullptr), 0);
    EXPECT_EQ(hd.napyCode, "LA");
    EXPECT_FALSE(hd.fromReference);
}

TEST(HandicapDataNew, StartsEmptyWithTheReferenceFlag)
{
    // A new object starts with fromReference set, so it writes no numbers until it gets a code and
    // numbers of its own.
    HandicapData hd;
    EXPECT_TRUE(hd.fromReference);
    EXPECT_EQ(hd.phrf, 0);
    EXPECT_EQ(hd.numbers[0], 0);
    EXPECT_EQ(hd.className, "");
}

// Each case starts from "old text", so a result of 0 must also empty the output string.
TEST(HandicapDataWrite, WritesOnlyWhatIsKept)
{
    struct Case {
        const char* className;
        int phrf;
        const char* code;
        bool fromReference;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {"Laser", 0, "", false, 0, ""},  // a class name alone is not kept
        {"", 0, "", false, 0, ""},
        {"Cruiser", 171, "", false, 1, "Cruiser,171,"},
        {"Cruiser", -3, "", true, 1, "Cruiser,-3,"},
        {"Laser", 0, "LA", true, 1, "Laser,,LA"},
        {"Laser", 0, "LA", false, 1, "Laser,,LA,91.1,0.0,90.0,100.0,0.1"},
        {"", 99, "X", false, 1, ",99,X,91.1,0.0,90.0,100.0,0.1"},
    };
    for (const Case& c : cases) {
        HandicapData hd;
        hd.className = c.className;
        hd.phrf = c.phrf;
        hd.napyCode = c.code;
        hd.fromReference = c.fromReference;
        // Numbers are written with one decimal: 90.04 -> 90.0, 99.96 -> 100.0, 0.06 -> 0.1. With
        // fromReference and a code they are left out; with no code only "class,rating," is
        // written.
        float n[5] = {91.1f, 0.0f, 90.04f, 99.96f, 0.06f};
        std::copy(n, n + 5, hd.numbers);
        std::string out = "old text";
        EXPECT_EQ(hd.Write(out), c.result) << c.text;
        EXPECT_EQ(out, c.text);
    }
}

TEST(HandicapDataNumbers, ReadsUpToFiveCommaSeparatedNumbers)
{
    struct Case {
        const char* text;
        int count;
        std::vector<float> numbers;
    };
    // Leading spaces, '+', '-' and exponents are read. Parsing stops at the first number not
    // followed by a comma, or at an empty or non-numeric field. Out-of-range values still count
    // but store 0.
    const Case cases[] = {
        {"1,2,3,4,5,6", 5, {1, 2, 3, 4, 5}},
        {"1.5,2", 2, {1.5f, 2, -1, -1, -1}},  // the rest keep their values
        {"1 2,3", 1, {1, -1, -1, -1, -1}},    // no comma after the number: stop
        {"", 0, {-1, -1, -1, -1, -1}},
        {",5", 0, {-1, -1, -1, -1, -1}},
        {"abc", 0, {-1, -1, -1, -1, -1}},
        {" 7.5,+8,-2,1e2", 4, {7.5f, 8, -2, 100, -1}},
        // Beyond what a number may hold (3E38 rounds up to a float above it): no usable value.
        {"3E38,1e39,-3e38,2.9e38", 4, {0, 0, 0, 2.9e38f, -1}},
    };
    for (const Case& c : cases) {
        // Starting every slot at -1 shows which slots ReadNumbers wrote and which it left alone.
        float out[5] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(HandicapData::ReadNumbers(c.text, out), c.count) << c.text;
        EXPECT_EQ(std::vector<float>(out, out + 5), c.numbers) << c.text;
    }
    // Null text with a null output reads nothing and returns 0.
    EXPECT_EQ(HandicapData::ReadNumbers(nullptr, nullptr), 0);
}

// ---- corrected time ------------------------------------------------------------------------

struct TimeCase {
    float numbers[5];  // D-PN, BN 0-1, BN 2-3, BN 4, BN 5-9
    int elapsed;
    char wind;
    int corrected;
    const char* used;
};

std::ostream& operator<<(std::ostream& os, const TimeCase& c)
{
    return os << "elapsed " << c.elapsed << " wind '" << c.wind << "'";
}

// Each case sets the five numbers, an elapsed time and a wind character, and checks the corrected
// time and the number text recorded as used.
class CorrectedTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(CorrectedTime, UsesTheNumberOfTheWindBand)
{
    const TimeCase& c = GetParam();
    HandicapData hd;
    std::copy(c.numbers, c.numbers + 5, hd.numbers);
    hd.numberUsed = "before";
    // Corrected time is elapsed x 100 / number, rounded to the nearest second. Wind '0'-'1' uses
    // the second number, '2'-'3' the third, '4' the fourth and '5'-'9' the fifth; any other
    // character uses the first. For example, '4' with 3300 gives 3300 x 100 / 110 = 3000.
    EXPECT_EQ(hd.CorrectedTime(c.elapsed, c.wind), c.corrected);
    EXPECT_EQ(hd.numberUsed, c.used);
}

// A band number of 0 falls back to the first number: the last case uses 100.0 and leaves 3600
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    WindBands, CorrectedTime,
    ::testing::Values(TimeCase{{100, 80, 90, 110, 120}, 3600, '0', 4500, "80.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '1', 4500, "80.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '2', 4000, "90.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '3', 4000, "90.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3300, '4', 3000, "110.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '5', 3000, "120.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '7', 3000, "120.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '9', 3000, "120.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, ' ', 3600, "100.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, 'A', 3600, "100.0"},
                      TimeCase{{100, 80, 90, 110, 120}, 3600, '\0', 3600, "100.0"},
                      TimeCase{{100, 0, 90, 110, 120}, 3600, '1', 3600, "100.0"}));  // a 0 band falls back

// A number below 30 gives -1 and leaves numberUsed as it was, even when the chosen band is nonzero
// and the first number is usable. INT_MAX x 100 / 30 overflows an int, so it also gives -1, but
// numberUsed is already set to "30.0".
INSTANTIATE_TEST_SUITE_P(
    Rounding, CorrectedTime,
    ::testing::Values(TimeCase{{91.1f, 0, 0, 0, 0}, 3000, ' ', 3293, "91.1"},  // 3293.08
                      TimeCase{{100, 0, 0, 0, 0}, 3600, '4', 3600, "100.0"},
                      TimeCase{{110, 0, 0, 0, 0}, 3700, '4', 3364, "110.0"},   // 3363.64 rounds up
                      TimeCase{{80, 0, 0, 0, 0}, 3, ' ', 4, "80.0"},           // 3.75
                      TimeCase{{30, 0, 0, 0, 0}, 3000, ' ', 10000, "30.0"},    // 30.0 is usable
                      TimeCase{{29.9f, 0, 0, 0, 0}, 3000, ' ', -1, "before"},  // below 30.0 is not
                      TimeCase{{0, 0, 0, 0, 0}, 3000, '4', -1, "before"},
                      TimeCase{{100, 0, 0, 29, 0}, 3000, '4', -1, "before"},  // a band below 30 does not fall back
                      // corrected seconds beyond the integer range: no usable time rather than an overflow
                      TimeCase{{30, 0, 0, 0, 0}, INT_MAX, ' ', -1, "30.0"}));

// ---- the local table ------------------------------------------------------------------------

TEST_F(HandicapTable, SaveAsReferenceUpdatesTheEntryOfTheCode)
{
    HandicapData hd;
    // The lower-case code "la" matches the LA entry, and the numbers typed here differ from it, so
    // the flag is false.
    hd.Read("Laser Radial,,la,88.0,87.5,88.0,89.0,90.25", &table);
    ASSERT_FALSE(hd.fromReference);
    EXPECT_TRUE(hd.SaveAsReference(table));
    EXPECT_TRUE(hd.fromReference);
    ASSERT_EQ(table.GetCount(), 2);
    // The entry keeps its key "LA" and takes the new class name and numbers. 90.25 is written with
    // one decimal as 90.2.
    EXPECT_EQ(table.GetRecord(0)->Join(), "LA;Laser Radial;88.0,87.5,88.0,89.0,90.2;");
    EXPECT_EQ(hd.Write(), "Laser Radial,,la");
}

TEST_F(HandicapTable, SaveAsReferenceAddsAnEntryForANewCode)
{
    HandicapData hd;
    // FI is not in the table, so saving appends a third entry rather than changing one.
    hd.Read("Finn,,FI,112.0,110.0,111.0,113.0,114.0", &table);
    EXPECT_TRUE(hd.SaveAsReference(table));
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetRecord(2)->Join(), "FI;Finn;112.0,110.0,111.0,113.0,114.0;");
    HandicapData back;
    EXPECT_EQ(back.Read(hd.Write(), &table), 1);
    EXPECT_TRUE(back.fromReference);
    // Reading the written "Finn,,FI" back finds the new entry, and the last number comes through
    // at index kBN59.
    EXPECT_EQ(back.numbers[HandicapData::kBN59], 114.0f);
}

// Without a code the search key would be empty and match the first entry, overwriting it.
TEST_F(HandicapTable, SaveAsReferenceWithoutCodeLeavesTheTable)
{
    HandicapData hd;
    hd.className = "Cruiser";
    hd.phrf = 171;
    hd.fromReference = false;
    EXPECT_FALSE(hd.SaveAsReference(table));
    EXPECT_FALSE(hd.fromReference);
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetRecord(0)->Join(), "LA;Laser;91.1,90.0,91.0,92.0,93.0;");
}

TEST_F(HandicapTable, LoadReferenceTakesClassAndNumbersOfTheCode)
{
    HandicapData hd;
    hd.fromReference = false;
    hd.napyCode = "J22";
    hd.className = "typed";
    // A match replaces the typed class name with the entry's name and copies all five numbers,
    // zeros included.
    EXPECT_TRUE(hd.LoadReference(table));
    EXPECT_TRUE(hd.fromReference);
    EXPECT_EQ(hd.className, "J/22 Keelboat");
    EXPECT_EQ(Numbers(hd), (std::vector<float>{85, 0, 84, 86, 0}));
    hd.napyCode = "none";
    hd.fromReference = false;
    // An unknown code returns false and leaves the class name and the flag as they were.
    EXPECT_FALSE(hd.LoadReference(table));
    EXPECT_FALSE(hd.fromReference);
    EXPECT_EQ(hd.className, "J/22 Keelboat");
    // An empty code finds nothing rather than the first entry. "j22" finds entry 1, without regard
    // to case.
    EXPECT_EQ(HandicapData::FindReference(table, ""), nullptr);
    EXPECT_EQ(HandicapData::FindReference(table, "j22"), table.GetRecord(1));
}

}  // namespace
