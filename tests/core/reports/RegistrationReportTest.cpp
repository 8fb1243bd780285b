// The registration list: its one-line and multi-row layouts under the option strings that
// change them, its filters and the command pages.

#include "HtmlCheck.h"
#include "ReportEventFixture.h"

#include "reports/RegistrationReport.h"

namespace {

// Fixture for the registration block: fleet 1 has the base "lsr", user field 0 is titled
// "Sponsor", and one boat fills every column that a layout can show.
class RegistrationReportTest : public ReportEventFixture {
protected:
    RegistrationReportTest()
    {
        // "lsr" is the text that the Fleet column shows in the all-fleets cases.
        AddFleet(1, "Lasers;;lsr;");
        // The field's name becomes the Sponsor heading, and the boat's "Acme" becomes its cell.
        doc->userFields[0].name = "Sponsor";
        doc->userFields[0].kind = 'I';
        doc->userFields[0].size = 10;
        // The sail "123,45" shows as "123<br>45" in one-line layouts and unchanged in multi-row
        // ones. The skippers "Ann Lee,Bo Kim" show only the first name on one line and both names,
        // split by <br>, in the spanned multi-row cell.
        AddBoat("123,45;Wave;A,Gold;Ann Lee,Bo Kim;YC;Laser;1 Main St\x06\x06Town;555-1;ann@x.org;Acme;");
    }
};

// Each case passes its option string straight to registrationBlock, so no stored string is read,
// and compares the whole table markup.
TEST_F(RegistrationReportTest, LayoutsFollowTheOptionString)
{
    struct Case {
        const char* name;
        const char* options;
        // 0 asks for all fleets, and those cases gain a leading Fleet column.
        int fleet;
        const char* heading;
        const char* row;
    };
    const Case cases[] = {
        {"one line, nothing optional", "B1..FFFFFFF.....FF0", 1, "<tr><th>Sail #</th><th>Skipper</th></tr>\n",
         "<tr><td>123<br>45</td><td>Ann Lee</td></tr>\n"},
        {"one line, all fleets, everything", "B1..TTTTTTT.....FF0", 0,
         "<tr><th>Fleet</th><th>Sail #</th><th>Rpt.<br>Group</th><th>Boat Name</th><th>Sponsor</th>"
         "<th>Skipper</th><th>From</th><th>Address</th><th>Phone<br>E-mail</th></tr>\n",
         "<tr><td>lsr</td><td>123<br>45</td><td>Gold</td><td><i>Wave</i></td><td>Acme</td><td>Ann Lee</td>"
         "<td>YC</td><td>1 Main St<br>Town</td><td>555-1<br>ann@x.org</td></tr>\n"},
        {"one line, e-mail only", "B1..FFFFFFT.....FF0", 1,
         "<tr><th>Sail #</th><th>Skipper</th><th>Phone<br>E-mail</th></tr>\n",
         "<tr><td>123<br>45</td><td>Ann Lee</td><td>ann@x.org</td></tr>\n"},
        {"multi row, everything", "B2..TTTTTTT.....FF0", 1,
         "<tr><th>Sail #</th><th rowspan=2>Skipper / Crew</th><th>Rpt. Group</th><th>From</th><th>Phone</th>"
         "<th rowspan=2>Mail / Home<br>Address</th></tr>\n<tr><th>Boat Name</th><th>Sponsor</th>"
         "<th colspan=2>E-mail</th></tr>\n",
         "<tr><td>123,45</td><td rowspan=2>Ann Lee<br>Bo Kim</td><td>Gold</td><td>YC</td><td>555-1</td>"
         "<td rowspan=2>1 Main St<br>Town</td></tr>\n<tr><td><i>Wave</i></td><td>Acme</td>"
         "<td colspan=2>ann@x.org</td></tr>\n"},
        {"multi row, e-mail only", "B2..FFFFFFT.....FF0", 1,
         "<tr><th>Sail #</th><th rowspan=2>Skipper / Crew</th><th>E-mail</th></tr>\n<tr><th></th></tr>\n",
         "<tr><td>123,45</td><td rowspan=2>Ann Lee<br>Bo Kim</td><td>ann@x.org</td></tr>\n<tr><td></td></tr>\n"},
        {"multi row, all fleets, user data without group, phone and e-mail", "B2..T....TT.....FF0", 0,
         "<tr><th>Fleet</th><th>Sail #</th><th rowspan=2>Skipper / Crew</th><th></th><th>Phone</th></tr>\n"
         "<tr><th></th><th></th><th>Sponsor</th><th>E-mail</th></tr>\n",
         "<tr><td>lsr</td><td>123,45</td><td rowspan=2>Ann Lee<br>Bo Kim</td><td></td><td>555-1</td></tr>\n"
         "<tr><td></td><td></td><td>Acme</td><td>ann@x.org</td></tr>\n"},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a lambda that never ran fails the count check rather than passing
        // by chance.
        int boats = -1;
        std::string text =
            Body([&](RptFile& w) { boats = registrationBlock(w, c.fleet, nullptr, nullptr, c.options); });
        EXPECT_EQ(boats, 1) << c.name;
        // Only the heading rows and data rows change between cases. The table, thead and tbody
        // wrapper stays fixed.
        EXPECT_EQ(text, std::string("<table class='boat'><thead>\n") + c.heading + "</thead><tbody>\n" + c.row +
                            "</tbody></table>\n")
            << c.name;
    }
}

// A start-divisions event adds a Start Division column. The stored string on slot 0 ends in '2',
// and then each boat gets its own tbody, alternating z0 and z1, with the second boat also marked
// "extra".
TEST_F(RegistrationReportTest, StartDivisionsAndExtraBoatsAndStripes)
{
    doc->control[0].eventType = kTypeStartDivisions;
    AddBoat("200;;a2;Bo;");
    // Slot 0's own string is what fleet 1 uses, because the call below passes no option string.
    SetOptions(0, 'a', "B1..FFFFFFF.....FF2");
    // Two boats are listed: the fixture's boat, whose division cell reads "UnDefined", and boat
    // 200, whose cell reads "1".
    std::string text = Body([&](RptFile& w) { EXPECT_EQ(registrationBlock(w, 1), 2); });
    EXPECT_EQ(text,
              "<table class='boat'><thead>\n"
              "<tr><th>Sail #</th><th>Start<br>Division</th><th>Skipper</th></tr>\n"
              "</thead><tbody class='z0'>\n<tr><td>123<br>45</td><td>UnDefined</td><td>Ann Lee</td></tr>\n"
              "</tbody><tbody class='z1 extra'>\n<tr><td>200</td><td>1</td><td>Bo</td></tr>\n"
              "</tbody></table>\n");
    // A fleet with its own name options keeps its own type.
    doc->control[1].flags |= kSlotOwnOptions;
    // With its own options flag set, fleet 1's one-design type wins over the event's
    // start-divisions type.
    doc->control[1].eventType = kTypeOneDesign;
    text = Body([&](RptFile& w) { registrationBlock(w, 1); });
    EXPECT_EQ(text.find("Division"), std::string::npos);
}

// The group and from filters match regardless of case and combine with AND. A combination that no
// boat meets gives 0 boats and no output.
TEST_F(RegistrationReportTest, GroupAndFromFiltersIgnoreCase)
{
    // The second boat is in group "Silver" from "Other YC". The fixture's boat is in "Gold" from
    // "YC".
    AddBoat("7;;A,Silver;Cy;Other YC;");
    struct Case {
        const char* group;
        const char* from;
        int boats;
    };
    // "gold" with "Other YC" gives 0 because each boat meets only one of the two filters.
    const Case cases[] = {{nullptr, nullptr, 2},    {"gold", nullptr, 1},    {"SILVER", nullptr, 1},
                          {nullptr, "other yc", 1}, {"gold", "Other YC", 0}, {"bronze", nullptr, 0}};
    for (const Case& c : cases) {
        int boats = -1;
        std::string text = Body([&](RptFile& w) { boats = registrationBlock(w, 1, c.group, c.from); });
        EXPECT_EQ(boats, c.boats);
        if (c.boats == 0) {
            // When no boat passes, not even an empty table is written.
            EXPECT_EQ(text, "");  // no table at all
        }
        // Checked for every case, including the empty text.
        EXPECT_TRUE(htmlcheck::TablesBalance(text, true));
    }
}

// How a user field's kind and size shape its cells.
TEST_F(RegistrationReportTest, UserFieldCellsByKind)
{
    struct Case {
        char kind;
        int size;
        const char* value;
        const char* expected;
    };
    // 'B' and 'R' write one checkbox or radio per size, checked where the value's character is
    // 'T', so an empty value leaves all of them unchecked. 'S' writes size underscores and ignores
    // the value. 'I', 'N' and a blank kind write the value as it stands.
    const Case cases[] = {
        {'B', 3, "TFT",
         "<td><input type=checkbox checked></td><td><input type=checkbox></td>"
         "<td><input type=checkbox checked></td>"},
        {'R', 2, "FT", "<td><input type=radio></td><td><input type=radio checked></td>"},
        {'B', 2, "", "<td><input type=checkbox></td><td><input type=checkbox></td>"},
        {'S', 4, "x", "<td>____</td>"},
        {'I', 5, "text", "<td>text</td>"},
        {'N', 2, "42", "<td>42</td>"},
        {' ', 0, "v", "<td>v</td>"},
    };
    for (const Case& c : cases) {
        // The same field 2 is overwritten on each pass, so no case depends on an earlier one.
        doc->userFields[2].kind = c.kind;
        doc->userFields[2].size = c.size;
        EXPECT_EQ(Body([&](RptFile& w) { userFieldCells(w, 2, c.value); }), c.expected) << c.kind;
    }
}

// ReportRegistration writes one page, "tmprpt", in one of three modes: one section per active
// fleet, one total table, or the fleets of a named list in the list's order.
TEST_F(RegistrationReportTest, CommandPagesByFleetByListAndTotal)
{
    AddFleet(2, "Optis;;opt;");
    // Inactive, so it is left out by fleet but still appears when the list names it.
    AddFleet(3, "Stars;;str;", false);
    AddBoat("300;;B;Di;");
    AddBoat("400;;C;Ed;");
    // The list "Dinghies" has the heading "Dinghy fleets". The expected order below shows that it
    // lists Stars, then Optis, then Lasers.
    doc->fleetLists.Parse("Dinghies,F1,CB-A,Dinghy fleets;");
    struct Case {
        ReportArgs args;
        std::vector<std::string> sections;  // fleet headings in page order
        std::vector<std::string> sails;
    };
    // Default-constructed arguments mean one section per fleet.
    ReportArgs byFleet, total, byList;
    total.total = true;
    // Given in lower case, yet it finds "Dinghies".
    byList.fleetList = "dinghies";
    // The total case has no h3 headings at all. The list case puts the sails in the list's order,
    // 400 before 300 before 123.
    const Case cases[] = {
        {byFleet, {"lsr", "opt"}, {"123", "300"}},
        {total, {}, {"123", "300"}},
        {byList, {"str", "opt", "lsr"}, {"400", "300", "123"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pages;
        ASSERT_EQ(ReportRegistration(*doc, c.args, &pages), kReportDone);
        ASSERT_EQ(pages, std::vector<std::string>{PagePath("tmprpt")});
        std::string page = ReadPage("tmprpt");
        EXPECT_TRUE(htmlcheck::TablesBalance(page, true));
        size_t at = 0;
        for (const std::string& s : c.sections) {
            // Each search starts where the last one matched, so this checks both that the headings
            // are present and that they come in order.
            at = page.find("<h3 id='" + s + "'>", at);
            EXPECT_NE(at, std::string::npos) << s;
        }
        // An exact count, so no extra sections appear, such as Stars in the by-fleet case.
        EXPECT_EQ(htmlcheck::Count(page, "<h3"), static_cast<int>(c.sections.size()));
        at = 0;
        for (const std::string& s : c.sails) {
            at = page.find("<td>" + s, at);
            EXPECT_NE(at, std::string::npos) << s;
        }
    }
    // The page now holds the last case, the list, whose h2 is the list's heading.
    EXPECT_NE(ReadPage("tmprpt").find("<h2>Dinghy fleets </h2>"), std::string::npos);
    ReportArgs unknown;
    unknown.fleetList = "Keelboats";
    // An unknown list name is rejected before any page list is needed, so nullptr is passed.
    EXPECT_EQ(ReportRegistration(*doc, unknown, nullptr), kReportBadArgument);
}

}  // namespace
