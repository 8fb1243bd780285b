// Reading and writing event files: exact line forms, chunking, the control
// dispatch, round trips of whole files, safe saving and hostile input.
#include "TempDir.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "scoring/scoreTab.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <sys/stat.h>

namespace {

const std::string kData = WENDAX_TEST_DATA;

void Load(CWendaxDoc& doc, const std::string& text, const std::string& path = "test.evt")
{
    std::istringstream in(text);
    doc.Read(in, path);
}

// The lines of the written file that begin with `prefix`.
std::vector<std::string> LinesWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> out;
    // rfind starting at position 0 can only match at the start, so this keeps the lines that begin
    // with prefix.
    for (const std::string& l : Lines(text))
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

TEST(EventFileWrite, DefaultDocumentIsTwoLines)
{
    CWendaxDoc doc;
    // A new document writes only the event Options line (type 0, the default option text, sort
    // type 0) and an empty UserData line, each ending in CR LF.
    EXPECT_EQ(doc.WriteText("new.evt"),
              "ConTrol;Options;;0;;;;X.T.TTTTTTT.... FFFFFF..F...;0;;\r\n"
              "ConTrol;UserData;;;;;;;\r\n");
    // WriteText takes the base name from the path it is given.
    EXPECT_EQ(doc.BaseName(), "new");
}

TEST(EventFileWrite, FleetTitleAndOptionsLines)
{
    CWendaxDoc doc;
    evtControl& b = doc.control[2];
    // These flags let slot B write both its Title line and its Options line.
    b.flags = kSlotDefined | kSlotActive | kSlotTitled | kSlotOwnOptions;
    b.title = std::make_unique<SRecord>("Fleet B;Second line;bfleet;Footer");
    b.eventType = 16;
    b.nameOptions = "T1";
    b.regCount = 5;
    b.extraCount = 1;
    std::string text = doc.WriteText("x.evt");
    EXPECT_EQ(LinesWith(text, "ConTrol;Title;"),
              (std::vector<std::string>{"ConTrol;Title;B;Fleet B;Second line;bfleet;Footer;"}));
    // A slot's Options line holds the event type, the name options, an empty field, then the
    // registration and extra counts as "5,1".
    EXPECT_EQ(LinesWith(text, "ConTrol;Options;B"), (std::vector<std::string>{"ConTrol;Options;B;16;T1;;5,1;"}));
    // a slot that is not defined writes nothing
    doc.control[3].flags = kSlotOwnOptions;
    // The text is the same as before, so slot C's own-options flag alone writes nothing.
    EXPECT_EQ(doc.WriteText("x.evt"), text);
}

TEST(EventFileWrite, ScoreLineForms)
{
    struct Case {
        const char* name;
        char extended;
        void (*setup)(evtControl&);
        const char* line;
    } cases[] = {
        {"single row, no pattern, no range", 'F',
         [](evtControl& s) {
             s.score[1].method = 0;
             s.score[1].param = 10;
             s.score[1].drops = 2;
         },
         "ConTrol;Score;A;0;10;2;;;;"},
        {"single row with pattern and range", 'F',
         [](evtControl& s) {
             s.score[1].method = 1;
             s.score[1].drops = -6;
             s.score[1].dropPattern = "1-1-2";
             s.firstRace = 3;
             s.lastRace = 12;
         },
         "ConTrol;Score;A;1;0;-6;;3,12;;;1-1-2;"},
        {"single row with an empty pattern", 'F', [](evtControl& s) { s.score[1].dropPattern = ""; },
         "ConTrol;Score;A;0;0;0;;;;;;"},
        {"multi row, no patterns", 'T',
         [](evtControl& s) {
             s.score[0].method = 17;
             s.score[1].method = 1;
             s.score[1].param = 10;
             s.score[2].drops = -4;
             s.score[3].method = 5;
         },
         "ConTrol;Score;A;17,1,0,5;0,10,0,0;0,0,-4,0;;;;"},
        {"multi row, pattern of row 2 and a range", 'B',
         [](evtControl& s) {
             s.score[2].dropPattern = "2-1";
             s.score[3].dropPattern = "";
             s.firstRace = 1;
             s.lastRace = 9;
         },
         "ConTrol;Score;A;0,0,0,0;0,0,0,0;0,0,0,0;;1,9;;;;2-1;"},
    };
    // Option 'F' writes only row 1, as method;param;drops. 'T' and 'B' write all four rows, with
    // each field listing rows 0 to 3 joined by commas. The race range goes two fields after the
    // drops. The pattern of row r goes 6+r fields after the method, so row 1's pattern sits in the
    // same place in both forms. A present but empty pattern still writes its field, while row 3's
    // empty pattern adds nothing after row 2's.
    for (const Case& c : cases) {
        CWendaxDoc doc;
        doc.SetOptionFlag(EventOption::ExtendedScoring, c.extended);
        evtControl& a = doc.control[1];
        a.flags = kSlotDefined | kSlotOwnScoring;
        c.setup(a);
        EXPECT_EQ(LinesWith(doc.WriteText("x.evt"), "ConTrol;Score;"), (std::vector<std::string>{c.line})) << c.name;
    }
}

TEST(EventFileRead, SingleRowScoreLine)
{
    CWendaxDoc doc;
    // A single given row fills both rows 1 and 2, sets the extended option to 'F' and leaves the
    // drop patterns unset.
    Load(doc, "ConTrol;Score;A;0;10;2;;;;\r\n");
    const evtControl& a = doc.control[1];
    EXPECT_TRUE(a.flags & kSlotOwnScoring);
    for (int s : {1, 2}) {
        EXPECT_EQ(a.score[s].method, 0);
        EXPECT_EQ(a.score[s].param, 10);
        EXPECT_EQ(a.score[s].drops, 2);
        EXPECT_FALSE(a.score[s].dropPattern);
    }
    EXPECT_EQ(doc.OptionFlag(EventOption::ExtendedScoring), 'F');
    EXPECT_EQ(LinesWith(doc.WriteText("x.evt"), "ConTrol;Score;"), std::vector<std::string>{});  // A not defined

    CWendaxDoc old;
    // In the old form "3C", the number sets rows 1 and 2 to method 3, the letter sets row 0 (here
    // 17), and the extended option becomes 'T'.
    Load(old, "ConTrol;Score;A;3C;5;1;\r\n");
    EXPECT_EQ(old.control[1].score[1].method, 3);
    EXPECT_EQ(old.control[1].score[2].method, 3);
    EXPECT_EQ(old.control[1].score[0].method, 17);
    EXPECT_EQ(old.OptionFlag(EventOption::ExtendedScoring), 'T');

    struct Letter {
        const char* field;
        int row0;
    } letters[] = {{"2c", 1}, {"2r", 2}, {"2C", 17}, {"2R", 18}, {"2x", 0}};
    // Each letter gives its own row-0 method: 'c' 1, 'r' 2, 'C' 17, 'R' 18, and an unknown letter
    // 0, overwriting the 9 set beforehand.
    for (const Letter& l : letters) {
        CWendaxDoc d;
        d.control[1].score[0].method = 9;
        Load(d, std::string("ConTrol;Score;A;") + l.field + ";\r\n");
        EXPECT_EQ(d.control[1].score[0].method, l.row0) << l.field;
    }

    // the oldest form: drop patterns of rows 1 and 0 in fields 3 and 4
    CWendaxDoc oldest;
    Load(oldest, "ConTrol;Score;A;1;0;0;3-3;4-4;\r\n");
    EXPECT_EQ(*oldest.control[1].score[1].dropPattern, "3-3");
    EXPECT_EQ(*oldest.control[1].score[0].dropPattern, "4-4");
    // Without a range field the first race stays 0.
    EXPECT_EQ(oldest.control[1].firstRace, 0);

    // a pattern in field 7, and the race range of the single-row form
    CWendaxDoc withPattern;
    // The pattern at field 7 goes to both rows 1 and 2, and the range "3,12" goes to the first and
    // last race.
    Load(withPattern, "ConTrol;Score;A;1;0;-6;;3,12;;;1-1-2;\r\n");
    EXPECT_EQ(*withPattern.control[1].score[1].dropPattern, "1-1-2");
    EXPECT_EQ(*withPattern.control[1].score[2].dropPattern, "1-1-2");
    EXPECT_EQ(withPattern.control[1].firstRace, 3);
    EXPECT_EQ(withPattern.control[1].lastRace, 12);
}

TEST(EventFileRead, MultiRowScoreLine)
{
    CWendaxDoc doc;
    // Rows are comma lists. Three params give 0 for row 3, and row 0's pattern field is present
    // but empty, so it becomes an empty string rather than staying unset.
    Load(doc, "ConTrol;Score;B;17,1,2,0;0,10,20;0,2,-5,1;;3,12;;;p1;;p3;\r\n");
    const evtControl& b = doc.control[2];
    EXPECT_EQ(doc.OptionFlag(EventOption::ExtendedScoring), 'T');
    EXPECT_EQ(b.score[0].method, 17);
    EXPECT_EQ(b.score[1].param, 10);
    EXPECT_EQ(b.score[2].param, 20);
    EXPECT_EQ(b.score[3].param, 0);
    EXPECT_EQ(b.score[2].drops, -5);
    EXPECT_EQ(*b.score[0].dropPattern, "");
    EXPECT_EQ(*b.score[1].dropPattern, "p1");
    EXPECT_EQ(*b.score[3].dropPattern, "p3");
    EXPECT_EQ(b.firstRace, 3);
    EXPECT_EQ(b.lastRace, 12);

    // rows stop at the first empty method subfield
    CWendaxDoc two;
    // Row 2, set beforehand, survives because "1,2" has no third method.
    two.control[1].score[2].method = 7;
    Load(two, "ConTrol;Score;A;1,2;3,4;5,6;\r\n");
    EXPECT_EQ(two.control[1].score[1].method, 2);
    EXPECT_EQ(two.control[1].score[2].method, 7);

    // A reversed range, one starting at 0, one ending at 100 and a non-numeric one are each
    // refused, and the old range 2 to 4 stays.
    for (const char* range : {"12,3", "0,5", "5,100", "x"}) {
        CWendaxDoc d;
        d.control[1].firstRace = 2;
        d.control[1].lastRace = 4;
        Load(d, std::string("ConTrol;Score;A;0,0,0,0;0,0,0,0;0,0,0,0;;") + range + ";\r\n");
        EXPECT_EQ(d.control[1].firstRace, 2) << range;
        EXPECT_EQ(d.control[1].lastRace, 4) << range;
    }
}

TEST(EventFileRead, GroupTieBreakReportAndScoreCodeLines)
{
    CWendaxDoc doc;
    // Setting a value before loading shows which tie-break entries a line leaves alone.
    doc.control[1].tieBreak[2] = 9;
    Load(doc,
         "ConTrol;Group;A;Juniors,Young ones;Masters;\r\n"
         "ConTrol;Group;A;Women,Helms;\r\n"
         "ConTrol;TieBreak;A;3;\r\n"
         "ConTrol;TieBreak;B;-2;1;0;\r\n"
         "ConTrol;TieBreak;C;0x4;;7\r\n"
         "ConTrol;Report;A;TTF;FT;\r\n"
         "ConTrol;ScoreCode;A;DNF(Did Not Finish)E+1,0;XYZ(Odd)P,4;\r\n");
    const evtControl& a = doc.control[1];
    ASSERT_TRUE(a.groups);
    // Two Group lines for A append their entries in order.
    EXPECT_EQ(a.groups->Join(), "Juniors,Young ones;Masters;Women,Helms;");
    // "3" sets only entry 0, and entry 2 keeps 9. Below, "0x4" is read as hex, and a last field
    // without ';' still counts.
    EXPECT_EQ(a.tieBreak[0], 3);
    EXPECT_EQ(a.tieBreak[1], 0);
    EXPECT_EQ(a.tieBreak[2], 9);
    EXPECT_EQ(doc.control[2].tieBreak[0], -2);
    EXPECT_EQ(doc.control[2].tieBreak[1], 1);
    EXPECT_EQ(doc.control[2].tieBreak[2], 0);
    EXPECT_EQ(doc.control[3].tieBreak[0], 4);
    EXPECT_EQ(doc.control[3].tieBreak[2], 7);
    EXPECT_EQ(a.reportControl->Join(), "TTF;FT;");
    ASSERT_TRUE(a.scoreCodes);
    EXPECT_EQ(a.scoreCodes->GetCount(), 2);
    // Reading sets exactly the four own-data flags, neither defined nor active, so nothing of A is
    // written until kSlotDefined is added below.
    EXPECT_EQ(a.flags, kSlotOwnGroups | kSlotOwnTieBreak | kSlotOwnReport | kSlotOwnCodes);

    // written back in the slot's key order once the slot is defined
    doc.control[1].flags |= kSlotDefined;
    // The order is event Options, then A's ScoreCode, Group, TieBreak and Report, then UserData;
    // the tie-breaks are written in full as 3;0;9.
    EXPECT_EQ(
        LinesWith(doc.WriteText("x.evt"), "ConTrol;"),
        (std::vector<std::string>{"ConTrol;Options;;0;;;;X.T.TTTTTTT.... FFFFFF..F...;0;;",
                                  "ConTrol;ScoreCode;A;DNF(Did Not Finish)E+1,0;XYZ(Odd)P,4;",
                                  "ConTrol;Group;A;Juniors,Young ones;Masters;Women,Helms;",
                                  "ConTrol;TieBreak;A;3;0;9;", "ConTrol;Report;A;TTF;FT;", "ConTrol;UserData;;;;;;;"}));
}

TEST(EventFileRead, EventOptionsLine)
{
    CWendaxDoc doc;
    // Hex with 0x or 0X is accepted for the event type and the sort type, and the reference name
    // is taken from the first of the two fields after the sort type.
    Load(doc,
         "ConTrol;Options;;0x10;T3xxxxxxxxxxxxxxxxx;;;XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX;0X3210;my;ref.ref;\r\n");
    EXPECT_EQ(doc.control[0].eventType, 16);
    // Name options are cut to 15 characters: "T3" followed by 13 x.
    EXPECT_EQ(doc.control[0].nameOptions, "T3xxxxxxxxxxxxx");
    EXPECT_TRUE(doc.control[0].flags & kSlotOwnOptions);
    EXPECT_EQ(doc.regSortType, 0x3210);
    EXPECT_EQ(doc.refFileName, "my");
    // copied over all but the last character; the text keeps its length
    EXPECT_EQ(doc.optionFlags, "XXXXXXXXXXXXXXXXXXXXXXXXXXX.");

    CWendaxDoc shortFlags;
    Load(shortFlags, "ConTrol;Options;;0;;5;;XTB;;\r\n");
    // The three characters "XTB" copy only "XT", so position 2 keeps its default 'T'. The sort
    // type 5 comes from the earlier field while the later one is empty.
    EXPECT_EQ(shortFlags.optionFlags, "XTT.TTTTTTT.... FFFFFF..F...");
    EXPECT_EQ(shortFlags.regSortType, 5);

    // the sort type and a reference path that needs quoting survive a round trip
    CWendaxDoc doc2;
    doc2.regSortType = 0xB210;
    doc2.refFileName = "club;list.ref";
    std::string text = doc2.WriteText("x.evt");
    // The sort type is written as upper-case hex with 0X, and a name holding ';' is quoted.
    EXPECT_EQ(Lines(text)[0], "ConTrol;Options;;0;;;;X.T.TTTTTTT.... FFFFFF..F...;0XB210;\"club;list.ref\";");
    CWendaxDoc back;
    Load(back, text);
    EXPECT_EQ(back.regSortType, 0xB210);
    EXPECT_EQ(back.refFileName, "club;list.ref");
}

TEST(EventFileRead, DispatchOfSecondFieldsAndUnknownKeys)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CWendaxDoc doc;
    // Keys match regardless of case ("control", "CONTROL", "fromlist"), and a lower-case fleet
    // letter selects the same slot as its capital.
    Load(doc,
         "ConTrol;Title;b;Lower case fleet;\r\n"
         "ConTrol;Title;[;No slot;\r\n"
         "ConTrol;Title;`;No slot either;\r\n"
         "ConTrol;Bogus;A;x;\r\n"
         "ConTrol;Nothing\r\n"
         "ConTrol;Also;nothing\r\n"
         "control;fromlist;;Lake YC;\r\n"
         "CONTROL;Title;;Event title;\r\n");
    EXPECT_STREQ(doc.control[2].TitleField(0), "Lower case fleet");
    EXPECT_EQ(doc.control[2].flags & 0x13u, 0x13u);
    EXPECT_STREQ(doc.control[0].TitleField(0), "Event title");
    EXPECT_EQ(doc.fromList.GetCount(), 1);
    // Only the unknown key "Bogus" is reported, with its name as the whole text; the two lines
    // after it pass without a message.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Bogus"});
    // No ConTrol line, valid or not, becomes a registration.
    EXPECT_EQ(doc.registrations.GetCount(), 0);
}

