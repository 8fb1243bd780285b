// What the event window's buttons and fleet commands do to the event: list button
// states, activation by fleet and by list, Set All / Only this, and deleting a fleet.
#include "event/CWendaxDoc.h"
#include "event/EventSetup.h"
#include "event/FleetActivation.h"
#include "event/FleetChoice.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Fleets A, B, C defined (a title line makes a fleet defined and active); lists:
// 0 "Dinghies" A and B, 1 exclusive "Keel" C, 2 none, 3 "Empty" without members.
const char* kEvent =
    "ConTrol;Title;@;Spring Series;Club;spring;;\r\n"
    "ConTrol;Title;A;Laser;;laser;;\r\n"
    "ConTrol;Title;B;Topper;;topper;;\r\n"
    "ConTrol;Title;C;Keelboats;;keel;;\r\n"
    "ConTrol;FleetList;;Dinghies,F0,A-B;Keel,T1,C;;Empty,F0,;\r\n"
    "11;One;A;;\r\n"
    "12;Two;Ab;;\r\n"
    "13;Three;C2;;\r\n";

// A fresh fixture reads kEvent for every test, so activation or deletion in one test never reaches
// another.
class FleetActivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(kEvent);
        doc.Read(in, "spring.evt");
    }
    // Returns the active fleet letters in slot order as the document rebuilds them, e.g. "AB". The
    // tests compare against that form.
    std::string Active() { return doc.RebuildActiveFleets(); }
    // First switches all 26 slots off, then switches on each listed letter. The slot is the letter
    // minus '@', so 'A' is 1 and 'C' is 3; only upper-case letters map to slots.
    void Only(const char* letters)
    {
        for (int s = 1; s <= 26; ++s) SetFleetActive(doc, s, false);
        for (const char* p = letters; *p; ++p) SetFleetActive(doc, *p - '@', true);
    }

    CWendaxDoc doc;
};

}  // namespace

TEST_F(FleetActivation, ListButtonShowsOnOffOrMixedFromItsMembers)
{
    struct Case {
        const char* active;
        ButtonState dinghies;
        ButtonState keel;
    } cases[] = {
        {"ABC", ButtonState::On, ButtonState::On},
        {"A", ButtonState::Mixed, ButtonState::Off},
        {"C", ButtonState::Off, ButtonState::On},
        {"", ButtonState::Off, ButtonState::Off},
    };
    // Dinghies holds A and B, so only "A" active gives Mixed. Keel holds only C, so it is On just
    // when C is on.
    for (const Case& c : cases) {
        Only(c.active);
        EXPECT_EQ(GetFleetListInfo(doc, 0).State(), c.dinghies) << c.active;
        EXPECT_EQ(GetFleetListInfo(doc, 1).State(), c.keel) << c.active;
    }
}

TEST_F(FleetActivation, ListInfoReadsNameFlagAndLettersOnly)
{
    FleetListInfo d = GetFleetListInfo(doc, 0);
    EXPECT_TRUE(d.exists);
    EXPECT_EQ(d.name, "Dinghies");
    EXPECT_EQ(d.members, "AB");  // the divider '-' is no member
    EXPECT_FALSE(d.exclusive);
    EXPECT_TRUE(GetFleetListInfo(doc, 1).exclusive);
    EXPECT_FALSE(GetFleetListInfo(doc, 2).exists);
    FleetListInfo empty = GetFleetListInfo(doc, 3);
    EXPECT_TRUE(empty.exists);
    EXPECT_FALSE(empty.Enabled());
    // A list that exists but has no members cannot be clicked, and it reports Mixed rather than On
    // or Off.
    EXPECT_EQ(empty.State(), ButtonState::Mixed);
    EXPECT_FALSE(GetFleetListInfo(doc, 8).exists);
}

TEST_F(FleetActivation, ListClickActivatesMixedListAndDeactivatesFullOne)
{
    Only("A");
    // Clicking a Mixed list switches it fully on, and clicking an On list switches its members
    // off.
    ClickListButton(doc, 0);  // mixed -> A and B on, C untouched (not exclusive)
    EXPECT_EQ(Active(), "AB");
    ClickListButton(doc, 0);  // on -> members off
    EXPECT_EQ(Active(), "");
}

TEST_F(FleetActivation, ExclusiveListDeactivatesEveryOtherFleetFirst)
{
    Only("AB");
    // An exclusive list switches off every fleet outside it before it switches on its own members,
    // so "AB" becomes "C". ActivateList gives the same result without a click.
    ClickListButton(doc, 1);
    EXPECT_EQ(Active(), "C");
    Only("AB");
    ActivateList(doc, 1);
    EXPECT_EQ(Active(), "C");
    DeactivateList(doc, 1);
    EXPECT_EQ(Active(), "");
}

