/*
 * Checks a dialog's boat id against the boat id table and offers completions from the same table.
 * The check remembers the last passing id in BoatIdState, so later OKs with an unchanged id skip
 * the lookup; a lookup that finds fleets records the choices, and an unknown id goes to the
 * prompter. CompletionIds builds the case-insensitively sorted list that CompleteId searches with
 * the same comparison.
 */
#include "race/BoatIdCheck.h"

#include "platform/Prompter.h"
#include "records/SRtable.h"

#include <algorithm>
#include <cctype>

IdCheck CheckBoatId(BoatIdState& s, SRtable& table, bool startAllowed, int idField, int fleetsField,
                    DialogCheck* problem)
{
    if (problem) problem->reset();
    if (s.haveChecked && s.id == s.checkedId) return IdCheck::Pass;
    if (startAllowed && s.id == "START") return IdCheck::Start;
    if (s.id.empty()) return IdCheck::Pass;
    // The count n bounds the reads from table.Fleets() below.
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
    // Retry, or any other answer, keeps the dialog open with the focus on the id box.
    default:
        if (problem) *problem = Refuse(idField, "");
        return IdCheck::Fail;
    }
}

namespace {

bool LessNoCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

bool StartsNoCase(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && srec::EqualsNoCase(std::string_view(s).substr(0, prefix.size()), prefix);
}

}  // namespace

std::vector<std::string> CompletionIds(const SRtable& table)
{
    std::vector<std::string> ids;
    for (const SRecord* r : table) {
        if (!r) continue;
        for (int sub = 1; sub <= 2; ++sub) {
            std::string id = r->GetStr(0, sub);
            if (!id.empty()) ids.push_back(std::move(id));
        }
    }
    std::stable_sort(ids.begin(), ids.end(), LessNoCase);
    // After the stable sort, ids equal ignoring case sit together in table order and unique keeps
    // the first of each run, e.g. 'abc' from a record before 'ABC'.
    ids.erase(std::unique(ids.begin(), ids.end(),
                          [](const std::string& a, const std::string& b) { return srec::EqualsNoCase(a, b); }),
              ids.end());
    return ids;
}

std::string CompleteId(const std::vector<std::string>& sortedIds, const std::string& typed)
{
    if (typed.empty()) return "";
    // Example: with {GBR1, GBR12, USA5}, 'us' finds USA5, the only id it begins, and returns it;
    // 'gbr' finds GBR1, but GBR12 also begins with it, so the result is empty.
    auto it = std::lower_bound(sortedIds.begin(), sortedIds.end(), typed, LessNoCase);
    if (it == sortedIds.end() || !StartsNoCase(*it, typed)) return "";
    if (it->size() == typed.size()) return "";  // typed is an id itself
    auto next = std::next(it);
    if (next != sortedIds.end() && StartsNoCase(*next, typed)) return "";
    return *it;
}