TEST(EventFileRead, CommentsBlankLinesAndLineEnds)
{
    CWendaxDoc doc;
    // Lines starting with '#' and empty lines are skipped whether they end in LF or CR LF. A lone
    // CR also ends a line, and a line of blanks is kept as a registration.
    Load(doc, "# a comment\n\n\r\n1;One;A;\n#2;Two;A;\r\n   \r\n3;Three;a\r");
    ASSERT_EQ(doc.registrations.GetCount(), 3);
    EXPECT_STREQ(doc.registrations.Get(0, 0), "1");
    EXPECT_STREQ(doc.registrations.Get(1, 0), "   ");
    EXPECT_STREQ(doc.registrations.Get(2, 2), "a");
    // "A" counts for A and "a" as an extra; the line of blanks has no fleet.
    EXPECT_EQ(doc.control[1].regCount, 1);
    EXPECT_EQ(doc.control[1].extraCount, 1);
}

TEST(EventFileRead, RaceStatLines)
{
    CWendaxDoc doc;
    // After the race number, each field is the bits, then the text split at the first comma only.
    // 0x2 is read as hex, and a field without a comma gives empty text. Entries before race 1 or
    // past race 99 are dropped: from 98 only races 98 and 99 are kept, and from -1 only the third
    // entry lands on race 1.
    Load(doc,
         "ConTrol;RaceStat;3;0,Race three;5,Race, with comma;0x2;\r\n"
         "ConTrol;RaceStat;98;1,Near the end;2,Last;3,Beyond;4,Far beyond;\r\n"
         "ConTrol;RaceStat;-1;1,Before;1,Still before;6,Race one;\r\n");
    EXPECT_EQ(doc.raceStatus[3].state & kRaceExists, kRaceExists);
    EXPECT_EQ(doc.raceStatus[3].text, "Race three");
    EXPECT_EQ(doc.raceStatus[4].statusBits, 5);
    EXPECT_EQ(doc.raceStatus[4].text, "Race, with comma");
    EXPECT_EQ(doc.raceStatus[5].statusBits, 2);
    EXPECT_EQ(doc.raceStatus[5].text, "");
    // Race 6 has no entry and is not marked as existing.
    EXPECT_EQ(doc.raceStatus[6].state & kRaceExists, 0);
    EXPECT_EQ(doc.raceStatus[98].text, "Near the end");
    EXPECT_EQ(doc.raceStatus[99].text, "Last");
    EXPECT_EQ(doc.raceStatus[1].text, "Race one");
    EXPECT_EQ(doc.raceStatus[1].statusBits, 6);
    EXPECT_EQ(doc.raceStatus[0].state, 0);
}

