// The race status window: the tree and list of a race with unknown, twice-recorded and
// missing boats, double-click editing, adding a missing finish, stepping over the active
// fleets, and the race entry window on the same document.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "raceentry/RaceToolFrame.h"

#include "docview/CChildFrame.h"
#include "platform/StateDialog.h"
#include "race/CRaceDoc.h"
#include "raceentry/CRaceView.h"
#include "status/CStatFrame.h"

#include "event/OptionFlags.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QSettings>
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

    // A finish opens the race entry window's finish dialog on its record; its OK is shown
    // at once, its Cancel changes nothing.
    QueueState<FinishDialogState>([](FinishDialogState& s) {
        EXPECT_EQ(s.boat.id, "11");
        s.status = "DNC";
    });
    view->ActivateListRow(RowData(1));
    EXPECT_EQ(DialogScript::Pending(), 0);
    EXPECT_EQ(race->records[1]->Join(), "11;A;;DNC;;");
    EXPECT_EQ(ListTexts(3)[1], "DNC");
    EXPECT_EQ(view->Tree()->topLevelItem(0)->child(2)->text(0), "Finishes (3)");
    QueueState<FinishDialogState>([](FinishDialogState& s) { s.status = "DNF"; }, false);
    view->ActivateListRow(RowData(1));
    EXPECT_EQ(ListTexts(3)[1], "DNC");

    // The start row opens the start dialog on the START record.
    QueueState<StartDialogState>([](StartDialogState& s) {
        EXPECT_EQ(s.fleets, "A");
        s.entries = "4";
    });
    view->ActivateListRow(RowData(0));
    EXPECT_EQ(race->records[0]->GetStr(2), "4");
    EXPECT_EQ(view->Tree()->topLevelItem(0)->child(1)->text(0), "Start 1 (4) R3");

    // The check-in item opens the fleet's check-in dialog; its OK rebuilds the fleet.
    QueueState<CheckinDialogState>([](CheckinDialogState& s) {
        for (size_t i = 0; i < s.items.size(); ++i)
            CheckinDialogState::SetChecked(s, static_cast<int>(i), s.items[i].text.rfind("11", 0) == 0);
    });
    view->ActivateTreeItem(StatusData(1, kStatCheckin, 0));
    EXPECT_EQ(DialogScript::Pending(), 0);
    EXPECT_EQ(race->checkIn[1]->Join(), "11;");
    EXPECT_EQ(view->Tree()->topLevelItem(0)->child(0)->text(0), "Checkin (1)");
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
    // And a finish edited here through the finish dialog shows there, and goes into the
    // race file when the entry window is done.
    QueueState<FinishDialogState>([](FinishDialogState& s) { s.status = "DNF"; });
    view->SelectData(StatusData(1, kStatStart, 1));
    view->ActivateListRow(RowData(1));
    EXPECT_EQ(DialogScript::Pending(), 0);
    entry->Model().MoveTo(1);
    const EntryRow row = entry->Model().Row(RaceEntryModel::kCurrentRow);
    EXPECT_EQ(row.texts[0], "11");
    EXPECT_EQ(row.texts[2], "DNF");
    entry->Run(CRaceView::kDone);
    EXPECT_FALSE(race->IsModified());
    QFile file(Path("spring.r03"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\n11;A;;DNF;"));
}

TEST_F(StatFrameTest, KeepsItsSizeSplitAndToolbarWhenClosedAndOpenedAgain)
{
    view->Frame()->resize(610, 290);
    view->ToolFrame()->addToolBar(Qt::LeftToolBarArea, view->ToolFrame()->ToolBar());
    view->Frame()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->Docs().Frames(race).empty());

    race = app->OpenRaceStatus(*event, 3);
    ASSERT_TRUE(race);
    view = FindView<CStatFrame>(race);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Frame()->size(), QSize(610, 290));
    EXPECT_EQ(view->ToolFrame()->toolBarArea(view->ToolFrame()->ToolBar()), Qt::LeftToolBarArea);
}

