/*
 * Moves one name list between the document and the page's editable state. Load picks the from
 * list, the division names or a slot's report groups and splits each field at its first comma.
 * Shown and ReadBack copy the six entries from first to and from the rows, and ScrollTo keeps
 * first within 0..LastEntry. Validate and Save then write the entries back, dropping any entry
 * with an empty name.
 */
#include "event/NamesPage.h"

#include "event/CWendaxDoc.h"
#include "event/StorableText.h"

#include <algorithm>
#include <memory>

namespace NamesPage {

namespace {

void ReadEntries(State& s, const SRecord& list)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const std::string field = list.Get(i);
        const size_t comma = field.find(',');
        // Only the first comma splits, so "A,b,c" gives the name "A" and the description "b,c".
        if (comma == std::string::npos) s.entries.push_back({field, ""});
        else s.entries.push_back({field.substr(0, comma), field.substr(comma + 1)});
    }
}

const SRecord* ListOf(const CWendaxDoc& doc, int list)
{
    if (list == kFromList) return &doc.fromList;
    if (list == kDivisions) return &doc.divisionNames;
    return nullptr;
}

void Clamp(State& s) { s.first = std::clamp(s.first, 0, LastEntry(s)); }

// The name must not hold the comma that ends it; a backslash before that comma would
// escape it.
bool StorableName(const std::string& name)
{
    return name.find(',') == std::string::npos && (name.empty() || name.back() != '\\');
}

}  // namespace

State Load(const CWendaxDoc& doc, int list, int limit)
{
    State s;
    s.list = list;
    s.limit = limit;
    if (const SRecord* names = ListOf(doc, list)) {
        s.noNames = names->IsEmpty();
        ReadEntries(s, *names);
    } else if (list >= 0 && list <= 26) {
        const evtControl& c = doc.control[list];
        s.noNames = !(c.flags & kSlotOwnGroups);
        // A slot whose flag is set but which has no groups record loads with no entries.
        if (!s.noNames && c.groups) ReadEntries(s, *c.groups);
    }
    return s;
}

Rows Shown(const State& s)
{
    Rows rows;
    for (int r = 0; r < kRows; ++r) {
        const int i = s.first + r;
        if (i < static_cast<int>(s.entries.size())) {
            rows[r].name = s.entries[i].name;
            rows[r].description = s.entries[i].description;
        }
        // Rows are enabled by entry index, not row number: with first 2 and limit 3, only the top
        // row (entry 2) is enabled.
        rows[r].enabled = s.limit <= 0 || i < s.limit;
    }
    return rows;
}

void ReadBack(State& s, const Rows& rows)
{
    for (int r = 0; r < kRows; ++r) {
        const size_t i = static_cast<size_t>(s.first + r);
        // A named row past the end grows entries up to it and fills any gap with empty entries,
        // which Validate and Save skip.
        if (i >= s.entries.size()) {
            if (rows[r].name.empty()) continue;
            s.entries.resize(i + 1);
        }
        s.entries[i] = {rows[r].name, rows[r].description};
    }
}

int LastEntry(const State& s) { return std::max(0, static_cast<int>(s.entries.size()) - 1); }

// first + 1 counts from 1, so the top of a five-entry list shows "1 of 5".
std::string Position(const State& s) { return std::to_string(s.first + 1) + " of " + std::to_string(s.entries.size()); }

void ScrollTo(State& s, Scroll how, int thumb)
{
    switch (how) {
    case Scroll::LineUp: s.first -= 1; break;
    case Scroll::LineDown: s.first += 1; break;
    // A page moves four entries; the clamp below then holds first within 0..LastEntry.
    case Scroll::PageUp: s.first -= 4; break;
    case Scroll::PageDown: s.first += 4; break;
    case Scroll::Thumb: s.first = thumb; break;
    }
    Clamp(s);
}

bool ShowHint(const State& s)
{
    // Only slot pages qualify, since kFromList and kDivisions are negative.
    return s.list >= 0 && s.first == 0 && (s.entries.empty() || s.entries[0].name.empty());
}

DialogCheck Validate(const State& s)
{
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const Entry& e = s.entries[i];
        const int row = static_cast<int>(i) - s.first;
        // An entry outside the six shown rows is refused with box id -1 for both its name and its
        // description.
        const int nameBox = row >= 0 && row < kRows ? row : -1;
        const int descBox = nameBox >= 0 ? kRows + row : -1;
        if (e.name.empty()) continue;  // not saved
        const std::string where = "Entry " + std::to_string(i + 1) + ": ";
        if (!StorableField(e.name)) return Refuse(nameBox, where + "a name must not contain ';' or a line break", true);
        if (!StorableName(e.name))
            return Refuse(nameBox, where + "a name must not contain a comma or end with '\\'", true);
        if (e.name.size() > static_cast<size_t>(kNameMax))
            return Refuse(nameBox, where + "a name may have at most 20 characters", true);
        if (!StorableField(e.description))
            return Refuse(descBox, where + "a description must not contain ';' or a line break", true);
        if (e.description.size() > static_cast<size_t>(kDescriptionMax))
            return Refuse(descBox, where + "a description may have at most 60 characters", true);
    }
    return std::nullopt;
}

void Save(CWendaxDoc& doc, const State& s)
{
    SRecord names;
    if (!s.noNames)
        for (const Entry& e : s.entries) {
            if (e.name.empty()) continue;
            // An empty description stores the name alone, so the entry reads back without a comma.
            names.Add(e.description.empty() ? e.name : e.name + "," + e.description);
        }
    if (s.list == kFromList) {
        doc.fromList = std::move(names);
    } else if (s.list == kDivisions) {
        doc.divisionNames = std::move(names);
    } else if (s.list >= 0 && s.list <= 26) {
        evtControl& c = doc.control[s.list];
        // The old groups are released in both cases; with noNames the flag is also cleared,
        // leaving the slot with no groups record.
        c.groups.reset();
        if (s.noNames) {
            c.flags &= ~static_cast<uint32_t>(kSlotOwnGroups);
        } else {
            c.flags |= kSlotOwnGroups;
            c.groups = std::make_unique<SRecord>(std::move(names));
        }
    }
}

}  // namespace NamesPage
