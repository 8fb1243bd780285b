#pragma once
// The user-defined registration fields as the event's User Defined Data page edits
// them: one page per definition (name, kind, size, default value, control string) and
// the registration tab name, field 0 of the event's user data rest record.

#include "platform/DialogCheck.h"

#include <array>
#include <string>

class CWendaxDoc;

namespace UserFieldEdit {

constexpr int kDefinitions = 5;
constexpr int kNameLimit = 15;
constexpr int kTabNameLimit = 12;
// The kinds by the position of their radio button.
constexpr const char* kKinds = " SBRIN";
enum Kind : int { NotUsed, Space, CheckBox, Radio, UserText, Number };

// The boxes of one definition page. A refusal names page p's box as
// p * kFieldsPerPage + box; the tab name box is TabName.
enum Field : int { Name, Type, Size, Default, Control, kFieldsPerPage, TabName = kDefinitions * kFieldsPerPage };

struct Page {
    int field = 0;  // 0 to 4
    std::string name;
    int kind = NotUsed;
    int size = 0;
    std::string defaultValue;
    std::string control;
    std::string tab;  // "%s (%d)" with the name, "** (%d)" without
    bool operator==(const Page&) const = default;
};

struct State {
    std::string tabName;
    std::array<Page, kDefinitions> pages;
    bool operator==(const State&) const = default;
};

// The tab caption of definition `field` (0 to 4) named `name`.
std::string TabCaption(const std::string& name, int field);

Page LoadPage(const CWendaxDoc& doc, int field);
// The size the page stores: 0 when not used; a 0 becomes 5 for Space and User Text and
// 1 for the other kinds.
int StoredSize(const Page& page);
// The range check of the size (the number box's range message) and the texts that would
// not read back from the event file.
DialogCheck ValidatePage(const Page& page);
void SavePage(CWendaxDoc& doc, const Page& page);

State Load(const CWendaxDoc& doc);
DialogCheck Validate(const State& state);
void Save(CWendaxDoc& doc, const State& state);

}  // namespace UserFieldEdit
