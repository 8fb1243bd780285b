#pragma once
// Index tables: rows of links to the fleets' pages (or to named pages), used by the
// index page, the combined series reports and the custom reports.
//
// Link mode: below 0 a link within the page ("#base"), 0 the page "base.htm",
// above 0 the page "base_NN.htm" with the mode as the race number.
// Table type: 0 one link a row, 1 one link a row with the fleet's boat count,
// 2 two links a row, 3 two links a row each with its boat count.

#include <string>
#include <vector>

class RptFile;

// Index table of fleets: `letters` null means every active fleet in letter order;
// otherwise the letters up to the first '-' or '=', keeping 'A'..'Z' and blanks
// (a blank is an empty place).
void fleetIndexTable(RptFile& w, int linkMode, int tableType, const char* letters);

// Index table of named pages, one entry a name; types 2 and 3 put two names a row.
void nameIndexTable(RptFile& w, int linkMode, int tableType, const std::vector<std::string>& names);

// One fleet's link: "&nbsp;" for a letter outside 'A'..'Z'.
void fleetLink(RptFile& w, char letter, int linkMode);

// One named page's link showing `text` (the name itself when null); "&nbsp;" for an empty name.
void nameLink(RptFile& w, const std::string& name, int linkMode, const char* text = nullptr);
