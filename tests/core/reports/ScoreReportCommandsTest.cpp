// The series, race, index and combined report commands on a copy of the demo regatta,
// run in process: pages, the report page list, the fleets' has-reports flag, removed
// fleet headings and the sub-series order written into the race.

#include "TempDir.h"
#include "HtmlCheck.h"

#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "race/CRaceDoc.h"
#include "reports/ScoreReportCommands.h"
#include "scoring/RaceDocCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, so doc goes before the temporary folder that holds its
// files.
class ScoreReportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copies every demo file into the temporary folder, so the commands write pages and race
        // files there and the resources stay untouched.
        for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
            fs::copy_file(entry.path(), fs::path(folder.Path()) / entry.path().filename());
        // ASSERT stops the test at once if the copied event cannot be read, since every test works
        // on that document.
        ASSERT_TRUE(doc.ReadFile(folder.File("demo.evt")));
    }

    // Carriage returns are dropped so the expectations can use '\n' alone, whatever line endings
    // the page was written with.
    std::string Text(const std::string& page)
    {
        std::string text, out;
        ReadWholeFile(folder.File(page), text);
        for (char c : text)
            if (c != '\r') out += c;
        return out;
    }

    // Turns bare page names into full paths in the temporary folder, the form the commands put in
    // their page list.
    std::vector<std::string> Files(std::initializer_list<const char*> names)
    {
        std::vector<std::string> out;
        for (const char* n : names) out.push_back(folder.File(n));
        return out;
    }

    // Reads only the kSlotHasReports bit of the fleet's control flags.
    bool HasReports(int fleet) const { return doc.control[fleet].flags & kSlotHasReports; }

    RecordingPrompter prompter;
    ScopedPrompter scope{prompter};
    TempDir folder;
    CWendaxDoc doc;
};

// The summary, combined and race-top pages leave all three fleets unflagged. Only pages that
// belong to one fleet set its flag.
TEST_F(ScoreReportCommandsTest, OwnFleetPagesMarkTheFleetAsHavingReportsOtherPagesDoNot)
{
    std::vector<std::string> pages;
    EXPECT_EQ(ReportSeriesTop(doc, &pages), kReportDone);
    EXPECT_EQ(ReportCombined(doc, &pages), kReportDone);
    EXPECT_EQ(ReportRaceTop(doc, 1, &pages), kReportDone);
    for (int f = 1; f <= 3; ++f) EXPECT_FALSE(HasReports(f));

    // With fleet 2 inactive, the active-series command writes only the laser and keel pages and
    // flags fleets 1 and 3. Asking for fleet 2 by number then flags it too.
    doc.control[2].flags &= ~kSlotActive;
    pages.clear();
    EXPECT_EQ(ReportSeriesActive(doc, &pages), kReportDone);
    EXPECT_EQ(pages, Files({"laser.htm", "keel.htm"}));
    EXPECT_TRUE(HasReports(1));
    EXPECT_FALSE(HasReports(2));
    EXPECT_TRUE(HasReports(3));
    EXPECT_EQ(ReportSeriesFleet(doc, 2, &pages), kReportDone);
    EXPECT_TRUE(HasReports(2));
}

TEST_F(ScoreReportCommandsTest, RaceByFleetDiscardsThePagesOfFleetsWithoutFinishes)
{
    // Race 1 without any finish of fleet C.
    CRaceDoc race(doc, 1);
    // Walks backwards so that removing a record does not shift the ones still to be visited. It
    // stops at changeCount, so the records below it are never removed.
    for (int i = race.GetCount() - 1; i >= race.changeCount; --i) {
        std::string letters = race.GetRecord(i)->GetStr(1, 1);
        if (letters.find('C') != std::string::npos) race.RemoveRecord(i);
    }
    // The edited race must be written back so the report command reads the version without fleet
    // C.
    ASSERT_TRUE(race.WriteBack());

    std::vector<std::string> pages;
    EXPECT_EQ(ReportRaceByFleet(doc, 1, &pages), kReportDone);
    // Fleet C has no page on disk, none in the returned list, no flag and no entry in the
    // document's report page list.
    EXPECT_EQ(pages, Files({"laser_01.htm", "pyhcp_01.htm"}));
    EXPECT_FALSE(fs::exists(folder.File("keel_01.htm")));
    EXPECT_TRUE(HasReports(1));
    EXPECT_FALSE(HasReports(3));
    for (int i = 0; i < doc.reportPages.GetCount(); ++i)
        EXPECT_EQ(std::string(doc.reportPages.Get(i)).find("keel_01"), std::string::npos);
}

