// The fleet check-in list: the item kinds of boats with alternate numbers and changes,
// checking from the race's list, groups checked together, unknown boats and the count.
#include "core/race/RaceFixture.h"
#include "race/CRaceDoc.h"
#include "race/CheckinDialogState.h"

#include <gtest/gtest.h>

namespace {

// Builds CheckinDialogState from the fixture's registrations plus two more, and from a race with
// three CHANGEs. It then checks the items Load makes for one fleet: each boat is followed by its
// alternate-number and CHANGE lines, and each item has a kind. The static helpers then group,
// check, add to and count that item list, and Kinds reduces the list to text and kind for
// comparison.
std::vector<std::pair<std::string, int>> Kinds(const CheckinDialogState& s)
{
    std::vector<std::pair<std::string, int>> out;
    for (const CheckinItem& item : s.items) out.emplace_back(item.text, item.kind);
    return out;
}

class CheckinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddRaceFixtureBoats(event);
        // The comma adds X12 as an alternate number, which Load lists after 12 as "= X12".
        event.registrations.Add(new SRecord("12,X12;Hotel;A;Hal;"));
        // Its fleet is a in lower case, yet 13 is listed in fleet A.
        event.registrations.Add(new SRecord("13;India;a;Ivy;"));  // an extra registration
        race.AddChange(new SRecord("CHANGE;A;112;12;;"));
        race.AddChange(new SRecord("CHANGE;A;111;11;;"));
        race.AddChange(new SRecord("CHANGE;B;110;10;;"));  // another fleet's change
    }
    CWendaxDoc event;
    CRaceDoc race;
};

TEST_F(CheckinTest, ItemsAndKinds)
{
    CheckinDialogState s = CheckinDialogState::Load(event, race, 1);
    EXPECT_EQ(s.fleet, 'A');
    EXPECT_FALSE(s.showNames);
    // 10 gets no "#" line because CHANGE 110 belongs to fleet B; 12 has both an alternate line and
    // a CHANGE line.
    EXPECT_EQ(Kinds(s),
              (std::vector<std::pair<std::string, int>>{
                  {"10", 0}, {"11", 1}, {"# 111", 4}, {"30", 0}, {"12", 2}, {"= X12", 5}, {"# 112", 8}, {"13", 0}}));
    // Group gives the first item of the boat's group and one past its last: item 6 lies in 12's
    // group, items 4 to 6.
    EXPECT_EQ(CheckinDialogState::Group(s, 6), std::make_pair(4, 7));
    EXPECT_EQ(CheckinDialogState::Group(s, 1), std::make_pair(1, 3));
    EXPECT_EQ(CheckinDialogState::Count(s), 0);
}

TEST_F(CheckinTest, BoatNamesFollowTheCheckinReportOption)
{
    event.control[0].flags |= kSlotOwnReport;
    event.control[0].reportControl = std::make_unique<SRecord>(";;;C2.FFT..........FF0;");
    // With the fleet's own report control set, Load turns on showNames and the boat item reads "id
    // = name".
    CheckinDialogState s = CheckinDialogState::Load(event, race, 3);
    ASSERT_TRUE(s.showNames);
    EXPECT_EQ(Kinds(s), (std::vector<std::pair<std::string, int>>{{"40 = Foxtrot", 1}, {"= X40", 4}}));
    race.checkIn[3] = std::make_unique<SRecord>("40;");
    s = CheckinDialogState::Load(event, race, 3);
    // A list naming 40 checks the boat and its alternate line, while CheckedIds gives only the
    // boat id.
    EXPECT_TRUE(s.items[0].checked && s.items[1].checked);
    EXPECT_EQ(CheckinDialogState::CheckedIds(s).Join(), "40;");
}

TEST_F(CheckinTest, TheRaceListChecksWholeGroupsAndAddsUnknownBoats)
{
    // Today's sail 111 and the alternate X12 each check their whole group; 77, known to no boat,
    // is appended as a checked item of kind 0.
    race.checkIn[1] = std::make_unique<SRecord>("111;X12;77;10;");
    CheckinDialogState s = CheckinDialogState::Load(event, race, 1);
    std::vector<bool> checked;
    for (const CheckinItem& item : s.items) checked.push_back(item.checked);
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true, false, true, true, true, false, true}));
    EXPECT_EQ(s.items.back(), (CheckinItem{"77", 0, true}));
    // Count counts boats, not lines: 10, 11, 12 and 77.
    EXPECT_EQ(CheckinDialogState::Count(s), 4);
    EXPECT_EQ(CheckinDialogState::CheckedIds(s).Join(), "10;11;12;77;");
}

TEST_F(CheckinTest, CheckingAFurtherLineChecksTheBoatAndAddUnknownNeedsText)
{
    CheckinDialogState s = CheckinDialogState::Load(event, race, 1);
    CheckinDialogState::SetChecked(s, 2, true);  // "# 111"
    EXPECT_TRUE(s.items[1].checked);
    EXPECT_EQ(CheckinDialogState::CheckedIds(s).Join(), "11;");
    // Unchecking the boat clears its further line too.
    CheckinDialogState::SetChecked(s, 1, false);
    EXPECT_FALSE(s.items[2].checked);

    // An empty unknown text is refused; a filled one is added checked and the field is emptied.
    EXPECT_EQ(CheckinDialogState::AddUnknown(s), Refuse(kCheckinUnknown, "The Extra Sail Number Must not Be Empty"));
    s.unknown = "GBR 9";
    EXPECT_FALSE(CheckinDialogState::AddUnknown(s));
    EXPECT_EQ(s.unknown, "");
    EXPECT_EQ(CheckinDialogState::Count(s), 1);
    EXPECT_EQ(CheckinDialogState::CheckedIds(s).Join(), "GBR 9;");
}

}  // namespace
