// The event window's commands: the enabling rules, the context menu's submenus and
// the commands the window does itself.

#include "eventwindow/CWendaxView.h"
#include "app/CommandIds.h"
#include "eventwindow/EventCommandTable.h"
#include "setup/PropertySheets.h"
#include "docview/DocManager.h"
#include "event/CWendaxDoc.h"
#include "event/EventSetup.h"
#include "event/FleetActivation.h"
#include "event/FleetChoice.h"
#include "platform/DialogScript.h"
#include "platform/Prompter.h"
#include "raceentry/RaceNumber.h"
#include "setup/fleetListMan.h"
#include "setup/select_fleet.h"

#include <QWidget>

using namespace EventLayout;

namespace {

// Commands of the event menu that the application handles itself.
bool IsApplicationCommand(int id) { return id == Cmd::ReportView || id == Cmd::FilePrintSetup; }

// Builds the fleet dialog's availability string with only the defined slots 1 to 26 offered, each
// under its letter. Delete Fleet and Select 1 Active use it, while Add Fleet builds the opposite
// set inline.
std::string DefinedFleets(const CWendaxDoc& doc)
{
    std::string avail = EmptyFleetAvailability();
    for (int slot = 1; slot <= 26; ++slot)
        if (IsFleetDefined(doc, slot)) SetFleetAvailable(avail, slot, CWendaxDoc::SlotLetter(slot));
    return avail;
}

// Runs the fleet selection dialog; the chosen slot, or 0 on Cancel.
int ChooseFleet(QWidget* parent, const std::string& availability, int preset = 0)
{
    select_fleet dlg(parent);
    dlg.SetAvailability(availability);
    // A preset outside 1 to 26, such as the default 0, leaves the dialog's letter unset.
    if (preset >= 1 && preset <= 26) dlg.SetLetter(CWendaxDoc::SlotLetter(preset));
    if (DialogScript::Run(dlg) != QDialog::Accepted) return 0;
    // The chosen letter is turned back into a slot number, and every caller treats a result below
    // 1 as Cancel.
    return CWendaxDoc::SlotIndex(dlg.Letter());
}

}  // namespace

// Picks the context submenu's command ids by the area that was hit. Area::General and any value
// outside the switch fall through to the general list, and each list is built once, on first call,
// and returned by reference.
const std::vector<int>& CWendaxView::ContextCommands(Area area)
{
    static const std::vector<int> list = {Cmd::ActivateList,
                                          Cmd::DeactivateList,
                                          0,
                                          Cmd::RegistrationByFleetList,
                                          Cmd::CheckInByFleetList,
                                          Cmd::UserDataByFleetList,
                                          0,
                                          Cmd::RaceCombinedList,
                                          Cmd::SeriesCombinedList,
                                          0,
                                          Cmd::FleetListManager};
    static const std::vector<int> fleet = {Cmd::OnlyThisActive,
                                           Cmd::FleetPropertiesSel,
                                           Cmd::EditRegistrationSel,
                                           0,
                                           Cmd::SeriesScoreSel,
                                           Cmd::SubSeriesScoreSel,
                                           0,
                                           Cmd::SendReports};
    static const std::vector<int> race = {
        Cmd::EditRaceSel,         Cmd::RaceStatusViewSel, 0, Cmd::RaceSummarySel,   Cmd::RaceByFleetSel,
        Cmd::RaceTopFinishersSel, Cmd::RaceCustomSel,     0, Cmd::ScoreSubSeriesSel};
    static const std::vector<int> general = {Cmd::AddFleet,        Cmd::EventProperties,  Cmd::ReportEventProperties, 0,
                                             Cmd::SetAllActive,    Cmd::SortRegistration, Cmd::TotalRegistration,     0,
                                             Cmd::FleetListManager};
    switch (area) {
    case Area::List: return list;
    case Area::Fleet: return fleet;
    case Area::Race: return race;
    case Area::General: break;
    }
    return general;
}

// Gives the submenu caption by area, with the same fall-through to "General" as ContextCommands.
const char* CWendaxView::ContextTitle(Area area)
{
    switch (area) {
    case Area::List: return "Sel List";
    case Area::Fleet: return "Sel Class";
    case Area::Race: return "Sel Race";
    case Area::General: break;
    }
    return "General";
}

// Evaluates one EnableRule against the document and the current selection. With no document every
// rule, even Always, gives false, and a value outside the enum also gives false.
bool CWendaxView::RuleHolds(int rule) const
{
    const CWendaxDoc* doc = GetDocument();
    if (!doc) return false;
    switch (static_cast<EnableRule>(rule)) {
    case EnableRule::Always: return true;
    case EnableRule::Never: return false;
    case EnableRule::Modified: return doc->IsModified();
    case EnableRule::Portsmouth: return doc->portsmouth.GetCount() > 0;
    case EnableRule::SomeFleetReports:
        // Scans the slots in order and stops at the first defined fleet whose control flags carry
        // kSlotHasReports.
        for (int slot = 1; slot <= 26; ++slot)
            if (IsFleetDefined(*doc, slot) && (doc->control[slot].flags & kSlotHasReports)) return true;
        return false;
    case EnableRule::SelectedFleetReports:
        // The 1 to 26 check comes before indexing control, so a selection of 0 disables the
        // command instead of reading a slot.
        return m_selectedFleet >= 1 && m_selectedFleet <= 26 && (doc->control[m_selectedFleet].flags & kSlotHasReports);
    case EnableRule::SelectedFleetDefined: return IsFleetDefined(*doc, m_selectedFleet);
    case EnableRule::ExtendedScoring: return doc->ExtendedScoring();
    case EnableRule::ReportPages: return !doc->reportPages.IsEmpty();
    }
    return false;
}

