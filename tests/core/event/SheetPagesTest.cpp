// The Name/Opt., Optional Info. and name list pages of the property sheet.
#include "event/CWendaxDoc.h"
#include "event/NamesPage.h"
#include "event/OptionsPage.h"
#include "event/TitlePage.h"

#include <gtest/gtest.h>

TEST(TitlePage, ValidateGivesTheFirstProblemWithItsBox)
{
    struct Case {
        std::string base, line1, line2, footer;
        int lines;
        int field;  // -1 accepted
        const char* message;
    };
    const Case cases[] = {
        {"race-1_a", "Spring", "", "", 3, -1, ""},
        {"Z", "", "Only line 2", "", 9, -1, ""},
        {"", "", "", "", 3, TitlePage::FileBase, "The File Name is required"},
        {"2010race", "", "", "", 3, TitlePage::FileBase, "The File Name must NOT start with a number"},
        {"race 1", "", "", "", 3, TitlePage::FileBase, "The File Name must consist of alphanumeric characters only"},
        {"race.1", "T", "", "", 3, TitlePage::FileBase, "The File Name must consist of alphanumeric characters only"},
        {"race", "", "", "", 3, TitlePage::Line1, "At least one Title line is required"},
        {"race", "a;b", "", "", 3, TitlePage::Line1,
         "The Title lines and the Footer must not contain ';' or a line break"},
        {"race", "a", "b\nc", "", 3, TitlePage::Line2,
         "The Title lines and the Footer must not contain ';' or a line break"},
        {"race", "a", "", "x\r", 3, TitlePage::Footer,
         "The Title lines and the Footer must not contain ';' or a line break"},
        {"race", "a", "", std::string(128, 'f'), 3, TitlePage::Footer,
         "The Title lines and the Footer may have at most 127 characters"},
        {"race", "a", "", std::string(64, 'f'), 3, -1, ""},  // read from a file: kept
        {"abcdefghijklm", "a", "", "", 3, TitlePage::FileBase, "The File Name may have at most 12 characters"},
        {"race", "a", "", "", 0, TitlePage::Lines, "Please enter an integer between 1 and 9."},
        {"race", "a", "", "", 10, TitlePage::Lines, "Please enter an integer between 1 and 9."},
    };
    for (const Case& c : cases) {
        TitlePage::State s;
        s.fileBase = c.base;
        s.line1 = c.line1;
        s.line2 = c.line2;
        s.footer = c.footer;
        s.lines = c.lines;
        const DialogCheck check = TitlePage::Validate(s);
        ASSERT_EQ(check.has_value(), c.field >= 0) << c.base << '|' << c.line1;
        if (!check) continue;
        EXPECT_EQ(check->field, c.field) << c.message;
        EXPECT_EQ(check->message, c.message);
        EXPECT_TRUE(check->beep);
    }
}

TEST(TitlePage, EventTypesOfferBothPhrfTypesButNotShortSeries)
{
    const auto& types = TitlePage::EventTypes();
    ASSERT_EQ(types.size(), 6u);
    const int values[] = {0, 16, 32, 33, 64, 128};
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].value, values[i]);
        EXPECT_EQ(types[i].enabled, values[i] != 128) << values[i];
        EXPECT_EQ(TitlePage::TypeIndex(values[i]), static_cast<int>(i));
    }
    EXPECT_EQ(TitlePage::TypeIndex(17), 0);  // not in the table: One Design
}

TEST(TitlePage, LoadTakesOwnOptionsOrTheEventsForAFleet)
{
    CWendaxDoc doc;
    // A new event keeps the page's initial values.
    EXPECT_EQ(TitlePage::Load(doc, 0), TitlePage::State{});
    doc.control[0].flags |= kSlotOwnOptions;
    doc.control[0].eventType = 16;
    doc.control[0].nameOptions = "B7";
    doc.control[2].title = std::make_unique<SRecord>("Lasers;Radial;laser;Lake Club");
    doc.control[2].eventType = 64;
    doc.control[2].nameOptions = "TX";

    TitlePage::State fleet = TitlePage::Load(doc, 2);
    EXPECT_EQ(fleet.line1, "Lasers");
    EXPECT_EQ(fleet.line2, "Radial");
    EXPECT_EQ(fleet.fileBase, "laser");
    EXPECT_EQ(fleet.footer, "Lake Club");
    EXPECT_TRUE(fleet.useDefault);  // shows the event's options
    EXPECT_EQ(fleet.type, 1);
    EXPECT_EQ(fleet.extras, (FlagPair{true, true}));
    EXPECT_EQ(fleet.lines, 7);

    doc.control[2].flags |= kSlotOwnOptions;
    fleet = TitlePage::Load(doc, 2);
    EXPECT_FALSE(fleet.useDefault);
    EXPECT_EQ(fleet.type, 4);
    EXPECT_EQ(fleet.extras, (FlagPair{true, false}));
    EXPECT_EQ(fleet.lines, 3);  // 'X' is no line count
}

