// wendax-cli custom-registration / custom-race / custom-series on a copy of the demo
// regatta with stored layouts: the pages written, and the caller's mistakes.

#include "CliMain.h"
#include "TempDir.h"
#include "cli/CliCapture.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "reports/CustomReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The in-process run's exit status and the text it wrote to standard output and standard error.
struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// Each test works in a fresh temporary folder on its own copy of the demo event, with three custom
// report layouts appended.
class CustomReportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every file of the demo folder is copied, so the race files sit next to the event as the
        // commands expect.
        for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
            fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
        // Three stored layouts: by club and class with counts, races by number, the series by fleet.
        std::string evt = ReadAll(dir.File("demo.evt"));
        // The layout lines end in CR LF like the rest of the event file and are added after the
        // file's own records.
        evt +=
            "ConTrol;CustomRpt;;Clubs;Entries by club;0-0-FT,C1FFFFFFFFF....T 1  ;3-1-TT;;1-0-FT;AB;\r\n"
            "ConTrol;CustomRpt;;Races;;0-0-FF,R3T.FFFF.FF.F...FF0;1-1-FF;;\r\n"
            "ConTrol;CustomRpt;;Top;Leaders;3-0-FF,S2.F.FFF........FF2;1-2-FF;;\r\n";
        dir.Write("demo.evt", evt);
        // Set only after the rewrite, so every command reads the event with the layouts in it.
        event = dir.File("demo.evt");
    }

    CliResult Cli(std::vector<std::string> args)
    {
        // The event path always comes first, before the command word.
        args.insert(args.begin(), event);
        const CliRun run = RunCliCaptured(args);
        return {run.status, run.out, run.err};
    }

    // Expected standard output: each page's full path in the temp folder, on a line of its own, in
    // the given order.
    std::string Lines(std::initializer_list<const char*> pages)
    {
        std::string out;
        for (const char* p : pages) out += dir.File(p) + "\n";
        return out;
    }

    TempDir dir;
    std::string event;
};

TEST_F(CustomReportCliTest, EachKindRunsItsStoredLayoutAndPrintsThePages)
{
    CliResult r = Cli({"custom-registration", "--name", "Clubs"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Lines({"Clubs.htm"}));
    std::string page = ReadAll(dir.File("Clubs.htm"));
    EXPECT_NE(page.find("<h3 id=\"Harbor SC\">Boats from - Harbor SC</h3>"), std::string::npos);
    EXPECT_NE(page.find("&nbsp; Total Generated"), std::string::npos);

    // The name "races" finds the layout stored as "Races". The page takes the stored spelling,
    // then "_" and the race number.
    r = Cli({"custom-race", "--name", "races", "--race", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Lines({"Races_2.htm"}));
    EXPECT_NE(ReadAll(dir.File("Races_2.htm")).find("Scores for Boats in Race - 2 "), std::string::npos);

    // A series layout writes one page per fleet, named after the fleet pages, in fleet order.
    r = Cli({"custom-series", "--name", "Top"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Lines({"laser.htm", "pyhcp.htm", "keel.htm"}));
}

TEST_F(CustomReportCliTest, TheCommandLineWritesWhatTheCoreRunWrites)
{
    // The command-line letter B picks the same fleet as currentFleet 2 in the direct call below.
    ASSERT_EQ(Cli({"custom-series", "--name", "Clubs", "--fleet", "B"}).status, 0);
    // Read now, because the core run below writes over the same Clubs.htm.
    std::string cli = ReadAll(dir.File("Clubs.htm"));

    // The recording prompter collects any message the core run raises.
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CWendaxDoc doc;
    ASSERT_TRUE(doc.ReadFile(event));
    std::vector<std::string> pages;
    CustomRunArgs args;
    args.currentFleet = 2;
    ASSERT_EQ(RunStoredCustomReport(doc, kCustomSeries, "Clubs", args, &pages), kReportDone);
    std::string core = ReadAll(dir.File("Clubs.htm"));
    // The pages differ at most in the clock line of the footer.
    auto cut = [](const std::string& s) { return s.substr(0, s.find("<div class=\"footer\">")); };
    EXPECT_EQ(cut(cli), cut(core));
}

TEST_F(CustomReportCliTest, CallerMistakesAreUsageErrorsAndAMissingRaceFileAFileError)
{
    // Status 2 marks a usage error. The message names the layout, the usage text follows it, and
    // nothing is printed on standard output.
    CliResult r = Cli({"custom-series", "--name", "Nowhere"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("wendax: the event has no custom report layout named \"Nowhere\""), std::string::npos);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
    EXPECT_EQ(r.out, "");

    // A missing --name, a race layout without --race and a fleet letter the event lacks are each
    // usage errors as well.
    EXPECT_EQ(Cli({"custom-series"}).status, 2);
    EXPECT_EQ(Cli({"custom-race", "--name", "Races"}).status, 2);
    EXPECT_EQ(Cli({"custom-series", "--name", "Top", "--fleet", "Q"}).status, 2);

    // A race with no race file gives status 1, a file error, and no page is left behind for it.
    r = Cli({"custom-race", "--name", "Races", "--race", "9"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("race 9 has no race file"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("Races_9.htm")));
}

}  // namespace

// The layout name holds path separators, a printf-style directive and markup. The event sits one
// folder down, so a page written outside it would still land inside the temp folder, where the
// scan below finds it.
TEST(CustomReportCli, AHostileLayoutNameWritesInsideTheEventFolder)
{
    TempDir dir;
    fs::create_directories(dir.File("event"));
    for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
        fs::copy_file(entry.path(), fs::path(dir.File("event")) / entry.path().filename());
    std::string evt = ReadAll(dir.File("event/demo.evt"));
    evt += "ConTrol;CustomRpt;;../../%s<b>;;0-0-FF,C1FFFFFFFFF....T 1  ;1-1-FF;;\r\n";
    dir.Write("event/demo.evt", evt);
    // Standard output and standard error go to anonymous temporary files, which are removed when
    // closed.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunCli({dir.File("event/demo.evt"), "custom-race", "--name", "../../%s<b>", "--race", "1"}, out, err), 0);
    std::fclose(out);
    std::fclose(err);
    // Every .htm file under the temp folder, at any depth, must sit directly in the event folder.
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        if (entry.path().extension() == ".htm") {
            EXPECT_EQ(entry.path().parent_path(), fs::path(dir.File("event"))) << entry.path();
        }
    }
    // "../../%s<b>" becomes "______%s_b_", because each '.', '/', '<' and '>' turns into '_' while
    // '%' and 's' stay. The "_1" for race 1 then follows.
    EXPECT_TRUE(fs::exists(dir.File("event/______%s_b__1.htm")));
}
