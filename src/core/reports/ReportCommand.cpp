/*
 * Helpers shared by the report commands: finding a fleet list by name, listing the active fleet
 * slots, turning a registration's first fleet letter into that fleet's file base, and closing a
 * page while recording its path.
 */
#include "reports/ReportCommand.h"

#include "event/CWendaxDoc.h"
#include "reports/RptFile.h"

#include <cctype>

bool FindReportFleetList(const CWendaxDoc& doc, const std::string& name, ReportFleetList* list)
{
    const SRecord& lists = doc.fleetLists;
    for (int i = 0; i < lists.GetCount(); ++i) {
        // Empty fields are skipped and the first name match wins, so of two lists whose names
        // differ only in case, only the earlier is found.
        if (!lists.HasValue(i) || !srec::EqualsNoCase(lists.GetStr(i, 1), name)) continue;
        if (list) {
            list->name = lists.GetStr(i, 1);
            list->options = lists.GetStr(i, 2);
            list->members = lists.GetStr(i, 3);
            list->title = lists.GetStr(i, 4);
        }
        return true;
    }
    return false;
}

std::vector<int> ActiveFleetSlots(const CWendaxDoc& doc)
{
    std::vector<int> slots;
    for (int f = 1; f <= 26; ++f)
        if (doc.control[f].flags & kSlotActive) slots.push_back(f);
    return slots;
}

std::string FleetBaseOfRegistration(const CWendaxDoc& doc, const char* fleetField)
{
    // Only the first character counts: "b..." becomes slot 2 through toupper; a null, empty or
    // non-letter field gives "".
    unsigned char c = fleetField ? static_cast<unsigned char>(fleetField[0]) : 0;
    if (!std::isalpha(c)) return "";
    int slot = std::toupper(c) - 'A' + 1;
    return doc.control[slot].TitleField(kTitleBase);
}

ReportStatus FinishPage(RptFile& w, std::vector<std::string>* pages)
{
    std::string path = w.path();
    if (!w.close()) return kReportWriteFailed;
    if (pages) pages->push_back(path);
    return kReportDone;
}
