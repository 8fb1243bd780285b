/*
 * Works out the property sheet's pages, title and wizard buttons from the option string and slot
 * number, where slot 0 is the event sheet and 1 to 26 are the fleets. Pages reads option
 * characters through At, so a short string counts as off, and ApplyOptiGroups changes the document
 * itself after a save.
 */
#include "event/PropertySheet.h"

#include "event/CWendaxDoc.h"

#include <memory>

namespace {

char At(std::string_view options, EventOption pos)
{
    const size_t i = static_cast<size_t>(pos);
    // '\0' matches no option character, so a position past the end leaves its page hidden.
    return i < options.size() ? options[i] : '\0';
}

// On for fleets with 'B', on the event sheet with 'T' too.
bool FleetOrEvent(std::string_view options, EventOption pos, bool eventSheet)
{
    const char c = At(options, pos);
    return c == 'B' || (eventSheet && c == 'T');
}

}  // namespace

namespace PropertySheet {

std::vector<SheetPageId> Pages(std::string_view options, int slot)
{
    const bool eventSheet = slot == 0;
    std::vector<SheetPageId> pages{SheetPageId::Title};
    if (eventSheet) pages.push_back(SheetPageId::Options);
    // Division Names is added before Scoring, so the tab order differs from the enum order.
    if (eventSheet && At(options, EventOption::DivisionNames) == 'T') pages.push_back(SheetPageId::Divisions);
    pages.push_back(SheetPageId::Score);
    // A fleet sheet shows these three pages only for 'B'; for example, 'T' at 17 shows Score Code
    // on the event sheet but not on a fleet's.
    if (FleetOrEvent(options, EventOption::CustomScoreCode, eventSheet)) pages.push_back(SheetPageId::ScoreCode);
    if (FleetOrEvent(options, EventOption::CustomTieBreak, eventSheet)) pages.push_back(SheetPageId::Tie);
    if (FleetOrEvent(options, EventOption::ReportGroups, eventSheet)) pages.push_back(SheetPageId::Groups);
    if (eventSheet && At(options, EventOption::FromValidationList) == 'T') pages.push_back(SheetPageId::FromList);
    if (eventSheet && At(options, EventOption::UserDefinedData) == 'T') pages.push_back(SheetPageId::UsrField);
    pages.push_back(SheetPageId::Rpt);
    return pages;
}

std::string Title(int slot, bool wizard)
{
    const std::string verb = wizard ? "Enter" : "Change";
    if (slot == 0) return verb + " Event Default Properties";
    return verb + " Fleet " + CWendaxDoc::SlotLetter(slot) + " Overrides";
}

SheetButtons Buttons(SheetPageId page)
{
    switch (page) {
    case SheetPageId::Title: return SheetButtons::NextOnly;
    case SheetPageId::Options:
    case SheetPageId::Score: return SheetButtons::BackNext;
    case SheetPageId::Rpt: return SheetButtons::BackFinish;
    default: return SheetButtons::Keep;
    }
}

void ApplyOptiGroups(CWendaxDoc& doc, int slot)
{
    if (slot < 0 || slot > 26) return;
    evtControl& c = doc.control[slot];
    if (c.score[1].method != 3) return;
    c.flags |= kSlotOwnGroups;
    if (!c.groups) c.groups = std::make_unique<SRecord>();
    for (const char* group : {"Blue,Age 11 or 12", "White,Age 10 and Under", "Red,Age 13 to 15"})
        c.groups->FindOrAdd(group);
    // Only an 'F' is switched on: 'T' on the event sheet and 'B' on a fleet's, matching what
    // FleetOrEvent needs to show the Groups page.
    if (doc.OptionFlag(EventOption::ReportGroups) == 'F')
        doc.SetOptionFlag(EventOption::ReportGroups, slot == 0 ? 'T' : 'B');
}

}  // namespace PropertySheet
