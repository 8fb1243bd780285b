#pragma once
// The event window's property commands: the event's sheet, the sheets of the fleets
// chosen in the fleet selection dialog, and the sheet of the selected fleet.

void ConnectPropertyCommands();
