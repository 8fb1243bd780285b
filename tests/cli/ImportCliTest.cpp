// wendax-cli import: a club's entry list into the demo regatta, end to end.
#include "CliOptions.h"
#include "core/event/EntryListCsv.h"
#include "TempDir.h"
#include "RunProgram.h"
#include "event/CWendaxDoc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Runs the built CLI binary as a separate process in a temp folder that holds a copy of the demo
// event.
class ImportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(fs::path(WENDAX_RESOURCES) / "demo"))
            fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
    }

    int Cli(const std::vector<std::string>& args)
    {
        // The working folder is the temp folder, so "demo.evt" and the file arguments resolve
        // there.
        std::vector<std::string> command{WENDAX_CLI_PATH, "demo.evt"};
        command.insert(command.end(), args.begin(), args.end());
        // Standard output and standard error are sent to files, then read back into out and err.
        const int status = RunProgram(command, dir.Path(), dir.File("cli.out"), dir.File("cli.err"));
        out = ReadAll(dir.File("cli.out"));
        err = ReadAll(dir.File("cli.err"));
        return status;
    }

    // The saved event's registration of a sail number; null when none.
    const SRecord* Boat(CWendaxDoc& doc, const char* sail)
    {
        // A linear search on the sail number in field 0; the first match wins.
        for (const SRecord* r : doc.registrations)
            if (r->GetStr(0) == sail) return r;
        return nullptr;
    }

    TempDir dir;
    std::string out, err;
};

}  // namespace

TEST_F(ImportCliTest, EntryListIsAddedRefusedAndDroppedAsTheEditorWould)
{
    // The sum of the registration counts held in control slots 1 to 3. It must grow by the same
    // amount as the record list.
    auto counted = [](CWendaxDoc& d) { return d.control[1].regCount + d.control[2].regCount + d.control[3].regCount; };
    int before, countedBefore;
    {
        CWendaxDoc demo;
        ASSERT_TRUE(demo.ReadFile(dir.File("demo.evt")));
        before = demo.registrations.GetCount();
        countedBefore = counted(demo);
    }
    dir.Write("entries.csv", EntryListCsv());
    // EntryListColumns names the columns in the order of the rows from EntryListCsv.
    ASSERT_EQ(Cli({"import", "entries.csv", "--columns", EntryListColumns()}), 0) << err;
    // On success the CLI prints the path of the saved event.
    EXPECT_EQ(out, dir.File("demo.evt") + "\n");
    // A sail number already registered in another class only warns and is still added. One already
    // in class A is refused. Each message is prefixed "wendax: ".
    EXPECT_EQ(err,
              "wendax: Warning Sail 2041 is registered in class B \n"
              "wendax: USA 101 is Already registered in class A\n");

    CWendaxDoc doc;
    ASSERT_TRUE(doc.ReadFile(dir.File("demo.evt")));
    EXPECT_EQ(doc.registrations.GetCount(), before + 118);
    const SRecord* muller = Boat(doc, "GBR 2010");
    ASSERT_TRUE(muller);
    // UTF-8 names from the list stay intact. Field 3 holds the skipper and the crew joined by a
    // comma.
    EXPECT_EQ(muller->GetStr(3), "J\xC3\xBCrgen M\xC3\xBCller,Crew 10");
    EXPECT_EQ(Boat(doc, "GBR 2011")->GetStr(3), "S\xC3\xB8ren \xC3\x85s,Crew 11");
    EXPECT_EQ(Boat(doc, "GBR 2005")->GetStr(4), "Yacht Club");
    EXPECT_EQ(Boat(doc, "GBR 2001")->GetStr(3), "Ben Cole 1,Crew 1");
    EXPECT_EQ(Boat(doc, "GBR 2001")->GetStr(8), "sailor1@example.org");
    EXPECT_EQ(Boat(doc, "GBR 2004")->GetStr(3), "Eve Hart 4");  // no crew
    EXPECT_FALSE(Boat(doc, "GBR 2030"));                        // fleet D
    EXPECT_FALSE(Boat(doc, "Sail Number"));                     // the header line
    EXPECT_EQ(counted(doc), countedBefore + 118);

    // The same list again: every boat is registered now.
    ASSERT_EQ(Cli({"import", "entries.csv", "--columns", EntryListColumns(), "--quiet"}), 0);
    CWendaxDoc again;
    ASSERT_TRUE(again.ReadFile(dir.File("demo.evt")));
    EXPECT_EQ(again.registrations.GetCount(), before + 118);
}

TEST_F(ImportCliTest, DefaultsHeaderDetectionAndCallerErrors)
{
    // The first line names known columns, so without --columns it is taken as the header and not
    // as a boat.
    dir.Write("plain.csv", "sailNum,skipperName\r\nNZL 1,Kiri\r\nNZL 2,Tama\r\n");
    // The lowercase fleet letter is saved upper case, and --name is stored after it in field 2 as
    // the group.
    ASSERT_EQ(Cli({"import", "plain.csv", "--fleet", "a", "--name", "Junior"}), 0) << err;
    CWendaxDoc doc;
    ASSERT_TRUE(doc.ReadFile(dir.File("demo.evt")));
    const SRecord* boat = Boat(doc, "NZL 2");
    ASSERT_TRUE(boat);
    EXPECT_EQ(boat->GetStr(2), "A,Junior");

    // Exit status 2 for no file, a file that does not exist, an unknown column name (which the
    // message names) and a fleet letter the event lacks.
    EXPECT_EQ(Cli({"import"}), 2);
    EXPECT_EQ(Cli({"import", "missing.csv"}), 2);
    EXPECT_EQ(Cli({"import", "plain.csv", "--columns", "sailNum,nonsense"}), 2);
    EXPECT_NE(err.find("nonsense"), std::string::npos);
    EXPECT_EQ(Cli({"import", "plain.csv", "--fleet", "Q"}), 2);
}

TEST(ImportCliOptions, ImportTakesSeveralFilesAndTheColumnList)
{
    CliOptions o;
    std::string error;
    // Every file argument after import goes into files in order, and the fleet letter is turned
    // upper case.
    ASSERT_TRUE(
        ParseCliArgs({"ev.evt", "import", "a.csv", "b.ref", "--columns", "sailNum,skip", "--fleet", "b"}, o, error))
        << error;
    EXPECT_EQ(o.files, (std::vector<std::string>{"a.csv", "b.ref"}));
    EXPECT_EQ(*o.columns, "sailNum,skip");
    EXPECT_EQ(o.fleet, 'B');
    // import with no file fails, with the error text checked below.
    EXPECT_FALSE(ParseCliArgs({"ev.evt", "import"}, o, error));
    EXPECT_EQ(error, "import needs at least one file");
}
