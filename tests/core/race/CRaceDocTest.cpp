// The race document: reading both ways, writing, the CHANGE records and the
// lookups through them, safe writing and the removal of empty race files.
#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "race/CRaceDoc.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <sys/stat.h>

namespace {

// Exercises CRaceDoc, the document of one race's records. Load feeds text through Read in archive
// or direct mode, and WriteText writes the title, the check-in lists, the CHANGE records and then
// the other records. The lookups resolve today's sail numbers through the CHANGE records, which
// are kept at the front. Further tests open and save race files named from an event's base name
// and update that event's raceStatus. They also cover failed writes, removal of empty files, and
// byte-exact round trips of fixture files and random junk.
const std::string kData = WENDAX_TEST_DATA;

// Archive mode is the default; false selects direct reading, which treats over-long lines
// differently.
void Load(CRaceDoc& race, const std::string& text, bool archive = true)
{
    std::istringstream in(text);
    race.Read(in, archive);
}

// Each record is joined back into its line text, so record lists compare as strings.
std::vector<std::string> RecordTexts(const CRaceDoc& race)
{
    std::vector<std::string> out;
    for (const auto& r : race.records) out.push_back(r->Join());
    return out;
}

}  // namespace

TEST(CRaceDoc, WritesTitleCheckInsChangesThenRecordsInOrder)
{
    CWendaxDoc event;
    CRaceDoc race(&event);
    race.raceNumber = 4;
    race.title = std::make_unique<SRecord>("Race four;Line two;R4;Comment");
    // checkIn is indexed by fleet letter minus '@', so 1 is A and 3 is C; the lists are written in
    // index order, not in the order they were assigned.
    race.checkIn[3] = std::make_unique<SRecord>("30;31;");
    race.checkIn[1] = std::make_unique<SRecord>("10;11;");
    race.AddRecord(new SRecord("START;A;2;R4;2024/06/01,770536800;"));
    race.AddRecord(new SRecord("10;A;770538000;"));
    race.AddRecord(new SRecord("11;A;770538100;"));
    race.AddRecord(new SRecord("12;A;;DNF;"));
    // AddChange puts the CHANGE ahead of every other record, so it is written before START
    // although it was added last.
    race.AddChange(new SRecord("CHANGE;A;12;13;Today;"));
    const std::string text = race.WriteText();
    EXPECT_EQ(Lines(text), (std::vector<std::string>{
                               "ConTrol;;Title;Race four;Line two;R4;Comment;",
                               "ConTrol;A;CheckIn;10;11;",
                               "ConTrol;C;CheckIn;30;31;",
                               "CHANGE;A;12;13;Today;",
                               "START;A;2;R4;2024/06/01,770536800;",
                               "10;A;770538000;",
                               "11;A;770538100;",
                               "12;A;;DNF;",
                           }));
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Writing also puts the title's first field into the event's raceStatus for race 4.
    EXPECT_EQ(event.raceStatus[4].text, "Race four");

    // A race with no event reads the text back to the same title, lists, change count and records.
    CRaceDoc back;
    Load(back, text);
    EXPECT_EQ(*back.title, *race.title);
    EXPECT_EQ(*back.checkIn[1], *race.checkIn[1]);
    EXPECT_EQ(*back.checkIn[3], *race.checkIn[3]);
    EXPECT_FALSE(back.checkIn[2]);
    EXPECT_EQ(back.changeCount, 1);
    EXPECT_EQ(RecordTexts(back), RecordTexts(race));
}

TEST(CRaceDoc, LongRecordsAndCheckInListsAreChunked)
{
    CRaceDoc race;
    auto* longRecord = new SRecord("77;B;770538000;DSQ;");
    // Four 100-character fields make the record too long for one line, so it is written with
    // ConTrol;+; continuation lines.
    for (int i = 0; i < 4; ++i) longRecord->Add(std::string(100, static_cast<char>('a' + i)));
    race.AddRecord(longRecord);
    race.checkIn[1] = std::make_unique<SRecord>();
    for (int i = 0; i < 80; ++i) race.checkIn[1]->Add("USA " + std::to_string(1000 + i));
    std::vector<std::string> lines = Lines(race.WriteText());
    int checkInLines = 0, continuation = 0;
    for (const std::string& l : lines) {
        if (l.rfind("ConTrol;A;CheckIn;", 0) == 0) ++checkInLines;
        if (l.rfind("ConTrol;+;", 0) == 0) ++continuation;
    }
    EXPECT_GE(checkInLines, 3);
    EXPECT_GE(continuation, 1);
    // The record's first chunk comes right after the check-in lines, so the list is chunked by
    // repeating the ConTrol;A;CheckIn; prefix, never with continuations.
    EXPECT_EQ(lines[checkInLines].rfind("77;B;770538000;DSQ;", 0), 0u);

    CRaceDoc back;
    Load(back, race.WriteText());
    ASSERT_EQ(back.GetCount(), 1);
    // Reading merges the continuation lines back into one record equal to the original.
    EXPECT_EQ(*back.records[0], *longRecord);
    EXPECT_EQ(*back.checkIn[1], *race.checkIn[1]);
}

