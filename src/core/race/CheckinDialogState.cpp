/*
 * Builds and edits the check-in list of one fleet. Load turns each registration of the fleet into
 * a boat line, followed by a line for its alternate number and one for today's sail from the first
 * matching change record. The boat line's kind tells how many further lines follow it. Load then
 * checks groups from the race's stored check-in list, and appends ids it cannot place as checked
 * unknown boats. Group, SetChecked, Count and CheckedIds all depend on that grouping, so any code
 * that adds items must keep the kinds consistent.
 */
#include "race/CheckinDialogState.h"

#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "records/SRecord.h"
#include "reports/reportOptions.h"
#include "event/RegField.h"
#include "race/RaceRecord.h"

namespace {

// Kinds 0 to 2 mark boat lines; kinds 4, 5 and 8 mark the further lines that belong to the boat
// above them.
bool IsBoat(int kind) { return kind >= 0 && kind <= 2; }

// Checks the group of the first item that `match` accepts; false when none does.
template <class Match>
bool CheckFirst(CheckinDialogState& s, Match match)
{
    // Items are tried in list order, so when the same text appears twice only the first group is
    // checked.
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i) {
        if (match(s.items[i].text)) {
            CheckinDialogState::SetChecked(s, i, true);
            return true;
        }
    }
    return false;
}

}  // namespace

CheckinDialogState CheckinDialogState::Load(CWendaxDoc& event, const CRaceDoc& race, int fleet)
{
    CheckinDialogState s;
    // A fleet outside 1 to 26 gives an empty list, and the fleet stays at its default 'A'.
    if (fleet < 1 || fleet > 26) return s;
    s.fleet = CWendaxDoc::SlotLetter(fleet);
    if (event.control[fleet].title) s.fleetTitle = event.control[fleet].title->GetStr(0);
    const char* options = reportOptions(event, 'd', fleet);
    const size_t names = static_cast<size_t>(ReportOption::BoatName);
    // Names are shown unless the option character at the BoatName position is 'F'; a null or too
    // short option text leaves them off.
    s.showNames = options && std::string(options).size() > names && options[names] != 'F';

    // The registration cursor is reset first, so the loop always starts at the fleet's first
    // registration.
    event.ResetRegistrations();
    while (SRecord* r = event.NextFleetRegistration(fleet)) {
        const std::string sail = RegStr(*r, kRegSailNum);
        std::string text = sail;
        if (s.showNames) text += " = " + RegStr(*r, kRegBoatName);
        const size_t boat = s.items.size();
        // The boat starts as kind 0 and is raised to 1 or 2 below when further lines follow it.
        s.items.push_back({text, 0, false});
        const std::string alternate = RegStr(*r, kRegAltNum);
        if (!alternate.empty()) {
            s.items[boat].kind = 1;
            s.items.push_back({"= " + alternate, 4, false});
        }
        const SRecord* change = nullptr;
        // Only the first changeCount records are changes. Only the first letter of a change's
        // fleets is compared, so a change for "BA" applies in fleet B and not in fleet A.
        for (int i = 0; i < race.changeCount && i < race.GetCount(); ++i) {
            const SRecord* c = race.GetRecord(i);
            const std::string fleets = c->GetStr(rrec::kFleetField);
            if (c->GetStr(rrec::kChangeRegisteredId) == sail && !fleets.empty() && fleets[0] == s.fleet) {
                change = c;
                break;
            }
        }
        const std::string today = change ? change->GetStr(rrec::kChangeSail) : std::string();
        if (!today.empty()) {
            if (alternate.empty()) {
                s.items[boat].kind = 1;
                s.items.push_back({"# " + today, 4, false});
            } else {
                s.items[boat].kind = 2;
                s.items.back().kind = 5;
                s.items.push_back({"# " + today, 8, false});
            }
        }
    }

    // A fleet that has no stored check-in list leaves every item unchecked.
    if (const SRecord* list = race.checkIn[fleet].get()) {
        for (int k = 0; k < list->GetCount(); ++k) {
            const std::string id = list->GetStr(k);
            if (id.empty()) continue;
            // A boat line reads "sail = name" when names are shown, so it is matched by the prefix
            // "id = " as well as exactly.
            bool found = CheckFirst(
                s, [&](const std::string& t) { return (s.showNames && t.rfind(id + " = ", 0) == 0) || t == id; });
            if (!found) found = CheckFirst(s, [&](const std::string& t) { return t == "= " + id; });
            if (!found) found = CheckFirst(s, [&](const std::string& t) { return t == "# " + id; });
            if (!found) s.items.push_back({id, 0, true});
        }
    }
    return s;
}

// Group walks back from i to the nearest boat line and spans 1 + kind lines from it; e.g. a kind-2
// boat at 3 gives {3, 6}. The end is clamped to the size, and an i out of range gives {0, 0}, an
// empty span.
std::pair<int, int> CheckinDialogState::Group(const CheckinDialogState& s, int i)
{
    const int n = static_cast<int>(s.items.size());
    if (i < 0 || i >= n) return {0, 0};
    int first = i;
    while (first > 0 && !IsBoat(s.items[first].kind)) --first;
    int last = first + 1 + (IsBoat(s.items[first].kind) ? s.items[first].kind : 0);
    return {first, std::min(last, n)};
}

void CheckinDialogState::SetChecked(CheckinDialogState& s, int i, bool checked)
{
    auto [first, last] = Group(s, i);
    for (int k = first; k < last; ++k) s.items[k].checked = checked;
}

DialogCheck CheckinDialogState::AddUnknown(CheckinDialogState& s)
{
    if (s.unknown.empty()) return Refuse(kCheckinUnknown, "The Extra Sail Number Must not Be Empty");
    std::string id;
    // Line breaks become blanks so the id stays on one line; the text is not trimmed or checked
    // for duplicates.
    for (char c : s.unknown) id += (c == '\r' || c == '\n') ? ' ' : c;
    s.items.push_back({id, 0, true});
    s.unknown.clear();
    return std::nullopt;
}

int CheckinDialogState::Count(const CheckinDialogState& s)
{
    int n = 0;
    for (const CheckinItem& item : s.items)
        if (item.checked && IsBoat(item.kind)) ++n;
    return n;
}

SRecord CheckinDialogState::CheckedIds(const CheckinDialogState& s)
{
    SRecord ids;
    for (const CheckinItem& item : s.items) {
        if (!item.checked || !IsBoat(item.kind)) continue;
        // With no " = " the cut is npos and the whole text is kept, e.g. "123" from a list without
        // names.
        const size_t cut = item.text.find(" = ");
        ids.Add(item.text.substr(0, cut));
    }
    return ids;
}
