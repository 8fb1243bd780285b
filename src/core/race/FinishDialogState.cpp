/*
 * Converts between a finish record and the finish dialog's state. Load reads the boxes from the
 * record, along with the time option and the status codes from the event and from fleets that have
 * their own. On OK, FinishOk runs the boat id check before Validate, and Save writes the boxes
 * back. CodesFor picks the status list from whatever the fleets box holds.
 */
#include "race/FinishDialogState.h"

#include "event/CWendaxDoc.h"
#include "race/EntryText.h"
#include "records/SRecord.h"
#include "records/SRtable.h"
#include "race/RaceRecord.h"
#include "scoring/scoreTab.h"

#include <algorithm>
#include <cctype>

FinishDialogState FinishDialogState::Load(const SRecord& record, const CWendaxDoc& event)
{
    FinishDialogState s;
    s.boat.id = record.GetStr(rrec::kFinishBoat);
    s.boat.fleets = record.GetStr(rrec::kFleetField);
    const std::string time = record.GetStr(rrec::kFinishTimes, 1);
    // The finish time is the leading number of the second subfield of the times field; an empty
    // subfield means 0.
    s.finishTime = time.empty() ? 0 : srec::LeadingNumber(time);
    const std::string f3 = record.GetStr(rrec::kFinishStatus);
    const size_t comma = f3.find(',');
    // The status field is "code,override"; without a comma the whole field is the status and the
    // override stays empty.
    s.status = f3.substr(0, comma);
    if (comma != std::string::npos) s.scoreOverride = f3.substr(comma + 1);
    s.comment = record.GetStr(rrec::kFinishComment);
    const char option = event.OptionFlag(EventOption::FinishTime);
    // Option 'F' disables the time box, and 'B' makes a time required.
    s.timeEnabled = option != 'F';
    s.timeRequired = option == 'B';
    SRecord codes(event.scoreCodes);
    for (int i = 0; i < codes.GetCount(); ++i) {
        std::string code = codes.GetStr(i, 1);
        // Only 3-character codes other than "###" are offered, taken from the second subfield of
        // each event code entry.
        if (code.size() == 3 && code != "###") s.statusCodes.push_back(code);
    }
    for (int f = 1; f <= 26; ++f) {
        const evtControl* slot = event.Slot(f);
        if (!slot || !(slot->flags & kSlotOwnCodes) || !slot->scoreCodes) continue;
        std::vector<std::string> own;
        for (int i = 0; i < slot->scoreCodes->GetCount(); ++i) {
            const ScoreCode& c = slot->scoreCodes->Entry(i);
            const std::string code = c.code;
            // A fleet's own list keeps each code once, in the order of its first appearance.
            if (code.size() == 3 && code != "###" && std::find(own.begin(), own.end(), code) == own.end())
                own.push_back(code);
        }
        if (!own.empty()) s.fleetCodes.emplace_back(CWendaxDoc::SlotLetter(f), std::move(own));
    }
    return s;
}

std::vector<std::string> FinishDialogState::CodesFor(const FinishDialogState& s, const std::string& fleets)
{
    std::vector<std::string> out;
    // Letters are compared in upper case, and the first letter with own codes wins. E.g. for "ab",
    // where only B has own codes, B's codes come first, followed by the event's codes not already
    // present.
    for (char c : fleets) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const auto& [fleet, codes] : s.fleetCodes)
            if (fleet == letter) out = codes;
        if (!out.empty()) break;
    }
    for (const std::string& code : s.statusCodes)
        if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    return out;
}

DialogCheck FinishDialogState::Validate(const FinishDialogState& s)
{
    if (s.boat.id.empty()) return Refuse(kFinishBoatId, "The Sail Number is required");
    // A time that is a whole number of days shows 00:00:00 and counts as missing; a status code
    // excuses it.
    if (s.timeRequired && s.finishTime % 86400 == 0 && s.status.empty())
        return Refuse(kFinishTime, "The Finish Time is required");
    if (!s.status.empty() && s.status.size() != 3)
        return Refuse(kFinishStatus, "A status code must be 3 characters long");
    if (!s.scoreOverride.empty() && s.status.empty())
        return Refuse(kFinishStatus, "The Score Override must have a status code");
    return std::nullopt;
}

void FinishDialogState::Save(SRecord& record, const FinishDialogState& s)
{
    record.Set(rrec::kFinishBoat, entry::Clip(s.boat.id, kIdLimit));
    // Fleets and status are stored without commas so they cannot split into extra subfields.
    record.Set(rrec::kFleetField, entry::ClipSub(s.boat.fleets, kFleetsLimit));
    // A time of 0 is stored as an empty field.
    record.Set(rrec::kFinishTimes, entry::SecondsText(s.finishTime));
    std::string f3 = entry::ClipSub(s.status, kStatusLimit);
    const std::string over = entry::Clip(s.scoreOverride, kOverrideLimit);
    // The comma is added only with an override, so Load reads a lone status back without one.
    if (!over.empty()) f3 += "," + over;
    record.Set(rrec::kFinishStatus, f3);
    record.Set(rrec::kFinishComment, entry::Clip(s.comment, kCommentLimit));
}

DialogEnd FinishOk(FinishDialogState& s, SRtable& ids, DialogCheck* problem)
{
    // Fail keeps the dialog open, Start hands over to the start dialog, and Abort cancels it.
    switch (CheckBoatId(s.boat, ids, true, kFinishBoatId, kFinishFleets, problem)) {
    case IdCheck::Fail: return DialogEnd::Stay;
    case IdCheck::Start: return DialogEnd::Start;
    case IdCheck::Abort: return DialogEnd::Cancel;
    case IdCheck::Pass: break;
    }
    // An empty id that passes the check ends the dialog as cancelled, which is how the finish loop
    // stops.
    if (s.boat.id.empty()) return DialogEnd::Cancel;
    DialogCheck check = FinishDialogState::Validate(s);
    // `problem` may be null; the check's result still decides whether the dialog stays.
    if (problem) *problem = check;
    return check ? DialogEnd::Stay : DialogEnd::Ok;
}

IdCheck FinishReset(FinishDialogState& s, SRtable& ids, DialogCheck* problem)
{
    // Clearing the remembered id makes the next check treat the id as new.
    s.boat.haveChecked = false;
    s.boat.checkedId.clear();
    return CheckBoatId(s.boat, ids, true, kFinishBoatId, kFinishFleets, problem);
}
