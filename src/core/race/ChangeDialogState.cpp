/*
 * Moves a CHANGE record's fields into dialog state and back, and runs the dialog's OK: the boat id
 * check first, then validation against the registrations, then a warning that does not stop the
 * dialog. Validate and Save both clip and trim today's sail the same way, so the value checked is
 * the value stored.
 */
#include "race/ChangeDialogState.h"

#include "platform/Prompter.h"
#include "race/EntryText.h"
#include "records/SRecord.h"
#include "records/SRtable.h"
#include "event/RegField.h"
#include "race/RaceRecord.h"

#include <cctype>

namespace {

std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool SharesLetter(const std::string& a, const std::string& b)
{
    for (char c : a)
        if (std::isalpha(static_cast<unsigned char>(c)) && b.find(c) != std::string::npos) return true;
    return false;
}

}  // namespace

ChangeDialogState ChangeDialogState::Load(const SRecord& record)
{
    ChangeDialogState s;
    s.boat.fleets = record.GetStr(rrec::kFleetField);
    s.todaysSail = record.GetStr(rrec::kChangeSail);
    s.boat.id = record.GetStr(rrec::kChangeRegisteredId);
    s.todaysSkipper = record.GetStr(rrec::kChangeSkipper);
    s.comment = record.GetStr(rrec::kChangeComment);
    return s;
}

DialogCheck ChangeDialogState::Validate(const ChangeDialogState& s, const SRtable& registrations)
{
    if (s.boat.id.empty()) return Refuse(kChangeRegisteredId, "The Registered Sail Number is required");
    const std::string sail = entry::Trim(entry::Clip(s.todaysSail, kSailLimit));
    if (sail.empty() && s.todaysSkipper.empty()) return Refuse(kChangeSail, "At least one change must be entered");
    // A change of skipper alone needs no sail check.
    if (sail.empty()) return std::nullopt;
    const std::string fleets = Upper(s.boat.fleets);
    for (const SRecord* r : registrations) {
        if (!r || !r->MatchesBoat(sail.c_str())) continue;
        const std::string letters = RegStr(*r, kRegFleetLetters);
        // A boat matching today's sail that is registered in one of the change's own fleets makes
        // the sail a conflict.
        if (SharesLetter(fleets, Upper(letters)))
            return Refuse(kChangeSail, sail + " Already registered in class " + letters, true);
    }
    return std::nullopt;
}

std::string ChangeDialogState::Warning(const ChangeDialogState& s, const SRtable& registrations)
{
    const std::string sail = entry::Trim(entry::Clip(s.todaysSail, kSailLimit));
    if (sail.empty()) return "";
    std::string classes;
    for (const SRecord* r : registrations)
        if (r && r->MatchesBoat(sail.c_str())) classes += RegStr(*r, kRegFleetLetters) + " ";
    return classes.empty() ? "" : "Warning Sail " + sail + " is registered in class " + classes;
}

void ChangeDialogState::Save(SRecord& record, const ChangeDialogState& s)
{
    record.Set(rrec::kKindField, rrec::kChange);
    record.Set(rrec::kFleetField, entry::Clip(s.boat.fleets, kFleetsLimit));
    record.Set(rrec::kChangeSail, entry::Trim(entry::Clip(s.todaysSail, kSailLimit)));
    record.Set(rrec::kChangeRegisteredId, entry::Clip(s.boat.id, kIdLimit));
    record.Set(rrec::kChangeSkipper, entry::Clip(s.todaysSkipper, kSkipperLimit));
    record.Set(rrec::kChangeComment, entry::Clip(s.comment, kCommentLimit));
}

DialogEnd ChangeOk(ChangeDialogState& s, SRtable& ids, const SRtable& registrations, DialogCheck* problem)
{
    // START is not allowed in the change dialog; a failed or aborted id check ends before
    // validation.
    switch (CheckBoatId(s.boat, ids, false, kChangeRegisteredId, kChangeFleets, problem)) {
    case IdCheck::Fail: return DialogEnd::Stay;
    case IdCheck::Abort: return DialogEnd::Cancel;
    default: break;
    }
    DialogCheck check = ChangeDialogState::Validate(s, registrations);
    // problem is overwritten with the validation result, so it ends empty when everything passes.
    if (problem) *problem = check;
    if (check) return DialogEnd::Stay;
    const std::string warning = ChangeDialogState::Warning(s, registrations);
    if (!warning.empty()) ShowWarning(warning);
    return DialogEnd::Ok;
}
