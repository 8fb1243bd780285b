// The user-data table: the columns chosen by the settings, the rows by the format digit,
// and the totals.

#include "HtmlCheck.h"
#include "ReportEventFixture.h"

#include "reports/UserDataReport.h"

namespace {

// Fleet 1 has four user fields: a two-box 'B' field labelled Spin and Jib, an 'N' field labelled
// years, an 'I' field and an 'S' field. Boats 1 and 2 carry data in those fields. Boat 3, whose
// fleet letter is lower case, has none and is written as an extra row.
class UserDataReportTest : public ReportEventFixture {
protected:
    UserDataReportTest()
    {
        AddFleet(1, "Lasers;;lsr;");
        SetField(0, "Crew", 'B', 2, "Spin,Jib");
        SetField(1, "Age", 'N', 3, "years");
        SetField(2, "Sponsor", 'I', 10, "");
        SetField(3, "Sign", 'S', 5, "");
        AddBoat("1;;A;Ann;;;;;;TF,3,Acme;");
        AddBoat("2;;A;Bo;;;;;;TT,4,Beta;");
        AddBoat("3;;a;Cy;");
    }

    void SetField(int i, const char* name, char kind, int size, const char* control)
    {
        UserFieldDef& d = doc->userFields[i];
        d.name = name;
        d.kind = kind;
        d.size = size;
        d.control = control;
    }
};

// The 'S' field never gets a column, although the settings below switch all five fields on.
const char* const kHeading =
    "<table class=\"boat\">\n<tr><th rowspan=\"2\">Sail #</th><th rowspan=\"2\">Skipper</th>"
    "<th colspan=\"2\">Crew</th><th>Age</th><th>Sponsor</th></tr>\n"
    "<tr><th>Spin</th><th>Jib</th><th>years</th><th></th></tr>\n";
const char* const kAnn =
    "<tr><td>1</td><td>Ann</td><td><input type=checkbox checked></td><td><input type=checkbox></td>"
    "<td>3</td><td>Acme</td></tr>\n";
const char* const kBo =
    "<tr><td>2</td><td>Bo</td><td><input type=checkbox checked></td><td><input type=checkbox checked></td>"
    "<td>4</td><td>Beta</td></tr>\n";
const char* const kCy =
    "<tr class=\"extra\"><td>3</td><td>Cy</td><td><input type=checkbox></td><td><input type=checkbox></td>"
    "<td></td><td></td></tr>\n";
// Worked totals: 3 boats, Spin ticked twice (Ann and Bo), Jib once (Bo), ages 3 + 4 = 7, and 2
// sponsors filled in.
const char* const kTotals = "<tr><td>Totals</td><td>3</td><td>2</td><td>1</td><td>7</td><td>2</td></tr>\n";

// Digit 1 writes totals only, 2 the rows with data, 3 those rows and totals, 4 every row including
// Cy, and 5 every row and totals.
TEST_F(UserDataReportTest, FormatDigitChoosesRowsAndTotals)
{
    struct Case {
        const char* settings;
        std::string rows;
    };
    const Case cases[] = {
        {"1TTTTT", kTotals},
        {"2TTTTT", std::string(kAnn) + kBo},
        {"3TTTTT", std::string(kAnn) + kBo + kTotals},
        {"4TTTTT", std::string(kAnn) + kBo + kCy},
        {"5TTTTT", std::string(kAnn) + kBo + kCy + kTotals},
    };
    for (const Case& c : cases) {
        std::string text = Body([&](RptFile& w) { userDataTable(w, 1, c.settings); });
        EXPECT_EQ(text, kHeading + c.rows + "</table>\n") << c.settings;
        EXPECT_TRUE(htmlcheck::TablesBalance(text, true));
    }
    // Without settings the report shows everything with data and the totals.
    EXPECT_EQ(Body([&](RptFile& w) { userDataTable(w, 1); }),
              kHeading + std::string(kAnn) + kBo + kTotals + "</table>\n");
}

// Fleet 0 covers all fleets and adds a leading Fleet column, so the totals label spans two cells.
// "5FTFTT" leaves only Age of the first three fields.
TEST_F(UserDataReportTest, ColumnsOffAndAllFleets)
{
    std::string text = Body([&](RptFile& w) { userDataTable(w, 0, "5FTFTT"); });
    EXPECT_EQ(text,
              "<table class=\"boat\">\n<tr><th rowspan=\"2\">Fleet</th><th rowspan=\"2\">Sail #</th>"
              "<th rowspan=\"2\">Skipper</th><th>Age</th></tr>\n<tr><th>years</th></tr>\n"
              "<tr><td>lsr</td><td>1</td><td>Ann</td><td>3</td></tr>\n"
              "<tr><td>lsr</td><td>2</td><td>Bo</td><td>4</td></tr>\n"
              "<tr class=\"extra\"><td>lsr</td><td>3</td><td>Cy</td><td></td></tr>\n"
              "<tr><td colspan=\"2\">Totals all Fleets</td><td>3</td><td>7</td></tr>\n</table>\n");
}

TEST_F(UserDataReportTest, CommandPagesAndHeader)
{
    AddFleet(2, "Optis;;opt;");
    doc->fleetLists.Parse("Mix,F0,B-A,Mixed;");
    struct Case {
        bool total;
        const char* list;
        const char* page;
        int tables;
    };
    // With neither a total nor a list the page is userdef, with one table per fleet. A total, or
    // the fleet list matched as "mix", writes tmprpt with a single table.
    const Case cases[] = {{false, "", "userdef", 2}, {true, "", "tmprpt", 1}, {false, "mix", "tmprpt", 1}};
    for (const Case& c : cases) {
        ReportArgs args;
        args.total = c.total;
        args.fleetList = c.list;
        args.userDataSettings = "1TTTTT";
        args.userDataHeader = "Crew survey";
        std::vector<std::string> pages;
        ASSERT_EQ(ReportUserData(*doc, args, &pages), kReportDone);
        ASSERT_EQ(pages, std::vector<std::string>{PagePath(c.page)});
        std::string page = ReadPage(c.page);
        EXPECT_EQ(htmlcheck::Count(page, "<table class=\"boat\">"), c.tables) << c.page;
        EXPECT_NE(page.find("<h2>Crew survey</h2>"), std::string::npos);
        EXPECT_TRUE(htmlcheck::TablesBalance(page));
    }
}

}  // namespace
