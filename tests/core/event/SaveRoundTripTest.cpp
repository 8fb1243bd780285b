// One save never changes what was read: an event or race file read, written and read
// again holds the same data, and a second write gives the same text.
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "records/SRtable.h"
#include "scoring/HandicapData.h"
#include "scoring/scoreTab.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace {

std::unique_ptr<CWendaxDoc> ReadEvent(const std::string& text)
{
    // Each call reads into a new document, so the read-back never shares state with the first
    // read.
    auto doc = std::make_unique<CWendaxDoc>();
    std::istringstream in(text);
    doc->Read(in, "trip.evt");
    return doc;
}

std::unique_ptr<CRaceDoc> ReadRace(const std::string& text)
{
    auto race = std::make_unique<CRaceDoc>();
    std::istringstream in(text);
    race->Read(in, true);
    return race;
}

std::vector<std::string> RecordTexts(const CRaceDoc& race)
{
    std::vector<std::string> out;
    // Records are joined back into text so two race files compare field by field.
    for (const auto& r : race.records) out.push_back(r->Join());
    return out;
}

// Every line of a written file fits the 512-byte line reader.
::testing::AssertionResult LinesFit(const std::string& text)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // The trailing CR is left out of the length; the end > start test keeps an empty line from
        // looking at the byte before it.
        size_t length = end - start - (end > start && text[end - 1] == '\r' ? 1 : 0);
        if (length > 511)
            return ::testing::AssertionFailure() << "line of " << end - start << ": " << text.substr(start, 60);
        // Moving past the LF, or past the end on the last line, ends the loop once start reaches
        // the text size.
        start = end + 1;
    }
    return ::testing::AssertionSuccess();
}

