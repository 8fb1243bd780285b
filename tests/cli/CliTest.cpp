// wendax-cli: option parsing, usage errors, exit codes, messages and the save command.
#include "CliCommands.h"
#include "CliMain.h"
#include "CliOptions.h"
#include "TempDir.h"
#include "cli/CliCapture.h"
#include "RunProgram.h"
#include "event/CWendaxDoc.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

// Folder of test data, set by the build.
const std::string kData = WENDAX_TEST_DATA;

// Runs the built program with the arguments and collects its output.
CliRun RunBinary(const std::vector<std::string>& args)
{
    // Runs the built program as a separate process with empty input, sending its output and errors
    // to files in a fresh temporary folder that are read back once it has finished.
    TempDir dir;
    std::vector<std::string> command{WENDAX_CLI_PATH};
    command.insert(command.end(), args.begin(), args.end());
    CliRun r;
    r.status = RunProgram(command, "", dir.File("out"), dir.File("err"));
    r.out = ReadAll(dir.File("out"));
    r.err = ReadAll(dir.File("err"));
    return r;
}

// Runs the command line in the test process instead of launching the program.
CliRun RunDirect(const std::vector<std::string>& args) { return RunCliCaptured(args); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Options come before and between the two leading plain arguments, which become the event path and
// the command.
TEST(CliOptions, ParsesEveryOption)
{
    CliOptions o;
    std::string error;
    ASSERT_TRUE(ParseCliArgs({"--fleet", "b", "ev.evt", "userdata", "--race", "7", "--name", "Big Boats", "--total",
                              "--settings", "2TFTFT", "--header", "Crew", "--quiet", "--active", "aBc"},
                             o, error))
        << error;
    EXPECT_EQ(o.eventPath, "ev.evt");
    EXPECT_EQ(o.command, "userdata");
    // The fleet letter is upper-cased, 'b' giving 'B', and the active letters likewise, "aBc"
    // giving "ABC".
    EXPECT_EQ(o.fleet, 'B');
    EXPECT_EQ(o.race, 7);
    EXPECT_EQ(*o.name, "Big Boats");
    EXPECT_TRUE(o.total);
    EXPECT_EQ(o.settings, "2TFTFT");
    EXPECT_EQ(o.header, "Crew");
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(*o.active, "ABC");

    CliOptions d;
    ASSERT_TRUE(ParseCliArgs({"ev.evt", "save", "out.evt"}, d, error));
    // A third plain argument becomes the command's argument.
    EXPECT_EQ(d.commandArg, "out.evt");
    // Without options, settings default to "3TTTTT", active and name are unset and race is 0.
    EXPECT_EQ(d.settings, "3TTTTT");
    EXPECT_FALSE(d.active);
    EXPECT_FALSE(d.name);
    EXPECT_EQ(d.race, 0);

    CliOptions empty;
    ASSERT_TRUE(ParseCliArgs({"ev.evt", "series", "--active", ""}, empty, error));
    // An empty --active is kept as a set, though an empty one, rather than left unset.
    EXPECT_EQ(*empty.active, "");
}

TEST(CliOptions, EveryCommandNameIsKnown)
{
    for (const char* name : {"save",
                             "series",
                             "top",
                             "starts",
                             "group",
                             "from",
                             "subseries",
                             "index",
                             "combined",
                             "race-summary",
                             "race-fleet",
                             "race-top",
                             "registration",
                             "checkin",
                             "userdata",
                             "properties",
                             "portsmouth",
                             "compute",
                             "custom-registration",
                             "custom-race",
                             "custom-series"})
        EXPECT_NE(FindCliCommand(name), nullptr) << name;
    // Command names are matched case for case.
    EXPECT_EQ(FindCliCommand("Save"), nullptr);
}

TEST(Cli, UsageErrorsExitWithTwo)
{
    const std::string ev = kData + "/event/regatta.evt";
    // Covers missing arguments, unknown commands and options, options without a value, fleet
    // values that are not one letter, race numbers out of range or not numbers, save with no file
    // or two files, and a stray extra argument.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {ev},
        {ev, "bogus"},
        {ev, "series", "--bogus"},
        {ev, "series", "--fleet"},
        {ev, "series", "--fleet", "AB"},
        {ev, "series", "--fleet", "1"},
        {ev, "series", "--active", "A1"},
        {ev, "race-summary"},
        {ev, "race-fleet", "--race", "0"},
        {ev, "race-top", "--race", "100"},
        {ev, "compute", "--race", "x"},
        {ev, "subseries", "--race", "-3"},
        {ev, "custom-race", "--race", "2"},
        {ev, "custom-series"},
        {ev, "save"},
        {ev, "save", "a.evt", "b.evt"},
        {ev, "series", "extra"},
        {"missing.evt", "bogus"},  // usage is checked before the event is read
    };
    for (const auto& args : cases) {
        CliRun r = RunDirect(args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_TRUE(Contains(r.err, "usage: wendax-cli EVENT.evt COMMAND [OPTIONS]")) << shown << r.err;
        EXPECT_EQ(r.out, "") << shown;
    }
}

TEST(Cli, AnEventFileThatCannotBeReadExitsWithOne)
{
    TempDir dir;
    CliRun r = RunBinary({dir.File("none.evt"), "save", dir.File("out.evt")});
    EXPECT_EQ(r.status, 1);
    // The message names the file, and nothing is saved.
    EXPECT_EQ(r.err, "wendax: Unable to open the event file " + dir.File("none.evt") + "\n");
    EXPECT_FALSE(FileExists(dir.File("out.evt")));
    CliRun quiet = RunBinary({dir.File("none.evt"), "series", "--quiet"});
    EXPECT_EQ(quiet.status, 1);
    // An error is printed even with --quiet, and it reads the same.
    EXPECT_EQ(quiet.err, r.err);  // quiet never hides an error
}

TEST(Cli, SaveWritesTheEventFile)
{
    TempDir dir;
    const std::string out = dir.File("copy.evt");
    CliRun r = RunBinary({kData + "/event/regatta.evt", "save", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Saving an unchanged event copies it byte for byte.
    EXPECT_EQ(ReadAll(out), ReadAll(kData + "/event/regatta.evt"));
    // options may come first
    CliRun again = RunBinary({"--active", "A", out, "save", dir.File("second.evt")});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadAll(dir.File("second.evt")), ReadAll(out));
}

TEST(Cli, MessagesGoToStderrUnlessQuiet)
{
    TempDir dir;
    std::string ev =
        dir.Write("odd.evt", "ConTrol;Bogus;;x;\r\nConTrol;Other;A;y;\r\n" + std::string(600, 'z') + "\r\n");
    CliRun r = RunDirect({ev, "save", dir.File("out.evt")});
    EXPECT_EQ(r.status, 0);
    // the long line is said once, with where it is; saving asks first (the default answer saves)
    EXPECT_EQ(r.err, "wendax: Bogus\nwendax: Other\nwendax: Input line too long (" + ev +
                         ", line 3)\nwendax: Some lines of " + ev +
                         " were too long and were read as several lines; saving writes them that way.\n"
                         "Save anyway?\n");
    CliRun q = RunDirect({ev, "save", dir.File("out2.evt"), "--quiet"});
    EXPECT_EQ(q.status, 0);
    // With --quiet, neither the messages nor the question are printed, and the file is still
    // saved.
    EXPECT_EQ(q.err, "");
    EXPECT_TRUE(FileExists(dir.File("out2.evt")));
}

TEST(Cli, AFailedSaveExitsWithOneAndKeepsTheOldFile)
{
    TempDir dir;
    // A folder that does not exist and a path under /proc both have to fail.
    std::vector<std::string> targets = {dir.File("no/folder/out.evt"), "/proc/wendax-cli-test.evt"};
    std::string locked = dir.File("locked");
    std::filesystem::create_directory(locked);
    std::string lockedFile = dir.Write("locked/out.evt", "old\r\n");
    // The read-only folder case is added only when CanLockFolders reports that locking works here.
    if (CanLockFolders()) {
        ::chmod(locked.c_str(), 0555);
        targets.push_back(lockedFile);
    }
    for (const std::string& target : targets) {
        CliRun r = RunBinary({kData + "/event/club.evt", "save", target});
        EXPECT_EQ(r.status, 1) << target;
        EXPECT_TRUE(Contains(r.err, "wendax: Unable to write the file " + target)) << r.err;
    }
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(ReadAll(lockedFile), "old\r\n");
}

TEST(Cli, ActiveLettersAreExactlyTheActiveFleets)
{
    CWendaxDoc doc;
    ASSERT_TRUE(doc.ReadFile(kData + "/event/regatta.evt"));
    EXPECT_EQ(doc.ActiveFleets(), "ABC");
    // Fleet 5 is first marked defined, so that the letter E in the list below names a defined
    // fleet.
    doc.control[5].flags |= kSlotDefined;
    ApplyActiveFleets(doc, "CE");
    EXPECT_EQ(doc.ActiveFleets(), "CE");
    // The active flag is set on exactly the listed fleets, C (3) and E (5), and cleared on all
    // others from 1 to 26.
    for (int f = 1; f <= 26; ++f) EXPECT_EQ((doc.control[f].flags & kSlotActive) != 0, f == 3 || f == 5) << f;
    ApplyActiveFleets(doc, "");
    EXPECT_EQ(doc.ActiveFleets(), "");
    // An empty list clears every active flag while the defined flags stay.
    EXPECT_TRUE(doc.control[1].flags & kSlotDefined);  // only the active flag changes
}
