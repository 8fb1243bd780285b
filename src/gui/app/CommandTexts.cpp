// The captions, prompts and keys of the commands outside the event window's command table.

#include "app/CommandTexts.h"

#include "app/CommandIds.h"

#include <map>

namespace {

// Built once, on the first call, as a function-local static, so the pointers that
// FindAppCommandText returns stay valid for the rest of the program. A caption may hold a tab
// followed by the key it shows, as in "&New\tCtrl+N". That text is only displayed. The keys that
// are really bound come from Keys(), so changing a shortcut means editing both tables.
const std::map<int, CommandText>& AppTexts()
{
    static const std::map<int, CommandText> texts = {
        {Cmd::FileNew, {"&New\tCtrl+N", "Create a new document"}},
        {Cmd::CopyToNew, {"&Copy to New", "Create a new event with the settings of another event"}},
        {Cmd::FileOpen, {"&Open...\tCtrl+O", "Open an existing document"}},
        {Cmd::FileClose, {"&Close", "Close the active document"}},
        {Cmd::FileSave, {"&Save\tCtrl+S", "Save the Current Event / Race"}},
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
        {Cmd::RaceProperties, {"Race &Properties", "Race title, date and conditions"}},
        {Cmd::RegistrationChange, {"&Registration Change", "Record a change of sail or skipper for this race"}},
        {Cmd::FleetCheckin, {"Fleet Checkin", "Check in the boats of a fleet"}},
        {Cmd::FleetStart, {"Fleet &Start", "Record the start of one or more fleets"}},
        {Cmd::BoatFinish, {"Boat &Finish", "Record boat finishes"}},
        {Cmd::SendRace, {"Send &Race...", "Send the race file as a mail attachment"}},
        {Cmd::RaceDone, {"Close - Done", "Save the race and close the window"}},
        {Cmd::RaceCancel, {"Cancel - No Change", "Close the window without saving the changes"}},
        {Cmd::RaceFind, {"&Find ...", "Find a boat in the race records"}},
        {Cmd::RaceFindNext, {"Find &Next", "Find the next record of the boat"}},
        {Cmd::RaceCompute, {"&Compute", "Compute handicaps or finishes of the active fleets"}},
        {Cmd::RefreshStatus, {"Refresh - Status", "Build the status tree again"}},
        {Cmd::ViewSmallIcons, {"S&mall Icons", "Show the list as small icons"}},
        {Cmd::ViewList, {"&List", "Show the list as a list"}},
        {Cmd::ViewDetails, {"&Details", "Show the list with its columns"}},
        {Cmd::ViewLineUp, {"Lin&e up Icons", "Arrange the icons in a grid"}},
        {Cmd::WindowSplit, {"S&plit", "Move the split between the tree and the list"}},
        {Cmd::RecordFirst, {"&First\tHome", "The first record"}},
        {Cmd::RecordPrevious, {"&Previous\tPgUp", "The previous page of records"}},
        {Cmd::RecordNext, {"&Next\tPgDn", "The next page of records"}},
        {Cmd::RecordLast, {"&Last\tEnd", "The last record"}},
    };
    return texts;
}

// The shortcuts actually bound, built once like AppTexts. An id may have several sequences: undo
// answers both Ctrl+Z and Alt+Backspace. The id one above FileMru1 gets Alt+2, so only those two
// recent-file commands have keys.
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

}  // namespace

// Null for any id without an entry here, such as FileMru1, which has keys but no caption in this
// table.
const CommandText* FindAppCommandText(int id)
{
    auto it = AppTexts().find(id);
    return it == AppTexts().end() ? nullptr : &it->second;
}

// Returns a copy, and an empty vector for an id with no keys, so callers can bind the result
// without checking for it first.
std::vector<QKeySequence> CommandKeys(int id)
{
    auto it = Keys().find(id);
    return it == Keys().end() ? std::vector<QKeySequence>() : it->second;
}