TEST_F(StatFrameTest, MenusToolbarAndListStylesOfTheWindow)
{
    app->MainFrame()->MdiArea()->setActiveSubWindow(view->Frame());
    EXPECT_EQ(Frame().CurrentMenuId(), Cmd::StatusMenu);
    Frame().UpdateCommandUI();
    // What the race entry window does alone shows disabled here.
    for (int id : {Cmd::RegistrationChange, Cmd::FleetStart, Cmd::BoatFinish, Cmd::RaceCancel})
        EXPECT_FALSE(Frame().Action(id)->isEnabled()) << id;
    for (int id : {Cmd::RaceProperties, Cmd::FleetCheckin, Cmd::RefreshStatus, Cmd::RecordNext, Cmd::ViewDetails})
        EXPECT_TRUE(Frame().Action(id)->isEnabled()) << id;
    EXPECT_FALSE(Frame().Action(Cmd::ViewLineUp)->isEnabled());
    EXPECT_TRUE(Frame().Action(Cmd::ViewDetails)->isChecked());

    Frame().Dispatch(Cmd::RecordNext);
    EXPECT_EQ(StatusFleet(view->SelectedData()), 2);
    QAction* last = view->ToolFrame()->ButtonAction(Cmd::RecordLast);
    ASSERT_TRUE(last);
    last->trigger();
    EXPECT_EQ(StatusFleet(view->SelectedData()), 3);

    // Small icons and list show the same rows; line up only in the icon style.
    view->SelectData(StatusData(1, kStatStart, 1));
    Frame().Dispatch(Cmd::ViewSmallIcons);
    Frame().UpdateCommandUI();
    EXPECT_TRUE(view->List()->isHidden());
    EXPECT_FALSE(view->IconList()->isHidden());
    EXPECT_EQ(view->IconList()->count(), view->List()->topLevelItemCount());
    EXPECT_EQ(view->IconList()->item(2)->text(), "99");
    EXPECT_TRUE(Frame().Action(Cmd::ViewSmallIcons)->isChecked());
    EXPECT_TRUE(Frame().Action(Cmd::ViewLineUp)->isEnabled());
    if (qEnvironmentVariableIsSet("WENDAX_STATUS_SHOT")) {
        view->Frame()->resize(720, 340);
        QApplication::processEvents();
        view->Frame()->grab().save(qEnvironmentVariable("WENDAX_STATUS_SHOT").replace(".png", "-icons.png"));
    }
    Frame().Dispatch(Cmd::ViewList);
    EXPECT_EQ(view->Style(), CStatFrame::ListStyle::List);
    Frame().Dispatch(Cmd::ViewDetails);
    EXPECT_FALSE(view->List()->isHidden());
    EXPECT_TRUE(view->IconList()->isHidden());

    // Race Properties gives the race a new title, shown in the frame title.
    QueueState<RacePropertiesState>([](RacePropertiesState& s) { s.title1 = "Windy third"; });
    Frame().Dispatch(Cmd::RaceProperties);
    EXPECT_EQ(view->Frame()->windowTitle(), "Race #3 - Windy third");
    EXPECT_TRUE(race->IsModified());
    // The toolbar's Save is the main frame's.
    view->ToolFrame()->ButtonAction(Cmd::FileSave)->trigger();
    EXPECT_FALSE(race->IsModified());
    EXPECT_EQ(view->ToolFrame()->ButtonAction(Cmd::FileSave)->text(), "Save");

    // Fleet Checkin for the selected fleet.
    QueueState<CheckinDialogState>([](CheckinDialogState& s) { EXPECT_EQ(s.fleet, 'A'); });
    Frame().Dispatch(Cmd::FleetCheckin);
    EXPECT_EQ(DialogScript::Pending(), 0);

    if (qEnvironmentVariableIsSet("WENDAX_STATUS_SHOT")) {
        view->Frame()->resize(720, 340);
        Frame().resize(900, 560);
        QApplication::processEvents();
        Frame().grab().save(qEnvironmentVariable("WENDAX_STATUS_SHOT").replace(".png", "-frame.png"));
    }
}

