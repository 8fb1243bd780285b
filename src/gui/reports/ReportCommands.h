#pragma once
// Connects the event window's report commands whose report bodies exist to the
// command table.

void ConnectReportCommands();
