// The menu bars of the main frame (128, no document open) and of the event window
// (151), and the captions, prompts and keys of the commands outside the event table.

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/MainMenus.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const std::map<int, CommandText>& AppTexts()
{
    static const std::map<int, CommandText> texts = {
        {Cmd::FileNew, {"&New\tCtrl+N", "Create a new document"}},
        {Cmd::CopyToNew, {"&Copy to New", "Create a new event with the settings of another event"}},
        {Cmd::FileOpen, {"&Open...\tCtrl+O", "Open an existing document"}},
        {Cmd::FileClose, {"&Close", "Close the active document"}},
        {Cmd::FileSaveAs, {"Save &As...", "Save the active document with a new name"}},
        {Cmd::FilePrintSetup, {"P&rint Setup...", "Change the printer and printing options"}},
        {Cmd::AppExit, {"E&xit", "Quit the application; prompts to save documents"}},
        {Cmd::EditUndo, {"&Undo\tCtrl+Z", "Undo the last action"}},
        {Cmd::EditCut, {"Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard"}},
        {Cmd::EditCopy, {"&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard"}},
        {Cmd::EditPaste, {"&Paste\tCtrl+V", "Insert Clipboard contents"}},
        {Cmd::ViewToolbar, {"&Toolbar", "Show or hide the toolbar"}},
        {Cmd::ViewStatusBar, {"&Status Bar", "Show or hide the status bar"}},
        {Cmd::WindowCascade, {"&Cascade", "Arrange windows so they overlap"}},
        {Cmd::WindowTile, {"Til&e", "Arrange windows as non-overlapping tiles"}},
        {Cmd::WindowArrange, {"&Arrange Icons", "Arrange icons at the bottom of the window"}},
        {Cmd::HelpFinder, {"&Help Topics", "List Help topics"}},
        {Cmd::ContextHelp, {"&What's This?", "Display help for clicked on buttons, menus and windows"}},
        {Cmd::AppAbout, {"&About wendax...", "Display program information, version number and copyright"}},
        {Cmd::ReportView, {"&Report View", "Show the Report View Wndow"}},
    };
    return texts;
}

const std::map<int, std::vector<QKeySequence>>& Keys()
{
    static const std::map<int, std::vector<QKeySequence>> keys = {
        {Cmd::FileNew, {QKeySequence("Ctrl+N")}},
        {Cmd::FileOpen, {QKeySequence("Ctrl+O")}},
        {Cmd::FileSave, {QKeySequence("Ctrl+S")}},
        {Cmd::FileMru1, {QKeySequence("Alt+1")}},
        {Cmd::FileMru1 + 1, {QKeySequence("Alt+2")}},
        {Cmd::EditUndo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {Cmd::EditCut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {Cmd::EditCopy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {Cmd::EditPaste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {Cmd::HelpFinder, {QKeySequence("F1")}},
        {Cmd::ContextHelp, {QKeySequence("Shift+F1")}},
    };
    return keys;
}

void AddWindowMenu(CMainFrame& frame, QMenuBar& bar)
{
    QMenu* window = bar.addMenu("&Window");
    frame.AddCommands(window, {Cmd::WindowCascade, Cmd::WindowTile, Cmd::WindowArrange});
    QObject::connect(window, &QMenu::aboutToShow, window, [&frame, window] {
        // The list of open windows after the arrangement commands.
        const QList<QAction*> actions = window->actions();
        for (int i = 3; i < actions.size(); ++i) {
            window->removeAction(actions[i]);
            delete actions[i];
        }
        const QList<QMdiSubWindow*> windows = frame.MdiArea()->subWindowList();
        if (!windows.isEmpty()) window->addSeparator();
        for (int i = 0; i < windows.size(); ++i) {
            QMdiSubWindow* w = windows[i];
            QAction* a = window->addAction(QString("&%1 %2").arg(i + 1).arg(w->windowTitle()));
            a->setCheckable(true);
            a->setChecked(w == frame.MdiArea()->activeSubWindow());
            QObject::connect(a, &QAction::triggered, w, [&frame, w] { frame.MdiArea()->setActiveSubWindow(w); });
        }
    });
}

void BuildMainMenu(CMainFrame& f, QMenuBar& bar)
{
    f.AddCommands(bar.addMenu("&File"),
                  {Cmd::FileNew, Cmd::CopyToNew, Cmd::FileOpen, 0, Cmd::FilePrintSetup, 0, -1, 0, Cmd::AppExit});
    f.AddCommands(bar.addMenu("&Edit"), {Cmd::EditUndo, 0, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste});
    f.AddCommands(bar.addMenu("&View"), {Cmd::ViewToolbar, Cmd::ViewStatusBar});
    f.AddCommands(bar.addMenu("&Help"), {Cmd::HelpFinder, 0, Cmd::AppAbout});
}

void BuildEventMenu(CMainFrame& f, QMenuBar& bar)
{
    f.AddCommands(bar.addMenu("&File"),
                  {Cmd::FileNew, Cmd::CopyToNew, Cmd::FileOpen, Cmd::FileClose, Cmd::FileSave, Cmd::FileSaveAs, 0,
                   Cmd::FilePrintSetup, 0, Cmd::FileSendMail, Cmd::SendFleetReport, 0, -1, 0, Cmd::AppExit});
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
    AddWindowMenu(f, bar);
    f.AddCommands(bar.addMenu("&Help"), {Cmd::HelpFinder, 0, Cmd::AppAbout});
}

}  // namespace

const CommandText* FindAppCommandText(int id)
{
    auto it = AppTexts().find(id);
    return it == AppTexts().end() ? nullptr : &it->second;
}

std::vector<QKeySequence> CommandKeys(int id)
{
    auto it = Keys().find(id);
    return it == Keys().end() ? std::vector<QKeySequence>() : it->second;
}

void RegisterStandardMenus()
{
    CMainFrame::RegisterMenu(Cmd::MainMenu, BuildMainMenu);
    CMainFrame::RegisterMenu(Cmd::EventMenu, BuildEventMenu);
    CMainFrame::RegisterToolbar(Cmd::MainMenu, {Cmd::FileNew, Cmd::CopyToNew, Cmd::FileOpen, 0, Cmd::HelpFinder,
                                                Cmd::ContextHelp, Cmd::AppAbout});
    CMainFrame::RegisterToolbar(
        Cmd::EventMenu, {Cmd::FileSave, Cmd::EditRegistration, Cmd::ImportRegistration, Cmd::SortRegistration,
                         Cmd::RegistrationByFleet, Cmd::CheckInByFleet, Cmd::ScoreActiveFleets, Cmd::ReportView, 0,
                         Cmd::HelpFinder, Cmd::ContextHelp, Cmd::AppAbout});
}
