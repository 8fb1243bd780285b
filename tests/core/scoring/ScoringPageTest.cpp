// The Scoring page over an event: what it shows, what it refuses and what it writes, and
// that what it writes reads back the same from the event file.
#include "event/CWendaxDoc.h"
#include "scoring/ScoringPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using namespace ScoringPage;

// Parses event text from memory under the name "page.evt".
std::unique_ptr<CWendaxDoc> ReadEvent(const std::string& text)
{
    auto doc = std::make_unique<CWendaxDoc>();
    std::istringstream in(text);
    doc->Read(in, "page.evt");
    return doc;
}

// Writes the document and parses the text again, so tests can compare values with their round trip
// through the file.
std::unique_ptr<CWendaxDoc> Reload(CWendaxDoc& doc) { return ReadEvent(doc.WriteText("page.evt")); }

// An event with series scoring of its own and fleet B with its own.
const char* const kEvent =
    "ConTrol;Title;@;Spring;;spring;;\r\n"
    "ConTrol;Score;@;0;6;1;;;;;\r\n"
    "ConTrol;Title;A;Lasers;;lasers;;\r\n"
    "ConTrol;Title;B;Toppers;;toppers;;\r\n"
    "ConTrol;Score;B;1;8;-5;;;;;\r\n";

TEST(ScoringPage, LoadShowsTheRowOfTheSlotOrOfTheEvent)
{
    auto doc = ReadEvent(kEvent);
    // Fleet A has no scoring of its own, so this pattern stays hidden. The page shows the event's
    // row with useDefault set.
    doc->control[1].score[1].dropPattern = "3,6";  // not its own: the event's values show
    struct Case {
        int slot;
        ScoreEntry row;
        bool useDefault;
        Row shown;
    };
    // A negative drop count shows in the to-score box and a positive one in the exclude box. With
    // a pattern, drops 0 shows nothing. With method 4 and drops 0, the exclude box shows "0".
    ScoreEntry pattern{2, 9, 0, std::string("3,6,9")};
    ScoreEntry none{4, 7, 0, std::nullopt};
    // Method 0x25 shows as method 5 with 0x20 kept in the second field, and drops 2 shows as 2 to
    // exclude.
    ScoreEntry exclude{0x25, 7, 2, std::nullopt};
    const Case cases[] = {
        {0, ScoreEntry{}, false, Row{0, 0, false, "6", "1", "", "", "", ""}},
        {1, ScoreEntry{}, true, Row{0, 0, false, "6", "1", "", "", "", ""}},
        {2, ScoreEntry{}, false, Row{1, 0, false, "8", "", "5", "", "", ""}},
        {2, pattern, false, Row{2, 0, false, "9", "", "", "3,6,9", "", ""}},
        {2, none, false, Row{4, 0, false, "7", "0", "", "", "", ""}},
        {2, exclude, false, Row{5, 0x20, false, "7", "2", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // Only the last three cases have a nonzero param; they overwrite fleet B's series row
        // before loading.
        if (c.row.param) doc->control[2].score[1] = c.row;
        State s = Load(*doc, c.slot);
        EXPECT_EQ(s.fleet, c.slot != 0);
        EXPECT_EQ(s.useDefault, c.useDefault) << c.slot;
        EXPECT_EQ(s.main, c.shown) << c.slot << " " << c.shown.planned;
        // Only the event page, slot 0, is a non-fleet page, and only it shows the PHRF values.
        EXPECT_EQ(s.phrf, c.slot == 0);
    }
}

TEST(ScoringPage, TypingADiscardBoxEmptiesTheOtherTwoAndLeavesTheEventDefault)
{
    auto doc = ReadEvent(kEvent);
    State s = Load(*doc, 1);
    s.main.pattern = "3,6";
    s.main.toScore = "4";
    // Typing in one of exclude, to-score and pattern empties the other two. Any edit takes the
    // fleet off the event default.
    Edited(s, ToScore);
    EXPECT_EQ(s.main.exclude, "");
    EXPECT_EQ(s.main.pattern, "");
    EXPECT_FALSE(s.useDefault);
    Save(*doc, 1, s);
    EXPECT_TRUE(doc->control[1].flags & kSlotOwnScoring);
    // Four races to score is stored as drops -4.
    EXPECT_EQ(doc->control[1].score[1].drops, -4);

    State inner = Load(*doc, 2);
    inner.useDefault = true;
    inner.inner[2].exclude = "3";
    // The same rule holds within each inner row of the extended sheet.
    Edited(inner, InnerField(2, Pattern));
    EXPECT_EQ(inner.inner[2].exclude, "");
    EXPECT_FALSE(inner.useDefault);

    State event = Load(*doc, 0);
    Edited(event, Method);
    // On the event page useDefault stays false after an edit, since there is no default above the
    // event.
    EXPECT_FALSE(event.useDefault);  // the event has no default to fall back on
}

TEST(ScoringPage, ValidateRefusesOutOfRangeBoxesWithTheRangeMessage)
{
    struct Case {
        Form form;
        Row row;
        int field;  // -1: accepted
        const char* message;
    };
    // Patterns may use commas, spaces or '/' between rising race numbers from 1 to 99, with
    // optional "=n" parts. Negative, zero, out-of-range, falling, ';'-separated or trailing-comma
    // patterns are refused.
    const Case cases[] = {
        {Form::Sheet, Row{0, 0, false, "6", "1", "", "", "", ""}, -1, ""},
        {Form::Sheet, Row{0, 0, false, "0", "", "", "", "", ""}, RacesPlanned,
         "Please enter an integer between 1 and 99."},
        {Form::Sheet, Row{0, 0, false, "100", "", "", "", "", ""}, RacesPlanned,
         "Please enter an integer between 1 and 99."},
        {Form::Sheet, Row{0, 0, false, "six", "", "", "", "", ""}, RacesPlanned, "Please enter an integer."},
        {Form::Sheet, Row{0, 0, false, "6", "-1", "", "", "", ""}, Exclude,
         "Please enter an integer between 0 and 99."},
        {Form::Sheet, Row{0, 0, false, "6", "", "x", "", "", ""}, ToScore, "Please enter an integer."},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "4,8=3,12", "", ""}, -1, ""},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "3, 6, 9", "", ""}, -1, ""},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "3 6/9", "", ""}, -1, ""},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "3,-6", "", ""}, Pattern, nullptr},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "0,3", "", ""}, Pattern, nullptr},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "3,100", "", ""}, Pattern, nullptr},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "6,3", "", ""}, Pattern, nullptr},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "3;6", "", ""}, Pattern, nullptr},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "3,", "", ""}, Pattern, nullptr},
        {Form::Sheet, Row{0, 0, false, "6", "", "", "4=100", "", ""}, Pattern, nullptr},
        {Form::SeriesScore, Row{0, 0, false, "6", "", "", "", "3", "7"}, -1, ""},
        {Form::SeriesScore, Row{0, 0, false, "6", "", "", "", "99", "99"}, FirstRace,
         "Please enter an integer between 0 and 98."},
        {Form::SeriesScore, Row{0, 0, false, "6", "", "", "", "3", "2"}, ThruRace,
         "Please enter an integer between 3 and 99."},
        {Form::SeriesScore, Row{0, 0, false, "6", "", "", "", "3", ""}, ThruRace, "Please enter an integer."},
        {Form::SeriesScore, Row{0, 0, false, "6", "", "", "", "", "5"}, FirstRace,
         "Please enter an integer between 1 and 98."},
        {Form::Qualification, Row{0, 0, false, "0", "", "", "", "", ""}, -1, ""},
        {Form::Qualification, Row{1, 0, false, "0", "", "", "", "", ""}, RacesPlanned,
         "Please enter an integer between 1 and 99."},
        {Form::Qualification, Row{1, 0, false, "5", "", "100", "", "", ""}, -1, ""},
    };
    for (const Case& c : cases) {
        // Every case checks the row as inner row 1, so the reported field must be InnerField(1,
        // field).
        DialogCheck check = ValidateRow(c.row, c.form, InnerField(1, 0));
        if (c.field < 0) {
            EXPECT_FALSE(check) << c.row.pattern << " " << check->message;
            continue;
        }
        ASSERT_TRUE(check) << c.row.planned << " " << c.row.pattern;
        EXPECT_EQ(check->field, InnerField(1, c.field));
        // Pattern errors carry no fixed text, but their message must quote the example "4,8=3,12".
        if (c.message) EXPECT_EQ(check->message, c.message);
        else EXPECT_NE(check->message.find("4,8=3,12"), std::string::npos);
    }
}