TEST(CRaceDoc, ReadingKindsOfLines)
{
    CWendaxDoc event;
    CRaceDoc race;
    race.raceNumber = 2;
    Load(race,
         "# comment\r\n"
         "\r\n"
         "ConTrol;+;orphan;continuation;\r\n"
         "START;A;3;\r\n"
         "1;A;100;\r\n"
         "change;A;5;6;Skip;\r\n"
         "2;A;200;\r\n"
         "ConTrol;+;more;\r\n"
         "CHANGE;A;7;8;\r\n"
         "ConTrol;+;tail of change;\r\n"
         "ConTrol;A,12;StartDiv;1;2;\r\n"
         "ConTrol;A;PortsMouth;1,100.0;\r\n"
         "ConTrol;a;CheckIn;1;2;\r\n"
         "ConTrol;1;CheckIn;1;\r\n"
         "ConTrol;;Old style title;second line;\r\n"
         "ConTrol;B;CheckIn;9;\r\n"
         "ConTrol;B;checkin;10;\r\n"
         "ConTrol;@;CheckIn;11;\r\n"
         "ConTrol\r\n"
         "ConTrol;\r\n");
    // Lines starting with # and empty lines are skipped. A ConTrol;+; with no record before it
    // stays a record of its own; after a record it appends its fields to that record, as
    // 2;A;200;more; and the CHANGE's tail show. CHANGE lines of either case count as changes and
    // move to the front.
    EXPECT_EQ(race.changeCount, 2);
    // Apart from the CHANGEs at the front, records keep their file order, and ConTrol lines with
    // StartDiv, PortsMouth or an unusable fleet stay ordinary records.
    EXPECT_EQ(RecordTexts(race), (std::vector<std::string>{
                                     "change;A;5;6;Skip;",
                                     "CHANGE;A;7;8;tail of change;",
                                     "ConTrol;+;orphan;continuation;",
                                     "START;A;3;",
                                     "1;A;100;",
                                     "2;A;200;more;",
                                     "ConTrol;A,12;StartDiv;1;2;",
                                     "ConTrol;A;PortsMouth;1,100.0;",
                                     "ConTrol;a;CheckIn;1;2;",
                                     "ConTrol;1;CheckIn;1;",
                                     "ConTrol;",
                                     "ConTrol;",
                                 }));
    // "ConTrol" and "ConTrol;" name no fleet: records
    ASSERT_TRUE(race.title);
    // ConTrol;; with an empty fleet and no Title keyword is the older title form; all its
    // remaining fields become the title.
    EXPECT_EQ(race.title->Join(), "Old style title;second line;");
    // The keyword CheckIn is matched in any case, so B's two lines merge into 9;10;, and '@' fills
    // index 0; fleet a or 1 is not accepted, which leaves A's list empty.
    EXPECT_EQ(race.checkIn[2]->Join(), "9;10;");
    EXPECT_EQ(race.checkIn[0]->Join(), "11;");
    EXPECT_FALSE(race.checkIn[1]);

    // With an event and raceNumber set, reading the old title form updates that event's raceStatus
    // too.
    CRaceDoc old(&event);
    old.raceNumber = 3;
    Load(old, "ConTrol;;Old style title;second line;\r\n");
    EXPECT_STREQ(old.GetTitleField(0), "Old style title");
    EXPECT_STREQ(old.GetTitleField(1), "second line");
    // GetTitleField gives nullptr past the last title field, but "" for a race with no title.
    EXPECT_EQ(old.GetTitleField(2), nullptr);
    EXPECT_EQ(event.raceStatus[3].text, "Old style title");
    CRaceDoc none;
    EXPECT_STREQ(none.GetTitleField(0), "");
}

