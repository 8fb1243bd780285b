#pragma once
// One tab of the report options: the boxes that edit a report option string of one
// kind, how each kind relabels and disables them, and the moves between string and
// boxes. A box only writes its character when the user changed it, so characters at
// disabled boxes, at positions without a box and values no box shows survive edits.

#include "event/FlagPair.h"

#include <string>

namespace ReportOptionsTab {

// The boxes of the tab.
enum Box : int {
    RecordSelection = 0,  // "Series Registered" / "Qualifier Only": position 0 in lower case
    FormatHdr,            // the format radio group, values '0'..'3'
    Format1,
    Format2,
    Format3,
    Time,  // flag boxes of positions 2 to 10 and 12
    EntryCounts,
    UserDefined,
    BoatName,
    ReportGroup,
    FromClub,
    Address,
    Phone,
    EMail,
    StartMessages,
    HeaderLogo,  // with ByFleet: position 16
    ByFleet,
    kBoxCount
};

// The stripes radio group ("Z Stripes"): "None", "Fixed", "2 line", "3 line", "4 line",
// "Group Name".
extern const char* const kStripeCaptions[6];

struct Boxes {
    bool recordSelection = false;
    int format = 2;             // 0..3; -1 no button (a '4')
    bool flag[kBoxCount] = {};  // Time .. StartMessages
    FlagPair logo;
    int stripes = 0;  // 0..5
    bool operator==(const Boxes&) const = default;
};

// How a kind ('a' registration, 'b' race, 'c' series, 'd' check-in) shows the boxes.
struct Layout {
    std::string tab;    // "Registration", "Race", "Series", "CheckIn"
    std::string title;  // "Registration Report control", ...
    std::string label[kBoxCount];
    bool enabled[kBoxCount];
};
Layout LayoutOf(char kind);

// The string position a box edits (the format and logo groups give their first box's).
int PositionOf(Box box);

Boxes Read(const std::string& options);
// Writes what changed between Read(options) and `boxes` into `options`, box by box,
// except at the boxes the kind disables.
void Write(std::string& options, const Boxes& boxes, char kind);

}  // namespace ReportOptionsTab
