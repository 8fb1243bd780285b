/*
 * Presets the race number dialog from the last race chosen and refuses numbers outside 1 to 99.
 */
#include "race/RaceNumberChoice.h"

namespace RaceNumberChoice {

State Load(int lastRace)
{
    State s;
    // A last race of 0 or above 99 leaves the default of 1.
    if (lastRace > 0 && lastRace <= 99) s.race = lastRace;
    return s;
}

DialogCheck Validate(const State& state)
{
    if (state.race < 1 || state.race > 99) return Refuse(Number, "Please enter an integer between 1 and 99.");
    return std::nullopt;
}

}  // namespace RaceNumberChoice