TEST(ScoringPage, AFleetLeftOnTheEventDefaultKeepsNoSettingsOfItsOwn)
{
    auto doc = ReadEvent(kEvent);
    State s = Load(*doc, 1);
    EXPECT_FALSE(Validate(s));
    // A fleet loaded and saved unchanged on the event default gets no kSlotOwnScoring flag.
    Save(*doc, 1, s);
    EXPECT_FALSE(doc->control[1].flags & kSlotOwnScoring);
    // Going back to the default drops the fleet's own line but keeps the rows.
    State b = Load(*doc, 2);
    b.useDefault = true;
    Save(*doc, 2, b);
    // After reloading, fleet B has no flag, yet its rows in the saved document still hold drops
    // -5.
    auto back = Reload(*doc);
    EXPECT_FALSE(back->control[2].flags & kSlotOwnScoring);
    EXPECT_EQ(doc->control[2].score[1].drops, -5);
}

TEST(ScoringPage, TheSheetPageResetsTheRowsItDoesNotShowAndReadsBackTheSame)
{
    auto doc = ReadEvent(kEvent);
    // A stale row 0 shows that the non-extended sheet resets the rows it does not show.
    doc->control[2].score[0] = ScoreEntry{1, 3, 2, std::string("2")};
    State s = Load(*doc, 2);
    ASSERT_FALSE(s.extended);
    s.main.method = 2;
    s.main.planned = "10";
    s.main.pattern = "4,8=3";
    Edited(s, Pattern);
    ASSERT_FALSE(Validate(s));
    Save(*doc, 2, s);
    const evtControl& b = doc->control[2];
    EXPECT_EQ(b.score[1].method, 2);
    EXPECT_EQ(b.score[1].drops, 0);
    EXPECT_EQ(b.score[1].dropPattern, "4,8=3");
    // Rows 0 and 3 are reset to method 0 with the planned count 10 as param, and no drops or
    // pattern.
    for (int r : {0, 3}) {
        EXPECT_EQ(b.score[r].method, 0);
        EXPECT_EQ(b.score[r].param, 10);
        EXPECT_EQ(b.score[r].drops, 0);
        EXPECT_FALSE(b.score[r].dropPattern);
    }
    const std::string text = doc->WriteText("page.evt");
    // A single-row Score line holds method, planned races, drops and the pattern, with empty
    // fields between them.
    EXPECT_NE(text.find("ConTrol;Score;B;2;10;0;;;;;4,8=3;\r\n"), std::string::npos) << text;
    auto back = ReadEvent(text);
    // Reading it back fills rows 1 and 2 alike, so the sub-series row copies the series row.
    EXPECT_EQ(Load(*back, 2).main, Load(*doc, 2).main);
    // The single-row line holds the series row, which the sub-series row copies.
    for (int r : {1, 2}) {
        EXPECT_EQ(back->control[2].score[r].method, b.score[r].method);
        EXPECT_EQ(back->control[2].score[r].param, b.score[r].param);
        EXPECT_EQ(back->control[2].score[r].drops, b.score[r].drops);
        EXPECT_EQ(back->control[2].score[r].dropPattern, b.score[r].dropPattern);
    }
}

