// The race status tree and list: marks, placeholders for missing records, unknown and
// twice-recorded boats, the boats without a record, and the double-click actions.
#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "race/RaceStatusList.h"
#include "race/RaceStatusTree.h"
#include "race/RaceEntryModel.h"
#include "race/StatusEdit.h"
#include "core/race/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Sets the slot's flags outright, so any earlier flags on the slot are lost. The title record
// carries the base name in its third field, and the tree shows it after the fleet letter, as in "A
// = alpha". A nonzero type also sets kSlotOwnOptions so the fleet uses its own event type.
void Define(CWendaxDoc& event, int fleet, const char* base, bool active, int type = 0)
{
    evtControl& slot = event.control[fleet];
    slot.flags = active ? kSlotDefined | kSlotActive : kSlotDefined;
    slot.title = std::make_unique<SRecord>(std::string("Fleet;;") + base + ";");
    if (type) {
        slot.flags |= kSlotOwnOptions;
        slot.eventType = type;
    }
}

// Feeds the text to the race document as a stream. Not every line lands in race.records: a
// check-in control goes to race.checkIn, so the START below the check-in line is records[0].
void Load(CRaceDoc& race, const std::string& text)
{
    std::istringstream in(text);
    race.Read(in, true);
}

// Flattens tree items to "text #icon" so one vector comparison checks both the label and the mark
// of every child.
std::vector<std::string> Texts(const std::vector<StatusTreeItem>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.text + " #" + std::to_string(i.icon));
    return out;
}

// Joins each list row's columns with '|'. The expected strings below read text, icon, checked-in
// mark, position, id or status, and comment.
std::vector<std::string> Rows(const std::vector<StatusListRow>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(r.text + "|" + std::to_string(r.icon) + "|" + r.checkedIn + "|" + r.pos + "|" + r.idStat + "|" +
                      r.comment);
    return out;
}

// Builds count finish lines for fleet A with consecutive ids starting at from; Finishes(1, 3)
// gives "1;A;;;", "2;A;;;" and "3;A;;;".
std::string Finishes(int from, int count, const char* status = "")
{
    std::string out;
    for (int i = 0; i < count; ++i) out += std::to_string(from + i) + ";A;;" + status + ";\n";
    return out;
}

}  // namespace

TEST(RaceStatusTree, CountsFinishesWithoutDncAgainstEntriesAndCheckins)
{
    CWendaxDoc event;
    Define(event, 1, "alpha", true);
    CRaceDoc race(&event);
    race.raceNumber = 3;
    // Twelve check-ins, a START with 12 entries, ten plain finishes and one DNC. The DNC is left
    // out of the count, so the finishes item reads 10, and ten against twelve gives it mark 4.
    // That mark becomes the fleet mark, its icon and the race's status bits.
    Load(race, "ConTrol;A;CheckIn;1;2;3;4;5;6;7;8;9;10;11;12;\nSTART;A;12;R3;\n" + Finishes(1, 10) + "11;A;;DNC;\n");
    RaceStatusTree tree;
    tree.Build(race, event);
    const StatusFleetNode& a = tree.Node(1);
    EXPECT_EQ(a.item.text, "A = alpha");
    EXPECT_EQ(Texts(a.children),
              (std::vector<std::string>{"Checkin (12) #0", "Start 1 (12) R3 #0", "Finishes (10) #4"}));
    EXPECT_EQ(a.mark, 4);
    EXPECT_EQ(a.item.icon, 4);
    // The third StatusData value is the record index plus one: the START at records[0] gives 1.
    // The finishes item holds 1 as well here.
    EXPECT_EQ(a.children[1].data, StatusData(1, kStatStart, 1));
    EXPECT_EQ(a.children[2].data, StatusData(1, kStatFinishes, 1));
    // Build writes the bits into event.raceStatus at the race number and marks the event modified
    // when they change.
    EXPECT_EQ(event.raceStatus[3].statusBits, 4);
    EXPECT_TRUE(event.IsModified());

    // Entries that differ from the check-in count mark the start; a start without entries too.
    event.SetModified(false);
    race.records[0]->Set(2, "11");
    tree.Build(race, event);
    // Eleven entries against twelve check-ins marks the start with 1, and the fleet bits become 4
    // | 1 = 5.
    EXPECT_EQ(Texts(tree.Node(1).children)[1], "Start 1 (11) R3 #1");
    EXPECT_EQ(tree.StatusBits(), 5);
    // Clearing the entries and dropping every record after the START leaves a start shown as ( ? )
    // with mark 1. With no finishes left there is no finishes item, and the race bits fall to 1.
    race.records[0]->Set(2, "");
    race.records.resize(1);
    tree.Build(race, event);
    EXPECT_EQ(Texts(tree.Node(1).children), (std::vector<std::string>{"Checkin (12) #0", "Start 1 ( ? ) R3 #1"}));
    EXPECT_EQ(event.raceStatus[3].statusBits, 1);
}

