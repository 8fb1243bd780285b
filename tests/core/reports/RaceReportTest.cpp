// The race report of one fleet and the race summary, checked against the exact rows for
// unknown, duplicate, coded, renamed and late boats, handicap and division fleets.

#include "TempDir.h"
#include "HtmlCheck.h"

#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "reports/RaceReport.h"
#include "reports/RptFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Tests vary single positions of this string. Index 2 'T' adds the Finish Time column, index 6 'T'
// gives the race-only format with a group column, and index 12 'T' writes a start table in place
// of the headings.
constexpr const char* kRaceOptions = "R3T.FFFF.FF.F...FF0";

// Fleets A (Alpha) and B (Bravo) hold six boats. A4 and B2 are registered with lower-case fleet
// letters, and the expected rows mark such boats with class extra.
class RaceReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.SetPathName(folder.File("ev.evt"));
        doc.SetBaseName(folder.File("ev"));
        for (int f : {1, 2}) {
            doc.control[f].flags |= kSlotDefined | kSlotActive;
            doc.control[f].title = std::make_unique<SRecord>(f == 1 ? "Alpha;;alpha;" : "Bravo;;bravo;");
        }
        for (const char* r : {"A1;Boat1;A;Skip1,Crew1;Club1;", "A2;Boat2;A,Junior;Skip2;Club2;", "A3;;A;Skip3;;",
                              "A4;;a;Extra4;;", "B1;;B;SkipB1;;", "B2;;b;SkipB2;;"}) {
            doc.registrations.Add(new SRecord(r));
            doc.CountRegistration(SRecord(r).GetStr(2, 1).c_str(), 1);
        }
        // Report slices the writer's text from its current length, so the report file must be open
        // before any test writes.
        ASSERT_TRUE(w.openReport("page"));
    }
    void TearDown() override { doc.registrations.RemoveAll(); }

    // The race number is set before reading because the summary heading prints it as "Race 3".
    void Race(const std::string& text)
    {
        std::istringstream in(text);
        race.raceNumber = 3;
        race.Read(in, false);
    }

    // Returns only the text this call appends, by remembering the writer's length first. The row
    // count from raceReport goes to boats when asked for.
    std::string Report(int fleet, int top = 0, const char* options = kRaceOptions, int* boats = nullptr,
                       const char* group = nullptr)
    {
        size_t start = w.text().size();
        int n = raceReport(w, race, fleet, top, group, nullptr, options);
        if (boats) *boats = n;
        return w.text().substr(start);
    }

    TempDir folder;
    CWendaxDoc doc;
    RptFile w{doc};
    CRaceDoc race{0};
};

// Times are seconds of the day, so 36000 is 10:00:00 and 36100 is 10:01:40. The five rows are A1,
// A9, A2, A3 and A1 again. Unknown A9 still takes place 2. A2's DNF gets no place and carries a
// warning plus its note row. The repeated A1 takes place 4 with a note pointing to place 1. Only
// A4 is missing, since A3 finished.
TEST_F(RaceReportTest, UnknownCodedLateAndDuplicateBoatsAreFlaggedInTheirRows)
{
    Race(
        "START;A;3;R1;2026/10/03,36000;;;\r\n"
        "A1;A;36100;;;\r\n"
        "A9;A;36200;;;\r\n"
        "A2;A;36150;DNF;Capsized;\r\n"
        "A3;A;36300;;;\r\n"
        "A1;A;36400;;;\r\n");
    int boats = 0;
    std::string body = Report(1, 0, kRaceOptions, &boats);
    EXPECT_EQ(boats, 5);
    EXPECT_EQ(body,
              "<h4 id=\"R1\">Start Race - R1</h4>\n"
              "<h5>3 boats entered</h5>\n"
              "<table class='race sortable'><thead>\n"
              "<tr><th class='sortDown'>Pos.</th><th>Sail #</th><th>Finish<br>Time</th><th>Race Entry</th>"
              "<th>Status</th></tr>\n"
              "</thead><tbody>\n"
              "<tr class=\"\"><td>1</td><td>A1</td>\n<td>10:01:40</td><td>Skip1</td><td></td></tr>\n"
              "</tbody><tbody>\n"
              "<tr class=\"error\"><td>2</td><td>A9</td>\n<td>10:03:20</td><td>Un-Known Boat</td><td></td></tr>\n"
              "</tbody><tbody>\n"
              "<tr class=\" warning\"><td> </td><td>A2</td>\n<td class=warning>10:02:30</td><td>Skip2</td>"
              "<td>DNF</td></tr>\n"
              "<tr><td>&nbsp;</td><td colspan=\"3\">Capsized</td></tr>\n"
              "</tbody><tbody>\n"
              "<tr class=\"\"><td>3</td><td>A3</td>\n<td>10:05:00</td><td>Skip3</td><td></td></tr>\n"
              "</tbody><tbody>\n"
              "<tr class=\"\"><td>4</td><td>A1</td>\n<td>10:06:40</td><td>Skip1</td><td></td></tr>\n"
              "<tr><td>&nbsp;</td><td colspan=3 class=error>This boat previsly recorded at position 1</td></tr>\n"
              "</tbody></table>\n"
              "<h4>Boats NOT Recorded as Entering This Race</h4>\n"
              "<table class=missing>\n"
              "<tr><th>Sail #</th><th>Skipper</th><th>Sail #</th><th>Skipper</th></tr>\n"
              "<tr><td class=extra>A4</td><td class=extra>Extra4</td>\n"
              "</table>\n");
}

