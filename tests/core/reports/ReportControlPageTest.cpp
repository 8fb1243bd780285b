// The Report Control page and its option tabs: the strings they edit for the event and a
// fleet, what each kind's tab lets change, and what is stored.
#include "event/CWendaxDoc.h"
#include "reports/ReportControlPage.h"
#include "reports/ReportOptionsTab.h"
#include "reports/reportOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace {

using ReportOptionsTab::Boxes;

// The event slot edits four option strings, indexed 0 to 3 for the kinds 'a' to 'd', and resets
// them to the built-in defaults.
TEST(ReportControlPage, TheEventEditsItsStringsAndResetsToTheDefaults)
{
    CWendaxDoc doc;
    ReportControlPage::State s = ReportControlPage::Load(doc, 0);
    EXPECT_FALSE(s.fleet);
    EXPECT_FALSE(s.useDefault);
    EXPECT_EQ(s.options[2], kSeriesOptionsDefault);
    EXPECT_EQ(s.reset[1], kRaceOptionsDefault);
    // Index 2 is the series string, which reportOptions reads as kind 'c'.
    s.options[2] = "s2.T.FFF........BF2";
    ReportControlPage::Save(doc, 0, s);
    // Fleet 3 holds no string of its own, so the lookup falls back to the event's saved string.
    EXPECT_STREQ(reportOptions(doc, 'c', 3), "s2.T.FFF........BF2");
    // Reset changes only the state. The document keeps the edited string, which the fleet load
    // below relies on.
    ReportControlPage::Reset(s, 2);
    EXPECT_EQ(s.options[2], kSeriesOptionsDefault);

    // A fleet shows the event's strings; clearing the box gives it its own four.
    ReportControlPage::State fleet = ReportControlPage::Load(doc, 3);
    // A fleet's reset values are the event's current strings, not the built-in defaults.
    EXPECT_TRUE(fleet.useDefault);
    EXPECT_EQ(fleet.options[2], "s2.T.FFF........BF2");
    EXPECT_EQ(fleet.reset[2], "s2.T.FFF........BF2");
    // Saving while useDefault is set leaves kSlotOwnReport clear.
    ReportControlPage::Save(doc, 3, fleet);
    EXPECT_FALSE(doc.control[3].flags & kSlotOwnReport);
    // Editing any character of a fleet's string must be followed by Edited, which clears
    // useDefault so that Save stores the fleet's own strings.
    fleet.options[0][5] = 'T';
    ReportControlPage::Edited(fleet);
    EXPECT_FALSE(fleet.useDefault);
    ReportControlPage::Save(doc, 3, fleet);
    doc.control[3].flags |= kSlotDefined;
    // The saved slot must survive WriteText and Read and load back as an equal state.
    std::istringstream in(doc.WriteText("rpt.evt"));
    CWendaxDoc back;
    back.Read(in, "rpt.evt");
    EXPECT_EQ(ReportControlPage::Load(back, 3), fleet);
    // The stored registration string differs from the default only at the edited position. The
    // event's lookup is unchanged.
    EXPECT_STREQ(reportOptions(back, 'a', 3), "B1..FTFFFFF.....FF0");
    EXPECT_STREQ(reportOptions(back, 'a', 0), kRegistrationOptionsDefault);
    // Back to the default: the record stays, the lookup no longer reaches it.
    fleet.useDefault = true;
    // Saving with useDefault again clears the flag, so the lookup skips the record, which still
    // holds the edited string.
    ReportControlPage::Save(back, 3, fleet);
    EXPECT_STREQ(reportOptions(back, 'a', 3), kRegistrationOptionsDefault);
    EXPECT_STREQ(back.control[3].reportControl->Get(0), "B1..FTFFFFF.....FF0");
}

