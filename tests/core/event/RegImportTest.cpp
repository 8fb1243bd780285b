// Registration import: reading event, reference and CSV files into candidates, the
// column mapping, the text made safe for the event file, and Load All.
#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "event/CsvColumnMap.h"
#include "event/CsvText.h"
#include "event/RegImport.h"
#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Fixture event with fleets A, B and C, C switched off, and boat 100 registered in A; files go to
// a temporary directory and prompts are recorded instead of shown.
class RegImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(
            "ConTrol;Title;A;Fleet A;;;;\r\n"
            "ConTrol;Title;B;Fleet B;;;;\r\n"
            "ConTrol;Title;C;Fleet C;;;;\r\n"
            "100;Old;A;Owner;Club;\r\n");
        doc.Read(in, dir.File("event.evt"));
        doc.control[3].flags &= ~kSlotActive;  // C inactive
        // Clearing the active bit is followed by RebuildActiveFleets so later imports treat C as
        // inactive and drop its rows on reading.
        doc.RebuildActiveFleets();
    }

    // Reads a CSV with the automatic mapping changed by `edit`.
    int LoadCsv(RegImport& imp, const std::string& text, std::function<void(CsvMapState&)> edit = {},
                const std::string& name = "list.csv")
    {
        // LoadFile hands the callback the automatic mapping; the lambda edits a copy of its state,
        // gives it back through Accept, keeps a copy of the map for inspection, and returns true
        // so the load goes on.
        return imp.LoadFile(dir.Write(name, text), kImportByEnding, [&](CsvColumnMap& map) {
            CsvMapState s = map.State();
            if (edit) edit(s);
            map.Accept(s);
            lastMap = map;
            return true;
        });
    }

    std::vector<std::string> Candidates(RegImport& imp)
    {
        std::vector<std::string> out;
        // Each candidate is joined back into ';'-separated text so whole records compare as
        // strings.
        for (const SRecord* r : imp.List()) out.push_back(r->Join());
        return out;
    }

    TempDir dir;
    CWendaxDoc doc;
    RecordingPrompter prompter;
    // Declared after prompter, so it is built after it and destroyed before it, routing prompts to
    // it for the fixture's lifetime.
    ScopedPrompter scope{prompter};
    // Copy of the map from the most recent LoadCsv; stays default-built until a CSV has been
    // loaded.
    CsvColumnMap lastMap;
};

}  // namespace

TEST_F(RegImportTest, HeaderLineMapsItsColumnsAndDataStartAfterIt)
{
    RegImport imp(doc);
    EXPECT_EQ(LoadCsv(imp, "sailNum,boatName,regFleet,skipperName\r\n1,One,A,Ann\r\n2,Two,B,Bob\r\n"), 2);
    const CsvMapState& s = lastMap.State();
    // The four header names map columns 0 to 3 to entries 1, 2, 3 and 5; column 4, past the last
    // cell, maps to 0.
    EXPECT_EQ((std::vector<int>(s.map, s.map + 5)), (std::vector<int>{1, 2, 3, 5, 0}));
    EXPECT_TRUE(s.header[0]);
    EXPECT_FALSE(s.header[1]);
    EXPECT_EQ(Candidates(imp), (std::vector<std::string>{"1;One;A;Ann;", "2;Two;B;Bob;"}));
    // The title carries the full path of the file that was read.
    EXPECT_EQ(imp.Title(), "Inport Registration - " + dir.File("list.csv"));
}

TEST_F(RegImportTest, HeaderCellsAreFoundByTheirBeginning)
{
    CsvColumnMap map;
    map.ReadHead("User,From Club,crew,,A,Sk\r\n");
    // Header cells match an entry by its beginning: User matches User1 and crew matches crewName.
    EXPECT_EQ(map.State().map[0], CsvColumnMap::FindName("User1"));
    EXPECT_EQ(map.State().map[1], 0);  // From Club names no entry
    EXPECT_EQ(map.State().map[2], CsvColumnMap::FindName("crewName"));
    EXPECT_EQ(map.State().map[3], 0);  // an empty cell names nothing
    EXPECT_EQ(map.State().map[4], 0);  // a single letter is a fleet, not the beginning of Address
    EXPECT_EQ(map.State().map[5], 0);  // Sk begins Skip Column
    EXPECT_TRUE(map.State().header[0]);
    // Column indexes are zero-based, so index 2 is titled with the letter C.
    EXPECT_EQ(CsvColumnMap::ColumnTitle(2), "Column 'C'");
}