TEST(CRaceDoc, ContinuationOfAChangeFoundAfterOtherRecords)
{
    // a long CHANGE record that stands after finishes keeps its continuation
    CRaceDoc race;
    race.AddRecord(new SRecord("START;A;1;"));
    race.AddRecord(new SRecord("5;A;100;"));
    auto* change = new SRecord("CHANGE;A;5;6;");
    change->Add(std::string(120, 's'));
    change->Add(std::string(100, 'c'));
    std::string text = "START;A;1;\r\n5;A;100;\r\n";
    std::string changeLine;
    // Join from field 0 with limit 200 fills changeLine and returns the first field left out; Join
    // from that field appends the rest, giving a CHANGE split over a ConTrol;+; line.
    int n = change->Join(changeLine, 0, 200);
    text += changeLine + "\r\nConTrol;+;";
    change->Join(text, n);
    text += "\r\n";
    CRaceDoc back;
    Load(back, text);
    // The continuation reaches the CHANGE even though other records come first, and the CHANGE
    // moves to index 0, ahead of START and 5;A;100;.
    ASSERT_EQ(back.GetCount(), 3);
    EXPECT_EQ(*back.records[0], *change);
    EXPECT_EQ(back.records[2]->Join(), "5;A;100;");
    // change was only used to build the text and was never given to the race, so it is deleted
    // here.
    delete change;
}

TEST(CRaceDoc, LineLengthOfTheTwoWaysOfReading)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    // The first line is 604 characters, too long for one line of input, and a short second record
    // follows it.
    std::string text = "1;A;" + std::string(600, 'x') + "\r\n2;A;\r\n";
    CRaceDoc archive;
    Load(archive, text, true);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Input line too long"});
    // Archive reading warns once, while direct reading splits the line without a message; both
    // give the long line's two records plus 2;A;, three in all.
    EXPECT_EQ(archive.GetCount(), 3);
    prompter.messages.clear();
    CRaceDoc direct;
    Load(direct, text, false);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(direct.GetCount(), 3);
    EXPECT_EQ(std::string(direct.GetRecordField(1, 0)), std::string(93, 'x'));  // 511 bytes, then 93 and the CR
}

class RaceChangeLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four CHANGEs take indexes 0 to 3, START is 4 and the finishes are 5 to 10; the CHANGEs
        // cover fleet B, no fleet, lower-case a, and the two fleets AB.
        Load(race,
             "CHANGE;B;123;45;Today Skipper;\r\n"
             "CHANGE;;200;201;;\r\n"
             "CHANGE;a;300;301;Lower;\r\n"
             "CHANGE;AB;400;401;Both;\r\n"
             "START;B;3;\r\n"
             "123;B;100;\r\n"
             "123;C;110;\r\n"
             "200;C;120;\r\n"
             "300;A;130;\r\n"
             "45;B;140;\r\n"
             "999;;150;\r\n");
    }
    CRaceDoc race;
};

TEST_F(RaceChangeLookups, RegisteredIdMapsTodaysSailNumbers)
{
    struct Case {
        int index;
        const char* id;
    } cases[] = {
        {0, "45"},   // a CHANGE record gives its field 3
        {5, "45"},   // 123 in B
        {6, "123"},  // 123 in C: the CHANGE is fleet B's
        {7, "201"},  // a CHANGE without fleet maps every fleet
        {8, "301"},  // fleets compared ignoring case
        {9, "45"},   // the registered id itself
        {10, "999"},
    };
    // RegisteredId gives field 3 of a CHANGE; for any other record it maps the sail through a
    // CHANGE of a matching fleet whose field 2 is that sail, or else returns field 0.
    for (const Case& c : cases) EXPECT_STREQ(race.RegisteredId(c.index), c.id) << c.index;
    EXPECT_EQ(race.RegisteredId(11), nullptr);
    // Past the end and -5 give nullptr; -1 means the record at cursor - 1, which
    // NextFleetRecord('C') from cursor 0 makes record 6, 123 in C.
    EXPECT_EQ(race.RegisteredId(-5), nullptr);
    race.cursor = 0;
    race.NextFleetRecord('C');
    EXPECT_STREQ(race.RegisteredId(-1), "123");
}

