#pragma once
// The series, race, index and combined report commands of the event window, one entry
// function a command, shared by the desktop program (which maps its menu commands to
// them) and wendax-cli. Each writes its pages into the event folder and appends their
// paths to `pages` (when given) in the order written; a page that cannot be written stops
// the command with kReportWriteFailed.

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;

// --- series reports ------------------------------------------------------------------
// One fleet's series page ("&Series Score" of the fleet pop-up, "Score &One Fleet.");
// kReportBadArgument for a fleet outside 1..26.
ReportStatus ReportSeriesFleet(CWendaxDoc& doc, int fleet, std::vector<std::string>* pages);
ReportStatus ReportSeriesActive(CWendaxDoc& doc, std::vector<std::string>* pages);  // "&Score Active Flts"
ReportStatus ReportSeriesTop(CWendaxDoc& doc, std::vector<std::string>* pages);     // "Score &Top #"
ReportStatus ReportSeriesStarts(CWendaxDoc& doc, std::vector<std::string>* pages);  // "Starts + Messages"
// The boats of one report group, of every active fleet ("Group Report").
ReportStatus ReportGroup(CWendaxDoc& doc, const std::string& group, std::vector<std::string>* pages);
ReportStatus ReportGroupAll(CWendaxDoc& doc, std::vector<std::string>* pages);  // "&Group All Report"
// The boats from one club, of every active fleet ("From Report ...").
ReportStatus ReportFrom(CWendaxDoc& doc, const std::string& from, std::vector<std::string>* pages);
ReportStatus ReportFromAll(CWendaxDoc& doc, std::vector<std::string>* pages);  // "&From All Report"
// "Score Sub-Series" up to the race; stores each fleet's series order in that race.
ReportStatus ReportSubSeries(CWendaxDoc& doc, int race, std::vector<std::string>* pages);

// --- index and combined reports ------------------------------------------------------
ReportStatus ReportIndexPage(CWendaxDoc& doc, std::vector<std::string>* pages);  // "&Index page"
ReportStatus ReportCombined(CWendaxDoc& doc, std::vector<std::string>* pages);   // "&Combined Report"
// "Combined &Series Rpt" for the fleet list of that name (ignoring case);
// kReportBadArgument when there is no such list (nothing written).
ReportStatus ReportCombinedList(CWendaxDoc& doc, const std::string& listName, std::vector<std::string>* pages);

// --- race reports --------------------------------------------------------------------
// The race reports of race 1..99 (kReportBadArgument for another number): "Race &Summary",
// "Report by &Fleet" and "&Top # Finishers".
ReportStatus ReportRaceSummary(CWendaxDoc& doc, int race, std::vector<std::string>* pages);
ReportStatus ReportRaceByFleet(CWendaxDoc& doc, int race, std::vector<std::string>* pages);
ReportStatus ReportRaceTop(CWendaxDoc& doc, int race, std::vector<std::string>* pages);