// For each kind, LayoutOf gives the tab title, the relabelled boxes and exactly the listed
// disabled boxes.
TEST(ReportOptionsTab, EachKindRelabelsAndDisablesItsBoxes)
{
    using namespace ReportOptionsTab;
    struct Case {
        char kind;
        const char* title;
        std::vector<std::pair<Box, const char*>> labels;
        std::vector<Box> disabled;
    };
    const Case cases[] = {
        {'a',
         "Registration Report control",
         {{Format2, "Multi Row"}, {RecordSelection, "Series Registered"}},
         {RecordSelection, FormatHdr, Format3, Time, EntryCounts, StartMessages}},
        {'b',
         "Race Report control",
         {{Format1, "Race Only"},
          {Format2, "Missing Only"},
          {Format3, "Both Sections"},
          {StartMessages, "Start Header"}},
         {RecordSelection, FormatHdr, Format2, Address, Phone, EMail}},
        {'c', "Series Score Report control", {{RecordSelection, "Qualifier Only"}}, {Time, Address, Phone, EMail}},
        {'d',
         "Checkin Report control",
         {{FormatHdr, "2 Col"},
          {Format1, "4 Col"},
          {Format2, "8 Col"},
          {Format3, "12 Col"},
          {UserDefined, "Skipper Name"}},
         {Time, ReportGroup, FromClub, Address, Phone, EMail, StartMessages}},
    };
    for (const Case& c : cases) {
        Layout l = LayoutOf(c.kind);
        EXPECT_EQ(l.title, c.title);
        for (auto [box, label] : c.labels) EXPECT_EQ(l.label[box], label) << c.kind << box;
        int disabled = 0;
        // Every box is counted, so a box disabled beyond the list fails the test.
        for (int b = 0; b < kBoxCount; ++b) disabled += l.enabled[b] ? 0 : 1;
        EXPECT_EQ(disabled, static_cast<int>(c.disabled.size())) << c.kind;
        for (Box b : c.disabled) EXPECT_FALSE(l.enabled[b]) << c.kind << b;
    }
}

// Read turns a string into boxes, and Write puts back only the positions whose box changed and is
// enabled for the kind.
TEST(ReportOptionsTab, BoxesMoveToTheirPositionsAndLeaveTheRestAlone)
{
    using namespace ReportOptionsTab;
    // The series default reads with record selection off, format 2, stripes 2 and no logo. The
    // first case shows that a lower-case first letter stores record selection.
    Boxes b = Read(kSeriesOptionsDefault);
    EXPECT_FALSE(b.recordSelection);
    EXPECT_EQ(b.format, 2);
    EXPECT_EQ(b.stripes, 2);
    EXPECT_FALSE(b.logo.main);

    struct Case {
        char kind;
        const char* before;
        std::function<void(Boxes&)> edit;
        const char* after;
    };
    // The two logo cases differ only at one position: {true, true} writes 'B' and {true, false}
    // writes 'T'.
    const Case cases[] = {
        {'c', kSeriesOptionsDefault, [](Boxes& x) { x.recordSelection = true; }, "s2.F.FFF........FF2"},
        {'c', kSeriesOptionsDefault,
         [](Boxes& x) {
             x.logo = {true, true};
         },
         "S2.F.FFF........BF2"},
        {'c', kSeriesOptionsDefault,
         [](Boxes& x) {
             x.logo = {true, false};
         },
         "S2.F.FFF........TF2"},
        {'c', kSeriesOptionsDefault, [](Boxes& x) { x.stripes = 5; }, "S2.F.FFF........FFG"},
        {'c', kSeriesOptionsDefault, [](Boxes& x) { x.flag[StartMessages] = true; }, "S2.F.FFF....T...FF2"},
        // Untouched boxes keep '.', and a disabled box never writes.
        {'a', kRegistrationOptionsDefault, [](Boxes& x) { x.flag[Time] = x.flag[BoatName] = true; },
         "B1..FTFFFFF.....FF0"},
        {'a', kRegistrationOptionsDefault, [](Boxes& x) { x.format = 3; }, kRegistrationOptionsDefault},
        {'b', kRaceOptionsDefault, [](Boxes& x) { x.format = 2; }, kRaceOptionsDefault},
        {'b', kRaceOptionsDefault, [](Boxes& x) { x.format = 1; }, "R1T.FFFF.FF.F...FF0"},
        {'d', kCheckinOptionsDefault, [](Boxes& x) { x.flag[UserDefined] = true; }, "C2.FTF..........FF0"},
        // A format no button shows, or a stripes character no button shows, stays.
        {'c', "S9.F.FFF........FFx", [](Boxes& x) { x.flag[EntryCounts] = true; }, "S9.T.FFF........FFx"},
        {'b', "R4", [](Boxes& x) { x.flag[BoatName] = true; }, "R4...T"},
    };
    for (const Case& c : cases) {
        std::string s = c.before;
        Boxes boxes = Read(s);
        c.edit(boxes);
        // The kind decides which boxes are disabled and so which positions may be written.
        Write(s, boxes, c.kind);
        EXPECT_EQ(s, c.after) << c.kind << " " << c.before;
        // Read again, nothing changed: nothing is written.
        std::string again = s;
        // A Read followed by a Write with no edit must return the string unchanged.
        Write(again, Read(again), c.kind);
        EXPECT_EQ(again, s);
    }
    // A format digit that no button shows reads as -1, and a non-digit reads as 2.
    EXPECT_EQ(Read("R4").format, -1);
    EXPECT_EQ(Read("Rx").format, 2);
}

}  // namespace