TEST_F(ScoreReportCommandsTest, GroupPagesKeepOnlyTheFleetsWithMembers)
{
    std::vector<std::string> pages;
    // The Master page keeps only the laser section, because the other fleets have no boat in that
    // group. USA 104 appears and USA 101 does not.
    EXPECT_EQ(ReportGroup(doc, "Master", &pages), kReportDone);
    std::string page = Text("Master.htm");
    EXPECT_NE(page.find("<h3>Scores for Boats in Group 'Master'</h3>"), std::string::npos);
    EXPECT_NE(page.find("<h3 id='laser'>"), std::string::npos);
    EXPECT_EQ(page.find("<h3 id='pyhcp'>"), std::string::npos);
    EXPECT_EQ(page.find("<h3 id='keel'>"), std::string::npos);
    EXPECT_NE(page.find("USA 104"), std::string::npos);
    EXPECT_EQ(page.find("USA 101"), std::string::npos);

    pages.clear();
    // An empty group name gives the page NULL.htm, and an empty club name below gives Unknown.htm.
    EXPECT_EQ(ReportGroup(doc, "", &pages), kReportDone);
    EXPECT_EQ(pages, Files({"NULL.htm"}));
    // The empty group holds the boats without a report group.
    EXPECT_NE(Text("NULL.htm").find("USA 102"), std::string::npos);
    EXPECT_EQ(Text("NULL.htm").find("USA 101"), std::string::npos);
    pages.clear();
    EXPECT_EQ(ReportFrom(doc, "", &pages), kReportDone);
    EXPECT_EQ(pages, Files({"Unknown.htm"}));
}