TEST(EventFileWrite, RaceStatRunsStayUnder100Characters)
{
    CWendaxDoc doc;
    // Races 1 to 12 form one long run, while 20 and 99 stand alone.
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 99}) {
        doc.raceStatus[r].state = kRaceExists;
        doc.raceStatus[r].text = "Race " + std::to_string(r);
    }
    doc.raceStatus[2].statusBits = 3;
    doc.raceStatus[3].text = "Title; with \"quotes\"";
    doc.raceStatus[4].text = "Two\r\nlines";
    std::string text = doc.WriteText("x.evt");
    std::vector<std::string> lines = LinesWith(text, "ConTrol;RaceStat;");
    ASSERT_GE(lines.size(), 3u);
    // A text with ';' or '"' puts the whole bits,text field in quotes with inner quotes doubled,
    // and CR LF becomes two blanks.
    EXPECT_EQ(lines[0].rfind("ConTrol;RaceStat;1;0,Race 1;3,Race 2;\"0,Title; with \"\"quotes\"\"\";0,Two  lines;", 0),
              0u);
    // A run is split across lines so that none goes far past 100 characters, and a race after a
    // gap starts its own line.
    for (const std::string& l : lines) EXPECT_LT(l.size(), 100u + 20u) << l;
    EXPECT_EQ(lines[lines.size() - 2], "ConTrol;RaceStat;20;0,Race 20;");
    EXPECT_EQ(lines.back(), "ConTrol;RaceStat;99;0,Race 99;");

    CWendaxDoc back;
    Load(back, text);
    // Reading back restores every race, except that race 4's line break is now two blanks.
    for (int r = 1; r <= 99; ++r) {
        EXPECT_EQ(back.raceStatus[r].state & kRaceExists, doc.raceStatus[r].state & kRaceExists) << r;
        EXPECT_EQ(back.raceStatus[r].text, r == 4 ? "Two  lines" : doc.raceStatus[r].text) << r;
        EXPECT_EQ(back.raceStatus[r].statusBits, doc.raceStatus[r].statusBits) << r;
    }
}

