/*
 * Connects three event-window commands to the property sheets: the event's sheet (slot 0), the
 * sheets of the fleets picked in select_fleet, and the sheet of the view's selected fleet. Each
 * ends in RunSheets, which runs each slot's sheet in edit mode. If at least one sheet is
 * confirmed, RunSheets marks the document modified, updates its views and relays out the view.
 */
#include "setup/PropertyCommands.h"

#include "app/CommandIds.h"
#include "event/CWendaxDoc.h"
#include "event/FleetActivation.h"
#include "event/FleetChoice.h"
#include "eventwindow/CWendaxView.h"
#include "eventwindow/EventCommandTable.h"
#include "platform/DialogScript.h"
#include "setup/PropertySheets.h"
#include "setup/select_fleet.h"

#include <vector>

namespace {

// Runs the sheets of `fleets` one after another; a confirmed one marks the event modified.
void RunSheets(CWendaxView& view, const std::vector<int>& fleets)
{
    CWendaxDoc* doc = view.GetDocument();
    if (!doc) return;
    bool changed = false;
    for (int slot : fleets)
        if (RunPropertySheet(*doc, slot, SheetMode::Edit)) changed = true;
    // When every sheet is cancelled, the document is left untouched.
    if (!changed) return;
    doc->SetModified(true);
    doc->UpdateAllViews(0);
    view.Relayout();
}

// The defined fleets, the active ones in upper case; "All Available Fleets" ticked.
void OnFleetProperties(CWendaxView& view)
{
    CWendaxDoc* doc = view.GetDocument();
    if (!doc) return;
    std::string avail = EmptyFleetAvailability();
    for (int slot = 1; slot <= 26; ++slot) {
        if (!IsFleetDefined(*doc, slot)) continue;
        const char letter = CWendaxDoc::SlotLetter(slot);
        const bool active = doc->control[slot].flags & kSlotActive;
        // Adding 32 turns an ASCII capital into its lower-case form, which marks an inactive
        // fleet.
        SetFleetAvailable(avail, slot, active ? letter : static_cast<char>(letter + 32));
    }
    select_fleet dlg(&view);
    dlg.SetAvailability(avail);
    dlg.SetAllAvailable(true);
    if (DialogScript::Run(dlg) != QDialog::Accepted) return;
    std::vector<int> fleets;
    // "All" runs every defined active fleet and skips the inactive ones shown in lower case.
    if (dlg.AllChosen()) {
        for (int slot = 1; slot <= 26; ++slot)
            if (IsFleetDefined(*doc, slot) && (doc->control[slot].flags & kSlotActive)) fleets.push_back(slot);
    } else if (const int slot = CWendaxDoc::SlotIndex(dlg.Letter()); slot >= 1) {
        fleets.push_back(slot);
    }
    RunSheets(view, fleets);
}

}  // namespace

void ConnectPropertyCommands()
{
    using T = EventCommandTable;
    T::Connect(Cmd::EventProperties, [](CWendaxView& v) { RunSheets(v, {0}); });
    T::Connect(Cmd::FleetProperties, OnFleetProperties);
    T::Connect(Cmd::FleetPropertiesSel, [](CWendaxView& v) {
        // Only fleet slots 1 to 26 open a sheet; the event slot 0 or any other selection opens
        // none.
        if (v.SelectedFleet() >= 1 && v.SelectedFleet() <= 26) RunSheets(v, {v.SelectedFleet()});
    });
}
