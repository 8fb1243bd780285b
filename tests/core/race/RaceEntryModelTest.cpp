// The race entry window's logic: the rows around the current record, paging, edit,
// insert and delete with the pending record, find and next, the start, finish and change
// loops, check-in, race properties, and Done / Cancel with and without changes.
#include "TempDir.h"
#include "core/race/RaceFixture.h"
#include "core/race/ScriptedDialogs.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "race/RaceEntryModel.h"
#include "event/UpdateHint.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Drives RaceEntryModel over a CRaceDoc and its CWendaxDoc: six rows around the current position,
// navigation, and editing loops fed by ScriptedDialogs. It also covers search, check-in,
// properties, the compute button and update hints. The scripted dialogs play queued answers per
// dialog kind and record the states they were shown, and RecordingPrompter answers the message
// boxes. The file test runs Done and Cancel against a real race file, including one changed by
// another program.
std::vector<std::string> Texts(const CRaceDoc& race)
{
    std::vector<std::string> out;
    for (const auto& r : race.records) out.push_back(r->Join());
    return out;
}

class RaceEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddRaceFixtureBoats(event);
        race.raceNumber = 3;
        // A fixed today makes the date in new START records predictable.
        model.today = [] { return CivilDate{2026, 6, 1}; };
    }
    // A race of `n` records: one CHANGE, one START, then finishes 100, 101, ...
    void Fill(int n)
    {
        race.AddChange(new SRecord("CHANGE;A;77;10;;"));
        if (n > 1) race.AddRecord(new SRecord("START;A;;;2026/06/01,36000;"));
        // i runs from 2 to n-1, so Fill(n) gives n records in all.
        for (int i = 2; i < n; ++i) race.AddRecord(new SRecord(std::to_string(98 + i) + ";A;;"));
        // Refresh makes the model take in records added straight to the race.
        model.Refresh();
    }
    std::vector<int> RowIndexes() const
    {
        std::vector<int> out;
        for (int k = 0; k < RaceEntryModel::kRows; ++k) out.push_back(model.Row(k).index);
        return out;
    }

    CWendaxDoc event;
    CRaceDoc race;
    RaceEntryModel model{race, event};
    ScriptedDialogs dialogs;
    RecordingPrompter prompter;
    ScopedPrompter scope{prompter};
};

TEST_F(RaceEntryTest, RowsAroundThePositionAndTheirButtons)
{
    Fill(10);
    model.MoveTo(1);
    // The current record sits in the fourth row, so at position 1 the two rows above record 0 are
    // blank.
    EXPECT_EQ(RowIndexes(), (std::vector<int>{-1, -1, 0, 1, 2, 3}));
    EXPECT_FALSE(model.Row(0).editEnabled);
    EXPECT_FALSE(model.Row(0).insertBelowEnabled);
    const EntryRow change = model.Row(2);
    EXPECT_EQ(change.texts[0], "CHANGE");
    EXPECT_TRUE(change.editEnabled);
    EXPECT_FALSE(change.insertBelowEnabled);  // nothing goes between the changes and the rest
    EXPECT_TRUE(model.Row(3).insertBelowEnabled);
    // PosText counts from 1: position 1 of 10 reads "2 of 10 ".
    EXPECT_EQ(model.PosText(), "2 of 10 ");
    EXPECT_EQ(model.GroupText(), "Manage Race 3 for fleets ABC");
    EXPECT_TRUE(model.FindEnabled());
    // Next stays off until a Find has matched.
    EXPECT_FALSE(model.NextEnabled());
    EXPECT_TRUE(model.DeleteEnabled());

    // PreviousPage from 1 stops at 0, the CHANGE, whereas First goes to record 1.
    model.PreviousPage();
    EXPECT_EQ(model.Position(), 0);
    EXPECT_FALSE(model.CanMoveUp());
    model.First();
    EXPECT_EQ(model.Position(), 1);  // the first record after the change
    // NextPage and ScrollPage(1) each move four records: 1 to 5, then 5 to 9.
    model.NextPage();
    EXPECT_EQ(model.Position(), 5);
    model.ScrollPage(1);
    EXPECT_EQ(model.Position(), 9);
    EXPECT_FALSE(model.CanMoveDown());
    EXPECT_EQ(RowIndexes(), (std::vector<int>{6, 7, 8, 9, -1, -1}));
    // At the last record LineDown stays put.
    model.LineDown();
    EXPECT_EQ(model.Position(), 9);
    model.LineUp();
    model.Last();
    EXPECT_EQ(model.Position(), 9);

    // Last reaches a record added straight to the race; a PortsMouth control row offers neither
    // edit nor insert.
    race.AddRecord(new SRecord("ConTrol;A;PortsMouth;100,90;"));
    model.Last();
    EXPECT_EQ(model.Row(3).texts[2], "PortsMouth");
    EXPECT_FALSE(model.Row(3).editEnabled);
    EXPECT_FALSE(model.Row(3).insertBelowEnabled);
}

