/*
 * Maps report kind codes 'a' to 'd' to option fields and built-in defaults. It resolves the option
 * string in force for a fleet by falling back from the fleet's own record to the event's slot 0,
 * then to the default.
 */
#include "reports/reportOptions.h"

#include "event/CWendaxDoc.h"

const char* const kReportOptionNames[18] = {
    "RType",     "format",       "Finish Time",  "Entry Counts",   "User Defined", "Boat Name",           "Group",
    "From Club", "Home Address", "Phone Number", "e-mail Address", "Title",        "Start Record/Detail", "13",
    "14",        "15",           "Header Logo",  "Background",
};

int ReportOptionField(int kindCode) { return kindCode >= 'a' && kindCode <= 'd' ? kindCode - 'a' : -1; }

const char* DefaultReportOptions(int kindCode)
{
    switch (kindCode) {
    case 'a': return kRegistrationOptionsDefault;
    case 'b': return kRaceOptionsDefault;
    case 'c': return kSeriesOptionsDefault;
    case 'd': return kCheckinOptionsDefault;
    default: return nullptr;
    }
}

const char* reportOptions(const CWendaxDoc& doc, int kindCode, int fleet)
{
    int field = ReportOptionField(kindCode);
    if (field < 0) return nullptr;
    // Subtracting 64 and then 32 turns a letter into its slot: 'A' (65) becomes 1, 'a' (97)
    // becomes 1, and '@' (64) becomes 0.
    if (fleet >= 64) fleet -= 64;
    if (fleet >= 32) fleet -= 32;
    // Slot 27 does not exist: it is refused like any other number outside the fleets.
    if (fleet < 0 || fleet > 26) return nullptr;
    const evtControl& slot = doc.control[fleet];
    if (!(slot.flags & kSlotOwnReport)) {
        if (fleet != 0) return reportOptions(doc, kindCode, 0);
    } else if (slot.reportControl) {
        const char* s = slot.reportControl->Get(field);
        // An empty string in the fleet's record counts as absent, so the event's answer applies.
        if (*s) return s;
    }
    if (fleet != 0) return reportOptions(doc, kindCode, 0);
    return DefaultReportOptions(kindCode);
}