TEST_F(RegImportTest, WithoutHeaderEveryLineGetsOnlyTheDefaults)
{
    RegImport imp(doc);
    // Without a header no column is mapped, so each candidate holds only the default fleet and
    // group, stored together as "B,Juniors" in field 2.
    int n = LoadCsv(imp, "1,One,A,Ann\r\n2,Two,B,Bob\r\nlonely\r\n", [](CsvMapState& s) {
        s.defaultFleet = "B";
        s.defaultGroup = "Juniors";
    });
    EXPECT_EQ(n, 2);  // a line of one cell is no candidate
    EXPECT_EQ(Candidates(imp), (std::vector<std::string>{";;B,Juniors;", ";;B,Juniors;"}));
}

TEST_F(RegImportTest, SixteenColumnsAtMost)
{
    std::string line;
    // Twenty cells c0 to c19; the trailing comma is replaced by the line end.
    for (int i = 0; i < 20; ++i) line += "c" + std::to_string(i) + ",";
    line.back() = '\n';
    CsvColumnMap map;
    map.ReadHead(line + line);
    // Columns past the sixteenth are cut, leaving 15 as the last index, and the user is told with
    // an information icon.
    EXPECT_EQ(map.LastColumn(), 15);
    EXPECT_TRUE(prompter.Saw("A maximum of 16 spreadsheet columns can be processed"));
    EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Information);

    CsvMapState s;
    // A fresh state maps the last kept column, 15, to boatName and column 1 to sailNum.
    s.map[15] = CsvColumnMap::FindName("boatName");
    s.map[1] = CsvColumnMap::FindName("sailNum");
    map.Accept(s);
    std::vector<std::string> cells;
    size_t pos = 0;
    // ReadRecord returns the index of the last cell read from the line.
    int last = csvtext::ReadRecord(line, pos, cells);
    SRecord cand;
    ASSERT_TRUE(map.Candidate(cells, last, cand));
    // Only the mapped cells reach the candidate: c1 as sail number and c15 as boat name.
    EXPECT_EQ(cand.Join(), "c1;c15;;");
}

TEST_F(RegImportTest, LaterColumnsOverwriteEarlierOnes)
{
    RegImport imp(doc);
    // Builds an edit that maps the columns in order to the named entries.
    auto names = [](std::vector<const char*> list) {
        return [list](CsvMapState& s) {
            for (size_t i = 0; i < list.size(); ++i) s.map[i] = CsvColumnMap::FindName(list[i]);
        };
    };
    // With the fleet column after the group, the fleet field ends as plain A; with the group last,
    // it is appended as A,Juniors.
    LoadCsv(imp, "1,Juniors,x,A\n", names({"sailNum", "rptGroup", "skip", "regFleet"}));
    LoadCsv(imp, "2,A,x,Juniors\n", names({"sailNum", "regFleet", "skip", "rptGroup"}));
    // The quoted skipper cell is split at its comma, and the field ends as Ann,Bob once the crew
    // column adds Bob.
    LoadCsv(imp, "3,\"Ann, Jr\",Bob,A\n", names({"sailNum", "skipperName", "crewName", "regFleet"}));
    EXPECT_EQ(Candidates(imp),
              (std::vector<std::string>{"1;;A;", "2;;A,Juniors;", "3;;A;Ann,Bob;"}));  // a comma in a cell splits it
}

