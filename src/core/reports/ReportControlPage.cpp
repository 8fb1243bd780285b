/*
 * Loads, edits, resets and saves the Report Control page's state for the event (slot 0) or a fleet
 * slot. Load fills the four option strings in kKinds order, Edited and Reset change the state, and
 * Save writes it back into the slot's flags and report control record.
 */
#include "reports/ReportControlPage.h"

#include "event/CWendaxDoc.h"
#include "reports/reportOptions.h"

namespace ReportControlPage {

namespace {

std::string Text(const char* s) { return std::string(s ? s : "").substr(0, kOptionRoom); }

}  // namespace

State Load(const CWendaxDoc& doc, int slot)
{
    State s;
    s.fleet = slot != 0;
    s.useDefault = s.fleet && !(doc.control[slot].flags & kSlotOwnReport);
    for (int k = 0; k < 4; ++k) {
        s.options[k] = Text(reportOptions(doc, kKinds[k], slot));
        // A fleet resets to the event's strings and the event to the built-in defaults; every
        // string is cut to kOptionRoom characters.
        s.reset[k] = s.fleet ? Text(reportOptions(doc, kKinds[k], 0)) : Text(DefaultReportOptions(kKinds[k]));
    }
    return s;
}

void Edited(State& state)
{
    if (state.fleet) state.useDefault = false;
}

void Reset(State& state, int k)
{
    if (k < 0 || k > 3 || state.reset[k].empty()) return;
    state.options[k] = state.reset[k];
}

void Save(CWendaxDoc& doc, int slot, const State& state)
{
    evtControl& c = doc.control[slot];
    if (state.fleet && state.useDefault) {
        c.flags &= ~kSlotOwnReport;
        return;
    }
    c.flags |= kSlotOwnReport;
    if (!c.reportControl) c.reportControl = std::make_unique<SRecord>();
    for (int k = 0; k < 4; ++k) c.reportControl->Set(k, state.options[k].substr(0, kOptionRoom));
}

}  // namespace ReportControlPage
