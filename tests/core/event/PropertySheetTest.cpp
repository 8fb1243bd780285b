/*
 * Checks the static helpers of PropertySheet: which pages a sheet shows for an option string and a
 * control slot, the sheet title and wizard buttons, and how ApplyOptiGroups fills a slot's group
 * list. Slot 0 is the event sheet and slots 1 to 26 are fleet sheets lettered A to Z. The page
 * cases build each option string from one base string with single characters replaced, so each
 * case differs from the base only at the positions it names.
 */
#include "event/CWendaxDoc.h"
#include "event/PropertySheet.h"

#include <gtest/gtest.h>

namespace {

using P = SheetPageId;

// The option string with some positions changed.
std::string Options(std::initializer_list<std::pair<int, char>> set)
{
    // Base string of 28 characters; every position passed to Options must stay below 28, since the
    // loop writes through operator[] without a bounds check.
    std::string s = "X1TFFTTTF..FF...FFFFFFF.F...";
    for (auto [pos, c] : set) s[pos] = c;
    return s;
}

}  // namespace

TEST(PropertySheet, PagesFollowTheControlTypeOptions)
{
    struct Case {
        std::string options;
        int slot;
        std::vector<P> pages;
    };
    // Each case gives an option string, a slot and the exact page order expected; the empty string
    // gives the same four pages as the base string for slot 0.
    const Case cases[] = {
        {Options({}), 0, {P::Title, P::Options, P::Score, P::Rpt}},
        {Options({}), 3, {P::Title, P::Score, P::Rpt}},
        {Options({{17, 'T'}, {18, 'T'}, {19, 'T'}, {20, 'T'}, {21, 'T'}, {22, 'T'}}),
         0,
         {P::Title, P::Options, P::Divisions, P::Score, P::ScoreCode, P::Tie, P::Groups, P::FromList, P::UsrField,
          P::Rpt}},
        // 'T' is for the event sheet only; the fleet sheets follow 'B' and never show the event's lists.
        {Options({{17, 'T'}, {18, 'T'}, {19, 'T'}, {20, 'T'}, {21, 'T'}, {22, 'T'}}), 1, {P::Title, P::Score, P::Rpt}},
        {Options({{17, 'B'}, {18, 'B'}, {20, 'B'}}), 26, {P::Title, P::Score, P::ScoreCode, P::Tie, P::Groups, P::Rpt}},
        {Options({{17, 'B'}, {20, 'B'}}), 0, {P::Title, P::Options, P::Score, P::ScoreCode, P::Groups, P::Rpt}},
        // Division names, from list and user data need 'T' exactly.
        {Options({{19, 'B'}, {21, 'B'}, {22, 'B'}}), 0, {P::Title, P::Options, P::Score, P::Rpt}},
        {"", 0, {P::Title, P::Options, P::Score, P::Rpt}},
    };
    // The table has no case names, so the options and slot are streamed to show which case failed.
    for (const Case& c : cases) EXPECT_EQ(PropertySheet::Pages(c.options, c.slot), c.pages) << c.options << c.slot;
}

TEST(PropertySheet, TitleAndWizardButtons)
{
    // The bool picks Enter over Change, and a fleet slot n becomes the nth letter: 3 gives C and
    // 26 gives Z.
    EXPECT_EQ(PropertySheet::Title(0, false), "Change Event Default Properties");
    EXPECT_EQ(PropertySheet::Title(0, true), "Enter Event Default Properties");
    EXPECT_EQ(PropertySheet::Title(3, false), "Change Fleet C Overrides");
    EXPECT_EQ(PropertySheet::Title(26, true), "Enter Fleet Z Overrides");
    // Only the Title, Options, Score and Rpt pages set their own buttons; every other page expects
    // Keep.
    EXPECT_EQ(PropertySheet::Buttons(P::Title), SheetButtons::NextOnly);
    EXPECT_EQ(PropertySheet::Buttons(P::Options), SheetButtons::BackNext);
    EXPECT_EQ(PropertySheet::Buttons(P::Score), SheetButtons::BackNext);
    EXPECT_EQ(PropertySheet::Buttons(P::Rpt), SheetButtons::BackFinish);
    for (P p : {P::ScoreCode, P::Tie, P::Groups, P::FromList, P::Divisions, P::UsrField})
        EXPECT_EQ(PropertySheet::Buttons(p), SheetButtons::Keep);
}

TEST(PropertySheet, OptiScoringAddsTheColourGroupsOnce)
{
    CWendaxDoc doc;
    doc.SetOptionFlag(EventOption::ReportGroups, 'F');
    // Method 3 in the second score row is what triggers the colour groups; the slot already holds
    // two groups, which stay first.
    doc.control[2].score[1].method = 3;
    doc.control[2].groups = std::make_unique<SRecord>("WHITE,age 10 and under;Seniors");
    // Applying twice must not append the colour groups a second time.
    PropertySheet::ApplyOptiGroups(doc, 2);
    PropertySheet::ApplyOptiGroups(doc, 2);
    EXPECT_EQ(doc.control[2].groups->Join(), "WHITE,age 10 and under;Seniors;Blue,Age 11 or 12;Red,Age 13 to 15;");
    // A fleet slot gets its own-groups flag, and an option that was 'F' becomes 'B', not 'T'.
    EXPECT_TRUE(doc.control[2].flags & kSlotOwnGroups);
    EXPECT_EQ(doc.OptionFlag(EventOption::ReportGroups), 'B');

    // The event turns the option on for itself; a set option is left alone.
    doc.SetOptionFlag(EventOption::ReportGroups, 'F');
    doc.control[0].score[1].method = 3;
    PropertySheet::ApplyOptiGroups(doc, 0);
    // For the event slot the option becomes 'T', and its empty group list ends with three entries,
    // while slot 2 above gained only two after its existing WHITE entry.
    EXPECT_EQ(doc.OptionFlag(EventOption::ReportGroups), 'T');
    EXPECT_EQ(doc.control[0].groups->GetCount(), 3);
    doc.control[5].score[1].method = 3;
    PropertySheet::ApplyOptiGroups(doc, 5);
    // Slot 5 finds the option already 'T' and leaves it rather than lowering it to 'B'.
    EXPECT_EQ(doc.OptionFlag(EventOption::ReportGroups), 'T');

    // Opti with a flag, or another method: nothing.
    for (uint8_t method : {0x13, 0x02, 0x00}) {
        // Each method gets a fresh document so no earlier slot's groups can affect the check; 0x13
        // is 3 plus the 0x10 bit and is still refused.
        CWendaxDoc other;
        other.control[1].score[1].method = method;
        PropertySheet::ApplyOptiGroups(other, 1);
        EXPECT_FALSE(other.control[1].groups) << int(method);
        EXPECT_FALSE(other.control[1].flags & kSlotOwnGroups);
    }
}
