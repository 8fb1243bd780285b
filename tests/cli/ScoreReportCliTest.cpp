// Every series, race, index and combined report command of wendax-cli, run on a copy of
// the demo regatta: the pages it prints, their files, and tables that open and close.

#include "TempDir.h"
#include "HtmlCheck.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// status starts at -1, so a result that was never filled in never reads as success.
struct CliResult {
    int status = -1;
    std::vector<std::string> pages;
    std::string err;
};

// Runs the CLI binary on a fresh copy of the demo event for each test.
class DemoCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
            fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
    }

    // Each line of standard output becomes one entry of pages. Those lines are the full paths of
    // the written files.
    CliResult Cli(const std::vector<std::string>& args)
    {
        std::vector<std::string> command{WENDAX_CLI_PATH, "demo.evt"};
        command.insert(command.end(), args.begin(), args.end());
        CliResult r;
        r.status = RunProgram(command, dir.Path(), dir.File("cli.out"), dir.File("cli.err"));
        std::istringstream out(ReadAll(dir.File("cli.out")));
        for (std::string line; std::getline(out, line);) r.pages.push_back(line);
        r.err = ReadAll(dir.File("cli.err"));
        return r;
    }

    // A page's text with its CR LF line ends read as "\n".
    std::string Page(const std::string& name) const
    {
        // Carriage returns are dropped, so the expected text can be written with "\n" alone.
        std::string text = ReadAll(dir.File(name)), out;
        for (char c : text)
            if (c != '\r') out += c;
        return out;
    }

    TempDir dir;
};

TEST_F(DemoCliTest, EveryCommandWritesItsPagesInOrderWithBalancedTables)
{
    // Each command with the pages it must print, in order. With --active CA the pages still come
    // in fleet order, laser before keel, and a lowercase fleet letter is accepted. group --name
    // writes its page under the name as typed, while combined --name uses the stored list's
    // spelling.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> pages;
    } cases[] = {
        {{"series"}, {"laser.htm", "pyhcp.htm", "keel.htm"}},
        {{"series", "--fleet", "b"}, {"pyhcp.htm"}},
        {{"series", "--active", "CA"}, {"laser.htm", "keel.htm"}},
        {{"top"}, {"demo_sum.htm"}},
        {{"starts"}, {"demo_Start.htm"}},
        {{"group"}, {"Junior.htm", "Master.htm"}},
        {{"group", "--name", "junior"}, {"junior.htm"}},
        {{"from"}, {"Bayview YC.htm", "Harbor SC.htm", "Lakeside YC.htm"}},
        {{"from", "--name", "Harbor SC"}, {"Harbor SC.htm"}},
        {{"subseries", "--race", "2"}, {"laser_S02.htm", "pyhcp_S02.htm", "keel_S02.htm"}},
        {{"index"}, {"demo_ix.htm"}},
        {{"combined"}, {"demo.htm"}},
        {{"combined", "--name", "Dinghies"}, {"Dinghies.htm"}},
        {{"race-summary", "--race", "1"}, {"summary_01.htm"}},
        {{"race-fleet", "--race", "3"}, {"laser_03.htm", "pyhcp_03.htm", "keel_03.htm"}},
        {{"race-top", "--race", "6"}, {"racetop_06.htm"}},
        {{"registration"}, {"tmprpt.htm"}},
        {{"registration", "--total"}, {"tmprpt.htm"}},
        {{"registration", "--name", "Dinghies"}, {"tmprpt.htm"}},
        {{"checkin"}, {"checkin.htm"}},
        {{"checkin", "--total"}, {"checkin.htm"}},
        {{"checkin", "--name", "Dinghies"}, {"checkin.htm"}},
        {{"userdata"}, {"userdef.htm"}},
        {{"userdata", "--total"}, {"tmprpt.htm"}},
        {{"userdata", "--name", "Dinghies", "--settings", "2TFTFT", "--header", "Entries"}, {"tmprpt.htm"}},
        {{"properties"}, {"rpt_prop.htm"}},
        {{"properties", "--total"}, {"rpt_prop.htm"}},
        {{"portsmouth"}, {"PortsMouth.htm"}},
    };
    // For each command: exit status 0, exactly the listed pages in order, and every page a
    // complete document.
    for (const Case& c : cases) {
        std::string label;
        for (const auto& a : c.args) label += a + " ";
        // SCOPED_TRACE adds the command line to any failure reported inside the loop.
        SCOPED_TRACE(label);
        CliResult r = Cli(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> expected;
        for (const auto& p : c.pages) expected.push_back(dir.File(p));
        EXPECT_EQ(r.pages, expected);
        for (const auto& p : c.pages) {
            SCOPED_TRACE(p);
            std::string html = Page(p);
            ASSERT_FALSE(html.empty());
            int tables = 0;
            // A TagBalance of 0 means as many closing tags as opening ones. tables receives the
            // number of tables found.
            EXPECT_EQ(htmlcheck::TagBalance(html, "table", &tables), 0);
            EXPECT_EQ(htmlcheck::TagBalance(html, "tbody"), 0);
            EXPECT_TRUE(htmlcheck::TablesBalance(html));
            // Every page carries at least one table.
            EXPECT_GT(tables, 0);
            // The closing tags show the page was written to its end.
            EXPECT_NE(html.find("</body></html>"), std::string::npos);
        }
    }
}

