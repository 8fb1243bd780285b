#pragma once
// The Scoring page of the event and fleet sheet: the series scoring row with its method,
// races planned and discards, and, with extended scoring, the sheet of the three rows
// "Series Score" (with the race range), "Sub Series" and "Qualification". The event's
// page also edits the time-on-time values A and B of PHRF handicaps.

#include "platform/DialogCheck.h"

#include <string>

class CWendaxDoc;

namespace ScoringPage {

// The forms of the row editor.
enum class Form {
    Sheet,          // the page itself: row 1, the other rows reset on save
    SeriesScore,    // row 1 and the series race range
    SubSeries,      // row 2
    Qualification,  // row 0: qualification checks and their counts
};

// Boxes of one form. A field id of an inner form of the extended sheet is
// InnerField(index, box).
enum Field : int {
    UseDefault = 0,
    Method,
    RequireRegistration,
    RacesPlanned,  // "Total Races Planned" / "Total Count"
    Exclude,       // "Number of Races to Exclude" / "Count Limit"
    ToScore,       // "or Number to Score" / "Percent "
    Pattern,       // "or Drop Pattern" / "Count Patern: "
    FirstRace,     // "Race Files to Score"
    ThruRace,      // "Thru"
    PhrfA,
    PhrfB,
    kFieldCount
};
constexpr int InnerField(int inner, int box) { return (inner + 1) * kFieldCount + box; }

// What one form shows. Number boxes are texts: an empty box means something of its own.
struct Row {
    int method = 0;     // the method button, 0..6 (0..2 on the qualification form)
    int otherBits = 0;  // high bits of the method byte that no box edits
    bool requireRegistration = false;
    std::string planned, exclude, toScore, pattern, first, thru;
    bool operator==(const Row&) const = default;
};

struct State {
    bool fleet = false;       // "Use Event Default" enabled
    bool useDefault = false;  // "Use Event Default"
    bool extended = false;    // the sheet of the three rows replaces the page's own boxes
    Row main;                 // the page's own boxes (row 1)
    Row inner[3];             // "Series Score", "Sub Series", "Qualification"
    bool phrf = false;        // the event's page: the time-on-time boxes are shown
    std::string phrfA, phrfB;
    bool operator==(const State&) const = default;
};

// Captions of the inner pages, in order.
extern const char* const kInnerCaptions[3];
// The form of inner page 0..2.
Form InnerForm(int inner);

// The boxes of `form` for the settings of `slot` (slot 0's when the slot has none).
Row LoadRow(const CWendaxDoc& doc, int slot, Form form);
State Load(const CWendaxDoc& doc, int slot);

// The user typed into or clicked box `field` (a plain field or an InnerField): a typed
// discard box empties the other two, and any change unchecks "Use Event Default".
void Edited(State& state, int field);

// Range checks of a form's boxes; field ids are offset by `fieldBase`.
DialogCheck ValidateRow(const Row& row, Form form, int fieldBase = 0);
DialogCheck Validate(const State& state);

// Writes one form's row (and the race range for "Series Score") into the slot.
void SaveRow(CWendaxDoc& doc, int slot, const Row& row, Form form);
void Save(CWendaxDoc& doc, int slot, const State& state);

}  // namespace ScoringPage
