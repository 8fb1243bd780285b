#pragma once
// The check-in sheet: a grid of sail numbers in 2, 4, 8 or 12 columns to tick off at the dock.

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;
class RptFile;

// Writes the sheet of a fleet (0: every active fleet in one grid) with its check-in
// options; returns the number of boats listed.
int checkinGrid(RptFile& w, int fleet);

// Commands "&CheckIn by fleet", "Total C&heckin" (args.total) and the fleet list's
// "&CheckIn by fleet" (args.fleetList); page "checkin".
int ReportCheckin(CWendaxDoc& doc, const ReportArgs& args, std::vector<std::string>* pagesWritten);
