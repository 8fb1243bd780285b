// The series table and the race headers table, checked row by row against the exact text
// of each format and of the options that change it.

#include "TempDir.h"
#include "HtmlCheck.h"

#include "event/CWendaxDoc.h"
#include "reports/RptFile.h"
#include "reports/SeriesReport.h"
#include "scoring/seriesScore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// snprintf copies the code cut to the buffer size and always terminated. The flags default to
// kResEntry, a plain entry.
RaceResult Place(int place, const char* code = "", float points = 0, int comment = 0, uint8_t flags = kResEntry)
{
    RaceResult r;
    r.place = static_cast<int16_t>(place);
    std::snprintf(r.code, sizeof r.code, "%s", code);
    r.points = points;
    r.commentNumber = static_cast<int16_t>(comment);
    r.flags = flags;
    return r;
}

// Every test writes into one open report on "page", for a series of fleet 1 with two race columns.
// The ids are "R1" and an empty one, which the heading shows as its column number 2. The race
// entry counts are 3 and 2.
class SeriesReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.SetPathName(folder.File("ev.evt"));
        doc.SetBaseName(folder.File("ev"));
        ASSERT_TRUE(w.openReport("page"));
        s.fleet = 1;
        s.columns = 2;
        s.raceIds = {"R1", ""};
        s.entries = {3, 2};
    }

    // Registrations are kept in regs so each SRecord outlives the row that points to it. A row is
    // built for the 2 race columns set in SetUp.
    void AddBoat(const char* registration, float total, std::vector<RaceResult> results, uint16_t flags = 0)
    {
        regs.push_back(std::make_unique<SRecord>(registration));
        auto row = std::make_unique<raceScore>(regs.back().get(), 2);
        row->total = total;
        row->flags = flags;
        row->results = std::move(results);
        s.rows.push_back(std::move(row));
    }

    // The text written by one call of seriesReport with these options.
    std::string Body(const char* options, int top = 0, const char* group = nullptr, const char* from = nullptr,
                     int* written = nullptr)
    {
        // Records the text length first and returns only what this call appended, so several calls
        // on one report can be checked apart.
        size_t start = w.text().size();
        int n = seriesReport(w, &s, top, group, from, options);
        if (written) *written = n;
        return w.text().substr(start);
    }

    TempDir folder;
    CWendaxDoc doc;
    RptFile w{doc};
    seriesScore s;
    std::vector<std::unique_ptr<SRecord>> regs;
};

