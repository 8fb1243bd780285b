// The Series Tie page: the rules it shows for the event and a fleet, its order check and
// what it stores.
#include "event/CWendaxDoc.h"
#include "scoring/TiePage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace TiePage;

// A fresh event shows rules 1 and 3 with the third empty. The fleet slot differs from the event
// slot only in its first two flags, both set; the second flag stays true while the fleet follows
// the default.
TEST(TiePage, LoadShowsOwnRulesTheEventsOrTheDefault)
{
    CWendaxDoc doc;
    State event = Load(doc, 0);
    EXPECT_EQ(event, (State{false, false, {1, 3, 0}, {false, false, false}}));
    State fleet = Load(doc, 1);
    EXPECT_EQ(fleet, (State{true, true, {1, 3, 0}, {false, false, false}}));
    // A stored tie-break of -3 reads back as rule 3 with its all-races flag set, and fleet 1,
    // still on the default, shows these event rules.
    doc.control[0].flags |= kSlotOwnTieBreak;
    doc.control[0].tieBreak[0] = 2;
    doc.control[0].tieBreak[1] = -3;
    doc.control[0].tieBreak[2] = 0;
    EXPECT_EQ(Load(doc, 1), (State{true, true, {2, 3, 0}, {false, true, false}}));
    doc.control[1].flags |= kSlotOwnTieBreak;
    doc.control[1].tieBreak[0] = -4;
    EXPECT_EQ(Load(doc, 1), (State{true, false, {4, 0, 0}, {true, false, false}}));
}

// Rules are filled from the first on, not sorted, so 4, 2, 1 passes. A set rule after an empty one
// is reported on the empty field just before it, so 0, 0, 3 points at Second.
TEST(TiePage, RulesMustBeUsedInOrder)
{
    struct Case {
        int rule[3];
        int field;  // -1 accepted
    };
    const Case cases[] = {
        {{1, 3, 0}, -1}, {{0, 0, 0}, -1}, {{4, 2, 1}, -1}, {{0, 2, 0}, First}, {{1, 0, 3}, Second}, {{0, 0, 3}, Second},
    };
    for (const Case& c : cases) {
        State s{false, false, {c.rule[0], c.rule[1], c.rule[2]}, {false, false, false}};
        DialogCheck check = Validate(s);
        if (c.field < 0) {
            EXPECT_FALSE(check);
            continue;
        }
        ASSERT_TRUE(check);
        EXPECT_EQ(*check, (DialogProblem{c.field, "you must scecify tie break rules in order 1 then 2 then 3", true}));
    }
}

TEST(TiePage, SaveStoresTheRulesNegatedForAllRacesAndReadsBack)
{
    CWendaxDoc doc;
    State s = Load(doc, 2);
    s.rule[0] = 3;
    s.allRaces[0] = true;
    s.rule[1] = 2;
    Edited(s);
    EXPECT_FALSE(s.useDefault);
    Save(doc, 2, s);
    // Rule 3 with all races is stored negated as -3, while rule 2 without stays 2.
    EXPECT_EQ(doc.control[2].tieBreak[0], -3);
    doc.control[2].flags |= kSlotDefined;
    const std::string text = doc.WriteText("tie.evt");
    EXPECT_NE(text.find("ConTrol;TieBreak;B;-3;2;0;\r\n"), std::string::npos) << text;
    CWendaxDoc back;
    std::istringstream in(text);
    back.Read(in, "tie.evt");
    EXPECT_EQ(Load(back, 2), s);
    s.useDefault = true;
    Save(back, 2, s);
    EXPECT_FALSE(back.control[2].flags & kSlotOwnTieBreak);
}

}  // namespace
