// The properties report: the sections of the event's and a fleet's block and their rows.

#include "HtmlCheck.h"
#include "ReportEventFixture.h"

#include "reports/PropertiesReport.h"
#include "scoring/scoreTab.h"

namespace {

// Slot 1 gets base name lsr and slot 2 gets opt. The blocks label them Fleet A and Fleet B, and
// Block(0) is the event's own block.
class PropertiesReportTest : public ReportEventFixture {
protected:
    PropertiesReportTest()
    {
        AddFleet(1, "Lasers;;lsr;");
        AddFleet(2, "Optis;;opt;");
    }

    // Returns only the text that propertiesBlock writes for this slot, and checks table-tag
    // balance on every call, so each test also checks the HTML nesting.
    std::string Block(int fleet)
    {
        std::string text = Body([&](RptFile& w) { propertiesBlock(w, fleet); });
        EXPECT_TRUE(htmlcheck::TablesBalance(text, true));
        return text;
    }

    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// Slot 2 has no own-settings flags, so its block is just the heading and a table head with no
// body.
TEST_F(PropertiesReportTest, FleetWithoutOwnSettingsGivesHeadingAndEmptyTableHead)
{
    EXPECT_EQ(Block(2),
              "<h3>Fleet B = opt</h3><table class='main'><thead>\n"
              "<tr><th style='width:1em'>&nbsp;</th><th>Data Field</th>\n<th>Value</th><th>Translation</th></tr>\n"
              "</thead></table>\n");
}

// Until extended scoring is switched on, only the series row and its drop count appear. After
// that, the expected rows show method 0x11 split into a value of 1 and a flag of 1. The unlisted
// method 9 shows as invalid, and drops of -4 read as a maximum of 4 races scored. The race range
// and score[1]'s drop pattern follow the series rows. score[3] is given a method, yet no Alternate
// section appears.
TEST_F(PropertiesReportTest, ScoringRowsFollowExtendedScoring)
{
    std::string text = Block(0);
    EXPECT_TRUE(Has(text, "<h3>Event spring</h3>"));
    EXPECT_TRUE(Has(text,
                    "<tr><td></td><th>Series Scoring</th><td>0</td><td>Std. Low Point - A4</td></tr>\n"
                    "<tr><td></td><td>Race Scores Dropped</td><td>0</td></tr>"));
    EXPECT_FALSE(Has(text, "Qualification"));
    doc->SetOptionFlag(EventOption::ExtendedScoring, 'T');
    doc->control[0].score[0].method = 0x11;
    doc->control[0].score[2].method = 9;
    doc->control[0].score[2].drops = -4;
    doc->control[0].score[3].method = 2;
    doc->control[0].firstRace = 2;
    doc->control[0].lastRace = 6;
    doc->control[0].score[1].dropPattern = "0,0,1";
    text = Block(0);
    EXPECT_TRUE(Has(text,
                    "<tr><td></td><th>Qualification</th><td>1</td><td>Max Cuts</td></tr>\n"
                    "<tr><td></td><td></td><td> - Flags = 1</td><td>Series Registration Required</td></tr>\n"));
    EXPECT_TRUE(Has(text,
                    "<tr><td></td><td></td><td colspan=2> - Series Race Files = 2 thru 6</td></tr>"
                    "<tr><td></td><td>Drop Pattern</td><td colspan=2>0,0,1</td></tr>\n"));
    EXPECT_TRUE(Has(text,
                    "<tr><td></td><th>Sub-Series Scoring</th><td>9</td><td><b>Unknown - invalid value</b>"
                    "</td></tr>\n<tr><td></td><td>Max Races Scored</td><td>4</td></tr>"));
    EXPECT_FALSE(Has(text, "Alternate"));
}

// Each tie-break value maps to a rule name, with 0 shown as Not Used. While the CustomTieBreak
// option is off, the section's tbody carries class 'extra'. Setting the option to 'T' turns it
// into a plain tbody.
TEST_F(PropertiesReportTest, TieBreakRules)
{
    evtControl& s = doc->control[1];
    s.flags |= kSlotOwnTieBreak;
    s.tieBreak[0] = -2;
    s.tieBreak[1] = 3;
    s.tieBreak[2] = 0;
    std::string text = Block(1);
    EXPECT_TRUE(Has(text,
                    "<tbody class='extra'>\n<tr><th colspan=4>Tie Break Tab</th></tr>\n"
                    "<tr><td></td><td>First</td><td>-2</td><td># scored ahead All</td></tr>\n"
                    "<tr><td></td><td>Second</td><td>3</td><td>Last Race  </td></tr>\n"
                    "<tr><td></td><td>Third</td><td>0</td><td>Not Used  </td></tr>\n"));
    doc->SetOptionFlag(EventOption::CustomTieBreak, 'T');
    EXPECT_TRUE(Has(Block(1), "<tbody>\n<tr><th colspan=4>Tie Break Tab</th></tr>\n"));
}

// The record's ';' fields are, in order, registration, race, series and check-in controls. An
// empty field reads Not Used. In the registration string, each position that is not '.' after the
// first two gets a row with its zero-based index, and F values get class=drop. The trailing G at
// index 18 shows as its own Group Background row. The series string gets err, and the
// four-character check-in string still lists what it has.
TEST_F(PropertiesReportTest, ReportControlRowsAndOptionListing)
{
    evtControl& s = doc->control[1];
    s.flags |= kSlotOwnReport;
    s.reportControl = std::make_unique<SRecord>("B1..TFB.........TFG;;S7.F.FFF........FF2;C3");
    std::string text = Block(1);
    EXPECT_TRUE(
        Has(text,
            "<tr><td></td><th>Registration Reports</th><td>B1..TFB.........TFG</td><td>1 line format</td></tr>\n"
            "<tr><td colspan=2></td><td>[4] = T</td><td>User Defined</td></tr>\n"
            "<tr><td colspan=2></td><td>[5] = F</td><td class=drop>Boat Name</td></tr>\n"
            "<tr><td colspan=2></td><td>[6] = B</td><td>Group - Required</td></tr>\n"
            "<tr><td colspan=2></td><td>[16] = T</td><td>Header Logo</td></tr>\n"
            "<tr><td colspan=2></td><td>[17] = F</td><td class=drop>Background</td></tr>\n"
            "<tr><td colspan=3></td><td>Group Background</td></tr>\n"
            "<tr><td></td><th>Race Reports</th><td>Not Used</td></tr>\n"
            "<tr><td></td><th>Series Reports</th><td>S7.F.FFF........FF2</td><td>err</td></tr>\n"));
    // A string that ends early lists what it has.
    EXPECT_TRUE(Has(text, "<tr><td></td><th>Check-in List</th><td>C3</td><td>12 Col</td></tr>\n</tbody>"));
}

// Parsing makes a "name,alias" entry show as "name = alias". Entries fill two columns per row, so
// the odd third entry leaves a row with one cell. An empty group name shows struck through as
// Null. Setting ReportGroups to 'B' drops the 'extra' class from the groups section.
TEST_F(PropertiesReportTest, ListsInTwoColumns)
{
    doc->fromList.Parse("Lake YC;Bay SC,Bay Sailing;City YC;");
    std::string text = Block(0);
    EXPECT_TRUE(Has(text,
                    "<tbody class='extra'>\n<tr><th colspan=4>From Names Tab</th></tr>\n"
                    "<tr><td></td><td colspan=3>\n<table style='width:100%' role=presentation>\n"
                    "<tr><td style='width:50%'>Lake YC</td><td style='width:50%'>Bay SC = Bay Sailing</td></tr>\n"
                    "<tr><td style='width:50%'>City YC</td></tr></table>\n</td></tr>\n"));
    evtControl& s = doc->control[2];
    s.flags |= kSlotOwnGroups;
    s.groups = std::make_unique<SRecord>(",none;Gold,first;");
    doc->SetOptionFlag(EventOption::ReportGroups, 'B');
    EXPECT_TRUE(Has(Block(2),
                    "<tbody>\n<tr><th colspan=4>Report Group Names Tab</th></tr>\n"
                    "<tr><td></td><td colspan=3>\n<table style='width:100%' role=presentation>\n"
                    "<tr><td style='width:50%'><s>Null</s> = none</td>"
                    "<td style='width:50%'>Gold = first</td></tr>\n</table>\n</td></tr>\n"));
}

// The CustomScoreCode value 'B' shows at index 1 of the Control Types string, and RaceStatusColor
// 'T' sets the Display Control string. The division and user-field sections are left out while
// they hold no data, but the standard score codes heading is always present.
TEST_F(PropertiesReportTest, OptionalInformationOfTheEvent)
{
    doc->SetOptionFlag(EventOption::CustomScoreCode, 'B');
    doc->SetOptionFlag(EventOption::RaceStatusColor, 'T');
    doc->refFileName = "club.ref";
    std::string text = Block(0);
    EXPECT_TRUE(Has(text,
                    "<tr><th colspan=4>Optional Information Tab</th></tr>\n"
                    "<tr><td></td><td>Control Types</td><td colspan=2>FBFFFF..</td></tr>\n"
                    "<tr><td colspan=2></td><td>[1] = B</td><td>Custom Score Code + Fleet </td></tr>\n"
                    "<tr><td></td><td>Optional Fields</td><td colspan=2>X.T.TTTTTTT.... </td></tr>\n"
                    "<tr><td colspan=2></td><td>[2] = T</td><td>Finish Time</td></tr>\n"));
    EXPECT_TRUE(Has(text,
                    "<tr><td colspan=2></td><td>[10] = T</td><td>fld10</td></tr>\n"
                    "<tr><td></td><td>Reference File Name</td><td colspan=2>club.ref</td></tr>\n"
                    "<tr><td></td><td>Display Control</td><td>T...</td></tr>\n"
                    "<tr><td colspan=3></td><td>Race Status Color</td></tr>\n"));
    EXPECT_FALSE(Has(text, "Start Division Names Tab"));
    EXPECT_FALSE(Has(text, "User Defined Data Tab"));
    EXPECT_TRUE(Has(text, "<tr><th colspan=4>Standard Score Codes</th></tr>\n"));
}

// Event type 16 names Portsmouth, while 5 is shown as invalid. The name option "T" gives two
// description rows. Score-code flags print in hex, so flags of 5 read as 0x5 with two flag names.
TEST_F(PropertiesReportTest, NameOptionsUserFieldsAndScoreCodes)
{
    evtControl& s = doc->control[1];
    s.flags |= kSlotOwnOptions | kSlotOwnCodes;
    s.eventType = 16;
    s.nameOptions = "T";
    s.scoreCodes = std::make_unique<scoreTab>();
    ScoreCode code;
    // The code field is a fixed char array, and snprintf copies "RDG" into it with truncation and
    // a terminating null.
    std::snprintf(code.code, sizeof code.code, "%s", "RDG");
    code.name = "Redress";
    code.formula = "A";
    code.flags = 5;
    s.scoreCodes->Add(code);
    std::string text = Block(1);
    EXPECT_TRUE(Has(text,
                    "<tr><td></td><th>Event Type</th><td>16</td><td>Portsmouth</td></tr>\n"
                    "<tr><td></td><td>Flags:</td><td>T</td><td>Allow 'extra' Registration</td></tr>\n"
                    "<tr><td></td><td></td><td></td><td>Lines on a top n report</td></tr>\n"));
    EXPECT_TRUE(Has(text,
                    "<tbody class='extra'>\n<tr><th colspan=4>Score Code Tab</th></tr>\n"
                    "<tr><td></td><td>RDG</td><td>A</td><td>Redress</td></tr>\n"
                    "<tr><td></td><td></td><td> - Flags = 0x5</td><td>Not Entered Hold Place </td></tr>"));
    s.eventType = 5;
    EXPECT_TRUE(Has(Block(1), "<td>5</td><td><b>Unknown - invalid value</b></td>"));

    // Filling one user field is enough to make the User Defined Data section appear in the event's
    // block, with kind and size joined as "N 3".
    doc->userFields[1].name = "Age";
    doc->userFields[1].kind = 'N';
    doc->userFields[1].size = 3;
    EXPECT_TRUE(Has(Block(0),
                    "<tr><th colspan=4>User Defined Data Tab</th></tr>\n"
                    "<tr><td></td><td>Age</td><td>N 3</td><td>Number</td></tr>\n"));
}

// The record holds the code, then the common name, then a list of five numbers. The first number
// fills the D-PN column and the remaining four fill the wind ranges. The event block then embeds
// the same table under Local Portsmouth Information.
TEST_F(PropertiesReportTest, PortsmouthTable)
{
    doc->portsmouth.Add(new SRecord("111;Laser;1100,1090,1100,1110,1120;"));
    std::string text = Body([&](RptFile& w) { portsmouthTable(w); });
    EXPECT_EQ(text,
              "<h4>Local Portsmouth Handicap Table</h4><table class=main><thead>\n"
              "<tr><th>Common Name</th><th>Napy</th><th>D-PN</th><th colspan=4>Wind HC For Handicap Range</th></tr>\n"
              "<tr><th></th><th>code</th><th></th><th>0-1</th><th>2-3</th><th>4</th><th>5-9</th></tr>\n"
              "</thead><tbody>\n<tr><td>Laser</td><td>111</td><td>1100</td><td>1090</td><td>1100</td><td>1110</td>"
              "<td>1120</td></tr>\n</tbody></table>\n");
    EXPECT_TRUE(Has(Block(0),
                    "<tr><th colspan=4>Local Portsmouth Information</th></tr>\n"
                    "<tr><td></td><td colspan=3>\n<h4>Local Portsmouth Handicap Table</h4>"));
}

// Fleet B is made inactive, so the fleet pass skips it. Passing true adds the active fleets'
// blocks, each under a heading whose id is the fleet's base name. Passing false writes only the
// event block. The pages vector collects the written paths in call order, and nullptr is accepted
// when no list is wanted.
TEST_F(PropertiesReportTest, CommandPages)
{
    doc->control[2].flags &= ~kSlotActive;
    std::vector<std::string> pages;
    ASSERT_EQ(ReportProperties(*doc, true, &pages), kReportDone);
    ASSERT_EQ(ReportPortsmouth(*doc, &pages), kReportDone);
    EXPECT_EQ(pages, (std::vector<std::string>{PagePath("rpt_prop"), PagePath("PortsMouth")}));
    std::string page = ReadPage("rpt_prop");
    EXPECT_TRUE(htmlcheck::TablesBalance(page, true));
    EXPECT_TRUE(Has(page, "<h4>Fleet Properties Report</h4><h3>Event spring</h3>"));
    EXPECT_TRUE(Has(page, "<h3 id='lsr'>Lasers</h3>\r\n<h3>Fleet A = lsr</h3>"));
    EXPECT_FALSE(Has(page, "Fleet B"));
    ASSERT_EQ(ReportProperties(*doc, false, nullptr), kReportDone);
    EXPECT_FALSE(Has(ReadPage("rpt_prop"), "Fleet A"));
    EXPECT_TRUE(htmlcheck::TablesBalance(ReadPage("PortsMouth"), true));
}

}  // namespace
