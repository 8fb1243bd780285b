#pragma once
// The Score Code page: the slot's own score codes, edited three rows at a time with a
// scroll bar, and "No Score Code Overrides Defined".

#include "platform/DialogCheck.h"
#include "scoring/scoreTab.h"

#include <string>
#include <vector>

class CWendaxDoc;

namespace ScoreCodePage {

constexpr int kRows = 3;

// Boxes: NoOverrides, ScrollBar, then per row r the boxes RowField(r, Code..Entry).
enum Field : int { NoOverrides = 0, ScrollBar, kFirstRowField };
enum Column : int { Code = 0, Name, Formula, HoldPlace, Excludable, Entry, kColumns };
constexpr int RowField(int row, int column) { return kFirstRowField + row * kColumns + column; }

struct Row {
    std::string code, name, formula;
    bool holdPlace = false;
    bool excludable = true;
    bool entry = true;
    bool operator==(const Row&) const = default;
};

struct State {
    bool fleet = false;
    bool noOverrides = false;  // "No Score Code Overrides Defined"
    std::vector<ScoreCode> codes;
    int top = 0;  // the entry shown in the first row
    Row rows[kRows];
};

State Load(const CWendaxDoc& doc, int slot);

// Clamps the top index to 0..number of entries and shows the entries from there.
void ShowRows(State& state);
// Stores the rows into the entries they show: a row with a code stores (or adds) its
// entry, a row whose code was emptied removes its entry.
void ReadBack(State& state);

enum class Scroll { LineUp, LineDown, PageUp, PageDown, Thumb };
// Reads the rows back, moves the top index and shows the rows again.
void Scrolled(State& state, Scroll how, int thumb = 0);
// "%d of %d": the first row's entry and the number of entries, counted from 1.
std::string PositionText(const State& state);

// The user typed into a row or clicked one of its boxes: the slot gets codes of its own.
void Edited(State& state);

// Every entry must write back as it reads: a code without "(", ")", ";" or line breaks,
// a name without ")" or ";", and a formula that parses.
DialogCheck Validate(const State& state);
void Save(CWendaxDoc& doc, int slot, const State& state);

}  // namespace ScoreCodePage
