#pragma once
// The series, race, index and combined report commands of the event window, one entry
// function a command, shared by the desktop program and wendax-cli. Each writes its pages
// into the event folder and collects their paths in the order written.

#include <string>
#include <vector>

class CWendaxDoc;

// What one report command produced.
struct ReportRun {
    std::vector<std::string> pages;  // full paths of the pages written, in order
    bool failed = false;             // a page could not be written (the command stopped there)
};

// What a command needs besides the event: the fleet (1..26) of a one-fleet command, the
// race (1..99) of a race command, the group / from / fleet list name of a named command.
struct ReportTarget {
    int fleet = 0;
    int race = 0;
    std::string name;
};

// --- series reports ------------------------------------------------------------------
void ReportSeriesFleet(CWendaxDoc& doc, int fleet, ReportRun& run);       // 32815, 32787 after its dialog
void ReportSeriesActive(CWendaxDoc& doc, ReportRun& run);                 // 32805 "&Score Active Flts"
void ReportSeriesTop(CWendaxDoc& doc, ReportRun& run);                    // 32806 "Score &Top #"
void ReportSeriesStarts(CWendaxDoc& doc, ReportRun& run);                 // 32911 "Starts + Messages"
void ReportGroup(CWendaxDoc& doc, const std::string& group, ReportRun& run);  // 32838 after its dialog
void ReportGroupAll(CWendaxDoc& doc, ReportRun& run);                     // 32839 "&Group All Report"
void ReportFrom(CWendaxDoc& doc, const std::string& from, ReportRun& run);    // 32788 after its dialog
void ReportFromAll(CWendaxDoc& doc, ReportRun& run);                      // 32810 "&From All Report"
void ReportSubSeries(CWendaxDoc& doc, int race, ReportRun& run);          // 32905, 32906 "Score Sub-Series"

// --- index and combined reports ------------------------------------------------------
void ReportIndexPage(CWendaxDoc& doc, ReportRun& run);                    // 32880 "&Index page"
void ReportCombined(CWendaxDoc& doc, ReportRun& run);                     // 32882 "&Combined Report"
// 32893 "Combined &Series Rpt" for the fleet list of that name (ignoring case); false when
// there is no such list (nothing written).
bool ReportCombinedList(CWendaxDoc& doc, const std::string& listName, ReportRun& run);

// --- race reports --------------------------------------------------------------------
void ReportRaceSummary(CWendaxDoc& doc, int race, ReportRun& run);        // 32803, 32827
void ReportRaceByFleet(CWendaxDoc& doc, int race, ReportRun& run);        // 32784, 32848
void ReportRaceTop(CWendaxDoc& doc, int race, ReportRun& run);            // 32804, 32860

// Runs the command `id` with its arguments (the answers of its dialogs). False when the
// id is not one of these commands or a named fleet list does not exist.
bool RunReportCommand(CWendaxDoc& doc, int id, const ReportTarget& args, ReportRun& run);

// The index of the fleet list named `name` (ignoring case) in the event's fleet lists; -1 when none.
int FindFleetList(const CWendaxDoc& doc, const std::string& name);
