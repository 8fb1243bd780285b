#pragma once
// The Optional Info. page of the event sheet: the option characters edited by check
// boxes (a few by a pair of boxes) and the registration reference file.

#include "event/FlagPair.h"
#include "platform/DialogCheck.h"

#include <string>
#include <vector>

class CWendaxDoc;

namespace OptionsPage {

enum Field : int { RefFile = 100 };  // a box's field is its option position

struct Box {
    const char* group;  // "" continues the group above
    const char* caption;
    const char* second;  // the second box's caption, "" for none
    int position;
};
// The boxes in the order the page shows them.
const std::vector<Box>& Boxes();
// True for a box of the Control Types group (it decides which pages the sheet shows).
bool ControlType(int position);

struct State {
    std::string flags;  // the working copy of the option string
    std::string refFile;
    bool typesChanged = false;
    bool operator==(const State&) const = default;
};

// What a new event starts with.
State Initial();
State Load(const CWendaxDoc& doc);
FlagPair Get(const State& state, int position);
void Set(State& state, int position, FlagPair pair);
// The reference file name is a field of the Options line.
DialogCheck Validate(const State& state);
// Positions 9 and 10 become '.', then the working copy is the event's option string.
void Save(CWendaxDoc& doc, const State& state);

}  // namespace OptionsPage
