/*
 * Moves one slot's three tie-break rules between the document's control entry and the page State:
 * Load decodes them, Edited and Validate act on the page, and Save encodes them back. Slot 0 is
 * the event; any other slot is a fleet that may fall back to the event's rules.
 */
#include "scoring/TiePage.h"

#include "event/CWendaxDoc.h"

#include <cstdlib>

namespace TiePage {

const char* const kRuleCaptions[5] = {"Not Used", "# 1, 2, 3 score...", "# Scored Ahead", "Last Race ",
                                      "# 1, 2, 3... finish"};
const char* const kGroupCaptions[3] = {"First", "Second", "Third"};

State Load(const CWendaxDoc& doc, int slot)
{
    static const int kEventDefault[3] = {1, 3, 0};
    State s;
    s.fleet = slot != 0;
    const evtControl& own = doc.control[slot];
    const evtControl& event = doc.control[0];
    // Used when neither the slot nor, for a fleet, the event has its own rules.
    const int* rules = kEventDefault;
    if (own.flags & kSlotOwnTieBreak) {
        rules = own.tieBreak;
    } else if (s.fleet) {
        s.useDefault = true;
        if (event.flags & kSlotOwnTieBreak) rules = event.tieBreak;
    }
    for (int i = 0; i < 3; ++i) {
        s.rule[i] = std::abs(rules[i]);
        s.allRaces[i] = rules[i] < 0;
    }
    return s;
}

void Edited(State& state)
{
    if (state.fleet) state.useDefault = false;
}

DialogCheck Validate(const State& s)
{
    if ((s.rule[0] == 0 && s.rule[1] != 0) || (s.rule[1] == 0 && s.rule[2] != 0))
        return Refuse(s.rule[0] == 0 && s.rule[1] != 0 ? First : Second,
                      "you must scecify tie break rules in order 1 then 2 then 3", true);
    return std::nullopt;
}

void Save(CWendaxDoc& doc, int slot, const State& s)
{
    evtControl& c = doc.control[slot];
    if (s.useDefault) c.flags &= ~kSlotOwnTieBreak;
    else c.flags |= kSlotOwnTieBreak;
    // A rule of 0 stays 0 even with its box ticked, since -0 is 0.
    for (int i = 0; i < 3; ++i) c.tieBreak[i] = s.allRaces[i] ? -s.rule[i] : s.rule[i];
}

}  // namespace TiePage