TEST(RaceStatusTree, PlaceholdersForRequiredRecords)
{
    CWendaxDoc event;
    Define(event, 1, "alpha", true);
    Define(event, 2, "bravo", true);
    Define(event, 3, "pn", true, kTypePortsmouth);
    // With the RaceCheckin option set to 'T', a fleet that has records but no check-in control
    // gets a ( ? ) placeholder marked 2.
    event.SetOptionFlag(EventOption::RaceCheckin, 'T');
    CRaceDoc race(&event);
    race.raceNumber = 1;
    // Fleet A has a change and a finish but no start. Fleet C, with its own Portsmouth type, has a
    // start and two finishes but no control record. Fleet B has no records at all.
    Load(race, "CHANGE;A;123;45;\n7;A;;\nSTART;C;2;;\n30;C;;\n31;C;;\n");
    RaceStatusTree tree;
    tree.Build(race, event);
    // A finish without start: no start placeholder unless the start record is required.
    EXPECT_EQ(Texts(tree.Node(1).children), (std::vector<std::string>{"Checkin ( ? ) #2", "Finishes (1) #0"}));
    EXPECT_EQ(tree.Node(1).mark, 2);
    EXPECT_TRUE(tree.Node(2).children.empty());  // no records: no check-in placeholder
    EXPECT_EQ(tree.Node(2).mark, 0);
    EXPECT_EQ(Texts(tree.Node(3).children),
              (std::vector<std::string>{"Checkin ( ? ) #2", "Start 1 (2)  #0", "ConTrol ( ? ) #2", "Finishes (2) #0"}));
    // The control placeholder points just after the finish that stands in its place.
    EXPECT_EQ(tree.Node(3).children[2].data, StatusData(3, kStatControlMissing, 4));

    // Requiring START records gives A a start placeholder pointing at position 1. Inserting a
    // PortsMouth control before finish 30 replaces C's placeholder with "CTL-" plus the control's
    // third field, with its case kept.
    event.SetOptionFlag(EventOption::RaceStartRecord, 'T');
    race.records.insert(race.records.begin() + 3, std::make_unique<SRecord>("ConTrol;C;PortsMouth;31;30;"));
    tree.Build(race, event);
    EXPECT_EQ(Texts(tree.Node(1).children),
              (std::vector<std::string>{"Checkin ( ? ) #2", "Start 1 ( ? ) #2", "Finishes (1) #0"}));
    EXPECT_EQ(tree.Node(1).children[1].data, StatusData(1, kStatStartMissing, 1));
    EXPECT_EQ(Texts(tree.Node(3).children), (std::vector<std::string>{"Checkin ( ? ) #2", "Start 1 (2)  #0",
                                                                      "CTL-PortsMouth (2) #0", "Finishes (2) #0"}));
}

// Fleet D is defined but inactive. It still gets a node, listed after A by Fleets(), and every one
// of its items carries mark 8, which reaches the race status bits since A has no records.
TEST(RaceStatusTree, InactiveFleetCarriesBitEightIntoTheRaceStatus)
{
    CWendaxDoc event;
    Define(event, 1, "alpha", true);
    Define(event, 4, "delta", false);
    CRaceDoc race(&event);
    race.raceNumber = 2;
    Load(race, "ConTrol;D;CheckIn;1;\nSTART;D;1;X;\n1;D;;\n");
    RaceStatusTree tree;
    tree.Build(race, event);
    EXPECT_EQ(tree.Fleets(), (std::vector<int>{1, 4}));
    EXPECT_EQ(Texts(tree.Node(4).children),
              (std::vector<std::string>{"Checkin (1) #8", "Start 1 (1) X #8", "Finishes (1) #8"}));
    EXPECT_EQ(tree.Node(4).item.icon, 8);
    EXPECT_EQ(event.raceStatus[2].statusBits, 8);
    // Unchanged bits leave the event unmodified.
    event.SetModified(false);
    // A second Build over the same records computes the same bits, so the modified flag stays
    // clear.
    tree.Build(race, event);
    EXPECT_FALSE(event.IsModified());
}

TEST(RaceStatusTree, StepsOverActiveFleetsOnly)
{
    CWendaxDoc event;
    Define(event, 2, "b", true);
    Define(event, 3, "c", false);
    Define(event, 5, "e", true);
    Define(event, 9, "i", true);
    struct Case {
        int from;
        FleetStep step;
        int expected;
    };
    // Slots 2, 5 and 9 are active and 3 is inactive. First starts from slot 2 wherever it is
    // called from, Next from the inactive 3 finds 5, and stepping past either end returns 0.
    for (const Case& c : {Case{0, FleetStep::First, 2}, Case{9, FleetStep::First, 2}, Case{2, FleetStep::Last, 9},
                          Case{2, FleetStep::Next, 5}, Case{3, FleetStep::Next, 5}, Case{5, FleetStep::Previous, 2},
                          Case{9, FleetStep::Next, 0}, Case{2, FleetStep::Previous, 0}}) {
        EXPECT_EQ(RaceStatusTree::StepFleet(event, c.from, c.step), c.expected) << c.from;
    }
}

class RaceStatusListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Define(event, 1, "alpha", true);
        for (const char* reg : {"45;Forty;A;", "50,B12;Fifty;A;", "60;Sixty;A;", "70;Seventy;B;"})
            event.registrations.Add(new SRecord(reg));
        race.raceNumber = 1;
        // The resulting records are CHANGE at index 0, the START with divisions at 1, finishes
        // 123, 99, B12 and 45 at 2 to 5, a second START at 6 and finish 50 at 7. Registration 50
        // has the alternate number B12, and A checks in 45 and 60.
        Load(race,
             "ConTrol;A;CheckIn;45;60;\n"
             "CHANGE;A;123;45;\n"
             "START;A,2;4;R1;;;;windy;\n"
             "123;A;;;first;\n"
             "99;A;;;\n"
             "B12;A;;DNF;\n"
             "45;A;;;again;\n"
             "START;A;3;R1b;\n"
             "50;A;;;\n");
        tree.Build(race, event);
    }
    CWendaxDoc event;
    CRaceDoc race{&event};
    RaceStatusTree tree;
    RaceStatusList list;
};

TEST_F(RaceStatusListTest, ListsAStartWithProblemsAndTheBoatsWithoutRecord)
{
    const StatusTreeItem& start = tree.Node(1).children[1];
    ASSERT_EQ(start.text, "Start 1 (4) R1");
    // Listing from the first START stops at the next one. The rows show 123 changed to 45 and
    // checked in (icon 3), 99 unregistered (icon 4), and B12 with its DNF at position 3. Boat 45
    // appears again (icon 5), naming its first position. A separator follows, then checked-in 60,
    // which has no record.
    list.Fill(race, event, 1, StatusPosition(start.data));
    EXPECT_EQ(Rows(list.Rows()), (std::vector<std::string>{
                                     "St-Divs = 2|8||4|R1|windy",
                                     "123 => 45|3|X|1||first",
                                     "99|4||2||Unknown Boat",
                                     "B12|2||3|DNF|",
                                     "45|5|X|4||Boat Recorded at position 1",
                                     "==============|9|==|===|====|===============",
                                     "60|1|X|||Un Recorded",
                                 }));
    // The listing stops at 6, the index of the second START, one past the last finish shown.
    EXPECT_EQ(list.StopPosition(), 6);
    // Row 2 is finish 99 at records[3], so its data holds position 4.
    EXPECT_EQ(list.Rows()[2].data, StatusData(1, kStatFinishes, 4));
    EXPECT_EQ(list.Rows()[6].data, StatusData(1, kStatUnrecorded, 3));

    // The fleet node lists every start, with a separator between them, and no missing boats.
    list.Fill(race, event, 1, 0);
    EXPECT_EQ(list.Rows().size(), 8u);
    EXPECT_EQ(list.Rows()[5].icon, kListSeparator);
    EXPECT_EQ(list.Rows()[6].text, "START");
    EXPECT_EQ(list.Rows()[7].comment, "");
    // Fleet 0 yields the single race information row, with icon 7.
    list.Fill(race, event, 0, 0);
    EXPECT_EQ(Rows(list.Rows()), (std::vector<std::string>{"Race Information|7||||"}));
}

