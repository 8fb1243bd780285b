#pragma once
// The Series Tie page: the three tie-break rules of a slot, each a rule 0 to 4 ("Not
// Used", "# 1, 2, 3 score...", "# Scored Ahead", "Last Race ", "# 1, 2, 3... finish")
// with "Include All Races" (stored as the rule negated), and "Use Event Default".

#include "platform/DialogCheck.h"

class CWendaxDoc;

namespace TiePage {

enum Field : int { UseDefault = 0, First, Second, Third, AllFirst, AllSecond, AllThird };

struct State {
    bool fleet = false;
    bool useDefault = false;
    int rule[3] = {0, 0, 0};
    bool allRaces[3] = {false, false, false};
    bool operator==(const State&) const = default;
};

// Captions of the rule buttons (values 0 to 4) and of the three groups.
extern const char* const kRuleCaptions[5];
extern const char* const kGroupCaptions[3];

State Load(const CWendaxDoc& doc, int slot);
// A click on a rule or an "Include All Races" box.
void Edited(State& state);
// A rule may only be used after the one before it.
DialogCheck Validate(const State& state);
void Save(CWendaxDoc& doc, int slot, const State& state);

}  // namespace TiePage
