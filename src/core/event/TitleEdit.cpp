/*
 * Loads, checks and saves the four title texts of one control slot of the document; Save trims
 * surrounding blanks and creates the slot's title record when it has none.
 */
#include "event/TitleEdit.h"

#include "event/CWendaxDoc.h"
#include "event/OptionFlags.h"
#include "records/SRecord.h"

#include <memory>

namespace {

// Blanks as a text box trims them: space, tab, line ends, vertical tab, form feed.
std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    // Example: for "  Race 1 " the first kept index is 2 and the last is 7, so substr(2, 6) gives
    // "Race 1".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

namespace TitleEdit {

State Load(const CWendaxDoc& doc, int slot)
{
    // Slots outside 0 to 26 give an empty state instead of indexing past the control array.
    if (slot < 0 || slot > 26) return {};
    const evtControl& c = doc.control[slot];
    return {c.TitleField(Line1), c.TitleField(Line2), c.TitleField(FileBase), c.TitleField(Footer)};
}

DialogCheck Validate(const State& state)
{
    if (Trimmed(state.fileBase).empty()) return Refuse(FileBase, "The report and file name is required");
    return std::nullopt;
}

void Save(CWendaxDoc& doc, int slot, const State& state)
{
    if (slot < 0 || slot > 26) return;
    evtControl& c = doc.control[slot];
    if (!c.title) c.title = std::make_unique<SRecord>();
    c.title->Set(Line1, Trimmed(state.line1));
    c.title->Set(Line2, Trimmed(state.line2));
    c.title->Set(FileBase, Trimmed(state.fileBase));
    c.title->Set(Footer, Trimmed(state.footer));
    c.flags |= kSlotTitled;
    // Only slot 0 is also marked defined here; a fleet slot's defined flag is left as it was.
    if (slot == 0) c.flags |= kSlotDefined;
}

}  // namespace TitleEdit
