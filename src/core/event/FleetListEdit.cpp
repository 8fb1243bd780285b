/*
 * Converts the event's fleet lists record to and from the Fleet List Manager's pages. Load turns
 * each field that has a value into a page through PageOf. AddList and DeleteList edit the page
 * vector and its active index, ValidatePage checks the shown page and Validate checks all pages on
 * OK. Save then rewrites the whole record, storing each page at the field of its index, so
 * deleting a page moves the later lists down one field.
 */
#include "event/FleetListEdit.h"

#include "event/CWendaxDoc.h"
#include "event/FleetActivation.h"

#include <algorithm>
#include <cctype>

namespace FleetListEdit {

namespace {

constexpr const char* kMemberMessage = "The Classes in the list must be selected from the list of available fleets";

// A text that goes into one subfield of the fleet lists record.
bool Storable(const std::string& text) { return text.find_first_of(";,\\\r\n") == std::string::npos; }

DialogCheck CheckText(const std::string& text, size_t limit, const char* what, int field)
{
    if (!Storable(text))
        return Refuse(field, std::string("The ") + what + " may not hold ';', ',', '\\' or a line break");
    if (text.size() > limit)
        return Refuse(field, std::string("The ") + what + " may be at most " + std::to_string(limit) + " characters");
    return std::nullopt;
}

Page PageOf(const CWendaxDoc& doc, int field)
{
    Page p;
    p.name = doc.fleetLists.GetStr(field, 1);
    const std::string flags = doc.fleetLists.GetStr(field, 2);
    p.exclusive = !flags.empty() && flags[0] == 'T';
    // A missing or out-of-range digit after the flag falls back to SingleCount: flags "T2" give
    // exclusive and DoubleCol, while "T" alone gives exclusive and SingleCount.
    p.format = flags.size() > 1 && flags[1] >= '0' && flags[1] <= '3' ? flags[1] - '0' : SingleCount;
    p.letters = doc.fleetLists.GetStr(field, 3);
    p.title = doc.fleetLists.GetStr(field, 4);
    // The tab shows the field number from 1, so a list named Juniors at field 0 reads "1 Juniors".
    p.tab = std::to_string(field + 1) + ' ' + p.name;
    return p;
}

}  // namespace

std::string AvailableFleets(const CWendaxDoc& doc)
{
    std::string s;
    for (int slot = 1; slot <= 26; ++slot) {
        if (!IsFleetDefined(doc, slot)) continue;
        // Each letter follows a blank, so with fleets A and C defined the text is " A C".
        s += ' ';
        s += CWendaxDoc::SlotLetter(slot);
    }
    return s;
}

State Load(const CWendaxDoc& doc)
{
    State s;
    s.available = AvailableFleets(doc);
    for (int field = 0; field < doc.fleetLists.GetCount(); ++field)
        if (doc.fleetLists.HasValue(field)) s.pages.push_back(PageOf(doc, field));
    return s;
}

bool CanAdd(const State& state) { return static_cast<int>(state.pages.size()) < kMaxLists; }

bool AddList(State& state)
{
    if (!CanAdd(state)) return false;
    state.pages.push_back(Page{});
    state.active = static_cast<int>(state.pages.size()) - 1;
    return true;
}

void DeleteList(State& state)
{
    if (state.pages.empty()) return;
    // The clamp keeps an out-of-range active index on a real page. Deleting page 0 leaves index 0,
    // now the old second page, active; deleting page 2 makes page 1 active.
    const int at = std::clamp(state.active, 0, static_cast<int>(state.pages.size()) - 1);
    state.pages.erase(state.pages.begin() + at);
    state.active = std::max(0, at - 1);
}

DialogCheck ValidatePage(const std::string& available, const Page& page, int index)
{
    const int base = index * kFieldsPerPage;
    if (auto c = CheckText(page.name, kNameLimit, "list name", base + Name)) return c;
    if (auto c = CheckText(page.title, kTitleLimit, "list title", base + Title)) return c;
    if (page.letters.size() > static_cast<size_t>(kLettersLimit))
        return Refuse(base + Letters, "The list may hold at most " + std::to_string(kLettersLimit) + " characters");
    for (char c : page.letters) {
        if (c == '-' || c == '=') continue;
        // The available text holds blanks between its letters; a blank is no fleet.
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (up < 'A' || up > 'Z' || available.find(up) == std::string::npos)
            return Refuse(base + Letters, kMemberMessage);
    }
    // format is a plain int, so a value outside the four radio buttons is refused here.
    if (page.format < SingleCol || page.format > DoubleCount)
        return Refuse(base + Format, "Choose an index page format");
    return std::nullopt;
}

DialogCheck Validate(const State& state)
{
    const int n = static_cast<int>(state.pages.size());
    // Only the shown page gets the full check, which includes whether its letters name available
    // fleets.
    if (state.active >= 0 && state.active < n)
        if (auto c = ValidatePage(state.available, state.pages[state.active], state.active)) return c;
    // Pages not shown since they were loaded keep their letters (a fleet may have been
    // deleted since), but nothing may be stored that would not read back.
    for (int i = 0; i < n; ++i) {
        const Page& p = state.pages[i];
        const int base = i * kFieldsPerPage;
        if (auto c = CheckText(p.name, kNameLimit, "list name", base + Name)) return c;
        if (auto c = CheckText(p.title, kTitleLimit, "list title", base + Title)) return c;
        if (!Storable(p.letters) || p.letters.size() > static_cast<size_t>(kLettersLimit))
            return Refuse(base + Letters, kMemberMessage);
    }
    return std::nullopt;
}

void Save(CWendaxDoc& doc, const State& state)
{
    // The record is emptied first, so lists deleted in the manager and fields past the last page
    // do not survive.
    doc.fleetLists.RemoveAll();
    for (int i = 0; i < static_cast<int>(state.pages.size()); ++i) {
        const Page& p = state.pages[i];
        // A nameless page skips Set but keeps its index, so the pages after it still land at their
        // own fields.
        if (p.name.empty()) continue;
        std::string letters = p.letters;
        for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The exclusive mark comes first, then the format digit: an exclusive DoubleCount list
        // stores "T3".
        const std::string flags = std::string(1, p.exclusive ? 'T' : 'F') + static_cast<char>('0' + p.format);
        doc.fleetLists.Set(i, p.name + ',' + flags + ',' + letters + ',' + p.title);
    }
    // A nameless last page leaves no empty field behind.
    while (doc.fleetLists.GetCount() > 0 && !doc.fleetLists.HasValue(doc.fleetLists.GetCount() - 1))
        doc.fleetLists.Remove(doc.fleetLists.GetCount() - 1);
}

}  // namespace FleetListEdit