TEST(EventFileWrite, FromListOfSixtyClubsIsChunked)
{
    CWendaxDoc doc;
    // Each club name is ten characters, from "Club 00000" to "Club 00059".
    for (int i = 0; i < 60; ++i) {
        char club[16];
        std::snprintf(club, sizeof club, "Club %05d", i);
        doc.fromList.Add(club);
    }
    std::string text = doc.WriteText("x.evt");
    std::vector<std::string> lines = LinesWith(text, "ConTrol;FromList;;");
    ASSERT_GE(lines.size(), 3u);
    // Every line but the last passes 200 characters, so a line is only closed once that length is
    // exceeded.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_GT(lines[i].size(), 200u);
        EXPECT_LE(lines[i].size(), 211u);  // just over: one ten-character club and its ';' more
    }
    CWendaxDoc back;
    Load(back, text);
    // The chunks read back as a list equal to the original.
    EXPECT_EQ(back.fromList, doc.fromList);
}

TEST(EventFileWrite, RegistrationsNeedFleetLetters)
{
    CWendaxDoc doc;
    doc.registrations.Add(new SRecord("1;No fleet;;Skip;"));
    doc.registrations.Add(new SRecord("2;Only a group;,Juniors;Skip;"));
    doc.registrations.Add(new SRecord("3;Extra only;ab;Skip;"));
    std::string text = doc.WriteText("x.evt");
    // A registration without a fleet letter before any comma is not written, while lower-case
    // letters alone are enough.
    EXPECT_EQ(LinesWith(text, "1;").size(), 0u);
    EXPECT_EQ(LinesWith(text, "2;").size(), 0u);
    EXPECT_EQ(LinesWith(text, "3;"), std::vector<std::string>{"3;Extra only;ab;Skip;"});
    CWendaxDoc back;
    Load(back, text);
    // "ab" counts as extras of A and B, never as a registration.
    EXPECT_EQ(back.control[1].extraCount, 1);
    EXPECT_EQ(back.control[2].extraCount, 1);
    EXPECT_EQ(back.control[1].regCount, 0);
}

