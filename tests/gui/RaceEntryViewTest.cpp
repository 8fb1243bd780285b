// The race entry window offscreen: its dialogs answered with states, the loops, insert /
// delete with the pending record, find / next, paging keys, Done and Cancel.
#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "platform/QtPrompter.h"
#include "race/CRaceDoc.h"
#include "raceentry/CRaceView.h"
#include "raceentry/FinishDialog.h"
#include "raceentry/StartDialog.h"
#include "setup/select_fleet.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the race entry window offscreen, with every dialog answered from DialogScript states and
// every message answered by the scripted application prompter. The fixture installs both scripts,
// defines three active slots and four registrations, and opens a view on an empty race numbered 4
// whose model has a fixed today. Each test queues states, runs a command through Run, a button
// click or a key, and then checks the race's records joined as text, the rows and labels the view
// shows, and the prompter's messages. When the queued states run out, the next dialog ends without
// a record, which ends the start and finish loops.
class RaceEntryView : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppPrompter().Clear();
        AppPrompter().SetScripted(true);
        // Keeps the prompter that was installed before, so TearDown can put it back.
        m_previous = SetPrompter(&AppPrompter());
        DialogScript::Clear();
        DialogScript::SetScripted(true);
        for (int f = 1; f <= 3; ++f) event.control[f].flags |= kSlotDefined | kSlotActive;
        for (const char* text : {"10;Alpha;A;Ann;", "11;Bravo;A;Bob;", "20;Charlie;B;Cy;", "30;Delta;C;Di;"})
            event.registrations.Add(new SRecord(text));
        race.raceNumber = 4;
        view = std::make_unique<CRaceView>(&race, event);
        // A fixed day, so the date written into START records is the same on every run.
        view->Model().today = [] { return CivilDate{2026, 6, 1}; };
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        // The view is destroyed first, while the dialog script and scripted prompter are still in
        // place; only then is the saved prompter restored.
        view.reset();
        DialogScript::Clear();
        SetPrompter(m_previous);
    }
    // Queues one finish dialog answer. An empty id ends the Boat Finish loop, and "START" turns
    // the entry into a start.
    static void QueueFinish(const std::string& id, const std::string& status = "")
    {
        QueueState<FinishDialogState>([=](FinishDialogState& s) {
            s.boat.id = id;
            s.status = status;
        });
    }
    // Joins each race record back into its text form so a whole race can be compared in one
    // expectation.
    std::vector<std::string> Records() const
    {
        std::vector<std::string> out;
        for (const auto& r : race.records) out.push_back(r->Join());
        return out;
    }

    CWendaxDoc event;
    CRaceDoc race;
    std::unique_ptr<CRaceView> view;
    Prompter* m_previous = nullptr;
};

TEST_F(RaceEntryView, StartAndFinishLoopsFillTheForm)
{
    QueueState<StartDialogState>([](StartDialogState& s) {
        s.fleets = "ab";
        s.startTime = 36000;
    });
    QueueState<StartDialogState>([](StartDialogState& s) {
        EXPECT_EQ(s.startTime, 36360);  // six minutes later, fleets emptied
        EXPECT_EQ(s.fleets, "");
        s.fleets = "C";
    });
    // Only two start states are queued, so the third start dialog finds the script empty, and that
    // ends the loop.
    view->Run(CRaceView::kFleetStart);
    QueueFinish("10");
    QueueFinish("20", "DNF");
    QueueFinish("");  // an empty boat id ends the loop
    view->Run(CRaceView::kBoatFinish);
    EXPECT_EQ(DialogScript::Pending(), 0);
    // The fleets "ab" are stored upper case as AB. The time goes after the day, separated by a
    // comma: 36000 for the first start, then 36000 + 360 = 36360, six minutes later, for the
    // second.
    EXPECT_EQ(Records(), (std::vector<std::string>{"START;AB;;;2026/06/01,36000;;;;", "START;C;;;2026/06/01,36360;;;;",
                                                   "10;A;;;;", "20;B;;DNF;;"}));
    // Four records, with the last one current. The text keeps a trailing space.
    EXPECT_EQ(view->PosText(), "4 of 4 ");
    EXPECT_EQ(view->RowText(3, 0), "20");
    EXPECT_EQ(view->RowText(3, 2), "DNF");
    EXPECT_EQ(view->RowText(2, 0), "10");
    // Rows 0 to 3 hold the four records, so row 4 is empty and its edit button is disabled.
    EXPECT_EQ(view->RowText(4, 0), "");
    EXPECT_FALSE(view->EditButton(4)->isEnabled());
    // The title lists the fleets of both starts, AB and C.
    EXPECT_EQ(view->GroupText(), "Manage Race 4 for fleets ABC");
    EXPECT_TRUE(view->Button(CRaceView::kFind)->isEnabled());
    EXPECT_TRUE(race.IsModified());
}

TEST_F(RaceEntryView, TypingStartInTheFinishDialogRecordsAStart)
{
    QueueFinish("START");
    QueueState<StartDialogState>([](StartDialogState& s) { s.fleets = "B"; });
    view->Run(CRaceView::kBoatFinish);
    // No start time was set, so only the day follows the fleets.
    EXPECT_EQ(Records(), (std::vector<std::string>{"START;B;;;2026/06/01;;;;"}));
}