TEST_F(RaceChangeLookups, TodaysSkipperFindChangeAndRegisteredIdInFleet)
{
    // TodaysSkipper gives field 4 of the CHANGE that applies to the record, found by sail in field
    // 2 or by registered id in field 3; an empty skipper field, no CHANGE or a bad index give
    // nullptr.
    EXPECT_STREQ(race.TodaysSkipper(0), "Today Skipper");
    EXPECT_STREQ(race.TodaysSkipper(5), "Today Skipper");
    EXPECT_STREQ(race.TodaysSkipper(9), "Today Skipper");  // field 3 equals the id
    EXPECT_EQ(race.TodaysSkipper(7), nullptr);             // the CHANGE record has no skipper
    EXPECT_EQ(race.TodaysSkipper(10), nullptr);
    EXPECT_EQ(race.TodaysSkipper(40), nullptr);

    // FindChange matches field 3 only, so sail 123 finds nothing; the second argument is a fleet
    // number (2 is B), a fleet letter, or 0 for any fleet.
    EXPECT_EQ(race.FindChange("45", 0), race.GetRecord(0));
    EXPECT_EQ(race.FindChange("45", 2), race.GetRecord(0));
    EXPECT_EQ(race.FindChange("45", 'B'), race.GetRecord(0));
    EXPECT_EQ(race.FindChange("45", 1), nullptr);
    EXPECT_EQ(race.FindChange("401", 1), race.GetRecord(3));
    EXPECT_EQ(race.FindChange("401", 2), nullptr);  // field 1 must begin with the letter
    EXPECT_EQ(race.FindChange("123", 0), nullptr);

    // Unlike FindChange, a fleet anywhere in the CHANGE's fleet field counts, so AB serves B, and
    // an empty fleet field serves any letter; with no CHANGE the sail comes back as it is.
    EXPECT_STREQ(race.RegisteredIdInFleet("123", 'B'), "45");
    EXPECT_STREQ(race.RegisteredIdInFleet("123", 'C'), "123");
    EXPECT_STREQ(race.RegisteredIdInFleet("200", 'Q'), "201");
    EXPECT_STREQ(race.RegisteredIdInFleet("300", 'A'), "300");  // exact case here
    EXPECT_STREQ(race.RegisteredIdInFleet("300", 'a'), "301");
    EXPECT_STREQ(race.RegisteredIdInFleet("400", 'B'), "401");
}

TEST_F(RaceChangeLookups, NextFleetRecordWalksFromTheCursor)
{
    std::vector<std::string> seen;
    // With cursor -1 the walk still begins at record 0; fleet 2 is B, so every record naming B is
    // returned, CHANGEs included, while the no-fleet CHANGE and fleet C records are passed over.
    race.cursor = -1;
    while (SRecord* r = race.NextFleetRecord(2)) seen.push_back(r->Join());
    EXPECT_EQ(seen, (std::vector<std::string>{"CHANGE;B;123;45;Today Skipper;", "CHANGE;AB;400;401;Both;", "START;B;3;",
                                              "123;B;100;", "45;B;140;"}));
    EXPECT_EQ(race.NextFleetRecord('B'), nullptr);
    race.cursor = 5;
    EXPECT_EQ(race.NextFleetRecord('B'), race.GetRecord(5));
    // The cursor ends one past the returned record.
    EXPECT_EQ(race.cursor, 6);
    EXPECT_STREQ(race.GetRecordField(5, 2), "100");
    // A field past the record's end reads as "", and a record past the end as nullptr.
    EXPECT_STREQ(race.GetRecordField(5, 7), "");
    EXPECT_EQ(race.GetRecordField(50, 0), nullptr);

    race.RemoveRecord(0);
    // Removing CHANGE 0 lowers changeCount to 3 and shifts the records down; 123 in B, now at
    // index 4, has no CHANGE left to map it.
    EXPECT_EQ(race.changeCount, 3);
    EXPECT_STREQ(race.RegisteredId(4), "123");
}

