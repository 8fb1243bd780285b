#pragma once
// The registration list: one line or two rows per boat with the optional columns chosen in
// the registration report options; and the cells of a user-defined field value.

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;
class RptFile;

// Writes the registrations of a fleet (0: of every active fleet) that pass the report group
// and from/club filters (null: no filter; compared without regard to case). `options`
// null takes the fleet's registration options. Returns the number of boats written.
int registrationBlock(RptFile& w, int fleet, const char* group = nullptr, const char* from = nullptr,
                      const char* options = nullptr);

// Writes the cells of one value of the user field `slot` (0..4).
void userFieldCells(RptFile& w, int slot, const std::string& value);

// Commands "Registration by &Fleet", "&Total Registration" (args.total) and the fleet
// list's "&Registration by fleet" (args.fleetList); page "tmprpt".
int ReportRegistration(CWendaxDoc& doc, const ReportArgs& args, std::vector<std::string>* pagesWritten);