// A top of 2 stops after the second place. DNF A2 is listed without using a place, so three boats
// are returned. A4 and A9 come after the limit, and a limited report writes no missing list.
TEST_F(RaceReportTest, TopLimitStopsAtThePlaceCountAndCodedBoatsUseNoPlace)
{
    Race("START;A;5;R1;;;;\r\nA1;A;;;;\r\nA2;A;;DNF;;\r\nA3;A;;;;\r\nA4;A;;DNF;;\r\nA9;A;;;;\r\n");
    int boats = 0;
    std::string body = Report(1, 2, kRaceOptions, &boats);
    EXPECT_EQ(boats, 3);  // A1, A2 without a place, A3
    EXPECT_NE(body.find("<td> </td><td>A2</td>"), std::string::npos);
    EXPECT_NE(body.find("<td>2</td><td>A3</td>"), std::string::npos);
    EXPECT_EQ(body.find("A4"), std::string::npos);
    EXPECT_EQ(body.find("NOT Recorded"), std::string::npos) << "limited reports list no missing boats";
}

// CHANGE lets T7 sail as registered A3 under the skipper named for today. With no start name, the
// heading id falls back to start_1, and 'F' at index 2 drops the finish-time column.
TEST_F(RaceReportTest, ChangedSailNumbersShowBothNumbersAndTodaysSkipper)
{
    Race("CHANGE;A;T7;A3;Sub Skipper;\r\nSTART;A;1;;;;;\r\nT7;A;;;;\r\n");
    std::string body = Report(1, 0, "R1F.FFFF.FF.F...FF0");
    EXPECT_EQ(body,
              "<h4 id=\"start_1\">Start Race - start_1</h4>\n"
              "<h5>1 boats entered</h5>\n"
              "<table class='race sortable'><thead>\n"
              "<tr><th class='sortDown'>Pos.</th><th>Sail #</th><th>Race Entry</th><th>Status</th></tr>\n"
              "</thead><tbody>\n"
              "<tr class=\"\"><td>1</td><td>T7 <span class=\"glyph\">=&#187;</span> A3</td>\n"
              "<td>Sub Skipper</td><td></td></tr>\n"
              "</tbody></table>\n");
}

// A8 is not registered, so the changed row gets the error class while still showing today's
// skipper.
TEST_F(RaceReportTest, AChangeToAnUnregisteredNumberShowsAnUnknownBoatWithTodaysSkipper)
{
    Race("CHANGE;A;T8;A8;Sub Skipper;\r\nSTART;A;1;;;;;\r\nT8;A;;;;\r\n");
    std::string body = Report(1, 0, "R1F.FFFF.FF.F...FF0");
    EXPECT_NE(body.find("<tr class=\"error\"><td>1</td><td>T8 <span class=\"glyph\">=&#187;</span> A8</td>\n"
                        "<td>Sub Skipper</td><td></td></tr>\n"),
              std::string::npos)
        << body;
}

// Each start gets a race table and a missing list, so there are four tables. Each start's missing
// list holds the fleet's boats not recorded in that start, which is why A1 appears only in the
// second.
TEST_F(RaceReportTest, TwoStartsWithBothSectionsGetTwoTablesEachWithItsMissingList)
{
    Race("START;A;2;R1;;;;\r\nA1;A;;;;\r\nSTART;A;2;R2;;;;\r\nA2;A;;;;\r\nA3;A;;;;\r\n");
    int boats = 0;
    std::string body = Report(1, 0, kRaceOptions, &boats);
    EXPECT_EQ(boats, 3);
    int tables = 0;
    EXPECT_EQ(htmlcheck::TagBalance(body, "table", &tables), 0);
    EXPECT_EQ(tables, 4);
    size_t second = body.find("<h4 id=\"R2\">");
    ASSERT_NE(second, std::string::npos);
    std::string first = body.substr(0, second), rest = body.substr(second);
    EXPECT_NE(first.find("<tr><td>A2</td><td>Skip2</td>\n <td>A3</td><td>Skip3</td></tr>\n"), std::string::npos)
        << first;
    EXPECT_NE(rest.find("<tr><td>A1</td><td>Skip1</td>\n <td class=extra>A4</td><td class=extra>Extra4</td></tr>\n"),
              std::string::npos)
        << rest;
}