TEST_F(ScoreReportCommandsTest, TopPageShowsEachFleetsTopNumberOfBoats)
{
    // The digit after 'F' sets how many boats a fleet shows, so laser shows 2. Fleet 3 keeps its
    // own options and also shows 3.
    doc.control[1].nameOptions = "F2";
    doc.control[2].nameOptions = "FX";  // not a digit: 3
    std::vector<std::string> pages;
    EXPECT_EQ(ReportSeriesTop(doc, &pages), kReportDone);
    std::string page = Text("demo_sum.htm");
    // Counts the row groups that open between a fleet's heading id and the next table end, which
    // is one per boat shown.
    auto groupsAfter = [&](const char* id) {
        size_t from = page.find(id), to = page.find("</table>", from);
        int n = 0;
        for (size_t p = page.find("<tbody", from); p < to; p = page.find("<tbody", p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(groupsAfter("id='laser'"), 2);
    EXPECT_EQ(groupsAfter("id='pyhcp'"), 3);
    EXPECT_EQ(groupsAfter("id='keel'"), 3);
}

TEST_F(ScoreReportCommandsTest, SubSeriesWritesARaceReadForTheRunAndLeavesAnOpenOneChanged)
{
    std::vector<std::string> pages;
    // Sub-series 4 writes one page per fleet. The race file then holds the ConTrol series lines
    // for A, B and C in that order, all before the START line.
    EXPECT_EQ(ReportSubSeries(doc, 4, &pages), kReportDone);
    EXPECT_EQ(pages, Files({"laser_S04.htm", "pyhcp_S04.htm", "keel_S04.htm"}));
    std::string race;
    ReadWholeFile(folder.File("demo.r04"), race);
    size_t a = race.find("ConTrol;A;Series;"), b = race.find("ConTrol;B;Series;"), c = race.find("ConTrol;C;Series;");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, race.find("START;"));

    // With race 5 registered as open, the command changes the open document instead of the file.
    // The file text stays byte for byte the same, while the open document is modified and holds
    // the ConTrol line.
    CRaceDoc open(doc, 5);
    RaceDocCache::RegisterOpen(&open);
    std::string before;
    ReadWholeFile(folder.File("demo.r05"), before);
    EXPECT_EQ(ReportSubSeries(doc, 5, &pages), kReportDone);
    RaceDocCache::UnregisterOpen(&open);
    std::string after;
    ReadWholeFile(folder.File("demo.r05"), after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(open.IsModified());
    EXPECT_NE(open.WriteText().find("ConTrol;A;Series;"), std::string::npos);
}

TEST_F(ScoreReportCommandsTest, RaceCommandsUseAnOpenRaceDocument)
{
    // The title is changed only in memory. Finding it on the summary page shows the command read
    // the registered open document, not the race file.
    CRaceDoc open(doc, 2);
    open.title->Set(0, "Changed in the window");
    RaceDocCache::RegisterOpen(&open);
    std::vector<std::string> pages;
    EXPECT_EQ(ReportRaceSummary(doc, 2, &pages), kReportDone);
    RaceDocCache::UnregisterOpen(&open);
    EXPECT_NE(Text("summary_02.htm").find("Changed in the window"), std::string::npos);
}

TEST_F(ScoreReportCommandsTest, NamedCommandsRunTheirReports)
{
    using Pages = std::vector<std::string>*;
    // Each case holds a label, the command bound to doc, the status it must return and the pages
    // it must list, in order. Asking for "DINGHIES" writes Dinghies.htm. An unknown combined list
    // and race 0 both return kReportBadArgument and list no page.
    struct Case {
        const char* name;
        std::function<ReportStatus(Pages)> run;
        ReportStatus status;
        std::vector<const char*> pages;
    } cases[] = {
        {"series fleet B", [&](Pages p) { return ReportSeriesFleet(doc, 2, p); }, kReportDone, {"pyhcp.htm"}},
        {"series top", [&](Pages p) { return ReportSeriesTop(doc, p); }, kReportDone, {"demo_sum.htm"}},
        {"starts", [&](Pages p) { return ReportSeriesStarts(doc, p); }, kReportDone, {"demo_Start.htm"}},
        {"group all", [&](Pages p) { return ReportGroupAll(doc, p); }, kReportDone, {"Junior.htm", "Master.htm"}},
        {"from", [&](Pages p) { return ReportFrom(doc, "Bayview YC", p); }, kReportDone, {"Bayview YC.htm"}},
        {"index", [&](Pages p) { return ReportIndexPage(doc, p); }, kReportDone, {"demo_ix.htm"}},
        {"combined list",
         [&](Pages p) { return ReportCombinedList(doc, "DINGHIES", p); },
         kReportDone,
         {"Dinghies.htm"}},
        {"no such list", [&](Pages p) { return ReportCombinedList(doc, "Keelboats", p); }, kReportBadArgument, {}},
        {"race summary", [&](Pages p) { return ReportRaceSummary(doc, 3, p); }, kReportDone, {"summary_03.htm"}},
        {"race top", [&](Pages p) { return ReportRaceTop(doc, 3, p); }, kReportDone, {"racetop_03.htm"}},
        {"race 0", [&](Pages p) { return ReportRaceSummary(doc, 0, p); }, kReportBadArgument, {}},
    };
    // A fresh page vector per case keeps the lists of earlier cases out of the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> pages;
        EXPECT_EQ(c.run(&pages), c.status);
        std::vector<std::string> expected;
        for (const char* p : c.pages) expected.push_back(folder.File(p));
        EXPECT_EQ(pages, expected);
    }
}

}  // namespace
