#pragma once
// Connects the event window's report commands whose report bodies exist to the
// command table, and keeps the one table from the series, race, index and combined
// commands (app/CommandIds.h) to the core report functions (reports/ScoreReportCommands.h).

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;

// The answers of a command's dialogs: the fleet (1..26) of a one-fleet command, the race
// (1..99) of a race command, the group / from / fleet list name of a named command.
struct ScoreReportArgs {
    int fleet = 0;
    int race = 0;
    std::string name;
};

// Runs the report of command `id` with its arguments; kReportBadArgument when the id is
// not one of these commands or its argument names nothing.
ReportStatus RunScoreReportCommand(CWendaxDoc& doc, int id, const ScoreReportArgs& args,
                                   std::vector<std::string>* pages);

void ConnectReportCommands();

class QWidget;
// Tells in the main window's status bar how many pages a report command wrote.
void ShowPagesWritten(QWidget* window, int pages);