TEST_F(RegImportTest, EventAndReferenceFilesKeepTheActiveFleetsBoats)
{
    std::string evt =
        "ConTrol;Title;A;x;\r\ncontrol;Title;B;y;\r\n"
        "1;One;A;Ann;\r\n2;Two;C;Bob;\r\n3;Three;bc;Cy;\r\n4;Four;;Di;\r\nlonely;\r\n";
    RegImport imp(doc);
    // The event file's boats are filtered by the fixture's active fleets; candidate 1 being the bc
    // boat shows the fleet C boat between them was dropped.
    EXPECT_EQ(imp.LoadFile(dir.Write("old.evt", evt), kImportByEnding), 3);
    // A .ref file is read like an event file, and its candidates are added to those already
    // loaded.
    EXPECT_EQ(imp.LoadFile(dir.Write("club.ref", evt), kImportByEnding), 3);
    EXPECT_EQ(Candidates(imp)[1], "3;Three;bc;Cy;");
    // By ending only when the type is the combined one, and case-sensitively.
    EXPECT_EQ(imp.LoadFile(dir.Write("list.txt", "1,B\n"), kImportByEnding), 0);
    EXPECT_EQ(imp.LoadFile(dir.Write("LIST.CSV", "1,B\n"), kImportByEnding), 0);
    // A file that does not exist gives no candidates.
    EXPECT_EQ(imp.LoadFile(dir.File("missing.evt"), kImportByEnding), 0);
    // Asking for CSV explicitly reads the .txt file, and its single line gives one candidate; a
    // callback that returns false ends the load with 0.
    EXPECT_EQ(imp.LoadFile(dir.File("list.txt"), kImportCsv,
                           [](CsvColumnMap& m) {
                               m.Accept(m.State());
                               return true;
                           }),
              1);
    EXPECT_EQ(imp.LoadFile(dir.File("list.txt"), kImportCsv, [](CsvColumnMap&) { return false; }), 0);
}

TEST_F(RegImportTest, TextIsUtf8AndSafeForTheEventFile)
{
    struct Case {
        std::string bytes;
        std::string cell;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "M\xC3\xBCller",
         "M\xC3\xBCller"},                 // UTF-8 with byte order mark
        {"S\xC3\xB8ren", "S\xC3\xB8ren"},  // UTF-8
        {"M\xFCller", "M\xC3\xBCller"},    // Latin-1
    };
    for (const Case& c : cases) {
        // ToUtf8 runs before ReadRecord, so byte order marks and Latin-1 bytes are dealt with
        // before cells are split.
        std::string text = csvtext::ToUtf8(c.bytes + ",A\r\n");
        std::vector<std::string> cells;
        size_t pos = 0;
        ASSERT_EQ(csvtext::ReadRecord(text, pos, cells), 1);
        EXPECT_EQ(cells[0], c.cell);
    }
    std::string longName(126, 'x');
    // CutUtf8 never splits a multi-byte sequence: 126 bytes plus a two-byte sequence is 128, over
    // 127, so the whole sequence goes; "a" plus a three-byte sequence needs 4 bytes, so a limit of
    // 3 keeps only "a".
    EXPECT_EQ(csvtext::CutUtf8(longName + "\xC3\xBC", 127), longName);
    EXPECT_EQ(csvtext::CutUtf8("a\xE2\x82\xAC", 3), "a");
    EXPECT_EQ(csvtext::CutUtf8("a\xE2\x82\xAC", 4), "a\xE2\x82\xAC");

    SRecord reg;
    reg.Set(0, "1;2");
    reg.Set(3, "Ann\r\nBob");
    reg.Set(6, "Line 1\nLine 2");
    reg.Set(10, longName +
                    "\xC3\xBC"
                    "tail");
    // A CRLF inside a field becomes a space, a lone LF becomes <br>, and field 10 is cut back to
    // the 126 x's rather than keeping a partial sequence.
    csvtext::MakeRecordSafe(reg);
    EXPECT_EQ(reg.GetStr(3), "Ann Bob");
    EXPECT_EQ(reg.GetStr(6), "Line 1<br>Line 2");
    EXPECT_EQ(reg.GetStr(10), longName);
    // Eleven 120-byte fields would join to 1331 bytes; after MakeRecordSafe the whole record must
    // fit in 500.
    for (int i = 0; i < 11; ++i) reg.Set(i, std::string(120, 'y'));
    csvtext::MakeRecordSafe(reg);
    EXPECT_LE(reg.Join().size(), 500u);
}