TEST(EventFileWrite, UserFieldDefinitions)
{
    CWendaxDoc doc;
    // The fields are name, kind, size, default and control.
    doc.userFields[0] = {"Paid", 'B', 0, "", ""};
    doc.userFields[1] = {"Crew", 'N', 2, "1", ""};
    doc.userFields[2] = {"Odd; name", 'I', 30, "", "upper"};
    doc.userFields[3] = {"Unused", 'Q', 5, "x", "y"};
    doc.userFields[4] = {"\"Quoted\"", 'R', 3, "a", "b\r\nc"};
    doc.userDataRest.Parse("Boat Details;kept;");
    std::string text = doc.WriteText("x.evt");
    // Each definition is written as name,kind with the size appended, then default and control.
    // "Paid", with both empty, stops after B0, while "Crew" keeps the empty control after its
    // default. A field holding ';' or '"' is quoted with quotes doubled, and CR LF becomes two
    // blanks. Definition 3 writes an empty field, and the rest follows the five definitions.
    EXPECT_EQ(LinesWith(text, "ConTrol;UserData;"),
              std::vector<std::string>{"ConTrol;UserData;;Paid,B0;Crew,N2,1,;\"Odd; name,I30,,upper\";;"
                                       "\"\"\"Quoted\"\",R3,a,b  c\";Boat Details;kept;"});
    CWendaxDoc back;
    Load(back, text);
    EXPECT_EQ(back.userFields[0].name, "Paid");
    EXPECT_EQ(back.userFields[1].defaultValue, "1");
    EXPECT_EQ(back.userFields[1].size, 2);
    EXPECT_EQ(back.userFields[2].name, "Odd; name");
    EXPECT_EQ(back.userFields[2].control, "upper");
    // The 'Q' definition comes back as not in use.
    EXPECT_FALSE(back.userFields[3].InUse());
    EXPECT_EQ(back.userFields[4].name, "\"Quoted\"");
    EXPECT_EQ(back.userFields[4].control, "b  c");  // line breaks become blanks
    EXPECT_EQ(back.userDataRest.Join(), "Boat Details;kept;");

    // without a definition in use the rest is not written
    CWendaxDoc none;
    none.userDataRest.Parse("Tab name;");
    EXPECT_EQ(LinesWith(none.WriteText("x.evt"), "ConTrol;UserData;"),
              std::vector<std::string>{"ConTrol;UserData;;;;;;;"});

    // a definition text without ',' leaves the definition as it was
    CWendaxDoc keep;
    keep.userFields[1] = {"Kept", 'S', 1, "", ""};
    Load(keep, "ConTrol;UserData;;A,I;nocomma;;;;Tab;\r\n");
    EXPECT_EQ(keep.userFields[0].name, "A");
    EXPECT_EQ(keep.userFields[0].kind, 'I');
    EXPECT_EQ(keep.userFields[0].size, 0);
    // "nocomma" changed nothing, and the rest starts after the five definition fields with "Tab".
    EXPECT_EQ(keep.userFields[1].name, "Kept");
    EXPECT_STREQ(keep.userDataRest.Get(0), "Tab");
}

