// The event window's command table: enabling rules, the fleet commands with scripted
// answers, the display switches and the race commands.
#include "AppFixture.h"

#include "app/CommandIds.h"
#include "eventwindow/EventCommandTable.h"
#include "event/TitlePage.h"
#include "setup/classProperties.h"
#include "eventwindow/TriStateButton.h"
#include "race/CRaceDoc.h"
#include "raceentry/RaceNumber.h"
#include "reports/CustomReportCommands.h"
#include "setup/select_fleet.h"
#include "setup/selectFleetBox.h"

#include <QAction>
#include <QFileInfo>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

class EventCommands : public EventWindowFixture {
protected:
    // UpdateCommandUI runs the enabling rules again before the action is read, so the answer
    // reflects the document as it stands now and not the state left by an earlier check.
    bool Enabled(int id)
    {
        Frame().UpdateCommandUI();
        return Frame().Action(id)->isEnabled();
    }

    // Queues the answer for the next dialog that DialogScript runs. The static_cast assumes that
    // dialog is a select_fleet, so the call must come right before a command that opens the fleet
    // selection.
    static void ChooseLetter(char letter)
    {
        DialogScript::Queue([letter](QDialog& d) {
            auto& s = static_cast<select_fleet&>(d);
            s.SetLetter(letter);
            s.accept();
        });
    }
};

}  // namespace

// Checks one table entry's two captions, and that the frame's actions take their text, status tip
// and shortcut from the table.
TEST_F(EventCommands, EveryCommandHasItsCaptionAndPrompt)
{
    const EventCommand* add = EventCommandTable::Find(Cmd::AddFleet);
    ASSERT_TRUE(add);
    EXPECT_STREQ(add->menuText, "&Add  Fleet");
    EXPECT_STREQ(add->contextText, "&Add Fleet/Class");
    EXPECT_EQ(Frame().Action(Cmd::AddFleet)->statusTip(), "Add a new Fleet to this Event");
    EXPECT_EQ(Frame().Action(Cmd::FileSave)->text(), "&Save");
    EXPECT_EQ(Frame().Action(Cmd::FileSave)->shortcut(), QKeySequence("Ctrl+S"));
    // Every entry needs at least one caption, or it would have no text in either the menu or the
    // context menu.
    for (const EventCommand& c : EventCommandTable::Commands()) EXPECT_TRUE(c.menuText || c.contextText) << c.id;
}

TEST_F(EventCommands, CommandsWithoutWorkOrAsNoActionAreDisabled)
{
    // The first list must stay disabled with the fixture's event and the second must be enabled.
    // Each id is checked through Enabled, so the rules are run again for every one.
    for (int id : std::vector<int>{Cmd::StatusReport, Cmd::RaceCombined, Cmd::RaceCombinedList, Cmd::SubSeriesScoreSel,
                                   Cmd::EditUndo, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste, Cmd::ReportView})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id :
         std::vector<int>{Cmd::AddFleet,          Cmd::DeleteFleet,   Cmd::SetAllActive,     Cmd::SelectOneActive,
                          Cmd::RaceTitle,         Cmd::StatusColors,  Cmd::EditRace,         Cmd::RaceStatusView,
                          Cmd::FileNew,           Cmd::AppAbout,      Cmd::FileSendMail,     Cmd::ScoreOneFleet,
                          Cmd::ScoreActiveFleets, Cmd::ScoreTop,      Cmd::StartsMessages,   Cmd::GroupReport,
                          Cmd::GroupAllReport,    Cmd::FromReport,    Cmd::FromAllReport,    Cmd::IndexPage,
                          Cmd::SeriesCombined,    Cmd::RaceSummary,   Cmd::RaceByFleet,      Cmd::RaceTopFinishers,
                          Cmd::UserDataByFleet,   Cmd::TotalUserData, Cmd::CustomReport,     Cmd::CustomRegistration,
                          Cmd::RaceCustom,        Cmd::SeriesCustom,  Cmd::EditRegistration, Cmd::EventProperties,
                          Cmd::FleetProperties})
        EXPECT_TRUE(Enabled(id)) << id;
}

