#pragma once
// How the race windows ask the user (the entry window, and the status display for its
// double-click edits): one modal dialog per call, each over its state struct. The
// desktop program answers with its Qt dialogs, tests with scripts.

#include "race/ChangeDialogState.h"
#include "race/CheckinDialogState.h"
#include "event/FindDialogState.h"
#include "race/FinishDialogState.h"
#include "race/RacePropertiesState.h"
#include "race/StartDialogState.h"

#include <string>

class SRtable;

class RaceDialogs {
public:
    virtual ~RaceDialogs() = default;
    // The finish dialog: Ok (the state holds what was accepted), Cancel, or Start when
    // the boat id START was typed. `ids` is the boat id table the dialog checks against.
    virtual DialogEnd Finish(FinishDialogState& s, SRtable& ids) = 0;
    // The other dialogs: true for OK, the state then holds what was accepted.
    virtual bool Start(StartDialogState& s) = 0;
    virtual bool Change(ChangeDialogState& s, SRtable& ids, const SRtable& registrations) = 0;
    virtual bool Checkin(CheckinDialogState& s) = 0;
    virtual bool Properties(RacePropertiesState& s) = 0;
    virtual bool Find(FindDialogState& s) = 0;
    // The fleet selection dialog over an availability text (event/FleetChoice.h): the
    // fleet 1 to 26 chosen, 0 on Cancel.
    virtual int ChooseFleet(const std::string& availability) = 0;
};