TEST(EventFileRead, LineTooLongIsReportedAndReadOn)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CWendaxDoc doc;
    std::string longLine(1100, 'x');
    // The 1100-byte line runs over the 512-byte limit twice, giving one message each time.
    Load(doc, "1;One;A;\r\n" + longLine + "\r\n2;Two;B;\r\n");
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Input line too long", "Input line too long"}));
    // 512 + 512 + 76 bytes: three records, then the next line as usual
    EXPECT_EQ(doc.registrations.GetCount(), 5);
    EXPECT_STREQ(doc.registrations.Get(4, 0), "2");
}

TEST(EventFileRead, HostileInputGivesAUsableDocument)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    TempDir dir;

    CWendaxDoc missing;
    // A missing file fails with one message naming it, and a folder fails as well.
    EXPECT_FALSE(missing.ReadFile(dir.File("nothere.evt")));
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("nothere.evt"), std::string::npos);
    EXPECT_FALSE(missing.ReadFile(dir.Path()));  // a folder

    CWendaxDoc empty;
    // An empty file loads like a new document: race 1 becomes openable and the output equals a
    // default document's.
    EXPECT_TRUE(empty.ReadFile(dir.Write("empty.evt", "")));
    EXPECT_EQ(empty.raceStatus[1].state, kRaceOpenable);
    EXPECT_EQ(empty.WriteText(dir.File("empty.evt")), CWendaxDoc().WriteText(dir.File("empty.evt")));

    std::mt19937 random(42);
    std::string junk;
    // The input is 200000 random bytes from a fixed seed, then lines with thousands of separators,
    // a race number that overflows int, runs of commas and odd score subfields.
    for (int i = 0; i < 200000; ++i) junk.push_back(static_cast<char>(random() & 0xFF));
    junk += "ConTrol;Title;A;" + std::string(3000, ';') + "\nConTrol;RaceStat;99999999999;1;2;3\n";
    junk += "ConTrol;UserData;;,;,,,,;" + std::string(600, ',') + "\nConTrol;Score;A;99999,-1,x,,;;\n";
    CWendaxDoc doc;
    // Reading arbitrary bytes must still succeed.
    EXPECT_TRUE(doc.ReadFile(dir.Write("junk.evt", junk)));
    std::string written = doc.WriteText(dir.File("junk2.evt"));
    CWendaxDoc again;
    Load(again, written, dir.File("junk2.evt"));
    // The output need not match the junk, but it is stable: reading it and writing again gives the
    // same text.
    EXPECT_EQ(again.WriteText(dir.File("junk2.evt")), written);
}

