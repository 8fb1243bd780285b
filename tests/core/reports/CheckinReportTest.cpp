// The check-in sheet: column counts, cell widths, placement, the start line and group classes.

#include "HtmlCheck.h"
#include "ReportEventFixture.h"

#include "reports/CheckinReport.h"

namespace {

// Five boats are in fleet A. Boat 3 is entered under lower-case a, which the sheets mark with the
// extra class, and boats 3 and 4 carry the group Gold.
class CheckinReportTest : public ReportEventFixture {
protected:
    CheckinReportTest()
    {
        AddFleet(1, "Lasers;;lsr;");
        AddBoat("1;Alpha;A;Ann;");
        AddBoat("2;Bravo;A;Bo;");
        AddBoat("3;Gamma;a,Gold;Cy;");
        AddBoat("4;Delta;A,Gold;Di;");
        AddBoat("5;Echo;A;Ed;");
    }

    // The sheet of `fleet` under a check-in option string.
    std::string Sheet(const char* options, int fleet = 1)
    {
        // The option string goes into the check-in options before the grid is drawn. Every sheet
        // here must place all five boats and close each table it opens.
        SetOptions(0, 'd', options);
        int boats = -1;
        // checkinGrid returns how many boats it placed, and the lambda captures that count while
        // Body collects the written text.
        std::string text = Body([&](RptFile& w) { boats = checkinGrid(w, fleet); });
        EXPECT_EQ(boats, 5);
        EXPECT_TRUE(htmlcheck::TablesBalance(text, true));
        return text;
    }
};

TEST_F(CheckinReportTest, EightColumnsWithBoatNamesShowFourBoatsPerRow)
{
    // Eight columns with names shown give each boat two columns, so four boats fit in a row. The
    // sheet has a row of four, a row of one, then a closing blank row.
    EXPECT_EQ(Sheet("C2.FFT..........FF0"),
              "<table class=\"checkin\">\n<colgroup><col span=\"8\" width=\"12.5%\"></colgroup>\n<tbody><tr>"
              "<td colspan=\"2\">1 = \"Alpha\"</td><td colspan=\"2\">2 = \"Bravo\"</td>"
              "<td class=\"extra\" colspan=\"2\">3 = \"Gamma\"</td><td colspan=\"2\">4 = \"Delta\"</td></tr>\n"
              "<tr><td colspan=\"2\">5 = \"Echo\"</td></tr>\n<tr><td>&nbsp;</td></tr></tbody></table>\n");
}

TEST_F(CheckinReportTest, ColumnCountsAndCellWidths)
{
    struct Case {
        const char* options;
        const char* colgroup;
        const char* firstCell;
        int boatsPerRow;
    };
    const Case cases[] = {
        {"C0.FFF..........FF0", "<col span=\"2\" width=\"50%\">", "<td colspan=\"1\">1</td>", 2},
        {"C1.FTT..........FF0", "<col span=\"4\" width=\"25%\">", "<td colspan=\"1\">1 = \"Alpha\" Ann</td>", 4},
        {"C2.FFF..........FF0", "<col span=\"8\" width=\"12.5%\">", "<td colspan=\"1\">1</td>", 8},
        {"C3.FTT..........FF0", "<col span=\"12\" width=\"8.3%\">", "<td colspan=\"3\">1 = \"Alpha\" Ann</td>", 4},
        {"C9.FTF..........FF0", "<col span=\"8\" width=\"12.5%\">", "<td colspan=\"2\">1 Ann</td>", 4},
    };
    for (const Case& c : cases) {
        std::string text = Sheet(c.options);
        EXPECT_NE(text.find(c.colgroup), std::string::npos) << c.options;
        EXPECT_NE(text.find("<tbody><tr>" + std::string(c.firstCell)), std::string::npos) << c.options;
        // Each row of boats ends with a row break (the last one before the closing blank row).
        int rows = htmlcheck::Count(text, "</tr>\n<tr>");
        // This is ceiling division: five boats at four per row give two breaks, and at eight per
        // row give one.
        EXPECT_EQ(rows, (5 + c.boatsPerRow - 1) / c.boatsPerRow) << c.options;
    }
}

TEST_F(CheckinReportTest, AllFleetStartLineShowsTheCharacterBeforeA)
{
    // Fleet 0 is the all-fleet sheet. Its start line spans all eight columns and comes before the
    // first boat row.
    std::string text = Sheet("C2.TFF..........FF0", 0);
    EXPECT_NE(text.find("<tbody><tr><td colspan=\"8\"><b>START FLEET - @      Entries: ____      Start Time: "
                        "___:___      Course: _____</b></td></tr>\n<tr><td colspan=\"1\">1</td>"),
              std::string::npos);
    text = Sheet("C2.TFF..........FF0", 1);
    EXPECT_NE(text.find("<b>START FLEET - A "), std::string::npos);
}

TEST_F(CheckinReportTest, GroupNamesBecomeCellClasses)
{
    std::string text = Sheet("C2.FFF..........FFG");
    // Boat 3 keeps extra ahead of its group class, boat 4 has only the group, and boat 5, which
    // has no group, has no class.
    EXPECT_NE(text.find("<td class=\"extra Gold\" colspan=\"1\">3</td>"), std::string::npos);
    EXPECT_NE(text.find("<td class=\"Gold\" colspan=\"1\">4</td>"), std::string::npos);
    EXPECT_NE(text.find("<td colspan=\"1\">5</td>"), std::string::npos);
}

TEST_F(CheckinReportTest, CommandPages)
{
    AddFleet(2, "Optis;;opt;");
    AddBoat("9;;B;Fay;");
    doc->fleetLists.Parse("Mix,F0,A-B=,Mixed;");
    ReportArgs byFleet, total, byList;
    total.total = true;
    byList.fleetList = "Mix";
    struct Case {
        const ReportArgs* args;
        int grids;
        int rules;
    };
    // By fleet draws one grid per fleet with boats, total draws one grid, and the fleet list draws
    // one grid per listed fleet along with two rules.
    const Case cases[] = {{&byFleet, 2, 0}, {&total, 1, 0}, {&byList, 2, 2}};
    for (const Case& c : cases) {
        std::vector<std::string> pages;
        ASSERT_EQ(ReportCheckin(*doc, *c.args, &pages), kReportDone);
        // Every variant writes the single checkin page, so each pass overwrites the last, and the
        // heading check after the loop reads the fleet-list run.
        ASSERT_EQ(pages, std::vector<std::string>{PagePath("checkin")});
        std::string page = ReadPage("checkin");
        EXPECT_EQ(htmlcheck::Count(page, "<table class=\"checkin\">"), c.grids);
        EXPECT_EQ(htmlcheck::Count(page, "<hr>\r\n"), c.rules);
        EXPECT_TRUE(htmlcheck::TablesBalance(page));
    }
    EXPECT_NE(ReadPage("checkin").find("<h2>Mixed </h2>"), std::string::npos);
}

}  // namespace