TEST_F(FleetActivation, FleetClickToggles)
{
    Only("A");
    // Fleet numbers are slots: 2 is B, which was off and turns on. Clicking 1 then turns A off.
    ClickFleetButton(doc, 2);
    EXPECT_EQ(Active(), "AB");
    ClickFleetButton(doc, 1);
    EXPECT_EQ(Active(), "B");
}

TEST_F(FleetActivation, SetAllAndOnlyThisTouchDefinedFleetsOnly)
{
    Only("");
    // The flags are set to kSlotHasBoats alone, with no title line for E, so E has boats but is
    // not defined. SetAllActive and OnlyThisActive therefore leave it alone.
    doc.control[5].flags = kSlotHasBoats;  // E has boats but is not defined
    SetAllActive(doc);
    EXPECT_EQ(Active(), "ABC");
    OnlyThisActive(doc, 2);
    EXPECT_EQ(Active(), "B");
    OnlyThisActive(doc, 5);  // not defined: nothing changes
    EXPECT_EQ(Active(), "B");
}

TEST_F(FleetActivation, ActivatingAListDoesNotBringBackADeletedMember)
{
    DeleteFleet(doc, 2, false);
    Only("");
    // B is no longer defined, so activating Dinghies switches on A alone.
    ActivateList(doc, 0);
    EXPECT_EQ(Active(), "A");
}

TEST_F(FleetActivation, AListWithADeletedMemberSwitchesOnAndOffFromItsButton)
{
    DeleteFleet(doc, 2, false);  // B leaves, its boats stay
    Only("");
    // The list state counts only defined members. With B deleted, A alone decides between Off and
    // On.
    EXPECT_EQ(GetFleetListInfo(doc, 0).State(), ButtonState::Off);
    ClickListButton(doc, 0);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(GetFleetListInfo(doc, 0).State(), ButtonState::On);
    ClickListButton(doc, 0);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(GetFleetListInfo(doc, 0).State(), ButtonState::Off);

    DeleteFleet(doc, 1, false);  // no defined member left: nothing to switch
    EXPECT_FALSE(GetFleetListInfo(doc, 0).Enabled());
    // Redefining B also makes it active (see DefineFleet below). B is then the only defined
    // member, and it is on, so the list shows On.
    DefineFleet(doc, 2);  // B back: counted again
    EXPECT_EQ(GetFleetListInfo(doc, 0).State(), ButtonState::On);
}

TEST_F(FleetActivation, DeleteQuestionsNameTheFleet)
{
    // The question joins the class letter, the third title field "keel" and the fleet name
    // "Keelboats" from C's title line.
    EXPECT_EQ(DeleteFleetQuestion(doc, 3), "Are you SURE you want to delete Class C => keel\nKeelboats\n");
    // Boats 11 ("A") and 12 ("Ab") both hold an A registration, which gives the count of 2.
    EXPECT_EQ(DeleteBoatsQuestion(doc, 1), "Class A has 2 Registered boats\nDo you also want to delete them?");
}

