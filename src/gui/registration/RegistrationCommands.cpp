/*
 * Registers the event window's four registration commands with EventCommandTable. Manage, for
 * every fleet or only the selected one, Import and Sort each run their dialog on the view's
 * document. Afterwards they emit the view's RegistrationsChanged signal and repaint it.
 */
#include "registration/RegistrationCommands.h"

#include "app/CommandIds.h"
#include "event/CWendaxDoc.h"
#include "eventwindow/CWendaxView.h"
#include "eventwindow/EventCommandTable.h"
#include "platform/DialogScript.h"
#include "registration/RegImportDialog.h"
#include "registration/RegManagerDialog.h"

namespace {

// The registrations changed: every event window redraws.
void RegistrationsChanged(CWendaxView& v)
{
    emit v.RegistrationsChanged();
    v.update();
}

void ManageRegistration(CWendaxView& v, int fleet)
{
    CWendaxDoc* doc = v.GetDocument();
    // A view without a document opens no dialog.
    if (!doc) return;
    RegManagerDialog manager(*doc, fleet, &v);
    DialogScript::Run(manager);
    RegistrationsChanged(v);
}

}  // namespace

void ConnectRegistrationCommands()
{
    using T = EventCommandTable;
    // Fleet 0 opens the manager on every active fleet.
    T::Connect(Cmd::EditRegistration, [](CWendaxView& v) { ManageRegistration(v, 0); });
    T::Connect(Cmd::EditRegistrationSel, [](CWendaxView& v) {
        // Only a selected fleet from 1 to 26 opens the manager; otherwise the command does
        // nothing.
        if (v.SelectedFleet() >= 1 && v.SelectedFleet() <= 26) ManageRegistration(v, v.SelectedFleet());
    });
    T::Connect(Cmd::ImportRegistration, [](CWendaxView& v) {
        if (CWendaxDoc* doc = v.GetDocument()) ImportRegistrationCommand(*doc, &v);
        // Runs after every import attempt, even a cancelled or empty one.
        RegistrationsChanged(v);
    });
    T::Connect(Cmd::SortRegistration, [](CWendaxView& v) {
        // The view is notified only when the sort dialog was accepted.
        if (CWendaxDoc* doc = v.GetDocument(); doc && SortRegistrationCommand(*doc, &v)) RegistrationsChanged(v);
    });
}