TEST(EventFileRead, CopyControlInformationIgnoresRegistrations)
{
    TempDir dir;
    std::string path = dir.Write("other.evt",
                                 "ConTrol;Options;;16;T2;;;X.T.TTTTTTT.... TFFFFF..F...;0;;\r\n"
                                 "ConTrol;Title;@;Other event;;other;;\r\n"
                                 "# comment\r\n"
                                 "ConTrol;ScoreCode;A;DNF(Did Not Finish)E+1,0;\r\n"
                                 "ConTrol;TieBreak;A;2;\r\n"
                                 "101;Boat;A;Skipper;\r\n");
    CWendaxDoc doc;
    // Copying takes only the control lines. Options, title, score codes and tie-breaks arrive,
    // while the registration line is neither stored nor counted.
    EXPECT_TRUE(doc.CopyControlFrom(path));
    EXPECT_EQ(doc.control[0].eventType, 16);
    EXPECT_STREQ(doc.control[0].TitleField(0), "Other event");
    ASSERT_TRUE(doc.control[1].scoreCodes);
    EXPECT_EQ(doc.control[1].scoreCodes->GetCount(), 1);  // no blank entry from the CR
    EXPECT_EQ(doc.control[1].tieBreak[0], 2);
    EXPECT_EQ(doc.registrations.GetCount(), 0);
    EXPECT_EQ(doc.control[1].regCount, 0);
    // A missing file returns false.
    EXPECT_FALSE(doc.CopyControlFrom(dir.File("none.evt")));
}

// Whole event files are written back exactly as they were read.
class EventRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(EventRoundTrip, ReadWriteReadIsByteForByte)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    const std::string path = GetParam();
    std::string original = ReadAll(path);
    ASSERT_FALSE(original.empty()) << path;
    CWendaxDoc doc;
    // Each fixture must load without any message, save to identical bytes, and read back to the
    // same text.
    ASSERT_TRUE(doc.ReadFile(path));
    // The streamed text is only evaluated when the check fails, and then messages[0] exists.
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages[0].text;
    TempDir dir;
    std::string out = dir.File("copy.evt");
    ASSERT_TRUE(doc.SaveFile(out));
    EXPECT_EQ(ReadAll(out), original);
    CWendaxDoc again;
    ASSERT_TRUE(again.ReadFile(out));
    EXPECT_EQ(again.WriteText(out), original);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EventRoundTrip,
                         ::testing::Values(kData + "/event/regatta.evt", kData + "/event/club.evt"),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("regatta") : std::string("club");
                         });

TEST(EventFileRead, RealisticEventModel)
{
    CWendaxDoc doc;
    // Checks values read from the regatta fixture, one or two for each kind of line.
    ASSERT_TRUE(doc.ReadFile(kData + "/event/regatta.evt"));
    EXPECT_EQ(doc.BaseName(), kData + "/event/regatta");
    EXPECT_TRUE(doc.ExtendedScoring());
    EXPECT_EQ(doc.regSortType, 0x3210);
    EXPECT_EQ(doc.refFileName, "club.ref");
    EXPECT_STREQ(doc.control[0].TitleField(3), "Results; provisional until protests close");
    EXPECT_EQ(doc.control[0].score[0].method, 17);
    EXPECT_EQ(doc.control[0].score[3].drops, -5);
    EXPECT_EQ(*doc.control[0].score[3].dropPattern, "1-2-3");
    EXPECT_EQ(doc.control[0].firstRace, 2);
    EXPECT_EQ(doc.control[0].lastRace, 9);
    EXPECT_EQ(doc.control[0].tieBreak[1], -2);
    EXPECT_EQ(doc.control[1].groups->GetCount(), 5);
    EXPECT_EQ(doc.control[2].eventType, 16);
    EXPECT_EQ(doc.control[3].eventType, 64);
    EXPECT_EQ(doc.ActiveFleets(), "ABC");
    // counts: A 101, 102 + extra 230; B #5, 231 + extra 102; C 230, 310
    EXPECT_EQ(doc.control[1].regCount, 2);
    EXPECT_EQ(doc.control[1].extraCount, 1);
    EXPECT_EQ(doc.control[2].regCount, 2);
    EXPECT_EQ(doc.control[2].extraCount, 1);
    EXPECT_EQ(doc.control[3].regCount, 2);
    EXPECT_EQ(doc.fromList.GetCount(), 20);
    EXPECT_EQ(doc.divisionNames.GetCount(), 3);
    EXPECT_EQ(doc.userFields[4].name, "Notes; misc");
    EXPECT_STREQ(doc.userDataRest.Get(0), "Boat Details");
    EXPECT_EQ(doc.customReports.GetCount(), 1);
    EXPECT_EQ(doc.portsmouth.GetCount(), 2);
    EXPECT_EQ(doc.raceStatus[2].text, "Race 2; light air and a shortened course");
    EXPECT_EQ(doc.raceStatus[7].text, "\"Race\" 7");
    EXPECT_STREQ(doc.registrations.Get(2, 0), "#5");
    EXPECT_EQ(doc.registrations.GetCount(), 6);
}

