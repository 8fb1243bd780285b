// The Score Code page: its three-row window over the codes, the reading back of the
// rows, the checks of a code and its formula, and what it writes.
#include "event/CWendaxDoc.h"
#include "scoring/FormulaCheck.h"
#include "scoring/ScoreCodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using namespace ScoreCodePage;

// Parses event text from memory; the file name is passed along with the stream.
std::unique_ptr<CWendaxDoc> ReadEvent(const std::string& text)
{
    auto doc = std::make_unique<CWendaxDoc>();
    std::istringstream in(text);
    doc->Read(in, "codes.evt");
    return doc;
}

// Each entry is "code(name)formula,number". Traced through Load, the number sets the three boxes:
// 0 leaves all at false, true, true. 1 clears the third box, 4 sets the first, and 6 sets the
// first and clears the second. Fleet A has no entries of its own.
const char* const kEvent =
    "ConTrol;Title;@;Spring;;spring;;\r\n"
    "ConTrol;ScoreCode;@;DNF(Did Not Finish)E+1,0;DNS(Did Not Start)E+2,1;RDG(Redress)P,4;ZFP(20%)P+(E%20),6;\r\n"
    "ConTrol;Title;A;Lasers;;lasers;;\r\n";

// Lists the stored codes in order, so whole-table changes compare in one line.
std::vector<std::string> Codes(const State& s)
{
    std::vector<std::string> out;
    for (const ScoreCode& c : s.codes) out.push_back(c.code);
    return out;
}

TEST(ScoreCodePage, LoadFillsTheRowsAndTheBoxes)
{
    auto doc = ReadEvent(kEvent);
    State s = Load(*doc, 0);
    EXPECT_FALSE(s.noOverrides);
    EXPECT_EQ(s.rows[0], (Row{"DNF", "Did Not Finish", "E+1", false, true, true}));
    EXPECT_EQ(s.rows[1], (Row{"DNS", "Did Not Start", "E+2", false, true, false}));
    EXPECT_EQ(s.rows[2], (Row{"RDG", "Redress", "P", true, true, true}));
    // The position counts four codes plus the blank row after the last one, hence "of 5".
    EXPECT_EQ(PositionText(s), "1 of 5");
    Scrolled(s, Scroll::PageDown);
    EXPECT_EQ(s.rows[1], (Row{"ZFP", "20%", "P+(E%20)", true, false, true}));
    EXPECT_EQ(s.rows[2], Row{});    // past the end: blank, "Excludable" and "Entry" checked
    // The top can go at most to 4, the blank row after the fourth code.
    Scrolled(s, Scroll::Thumb, 9);  // clamped to the entry after the last
    EXPECT_EQ(s.top, 4);
    EXPECT_EQ(PositionText(s), "5 of 5");

    // Fleet A has no codes, so its box shows the event's codes being used. A document with no
    // codes at all still shows the event slot as having codes of its own.
    State fleet = Load(*doc, 1);
    EXPECT_TRUE(fleet.noOverrides);
    EXPECT_TRUE(fleet.codes.empty());
    EXPECT_FALSE(Load(CWendaxDoc(), 0).noOverrides);
}

TEST(ScoreCodePage, ReadingBackStoresAddsAndRemovesEntries)
{
    auto doc = ReadEvent(kEvent);
    State s = Load(*doc, 0);
    // Blanking the middle row removes the second entry; the rows below keep theirs.
    s.rows[1].code = "";
    s.rows[2].name = "Redress Given";
    // Scrolling reads the three rows back into the codes before moving. The blank code removes
    // DNS, and the new name is stored on RDG, which is now the second entry.
    Scrolled(s, Scroll::LineUp);
    EXPECT_EQ(Codes(s), (std::vector<std::string>{"DNF", "RDG", "ZFP"}));
    EXPECT_EQ(s.codes[1].name, "Redress Given");
    EXPECT_EQ(s.rows[0].code, "DNF");
    EXPECT_EQ(s.rows[2].code, "ZFP");

    // A new code in the row after the last entry is added, right-aligned.
    Scrolled(s, Scroll::LineDown);
    // Two lines down puts the top at 2, so the middle row is the blank row after the three
    // remaining codes.
    Scrolled(s, Scroll::LineDown);
    ASSERT_EQ(s.rows[1].code, "");
    s.rows[1] = Row{"Z", "Zulu", "R+1", true, false, false};
    Scrolled(s, Scroll::LineUp);
    ASSERT_EQ(s.codes.size(), 4u);
    // New codes are padded on the left to three characters. All three boxes differ from the blank
    // row's, giving flags 7.
    EXPECT_STREQ(s.codes[3].code, "  Z");
    EXPECT_EQ(s.codes[3].flags, 7);
    // With the top at 1, row 0 is codes[1]. Longer codes are cut to three characters, and " q " is
    // trimmed and then right-aligned to "  q".
    s.rows[0].code = "ABCD";  // at most three characters are kept
    ReadBack(s);
    EXPECT_STREQ(s.codes[1].code, "ABC");
    s.rows[0].code = " q ";
    ReadBack(s);
    EXPECT_STREQ(s.codes[1].code, "  q");
}