// Enabling depends on a handler being connected: Disconnect disables the command, Connect enables
// it, and one trigger runs the handler once.
TEST_F(EventCommands, ConnectedHandlerEnablesACommandAndRuns)
{
    int runs = 0;
    EventCommandTable::Disconnect(Cmd::CustomReport);
    ASSERT_FALSE(Enabled(Cmd::CustomReport));
    EventCommandTable::Connect(Cmd::CustomReport, [&runs](CWendaxView&) { ++runs; });
    EXPECT_TRUE(Enabled(Cmd::CustomReport));
    Frame().Action(Cmd::CustomReport)->trigger();
    EXPECT_EQ(runs, 1);
    // A no-action command stays disabled even with a handler.
    EventCommandTable::Connect(Cmd::StatusReport, [&runs](CWendaxView&) { ++runs; });
    // The no-action rule wins over the handler, and OnCommand does not run it either, so runs
    // stays at 1.
    EXPECT_FALSE(Enabled(Cmd::StatusReport));
    view->OnCommand(Cmd::StatusReport);
    EXPECT_EQ(runs, 1);
    // Removes the test handler and reconnects the custom report commands, so later tests see the
    // normal table.
    EventCommandTable::Disconnect(Cmd::StatusReport);
    ConnectCustomReportCommands();
}

TEST_F(EventCommands, EnablingRulesFollowTheEvent)
{
    // Every command here has its handler: only the rule decides.
    struct Case {
        int id;
        std::function<void(CWendaxDoc&, CWendaxView&)> enable;
    } cases[] = {
        {Cmd::FileSave, [](CWendaxDoc& d, CWendaxView&) { d.SetModified(true); }},
        {Cmd::ReportPortsmouth, [](CWendaxDoc& d, CWendaxView&) { d.portsmouth.Add(new SRecord("LA;Laser;")); }},
        {Cmd::ScoreSubSeries, [](CWendaxDoc& d, CWendaxView&) { d.SetOptionFlag(EventOption::ExtendedScoring, 'T'); }},
        {Cmd::SendFleetReport, [](CWendaxDoc& d, CWendaxView&) { d.control[2].flags |= kSlotHasReports; }},
        {Cmd::SendReports,
         [](CWendaxDoc& d, CWendaxView& v) {
             d.control[3].flags |= kSlotHasReports;
             v.SetSelectedFleet(3);
         }},
        {Cmd::OnlyThisActive, [](CWendaxDoc&, CWendaxView& v) { v.SetSelectedFleet(1); }},
        {Cmd::SeriesScoreSel, [](CWendaxDoc&, CWendaxView& v) { v.SetSelectedFleet(2); }},
    };
    for (const Case& c : cases) {
        // The selection is reset for every case because the earlier cases' enable steps moved it,
        // while their document changes stay in place.
        view->SetSelectedFleet(5);  // E: not defined, no reports
        CmdUI ui;
        // OnUpdateCommand returns whether the view handles the id at all, so a case with an
        // unhandled id stops here instead of passing on a default ui.
        ASSERT_TRUE(view->OnUpdateCommand(c.id, ui));
        EXPECT_FALSE(ui.enabled) << c.id;
        c.enable(*doc, *view);
        view->OnUpdateCommand(c.id, ui);
        EXPECT_TRUE(ui.enabled) << c.id;
    }
    // Both sub-series forms need only that the extended scoring flag is not 'F'.
    for (char flag : {'F', '.', 'B'}) {
        // Traced: 'F' disables both forms, while '.' and 'B' enable them.
        doc->SetOptionFlag(EventOption::ExtendedScoring, flag);
        for (int id : {Cmd::ScoreSubSeries, Cmd::ScoreSubSeriesSel}) {
            CmdUI ui;
            view->OnUpdateCommand(id, ui);
            EXPECT_EQ(ui.enabled, flag != 'F') << id << flag;
        }
    }
}

