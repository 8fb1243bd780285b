#pragma once
// The data of the one-of-a-list dialog that the group and from/club reports ask with:
// its caption, its entries (the event's scratch list as collected for it) and the
// entry that OK returns.

#include <string>
#include <vector>

class CWendaxDoc;
class SRecord;

class SelectFromChoice {
public:
    enum Kind : int { kLocation = 0, kGroup = 1 };

    // The entries of `list` in order (every field, an empty one included).
    SelectFromChoice(int kind, const SRecord& list);
    // Collects the list from the event first: its from/club names (kind 0) or its
    // report groups (kind 1), over the active fleets.
    SelectFromChoice(int kind, CWendaxDoc& doc);

    int Kind() const { return m_kind; }
    // "Select one location for the report" (kind 0) or "Select one Group for the report".
    const char* Caption() const;
    const std::vector<std::string>& Entries() const { return m_entries; }
    // The row shown selected when the dialog opens: the first entry, -1 when the list is empty.
    int InitialRow() const { return m_entries.empty() ? -1 : 0; }
    // OK with `row` selected: the entry's text; false when the row names no entry (the
    // dialog then stays open).
    bool Choose(int row, std::string* text) const;

private:
    int m_kind;
    std::vector<std::string> m_entries;
};
