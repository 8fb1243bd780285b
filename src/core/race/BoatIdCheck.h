#pragma once
// The boat id check of the finish and change dialogs: is the id a boat of the boat id
// table (the active fleets' registrations and today's sail numbers of the race's changes)?
// The dialog remembers the last id that passed, so an unchanged id passes at once.

#include "platform/DialogCheck.h"

#include <string>
#include <vector>

class SRtable;

enum class IdCheck {
    Pass,   // the id is known (or accepted with Ignore); the fleets box may have been set
    Fail,   // the dialog stays open; `problem` names the box to focus
    Start,  // the finish dialog's id "START": the start dialog opens on the record instead
    Abort,  // Abort in the question: the dialog ends as cancelled
};

struct BoatIdState {
    std::string id;                         // the box's text
    std::string fleets;                     // the fleets box
    std::vector<std::string> fleetChoices;  // the fleets box's list
    std::string checkedId;                  // the id that passed last ("" none)
    bool haveChecked = false;
};

// Runs the check. `startAllowed`: the finish dialog (the id START ends it with the start
// result). `idField` / `fleetsField`: the dialog's field ids for the focus. One fleet sets
// the fleets box; several fill its list, beep and keep the dialog open until one is chosen;
// none asks Abort / Retry / Ignore through the prompter. An empty id passes: there is
// nothing to look up.
IdCheck CheckBoatId(BoatIdState& s, SRtable& table, bool startAllowed, int idField, int fleetsField,
                    DialogCheck* problem);

// The boat ids of a boat id table (sail and alternate numbers, today's sails), sorted
// ignoring case, without repeats: what the boat id box completes from.
std::vector<std::string> CompletionIds(const SRtable& table);
// The id that completes `typed`: the only id beginning with it (ignoring case); "" when
// `typed` is an id itself, or when no id or more than one begins with it.
std::string CompleteId(const std::vector<std::string>& sortedIds, const std::string& typed);