struct EventCase {
    const char* name;
    std::string text;                                                // the file as read
    std::function<void(CWendaxDoc&)> edit;                           // an edit before the first save, or none
    std::function<void(const CWendaxDoc&, const CWendaxDoc&)> same;  // what must survive: (first read, read back)
};

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(SaveRoundTrip, EventFileReadsBackAsItWasRead)
{
    const EventCase cases[] = {
        {"short score codes padded past the line reader",
         "ConTrol;Title;@;Ev;\r\nConTrol;ScoreCode;@;" + Repeat("Z(z)P;", 80) + "\r\n", nullptr,
         [](const CWendaxDoc& a, const CWendaxDoc& b) {
             ASSERT_TRUE(b.control[0].scoreCodes);
             EXPECT_EQ(b.control[0].scoreCodes->GetCount(), a.control[0].scoreCodes->GetCount());
             EXPECT_EQ(b.registrations.GetCount(), 0);
         }},
        {"long user field definitions", "",
         [](CWendaxDoc& d) {
             for (int i = 0; i < 5; ++i) {
                 d.userFields[i].name = std::string(110, static_cast<char>('a' + i));
                 d.userFields[i].kind = 'I';
                 d.userFields[i].size = 30;
             }
             d.userDataRest.Parse("kept;as is;");
         },
         [](const CWendaxDoc&, const CWendaxDoc& b) {
             for (int i = 0; i < 5; ++i) EXPECT_EQ(b.userFields[i].name, std::string(110, static_cast<char>('a' + i)));
             EXPECT_EQ(b.userDataRest.Join(), "kept;as is;");
             EXPECT_EQ(b.registrations.GetCount(), 0);
         }},
        {"fields that begin with '#'",
         "ConTrol;Title;A;\"#1 Division\";Two;\r\nConTrol;Group;A;\"#Juniors,under 19\";Seniors;\r\n"
         "ConTrol;FromList;;\"#1 Sailing Club\";Other;\r\nConTrol;UserData;;\"#Paid,B1\";\r\n"
         "\"#5\";Boat;A;\r\n",
         nullptr,
         [](const CWendaxDoc&, const CWendaxDoc& b) {
             EXPECT_EQ(b.control[1].TitleField(0), std::string("#1 Division"));
             ASSERT_TRUE(b.control[1].groups);
             EXPECT_EQ(b.control[1].groups->GetStr(0), "#Juniors,under 19");
             EXPECT_EQ(b.fromList.GetStr(0), "#1 Sailing Club");
             EXPECT_EQ(b.userFields[0].name, "#Paid");
             EXPECT_EQ(b.registrations.GetCount(), 1);
         }},
        {"a sail number Control", "ConTrol;Title;A;Fleet;\r\n\"Control\";Blue;A;\r\n\"CONTROL\";Red;A;\r\n", nullptr,
         [](const CWendaxDoc&, const CWendaxDoc& b) {
             ASSERT_EQ(b.registrations.GetCount(), 2);
             EXPECT_STREQ(b.registrations.GetRecord(0)->Get(1), "Blue");
         }},
        {"score code flags", "ConTrol;ScoreCode;@;ABC(x)P,2f;DEF(y)P,0x7;\r\n", nullptr,
         [](const CWendaxDoc&, const CWendaxDoc& b) {
             ASSERT_TRUE(b.control[0].scoreCodes);
             // "2f" reads as 47 and "0x7" as 7, so the flags are read as hexadecimal with or
             // without the prefix.
             EXPECT_EQ(b.control[0].scoreCodes->Entry(0).flags, 47);
             EXPECT_EQ(b.control[0].scoreCodes->Entry(1).flags, 7);
         }},
        {"race status entries",
         "ConTrol;RaceStat;1;Race one;0," + std::string(125, 't') + ";" + std::string(127, 'u') + ";\r\n", nullptr,
         [](const CWendaxDoc& a, const CWendaxDoc& b) {
             EXPECT_EQ(a.raceStatus[1].text, "Race one");
             for (int r = 1; r <= 3; ++r) EXPECT_EQ(b.raceStatus[r].text, a.raceStatus[r].text) << r;
         }},
        {"option flags holding ';' and a last character", "ConTrol;Options;;0;;;;\"X;T\";0X12;ref.ref;\r\n",
         [](CWendaxDoc& d) { d.optionFlags.back() = 'T'; },
         [](const CWendaxDoc& a, const CWendaxDoc& b) {
             EXPECT_EQ(b.optionFlags, a.optionFlags);
             EXPECT_EQ(b.refFileName, "ref.ref");
             EXPECT_EQ(b.regSortType, 0x12);
         }},
        {"multi-row scoring before an Options line that turns it off",
         "ConTrol;Score;@;17,0,0,1;0,0,0,0;0,1,0,-5;;2,9;\r\n"
         "ConTrol;Options;;0;;;;X.T.TTTTTTT.... FFFFFF..F...;0;;\r\n",
         nullptr,
         [](const CWendaxDoc&, const CWendaxDoc& b) {
             EXPECT_EQ(b.control[0].score[0].method, 17);
             EXPECT_EQ(b.control[0].score[3].method, 1);
             EXPECT_EQ(b.control[0].score[3].drops, -5);
         }},
        {"extended scoring switched on by a flag other than 'T'",
         "ConTrol;Options;;0;F1;;;X.T.TTTTTTT.... aFFFFF..F...;0;;\r\nConTrol;Title;@;E;\r\n"
         "ConTrol;Score;@;0,9,9,0;0,10,10,0;0,2,2,0;;;;;1-1-2;1-1-2;\r\n",
         nullptr,
         [](const CWendaxDoc& a, const CWendaxDoc& b) {
             EXPECT_EQ(b.optionFlags, a.optionFlags);
             EXPECT_EQ(b.control[0].score[2].drops, 2);
         }},
        {"many long fleet lists", "",
         [](CWendaxDoc& d) { d.fleetLists.Parse(Repeat("List" + std::string(70, 'l') + ",T1,AB,Title;", 8)); },
         [](const CWendaxDoc& a, const CWendaxDoc& b) { EXPECT_EQ(b.fleetLists.Join(), a.fleetLists.Join()); }},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prompter for each case keeps messages from one case out of the next.
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        auto first = ReadEvent(c.text);
        if (c.edit) c.edit(*first);
        std::string written = first->WriteText("trip.evt");
        EXPECT_TRUE(LinesFit(written));
        auto back = ReadEvent(written);
        c.same(*first, *back);
        // A second write of the read-back document must give byte-for-byte the same text.
        EXPECT_EQ(back->WriteText("trip.evt"), written);
        // No case may prompt while reading or writing.
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{});
    }
}

TEST(SaveRoundTrip, ScoreCodeEntriesThatAreNoCodeAreSaidOnceAndLeftOut)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    auto doc = ReadEvent("ConTrol;ScoreCode;@;NOPAREN;ABCD(x)P,0;B(b)P,0;\r\n");
    ASSERT_TRUE(doc->control[0].scoreCodes);
    // Only the B entry is left in Text, with two leading spaces, and exactly one message is shown,
    // naming NOPAREN.
    EXPECT_EQ(doc->control[0].scoreCodes->Text(), "  B(b)P,0;");
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Score code entry left out: NOPAREN"});
}