TEST_F(StatFrameTest, RaceEntryWindowMenusAndItsDockedToolbar)
{
    ASSERT_EQ(app->OpenRaceEntry(*event, 3), race);
    auto* entry = FindView<CRaceView>(race);
    ASSERT_TRUE(entry);
    app->MainFrame()->MdiArea()->setActiveSubWindow(entry->Frame());
    EXPECT_EQ(Frame().CurrentMenuId(), Cmd::RaceMenu);
    Frame().UpdateCommandUI();
    for (int id : {Cmd::RaceProperties, Cmd::RegistrationChange, Cmd::FleetStart, Cmd::BoatFinish, Cmd::RaceDone})
        EXPECT_TRUE(Frame().Action(id)->isEnabled()) << id;
    // Compute says what it will do: nothing to do for one-design fleets; the finishes of
    // start divisions for fleet C.
    EXPECT_FALSE(Frame().Action(Cmd::RaceCompute)->isEnabled());
    EXPECT_EQ(Frame().Action(Cmd::RaceCompute)->text(), "&Compute Handicaps");
    event->control[3].flags |= kSlotOwnOptions;
    event->control[3].eventType = 64;
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::RaceCompute)->isEnabled());
    EXPECT_EQ(Frame().Action(Cmd::RaceCompute)->text(), "&Compute Finishes");
    event->control[3].flags &= ~kSlotOwnOptions;
    event->control[3].eventType = 0;

    // Record > Boat Finish runs the finish loop; the menu's paging moves the form.
    QueueState<FinishDialogState>([](FinishDialogState& s) { s.boat.id = "13"; });
    QueueState<FinishDialogState>([](FinishDialogState& s) { s.boat.id = ""; });
    Frame().Dispatch(Cmd::BoatFinish);
    EXPECT_EQ(DialogScript::Pending(), 0);
    EXPECT_EQ(race->records.back()->GetStr(0), "13");
    Frame().Dispatch(Cmd::RecordFirst);
    EXPECT_EQ(entry->Model().Position(), 0);
    Frame().Dispatch(Cmd::RecordLast);
    EXPECT_EQ(entry->Model().Position(), entry->Model().Count() - 1);

    // The race toolbar runs the same commands and keeps its place across windows.
    QAction* start = entry->ToolFrame()->ButtonAction(Cmd::FleetStart);
    ASSERT_TRUE(start);
    QueueState<StartDialogState>([](StartDialogState& s) { s.fleets = "ABC"; });
    start->trigger();
    EXPECT_EQ(race->records.back()->GetStr(0), "START");
    entry->ToolFrame()->addToolBar(Qt::BottomToolBarArea, entry->ToolFrame()->ToolBar());
    if (qEnvironmentVariableIsSet("WENDAX_RACE_SHOT")) {
        entry->Frame()->resize(entry->Frame()->sizeHint());
        Frame().resize(900, 620);
        QApplication::processEvents();
        Frame().grab().save(qEnvironmentVariable("WENDAX_RACE_SHOT"));
    }
    Frame().Dispatch(Cmd::RaceDone);  // saves and closes the window; the status display stays
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindView<CRaceView>(race), nullptr);
    EXPECT_FALSE(race->IsModified());
    EXPECT_EQ(FindView<CStatFrame>(race), view);
    ASSERT_EQ(app->OpenRaceEntry(*event, 3), race);
    entry = FindView<CRaceView>(race);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ToolFrame()->toolBarArea(entry->ToolFrame()->ToolBar()), Qt::BottomToolBarArea);
}

TEST_F(StatFrameTest, QuittingWithTheWindowOpenKeepsItsSize)
{
    // Quitting closes the race document with the window still open: its size and its
    // toolbar layout are written all the same.
    view->Frame()->resize(630, 310);
    ASSERT_TRUE(app->ExitInstance());
    EXPECT_EQ(Settings::Store().value("StatusView/Width").toInt(), 630);
    EXPECT_EQ(Settings::Store().value("StatusView/Height").toInt(), 310);
    EXPECT_FALSE(Settings::Store().value("StatusBars/state").toByteArray().isEmpty());
}
