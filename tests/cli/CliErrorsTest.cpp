// wendax-cli refuses fleets, names and races the event does not have, prints every error
// as "wendax: ...", even with --quiet, and prints its usage on --help.
#include "CliMain.h"
#include "CliOptions.h"
#include "TempDir.h"
#include "cli/CliCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using Outcome = CliRun;

// Runs the command line inside the test process through RunCliCaptured.
Outcome RunWith(const std::vector<std::string>& args) { return RunCliCaptured(args); }

}  // namespace

TEST(CliErrors, NamesTheEventDoesNotHaveAreRefusedWithoutAPage)
{
    TempDir dir;
    // Copies the event and its first two race files into a temporary folder, so every path in a
    // message lies there and no test data is changed. Race 9 has no file.
    for (const char* f : {"regatta.evt", "regatta.r01", "regatta.r02"})
        std::filesystem::copy_file(std::string(WENDAX_TEST_DATA) + "/event/" + f, dir.File(f));
    const std::string event = dir.File("regatta.evt");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"series", "--fleet", "Q"}, 2, "wendax: fleet Q is not defined\n"},
        {{"registration", "--active", "AQ"}, 2, "wendax: fleet Q is not defined\n"},
        {{"checkin", "--fleet", "Z", "--quiet"}, 2, "wendax: fleet Z is not defined\n"},
        {{"group", "--name", "Nobody"}, 2, "wendax: no group named Nobody\n"},
        {{"from", "--name", "Nowhere YC"}, 2, "wendax: no from/club named Nowhere YC\n"},
        {{"combined", "--name", "Nolist", "--quiet"}, 2, "wendax: no fleet list named Nolist\n"},
        {{"race-fleet", "--race", "9"}, 1, "wendax: race file " + dir.File("regatta.r09") + " does not exist\n"},
        {{"race-summary", "--race", "9", "--quiet"},
         1,
         "wendax: race file " + dir.File("regatta.r09") + " does not exist\n"},
        {{"race-top", "--race", "9"}, 1, "wendax: race file " + dir.File("regatta.r09") + " does not exist\n"},
        {{"subseries", "--race", "9"}, 1, "wendax: race file " + dir.File("regatta.r09") + " does not exist\n"},
        {{"compute", "--race", "9"}, 1, "wendax: race file " + dir.File("regatta.r09") + " does not exist\n"},
    };
    for (const Case& c : cases) {
        // The event path always comes first, followed by the case's arguments.
        std::vector<std::string> args = {event};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = RunWith(args);
        // The first two arguments are printed with a failure to identify the case.
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err, c.message) << c.args[0];
        // An error writes nothing to standard output.
        EXPECT_EQ(r.out, "") << c.args[0];
    }
    // Neither a page nor the missing race's file may be created by the refused commands.
    EXPECT_FALSE(std::filesystem::exists(dir.File("_.htm")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("regatta.r09")));

    // A group and a club the event has run as before.
    EXPECT_EQ(RunWith({event, "group", "--name", "juniors", "--quiet"}).status, 0);
    // Names the event does define exit with 0, so the refusals above come from the unknown names
    // alone.
    EXPECT_EQ(RunWith({event, "from", "--name", "River Club", "--quiet"}).status, 0);
}

TEST(CliErrors, HelpPrintsTheUsageAndExitsZero)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"ev.evt", "series", "-h"}, {"--quiet", "--help"}}) {
        Outcome r = RunWith(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, CliUsage());
        EXPECT_EQ(r.err, "");
    }
    // Every usage error starts its message with the program's name.
    Outcome r = RunWith({"ev.evt", "nonsense"});
    EXPECT_EQ(r.status, 2);
    // rfind with position 0 tests only that the message starts with this text; more may follow it.
    EXPECT_EQ(r.err.rfind("wendax: unknown command nonsense\n", 0), 0u) << r.err;
    // Checks that the usage text includes this command description.
    EXPECT_NE(std::string(CliUsage()).find("writes the ranking records into the race file"), std::string::npos);
}
