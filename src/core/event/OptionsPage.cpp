/*
 * Holds the Optional Info. page as a working copy of the event's option string plus the reference
 * file name. Load copies them from the document, Get and Set read and write one position as a
 * FlagPair, Validate checks the name, and Save writes them back.
 */
#include "event/OptionsPage.h"

#include "event/CWendaxDoc.h"
#include "event/StorableText.h"

namespace OptionsPage {

const std::vector<Box>& Boxes()
{
    static const std::vector<Box> boxes = {
        {"Control Types", "Extended Scoring", "", 16},
        {"", "Custom Score Code", "Fleet Codes", 17},
        {"", "Custon Tie Break", "", 18},
        {"", "Start Division Names", "", 22},
        {"", "From Validation List", "", 19},
        {"", "Report Groups", "Fleet Groups", 20},
        {"", "User Defined Data", "", 21},
        {"Registration Fields", "Boat Name", "Required", 5},
        {"", "Report Group", "Required", 6},
        {"", "From Club", "Required", 7},
        {"", "User Defined field 1", "Required", 4},
        {"", "Contact Info. Tab", "", 8},
        {"Race Required Rec.", "Race Properties", "", 11},
        {"", "Checkin Record", "", 3},
        {"", "Start Records", "", 12},
        {"Finish Information", "FinishTime", "Required", 2},
    };
    return boxes;
}

// 16 to 22 are exactly the positions of the Control Types boxes listed above.
bool ControlType(int position) { return position >= 16 && position <= 22; }

State Initial() { return State{"X1TFFTTTFFFFF...FFFFFFF.F", "", false}; }

State Load(const CWendaxDoc& doc)
{
    State s;
    s.flags = doc.optionFlags.substr(0, kEventOptionRoom);
    s.refFile = doc.refFileName;
    return s;
}

FlagPair Get(const State& state, int position)
{
    // Positions past the end of the working copy read as the default pair.
    if (position < 0 || position >= static_cast<int>(state.flags.size())) return {};
    return ReadFlagPair(state.flags[position]);
}

void Set(State& state, int position, FlagPair pair)
{
    if (position < 0 || position >= kEventOptionRoom) return;
    // A shorter string is padded with '.', the never-set character, so the positions skipped over
    // stay unset.
    if (position >= static_cast<int>(state.flags.size())) state.flags.resize(position + 1, '.');
    state.flags[position] = WriteFlagPair(pair);
}

DialogCheck Validate(const State& state)
{
    if (!StorableField(state.refFile))
        return Refuse(RefFile, "The Reference file name must not contain ';' or a line break", true);
    return std::nullopt;
}

void Save(CWendaxDoc& doc, const State& state)
{
    std::string flags = state.flags.substr(0, kEventOptionRoom);
    // Padding to 11 makes positions 9 and 10 exist before they are cleared; an empty working copy
    // saves as eleven '.'.
    if (flags.size() < 11) flags.resize(11, '.');
    flags[9] = '.';
    flags[10] = '.';
    doc.optionFlags = flags;
    doc.refFileName = state.refFile;
}

}  // namespace OptionsPage