TEST(ScoringPage, TheExtendedSheetWritesItsThreeRowsAndTheRaceRange)
{
    auto doc = ReadEvent(kEvent);
    doc->SetOptionFlag(EventOption::ExtendedScoring, 'T');
    State s = Load(*doc, 1);
    ASSERT_TRUE(s.extended);
    EXPECT_TRUE(s.useDefault);
    // Inner row 0 maps to score[1] and carries the race range 2 to 9. Inner row 1 maps to
    // score[2]. Inner row 2 maps to score[0], and its checked box adds 0x10 to method 2, giving
    // 0x12.
    s.inner[0] = Row{1, 0, false, "8", "", "6", "", "2", "9"};
    s.inner[1] = Row{0, 0, false, "4", "", "", "2,4", "", ""};
    s.inner[2] = Row{2, 0, true, "8", "", "50", "", "", ""};
    Edited(s, InnerField(0, Method));
    ASSERT_FALSE(Validate(s));
    Save(*doc, 1, s);
    const evtControl& a = doc->control[1];
    EXPECT_EQ(a.firstRace, 2);
    EXPECT_EQ(a.lastRace, 9);
    EXPECT_EQ(a.score[1].drops, -6);
    EXPECT_EQ(a.score[2].dropPattern, "2,4");
    EXPECT_EQ(a.score[0].method, 0x12);
    EXPECT_EQ(a.score[0].drops, -50);
    const std::string text = doc->WriteText("page.evt");
    // The line lists methods, params and drops for four rows, then the race range, then the
    // pattern. 0x12 is written as 18; to-score 50 and 6 become drops -50 and -6.
    EXPECT_NE(text.find("ConTrol;Score;A;18,1,0,0;8,8,4,0;-50,-6,0,0;;2,9;;;;2,4;\r\n"), std::string::npos) << text;
    auto back = Reload(*doc);
    EXPECT_EQ(Load(*back, 1), Load(*doc, 1));

    // A range set back to nothing leaves the series on every race.
    State cleared = Load(*doc, 1);
    cleared.inner[0].first = cleared.inner[0].thru = "";
    Save(*doc, 1, cleared);
    // Empty first and thru boxes store 0 for both ends, and the file keeps that on reload.
    EXPECT_EQ(doc->control[1].firstRace, 0);
    EXPECT_EQ(Reload(*doc)->control[1].lastRace, 0);
}

