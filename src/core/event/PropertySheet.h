#pragma once
// The event and fleet property sheet: which pages it shows for an option string, its
// title, the wizard buttons of its pages and the Opti groups it adds after a save.

#include <string>
#include <string_view>
#include <vector>

class CWendaxDoc;

// The ten pages of the sheet, in the order the sheet constructs them.
enum class SheetPageId : int {
    Title,      // "Name/Opt."
    Options,    // "Optional Info."
    Score,      // "Scoring"
    ScoreCode,  // "Score Code"
    Tie,        // "Series Tie"
    Groups,     // "Rpt. Groups"
    FromList,   // "From List"
    Divisions,  // "Division Names"
    UsrField,   // "User Defined Data"
    Rpt,        // "Report Control"
};
inline constexpr int kSheetPageCount = 10;

// The wizard buttons a page asks for when it is shown.
enum class SheetButtons {
    Keep,  // those of the page shown before
    NextOnly,
    BackNext,
    BackFinish,
};

namespace PropertySheet {

// The pages shown, in tab order, for option string `options` on the sheet of `slot`
// (0 the event sheet): Name/Opt., Optional Info. on the event sheet, then the pages
// the Control Types options switch on, Report Control last.
std::vector<SheetPageId> Pages(std::string_view options, int slot);
// "Change Event Default Properties", "Enter Fleet C Overrides", ...
std::string Title(int slot, bool wizard);
SheetButtons Buttons(SheetPageId page);
// The slot's report groups after a save when its series scoring is plain Opti: the
// three colour groups (each once) and the Report Groups option switched on.
void ApplyOptiGroups(CWendaxDoc& doc, int slot);

}  // namespace PropertySheet