TEST(TitlePage, SaveWritesTitlesFlagsTypeAndNameOptions)
{
    CWendaxDoc doc;
    TitlePage::State s;
    s.line1 = "Spring Series";
    s.fileBase = "spring";
    s.type = 3;
    s.extras = {true, true};
    s.lines = 5;
    TitlePage::Save(doc, 0, s);
    const evtControl& e = doc.control[0];
    EXPECT_EQ(e.title->Join(), "Spring Series;;spring;;");
    EXPECT_EQ(e.flags, kSlotDefined | kSlotTitled | kSlotOwnOptions);
    EXPECT_EQ(e.eventType, 33);
    EXPECT_EQ(e.nameOptions, "B5...");

    // A fleet with default options keeps its old type and options but no longer uses them.
    evtControl& b = doc.control[2];
    b.flags = kSlotOwnOptions | kSlotActive;
    b.eventType = 16;
    b.nameOptions = "T1";
    TitlePage::State f = TitlePage::Load(doc, 2);
    f.line1 = "B boats";
    f.fileBase = "bb";
    f.useDefault = true;
    TitlePage::Save(doc, 2, f);
    EXPECT_EQ(b.flags, kSlotDefined | kSlotActive | kSlotTitled);
    EXPECT_EQ(b.eventType, 16);
    EXPECT_EQ(b.nameOptions, "T1");
    EXPECT_STREQ(b.TitleField(kTitleLine1), "B boats");

    // Its own options again: the type and the two characters come from the page, the rest is kept.
    b.nameOptions = "T1abcdefghijklm";
    b.flags |= kSlotOwnOptions;
    f = TitlePage::Load(doc, 2);
    f.useDefault = false;
    f.type = 2;
    f.extras = {};
    f.lines = 9;
    TitlePage::Save(doc, 2, f);
    EXPECT_TRUE(b.flags & kSlotOwnOptions);
    EXPECT_EQ(b.eventType, 32);
    EXPECT_EQ(b.nameOptions, "F9abcdefghijklm");
}

TEST(OptionsPage, BoxesReadAndWriteTheirPositionsAndSaveDotsNineAndTen)
{
    CWendaxDoc doc;
    OptionsPage::State s = OptionsPage::Initial();
    EXPECT_EQ(s.flags, "X1TFFTTTFFFFF...FFFFFFF.F");
    OptionsPage::Save(doc, s);
    EXPECT_EQ(doc.optionFlags, "X1TFFTTTF..FF...FFFFFFF.F");

    s = OptionsPage::Load(doc);
    EXPECT_EQ(OptionsPage::Get(s, 2), (FlagPair{true, false}));
    OptionsPage::Set(s, 17, {true, true});
    OptionsPage::Set(s, 2, {true, true});
    OptionsPage::Set(s, 5, {false, true});
    OptionsPage::Set(s, 30, {true, false});  // beyond the string: filled with '.'
    s.refFile = "/data/club.ref";
    OptionsPage::Save(doc, s);
    EXPECT_EQ(doc.optionFlags, "X1BFFFTTF..FF...FBFFFFF.F.....T");
    EXPECT_EQ(doc.refFileName, "/data/club.ref");

    int controlTypes = 0;
    for (const OptionsPage::Box& box : OptionsPage::Boxes()) controlTypes += OptionsPage::ControlType(box.position);
    EXPECT_EQ(controlTypes, 7);
    EXPECT_EQ(OptionsPage::Boxes().size(), 16u);

    s.refFile = "a;b.ref";
    const DialogCheck check = OptionsPage::Validate(s);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->field, OptionsPage::RefFile);
    EXPECT_EQ(check->message, "The Reference file name must not contain ';' or a line break");
}

TEST(NamesPage, LoadSplitsNameAndDescriptionAndSaveJoinsThem)
{
    CWendaxDoc doc;
    doc.control[3].groups = std::make_unique<SRecord>("Juniors,Under 12,and 13;Masters");
    NamesPage::State g = NamesPage::Load(doc, 3);
    EXPECT_TRUE(g.noNames);  // without flag 0x40 the groups are not the fleet's
    doc.control[3].flags |= kSlotOwnGroups;
    g = NamesPage::Load(doc, 3);
    EXPECT_FALSE(g.noNames);
    const std::vector<NamesPage::Entry> loaded = {{"Juniors", "Under 12,and 13"}, {"Masters", ""}};
    EXPECT_EQ(g.entries, loaded);

    g.entries.push_back({"", "lost without a name"});
    g.entries.push_back({"Youth", "Under 19"});
    NamesPage::Save(doc, g);
    EXPECT_EQ(doc.control[3].groups->Join(), "Juniors,Under 12,and 13;Masters;Youth,Under 19;");

    g.noNames = true;
    NamesPage::Save(doc, g);
    EXPECT_FALSE(doc.control[3].flags & kSlotOwnGroups);
    EXPECT_FALSE(doc.control[3].groups);

    doc.fromList.Parse("Lake YC;Bay SC");
    NamesPage::State from = NamesPage::Load(doc, NamesPage::kFromList);
    EXPECT_FALSE(from.noNames);
    from.entries[1].description = "Bay Sailing Club";
    NamesPage::Save(doc, from);
    EXPECT_EQ(doc.fromList.Join(), "Lake YC;Bay SC,Bay Sailing Club;");
    from.noNames = true;
    NamesPage::Save(doc, from);
    EXPECT_TRUE(doc.fromList.IsEmpty());

    NamesPage::State div = NamesPage::Load(doc, NamesPage::kDivisions, 9);
    EXPECT_TRUE(div.noNames);
    div.noNames = false;
    div.entries = {{"Red", ""}, {"Blue", "Second start"}};
    NamesPage::Save(doc, div);
    EXPECT_EQ(doc.divisionNames.Join(), "Red;Blue,Second start;");
}

