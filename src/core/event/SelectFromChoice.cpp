/*
 * Holds the entries of a choose-one dialog, copied from a record's fields or from the club or
 * group list the document collects, and maps the selected row back to its text.
 */
#include "event/SelectFromChoice.h"

#include "event/CWendaxDoc.h"
#include "records/SRecord.h"

// Any kind other than kLocation is treated as kGroup.
SelectFromChoice::SelectFromChoice(int kind, const SRecord& list) : m_kind(kind == kLocation ? kLocation : kGroup)
{
    for (int i = 0; i < list.GetCount(); ++i) m_entries.emplace_back(list.Get(i));
}

SelectFromChoice::SelectFromChoice(int kind, CWendaxDoc& doc)
    : SelectFromChoice(kind, kind == kLocation ? doc.CollectClubs() : doc.CollectGroups())
{}

const char* SelectFromChoice::Caption() const
{
    return m_kind == kLocation ? "Select one location for the report" : "Select one Group for the report";
}

bool SelectFromChoice::Choose(int row, std::string* text) const
{
    if (row < 0 || row >= static_cast<int>(m_entries.size())) return false;
    if (text) *text = m_entries[static_cast<size_t>(row)];
    return true;
}
