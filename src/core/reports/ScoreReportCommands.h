#pragma once
// The series, race, index and combined report commands of the event window, one entry
// function a command, shared by the desktop program and wendax-cli. Each writes its pages
// into the event folder and appends their paths to `pages` (when given) in the order
// written; a page that cannot be written stops the command with kReportWriteFailed.

#include "reports/ReportCommand.h"

#include <string>
#include <vector>

class CWendaxDoc;

// What a command needs besides the event: the fleet (1..26) of a one-fleet command, the
// race (1..99) of a race command, the group / from / fleet list name of a named command.
struct ScoreReportArgs {
    int fleet = 0;
    int race = 0;
    std::string name;
};

// --- series reports ------------------------------------------------------------------
ReportStatus ReportSeriesFleet(CWendaxDoc& doc, int fleet,
                               std::vector<std::string>* pages);                    // 32815, 32787 after its dialog
ReportStatus ReportSeriesActive(CWendaxDoc& doc, std::vector<std::string>* pages);  // 32805 "&Score Active Flts"
ReportStatus ReportSeriesTop(CWendaxDoc& doc, std::vector<std::string>* pages);     // 32806 "Score &Top #"
ReportStatus ReportSeriesStarts(CWendaxDoc& doc, std::vector<std::string>* pages);  // 32911 "Starts + Messages"
ReportStatus ReportGroup(CWendaxDoc& doc, const std::string& group,
                         std::vector<std::string>* pages);                      // 32838 after its dialog
ReportStatus ReportGroupAll(CWendaxDoc& doc, std::vector<std::string>* pages);  // 32839 "&Group All Report"
ReportStatus ReportFrom(CWendaxDoc& doc, const std::string& from,
                        std::vector<std::string>* pages);                      // 32788 after its dialog
ReportStatus ReportFromAll(CWendaxDoc& doc, std::vector<std::string>* pages);  // 32810 "&From All Report"
ReportStatus ReportSubSeries(CWendaxDoc& doc, int race,
                             std::vector<std::string>* pages);  // 32905, 32906 "Score Sub-Series"

// --- index and combined reports ------------------------------------------------------
ReportStatus ReportIndexPage(CWendaxDoc& doc, std::vector<std::string>* pages);  // 32880 "&Index page"
ReportStatus ReportCombined(CWendaxDoc& doc, std::vector<std::string>* pages);   // 32882 "&Combined Report"
// 32893 "Combined &Series Rpt" for the fleet list of that name (ignoring case);
// kReportBadArgument when there is no such list (nothing written).
ReportStatus ReportCombinedList(CWendaxDoc& doc, const std::string& listName, std::vector<std::string>* pages);

// --- race reports --------------------------------------------------------------------
ReportStatus ReportRaceSummary(CWendaxDoc& doc, int race, std::vector<std::string>* pages);  // 32803, 32827
ReportStatus ReportRaceByFleet(CWendaxDoc& doc, int race, std::vector<std::string>* pages);  // 32784, 32848
ReportStatus ReportRaceTop(CWendaxDoc& doc, int race, std::vector<std::string>* pages);      // 32804, 32860

// Runs the command `id` with its arguments (the answers of its dialogs);
// kReportBadArgument when the id is not one of these commands or its argument names nothing.
ReportStatus RunScoreReportCommand(CWendaxDoc& doc, int id, const ScoreReportArgs& args,
                                   std::vector<std::string>* pages);
