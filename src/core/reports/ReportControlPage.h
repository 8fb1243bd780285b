#pragma once
// The Report Control page: "Use Event Default" and the four report option strings of
// the event or a fleet (registration, race, series, check-in), each with the value its
// "Reset" restores.

#include <string>

class CWendaxDoc;

namespace ReportControlPage {

constexpr char kKinds[4] = {'a', 'b', 'c', 'd'};
// Room a stored option string has.
constexpr size_t kOptionRoom = 63;

struct State {
    bool fleet = false;       // "Use Event Default" enabled
    bool useDefault = false;  // "Use Event Default"
    std::string options[4];   // by kind, in the order of kKinds
    std::string reset[4];     // what "Reset" copies; "" disables it
    bool operator==(const State&) const = default;
};

// A fleet edits the strings in force for it and resets to the event's; the event edits
// its own strings in force and resets to the built-in defaults.
State Load(const CWendaxDoc& doc, int slot);
// A tab of a fleet's page was edited: the fleet gets options of its own.
void Edited(State& state);
// "Reset" on tab k.
void Reset(State& state, int k);
// A fleet with "Use Event Default" loses its own options flag (its record stays);
// otherwise the slot gets the flag and the four strings.
void Save(CWendaxDoc& doc, int slot, const State& state);

}  // namespace ReportControlPage
