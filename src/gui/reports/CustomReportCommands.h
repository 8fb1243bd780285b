#pragma once
// Connects the custom report commands of the event window: the layout dialog alone
// ("&Custom Report ..."), and the custom registration, race and series reports.

void ConnectCustomReportCommands();