TEST_F(FleetActivation, DeleteKeepsBoatsWhenAskedTo)
{
    DeleteFleet(doc, 3, false);
    EXPECT_FALSE(IsFleetDefined(doc, 3));
    EXPECT_FALSE(IsFleetActive(doc, 3));
    // Without a definition C is neither defined nor active, yet it keeps its title and its boat
    // C2. Its button stays, disabled.
    EXPECT_TRUE(HasFleetButton(doc, 3));  // titled and with boats: its disabled button stays
    EXPECT_EQ(doc.control[3].regCount, 1);
    EXPECT_STREQ(doc.registrations.Get(2, 2, 1), "C2");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(FleetActivation, DeleteWithBoatsRemovesTheLetterInBothCases)
{
    DeleteFleet(doc, 2, true);
    // Deleting B together with its boats takes the letter out of the mixed registration "Ab" and
    // clears B's counts and has-boats flag. A's count of 2 does not change.
    EXPECT_STREQ(doc.registrations.Get(1, 2, 1), "A");  // "Ab" lost its extra registration in B
    EXPECT_EQ(doc.control[2].regCount, 0);
    EXPECT_EQ(doc.control[2].extraCount, 0);
    EXPECT_EQ(doc.control[2].flags & kSlotHasBoats, 0u);
    EXPECT_EQ(doc.control[1].regCount, 2);  // A is untouched
    EXPECT_FALSE(FleetHasBoats(doc, 2));
}

TEST_F(FleetActivation, DefineFleetMakesItDefinedAndActive)
{
    DefineFleet(doc, 4);
    EXPECT_TRUE(IsFleetDefined(doc, 4));
    EXPECT_TRUE(IsFleetActive(doc, 4));
}

TEST(FleetChoice, AvailabilityTextPutsFleetAtTwiceItsNumber)
{
    std::string a = EmptyFleetAvailability();
    // The text holds 53 characters, one more than 2 * 26. Fleet n sits at index 2n, so fleet 1 is
    // at index 2 and fleet 26 at index 52. Fleet 2 at index 4 stays unset.
    ASSERT_EQ(a.size(), 53u);
    SetFleetAvailable(a, 1, 'A');
    SetFleetAvailable(a, 26, 'z');
    EXPECT_EQ(a[2], 'A');
    EXPECT_EQ(a[52], 'z');
    EXPECT_TRUE(IsFleetAvailable(a, 26));
    EXPECT_FALSE(IsFleetAvailable(a, 2));
}

TEST(FleetChoice, CheckGivesTheMessageOfTheFault)
{
    std::string a = EmptyFleetAvailability();
    SetFleetAvailable(a, 1, 'A');
    // 'c' is stored in lower case, and the check still accepts the letter "c" as fleet C.
    SetFleetAvailable(a, 3, 'c');  // lower case counts alike
    struct Case {
        const char* letter;
        bool all;
        const char* message;
    } cases[] = {
        {"A", false, ""},
        {"c", false, ""},
        {"", true, ""},
        {"", false, "One Class must be selected from the list, or check the all box"},
        {"1", false, "The Class must be letter 'A' thru 'Z', selected from the list"},
        {" ", false, "The Class must be letter 'A' thru 'Z', selected from the list"},
        {"B", false, "The Class must be selected from the list of available fleets"},
    };
    // The letter is printed in quotes so that an empty letter and a space can be told apart in a
    // failure message.
    for (const Case& c : cases) EXPECT_EQ(CheckFleetChoice(c.letter, a, c.all), c.message) << '"' << c.letter << '"';
}

TEST(EventSetup, CopiedEventKeepsRaceTitlesOnly)
{
    CWendaxDoc doc;
    doc.control[0].title = std::make_unique<SRecord>("Autumn;Club;autumn;");
    // Race 3 is given every field: state bits, status bits, a file time and a text.
    doc.raceStatus[3] = {kRaceExists | kRaceOpenable, 0x2, 12345, "Race 3"};
    FinishCopiedEvent(doc);
    // Copying clears the state, status bits and file time of race 3 but keeps its text. Race 1 is
    // left only openable.
    EXPECT_EQ(doc.raceStatus[3].state, 0);
    EXPECT_EQ(doc.raceStatus[3].statusBits, 0);
    EXPECT_EQ(doc.raceStatus[3].fileTime, 0);
    EXPECT_EQ(doc.raceStatus[3].text, "Race 3");
    EXPECT_EQ(doc.raceStatus[1].state, kRaceOpenable);
    // The event title is the third field of slot 0's title record. Finishing the copy also marks
    // the document modified.
    EXPECT_EQ(doc.Title(), "autumn");
    EXPECT_TRUE(doc.IsModified());
}

TEST(FleetChoice, StateCheckFocusesTheLetterAndHonoursTheAllBoxOnlyWhenOffered)
{
    std::string a = EmptyFleetAvailability();
    SetFleetAvailable(a, 1, 'a');
    // Offer upper-cases the letter offered, so 'a' shows as "A" and is chosen as 'A'.
    FleetChoice::State s = FleetChoice::Offer(a, 'a');
    EXPECT_EQ(s.letter, "A");
    EXPECT_EQ(FleetChoice::ChosenLetter(s), 'A');
    EXPECT_FALSE(FleetChoice::Validate(s).has_value());

    s.letter = "";
    s.all = true;  // ticked but not offered
    // A ticked all box that was never offered counts as no choice, so the fault falls on the
    // Letter field.
    ASSERT_TRUE(FleetChoice::Validate(s).has_value());
    EXPECT_EQ(FleetChoice::Validate(s)->field, FleetChoice::Letter);
    s.allEnabled = true;
    EXPECT_FALSE(FleetChoice::Validate(s).has_value());
    // Once the all box is offered and ticked, the check passes and the chosen letter is 0.
    EXPECT_EQ(FleetChoice::ChosenLetter(s), 0);
}