// Returns false for ids outside the table and for the two application commands, so the caller
// passes them on. A table command is enabled only when a handler is connected and its rule holds,
// so a Never command stays disabled even if something is connected to it.
bool CWendaxView::OnUpdateCommand(int id, CmdUI& ui)
{
    if (id >= Cmd::DisplaySwitch2 && id <= Cmd::DisplaySwitch4) {
        ui.enabled = true;
        ui.checkable = true;
        ui.checked = m_switches[id - Cmd::RaceTitle] == 'T';
        return true;
    }
    const EventCommand* c = EventCommandTable::Find(id);
    if (!c || IsApplicationCommand(id)) return false;
    ui.enabled = EventCommandTable::HandlerOf(id) && RuleHolds(static_cast<int>(c->rule));
    if (c->checkMark) {
        ui.checkable = true;
        ui.checked = m_switches[id - Cmd::RaceTitle] == 'T';
    }
    return true;
}

bool CWendaxView::OnCommand(int id)
{
    if (id >= Cmd::DisplaySwitch2 && id <= Cmd::DisplaySwitch4) {
        ToggleSwitch(id - Cmd::RaceTitle);
        return true;
    }
    const EventCommand* c = EventCommandTable::Find(id);
    if (!c || IsApplicationCommand(id)) return false;
    CmdUI ui;
    OnUpdateCommand(id, ui);
    // The same enable test as the menu item runs again here. A disabled command still reports
    // handled, so it is not passed on to another handler.
    if (!ui.enabled) return true;
    // Commands marked askRace first ask for the race, and Cancel drops the command but still
    // reports it handled.
    if (c->askRace && !AskRaceNumber()) return true;
    // Keep the window alive through commands that may close documents.
    const EventCommandTable::Handler handler = *EventCommandTable::HandlerOf(id);
    handler(*this);
    return true;
}

// The dialog is preset from the current selected race. Only OK changes m_selectedRace, so after
// Cancel the earlier selection stands.
bool CWendaxView::AskRaceNumber()
{
    RaceNumber dlg(this);
    dlg.Fill(RaceNumberChoice::Load(m_selectedRace));
    if (DialogScript::Run(dlg) != QDialog::Accepted) return false;
    m_selectedRace = dlg.Result().race;
    return true;
}

void CWendaxView::ToggleSwitch(int index)
{
    // An index outside the switch string is ignored.
    if (index < 0 || index >= m_switches.size()) return;
    m_switches[index] = m_switches[index] == 'T' ? 'F' : 'T';
    // The canvas is repainted so the flipped switch shows.
    m_canvas->update();
}

// Both setups run the settings sheet in new-event mode for slot 0. A new event then goes straight
// into the Add Fleet loop and returns true even when no fleet is added there.
bool CWendaxView::NewEventSetup()
{
    CWendaxDoc* doc = GetDocument();
    if (!RunPropertySheet(*doc, 0, SheetMode::NewEvent)) return false;
    FinishNewEvent(*doc);
    doc->UpdateAllViews(0);
    OnAddFleet();
    return true;
}

bool CWendaxView::CopiedEventSetup()
{
    CWendaxDoc* doc = GetDocument();
    if (!RunPropertySheet(*doc, 0, SheetMode::NewEvent)) return false;
    FinishCopiedEvent(*doc);
    doc->UpdateAllViews(0);
    return true;
}

void CWendaxView::OnAddFleet()
{
    CWendaxDoc* doc = GetDocument();
    for (;;) {
        // Each pass rebuilds the offered slots from the undefined ones, so a fleet defined in an
        // earlier pass is no longer offered.
        std::string avail = EmptyFleetAvailability();
        for (int slot = 1; slot <= 26; ++slot)
            if (!IsFleetDefined(*doc, slot)) SetFleetAvailable(avail, slot, CWendaxDoc::SlotLetter(slot));
        const int slot = ChooseFleet(this, avail);
        if (slot < 1) break;
        // Cancelling the fleet's property sheet defines nothing, but the loop still asks whether
        // to add another.
        if (RunPropertySheet(*doc, slot, SheetMode::NewFleet)) {
            DefineFleet(*doc, slot);
            doc->SetModified(true);
            doc->UpdateAllViews(0);
        }
        // Only Yes goes round again; No and Cancel both end the loop.
        if (ShowMessage("Add another Class?", MsgButtons::YesNoCancel) != MsgAnswer::Yes) break;
    }
    // The relayout runs once, after the loop, so the buttons of every fleet added appear.
    Relayout();
    m_canvas->update();
}

