// The menu bars of the main frame (128, no document open) and of the event window (151).

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/MainMenus.h"

#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The Window menu keeps its three arrangement commands at the top. Each time it is about to open,
// everything after them is rebuilt from the MDI area's current sub-windows, so the list never goes
// stale.
void AddWindowMenu(CMainFrame& frame, QMenuBar& bar)
{
    QMenu* window = bar.addMenu("&Window");
    frame.AddCommands(window, {Cmd::WindowCascade, Cmd::WindowTile, Cmd::WindowArrange});
    QObject::connect(window, &QMenu::aboutToShow, window, [&frame, window] {
        // The list of open windows after the arrangement commands.
        const QList<QAction*> actions = window->actions();
        // Index 3 skips the three arrangement commands. The old separator and window entries are
        // removed and deleted, so they don't pile up across openings. If the fixed commands above
        // change in number, this index must change with them.
        for (int i = 3; i < actions.size(); ++i) {
            window->removeAction(actions[i]);
            delete actions[i];
        }
        const QList<QMdiSubWindow*> windows = frame.MdiArea()->subWindowList();
        if (!windows.isEmpty()) window->addSeparator();
        for (int i = 0; i < windows.size(); ++i) {
            QMdiSubWindow* w = windows[i];
            // Numbered from 1 with the digit as its mnemonic: the second window, titled "Race 3",
            // becomes "&2 Race 3".
            QAction* a = window->addAction(QString("&%1 %2").arg(i + 1).arg(w->windowTitle()));
            a->setCheckable(true);
            a->setChecked(w == frame.MdiArea()->activeSubWindow());
            // With the sub-window as the connection's context, the connection is dropped if that
            // window is destroyed before the entry is triggered.
            QObject::connect(a, &QAction::triggered, w, [&frame, w] { frame.MdiArea()->setActiveSubWindow(w); });
        }
    });
}

// The bar shown while no document view is active. It has no Window menu.
void BuildMainMenu(CMainFrame& f, QMenuBar& bar)
{
    f.AddCommands(bar.addMenu("&File"),
                  {Cmd::FileNew, Cmd::CopyToNew, Cmd::FileOpen, 0, Cmd::FilePrintSetup, 0, -1, 0, Cmd::AppExit});
    f.AddCommands(bar.addMenu("&Edit"), {Cmd::EditUndo, 0, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste});
    f.AddCommands(bar.addMenu("&View"), {Cmd::ViewToolbar, Cmd::ViewStatusBar});
    f.AddCommands(bar.addMenu("&Help"), {Cmd::HelpFinder, 0, Cmd::AppAbout});
}

// The event window's bar. Its Edit and Help menus repeat the main bar's, and it is the only bar
// with the dynamic Window menu.
void BuildEventMenu(CMainFrame& f, QMenuBar& bar)
{
    f.AddCommands(bar.addMenu("&File"), {Cmd::FileNew, Cmd::CopyToNew, Cmd::FileOpen, Cmd::FileClose, Cmd::FileSave,
                                         Cmd::FileSaveAs, 0, Cmd::FilePrintSetup, 0, Cmd::FileSendMail,
                                         Cmd::SendFleetReport, Cmd::Publish, 0, -1, 0, Cmd::AppExit});
    f.AddCommands(bar.addMenu("&Edit"), {Cmd::EditUndo, 0, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste});
    f.AddCommands(bar.addMenu("E&vent"),
                  {Cmd::EventProperties, Cmd::ReportEventProperties, Cmd::ReportPortsmouth, Cmd::StatusReport,
                   Cmd::CustomReport, 0, Cmd::AddFleet, Cmd::DeleteFleet, Cmd::FleetListManager});
    f.AddCommands(bar.addMenu("F&leets"),
                  {Cmd::SetAllActive, Cmd::SelectOneActive, 0, Cmd::FleetProperties, Cmd::ReportFleetProperties});
    f.AddCommands(bar.addMenu("Re&gistration"),
                  {Cmd::EditRegistration, Cmd::ImportRegistration, Cmd::SortRegistration, 0, Cmd::RegistrationByFleet,
                   Cmd::TotalRegistration, Cmd::CustomRegistration, 0, Cmd::CheckInByFleet, Cmd::TotalCheckIn, 0,
                   Cmd::UserDataByFleet, Cmd::TotalUserData});
    f.AddCommands(bar.addMenu("&Race"),
                  {Cmd::EditRace, Cmd::RaceStatusView, 0, Cmd::RaceSummary, Cmd::RaceByFleet, Cmd::RaceTopFinishers,
                   Cmd::RaceCombined, Cmd::RaceCustom, 0, Cmd::ScoreSubSeries});
    f.AddCommands(bar.addMenu("&Series"),
                  {Cmd::ScoreOneFleet, Cmd::ScoreActiveFleets, Cmd::ScoreTop, Cmd::StartsMessages, 0, Cmd::GroupReport,
                   Cmd::GroupAllReport, Cmd::FromReport, Cmd::FromAllReport, 0, Cmd::IndexPage, Cmd::SeriesCombined,
                   Cmd::SeriesCustom});
    f.AddCommands(bar.addMenu("&View"),
                  {Cmd::ViewToolbar, Cmd::ViewStatusBar, 0, Cmd::RaceTitle, Cmd::StatusColors, 0, Cmd::ReportView});
    // Placed between View and Help. It goes through AddWindowMenu because its list of windows
    // changes at run time.
    AddWindowMenu(f, bar);
    f.AddCommands(bar.addMenu("&Help"), {Cmd::HelpFinder, 0, Cmd::AppAbout});
}

}  // namespace

// The registrations are static calls on CMainFrame, keyed by the menu ids, so one call serves
// every frame and the same id names both a bar's menu builder and its toolbar.
void RegisterStandardMenus()
{
    CMainFrame::RegisterMenu(Cmd::MainMenu, BuildMainMenu);
    CMainFrame::RegisterMenu(Cmd::EventMenu, BuildEventMenu);
    // ToolIcons::ForCommand draws a picture for each id in these two toolbars. A new id added here
    // needs a case there too, or ForCommand gives it a null icon.
    CMainFrame::RegisterToolbar(Cmd::MainMenu, {Cmd::FileNew, Cmd::CopyToNew, Cmd::FileOpen, 0, Cmd::HelpFinder,
                                                Cmd::ContextHelp, Cmd::AppAbout});
    CMainFrame::RegisterToolbar(
        Cmd::EventMenu, {Cmd::FileSave, Cmd::EditRegistration, Cmd::ImportRegistration, Cmd::SortRegistration,
                         Cmd::RegistrationByFleet, Cmd::CheckInByFleet, Cmd::ScoreActiveFleets, Cmd::ReportView, 0,
                         Cmd::HelpFinder, Cmd::ContextHelp, Cmd::AppAbout});
}
