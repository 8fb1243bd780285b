#include "reports/CustomReportDialog.h"

#include "event/CWendaxDoc.h"
#include "records/SRecord.h"

namespace {

// Text the event file cannot keep as typed: a control character splits or ends the line,
// and a field is read back cut at the record's field length.
bool StorableText(const std::string& text)
{
    if (static_cast<int>(text.size()) > SRecord::kMaxField) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

const char* const kNotStorable = "The text must be one line of at most 127 characters";

}  // namespace

bool CustomKindOffersRace(int kind) { return kind == kCustomManage || kind == kCustomRace; }

CustomReportState LoadCustomReport(const CWendaxDoc& doc, int kind, const std::string& name)
{
    CustomReportState state;
    state.kind = kind;
    state.names = CustomLayoutNames(doc);
    if (!name.empty()) ChooseCustomLayout(doc, state, name);
    return state;
}

void ChooseCustomLayout(const CWendaxDoc& doc, CustomReportState& state, const std::string& name)
{
    int index = FindCustomLayout(doc, name);
    if (name.empty() || index < 0) {
        state.layout.name = name;
        return;
    }
    state.layout = ReadCustomLayout(*doc.customReports.GetRecord(index));
    state.loadedName = state.layout.name;
}

DialogCheck ValidateCustomReport(const CustomReportState& state)
{
    const CustomLayout& l = state.layout;
    if (!StorableText(l.name)) return Refuse(kCustomFieldName, kNotStorable);
    if (!StorableText(l.title)) return Refuse(kCustomFieldTitle, kNotStorable);
    int top = l.top.empty() ? 0 : l.top[0] - '0';
    if (top < 0 || top > 9) return Refuse(kCustomFieldTop, "Please enter an integer between 0 and 9.");
    for (int i = 0; i < kCustomLevels; ++i)
        if (!StorableText(l.levels[i].text)) return Refuse(kCustomFieldLevelText + i, kNotStorable);
    if (!StorableText(l.top + "," + l.options)) return Refuse(kCustomFieldOptions, kNotStorable);
    return std::nullopt;
}

CustomLayout SaveCustomReport(CWendaxDoc& doc, const CustomReportState& state)
{
    CustomLayout layout = state.layout;
    if (!layout.name.empty()) {
        // The loaded record when the name is unchanged; a typed name that is already stored
        // replaces that layout rather than adding a second one no one could choose.
        int index = -1;
        const SRtable& list = doc.customReports;
        for (int i = 0; i < list.GetCount() && index < 0; ++i)
            if (list.GetRecord(i)->GetStr(kCustomRecName) == layout.name) index = i;
        SRecord record = CustomLayoutRecord(layout);
        if (index >= 0) *list.GetRecord(index) = record;
        else doc.customReports.Add(new SRecord(record));
        doc.SetModified(true);
    }
    if (state.kind != kCustomRace)
        for (CustomLevel& level : layout.levels)
            if (level.Selection() == CustomSelection::Race) level.SetSelection(CustomSelection::NotUsed);
    return layout;
}
