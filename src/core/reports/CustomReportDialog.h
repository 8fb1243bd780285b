#pragma once
// The custom report layout dialog ("Custom Report Description") as plain data: the stored
// layout names, the layout being edited, and what OK does with it.

#include "platform/DialogCheck.h"
#include "reports/CustomLayout.h"

#include <string>
#include <vector>

class CWendaxDoc;

struct CustomReportState {
    int kind = kCustomManage;        // 0 manage, 1 registration, 2 race, 3 series
    std::vector<std::string> names;  // "Report Layout Name" list after its empty entry
    std::string loadedName;          // the stored layout loaded into the dialog; "" for none
    CustomLayout layout;             // name, title, top block, option string and the three levels
    bool operator==(const CustomReportState&) const = default;
};

// The boxes a refusal can point at.
enum CustomReportField : int {
    kCustomFieldName,
    kCustomFieldTitle,
    kCustomFieldTop,
    kCustomFieldLevelText,  // + level (0..2)
    kCustomFieldOptions = kCustomFieldLevelText + kCustomLevels,
};

// The level lists offer "Race #" only for the manage and race kinds.
bool CustomKindOffersRace(int kind);

// The dialog as it opens for `kind`, with the stored layout `name` loaded when there is one.
CustomReportState LoadCustomReport(const CWendaxDoc& doc, int kind, const std::string& name = "");
// Choosing a name in the "Report Layout Name" list: the stored layout of that name is loaded
// (title, top block, option string, levels); an empty name keeps what the boxes show.
void ChooseCustomLayout(const CWendaxDoc& doc, CustomReportState& state, const std::string& name);

// The check on OK: the top count 0 to 9; texts the event file keeps as they are (one line,
// at most 127 characters).
DialogCheck ValidateCustomReport(const CustomReportState& state);

// OK: with a name the layout is stored (into the record of that name, else into a new
// record added to the list) and the event is marked changed. Returns the layout to run:
// for every kind but race a "Race #" level runs as not used.
CustomLayout SaveCustomReport(CWendaxDoc& doc, const CustomReportState& state);