TEST_F(EventCommands, AddFleetLoopsWhileTheAnswerIsYes)
{
    // Scripted answers are used in this order: letter D, then the property sheet, then Yes to
    // adding another fleet, then letter A, which is refused.
    ChooseLetter('D');
    QueueSheet([](classProperties& sheet) {
        sheet.Edit<TitlePage::State>(SheetPageId::Title, [](TitlePage::State& s) {
            s.fileBase = "dragon";
            s.line1 = "Dragons";
        });
        sheet.accept();
    });
    Prompter().QueueAnswer(MsgAnswer::Yes);
    ChooseLetter('A');  // already defined: refused, the dialog stays open and is cancelled
    view->OnCommand(Cmd::AddFleet);
    EXPECT_TRUE(Prompter().Saw("The Class must be selected from the list of available fleets"));
    // Slot 4 belongs to letter D, the fourth fleet in "ABCD".
    EXPECT_EQ(doc->control[4].flags & 0x3u, 0x3u);
    EXPECT_STREQ(doc->control[4].TitleField(2), "dragon");
    ASSERT_TRUE(view->FleetButton(4));
    EXPECT_EQ(view->FleetButton(4)->text(), "D - dragon");
    EXPECT_EQ(doc->ActiveFleets(), "ABCD");
    EXPECT_TRUE(doc->IsModified());
    // Zero pending proves that every queued dialog answer was used, so the loop ran exactly twice.
    EXPECT_EQ(DialogScript::Pending(), 0);
}

