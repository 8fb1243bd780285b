#pragma once
// The Name/Opt. page of the property sheet: the slot's titles and file name base, and
// whether the slot has its own event type and name options.

#include "event/FlagPair.h"
#include "platform/DialogCheck.h"

#include <string>
#include <vector>

class CWendaxDoc;

namespace TitlePage {

enum Field : int { Line1, Line2, FileBase, Footer, UseDefault, Type, Extras, Lines };

struct EventTypeChoice {
    const char* caption;
    int value;
    bool enabled;
};
// The radio buttons of "Event - Fleet Type", in order.
const std::vector<EventTypeChoice>& EventTypes();
// The index of a stored type; One Design for a type not in the table.
int TypeIndex(int eventType);

struct State {
    std::string line1;
    std::string line2;
    std::string fileBase;
    std::string footer;
    bool useDefault = false;
    int type = 0;                       // index into EventTypes()
    FlagPair extras;                    // Allow Extra Registrations (Include Extra Scores)
    int lines = 3;                      // lines on a top # report, 1 to 9
    std::string nameOptions = "F3...";  // the other name option characters are kept as they are
    bool operator==(const State&) const = default;
};

inline constexpr int kTitleMax = 60;
inline constexpr int kBaseMax = 12;

// The page as it opens on slot `slot` (before Load: the initial state).
State Initial();
State Load(const CWendaxDoc& doc, int slot);
// The file name base is required, starts with a letter and holds letters, digits, '-'
// and '_'; one title line is required; nothing may hold ';' or a line break.
DialogCheck Validate(const State& state);
void Save(CWendaxDoc& doc, int slot, const State& state);

}  // namespace TitlePage
