#pragma once
// The properties report: every setting of the event or of a fleet as a table with the raw
// value and its meaning; and the local Portsmouth handicap table.

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;
class RptFile;
class SRecord;
class scoreTab;

// Writes the properties block of slot `fleet` (0 the event, 1..26 a fleet).
void propertiesBlock(RptFile& w, int fleet);
// Writes the event's local Portsmouth table.
void portsmouthTable(RptFile& w);
// Pieces of the block, shared with other listings.
void twoColumnList(RptFile& w, const SRecord* record);
void scoreCodeRows(RptFile& w, const scoreTab& codes);
void optionListing(RptFile& w, const char* options);

// "&Report Properties" of the Event menu (allFleets false) or of the Fleets menu (the
// event and every active fleet); page "rpt_prop".
int ReportProperties(CWendaxDoc& doc, bool allFleets, std::vector<std::string>* pagesWritten);
// "Report PortsMouth "; page "PortsMouth".
int ReportPortsmouth(CWendaxDoc& doc, std::vector<std::string>* pagesWritten);