TEST_F(EventCommands, DeleteFleetAsksTwiceAndCanKeepTheBoats)
{
    // The first Yes confirms the deletion and the No keeps the registered boats, so two messages
    // are expected.
    ChooseLetter('C');
    Prompter().QueueAnswer(MsgAnswer::Yes);
    Prompter().QueueAnswer(MsgAnswer::No);
    view->OnCommand(Cmd::DeleteFleet);
    ASSERT_EQ(Prompter().messages.size(), 2u);
    EXPECT_EQ(Prompter().messages[0].text, "Are you SURE you want to delete Class C => keel\nKeelboats\nTwo starts");
    EXPECT_EQ(Prompter().messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(Prompter().messages[0].defaultButton, 1);
    EXPECT_EQ(Prompter().messages[1].text, "Class C has 1 Registered boats\nDo you also want to delete them?");
    EXPECT_EQ(Prompter().messages[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(Prompter().messages[1].defaultButton, 1);
    // The fleet's slot flags are cleared, yet its registration still carries the letter C.
    EXPECT_FALSE(doc->control[3].flags & 0x3u);
    EXPECT_STREQ(doc->registrations.Get(2, 2, 1), "C");
    // Still titled and with boats: the disabled button stays.
    ASSERT_TRUE(view->FleetButton(3));
    EXPECT_FALSE(view->FleetButton(3)->isEnabled());
}

TEST_F(EventCommands, DeleteFleetStopsOnNoOrCancel)
{
    // Two ways to stop: No at the first question, or Yes and then Cancel at the second. Each pass
    // queues its own letter because each run uses one.
    for (MsgAnswer first : {MsgAnswer::No, MsgAnswer::Yes}) {
        ChooseLetter('A');
        Prompter().QueueAnswer(first);
        if (first == MsgAnswer::Yes) Prompter().QueueAnswer(MsgAnswer::Cancel);
        view->OnCommand(Cmd::DeleteFleet);
        // Fleet A is still in slot 1 and nothing is marked modified, so neither path changed the
        // event.
        EXPECT_TRUE(doc->control[1].flags & 0x1) << int(first);
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(EventCommands, DeleteFleetWithBoatsTakesTheirLetter)
{
    // Yes to both questions deletes B together with its boats.
    ChooseLetter('B');
    Prompter().QueueAnswer(MsgAnswer::Yes);
    Prompter().QueueAnswer(MsgAnswer::Yes);
    view->OnCommand(Cmd::DeleteFleet);
    EXPECT_STREQ(doc->registrations.Get(1, 2, 1), "A");
    EXPECT_EQ(doc->control[2].extraCount, 0);
}

TEST_F(EventCommands, SelectOneActiveAndOnlyThisActive)
{
    ChooseLetter('B');
    view->OnCommand(Cmd::SelectOneActive);
    EXPECT_EQ(view->SelectedFleet(), 2);
    EXPECT_EQ(doc->ActiveFleets(), "B");
    view->OnCommand(Cmd::SetAllActive);
    EXPECT_EQ(doc->ActiveFleets(), "ABC");
    view->SetSelectedFleet(3);
    view->OnCommand(Cmd::OnlyThisActive);
    EXPECT_EQ(doc->ActiveFleets(), "C");
    // Activating list 0 adds its fleets to the single active C, giving "ABC". Deactivating it
    // takes them away again, leaving "C".
    view->SetSelectedList(0);
    view->OnCommand(Cmd::ActivateList);
    EXPECT_EQ(doc->ActiveFleets(), "ABC");
    view->OnCommand(Cmd::DeactivateList);
    EXPECT_EQ(doc->ActiveFleets(), "C");
}

TEST_F(EventCommands, DisplaySwitchesToggleWithACheckMark)
{
    // Each of the six characters is one switch. Only the first, shown by RaceTitle, starts on.
    EXPECT_EQ(view->DisplaySwitches(), "T.....");
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::RaceTitle)->isChecked());
    EXPECT_FALSE(Frame().Action(Cmd::StatusColors)->isChecked());
    Frame().Action(Cmd::StatusColors)->trigger();
    Frame().Action(Cmd::RaceTitle)->trigger();
    view->OnCommand(Cmd::DisplaySwitch4);
    // Traced from "T.....": RaceTitle turns the first switch from T to F, StatusColors turns the
    // second from '.' to T, and DisplaySwitch4 turns the fifth from '.' to T.
    EXPECT_EQ(view->DisplaySwitches(), "FT..T.");
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(Cmd::StatusColors)->isChecked());
}

TEST_F(EventCommands, RaceCommandsAskForTheNumberPresetToTheSelectedRace)
{
    view->SetSelectedRace(2);
    int preset = 0;
    // The dialog's state shows the preset race, and the answer of 3 replaces it.
    QueueState<RaceNumberChoice::State>([&preset](RaceNumberChoice::State& s) {
        preset = s.race;
        s.race = 3;
    });
    view->OnCommand(Cmd::EditRace);
    EXPECT_EQ(preset, 2);
    EXPECT_EQ(view->SelectedRace(), 3);
    // EditRace left race 3's document open, and the next two commands count its frames.
    CRaceDoc* race = app->FindRaceDoc(3);
    ASSERT_TRUE(race);
    // A cancelled race number ends the command.
    DialogScript::Queue([](QDialog& d) { d.reject(); });
    // The rejected number dialog ends the command, so no second frame is opened.
    view->OnCommand(Cmd::RaceStatusView);
    EXPECT_EQ(app->Docs().Frames(race).size(), 1u);
    // The context menu's race commands use the selected race directly.
    view->OnCommand(Cmd::RaceStatusViewSel);
    EXPECT_EQ(app->Docs().Frames(race).size(), 2u);
}

TEST_F(EventCommands, FleetBoxTakesLettersOnlyInUpperCase)
{
    select_fleet dlg;
    // A digit is dropped with a single beep. A lower-case letter is kept in upper case.
    QTest::keyClicks(dlg.LetterBox(), "1");
    EXPECT_EQ(dlg.LetterBox()->text(), "");
    EXPECT_EQ(Prompter().beeps, 1);
    QTest::keyClicks(dlg.LetterBox(), "b");
    EXPECT_EQ(dlg.LetterBox()->text(), "B");
    EXPECT_EQ(dlg.Letter(), 'B');
    dlg.SetAllAvailable(true);
    EXPECT_TRUE(dlg.AllBox()->isEnabled());
}

TEST_F(EventCommands, RegistrationReportWritesAPageOfTheEvent)
{
    // Triggering the command writes a page file and records it in the event's report pages.
    ASSERT_TRUE(Enabled(Cmd::RegistrationByFleet));
    Frame().Action(Cmd::RegistrationByFleet)->trigger();
    ASSERT_FALSE(doc->reportPages.IsEmpty());
    EXPECT_TRUE(QFileInfo::exists(ToQ(doc->reportPages.Get(0))));
    // Its page list is not empty now: a report window can show it.
    EXPECT_TRUE(Enabled(Cmd::ReportView));
}