TEST(CRaceDoc, RaceNumberComesFromThePathOrTheEvent)
{
    TempDir dir;
    dir.Write("regatta.r07", "ConTrol;;Title;Seven;\r\n1;A;10;\r\n");
    CWendaxDoc event;
    // The base name places race n at base.rNN, so race 7 is regatta.r07.
    event.SetBaseName(dir.File("regatta"));
    CRaceDoc opened(&event);
    ASSERT_TRUE(opened.OpenFile(dir.File("regatta.r07")));
    // OpenFile takes the race number from the .r07 extension and puts the title into the event's
    // raceStatus.
    EXPECT_EQ(opened.raceNumber, 7);
    EXPECT_EQ(opened.GetCount(), 1);
    EXPECT_EQ(event.raceStatus[7].text, "Seven");

    // The (event, number) constructor builds the path from the event and reads the file at once; a
    // missing file, race 8, gives an empty race with no title.
    CRaceDoc direct(event, 7);
    EXPECT_EQ(direct.PathName(), dir.File("regatta.r07"));
    EXPECT_STREQ(direct.GetTitleField(0), "Seven");

    CRaceDoc missing(event, 8);
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_FALSE(missing.title);

    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CRaceDoc notThere;
    EXPECT_FALSE(notThere.OpenFile(dir.File("regatta.r09")));
    // OpenFile fails with one message but still takes 9 from the name.
    EXPECT_EQ(notThere.raceNumber, 9);
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST(CRaceDoc, SaveWritesSafelyAndUpdatesTheEvent)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    TempDir dir;
    CWendaxDoc event;
    event.SetBaseName(dir.File("regatta"));
    {
        CRaceDoc race(event, 3);
        race.title = std::make_unique<SRecord>("Third;");
        race.AddRecord(new SRecord("START;A;1;"));
        race.SetModified();
        // Save writes the title as ConTrol;;Title; followed by the records, and clears the
        // modified flag.
        ASSERT_TRUE(race.Save());
        EXPECT_FALSE(race.IsModified());
        EXPECT_EQ(ReadAll(dir.File("regatta.r03")), "ConTrol;;Title;Third;\r\nSTART;A;1;\r\n");
        // Saving marks race 3 as existing and race 4 as openable, and refreshes race 3's title
        // text in the event.
        EXPECT_EQ(event.raceStatus[3].state & kRaceExists, kRaceExists);
        EXPECT_EQ(event.raceStatus[4].state & kRaceOpenable, kRaceOpenable);
        EXPECT_EQ(event.raceStatus[3].text, "Third");
    }
    EXPECT_TRUE(FileExists(dir.File("regatta.r03")));  // not empty: kept
    EXPECT_TRUE(prompter.messages.empty());

    // a failing write keeps the old file and the modified flag
    std::vector<std::string> targets = {dir.File("missing/regatta.r05"), "/proc/wendax-race.r05"};
    std::string locked = dir.File("locked");
    ::mkdir(locked.c_str(), 0755);
    std::string lockedFile = locked + "/regatta.r05";
    std::ofstream(lockedFile, std::ios::binary) << "START;A;1;\r\n";
    // Root ignores folder permissions, so the read-only case is added only for other users.
    if (!RunningAsRoot()) {
        ::chmod(locked.c_str(), 0555);
        targets.push_back(lockedFile);
    }
    for (const std::string& target : targets) {
        prompter.messages.clear();
        CRaceDoc race;
        race.SetPathName(target);
        race.AddRecord(new SRecord("1;A;100;"));
        race.SetModified();
        // WriteBack fails, leaves the modified flag set and prompts once, naming the target.
        EXPECT_FALSE(race.WriteBack()) << target;
        EXPECT_TRUE(race.IsModified());
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].text.find(target), std::string::npos);
        race.SetPathName("");
    }
    ::chmod(locked.c_str(), 0755);
    // The file in the read-only folder still holds its old content.
    EXPECT_EQ(ReadAll(lockedFile), "START;A;1;\r\n");
}

TEST(CRaceDoc, AnEmptyRaceFileIsRemovedOnClose)
{
    TempDir dir;
    CWendaxDoc event;
    event.SetBaseName(dir.File("regatta"));
    dir.Write("regatta.r12", "");
    {
        CRaceDoc race(event, 12);
        // A zero-byte file is removed and RemoveIfEmpty reports true; a file holding only CR LF is
        // not empty and stays.
        EXPECT_TRUE(race.RemoveIfEmpty());
    }
    EXPECT_FALSE(FileExists(dir.File("regatta.r12")));
    dir.Write("regatta.r13", "\r\n");
    {
        CRaceDoc race(event, 13);
        EXPECT_FALSE(race.RemoveIfEmpty());
    }
    EXPECT_TRUE(FileExists(dir.File("regatta.r13")));
}

