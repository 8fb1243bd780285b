/*
 * Builds the menu bars of the race entry window and the race status display and registers their
 * builders with the main frame under their menu ids. The two bars share the same File entries, the
 * Window and Help menus and the first part of Record. The status bar's Record menu leaves out find
 * and compute. Its View menu adds window split, the view modes and refresh.
 */
#include "raceentry/RaceMenus.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"

#include <QMenu>
#include <QMenuBar>

namespace {

void AddWindowAndHelp(CMainFrame& f, QMenuBar& bar)
{
    // The Window and Help menus are shared by both bars through this one function.
    f.AddCommands(bar.addMenu("&Window"), {Cmd::WindowCascade, Cmd::WindowTile, Cmd::WindowArrange});
    f.AddCommands(bar.addMenu("&Help"), {Cmd::HelpFinder, 0, Cmd::AppAbout});
}

void BuildRaceMenu(CMainFrame& f, QMenuBar& bar)
{
    // The 0 and -1 entries are passed through to CMainFrame::AddCommands, which decides what they
    // show.
    f.AddCommands(bar.addMenu("&File"), {Cmd::RaceProperties, Cmd::FileSave, Cmd::SendRace, 0, Cmd::RaceDone,
                                         Cmd::RaceCancel, 0, -1, 0, Cmd::AppExit});
    f.AddCommands(bar.addMenu("&Record"), {Cmd::RegistrationChange, Cmd::FleetCheckin, Cmd::FleetStart, Cmd::BoatFinish,
                                           0, Cmd::RecordFirst, Cmd::RecordPrevious, Cmd::RecordNext, Cmd::RecordLast,
                                           0, Cmd::RaceFind, Cmd::RaceFindNext, 0, Cmd::RaceCompute});
    f.AddCommands(bar.addMenu("&View"), {Cmd::ViewToolbar, Cmd::ViewStatusBar});
    AddWindowAndHelp(f, bar);
}

// The status display shares the race menus; what it does not handle shows disabled.
void BuildStatusMenu(CMainFrame& f, QMenuBar& bar)
{
    f.AddCommands(bar.addMenu("&File"), {Cmd::RaceProperties, Cmd::FileSave, Cmd::SendRace, 0, Cmd::RaceDone,
                                         Cmd::RaceCancel, 0, -1, 0, Cmd::AppExit});
    f.AddCommands(bar.addMenu("&Record"), {Cmd::RegistrationChange, Cmd::FleetCheckin, Cmd::FleetStart, Cmd::BoatFinish,
                                           0, Cmd::RecordFirst, Cmd::RecordPrevious, Cmd::RecordNext, Cmd::RecordLast});
    f.AddCommands(bar.addMenu("&View"), {Cmd::ViewToolbar, Cmd::ViewStatusBar, Cmd::WindowSplit, 0, Cmd::ViewSmallIcons,
                                         Cmd::ViewList, Cmd::ViewDetails, Cmd::ViewLineUp, 0, Cmd::RefreshStatus});
    AddWindowAndHelp(f, bar);
}

}  // namespace

void RegisterRaceMenus()
{
    // Each menu id is paired with its builder; the main frame calls the builder with itself and
    // the bar to fill.
    CMainFrame::RegisterMenu(Cmd::RaceMenu, BuildRaceMenu);
    CMainFrame::RegisterMenu(Cmd::StatusMenu, BuildStatusMenu);
}