TEST(ScoreCodePage, SaveWritesTheTableOrDropsTheOverrides)
{
    auto doc = ReadEvent(kEvent);
    State s = Load(*doc, 1);
    s.noOverrides = false;
    s.rows[0] = Row{"Z", "Zulu", "P+2", false, true, true};
    ASSERT_FALSE(Validate(s));
    // Saving a fleet with codes sets kSlotOwnCodes and writes a ScoreCode line for its letter. The
    // code is padded to three characters, and flags are 0 because the boxes match the blank row.
    Save(*doc, 1, s);
    EXPECT_TRUE(doc->control[1].flags & kSlotOwnCodes);
    const std::string text = doc->WriteText("codes.evt");
    EXPECT_NE(text.find("ConTrol;ScoreCode;A;  Z(Zulu)P+2,0;\r\n"), std::string::npos);
    auto back = ReadEvent(text);
    State again = Load(*back, 1);
    EXPECT_EQ(again.rows[0], (Row{"  Z", "Zulu", "P+2", false, true, true}));

    // Every entry removed, or the box checked: the fleet has no codes of its own.
    again.rows[0].code = "";
    // Removing the fleet's only code clears its flag. Checking the box on the event page removes
    // every ScoreCode line from the file.
    Save(*back, 1, again);
    EXPECT_FALSE(back->control[1].flags & kSlotOwnCodes);
    State event = Load(*back, 0);
    event.noOverrides = true;
    Save(*back, 0, event);
    EXPECT_EQ(back->WriteText("codes.evt").find("ScoreCode"), std::string::npos);
}

TEST(ScoreCodePage, ValidateRefusesWhatWouldNotReadBack)
{
    struct Case {
        Row row;
        int column;  // -1 accepted
        const char* part;
    };
    const Case cases[] = {
        {Row{"DNF", "Did Not Finish", "E+1", false, true, true}, -1, ""},
        {Row{"X", "Manual", "P?", false, true, true}, -1, ""},
        {Row{"X", "", "(P+(E%20))^(E+1)", false, true, true}, -1, ""},
        {Row{"X", "", "1.5e2v3", false, true, true}, -1, ""},
        {Row{"X", "", "E+1 ", false, true, true}, Formula, "a space"},
        {Row{"X", "", "P+1,5", false, true, true}, Formula, "\",\""},
        {Row{"X", "", "P;1", false, true, true}, Formula, "\";\""},
        {Row{"X", "", "P+Q", false, true, true}, Formula, "\"Q\""},
        {Row{"X", "", "(P+1", false, true, true}, Formula, "without its \")\""},
        {Row{"X", "", "P+1)", false, true, true}, Formula, "without its \"(\""},
        {Row{"X", "", "P+()", false, true, true}, Formula, "empty"},
        {Row{"X", "", "P+", false, true, true}, Formula, "ends with an operator"},
        {Row{"X", "", std::string(96, '1'), false, true, true}, Formula, "at most 95"},
        {Row{"X", "a) b", "P", false, true, true}, Name, "a name may not hold"},
        {Row{"X", "a;b", "P", false, true, true}, Name, "a name may not hold"},
        {Row{"X", "a\nb", "P", false, true, true}, Name, "a name may not hold"},
        {Row{"X(", "", "P", false, true, true}, Code, "a code may not hold"},
        {Row{"X;", "", "P", false, true, true}, Code, "a code may not hold"},
        {Row{"X", std::string(250, 'n'), "P", false, true, true}, Name, "too long"},
    };
    for (const Case& c : cases) {
        State s;
        s.rows[1] = c.row;
        // Row 0 holds a valid code, so any error must come from row 1.
        s.rows[0] = Row{"DNF", "", "E+1", false, true, true};
        DialogCheck check = Validate(s);
        if (c.column < 0) {
            // Accepted formulas give no check, so the message here is only read if the test is
            // failing.
            EXPECT_FALSE(check) << c.row.formula << ": " << check->message;
            continue;
        }
        ASSERT_TRUE(check) << c.row.code << " " << c.row.name << " " << c.row.formula;
        // Code, Name and Formula pick the column within row 1. Every message starts with "Score
        // code \"" and names the part at fault.
        EXPECT_EQ(check->field, RowField(1, c.column)) << c.row.formula;
        EXPECT_NE(check->message.find(c.part), std::string::npos) << check->message;
        EXPECT_EQ(check->message.rfind("Score code \"", 0), 0u) << check->message;
        // With noOverrides set, nothing is saved, so the same bad row passes.
        s.noOverrides = true;  // nothing is stored then, so nothing is checked
        EXPECT_FALSE(Validate(s));
    }
    // A bad entry out of sight points at the scroll bar.
    State s;
    for (int i = 0; i < 5; ++i) s.codes.push_back(ScoreCode());
    for (ScoreCode& c : s.codes) c.Read("ABC(x)P,0");
    s.codes[3].Read("   (blank)P P,0");  // a code of spaces matches nothing: not checked
    s.codes[4].formula = "P P";
    // The window shows codes 0 to 2, so the bad formula in entry 4 is out of sight. The check
    // points at the scroll bar because there is no box to point at.
    ShowRows(s);
    ASSERT_TRUE(Validate(s));
    EXPECT_EQ(Validate(s)->field, ScrollBar);
}

TEST(FormulaCheck, EveryBuiltinFormulaParses)
{
    // Each built-in table from method 0 to 6 must give no formula problem text.
    for (int method = 0; method <= 6; ++method) {
        scoreTab t;
        t.AppendBuiltin(method);
        for (int i = 0; i < t.GetCount(); ++i) EXPECT_EQ(FormulaProblem(t.Entry(i).formula), "") << t.Entry(i).formula;
    }
}

}  // namespace