TEST_F(RaceEntryTest, AnEmptyRaceShowsNothingToEdit)
{
    model.Refresh();
    EXPECT_EQ(model.PosText(), "0 of 0 ");
    EXPECT_EQ(RowIndexes(), std::vector<int>(6, -1));
    EXPECT_FALSE(model.DeleteEnabled());
    EXPECT_FALSE(model.FindEnabled());
    // With no records every row is blank and delete and find are off; DeleteCurrent returns false
    // without asking.
    EXPECT_FALSE(model.DeleteCurrent());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(RaceEntryTest, InsertAboveAndBelowTheCurrentRecord)
{
    Fill(6);  // CHANGE START 100 101 102 103
    model.MoveTo(3);
    dialogs.Finish("10");
    // Row 2 shows 100, so 10 goes in after it at index 3; 101 moves to 4 and the position stays 3,
    // on the new record.
    ASSERT_TRUE(model.InsertBelow(dialogs, 2));  // just above the current row
    EXPECT_EQ(race.GetRecord(3)->GetStr(0), "10");
    EXPECT_EQ(race.GetRecord(4)->GetStr(0), "101");
    EXPECT_EQ(model.Position(), 3);
    dialogs.Finish("11");
    // Row 3 is the current record, so 11 goes in after it at 4 and becomes current.
    ASSERT_TRUE(model.InsertBelow(dialogs, 3));  // just below: after the current record
    EXPECT_EQ(race.GetRecord(4)->GetStr(0), "11");
    EXPECT_EQ(model.Position(), 4);
    EXPECT_TRUE(race.IsModified());
    EXPECT_FALSE(model.InsertBelow(dialogs, 3));  // Cancel stores nothing
    // Two records were stored, so the count is 6 + 2 = 8.
    EXPECT_EQ(race.GetCount(), 8);
}

TEST_F(RaceEntryTest, ADeletedFinishIsPendingForTheNextInsertOrFinish)
{
    Fill(5);
    model.MoveTo(3);  // 101
    prompter.Answer(MsgAnswer::Cancel);
    EXPECT_FALSE(model.DeleteCurrent());
    EXPECT_EQ(prompter.messages.back().text, "Are you sure you want to delete this record?");
    // Cancel is the default answer, so the record is kept.
    EXPECT_EQ(DefaultAnswer(prompter.messages.back()), MsgAnswer::Cancel);
    prompter.Answer(MsgAnswer::Ok);
    ASSERT_TRUE(model.DeleteCurrent());
    // The deleted finish is kept as the pending record.
    ASSERT_TRUE(model.Pending());
    EXPECT_EQ(model.Pending()->GetStr(0), "101");
    EXPECT_EQ(race.GetCount(), 4);

    dialogs.finishes.push_back([](FinishDialogState& s, SRtable& ids) { return FinishOk(s, ids, nullptr); });
    prompter.Answer(MsgAnswer::Ignore);  // 101 is no registered boat
    model.BoatFinishLoop(dialogs);
    // The first finish dialog shows the pending 101 and is confirmed; the second starts empty and
    // is cancelled, which ends the loop.
    ASSERT_EQ(dialogs.finishShown.size(), 2u);  // the pending record, then a new one (cancelled)
    EXPECT_EQ(dialogs.finishShown[0].boat.id, "101");
    EXPECT_EQ(dialogs.finishShown[1].boat.id, "");
    EXPECT_EQ(race.GetRecord(4)->GetStr(0), "101");
    EXPECT_FALSE(model.Pending());

    model.MoveTo(0);  // the CHANGE record is deleted, not kept
    prompter.Answer(MsgAnswer::Ok);
    ASSERT_TRUE(model.DeleteCurrent());
    EXPECT_EQ(race.changeCount, 0);
    EXPECT_FALSE(model.Pending());
}

TEST_F(RaceEntryTest, FinishLoopStoresUntilAnEmptyBoatId)
{
    Fill(2);
    dialogs.Finish("10");
    dialogs.Finish("20", "DNF");
    dialogs.Finish("77");  // today's sail of the change
    dialogs.Finish("");
    model.BoatFinishLoop(dialogs);
    // 20 is stored with fleet B and DNF, 77 is accepted without a question as the CHANGE's today's
    // sail, and each new finish goes at the end.
    EXPECT_EQ(Texts(race), (std::vector<std::string>{"CHANGE;A;77;10;;", "START;A;;;2026/06/01,36000;", "10;A;;;;",
                                                     "20;B;;DNF;;", "77;A;;;;"}));
    // The position follows the last stored finish.
    EXPECT_EQ(model.Position(), 4);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(RaceEntryTest, StartTypedInTheFinishDialogOpensTheStartDialogOnTheSameRecord)
{
    dialogs.Finish("START");
    dialogs.Start("B", 36000);
    model.BoatFinishLoop(dialogs);
    ASSERT_EQ(race.GetCount(), 1);
    // Typing START switches to the start dialog, whose fleets and time fill the same record, with
    // today's date.
    EXPECT_EQ(race.GetRecord(0)->Join(), "START;B;;;2026/06/01,36000;;;;");
}

TEST_F(RaceEntryTest, FleetStartLoopStrikesFleetsAndStartsSixMinutesLater)
{
    dialogs.Start("AB", 36000);
    dialogs.starts.push_back([](StartDialogState& s) {
        s.fleets = "C";
        return true;
    });
    model.FleetStartLoop(dialogs);
    // Each stored start brings a new dialog with the used fleets struck and the time 360 seconds
    // later: 36000 + 360 = 36360.
    ASSERT_EQ(dialogs.startShown.size(), 2u);
    EXPECT_EQ(dialogs.startShown[1].fleets, "");
    EXPECT_EQ(dialogs.startShown[1].startTime, 36360);
    EXPECT_EQ(Texts(race),
              (std::vector<std::string>{"START;AB;;;2026/06/01,36000;;;;", "START;C;;;2026/06/01,36360;;;;"}));
    EXPECT_EQ(model.Position(), 1);

    dialogs.Start("A");
    model.FleetStartLoop(dialogs);  // B and C remain: the next dialog is cancelled
    // Two more dialogs: the start of A is stored and the next is cancelled, so 4 dialogs were
    // shown and there are 3 records.
    EXPECT_EQ(dialogs.startShown.size(), 4u);
    EXPECT_EQ(race.GetCount(), 3);
}

TEST_F(RaceEntryTest, ChangeLoopPutsChangesFirstAndTheirSailBecomesABoatId)
{
    Fill(3);
    dialogs.changes.push_back([](ChangeDialogState& s) {
        s.boat.id = "11";
        s.boat.fleets = "A";
        s.todaysSail = "88";
        return true;
    });
    model.RegistrationChangeLoop(dialogs);
    EXPECT_EQ(race.changeCount, 2);
    // The new CHANGE goes after the existing one and ahead of START, as record 1.
    EXPECT_EQ(race.GetRecord(1)->Join(), "CHANGE;A;88;11;;;");
    EXPECT_EQ(model.Position(), 2);
    // BoatIds now has 88 as a boat id in one fleet.
    EXPECT_EQ(model.BoatIds().CollectFleets("88"), 1);

    dialogs.changes.push_back([](ChangeDialogState& s) {
        s.todaysSail = "89";
        return true;
    });
    model.EditRow(dialogs, 2);  // row 2 shows record 1 (position 2)
    // Editing rewrites field 2 in place, and BoatIds swaps 88 for 89.
    EXPECT_EQ(race.GetRecord(1)->GetStr(2), "89");
    EXPECT_EQ(model.BoatIds().CollectFleets("88"), 0);
    EXPECT_EQ(model.BoatIds().CollectFleets("89"), 1);
}

TEST_F(RaceEntryTest, FindAndNext)
{
    Fill(8);
    race.AddRecord(new SRecord("abc;A;;"));
    race.AddRecord(new SRecord("ABC;A;;DNF;"));
    dialogs.finds.push_back([](FindDialogState& s) {
        s.pattern = "  Abc ";
        return true;
    });
    model.Find(dialogs);
    // The pattern is trimmed and matched in any case, so abc at 8 and ABC at 9 both match.
    EXPECT_EQ(model.Position(), 8);
    EXPECT_TRUE(model.FoundFrameShown());
    EXPECT_TRUE(model.NextEnabled());
    EXPECT_TRUE(model.Next());
    EXPECT_EQ(model.Position(), 9);
    model.Refresh();
    // Refresh hides the found frame; Next then finds nothing more, says so and stays on 9.
    EXPECT_FALSE(model.FoundFrameShown());
    EXPECT_FALSE(model.Next());
    EXPECT_EQ(prompter.messages.back().text, "Search patern not found");
    EXPECT_FALSE(model.NextEnabled());
    EXPECT_EQ(model.Position(), 9);

    dialogs.finds.push_back([](FindDialogState&) { return true; });  // the same pattern again
    model.Find(dialogs);
    // The dialog opens with the trimmed last pattern and continueSearch off, so the search starts
    // again and lands on 8.
    EXPECT_EQ(dialogs.findShown.back().pattern, "Abc");
    EXPECT_FALSE(dialogs.findShown.back().continueSearch);
    EXPECT_EQ(model.Position(), 8);
    dialogs.finds.push_back([](FindDialogState& s) { return s.continueSearch; });
    model.Find(dialogs);  // continues after the last match
    EXPECT_EQ(model.Position(), 9);

    dialogs.finds.push_back([](FindDialogState& s) {
        s.pattern = "CHANGE";  // the change records are not searched
        s.continueSearch = false;
        return true;
    });
    model.Find(dialogs);
    EXPECT_EQ(prompter.messages.back().text, "Search patern not found");
}

TEST_F(RaceEntryTest, CheckinReplacesTheFleetList)
{
    race.checkIn[2] = std::make_unique<SRecord>("old;");
    // The fleet chooser answers 2, fleet B.
    dialogs.fleets.push_back(2);
    dialogs.checkins.push_back([](CheckinDialogState& s) {
        EXPECT_EQ(s.fleet, 'B');
        CheckinDialogState::SetChecked(s, 1, true);  // 30 (Echo)
        return true;
    });
    model.FleetCheckin(dialogs);
    EXPECT_EQ(dialogs.availabilityShown[0].substr(0, 9), "  A B C .");
    ASSERT_TRUE(race.checkIn[2]);
    // The dialog's result replaces the list: the checked 30 plus old, which Load appended as an
    // unknown boat and left checked.
    EXPECT_EQ(race.checkIn[2]->Join(), "30;old;");
    EXPECT_TRUE(race.IsModified());
}

TEST_F(RaceEntryTest, RacePropertiesAndTheFrameTitle)
{
    EXPECT_EQ(model.FrameTitle(), "");
    EXPECT_FALSE(model.PropertiesRequired());
    event.SetOptionFlag(EventOption::RaceProperties, 'T');
    // With the RaceProperties option set, properties are required until title1 is given.
    EXPECT_TRUE(model.PropertiesRequired());
    dialogs.properties.push_back([](RacePropertiesState& s) {
        s.title1 = "Saturday";
        return true;
    });
    model.RaceProperties(dialogs);
    // The frame title joins the race number and title1.
    EXPECT_EQ(model.FrameTitle(), "Race #3 - Saturday");
    EXPECT_FALSE(model.PropertiesRequired());
    EXPECT_TRUE(race.IsModified());
}

TEST_F(RaceEntryTest, ComputeButtonFollowsTheActiveFleetsTypes)
{
    EXPECT_FALSE(model.ComputeEnabled());
    event.control[2].flags |= kSlotOwnOptions;
    event.control[2].eventType = 16;
    // Fleet C's own options with type 16 enable Compute; fleet A's type 64 changes the caption.
    EXPECT_TRUE(model.ComputeEnabled());
    EXPECT_EQ(model.ComputeCaption(), "Compute Handicaps");
    event.control[0].eventType = 64;
    EXPECT_EQ(model.ComputeCaption(), "Compute Finishes");
}

TEST_F(RaceEntryTest, HintsMoveThePositionOrRebuildTheBoatIds)
{
    Fill(8);
    // The high 16 bits carry 16 and the low 16 bits a position, so this hint moves to record 5 and
    // returns true.
    EXPECT_TRUE(model.OnHint((16 << 16) | 5));
    EXPECT_EQ(model.Position(), 5);
    EXPECT_EQ(model.BoatIds().CollectFleets("60"), 0);
    event.registrations.Add(new SRecord("60;New;B;"));
    // The new registration alone does not rebuild BoatIds; the registrations hint rebuilds it and
    // returns false.
    EXPECT_EQ(model.BoatIds().CollectFleets("60"), 0);
    EXPECT_FALSE(model.OnHint(kHintRegistrations));
    EXPECT_EQ(model.BoatIds().CollectFleets("60"), 1);
}

TEST(RaceEntryFile, DoneSavesCancelAsksAndAChangedFileIsNotOverwrittenSilently)
{
    TempDir dir;
    CWendaxDoc event;
    event.SetBaseName(dir.File("regatta"));
    AddRaceFixtureBoats(event);
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CRaceDoc race(&event);
    ASSERT_TRUE(race.OpenFile(dir.Write("regatta.r01", "START;A;;;2026/06/01;\r\n")));
    RaceEntryModel model(race, event);
    ScriptedDialogs dialogs;

    EXPECT_TRUE(model.Cancel());  // nothing changed: no question
    EXPECT_TRUE(prompter.messages.empty());
    dialogs.Finish("10");
    model.BoatFinishLoop(dialogs);
    prompter.Answer(MsgAnswer::No);
    // No is the default answer and keeps the window open, while Yes lets Cancel discard the
    // changes.
    EXPECT_FALSE(model.Cancel());
    EXPECT_EQ(prompter.messages.back().text, "Are you sure you want to discard these changes");
    EXPECT_EQ(DefaultAnswer(prompter.messages.back()), MsgAnswer::No);
    prompter.Answer(MsgAnswer::Yes);
    EXPECT_TRUE(model.Cancel());

    // Done writes the file with the new finish and clears the modified flag.
    ASSERT_TRUE(model.Done());
    EXPECT_EQ(ReadAll(dir.File("regatta.r01")), "START;A;;;2026/06/01;\r\n10;A;;;;\r\n");
    EXPECT_FALSE(race.IsModified());

    // Another program writes the file meanwhile: Done asks, No keeps the file.
    dialogs.Finish("11");
    model.BoatFinishLoop(dialogs);
    dir.Write("regatta.r01", "START;A;;;2026/06/01;\r\n99;A;;;;\r\n12;A;;\r\n");
    prompter.Answer(MsgAnswer::No);
    // No keeps the other program's text; Yes replaces it with this window's records, 10 and 11.
    EXPECT_FALSE(model.Done());
    EXPECT_NE(prompter.messages.back().text.find("was changed outside this window"), std::string::npos);
    EXPECT_EQ(ReadAll(dir.File("regatta.r01")), "START;A;;;2026/06/01;\r\n99;A;;;;\r\n12;A;;\r\n");
    prompter.Answer(MsgAnswer::Yes);
    EXPECT_TRUE(model.Done());
    EXPECT_EQ(ReadAll(dir.File("regatta.r01")), "START;A;;;2026/06/01;\r\n10;A;;;;\r\n11;A;;;;\r\n");
}

}  // namespace