TEST(EventFileSave, SuccessClearsTheModifiedFlag)
{
    TempDir dir;
    CWendaxDoc doc;
    // A defined, active slot with a title, so the saved file has more than the default lines.
    doc.control[1].flags = kSlotDefined | kSlotActive;
    doc.control[1].title = std::make_unique<SRecord>("Fleet A;;a;");
    doc.SetModified();
    std::string path = dir.File("saved.evt");
    // Success clears the modified flag and takes over the path and its base name, and the file
    // holds exactly WriteText's output.
    ASSERT_TRUE(doc.SaveFile(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), path);
    EXPECT_EQ(doc.BaseName(), dir.File("saved"));
    EXPECT_EQ(ReadAll(path), doc.WriteText(path));
}

TEST(EventFileSave, FailureKeepsTheOldFileAndTheModifiedFlag)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    TempDir dir;
    const std::string oldContent = "ConTrol;Title;A;Old;\r\n1;Boat;A;\r\n";

    std::vector<std::string> targets;
    // The targets are a path in a missing folder, one under /proc, and an existing file in a
    // read-only folder. The last is skipped when running as root, since root can write regardless
    // of the folder's mode.
    targets.push_back(dir.File("no/such/folder/event.evt"));
    targets.push_back("/proc/wendax-test.evt");
    std::string locked = dir.File("locked");
    ::mkdir(locked.c_str(), 0755);
    std::string lockedFile = locked + "/event.evt";
    std::ofstream(lockedFile, std::ios::binary) << oldContent;
    if (!RunningAsRoot()) {
        ::chmod(locked.c_str(), 0555);
        targets.push_back(lockedFile);
    }

    for (const std::string& target : targets) {
        prompter.messages.clear();
        CWendaxDoc doc;
        doc.SetBaseName(dir.File("regatta"));
        doc.SetPathName(dir.File("regatta.evt"));
        doc.control[1].flags = kSlotDefined;
        doc.control[1].title = std::make_unique<SRecord>("New;");
        doc.SetModified();
        // Each failure keeps the document modified, leaves the base and path names as they were,
        // and gives exactly one message naming the target.
        EXPECT_FALSE(doc.SaveFile(target)) << target;
        EXPECT_TRUE(doc.IsModified()) << target;
        EXPECT_EQ(doc.BaseName(), dir.File("regatta")) << target;
        EXPECT_EQ(doc.PathName(), dir.File("regatta.evt")) << target;
        ASSERT_EQ(prompter.messages.size(), 1u) << target;
        EXPECT_NE(prompter.messages[0].text.find(target), std::string::npos) << prompter.messages[0].text;
    }
    ::chmod(locked.c_str(), 0755);
    // The file in the read-only folder keeps its old content after the failed saves.
    EXPECT_EQ(ReadAll(lockedFile), oldContent);
    std::error_code ec;
    size_t entries = 0;
    // Counts the entries in the locked folder; an error leaves the count at 0.
    for (auto it = std::filesystem::directory_iterator(locked, ec); it != std::filesystem::directory_iterator(); ++it)
        ++entries;
    EXPECT_EQ(entries, 1u);  // no temporary file left behind
}

TEST(EventFileRead, DemoRegattaIsWrittenBackByteForByte)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    const std::string path = std::string(WENDAX_RESOURCES) + "/demo/demo.evt";
    std::string original = ReadAll(path);
    // The demo regatta is optional, and an empty read skips the test.
    if (original.empty()) GTEST_SKIP() << "no demo regatta";
    CWendaxDoc doc;
    ASSERT_TRUE(doc.ReadFile(path));
    EXPECT_TRUE(prompter.messages.empty());
    std::string written = doc.WriteText(path);
    // Comparing the lists of lines first gives a readable difference, and the byte comparison then
    // also checks the line ends.
    EXPECT_EQ(Lines(written), Lines(original));
    EXPECT_EQ(written, original);
    CWendaxDoc again;
    Load(again, written, path);
    EXPECT_EQ(again.WriteText(path), written);
}