TEST_F(RaceStatusListTest, DoubleClickAddsAMissingFinishBeforeTheNextStart)
{
    // Position 2 is the first START, so the last row is the unrecorded boat 60.
    list.Fill(race, event, 1, 2);
    // Activating that row inserts a bare finish for 60 at index 6, ahead of the second START, and
    // marks the race modified.
    const StatusActivation a = list.Activate(race, list.Rows().back().data);
    ASSERT_EQ(a.action, StatusAction::Added);
    EXPECT_EQ(a.record, 6);
    EXPECT_EQ(race.records[6]->Join(), "60;A;;;");
    EXPECT_TRUE(race.IsModified());
    // Refilled, 60 is the fifth listed row after the header, and the separator ends the list: 7
    // rows.
    list.Fill(race, event, 1, 2);
    EXPECT_EQ(list.Rows()[5].text, "60");
    EXPECT_EQ(list.Rows()[6].icon, kListSeparator);
    EXPECT_EQ(list.Rows().size(), 7u);  // no boat left without a record
    // RebuildFleet refreshes fleet 1's node from the changed records without a full Build.
    tree.RebuildFleet(race, event, 1);
    EXPECT_EQ(tree.Node(1).children[2].text, "Finishes (5)");

    // Starts and finishes open their dialogs on the record; separators and rows of
    // another fleet do nothing.
    EXPECT_EQ(list.Activate(race, list.Rows()[0].data).action, StatusAction::EditStart);
    const StatusActivation f = list.Activate(race, list.Rows()[2].data);
    EXPECT_EQ(f.action, StatusAction::EditFinish);
    EXPECT_EQ(race.records[f.record]->Get(0), std::string("99"));
    EXPECT_EQ(list.Activate(race, 0).action, StatusAction::None);
    EXPECT_EQ(list.Activate(race, StatusData(2, kStatStart, 2)).action, StatusAction::None);

    // Tree items are mapped without a list. A check-in item gives Checkin, and a start item at
    // position 2 gives record index 1. A finishes item gives NotAvailable.
    EXPECT_EQ(RaceStatusList::ActivateTree(StatusData(1, kStatCheckin, 0)).action, StatusAction::Checkin);
    EXPECT_EQ(RaceStatusList::ActivateTree(StatusData(1, kStatStart, 2)).record, 1);
    EXPECT_EQ(RaceStatusList::ActivateTree(StatusData(1, kStatFinishes, 2)).action, StatusAction::NotAvailable);
}

TEST_F(RaceStatusListTest, DoubleClickEditsRunTheRaceEntryDialogsOnTheRecord)
{
    // RunStatusEdit carries out an activation through RaceEntryModel, and ScriptedDialogs plays
    // the user through the callbacks queued in it.
    RaceEntryModel model(race, event);
    ScriptedDialogs d;
    list.Fill(race, event, 1, 2);
    // The finish of 99 opens the finish dialog on its own record; OK writes it back.
    d.finishes.push_back([](FinishDialogState& s, SRtable&) {
        EXPECT_EQ(s.boat.id, "99");
        s.status = "DNF";
        return DialogEnd::Ok;
    });
    EXPECT_TRUE(RunStatusEdit(model, d, list.Activate(race, list.Rows()[2].data)));
    EXPECT_EQ(race.records[3]->GetStr(3), "DNF");
    // Cancel leaves the record as it was.
    EXPECT_FALSE(RunStatusEdit(model, d, list.Activate(race, list.Rows()[2].data)));
    EXPECT_EQ(race.records[3]->GetStr(3), "DNF");

    // The start row opens the start dialog on the START record.
    d.starts.push_back([](StartDialogState& s) {
        // Entries load as 4 from the START at records[1]; OK writes 5 into its field 2.
        EXPECT_EQ(s.entries, "4");
        s.entries = "5";
        return true;
    });
    EXPECT_TRUE(RunStatusEdit(model, d, list.Activate(race, list.Rows()[0].data)));
    EXPECT_EQ(race.records[1]->GetStr(2), "5");

    // The check-in item opens the fleet's check-in dialog; OK replaces its list.
    d.checkins.push_back([](CheckinDialogState& s) {
        EXPECT_EQ(s.fleet, 'A');
        // Checking every item makes fleet A's check-in list all three of its registrations, 45, 50
        // and 60, replacing 45 and 60.
        for (size_t i = 0; i < s.items.size(); ++i) CheckinDialogState::SetChecked(s, static_cast<int>(i), true);
        return true;
    });
    EXPECT_TRUE(RunStatusEdit(model, d, RaceStatusList::ActivateTree(StatusData(1, kStatCheckin, 0))));
    EXPECT_EQ(race.checkIn[1]->Join(), "45;50;60;");

    // An item whose record is not of its kind (the race changed under it) opens nothing.
    const int before = static_cast<int>(d.startShown.size());
    EXPECT_FALSE(RunStatusEdit(model, d, StatusActivation{StatusAction::EditStart, 1, 3}));
    EXPECT_FALSE(RunStatusEdit(model, d, StatusActivation{StatusAction::EditFinish, 1, 1}));
    EXPECT_FALSE(RunStatusEdit(model, d, StatusActivation{StatusAction::EditFinish, 1, 99}));
    EXPECT_EQ(static_cast<int>(d.startShown.size()), before);
}

TEST_F(RaceStatusListTest, PositionsAboveOneHundredTwentySevenStayExact)
{
    // The START is row 0 and X0 to X199 fill rows 1 to 200. The first 60 is row 201 at position
    // 201, so the second 60, row 202, must name position 201, beyond 127.
    std::string many = "START;A;;;\n";
    for (int i = 0; i < 200; ++i) many += "X" + std::to_string(i) + ";A;;;\n";
    many += "60;A;;;\n60;A;;;\n";
    CRaceDoc big(&event);
    Load(big, many);
    list.Fill(big, event, 1, 1);
    EXPECT_EQ(list.Rows()[202].comment, "Boat Recorded at position 201");
}