// Two events open side by side: each race reads, names and saves within its own event.
TEST(CRaceDoc, ARaceBelongsToTheEventItWasOpenedFor)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    TempDir dir;
    dir.Write("spring.r02", "ConTrol;;Title;Spring two;\r\n");
    dir.Write("autumn.r02", "ConTrol;;Title;Autumn two;\r\n");
    CWendaxDoc spring, autumn;
    spring.SetBaseName(dir.File("spring"));
    autumn.SetBaseName(dir.File("autumn"));
    CRaceDoc springRace(spring, 2);
    // A race keeps the event it was constructed for and takes its path from that event's base
    // name.
    EXPECT_EQ(springRace.Event(), &spring);
    EXPECT_EQ(springRace.PathName(), dir.File("spring.r02"));
    EXPECT_EQ(spring.raceStatus[2].text, "Spring two");
    // Reading spring's race leaves autumn's raceStatus alone, and saving writes only spring.r02.
    EXPECT_EQ(autumn.raceStatus[2].text, "");
    springRace.title->Set(0, "Spring two, resailed");
    ASSERT_TRUE(springRace.Save());
    EXPECT_EQ(spring.raceStatus[2].text, "Spring two, resailed");
    EXPECT_EQ(autumn.raceStatus[2].text, "");
    EXPECT_EQ(ReadAll(dir.File("autumn.r02")), "ConTrol;;Title;Autumn two;\r\n");

    CRaceDoc loose;  // a race of no event keeps every event as it was
    ASSERT_TRUE(loose.OpenFile(dir.File("autumn.r02")));
    EXPECT_EQ(autumn.raceStatus[2].text, "");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(CRaceDoc, JunkFileGivesAUsableRace)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    std::mt19937 random(7);
    std::string junk;
    for (int i = 0; i < 100000; ++i) junk.push_back(static_cast<char>(random() & 0xFF));
    // The tail adds edge lines: an orphan continuation, an unknown fleet Z, a check-in with no
    // fleet, and a Control line carrying 2000 semicolons.
    junk += "\nConTrol;+;\nConTrol;Z\nConTrol;;CheckIn\nControl;@;CheckIn;" + std::string(2000, ';') + "\n";
    for (bool archive : {true, false}) {
        CRaceDoc race;
        Load(race, junk, archive);
        std::string written = race.WriteText();
        CRaceDoc again;
        Load(again, written, archive);
        // Whatever the first read made of the junk, its written text is stable: reading it and
        // writing again gives the same bytes in both modes.
        EXPECT_EQ(again.WriteText(), written);
    }
}

// Whole race files are written back exactly as they were read.
TEST(CRaceDoc, FixtureRaceFilesRoundTripByteForByte)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CWendaxDoc event;
    // The event read from the fixture folder lets the (event, n) constructor find regatta.r01 and
    // regatta.r02.
    ASSERT_TRUE(event.ReadFile(kData + "/event/regatta.evt"));
    for (int n : {1, 2}) {
        char name[32];
        std::snprintf(name, sizeof name, "/event/regatta.r%02d", n);
        const std::string original = ReadAll(kData + name);
        ASSERT_FALSE(original.empty());
        CRaceDoc direct(event, n);
        // Each file must come back byte for byte by three routes: the (event, n) constructor,
        // OpenFile, and reading the written text again.
        EXPECT_EQ(direct.WriteText(), original) << name;
        CRaceDoc opened(&event);
        ASSERT_TRUE(opened.OpenFile(kData + name));
        EXPECT_EQ(opened.WriteText(), original) << name;
        CRaceDoc again;
        Load(again, opened.WriteText());
        EXPECT_EQ(again.WriteText(), original) << name;
        // raceStatus holds the title's first field, or "" when the race has no title.
        EXPECT_EQ(event.raceStatus[n].text, opened.GetTitleField(0) ? opened.GetTitleField(0) : "");
    }
    EXPECT_TRUE(prompter.messages.empty());

    CRaceDoc race(event, 1);
    EXPECT_EQ(race.changeCount, 2);
    EXPECT_STREQ(race.RegisteredId(race.GetCount() - 2), "230");
    SRecord* last = race.GetRecord(race.GetCount() - 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetCount(), 7);  // the record continued on a "ConTrol;+;" line
    // Fleet A's check-in list holds 45 ids, and the last record is a ConTrol line kept as an
    // ordinary record.
    EXPECT_EQ(race.checkIn[1]->GetCount(), 45);
    EXPECT_STREQ(race.GetRecordField(race.GetCount() - 1, 0), "ConTrol");
}
