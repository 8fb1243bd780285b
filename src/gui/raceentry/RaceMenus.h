#pragma once
// The menu bars of the race entry window (152) and of the race status display (153).

// Registers both with the main frame.
void RegisterRaceMenus();
