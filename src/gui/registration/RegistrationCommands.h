#pragma once
// The event window's registration commands: Edit Registration (all active fleets, or
// the selected fleet), Inport Registration and Sort Registration.

void ConnectRegistrationCommands();
