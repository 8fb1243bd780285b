#pragma once
// The user-data report: the values of the event's user-defined registration fields per
// boat, with a totals row.

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;
class RptFile;

constexpr const char* kUserDataDefaultSettings = "3TTTTT";  // a report called without settings
constexpr const char* kUserDataDialogSettings = "3FFFFF";   // the settings dialog starts with these

// Writes the table of a fleet (0: every active fleet). `settings`: character 0 the format
// digit (bits: 1 totals row, 2 boats with data, 4 every boat), characters 1 to 5 'T' for
// the user fields shown; null means kUserDataDefaultSettings.
void userDataTable(RptFile& w, int fleet, const char* settings = nullptr);

// Commands "&User Data by fleet" (page "userdef"), "Total User Data" (args.total, "tmprpt")
// and the fleet list's "&User Data by fleet" (args.fleetList, "tmprpt").
int ReportUserData(CWendaxDoc& doc, const ReportArgs& args, std::vector<std::string>* pagesWritten);
