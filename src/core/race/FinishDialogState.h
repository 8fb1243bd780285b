#pragma once
// The boat finish record dialog ("Boat Finish Record") as data: what its boxes hold,
// the checks of OK and how the boxes map to a finish record (boat id; fleets;
// finish time; status[,override]; comment).

#include "platform/DialogCheck.h"
#include "race/BoatIdCheck.h"

#include <string>
#include <utility>
#include <vector>

class CWendaxDoc;
class SRecord;
class SRtable;

enum FinishField { kFinishBoatId, kFinishFleets, kFinishTime, kFinishStatus, kFinishOverride, kFinishComment };

struct FinishDialogState {
    static constexpr int kIdLimit = 50, kFleetsLimit = 20, kStatusLimit = 3, kOverrideLimit = 12, kCommentLimit = 120;

    BoatIdState boat;  // boat id, fleets, the fleets list and the remembered id
    // Seconds from 2000-01-01 00:00:00 to the finish; the box shows the time of day.
    long long finishTime = 0;
    std::string status;
    std::string scoreOverride;
    std::string comment;
    bool timeEnabled = true;               // option position 2 ("Finish Time") is not 'F'
    bool timeRequired = false;             // option position 2 is 'B'
    std::vector<std::string> statusCodes;  // the event's codes the status box offers
    // The fleets that have score codes of their own: letter and codes.
    std::vector<std::pair<char, std::vector<std::string>>> fleetCodes;

    // The codes the status box offers for the fleets box text `fleets`: the own codes of
    // its first fleet that has some, then the event's codes not among them.
    static std::vector<std::string> CodesFor(const FinishDialogState& s, const std::string& fleets);

    static FinishDialogState Load(const SRecord& record, const CWendaxDoc& event);
    // The field checks of OK, in order (the boat id check runs before them, see Ok).
    static DialogCheck Validate(const FinishDialogState& s);
    static void Save(SRecord& record, const FinishDialogState& s);
};

enum class DialogEnd { Stay, Ok, Cancel, Start };

// OK of the finish dialog: the boat id check; a passing empty id ends the dialog as
// cancelled (an empty finish ends the finish loop); then Validate. `problem` gets the
// refusal to show when the dialog stays open.
DialogEnd FinishOk(FinishDialogState& s, SRtable& ids, DialogCheck* problem);

// "ReSet": forgets the remembered id and runs the boat id check again.
IdCheck FinishReset(FinishDialogState& s, SRtable& ids, DialogCheck* problem);