void CWendaxView::OnDeleteFleet()
{
    CWendaxDoc* doc = GetDocument();
    const int slot = ChooseFleet(this, DefinedFleets(*doc));
    if (slot < 1) return;
    if (ShowMessage(DeleteFleetQuestion(*doc, slot), MsgButtons::YesNo, MsgIcon::None, 1) != MsgAnswer::Yes) return;
    bool removeBoats = false;
    // The boats question appears only when the fleet has boats. Cancel aborts the whole delete,
    // Yes removes the boats with the fleet, and No keeps them.
    if (FleetHasBoats(*doc, slot)) {
        const MsgAnswer a = ShowMessage(DeleteBoatsQuestion(*doc, slot), MsgButtons::YesNoCancel, MsgIcon::None, 1);
        if (a == MsgAnswer::Cancel) return;
        removeBoats = a == MsgAnswer::Yes;
    }
    DeleteFleet(*doc, slot, removeBoats);
    doc->UpdateAllViews(0);
    // Removing boats changes the registrations, so that signal is sent instead of the plain
    // active-fleet one.
    if (removeBoats) emit RegistrationsChanged();
    else emit ActiveFleetsChanged();
}

void CWendaxView::OnSetAllActive()
{
    SetAllActive(*GetDocument());
    AfterActiveFleetsChange();
}

void CWendaxView::OnSelectOneActive()
{
    CWendaxDoc* doc = GetDocument();
    // The dialog is preset to the selected fleet, and the chosen slot becomes the selection before
    // it is made the only active fleet.
    const int slot = ChooseFleet(this, DefinedFleets(*doc), m_selectedFleet);
    if (slot < 1) return;
    m_selectedFleet = slot;
    OnlyThisActive(*doc, slot);
    AfterActiveFleetsChange();
}

void CWendaxView::OnOnlyThisActive()
{
    // Uses the fleet set by the context menu click; the table enables this command only when that
    // fleet is defined.
    OnlyThisActive(*GetDocument(), m_selectedFleet);
    AfterActiveFleetsChange();
}

void CWendaxView::OnActivateList()
{
    // Works on the list set by the context menu click.
    ActivateList(*GetDocument(), m_selectedList);
    AfterActiveFleetsChange();
}

void CWendaxView::OnDeactivateList()
{
    DeactivateList(*GetDocument(), m_selectedList);
    AfterActiveFleetsChange();
}

// Connects the work of this window's own commands into the shared table, and Connect replaces any
// earlier handler for the same id.
void CWendaxView::ConnectBuiltinCommands()
{
    using T = EventCommandTable;
    T::Connect(Cmd::FileSave, [](CWendaxView& v) { emit v.SaveRequested(); });
    T::Connect(Cmd::AddFleet, [](CWendaxView& v) { v.OnAddFleet(); });
    T::Connect(Cmd::DeleteFleet, [](CWendaxView& v) { v.OnDeleteFleet(); });
    T::Connect(Cmd::SetAllActive, [](CWendaxView& v) { v.OnSetAllActive(); });
    T::Connect(Cmd::SelectOneActive, [](CWendaxView& v) { v.OnSelectOneActive(); });
    T::Connect(Cmd::OnlyThisActive, [](CWendaxView& v) { v.OnOnlyThisActive(); });
    T::Connect(Cmd::ActivateList, [](CWendaxView& v) { v.OnActivateList(); });
    T::Connect(Cmd::DeactivateList, [](CWendaxView& v) { v.OnDeactivateList(); });
    T::Connect(Cmd::FleetListManager, [](CWendaxView& v) {
        // The window redraws from the saved lists, making its list buttons anew.
        CWendaxDoc* doc = v.GetDocument();
        // Nothing is marked modified when there is no document or the manager returns false.
        if (!doc || !RunFleetListManager(*doc, &v)) return;
        doc->SetModified(true);
        doc->UpdateAllViews(0);
    });
    T::Connect(Cmd::RaceTitle, [](CWendaxView& v) { v.ToggleSwitch(0); });
    T::Connect(Cmd::StatusColors, [](CWendaxView& v) { v.ToggleSwitch(1); });
    // The menu and context versions share one handler. The menu version has askRace set, so
    // AskRaceNumber has already set the selected race, while the context version uses the race
    // chosen by the click. A race of 0 or less sends nothing.
    auto entry = [](CWendaxView& v) {
        if (v.SelectedRace() > 0) emit v.RaceEntryRequested(v.SelectedRace());
    };
    auto status = [](CWendaxView& v) {
        if (v.SelectedRace() > 0) emit v.RaceStatusRequested(v.SelectedRace());
    };
    T::Connect(Cmd::EditRace, entry);
    T::Connect(Cmd::EditRaceSel, entry);
    T::Connect(Cmd::RaceStatusView, status);
    T::Connect(Cmd::RaceStatusViewSel, status);
}