TEST_F(RaceEntryView, FinishChecksKeepTheDialogOpen)
{
    // A status of two letters is refused: OK leaves the dialog open (the script then
    // leaves it as it is, which ends it without a record).
    QueueFinish("10", "DN");
    view->Run(CRaceView::kBoatFinish);
    EXPECT_TRUE(AppPrompter().Saw("A status code must be 3 characters long"));
    EXPECT_TRUE(race.records.empty());
}

TEST_F(RaceEntryView, InsertDeleteAndThePendingRecord)
{
    // Four finishes leave the current record at row 3, holding boat 30.
    for (const char* id : {"10", "11", "20", "30"}) QueueFinish(id);
    view->Run(CRaceView::kBoatFinish);
    // Current record 30 (row 3); the Insert button above it goes before it.
    QueueFinish("11");
    view->InsertButton(2)->click();
    EXPECT_EQ(race.GetRecord(3)->GetStr(0), "11");
    EXPECT_EQ(view->RowText(3, 0), "11");
    AppPrompter().QueueAnswer(MsgAnswer::Ok);
    // Ok confirms the delete. The count goes from 5 back to 4, and the deleted record is held as
    // pending rather than lost.
    view->DeleteCurrent();
    EXPECT_EQ(race.GetCount(), 4);
    ASSERT_TRUE(view->Model().Pending());
    // Boat Finish opens on the deleted record.
    QueueState<FinishDialogState>([](FinishDialogState& s) { EXPECT_EQ(s.boat.id, "11"); });
    // The pending 11 is accepted unchanged and appended at index 4. The script is then empty, so
    // the loop ends and nothing is pending.
    view->Run(CRaceView::kBoatFinish);
    EXPECT_EQ(race.GetRecord(4)->GetStr(0), "11");
    EXPECT_FALSE(view->Model().Pending());
}

TEST_F(RaceEntryView, FindNextAndPagingKeys)
{
    // Five finishes at positions 0 to 4, with boat 10 at both 0 and 4.
    for (const char* id : {"10", "11", "20", "30", "10"}) QueueFinish(id);
    view->Run(CRaceView::kBoatFinish);
    QTest::keyClick(view.get(), Qt::Key_Home);
    EXPECT_EQ(view->Model().Position(), 0);
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(view->Model().Position(), 4);
    QTest::keyClick(view.get(), Qt::Key_Up);
    // Up moves the scroll bar one row, from 4 to 3.
    EXPECT_EQ(view->ScrollBar()->value(), 3);

    QueueState<FindDialogState>([](FindDialogState& s) { s.pattern = "10"; });
    view->Run(CRaceView::kFind);
    // Find starts at the first match of "10", position 0, and enables Next.
    EXPECT_EQ(view->Model().Position(), 0);
    EXPECT_TRUE(view->FoundFrameShown());
    EXPECT_TRUE(view->Button(CRaceView::kNext)->isEnabled());
    view->Button(CRaceView::kNext)->click();
    // Next moves on to the second "10", at position 4. Running Next once more finds nothing after
    // it.
    EXPECT_EQ(view->Model().Position(), 4);
    view->Run(CRaceView::kNext);
    EXPECT_TRUE(AppPrompter().Saw("Search patern not found"));
    EXPECT_FALSE(view->Button(CRaceView::kNext)->isEnabled());
    EXPECT_FALSE(view->FoundFrameShown());
}

TEST_F(RaceEntryView, CheckinAndRaceProperties)
{
    // Check-in first asks for a fleet. The lower case 'b' is accepted.
    DialogScript::Queue([](QDialog& d) {
        auto& fleets = dynamic_cast<select_fleet&>(d);
        fleets.SetLetter('b');
        d.accept();
    });
    QueueState<CheckinDialogState>([](CheckinDialogState& s) {
        // Only boat 20 is registered in fleet B, so the check-in list has exactly one item.
        ASSERT_EQ(s.items.size(), 1u);
        s.items[0].checked = true;
    });
    view->Run(CRaceView::kFleetCheckin);
    ASSERT_TRUE(race.checkIn[2]);
    // Checking that item stores the check-in list of slot 2 as "20;".
    EXPECT_EQ(race.checkIn[2]->Join(), "20;");

    QueueState<RacePropertiesState>([](RacePropertiesState& s) { s.title1 = "Evening race"; });
    view->Run(CRaceView::kRaceProperties);
    ASSERT_TRUE(race.title);
    EXPECT_EQ(race.title->GetStr(0), "Evening race");
}

TEST_F(RaceEntryView, CancelAsksOnlyWhenChanged)
{
    bool closed = false;
    // closeDocument is replaced so the test only records the close. It is static and so shared by
    // every view, which is why it is reset at the end.
    CRaceView::closeDocument = [&closed](Document&) { closed = true; };
    view->Run(CRaceView::kCancel);
    // The close is only seen after pending events run, so each Cancel is followed by
    // processEvents.
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    // An unchanged race closes without any question.
    EXPECT_TRUE(AppPrompter().messages.empty());

    closed = false;
    QueueFinish("10");
    view->Run(CRaceView::kBoatFinish);
    // After one finish the race is modified. No keeps the window open; Yes, below, closes it.
    AppPrompter().QueueAnswer(MsgAnswer::No);
    view->Run(CRaceView::kCancel);
    QApplication::processEvents();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(AppPrompter().Saw("Are you sure you want to discard these changes"));
    AppPrompter().QueueAnswer(MsgAnswer::Yes);
    view->Run(CRaceView::kCancel);
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    CRaceView::closeDocument = nullptr;
}

}  // namespace