TEST(ScoringPage, TheEventPageKeepsTheTimeOnTimeValues)
{
    auto doc = ReadEvent(kEvent);
    State s = Load(*doc, 0);
    // With no PHRF line in the event, the page shows 650 and 550.
    EXPECT_EQ(s.phrfA, "650");
    EXPECT_EQ(s.phrfB, "550");
    s.phrfA = "700";
    // The value stored in the document is what the file keeps; the page shows it with three
    // decimals, 480.123.
    s.phrfB = "480.1234567";  // kept as the file keeps it
    ASSERT_FALSE(Validate(s));
    Save(*doc, 0, s);
    auto back = Reload(*doc);
    EXPECT_EQ(back->phrfA, 700);
    EXPECT_EQ(back->phrfB, doc->phrfB);
    EXPECT_EQ(Load(*back, 0).phrfB, "480.123");
    // Empty, zero, non-numeric, over-9999 and ';'-holding values all give the same range message
    // on the PhrfB box.
    for (const char* bad : {"", "0", "abc", "10000", "5;6"}) {
        s.phrfB = bad;
        DialogCheck check = Validate(s);
        ASSERT_TRUE(check) << bad;
        EXPECT_EQ(check->field, PhrfB);
        EXPECT_EQ(check->message, "Please enter a number between 1 and 9999.");
    }
    // A fleet page does not show the PHRF values.
    EXPECT_FALSE(Load(*doc, 1).phrf);
}

}  // namespace