TEST_F(SeriesReportTest, EachFormatLaysOutTheHeadingAndTheBoatRowsAsSpecified)
{
    // Registration fields are split by ';' and hold sail, boat name, fleet letters, people and
    // club. Only the first person, "Ann Lee", is printed.
    AddBoat("USA 1,77;Arrow;A;Ann Lee,Bob Crew;Lakeside;", 3, {Place(1, "", 1), Place(2, "", 2.5f)});
    // Format digit 0 writes the heading and boat rows without race columns. 1 puts the results on
    // the boat's row, and 2 moves them to a second row under a three-column gap. 3 adds a third
    // row, where a result whose points differ from its place shows the points, e.g. place 2 scored
    // 2.5. The later cases switch on the entries row, the group column, the boat name and the
    // club.
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        {"S0.F.FFF........FF0",
         "<table class='series sortable'><thead>\n"
         "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th><th>Entrant Name</th></tr>\n"
         "</thead><tbody>\n"
         "<tr class=\"\"><th>1</th><td>     3</td><td>USA 1</td>\n"
         "<td colspan=\"1\">Ann Lee</td>\n"
         "</tr>\n"
         "</tbody></table>\n"},
        {"S1.F.FFF........FF0",
         "<table class='series sortable'><thead>\n"
         "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th><th>Entrant Name</th>\n"
         " <th>R1</th><th>2</th></tr>\n"
         "</thead><tbody>\n"
         "<tr class=\"\"><th>1</th><td>     3</td><td>USA 1</td>\n"
         "<td colspan=\"1\">Ann Lee</td>\n"
         "<td>&nbsp; 1</td><td>&nbsp; 2</td></tr>\n"
         "</tbody></table>\n"},
        {"S2.F.FFF........FF0",
         "<table class='series sortable'><thead>\n"
         "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th>\n"
         " <th>R1</th><th>2</th></tr>\n"
         "</thead><tbody>\n"
         "<tr class=\"\"><th>1</th><td>     3</td><td>USA 1</td>\n"
         "<td colspan=\"2\">Ann Lee</td>\n"
         "</tr>\n"
         "<tr class=\"\"><td colspan=\"3\"></td><td>&nbsp; 1</td><td>&nbsp; 2</td></tr>\n"
         "</tbody></table>\n"},
        {"S3.F.FFF........FF0",
         "<table class='series sortable'><thead>\n"
         "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th>\n"
         " <th>R1</th><th>2</th></tr>\n"
         "</thead><tbody>\n"
         "<tr class=\"\"><th>1</th><td>     3</td><td>USA 1</td>\n"
         "<td colspan=\"2\">Ann Lee</td>\n"
         "</tr>\n"
         "<tr class=\"\"><td colspan=\"3\"></td><td>&nbsp; 1</td><td>&nbsp; 2</td></tr>\n"
         " <tr class=\"\"><td colspan=\"3\"></td><td>&nbsp; 1</td><td>2.5</td></tr>\n"
         "</tbody></table>\n"},
        // Entry counts, group column, boat name and from club.
        {"S1.T.TTT........FF0",
         "<table class='series sortable'><thead>\n"
         "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th><th>Report<br>Group</th>"
         "<th>Entrant Name</th>\n"
         " <th>R1</th><th>2</th></tr>\n"
         "<tr><td colspan=\"4\"></td><th>Race Entries</th><th>3</th><th>2</th></tr>\n"
         "</thead><tbody>\n"
         "<tr class=\"\"><th>1</th><td>     3</td><td>USA 1</td>\n"
         "<td></td><td colspan=\"1\"><i>Arrow</i> <span class=\"glyph\">&#171;&#187;</span> Ann Lee "
         "<span class=\"glyph\">@</span> Lakeside</td>\n"
         "<td>&nbsp; 1</td><td>&nbsp; 2</td></tr>\n"
         "</tbody></table>\n"},
        {"S2.T..T.........FF0",
         "<table class='series sortable'><thead>\n"
         "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th><th>Report<br>Group</th>\n"
         " <th>R1</th><th>2</th></tr>\n"
         "<tr><th colspan=\"4\">Entries</th><th>3</th><th>2</th></tr>\n"
         "</thead><tbody>\n"
         "<tr class=\"\"><th>1</th><td>     3</td><td>USA 1</td>\n"
         "<td></td><td colspan=\"2\"><i>Arrow</i> <span class=\"glyph\">&#171;&#187;</span> Ann Lee</td>\n"
         "</tr>\n"
         "<tr class=\"\"><td colspan=\"4\"></td><td>&nbsp; 1</td><td>&nbsp; 2</td></tr>\n"
         "</tbody></table>\n"},
    };
    // Every case appends to the same report, and Body returns only that case's text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(Body(c.options), c.expected);
    }
}

TEST_F(SeriesReportTest, MarksCodesCommentsAndDropsShowInTheRows)
{
    // Race 1 is discarded and race 2 is a DNF scored 4.5 with comment 2, and the row carries the
    // tie, point-tie, qualifier-warning and extra flags. The one-line format puts "QW extra" in
    // the row class and after the position, marks the dropped result with class drop, and adds a
    // superscript comment number to the code.
    AddBoat("USA 2;;A,Junior;Bo;;", 7.5f, {Place(3, "", 3, 0, kResEntry | kResDiscarded), Place(0, "DNF", 4.5f, 2)},
            kRowPointTie | kRowTie | kRowQualWarning | kRowExtra);
    s.comments = {"Start race R1 - windy", "protest <b>won</b>"};
    std::string oneLine = Body("S1.F..T.........FF0");
    EXPECT_NE(oneLine.find("<tr class=\"QW extra\"><th>1Tie QW extra</th><td>   7.5</td><td>USA 2</td>\n"
                           "<td>Junior</td><td colspan=\"1\">Bo</td>\n"
                           "<td class=\"drop\">&nbsp; 3</td><td>DNF<sup>2</sup></td></tr>\n"),
              std::string::npos)
        << oneLine;
    // Comments follow the table as a numbered list in order. Their markup is written as given,
    // while the heading's ampersand is escaped.
    EXPECT_NE(oneLine.find("</table>\nNotes &amp; Errors:<ol class=\"comments\">\n<li>Start race R1 - windy</li>\n"
                           "<li>protest <b>won</b></li>\n</ol>\n"),
              std::string::npos);

    // The two-line format moves the flag words to the second row and spells them out as
    // "Qual_Warning" and "extra/daily".
    std::string twoLines = Body("S2.F.FFF........FF0");
    EXPECT_NE(twoLines.find("<tr class=\"QW extra\"><th>1</th>"), std::string::npos);
    EXPECT_NE(twoLines.find("<tr class=\"QW extra\"><td colspan=\"3\">Tie Qual_Warning extra/daily</td>"),
              std::string::npos);

    // Header-only pages have no notes list.
    EXPECT_EQ(Body("S0.F.FFF........FF0").find("Notes"), std::string::npos);
}

