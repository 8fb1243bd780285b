#include "setup/PropertySheets.h"

#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"
#include "setup/classProperties.h"

namespace {

PropertySheetRunner& Runner()
{
    static PropertySheetRunner runner;
    return runner;
}

bool RunSheet(CWendaxDoc& doc, int slot, SheetMode mode)
{
    classProperties sheet(slot, mode != SheetMode::Edit, doc.optionFlags);
    // A new event starts from the pages' own values; an event whose settings were
    // copied from another event file (its slot already holds them) shows those.
    const bool fresh = mode == SheetMode::NewEvent && doc.control[0].flags == 0;
    if (!fresh) sheet.LoadPages(doc);
    if (DialogScript::Run(sheet) != QDialog::Accepted) return false;
    sheet.SavePages(doc);
    return true;
}

}  // namespace

void SetPropertySheetRunner(PropertySheetRunner runner) { Runner() = std::move(runner); }

bool RunPropertySheet(CWendaxDoc& doc, int slot, SheetMode mode)
{
    if (slot < 0 || slot > 26) return false;
    return Runner() ? Runner()(doc, slot, mode) : RunSheet(doc, slot, mode);
}
