#pragma once
// The event and fleet property sheets as the event window runs them: load, run, and
// save on OK or Finish.

#include <functional>

class CWendaxDoc;

enum class SheetMode {
    Edit,      // the settings of an existing event or fleet
    NewEvent,  // wizard mode, for a new event
    NewFleet,  // a fleet being added
};

// Runs the sheet for a slot (0 the event, 1 to 26 a fleet); true when it was confirmed
// and its values applied.
using PropertySheetRunner = std::function<bool(CWendaxDoc& doc, int slot, SheetMode mode)>;

void SetPropertySheetRunner(PropertySheetRunner runner);
bool RunPropertySheet(CWendaxDoc& doc, int slot, SheetMode mode);
