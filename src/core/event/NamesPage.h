#pragma once
// A name list page of the property sheet: a slot's report groups, the event's from
// list or its start division names. Each entry is a name with an optional
// description, stored as one field "name" or "name,description". The page shows six
// entries at a time.

#include "platform/DialogCheck.h"

#include <array>
#include <string>
#include <vector>

class CWendaxDoc;

namespace NamesPage {

inline constexpr int kFromList = -1;
inline constexpr int kDivisions = -2;
inline constexpr int kRows = 6;
inline constexpr int kNameMax = 20;
inline constexpr int kDescriptionMax = 60;

// Field ids: the name box of row r is r, its description box kRows + r.
enum Field : int { NoNames = 2 * kRows };

struct Entry {
    std::string name;
    std::string description;
    bool operator==(const Entry&) const = default;
};

struct State {
    int list = 0;   // a slot (report groups), kFromList or kDivisions
    int limit = 0;  // entries that can be edited, 0 for no limit
    bool noNames = true;
    int first = 0;  // the entry in the top row
    std::vector<Entry> entries;
    bool operator==(const State&) const = default;
};

// One row as the page shows it.
struct Row {
    std::string name;
    std::string description;
    bool enabled = true;
};
using Rows = std::array<Row, kRows>;

// The list of `list`: for a slot its report groups (with its flag 0x40), else the
// event's list.
State Load(const CWendaxDoc& doc, int list, int limit = 0);
Rows Shown(const State& state);
// Reads the six rows back into the entries: a row past the entries with an empty name
// is skipped, any other sets its entry (so a name below the last entry appends one).
void ReadBack(State& state, const Rows& rows);
// "%d of %d": the top entry and the number of entries.
std::string Position(const State& state);
int LastEntry(const State& state);  // the scroll bar's maximum, at least 0
enum class Scroll { LineUp, LineDown, PageUp, PageDown, Thumb };
void ScrollTo(State& state, Scroll how, int thumb = 0);
// "Leave blank to use 'none' as default" shows on a report group page at the top
// while the first name is empty.
bool ShowHint(const State& state);
// Refuses an entry that would not read back as typed.
DialogCheck Validate(const State& state);
void Save(CWendaxDoc& doc, const State& state);

}  // namespace NamesPage
