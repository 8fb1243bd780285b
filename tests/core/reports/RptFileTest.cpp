// The report writer: page lifecycle, template file, report page list, update notices,
// tables and cells.

#include "HtmlCheck.h"
#include "ReportEventFixture.h"

#include "reports/DefaultTemplate.h"
#include "reports/RegistrationReport.h"
#include "reports/RptFile.h"

#include <filesystem>

namespace {

// Records every hint a document sends to its observers, in order.
class HintRecorder : public DocumentObserver {
public:
    void OnDocumentUpdate(Document*, int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

class RptFileTest : public ReportEventFixture {
protected:
    // Replaces the template file in the event folder, which is where openReport looks for it.
    void WriteTemplate(const std::string& text) { ASSERT_TRUE(WriteFileAtomically(folder + "/wendax.htm", text)); }
};

TEST_F(RptFileTest, MissingTemplateIsWrittenFromTheDefault)
{
    // openReport writes the default template when none exists. It names the page after the report:
    // the path comes from PagePath and the title is the name as given.
    RptFile w(*doc);
    ASSERT_TRUE(w.openReport("checkin"));
    std::string tpl;
    ASSERT_TRUE(ReadWholeFile(folder + "/wendax.htm", tpl));
    EXPECT_EQ(tpl, kDefaultTemplate);
    EXPECT_EQ(w.path(), PagePath("checkin"));
    EXPECT_EQ(w.title(), "checkin");
    w.writeHead(0, 0);
    w.writeTail();
    ASSERT_TRUE(w.close());
    // A user's edited template is kept and used from then on.
    WriteTemplate("#TITLE#\r\n#MAIN#\r\n");
    RptFile again(*doc);
    ASSERT_TRUE(again.openReport("checkin"));
    again.writeHead(0, 0);
    again.write("x\n");
    again.writeTail();
    ASSERT_TRUE(again.close());
    // Text written with LF reaches the page file with CR LF.
    EXPECT_EQ(ReadPage("checkin"), "<title>checkin</title>\r\nx\r\n");
}

TEST_F(RptFileTest, DefaultPageHasHeaderWithoutLogoAndFooterWithTheDate)
{
    RptFile w(*doc);
    ASSERT_TRUE(w.openReport("tmprpt"));
    w.writeHead(0, 1);  // registration kind: the default logo option is 'F'
    w.write("<p>body</p>\n");
    w.writeTail();
    ASSERT_TRUE(w.close());
    std::string page = ReadPage("tmprpt");
    EXPECT_NE(page.find("<body><div class=\"header\">\r\n<h1>Spring Regatta</h1>\r\n<h2>Lake Club</h2>\r\n\r\n"
                        "<!--#FLEET#-->\r\n</div>\r\n\r\n<p>body</p>\r\n\r\n"
                        "<!--<script src=\"tableUtil.js\">sortable</script>-->\r\n"),
              std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_EQ(page.find("<h6>"), std::string::npos);
    EXPECT_NE(page.find(" &nbsp; - &nbsp; Fri Jun  7 14:05:09 2024</div>\r\n</body></html>\r\n"), std::string::npos);
    // Every LF in the file is part of a CR LF pair.
    EXPECT_EQ(htmlcheck::Count(page, "\n"), htmlcheck::Count(page, "\r\n"));
}

TEST_F(RptFileTest, LogoFollowsTheKindsOptionsOfTheCurrentFleet)
{
    AddFleet(1, "Lasers;;laser;");
    // As the cases show, the options stored under 'a' govern kind 1 and those under 'c' govern
    // kind 3. Position sixteen holds 'B' in the first and 'T' in the second.
    SetOptions(0, 'a', "B1..FFFFFFF.....BF0");
    SetOptions(0, 'c', "S2.F.FFF........TF2");
    struct Case {
        int fleet;
        int kind;
        const char* expected;  // "" for no logo line
    };
    const Case cases[] = {
        {1, 1, " <img src=\"laser.gif\" />\n"},   // 'B': the fleet's own logo
        {0, 1, " <img src=\"spring.gif\" />\n"},  // 'B' for the event: the event's
        {1, 3, " <img src=\"spring.gif\" />\n"},  // 'T': the event's logo
        {1, 2, ""},                               // race default: 'F'
        {1, 0, ""},
    };
    for (const Case& c : cases) {
        std::string text = Body([&](RptFile& w) { w.writeHead(c.fleet, c.kind); });
        bool has = text.find("<img") != std::string::npos;
        EXPECT_EQ(has, *c.expected != 0) << c.fleet << " " << c.kind;
        if (*c.expected) { EXPECT_NE(text.find(c.expected), std::string::npos) << text; }
    }
}

TEST_F(RptFileTest, FleetSectionOfTheTemplateRepeatsPerFleet)
{
    // The head stops at the FLEET line, since #FLEET# stands on its own line here.
    WriteTemplate("<html>\r\n#FLEET#\r\n#HEADER3#\r\n#HEADER4#\r\n#MAIN#\r\n#FOOTER1#\r\n</html>\r\n");
    AddFleet(1, "Alpha;a2;al;fa");
    AddFleet(2, "Beta;;be;fb");
    AddFleet(3, "Gamma;g2;;fc");
    std::string text = Body([&](RptFile& w) {
        w.writeHead(0, 0);
        for (int f = 1; f <= 3; ++f) {
            // Each writeFleetSection rewinds the template to the section and writes it with that
            // fleet's titles, so Beta has no h4 and Gamma no id.
            w.writeFleetSection(f, 0);
            w.write("body\n");
        }
        // The tail's FOOTER1 line still uses the last fleet, Gamma, so fc appears.
        w.writeTail();
    });
    EXPECT_EQ(text,
              "<html>\n"
              "<h3 id='al'>Alpha</h3>\n<h4>a2</h4>\nbody\n"
              "<h3 id='be'>Beta</h3>\nbody\n"
              "<h3>Gamma</h3>\n<h4>g2</h4>\nbody\n"
              "<h4>fc</h4>\n</html>\n");
}

TEST_F(RptFileTest, WithoutFleetSectionEachFleetGetsItsHeaderAndRewindRemovesIt)
{
    AddFleet(1, "Alpha;a2;al;");
    AddFleet(2, ";;be;");
    // Without writeHead the template is not used, so writeFleetSection writes the fleet headings
    // itself.
    std::string text = Body([&](RptFile& w) {
        w.writeFleetSection(1, 0);
        w.write("rows\n");
        w.writeFleetSection(2, 0);
        w.write("none\n");
        // The rewind drops the second fleet's section and its text; fleet 2 has empty titles
        // anyway.
        w.rewindToMark();
        // The level-2 heading stays; the level-3 heading and the text after it are what the next
        // rewind removes.
        w.writeHeading(2, "Title");
        w.writeHeading(3, "Race 1", "<small>x</small>", "r1");
        w.write("gone\n");
        w.rewindToMark();
        w.pageBreak();
        // Fleet 1 has an empty footer field, so this line writes nothing.
        w.writeFooterLine(doc->control[1].title.get());
    });
    EXPECT_EQ(text, "<h3 id='al'>Alpha</h3>\n<h4>a2</h4>\nrows\n<h2>Title </h2>\n<hr class=\"page\">\n");
}

TEST_F(RptFileTest, TemplateWithoutMainLeavesTheBodyAfterItAndNoTail)
{
    WriteTemplate("a\r\nb\r\n");
    std::string text = Body([&](RptFile& w) {
        w.writeHead(0, 0);
        w.write("body\n");
        w.writeTail();
    });
    // Without #MAIN#, the head writes the whole template and the body lands after it.
    EXPECT_EQ(text, "a\nb\nbody\n");
}

TEST_F(RptFileTest, PageListKeepsOneEntryPerPathAndAnnouncesTheCurrentIndex)
{
    HintRecorder views;
    doc->AddObserver(&views);
    // ALPHA finds alpha's entry, so the path match ignores case and the list keeps two entries.
    for (const char* name : {"alpha", "beta", "ALPHA"}) {
        RptFile w(*doc);
        ASSERT_TRUE(w.openReport(name));
        w.writeHead(0, 0);
        w.writeTail();
        EXPECT_TRUE(w.close());
    }
    ASSERT_EQ(doc->reportPages.GetCount(), 2);
    EXPECT_EQ(doc->reportPages.GetStr(0), PagePath("alpha"));
    EXPECT_EQ(doc->reportPages.GetStr(1), PagePath("beta"));
    EXPECT_EQ(doc->reportIndex, 0);
    // One hint per closed page, carrying the index that became current.
    EXPECT_EQ(views.hints, (std::vector<int>{0, 1, 0}));
    doc->RemoveObserver(&views);
}

TEST_F(RptFileTest, DiscardDropsThePageFileAndItsEntry)
{
    HintRecorder views;
    doc->AddObserver(&views);
    for (const char* name : {"one", "two"}) {
        RptFile w(*doc);
        ASSERT_TRUE(w.openReport(name));
        ASSERT_TRUE(w.close());
    }
    {
        RptFile w(*doc);
        ASSERT_TRUE(w.openReport("two"));  // an existing page being rewritten
        w.write("x");
        // discard deletes the file and removes its entry; the current index moves to the remaining
        // page 0.
        w.discard();
        EXPECT_FALSE(w.IsOpen());
    }
    EXPECT_FALSE(FileExists(PagePath("two")));
    ASSERT_EQ(doc->reportPages.GetCount(), 1);
    EXPECT_EQ(doc->reportIndex, 0);
    {
        RptFile w(*doc);
        ASSERT_TRUE(w.openReport("one"));
        w.discard();
    }
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    EXPECT_EQ(doc->reportIndex, -1);
    // Opening a page sends no hint; only close and discard announce, and -1 is sent once the list
    // is empty.
    EXPECT_EQ(views.hints, (std::vector<int>{0, 1, 0, -1}));
    doc->RemoveObserver(&views);
}

TEST_F(RptFileTest, DiscardingTheFirstOfSeveralPagesKeepsAValidCurrentPage)
{
    for (const char* name : {"one", "two"}) {
        RptFile w(*doc);
        ASSERT_TRUE(w.openReport(name));
        ASSERT_TRUE(w.close());
    }
    RptFile w(*doc);
    ASSERT_TRUE(w.openReport("one"));
    // Removing entry 0 shifts "two" down to index 0, and the current index stays in range.
    w.discard();
    ASSERT_EQ(doc->reportPages.GetCount(), 1);
    EXPECT_EQ(doc->reportIndex, 0);
}

TEST_F(RptFileTest, TotalRegistrationTwiceLeavesOnePageAndOneEntry)
{
    AddFleet(1, "Alpha;;al;");
    AddBoat("12;Wave;A;Ann;");
    std::vector<std::string> pages;
    ReportArgs args;
    args.total = true;
    ASSERT_EQ(ReportRegistration(*doc, args, &pages), kReportDone);
    ASSERT_EQ(ReportRegistration(*doc, args, &pages), kReportDone);
    // Both runs write the same page path, so the entry is found rather than added again.
    EXPECT_EQ(pages, (std::vector<std::string>{PagePath("tmprpt"), PagePath("tmprpt")}));
    EXPECT_EQ(doc->reportPages.GetCount(), 1);
    int htm = 0;
    // Counts only the .htm files directly in the folder.
    for (const auto& e : std::filesystem::directory_iterator(folder)) htm += e.path().extension() == ".htm";
    EXPECT_EQ(htm, 2);  // the page and the template
}

TEST_F(RptFileTest, TemplateThatCannotBeWrittenStopsTheReport)
{
    // The event sits in a folder that does not exist, so the default template cannot be written.
    SetEventPath(folder + "/missing/regatta.evt");
    RptFile w(*doc);
    EXPECT_FALSE(w.openReport("tmprpt"));
    EXPECT_FALSE(w.IsOpen());
    // The failure is shown to the user once and nothing is entered in the list.
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    EXPECT_EQ(doc->reportIndex, -1);
    ReportArgs args;
    // The report as a whole returns kReportWriteFailed for the same cause.
    EXPECT_EQ(ReportRegistration(*doc, args, nullptr), kReportWriteFailed);
}

TEST_F(RptFileTest, PageThatCannotBeWrittenIsReportedAndLeavesTheList)
{
    std::filesystem::create_directory(PagePath("tmprpt"));  // a folder where the page should go
    RptFile w(*doc);
    // openReport succeeds and enters the page; only close finds that it cannot write.
    ASSERT_TRUE(w.openReport("tmprpt"));
    EXPECT_EQ(doc->reportPages.GetCount(), 1);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(prompter.messages.size(), 1u);
    // The failed page leaves the list, which empties it.
    EXPECT_EQ(doc->reportPages.GetCount(), 0);
    EXPECT_EQ(doc->reportIndex, -1);
}

TEST_F(RptFileTest, NamesFromDataStayInsideTheEventFolder)
{
    // Separators, parent steps, drive and absolute forms, and an empty name.
    const char* names[] = {"../escape", "..\\escape", "/etc/cron.d/x", "C:\\temp\\x", "a/b", "..", ""};
    for (const char* name : names) {
        RptFile w(*doc);
        ASSERT_TRUE(w.openReport(name)) << name;
        std::filesystem::path p(w.path());
        // Whatever the name, the page file is a direct child of the event folder, while the title
        // keeps the name as given.
        EXPECT_EQ(p.parent_path().string(), folder) << name;
        EXPECT_EQ(w.title(), name);
        ASSERT_TRUE(w.close());
        EXPECT_TRUE(FileExists(w.path()));
    }
    for (int i = 0; i < doc->reportPages.GetCount(); ++i)
        EXPECT_EQ(std::filesystem::path(doc->reportPages.GetStr(i)).parent_path().string(), folder);
    // Nothing was written one level above the folder.
    EXPECT_FALSE(FileExists(std::filesystem::path(folder).parent_path().string() + "/escape.htm"));
}

TEST_F(RptFileTest, TableStateAndGroupCounts)
{
    std::string text = Body([&](RptFile& w) {
        // A second openTable while a table is open fails and writes nothing. closeTable returns
        // the group count, or 0 when no table is open.
        EXPECT_TRUE(w.openTable());
        EXPECT_FALSE(w.openTable("x"));
        EXPECT_EQ(w.closeTable(), 0);
        EXPECT_EQ(w.closeTable(), 0);
        // The fallback table carries the classes tStart error, as the expected text shows.
        EXPECT_EQ(w.startGroup(), 1);  // no table open: a fallback table is opened
        // A second argument becomes an extra class on that group's tbody.
        EXPECT_EQ(w.startGroup(nullptr, "extra"), 2);
        EXPECT_EQ(w.closeTable(), 2);
    });
    EXPECT_EQ(text,
              "<table><thead>\n</thead></table>\n"
              "<table class='tStart error'><thead>\n</thead><tbody>\n</tbody><tbody class='extra'>\n"
              "</tbody></table>\n");
    EXPECT_TRUE(htmlcheck::TablesBalance(text));
}

TEST_F(RptFileTest, GroupClassesFollowPositionEighteen)
{
    // The third field feeds the group class. A lowercase first letter adds extra, and the text
    // after a comma gives a named class.
    SRecord gold("1;;A,Gold;"), extraGold("2;;a,Gold;"), plain("3;;B;");
    struct Case {
        char stripe;
        const SRecord* record;
        int groups;
        const char* last;  // the tbody tag of the last group
    };
    // Position 18 sets the group class. '0' gives no stripe class and '1' gives 'fixed' to the
    // second group. A digit n above 1 cycles z0 to z(n-1) from the first group, and 'G' or 'g'
    // uses the record's named class.
    const Case cases[] = {
        {'0', &gold, 1, "<tbody>\n"},
        {'1', &gold, 2, "<tbody class='fixed'>\n"},
        {'2', &gold, 2, "<tbody class='z1'>\n"},
        {'2', &gold, 3, "<tbody class='z0'>\n"},
        {'4', &gold, 4, "<tbody class='z3'>\n"},
        {'G', &gold, 1, "<tbody class='Gold'>\n"},
        {'g', &extraGold, 1, "<tbody class='Gold extra'>\n"},
        {'G', &plain, 1, "<tbody>\n"},
        {'0', &extraGold, 1, "<tbody class='extra'>\n"},
    };
    for (const Case& c : cases) {
        std::string options = "B1..FFFFFFF.....FF0";
        // Only position 18 changes between cases.
        options[18] = c.stripe;
        std::string text = Body([&](RptFile& w) {
            w.setOptions(options.c_str());
            w.openTable("boat");
            for (int i = 0; i < c.groups; ++i) w.startGroup(c.record, nullptr);
            w.closeTable();
        });
        size_t at = text.rfind("<tbody");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text.substr(at, text.find('\n', at) - at + 1), c.last) << c.stripe << c.groups;
    }
}

TEST_F(RptFileTest, ThreeLineStripesOverSevenGroups)
{
    std::string text = Body([&](RptFile& w) {
        w.setOptions("S2.F.FFF........FF3");
        w.openTable("series");
        for (int i = 0; i < 7; ++i) w.startGroup();
        w.closeTable();
        w.openTable("series");  // the next table starts again at z0
        w.startGroup();
        w.closeTable();
    });
    std::string stripes;
    for (size_t p = text.find("class='z"); p != std::string::npos; p = text.find("class='z", p + 1))
        stripes += text.substr(p + 7, 2) + " ";
    // Seven groups with stripe 3 wrap around twice, and the new table restarts at z0.
    EXPECT_EQ(stripes, "z0 z1 z2 z0 z1 z2 z0 z0 ");
    EXPECT_TRUE(htmlcheck::TablesBalance(text));
}

TEST_F(RptFileTest, TimeCells)
{
    RptFile w(*doc);
    // The value is seconds: 3725 is 1 h 2 min 5 s. Hours go past 24, so 90000 gives 25.
    EXPECT_EQ(w.timeCell("3725"), "<td>01:02:05</td>");
    EXPECT_EQ(w.timeCell("90000"), "<td>25:00:00</td>");
    EXPECT_EQ(w.timeCell(""), "<td></td>");
    EXPECT_EQ(w.timeCell(nullptr), "<td></td>");
    int previous = 4000;
    // A time below the previous one gets the warning class, and previous is set to this time.
    EXPECT_EQ(w.timeCell("3725", &previous), "<td class=warning>01:02:05</td>");
    EXPECT_EQ(previous, 3725);
    EXPECT_EQ(w.timeCell("3725", &previous), "<td>01:02:05</td>");
    EXPECT_EQ(w.timeText("59"), "00:00:59");
    EXPECT_EQ(w.timeText(""), "");
}

TEST_F(RptFileTest, DivisionCells)
{
    RptFile w(*doc);
    struct Case {
        const char* fleetField;
        const char* expected;
    };
    // Without division names, no digit gives UnDefined and 0 gives Invalid. A number n, read
    // before any comma, shows as n minus 1.
    const Case without[] = {
        {"A", "<td>UnDefined</td>"}, {"A0", "<td>Invalid</td>"}, {"A2,Gold", "<td>1</td>"},
        {"", "<td>UnDefined</td>"},  {"A1", "<td>0</td>"},
    };
    for (const Case& c : without) EXPECT_EQ(w.divisionCell(c.fleetField), c.expected) << c.fleetField;
    // Names are taken up to a comma; a division beyond the named ones still shows its number minus
    // 1.
    doc->divisionNames.Parse("Big Boats,over 30 ft;Small Boats;");
    const Case with[] = {{"A1", "<td>Big Boats</td>"}, {"A2", "<td>Small Boats</td>"}, {"A3", "<td>2</td>"}};
    for (const Case& c : with) EXPECT_EQ(w.divisionCell(c.fleetField), c.expected) << c.fleetField;
}

TEST_F(RptFileTest, EntrantTextAndExtraAttribute)
{
    SRecord boat("12;Wave;a;Ann Lee,Bob;Lake YC;"), noName("13;;A;Cy;");
    struct Case {
        const char* options;
        const SRecord* record;
        const char* skipper;
        const char* expected;
    };
    // The option strings differ at a few positions. Together the cases show four forms: the bare
    // fourth field; the italic name with a glyph after it; a given skipper in place of that field,
    // with the club after an @ glyph; and an empty name leaving just the fourth field.
    const Case cases[] = {
        {"S2.F.FFF........FF2", &boat, nullptr, "Ann Lee,Bob"},
        {"S2.F.TFF........FF2", &boat, nullptr, "<i>Wave</i> <span class=\"glyph\">&#171;&#187;</span> Ann Lee,Bob"},
        {"S2.F..FT........FF2", &boat, "Sub",
         "<i>Wave</i> <span class=\"glyph\">&#171;&#187;</span> Sub "
         "<span class=\"glyph\">@</span> Lake YC"},
        {"S2.F.TFF........FF2", &noName, nullptr, "Cy"},
    };
    for (const Case& c : cases) {
        RptFile w(*doc);
        w.setOptions(c.options);
        EXPECT_EQ(w.entrantText(*c.record, c.skipper), c.expected) << c.options;
    }
    // The extra attribute follows the lowercase letter in the third field.
    EXPECT_STREQ(RptFile::extraAttribute(boat), " class=\"extra\"");
    EXPECT_STREQ(RptFile::extraAttribute(noName), "");
}

}  // namespace