TEST_F(RegImportTest, QuotedCellsWithCommasQuotesAndLineBreaks)
{
    RegImport imp(doc);
    LoadCsv(imp,
            "sailNum,skipperName,From,regFleet,Comment\r\n"
            "7,\"Lee, Ann\",\"Yacht Club, North\",A,\"said \"\"hi\"\"\r\nthen left\"\r\n",
            {});
    ASSERT_EQ(imp.Count(), 1);
    const SRecord& c = *imp.List().GetRecord(0);
    // Quotes keep commas inside the skipper and club cells; in the comment a doubled quote becomes
    // one and the quoted CRLF becomes <br>.
    EXPECT_EQ(c.GetStr(3), "Lee, Ann");
    EXPECT_EQ(c.GetStr(4), "Yacht Club, North");
    EXPECT_EQ(c.GetStr(10), "said \"hi\"<br>then left");
}

TEST_F(RegImportTest, LoadAllAddsWhatPassesAndKeepsTheRefused)
{
    RegImport imp(doc);
    LoadCsv(imp,
            "sailNum,regFleet,skipperName,From\n"
            "200,A,Ann,\"Yacht Club, North\"\n"
            "100,A,Dup,\n"     // registered in A already
            "100,B,Other,\n"   // only a warning
            "300,A,,\n"        // no skipper
            "200,a,Again,\n"   // the first line of this file is now registered
            "400,C,Gone,\n");  // inactive fleet: dropped on reading
    // Six data lines, five candidates: the fleet C line is dropped on reading.
    ASSERT_EQ(imp.Count(), 5);
    // In order: 200/A added; 100/A refused, as the fixture holds 100 in A; 100/B added with a
    // warning; 300 refused for no skipper; 200/a refused because the first line is now registered
    // in A, so fleet letters match regardless of case.
    RegImportSummary s = imp.LoadAll();
    EXPECT_EQ(s.added, 2);
    ASSERT_EQ(s.refused.size(), 3u);
    EXPECT_EQ(s.refused[0].message, "100 is Already registered in class A");
    EXPECT_EQ(s.refused[1].message, "The Skipper Name is required");
    EXPECT_EQ(s.refused[2].message, "200 is Already registered in class A");
    EXPECT_EQ(s.warnings, (std::vector<std::string>{"Warning Sail 100 is registered in class A "}));
    // Refused candidates stay in the list, so three remain after the two additions.
    EXPECT_EQ(imp.Count(), 3);
    EXPECT_EQ(doc.registrations.GetCount(), 3);
    // In the stored registration, field 4 holds only the club text before the comma.
    EXPECT_EQ(doc.registrations.GetRecord(1)->GetStr(4), "Yacht Club");
    // Fleet A now has the fixture's 100 and the new 200, and B has the new 100.
    EXPECT_EQ(doc.control[1].regCount, 2);
    EXPECT_EQ(doc.control[2].regCount, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NE(s.Text().find("2 boats added, 3 refused:"), std::string::npos);
}

TEST_F(RegImportTest, EditLoadMovesOneCandidateAndAddBoatPresetsASingleActiveFleet)
{
    RegImport imp(doc);
    LoadCsv(imp, "sailNum,regFleet,skipperName\n5,A,Ann\n6,B,Bob\n");
    SRecord* first = imp.List().GetRecord(0);
    // Accept moves the candidate object itself, so the same pointer now sits at registrations
    // index 1 and one candidate is left.
    imp.Accept(first);
    EXPECT_EQ(imp.Count(), 1);
    EXPECT_EQ(doc.registrations.GetRecord(1), first);
    EXPECT_EQ(imp.Index().Matches("5").size(), 1u);
    EXPECT_TRUE(imp.FindEnabled());
    // Find searches the remaining candidates, and boat 6 is found at position 0.
    EXPECT_TRUE(imp.Find({"6", 0, false}));
    EXPECT_EQ(imp.Position(), 0);

    // NewBoat returns an object the caller owns; with A and B both active no fleet is preset, but
    // once B is cleared the single active fleet A is filled in.
    std::unique_ptr<SRecord> several(imp.NewBoat());
    EXPECT_FALSE(several->HasValue(2));
    doc.control[2].flags &= ~kSlotActive;
    std::unique_ptr<SRecord> one(imp.NewBoat());
    EXPECT_EQ(one->GetStr(2), "A");
}