// The group filter "junior" matches the registered "Junior" and hides A1. A2 keeps place 2 from
// the full finish order instead of being renumbered.
TEST_F(RaceReportTest, RaceOnlyFormatListsNoMissingBoatsAndGroupFilterKeepsPlaces)
{
    Race("START;A;2;R1;;;;\r\nA1;A;;;;\r\nA2;A;;;;\r\n");
    std::string body = Report(1, 0, "R1F.FFTF.FF.F...FF0", nullptr, "junior");
    EXPECT_EQ(body.find("NOT Recorded"), std::string::npos);
    EXPECT_NE(body.find("<th>Rpt<br>Group</th>"), std::string::npos);
    EXPECT_NE(body.find("<tr class=\"\"><td>2</td><td>A2</td>\n<td>Junior</td>"), std::string::npos) << body;
    EXPECT_EQ(body.find("<td>A1</td>"), std::string::npos);
}

// The ConTrol line ranks B2 before B1, so B2 is placed first although B1's finish time is earlier.
// B1's second time field, 3800 seconds, shows as corrected 01:03:20. Its boat type is the first
// part of registration field 5.
TEST_F(RaceReportTest, HandicapFleetsTakePositionsFromTheRankingAndShowCorrectedTimes)
{
    doc.control[2].flags |= kSlotOwnOptions;
    doc.control[2].eventType = kTypePortsmouth;
    doc.registrations.GetRecord(4)->Set(5, "Laser,,LA");
    Race("START;B;2;R1;;;;\r\nConTrol;B;PortsMouth;B2,100.0;B1,91.1;\r\nB1;B;3600,3800;;;\r\nB2;B;3700,3700;;;\r\n");
    std::string body = Report(2, 0, "R1T.FFFF.FF.F...FF0");
    EXPECT_NE(body.find("<th>Finish<br>Time</th><th>Corrected</th><th>Boat Type</th>"), std::string::npos);
    EXPECT_NE(body.find("<tr class=\"\"><td>2</td><td>B1</td>\n<td>01:00:00</td><td>01:03:20</td><td>Laser</td>"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("<tr class=\"\"><td>1</td><td>B2</td>\n<td>01:01:40</td><td>01:01:40</td><td></td>"),
              std::string::npos)
        << body;
}

// Sail number "B" matches the fleet letter in the ranking line, yet it still gets its place behind
// B1.
TEST_F(RaceReportTest, ASailNumberEqualToTheFleetLetterStillFindsItsRankingPosition)
{
    doc.control[2].flags |= kSlotOwnOptions;
    doc.control[2].eventType = kTypePortsmouth;
    doc.registrations.GetRecord(5)->Set(0, "B");
    Race("START;B;2;R1;;;;\r\nConTrol;B;PortsMouth;B1;B;\r\nB;B;;;;\r\nB1;B;;;;\r\n");
    std::string body = Report(2, 0, "R1F.FFFF.FF.F...FF0");
    EXPECT_NE(body.find("<td>2</td><td>B</td>"), std::string::npos) << body;
    EXPECT_NE(body.find("<td>1</td><td>B1</td>"), std::string::npos) << body;
}

// Field 2 now puts A1 in division A1 (Big) and A2 in division A2 (Small). Places follow the
// ConTrol division order, A2 then A1.
TEST_F(RaceReportTest, DivisionFleetsTakePositionsFromTheirDivisionOrder)
{
    doc.control[1].flags |= kSlotOwnOptions;
    doc.control[1].eventType = kTypeStartDivisions;
    doc.divisionNames.Parse("Big;Small;");
    doc.registrations.GetRecord(0)->Set(2, "A1");
    doc.registrations.GetRecord(1)->Set(2, "A2");
    Race("START;A,12;2;R1;;;;\r\nConTrol;A,12;StartDiv;A2;A1;\r\nA2;A2;;;;\r\nA1;A1;;;;\r\n");
    std::string body = Report(1, 0, "R1F.FFFF.FF.F...FF0");
    EXPECT_NE(body.find("<h5>Starting Divisions = Big + Small</h5>"), std::string::npos) << body;
    EXPECT_NE(body.find("<th>Sail #</th><th>Start<br>Division</th>"), std::string::npos);
    EXPECT_NE(body.find("<td>1</td><td>A2</td>\n<td>Small</td>"), std::string::npos) << body;
    EXPECT_NE(body.find("<td>2</td><td>A1</td>\n<td>Big</td>"), std::string::npos) << body;
}

// With the start-header option set, no h4 headings are written, and the start row goes into a
// table whose table and tbody tags still balance.
TEST_F(RaceReportTest, StartHeaderOptionWritesTheStartTableInPlaceOfHeadings)
{
    Race("START;A;2;R1;2026/10/03,36000;;;\r\nA1;A;;;;\r\n");
    std::string body = Report(1, 0, "R1F.FFFF.FF.T...FF0");
    EXPECT_EQ(body.find("<h4"), std::string::npos);
    EXPECT_NE(body.find("<tr><td>R1</td><td>2026/10/03 10:00:00</td><td>2</td><td></td><td></td></tr>"),
              std::string::npos)
        << body;
    EXPECT_EQ(htmlcheck::TagBalance(body, "table"), 0);
    EXPECT_EQ(htmlcheck::TagBalance(body, "tbody"), 0);
}

// The summary has one column per active fleet, marks start rows with XXX and shows start notes on
// their own row. B2 gets class extra from its lower-case letter. The repeated A1 is counted 2 with
// a warning, and Z9 shows as Unknown Boat. Q1 has no fleet and is left out. The missing list
// covers all fleets.
TEST_F(RaceReportTest, SummaryCountsEveryActiveFleetInItsColumn)
{
    Race(
        "START;A;2;R1;2026/10/03,36000;;;Wavy\r\n"
        "A1;A;36100;;;\r\n"
        "START;B;2;R1;2026/10/03,36600;;;\r\n"
        "ConTrol;B;PortsMouth;B2;\r\n"
        "B2;B;36700;;Late;\r\n"
        "A2;A;36800;DNF;;\r\n"
        "A1;A;36900;;;\r\n"
        "Z9;B;37000;;;\r\n"
        "Q1;;37100;;;\r\n");
    size_t start = w.text().size();
    raceSummary(w, race);
    EXPECT_EQ(w.text().substr(start),
              "<h4>Order of Finish - Race 3</h4>\n"
              "<table class=\"summary\">\n"
              "<tr><th>Sail #</th><th>F-Time</th>\n<th>A</th><th>B</th></tr>\n"
              "<tr><td>Start</td><td>10:00:00</td><td>XXX</td><td></td></tr>\n"
              "<tr><td></td><td colspan=\"3\">Wavy</td></tr>\n"
              "<tr><td>A1</td><td>10:01:40</td><td>1</td><td></td></tr>\n"
              "<tr><td>Start</td><td>10:10:00</td><td></td><td>XXX</td></tr>\n"
              "<tr class=\"extra\"><td>B2</td><td>10:11:40</td><td></td><td>1</td></tr>\n"
              "<tr><td></td><td colspan=\"3\">Late</td></tr>\n"
              "<tr><td>A2</td><td>10:13:20</td><td>DNF</td><td></td></tr>\n"
              "<tr><td>A1</td><td>10:15:00</td><td class=\"warning\">2</td><td></td></tr>\n"
              "<tr class=\"error\"><td>Z9</td><td>10:16:40</td><td colspan=\"2\">Unknown Boat</td></tr>\n"
              "</table>\n"
              "<h4>Boats NOT Recorded as Entering This Race</h4>\n"
              "<table class=missing>\n"
              "<tr><th>Sail #</th><th>Skipper</th><th>Sail #</th><th>Skipper</th></tr>\n"
              "<tr><td>A3</td><td>Skip3</td>\n"
              " <td class=extra>A4</td><td class=extra>Extra4</td></tr>\n"
              "<tr><td>B1</td><td>SkipB1</td>\n"
              "</table>\n");
}

// Fleet field "Ab" registers A1 in both fleets, so both finishes are found. Each finish is counted
// in its recorded fleet's column, and the second carries the warning class seen on repeat
// finishes.
TEST_F(RaceReportTest, SummaryFindsABoatRegisteredInTwoFleetsUnderEitherLetter)
{
    doc.registrations.GetRecord(0)->Set(2, "Ab");
    Race("START;AB;2;R1;;;;\r\nA1;A;;;;\r\nA1;B;;;;\r\n");
    size_t start = w.text().size();
    raceSummary(w, race);
    std::string body = w.text().substr(start);
    EXPECT_EQ(body.find("Unknown Boat"), std::string::npos) << body;
    EXPECT_NE(body.find("<tr><td>A1</td><td></td><td>1</td><td></td></tr>\n"
                        "<tr><td>A1</td><td></td><td></td><td class=\"warning\">1</td></tr>\n"),
              std::string::npos)
        << "each finish counts in the fleet it was recorded in\n"
        << body;
}

}  // namespace
