/*
 * Reads, edits and interprets custom layouts. Settings strings are read by character position, and
 * each edit pads a short string from its default pattern before setting one character.
 * ReadCustomLayout and CustomLayoutRecord convert between a layout and its stored record, and
 * CustomLevelValues turns a level's selection and text into the list of values a report run
 * iterates.
 */
#include "reports/CustomLayout.h"

#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "reports/ReportCommand.h"
#include "reports/ReportText.h"

namespace {

// Pads a settings string to `pos` with the characters of the defaults.
void PadTo(std::string& s, size_t pos, const char* pattern)
{
    while (s.size() <= pos) s += s.size() < 6 ? pattern[s.size()] : ' ';
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty string.
std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<std::string> Names(const SRecord& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.HasValue(i)) out.push_back(list.GetStr(i));
    return out;
}

}  // namespace

CustomSelection CustomLevel::Selection() const
{
    char c = At(0);
    // Only '1' to '5' map to a selection; a missing or other character reads as NotUsed.
    return c >= '1' && c <= '5' ? static_cast<CustomSelection>(c - '0') : CustomSelection::NotUsed;
}

CustomBreak CustomLevel::Break() const
{
    char c = At(2);
    // A missing or unknown character reads as Continuous.
    return c == '1' ? CustomBreak::Page : c == '2' ? CustomBreak::File : CustomBreak::Continuous;
}

void CustomLevel::Put(size_t pos, char c)
{
    // Padding comes from the level default pattern: "1" with Put(4, 'T') grows to "1-0-F" and then
    // becomes "1-0-T"; beyond six characters the padding is spaces.
    PadTo(settings, pos, kCustomLevelDefault);
    settings[pos] = c;
}

int CustomLayout::TopCount() const
{
    char c = top.empty() ? '0' : top[0];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void CustomLayout::SetTopCount(int n)
{
    PadTo(top, 0, kCustomTopDefault);
    // Clamped so the count always stays a single digit.
    top[0] = static_cast<char>('0' + (n < 0 ? 0 : n > 9 ? 9 : n));
}

void CustomLayout::SetTotalCount(bool on)
{
    PadTo(top, 5, kCustomTopDefault);
    top[5] = on ? 'T' : 'F';
}

CustomLayout ReadCustomLayout(const SRecord& record)
{
    CustomLayout layout;
    layout.name = record.GetStr(kCustomRecName);
    layout.title = record.GetStr(kCustomRecTitle);
    // An empty top block reads as kCustomTopEmpty, and an empty option string keeps the default
    // options.
    std::string top = record.GetStr(kCustomRecTopOptions, 1);
    std::string options = record.GetStr(kCustomRecTopOptions, -1);
    layout.top = top.empty() ? kCustomTopEmpty : top;
    if (!options.empty()) layout.options = options;
    for (int level = 0; level < kCustomLevels; ++level) {
        std::string settings = record.GetStr(kCustomRecLevel1 + 2 * level);
        // Empty settings keep the constructor's defaults, so level 1 reads as a fleet level
        // ("1-1-FF") and levels 2 and 3 read as not used.
        if (!settings.empty()) layout.levels[level].settings = settings;
        layout.levels[level].text = record.GetStr(kCustomRecLevel1 + 2 * level + 1);
    }
    return layout;
}

SRecord CustomLayoutRecord(const CustomLayout& layout)
{
    SRecord r;
    r.Set(kCustomRecName, layout.name);
    r.Set(kCustomRecTitle, layout.title);
    r.Set(kCustomRecTopOptions, layout.top + "," + layout.options);
    for (int level = 0; level < kCustomLevels; ++level) {
        const CustomLevel& l = layout.levels[level];
        // Level 1 is always written; a later unused level leaves its two fields empty.
        if (level > 0 && !l.Used()) continue;
        r.Set(kCustomRecLevel1 + 2 * level, l.settings);
        r.Set(kCustomRecLevel1 + 2 * level + 1, l.text);
    }
    return r;
}

int FindCustomLayout(const CWendaxDoc& doc, const std::string& name)
{
    const SRtable& list = doc.customReports;
    // An exact match anywhere wins over a case-insensitive one, and among equal matches the first
    // record wins.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetRecord(i)->GetStr(kCustomRecName) == name) return i;
    for (int i = 0; i < list.GetCount(); ++i)
        if (rpt::SameNoCase(list.GetRecord(i)->GetStr(kCustomRecName), name)) return i;
    return -1;
}

std::vector<std::string> CustomLayoutNames(const CWendaxDoc& doc)
{
    std::vector<std::string> names;
    for (const SRecord* r : doc.customReports) names.push_back(r->GetStr(kCustomRecName));
    return names;
}

std::vector<std::string> CustomLevelValues(CWendaxDoc& doc, const CustomLevel& level)
{
    std::vector<std::string> values;
    auto addLetters = [&values](const std::string& letters) {
        for (char c : letters) {
            char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            if (u >= 'A' && u <= 'Z') values.emplace_back(1, u);
        }
    };
    switch (level.Selection()) {
    // One empty value lets the run's nested loops pass through an unused level exactly once.
    case CustomSelection::NotUsed: values.emplace_back(); break;
    case CustomSelection::Fleet:
        if (level.text.empty()) {
            doc.RebuildActiveFleets();
            for (int f : ActiveFleetSlots(doc)) values.emplace_back(1, CWendaxDoc::SlotLetter(f));
        } else {
            // Letters are upper-cased and other characters dropped: "ab,c" gives "A", "B", "C";
            // repeated letters stay.
            addLetters(level.text);
        }
        break;
    case CustomSelection::FleetList: {
        ReportFleetList list;
        if (level.text.empty()) ShowMessage("Fleet List name required");
        else if (!FindReportFleetList(doc, level.text, &list)) ShowMessage("Fleet List name not found");
        else
            for (char c : rpt::MembersBeforeDivider(list.members))
                if (c >= 'A' && c <= 'Z') values.emplace_back(1, c);
        break;
    }
    case CustomSelection::From:
        // Without text, the collected club names that have values; otherwise the typed
        // comma-separated pieces, with spaces kept.
        values = level.text.empty() ? Names(doc.CollectClubs()) : SplitAtCommas(level.text);
        break;
    case CustomSelection::Group:
        values = level.text.empty() ? Names(doc.CollectGroups()) : SplitAtCommas(level.text);
        break;
    case CustomSelection::Race:
        // Empty text gives no values, so no body runs under this level.
        if (!level.text.empty()) values = SplitAtCommas(level.text);
        break;
    }
    return values;
}