TEST_F(DemoCliTest, SeriesPagesRankTheFleetAndShowHandicapAndDivisionColumns)
{
    // One series run writes every fleet page checked below.
    ASSERT_EQ(Cli({"series"}).status, 0);
    std::string laser = Page("laser.htm");
    // The series headings and tables use single-quoted attributes, unlike the index and combined
    // pages.
    EXPECT_NE(laser.find("<h3 id='laser'>Laser Standard</h3>"), std::string::npos);
    EXPECT_NE(laser.find("<table class='series sortable'>"), std::string::npos);
    EXPECT_NE(laser.find("<th>R1</th>"), std::string::npos);
    // The demo's one discard marks its dropped score with class "drop".
    EXPECT_NE(laser.find("class=\"drop\""), std::string::npos) << "one discard";
    EXPECT_NE(Page("keel.htm").find("<th>Start<br>Division</th>"), std::string::npos);
    EXPECT_EQ(Page("pyhcp.htm").find("Corrected position Record Missing"), std::string::npos)
        << "the demo races carry their computed records";
}

TEST_F(DemoCliTest, RaceByFleetPagesShowCorrectedTimesAndDivisions)
{
    ASSERT_EQ(Cli({"race-fleet", "--race", "1"}).status, 0);
    EXPECT_NE(Page("pyhcp_01.htm").find("<th>Corrected</th><th>Boat Type</th>"), std::string::npos);
    EXPECT_NE(Page("keel_01.htm").find("<h5>Starting Divisions = Over 30 ft + Under 30 ft</h5>"), std::string::npos);
}

TEST_F(DemoCliTest, IndexAndCombinedPagesLinkTheFleets)
{
    ASSERT_EQ(Cli({"index"}).status, 0);
    std::string index = Page("demo_ix.htm");
    // The exact text, with its newline and two-space indent, depends on Page having removed the
    // CR.
    EXPECT_NE(index.find("<tr><td><a href=\"laser.htm\">Laser Standard</a></td>\n  <td>11 Boats Registered</td></tr>"),
              std::string::npos)
        << index;

    // The lowercase list name finds the stored list, and the page is named Dinghies.htm after it.
    ASSERT_EQ(Cli({"combined", "--name", "dinghies"}).status, 0);
    std::string combined = Page("Dinghies.htm");
    EXPECT_NE(combined.find("<h2>All dinghy fleets </h2>"), std::string::npos);
    EXPECT_NE(combined.find("<a href=\"#laser\">Laser Standard</a>"), std::string::npos);
    EXPECT_EQ(htmlcheck::TagBalance(combined, "table"), 0);
    size_t breaks = 0;
    // Counting starts at the first page-break rule and then takes every later "<hr class", so 2
    // means that rule and one more after it.
    for (size_t p = combined.find("<hr class=\"page\">"); p != std::string::npos; p = combined.find("<hr class", p + 1))
        ++breaks;
    EXPECT_EQ(breaks, 2u);
    // The keel fleet is not in the Dinghies list, so its section anchor is absent.
    EXPECT_EQ(combined.find("id='keel'"), std::string::npos);
}

TEST_F(DemoCliTest, SubSeriesStoresEachFleetsOrderInTheRace)
{
    // --active A limits the stored order to fleet A.
    ASSERT_EQ(Cli({"subseries", "--race", "2", "--active", "A"}).status, 0);
    // The race file gains a series control record only for the fleet that was done.
    std::string race = ReadAll(dir.File("demo.r02"));
    EXPECT_NE(race.find("ConTrol;A;Series;"), std::string::npos);
    EXPECT_EQ(race.find("ConTrol;B;Series;"), std::string::npos);
}

TEST_F(DemoCliTest, UsageAndWriteFailuresGiveTheirExitCodes)
{
    // Exit status 2 for a usage error: no --race, an unknown list, or a fleet letter the event
    // lacks.
    EXPECT_EQ(Cli({"race-summary"}).status, 2) << "missing --race";
    EXPECT_EQ(Cli({"combined", "--name", "NoSuchList"}).status, 2);
    EXPECT_EQ(Cli({"series", "--fleet", "Q"}).status, 2);
    // A folder standing where a page should go: that page cannot be written.
    fs::create_directory(dir.File("pyhcp.htm"));
    CliResult r = Cli({"series"});
    EXPECT_EQ(r.status, 1);
    // The run stops at the failure. laser.htm is printed, and neither pyhcp.htm nor keel.htm is.
    EXPECT_EQ(r.pages, std::vector<std::string>{dir.File("laser.htm")});
    EXPECT_NE(r.err.find("wendax: "), std::string::npos);
}

}  // namespace
