/*
 * Small helpers for the report bodies: formatting into a string, and reading fleet settings from
 * the document's slots.
 */
#include "reports/ReportText.h"

#include "event/CWendaxDoc.h"
#include "records/SRecord.h"

#include <cstdarg>
#include <cstdio>

namespace rpt {

std::string Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    // The size is measured on a copy because a va_list cannot be used again after vsnprintf. A
    // result of zero or below, from empty output or an error, gives "".
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        // The extra byte holds the terminator vsnprintf writes; the string is then cut back to n.
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

std::string NbspLead(const std::string& number)
{
    if (!number.empty() && number[0] == ' ') return "&nbsp;" + number.substr(1);
    return number;
}

int FleetTopNumber(const CWendaxDoc& doc, int fleet)
{
    const evtControl* slot = doc.Slot(fleet);
    char c = slot ? slot->NameOptionAt(NameOption::TopLines) : '\0';
    // E.g. '5' gives 5; a missing slot or '.' gives 3.
    return c >= '1' && c <= '9' ? c - '0' : 3;
}

std::string FleetBase(const CWendaxDoc& doc, int fleet)
{
    const evtControl* slot = doc.Slot(fleet);
    return slot ? slot->TitleField(kTitleBase) : "";
}

bool FleetActive(const CWendaxDoc& doc, int fleet)
{
    // The range is checked before any slot is looked up.
    if (fleet < 1 || fleet > 26) return false;
    const evtControl* slot = doc.Slot(fleet);
    return slot && (slot->flags & kSlotActive);
}

bool SameNoCase(const std::string& a, const std::string& b) { return srec::EqualsNoCase(a, b); }

std::string MembersBeforeDivider(const std::string& s)
{
    size_t end = s.find_first_of("-=");
    return end == std::string::npos ? s : s.substr(0, end);
}

}  // namespace rpt