TEST(NamesPage, RowsScrollReadBackAndLimit)
{
    NamesPage::State s;
    s.list = NamesPage::kDivisions;
    s.limit = 9;
    for (int i = 0; i < 8; ++i) s.entries.push_back({"D" + std::to_string(i + 1), ""});
    EXPECT_EQ(NamesPage::Position(s), "1 of 8");

    struct Step {
        NamesPage::Scroll how;
        int thumb;
        int first;
    };
    using S = NamesPage::Scroll;
    for (const Step& step :
         {Step{S::LineUp, 0, 0}, Step{S::LineDown, 0, 1}, Step{S::PageDown, 0, 5}, Step{S::PageDown, 0, 7},
          Step{S::PageUp, 0, 3}, Step{S::Thumb, 6, 6}, Step{S::Thumb, 40, 7}}) {
        NamesPage::ScrollTo(s, step.how, step.thumb);
        EXPECT_EQ(s.first, step.first);
    }

    // From entry 3 on: rows 3..8, the ninth entry is the last that can be edited.
    NamesPage::ScrollTo(s, S::Thumb, 3);
    NamesPage::Rows rows = NamesPage::Shown(s);
    EXPECT_EQ(rows[0].name, "D4");
    EXPECT_EQ(rows[5].name, "");
    EXPECT_TRUE(rows[5].enabled);  // entry 8, the ninth
    s.first = 4;
    rows = NamesPage::Shown(s);
    EXPECT_FALSE(rows[5].enabled);  // entry 9, the tenth

    // An empty row past the end is skipped; a name past the end appends (gaps stay unnamed).
    s.first = 3;
    rows = NamesPage::Shown(s);
    rows[1] = {"Two", "changed", true};
    rows[4].description = "no name: skipped";
    rows[5].name = "D9";
    NamesPage::ReadBack(s, rows);
    ASSERT_EQ(s.entries.size(), 9u);
    EXPECT_EQ(s.entries[4], (NamesPage::Entry{"Two", "changed"}));
    EXPECT_EQ(s.entries[8].name, "D9");
    EXPECT_EQ(NamesPage::Position(s), "4 of 9");
}

TEST(NamesPage, HintOnlyOnReportGroupsAtTheTopWithoutAFirstName)
{
    NamesPage::State s;
    s.list = 2;
    EXPECT_TRUE(NamesPage::ShowHint(s));
    s.entries = {{"", ""}, {"B", ""}};
    EXPECT_TRUE(NamesPage::ShowHint(s));
    s.first = 1;
    EXPECT_FALSE(NamesPage::ShowHint(s));
    s.first = 0;
    s.entries[0].name = "A";
    EXPECT_FALSE(NamesPage::ShowHint(s));
    s.entries.clear();
    s.list = NamesPage::kFromList;
    EXPECT_FALSE(NamesPage::ShowHint(s));
}

TEST(NamesPage, EntriesThatWouldNotReadBackAreRefused)
{
    struct Case {
        NamesPage::Entry entry;
        int field;  // -1 accepted; row 1 is the second row
        const char* message;
    };
    const Case cases[] = {
        {{"Juniors", "Under 12, boys and girls"}, -1, ""},
        {{"", "a;b"}, -1, ""},  // no name: not saved
        {{"A;B", ""}, 1, "Entry 2: a name must not contain ';' or a line break"},
        {{"A,B", ""}, 1, "Entry 2: a name must not contain a comma or end with '\\'"},
        {{"A\\", "x"}, 1, "Entry 2: a name must not contain a comma or end with '\\'"},
        {{std::string(21, 'n'), ""}, 1, "Entry 2: a name may have at most 20 characters"},
        {{"A", "two\nlines"}, 7, "Entry 2: a description must not contain ';' or a line break"},
        {{"A", std::string(61, 'd')}, 7, "Entry 2: a description may have at most 60 characters"},
    };
    for (const Case& c : cases) {
        NamesPage::State s;
        s.noNames = false;
        s.entries = {{"First", ""}, c.entry};
        const DialogCheck check = NamesPage::Validate(s);
        ASSERT_EQ(check.has_value(), c.field >= 0) << c.entry.name;
        if (!check) continue;
        EXPECT_EQ(check->field, c.field);
        EXPECT_EQ(check->message, c.message);
        // Scrolled by one: the box one row up.
        s.first = 1;
        EXPECT_EQ(NamesPage::Validate(s)->field, c.field - 1);
    }
}
