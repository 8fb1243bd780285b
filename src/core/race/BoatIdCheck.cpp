#include "race/BoatIdCheck.h"

#include "platform/Prompter.h"
#include "records/SRtable.h"

IdCheck CheckBoatId(BoatIdState& s, SRtable& table, bool startAllowed, int idField, int fleetsField,
                    DialogCheck* problem)
{
    if (problem) problem->reset();
    if (s.haveChecked && s.id == s.checkedId) return IdCheck::Pass;
    if (startAllowed && s.id == "START") return IdCheck::Start;
    if (s.id.empty()) return IdCheck::Pass;
    const int n = table.CollectFleets(s.id.c_str());
    if (n > 0) {
        s.fleetChoices.clear();
        for (int i = 0; i < n; ++i) s.fleetChoices.push_back(table.Fleets().GetStr(i));
        s.checkedId = s.id;
        s.haveChecked = true;
        if (n == 1) {
            s.fleets = s.fleetChoices[0];
            return IdCheck::Pass;
        }
        // Several fleets: the user picks one from the list, then OK passes (the id is
        // remembered).
        Beep(BeepKind::Warning);
        if (problem) *problem = Refuse(fleetsField, "");
        return IdCheck::Fail;
    }
    Message m;
    m.text = "Boat Id '" + s.id + "' is NOT registered in any active class" + "\nAbort - Stop recording finishes or" +
             "\nIgnore - Accept this Boat Id ?";
    m.buttons = MsgButtons::AbortRetryIgnore;
    m.icon = MsgIcon::Error;
    m.defaultButton = 1;
    switch (CurrentPrompter().Show(m)) {
    case MsgAnswer::Abort: return IdCheck::Abort;
    case MsgAnswer::Ignore:
        s.checkedId = s.id;
        s.haveChecked = true;
        s.fleetChoices.clear();
        return IdCheck::Pass;
    default:
        if (problem) *problem = Refuse(idField, "");
        return IdCheck::Fail;
    }
}
