#pragma once
// The race number dialog's data ("Enter Race Number Desired"): a race or file number
// 1 to 99; "All Races Recorded" is shown disabled and unchecked.

#include "platform/DialogCheck.h"

namespace RaceNumberChoice {

enum Field : int { Number, AllRaces };

struct State {
    int race = 1;
    bool allRaces = false;
    bool operator==(const State&) const = default;
};

// Preset to the race chosen last when above 0, else 1.
State Load(int lastRace);
// Refuses a number outside 1 to 99 with the range message of a number box.
DialogCheck Validate(const State& state);

}  // namespace RaceNumberChoice
