// The race status window: the tree and list of a race with unknown, twice-recorded and
// missing boats, double-click editing, adding a missing finish, stepping over the active
// fleets, and the race entry window on the same document.
#include "AppFixture.h"

#include "docview/CChildFrame.h"
#include "race/CRaceDoc.h"
#include "raceentry/CRaceView.h"
#include "status/CStatFrame.h"

#include <QTreeWidget>

namespace {

class StatFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        WriteFile("spring.r03",
                  "ConTrol;;Title;Third race;\r\n"
                  "ConTrol;A;CheckIn;11;12;\r\n"
                  "START;A;3;R3;\r\n"
                  "11;A;;;\r\n"
                  "99;A;;;\r\n"
                  "11;A;;;\r\n"
                  "START;C;1;R3c;\r\n"
                  "13;C;;;\r\n");
        event = OpenTestEvent();
        ASSERT_TRUE(event);
        race = app->OpenRaceStatus(*event, 3);
        ASSERT_TRUE(race);
        view = FindView<CStatFrame>(race);
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        CStatFrame::SetRecordDialogHook(nullptr);
        AppFixture::TearDown();
    }

    template <class V>
    V* FindView(CRaceDoc* doc) const
    {
        for (CChildFrame* f : app->Docs().Frames(doc))
            if (auto* v = qobject_cast<V*>(f->View())) return v;
        return nullptr;
    }

    QStringList ListTexts(int column = 0) const
    {
        QStringList out;
        for (int i = 0; i < view->List()->topLevelItemCount(); ++i) out << view->List()->topLevelItem(i)->text(column);
        return out;
    }

    uint32_t RowData(int row) const { return view->List()->topLevelItem(row)->data(0, Qt::UserRole).toUInt(); }

    CWendaxDoc* event = nullptr;
    CRaceDoc* race = nullptr;
    CStatFrame* view = nullptr;
};

}  // namespace

TEST_F(StatFrameTest, ShowsTheFleetsAndAStartWithItsProblems)
{
    EXPECT_EQ(view->Frame()->windowTitle(), "Race #3 - Third race");
    QTreeWidget* tree = view->Tree();
    // Fleet E is not defined but has a boat: its slot is in use, so it is listed too.
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "A = laser");
    QStringList children;
    for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i) children << tree->topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{"Checkin (2)", "Start 1 (3) R3", "Finishes (3)"}));
    EXPECT_EQ(view->TreeRows().Node(1).mark, kMarkCheckinCount);
    EXPECT_EQ(event->raceStatus[3].statusBits, kMarkCheckinCount | kMarkInactive);  // E is not active
    EXPECT_EQ(StatusFleet(view->SelectedData()), 1);                                // the first active fleet

    ASSERT_TRUE(view->SelectData(StatusData(1, kStatStart, 1)));
    EXPECT_EQ(ListTexts(), (QStringList{"START", "11", "99", "11", "==============", "12"}));
    EXPECT_EQ(ListTexts(4),
              (QStringList{"", "", "Unknown Boat", "Boat Recorded at position 1", "===============", "Un Recorded"}));
    EXPECT_EQ(ListTexts(1), (QStringList{"", "X", "", "X", "==", "X"}));

    if (qEnvironmentVariableIsSet("WENDAX_STATUS_SHOT")) {
        view->Frame()->resize(720, 320);
        view->Frame()->grab().save(qEnvironmentVariable("WENDAX_STATUS_SHOT"));
    }
}

TEST_F(StatFrameTest, DoubleClicksEditAddAndRefuse)
{
    view->SelectData(StatusData(1, kStatStart, 1));
    // The missing boat gets a finish, and the list shows it.
    view->ActivateListRow(RowData(5));
    EXPECT_TRUE(race->IsModified());
    // No later start of fleet A: the finish goes at the end.
    EXPECT_EQ(race->records.back()->Join(), "12;A;;;");
    EXPECT_EQ(ListTexts(), (QStringList{"START", "11", "99", "11", "12", "=============="}));
    EXPECT_EQ(view->Tree()->topLevelItem(0)->child(2)->text(0), "Finishes (4)");

    // A finish opens the finish dialog on its record; its OK is shown at once.
    StatusActivation seen;
    CStatFrame::SetRecordDialogHook([&](CRaceDoc& r, const StatusActivation& a) {
        seen = a;
        if (a.record >= 0) r.records[a.record]->Set(3, "DNC");
        return true;
    });
    view->ActivateListRow(RowData(2));
    EXPECT_EQ(seen.action, StatusAction::EditFinish);
    EXPECT_EQ(seen.record, 2);
    EXPECT_EQ(ListTexts(3)[2], "DNC");
    EXPECT_EQ(view->Tree()->topLevelItem(0)->child(2)->text(0), "Finishes (3)");

    view->ActivateTreeItem(StatusData(1, kStatCheckin, 0));
    EXPECT_EQ(seen.action, StatusAction::Checkin);
    Prompter().Clear();
    view->ActivateTreeItem(StatusData(1, kStatFinishes, 1));
    ASSERT_EQ(Prompter().messages.size(), 1u);
    EXPECT_EQ(Prompter().messages[0].text, "Double Click Edit Record NOT Available");
}

TEST_F(StatFrameTest, StepsOverActiveFleetsAndSharesTheRaceWithTheEntryWindow)
{
    view->Step(FleetStep::Next);
    EXPECT_EQ(StatusFleet(view->SelectedData()), 2);
    view->Step(FleetStep::Last);
    EXPECT_EQ(StatusFleet(view->SelectedData()), 3);
    view->Step(FleetStep::Next);
    EXPECT_EQ(StatusFleet(view->SelectedData()), 3);
    view->Step(FleetStep::First);
    EXPECT_EQ(StatusFleet(view->SelectedData()), 1);

    // The entry window opens on the same document; a finish added there shows here.
    EXPECT_EQ(app->OpenRaceEntry(*event, 3), race);
    auto* entry = FindView<CRaceView>(race);
    ASSERT_TRUE(entry);
    race->records.insert(race->records.begin() + 4, std::make_unique<SRecord>("12;A;;;"));
    race->SetModified();
    race->UpdateAllViews(static_cast<int>(StatusData(1, kStatFinishes, 1)), entry);
    EXPECT_EQ(view->Tree()->topLevelItem(0)->child(2)->text(0), "Finishes (4)");
    // And a finish added here shows there.
    CStatFrame::SetRecordDialogHook([](CRaceDoc& r, const StatusActivation& a) {
        r.records[a.record]->Set(3, "DNF");
        return true;
    });
    view->SelectData(StatusData(1, kStatStart, 1));
    view->ActivateListRow(RowData(2));
    int at = -1;
    for (size_t i = 0; i < race->records.size(); ++i)
        if (race->records[i]->GetStr(0) == "99") at = static_cast<int>(i);
    ASSERT_GE(at, 0);
    entry->Model().MoveTo(at);
    const EntryRow row = entry->Model().Row(RaceEntryModel::kCurrentRow);
    EXPECT_EQ(row.texts[0], "99");
    EXPECT_EQ(row.texts[2], "DNF");
}
