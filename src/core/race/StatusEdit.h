#pragma once
// Editing from the race status display: a double-click on a check-in, start or finish
// item opens the same record dialogs the race entry window uses, on the race's own record.

#include "race/RaceStatusList.h"

class RaceDialogs;
class RaceEntryModel;

// Runs the dialog `what` asks for through `model` (its race, its boat id table); true when
// the dialog ended with OK and the record or the fleet's check-in list was written. The
// caller marks the race modified and tells the views.
bool RunStatusEdit(RaceEntryModel& model, RaceDialogs& d, const StatusActivation& what);
