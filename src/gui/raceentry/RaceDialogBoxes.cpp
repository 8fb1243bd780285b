/*
 * Runs each race record dialog modally through DialogScript::Run for the core RaceDialogs
 * interface. Each method builds its dialog on the stack, fills it from the given state and runs
 * it. Only on acceptance does it copy the dialog's Result back into that state; on any other end
 * the caller's state is left untouched.
 */
#include "raceentry/RaceDialogBoxes.h"

#include "platform/DialogScript.h"
#include "raceentry/ChangeDialog.h"
#include "raceentry/CheckinDialog.h"
#include "raceentry/FinishDialog.h"
#include "raceentry/RacePropertiesDialog.h"
#include "raceentry/StartDialog.h"
#include "registration/FindDialog.h"
#include "setup/select_fleet.h"

DialogEnd RaceDialogBoxes::Finish(FinishDialogState& s, SRtable& ids)
{
    FinishDialog d(ids, m_parent);
    d.Fill(s);
    const int result = DialogScript::Run(d);
    if (result == QDialog::Accepted) {
        s = d.Result();
        return DialogEnd::Ok;
    }
    // The finish dialog's own result code becomes DialogEnd::Start; any other non-accepted result
    // counts as Cancel.
    if (result == FinishDialog::kStartResult) return DialogEnd::Start;
    return DialogEnd::Cancel;
}

bool RaceDialogBoxes::Start(StartDialogState& s)
{
    StartDialog d(m_parent);
    d.Fill(s);
    if (DialogScript::Run(d) != QDialog::Accepted) return false;
    s = d.Result();
    return true;
}

bool RaceDialogBoxes::Change(ChangeDialogState& s, SRtable& ids, const SRtable& registrations)
{
    ChangeDialog d(ids, registrations, m_parent);
    d.Fill(s);
    if (DialogScript::Run(d) != QDialog::Accepted) return false;
    s = d.Result();
    return true;
}

bool RaceDialogBoxes::Checkin(CheckinDialogState& s)
{
    CheckinDialog d(m_parent);
    d.Fill(s);
    if (DialogScript::Run(d) != QDialog::Accepted) return false;
    s = d.Result();
    return true;
}

bool RaceDialogBoxes::Properties(RacePropertiesState& s)
{
    RacePropertiesDialog d(m_parent);
    d.Fill(s);
    if (DialogScript::Run(d) != QDialog::Accepted) return false;
    s = d.Result();
    return true;
}

bool RaceDialogBoxes::Find(FindDialogState& s)
{
    FindDialog d(m_parent);
    d.Fill(s);
    if (DialogScript::Run(d) != QDialog::Accepted) return false;
    s = d.Result();
    return true;
}

// Returns the chosen fleet as a number, counting from 1 for 'A', or 0 when cancelled.
int RaceDialogBoxes::ChooseFleet(const std::string& availability)
{
    select_fleet d(m_parent);
    d.SetAvailability(availability);
    if (DialogScript::Run(d) != QDialog::Accepted) return 0;
    const char letter = d.Letter();
    // '@' comes just before 'A', so 'A' gives 1 and 'C' gives 3; a letter outside A to Z gives 0.
    return letter >= 'A' && letter <= 'Z' ? letter - '@' : 0;
}