TEST(SaveRoundTrip, RaceFileReadsBackAsItWasRead)
{
    struct RaceCase {
        const char* name;
        std::string text;
        std::function<void(CRaceDoc&)> edit;
    } cases[] = {
        {"a long race title", "",
         [](CRaceDoc& r) {
             // Four 127-byte title fields, too long for one line once joined.
             r.title = std::make_unique<SRecord>();
             for (int i = 0; i < 4; ++i) r.title->Set(i, std::string(127, static_cast<char>('a' + i)));
         }},
        {"a continuation that begins with '#'",
         "101;A;" + std::string(120, '1') + ";" + std::string(100, '2') + ";\"#3\";tail;\r\n", nullptr},
        {"a record CHANGE without ';' after other records", "START;A;1;\r\n101;A;100;\r\nCHANGE\r\n", nullptr},
        {"a title replaced after its continuation", "ConTrol;;Title;One;\r\nConTrol;;Two;\r\nConTrol;+;more;\r\n",
         nullptr},
        {"a stray continuation before a change",
         "ConTrol;+;stray;\r\nCHANGE;A;1;2;\r\n\"ConTrol\";;Foo;\r\n\"ConTrol\";@;x;\r\n\"ConTrol\";A;CheckIn;1;\r\n"
         "ConTrol;B;PortsMouth;5,1;\r\n",
         nullptr},
    };
    for (const RaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = ReadRace(c.text);
        if (c.edit) c.edit(*first);
        std::string written = first->WriteText();
        EXPECT_TRUE(LinesFit(written));
        auto back = ReadRace(written);
        EXPECT_EQ(RecordTexts(*back), RecordTexts(*first));
        EXPECT_EQ(back->changeCount, first->changeCount);
        // Both files must have a title or neither; only then are the titles compared.
        ASSERT_EQ(back->title != nullptr, first->title != nullptr);
        if (first->title) EXPECT_EQ(back->title->Join(), first->title->Join());
        EXPECT_EQ(back->WriteText(), written);
    }
}

TEST(SaveRoundTrip, PortsmouthClassNameWithACommaKeepsItsCode)
{
    SRtable table;
    table.Add(new SRecord("WF;Wayfarer, Mk II;100.0,101.0,102.0,103.0,104.0;"));
    HandicapData hd;
    // The code WF in the third part is looked up in the table, which supplies the class name with
    // its comma and the five numbers.
    ASSERT_EQ(hd.Read("Wayfarer,,WF", &table), 1);
    EXPECT_EQ(hd.className, "Wayfarer, Mk II");
    std::string field5 = hd.Write();
    HandicapData back;
    ASSERT_EQ(back.Read(field5, &table), 1);
    EXPECT_EQ(back.className, "Wayfarer, Mk II");
    EXPECT_EQ(back.napyCode, "WF");
    // Wind '4' picks the fourth number, 103.0.
    EXPECT_FLOAT_EQ(back.NumberForWind('4'), 103.0f);
    EXPECT_EQ(back.Write(), field5);
    table.RemoveAll();

    // A code too long for the field with its numbers is not written at all.
    HandicapData longCode;
    // A 220-byte code read without a table still counts as read, but Write gives an empty field.
    ASSERT_EQ(longCode.Read(",," + std::string(220, 'c') + ",100,100,100,100,100", nullptr), 1);
    EXPECT_EQ(longCode.Write(), "");
}

TEST(SaveRoundTrip, SaveAsReferenceMatchesTheCodeOnly)
{
    SRtable table;
    table.Add(new SRecord("LA;420;1.0,1.0,1.0,1.0,1.0;"));
    table.Add(new SRecord("420;Club 420;2.0,2.0,2.0,2.0,2.0;"));
    HandicapData hd;
    hd.napyCode = "420";
    hd.className = "Club 420 new";
    for (float& n : hd.numbers) n = 105.0f;
    // The match is on the code field: LA's class name 420 is left alone, and the 420 entry gets
    // the new name and numbers.
    ASSERT_TRUE(hd.SaveAsReference(table));
    EXPECT_EQ(table.GetRecord(0)->Join(), "LA;420;1.0,1.0,1.0,1.0,1.0;");
    EXPECT_EQ(table.GetRecord(1)->Join(), "420;Club 420 new;105.0,105.0,105.0,105.0,105.0;");
    table.RemoveAll();
}

TEST(SaveRoundTrip, LongScoreCodeEntriesAndClassNamesReadBackAsWritten)
{
    // An entry whose code is padded when written stays within what is read.
    std::string entry = "(" + std::string(120, 'n') + ")" + std::string(140, 'f') + ",12d";
    scoreTab codes(entry.c_str());
    ASSERT_EQ(codes.GetCount(), 1);
    std::string written = codes.Text();
    // Padding the long code on writing must not change what the written text reads back as.
    EXPECT_EQ(scoreTab(written.c_str()).Text(), written);

    // A class name from the table whose commas are escaped still fits the field.
    SRtable table;
    // A class name of 120 commas then x, whose escaped commas grow the written field, must still
    // read back and write the same.
    table.Add(new SRecord("LA;" + std::string(120, ',') + "x;100.0,100.0,100.0,100.0,100.0;"));
    HandicapData hd;
    ASSERT_EQ(hd.Read("L,,LA", &table), 1);
    std::string field5 = hd.Write();
    HandicapData back;
    ASSERT_EQ(back.Read(field5, &table), 1);
    EXPECT_EQ(back.Write(), field5);
    table.RemoveAll();
}
