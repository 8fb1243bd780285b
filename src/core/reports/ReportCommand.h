#pragma once
// What the report commands of the event window share: their arguments, their result,
// the fleet lists they may run over, and the closing of a page. The desktop commands and
// wendax-cli call the same entry functions (ReportRegistration, ReportCheckin, ...).

#include <string>
#include <vector>

class CWendaxDoc;
class RptFile;

// Result of a report command; the values are the exit codes of wendax-cli.
enum ReportStatus : int {
    kReportDone = 0,         // the command ran (messages included)
    kReportWriteFailed = 1,  // a page or the template could not be written (message shown)
    kReportBadArgument = 2,  // an unknown fleet list or fleet; nothing was written
};

// Arguments of the registration, check-in and user-data commands.
struct ReportArgs {
    bool total = false;                       // the "Total ..." form (all active fleets in one table)
    std::string fleetList;                    // a fleet list name: the fleet-list pop-up form
    std::string userDataSettings = "3TTTTT";  // user data: format digit and five 'T'/'F'
    std::string userDataHeader;               // user data: header text, "" for none
};

// One fleet list of the event (one field of its fleet lists record).
struct ReportFleetList {
    std::string name;
    std::string options;  // flag character and index page format digit
    std::string members;  // member letters, with '-' and '=' as dividers
    std::string title;

    // The index page format: the digit after the flag character (0 when there is none).
    int IndexFormat() const
    {
        const char digit = options.size() >= 2 ? options[1] : '\0';
        return digit >= '0' && digit <= '9' ? digit - '0' : 0;
    }
};

// The fleet list named `name` (compared without regard to case); false when there is none.
bool FindReportFleetList(const CWendaxDoc& doc, const std::string& name, ReportFleetList* list);
// The slots 1..26 of the active fleets, in letter order.
std::vector<int> ActiveFleetSlots(const CWendaxDoc& doc);
// The file name base of the fleet of a registration's first fleet letter ("" when none).
std::string FleetBaseOfRegistration(const CWendaxDoc& doc, const char* fleetField);
// Closes the page; on success appends its path to `pages` (when given).
ReportStatus FinishPage(RptFile& w, std::vector<std::string>* pages);
