#pragma once
// The registration change record dialog ("Boat Registration Change Record") as data.
// The record: CHANGE; fleets; today's sail; registered id; today's skipper; comment.

#include "platform/DialogCheck.h"
#include "race/BoatIdCheck.h"
#include "race/FinishDialogState.h"

#include <string>

class CWendaxDoc;
class SRecord;
class SRtable;

enum ChangeField { kChangeRegisteredId, kChangeFleets, kChangeSail, kChangeSkipper, kChangeComment };

struct ChangeDialogState {
    static constexpr int kIdLimit = 30, kFleetsLimit = 20, kSailLimit = 30, kSkipperLimit = 100, kCommentLimit = 120;

    BoatIdState boat;  // the registered id, the fleets and the remembered id
    std::string todaysSail;
    std::string todaysSkipper;
    std::string comment;

    static ChangeDialogState Load(const SRecord& record);
    // The checks of OK after the boat id check; `registrations` are the event's.
    static DialogCheck Validate(const ChangeDialogState& s, const SRtable& registrations);
    // The warning OK shows when today's sail is registered, but in none of the change's
    // fleets; "" when there is none.
    static std::string Warning(const ChangeDialogState& s, const SRtable& registrations);
    static void Save(SRecord& record, const ChangeDialogState& s);
};

// OK of the change dialog: the boat id check of the registered id, then Validate; when
// that passes, the warning (if any) is shown and the change accepted.
DialogEnd ChangeOk(ChangeDialogState& s, SRtable& ids, const SRtable& registrations, DialogCheck* problem);