TEST_F(SeriesReportTest, TopGroupFromAndQualifierFiltersChooseTheBoatsWritten)
{
    // B1 is not qualified. The groups and clubs differ in letter case, so "JUNIOR" also picks
    // "junior" and "Harbor SC" also picks "harbor sc".
    const char* boats[] = {
        "B1;;A,Junior;S1;Harbor SC;", "B2;;A;S2;Lakeside;",        "B3;;A,junior;S3;harbor sc;",
        "B4;;A,Master;S4;Lakeside;",  "B5;;A,Junior;S5;Lakeside;",
    };
    int i = 0;
    for (const char* b : boats) {
        ++i;
        // Boat i gets total i and place i in both races, so the rows stay in registration order.
        AddBoat(b, static_cast<float>(i), {Place(i), Place(i)}, i == 1 ? kRowNotQualified : 0);
    }

    struct Case {
        int top;
        const char* group;
        const char* from;
        const char* options;
        std::vector<std::string> sails;
    } cases[] = {
        {3, nullptr, nullptr, "S1.F.FFF........FF0", {"B1", "B2", "B3"}},
        {0, "JUNIOR", nullptr, "S1.F.FFF........FF0", {"B1", "B3", "B5"}},
        {2, "junior", nullptr, "S1.F.FFF........FF0", {"B1", "B3"}},
        {0, nullptr, "Harbor SC", "S1.F.FFF........FF0", {"B1", "B3"}},
        {0, "Junior", "Lakeside", "S1.F.FFF........FF0", {"B5"}},
        {0, "Nobody", nullptr, "S1.F.FFF........FF0", {}},
        // Qualifiers only: the box stores position 0 in lower case.
        {0, "Junior", nullptr, "c1.F.FFF........FF0", {"B3", "B5"}},
        {0, "Junior", nullptr, "s1.F.FFF........FF0", {"B3", "B5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group ? c.group : "-") + "/" + (c.from ? c.from : "-") + "/" + c.options);
        int written = -1;
        std::string body = Body(c.options, c.top, c.group, c.from, &written);
        EXPECT_EQ(written, static_cast<int>(c.sails.size()));
        std::string sails;
        // Each boat row shows the rank header cell and then the total cell. The sail number is the
        // cell after the total, so it is read from the next <td> after the total's </td>.
        for (size_t p = body.find("</th><td>"); p != std::string::npos; p = body.find("</th><td>", p + 1)) {
            size_t cell = body.find("<td>", body.find("</td>", p)) + 4;
            sails += body.substr(cell, body.find("</td>", cell) - cell) + " ";
        }
        std::string expected;
        for (const auto& sail : c.sails) expected += sail + " ";
        EXPECT_EQ(sails, expected);
        if (c.sails.empty()) { EXPECT_EQ(body.find("<table"), std::string::npos) << "no boat, no table"; }
        int opened = 0;
        // The body must open and close the same number of row groups, one per boat written.
        EXPECT_EQ(htmlcheck::TagBalance(body, "tbody", &opened), 0);
        EXPECT_EQ(opened, static_cast<int>(c.sails.size()));
    }
}

// B1 is filtered out by the group, yet B2 still shows position 2, its rank in the whole series.
TEST_F(SeriesReportTest, PositionsAreTheRankEvenWhenBoatsAreFilteredOut)
{
    AddBoat("B1;;A;S1;;", 1, {Place(1), Place(1)});
    AddBoat("B2;;A,Junior;S2;;", 2, {Place(2), Place(2)});
    std::string body = Body("S0.F.FFF........FF0", 0, "Junior");
    EXPECT_NE(body.find("<th>2</th><td>     2</td><td>B2</td>"), std::string::npos) << body;
}

// A fleet with its own options and the start-division event type gets a Start Division column. The
// digit in "A2" picks the second parsed name, "Small".
TEST_F(SeriesReportTest, DivisionFleetsGetTheStartDivisionColumn)
{
    doc.control[1].flags |= kSlotOwnOptions;
    doc.control[1].eventType = kTypeStartDivisions;
    doc.divisionNames.Parse("Big;Small;");
    AddBoat("B1;;A2;S1;;", 1, {Place(1), Place(1)});
    std::string body = Body("S1.F.FFF........FF0");
    EXPECT_NE(body.find("<th>Sail #</th><th>Start<br>Division</th><th>Entrant Name</th>"), std::string::npos);
    EXPECT_NE(body.find("<td>B1</td>\n<td>Small</td><td colspan=\"1\">S1</td>"), std::string::npos) << body;
}

// The header record holds only an error message, so its start row has race 0 and empty time,
// entries, course and wind cells.
TEST_F(SeriesReportTest, TheStartTableFollowsWhenPositionTwelveIsOn)
{
    AddBoat("B1;;A;S1;;", 1, {Place(1), Place(1)});
    s.raceHeaders.emplace_back(";;;;;;;;ERROR: Boat 9 is not registered, but finished in  position 2;");
    std::string body = Body("S1.F.FFF....T...FF0");
    EXPECT_NE(body.find("<table class='start'>"), std::string::npos);
    EXPECT_NE(body.find("<tr><td>0</td><td></td><td></td><td></td><td></td></tr>\n"), std::string::npos) << body;
}

// A null series returns 0 and appends no text.
TEST_F(SeriesReportTest, NoSeriesWritesNothing)
{
    size_t before = w.text().size();
    EXPECT_EQ(seriesReport(w, nullptr), 0);
    EXPECT_EQ(w.text().size(), before);
}

// The first header gives race R1, 11 entries and a start 36000 seconds into the day, which prints
// as 10:00:00. The course "2.5,3" prints as "3 2.5Nm" and the wind "2,SW" as "SW  at Bn=2". Its
// note, warning and error get one row each, and the warning and error get the classes warning and
// error. The second header has no race id, so it prints its index 1. Its length 0.0 drops the Nm
// part and its wind has no force.
TEST_F(SeriesReportTest, StartTableRowsShowRaceTimeEntriesCourseWindAndMessages)
{
    std::vector<SRecord> headers;
    headers.emplace_back(
        "START;A;11;R1;2026/10/03,36000;2.5,3;2,SW;Light air;"
        "Warning: Start - Finish Count mismatch<br />Entered = 11, Accounted for = 10 + 0;"
        "ERROR: Boat 9 is not registered, but finished in  position 2;");
    headers.emplace_back("START;A;9;;;0.0,4;,NE;");
    headers.emplace_back(";");
    size_t start = w.text().size();
    // Returns the number of header records written, 3, and alternates the row-group classes z0,
    // z1, z0.
    EXPECT_EQ(startsReport(w, headers, "S1.F.FFF........FF2"), 3);
    EXPECT_EQ(w.text().substr(start),
              "<table class='start'><thead>\n"
              "<tr><th>Race</th><th>Start Time</th><th>Ent.</th><th>Course</th><th>Wind</th></tr>\n"
              "</thead><tbody class='z0'>\n"
              "<tr><td>R1</td><td>2026/10/03 10:00:00</td><td>11</td><td>3 2.5Nm</td><td>SW  at Bn=2</td></tr>\n"
              "<tr><td>&nbsp;</td><td colspan=\"4\">Light air</td></tr>\n"
              "<tr><td>&nbsp;</td><td colspan=\"4\" class=\"warning\">Warning: Start - Finish Count mismatch<br />"
              "Entered = 11, Accounted for = 10 + 0</td></tr>\n"
              "<tr><td>&nbsp;</td><td colspan=\"4\" class=\"error\">ERROR: Boat 9 is not registered, but finished "
              "in  position 2</td></tr>\n"
              "</tbody><tbody class='z1'>\n"
              "<tr><td>1</td><td></td><td>9</td><td>4</td><td>NE</td></tr>\n"
              "</tbody><tbody class='z0'>\n"
              "<tr><td>2</td><td></td><td></td><td></td><td></td></tr>\n"
              "</tbody></table>\n");
    size_t again = w.text().size();
    // An empty header list returns 0 and appends nothing.
    EXPECT_EQ(startsReport(w, {}), 0);
    EXPECT_EQ(w.text().size(), again);
}

}  // namespace
