/*
 * Moves the five user field definitions of the document in and out of the dialog's pages, together
 * with the registration tab name kept in field 0 of userDataRest. A kind is stored as one
 * character of kKinds: Load finds it by position and Save indexes it back. The stored size depends
 * on the kind. Validate checks the tab name and then every page, stopping at the first refusal;
 * Save writes them all.
 */
#include "event/UserFieldEdit.h"

#include "event/CWendaxDoc.h"
#include "records/SRecord.h"

#include <cstring>

namespace UserFieldEdit {

namespace {

bool Holds(const std::string& text, const char* chars) { return text.find_first_of(chars) != std::string::npos; }

// The definition's text in the event file: "name,Kd[,default,control]".
size_t StoredLength(const Page& p)
{
    // The count is the name, plus 2 for a comma and the kind letter, plus the digits of the size;
    // a default or control adds two commas and both texts. Example: name "Age", kind Number, size
    // 2 gives "Age,N2", that is 3 + 2 + 1 = 6.
    return p.name.size() + 2 + std::to_string(StoredSize(p)).size() +
           (p.defaultValue.empty() && p.control.empty() ? 0 : 2 + p.defaultValue.size() + p.control.size());
}

}  // namespace

std::string TabCaption(const std::string& name, int field)
{
    return (name.empty() ? std::string("**") : name) + " (" + std::to_string(field + 1) + ")";
}

Page LoadPage(const CWendaxDoc& doc, int field)
{
    Page p;
    if (field < 0 || field >= kDefinitions) return p;
    const UserFieldDef& def = doc.userFields[field];
    p.field = field;
    p.name = def.name;
    // A kind of 0 is not searched, because strchr would match the string's terminator and give
    // position 6. A blank matches position 0, Not Used, and any letter outside kKinds loads as Not
    // Used.
    const char* at = def.kind ? std::strchr(kKinds, def.kind) : nullptr;
    p.kind = at ? static_cast<int>(at - kKinds) : NotUsed;
    p.size = def.size;
    p.defaultValue = def.defaultValue;
    p.control = def.control;
    p.tab = TabCaption(p.name, field);
    return p;
}

int StoredSize(const Page& page)
{
    switch (page.kind) {
    case Space:
    // A size of 0 means unset: Space and User Text take 5 and the other used kinds take 1. A
    // nonzero size is kept as it is, even out of range, so that ValidatePage can refuse it.
    case UserText: return page.size == 0 ? 5 : page.size;
    case CheckBox:
    case Radio:
    case Number: return page.size == 0 ? 1 : page.size;
    default: return 0;
    }
}

DialogCheck ValidatePage(const Page& page)
{
    // Refusals name a box as page index times kFieldsPerPage plus the box. For example, the size
    // box of page 2 is 2 * 5 + 2 = 12.
    const int base = page.field * kFieldsPerPage;
    if (page.kind < NotUsed || page.kind > Number) return Refuse(base + Type, "Choose the type of the field");
    const int size = StoredSize(page);
    if (page.kind == Space || page.kind == UserText) {
        if (size < 1 || size > 30) return Refuse(base + Size, "Please enter an integer between 1 and 30.");
    } else if (page.kind != NotUsed) {
        if (size < 1 || size > 6) return Refuse(base + Size, "Please enter an integer between 1 and 6.");
    }
    // The definition is stored as one field of comma-separated parts.
    if (Holds(page.name, ";,\\\r\n"))
        return Refuse(base + Name, "The name may not hold ';', ',', '\\' or a line break");
    if (page.name.size() > static_cast<size_t>(kNameLimit))
        return Refuse(base + Name, "The name may be at most 15 characters");
    if (Holds(page.defaultValue, ";,\\\r\n"))
        return Refuse(base + Default, "The default value may not hold ';', ',', '\\' or a line break");
    // The control string may hold commas and backslashes, unlike the name and the default value.
    if (Holds(page.control, ";\r\n"))
        return Refuse(base + Control, "The control string may not hold ';' or a line break");
    // The length check comes after the character checks, so it only runs on texts that passed
    // them.
    if (StoredLength(page) > static_cast<size_t>(SRecord::kMaxField))
        return Refuse(base + Control, "The definition is too long: shorten the default value or the control string");
    return std::nullopt;
}

void SavePage(CWendaxDoc& doc, const Page& page)
{
    if (page.field < 0 || page.field >= kDefinitions) return;
    UserFieldDef& def = doc.userFields[page.field];
    def.name = page.name;
    // An out-of-range kind is written as a blank, the Not Used letter.
    def.kind = page.kind >= NotUsed && page.kind <= Number ? kKinds[page.kind] : ' ';
    // Only the low byte of the stored size is kept.
    def.size = StoredSize(page) & 0xff;
    def.defaultValue = page.defaultValue;
    def.control = page.control;
}

State Load(const CWendaxDoc& doc)
{
    State s;
    s.tabName = doc.userDataRest.GetStr(0);
    for (int i = 0; i < kDefinitions; ++i) s.pages[i] = LoadPage(doc, i);
    return s;
}

DialogCheck Validate(const State& state)
{
    if (Holds(state.tabName, ";\r\n"))
        return Refuse(TabName, "The registration tab name may not hold ';' or a line break");
    if (state.tabName.size() > static_cast<size_t>(kTabNameLimit))
        return Refuse(TabName, "The registration tab name may be at most 12 characters");
    for (const Page& p : state.pages)
        if (auto c = ValidatePage(p)) return c;
    return std::nullopt;
}

void Save(CWendaxDoc& doc, const State& state)
{
    doc.userDataRest.Set(0, state.tabName);
    for (const Page& p : state.pages) SavePage(doc, p);
}

}  // namespace UserFieldEdit
