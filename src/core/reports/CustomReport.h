#pragma once
// Running a custom report layout: its levels' values nested three deep, with page and
// file breaks, headings, index sections, line counts and the registration, race or
// series body of each innermost value. Shared by the desktop commands and wendax-cli.

#include "reports/CustomLayout.h"
#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;

// What a run needs besides the layout.
struct CustomRunArgs {
    int race = 0;          // the race of the command (race kind), 1 to 99
    int currentFleet = 0;  // the event window's fleet, scored when no level chooses one (0: the first active)
};

// Runs `layout` as a report of `kind` (registration, race or series) and appends the
// pages written to `pages`. A race layout needs a race 1..99 (kReportBadArgument else).
ReportStatus RunCustomReport(CWendaxDoc& doc, int kind, const CustomLayout& layout, const CustomRunArgs& args,
                             std::vector<std::string>* pages);

// Runs the stored layout `name` as the layout dialog does when it is loaded and confirmed.
// kReportBadArgument, with nothing written, when the event has no layout of that name.
ReportStatus RunStoredCustomReport(CWendaxDoc& doc, int kind, const std::string& name, const CustomRunArgs& args,
                                   std::vector<std::string>* pages);
