#include "setup/PropertySheets.h"

#include "setup/TitleDialog.h"
#include "event/CWendaxDoc.h"
#include "platform/DialogScript.h"

namespace {

PropertySheetRunner& Runner()
{
    static PropertySheetRunner runner;
    return runner;
}

// The stand-in: the slot's title record only.
bool RunTitleDialog(CWendaxDoc& doc, int slot, SheetMode)
{
    evtControl& c = doc.control[slot];
    TitleDialog dlg(slot);
    dlg.Load(c.title.get());
    if (DialogScript::Run(dlg) != QDialog::Accepted) return false;
    if (!c.title) c.title = std::make_unique<SRecord>();
    dlg.Save(*c.title);
    c.flags |= kSlotTitled;
    if (slot == 0) c.flags |= kSlotDefined;
    return true;
}

}  // namespace

void SetPropertySheetRunner(PropertySheetRunner runner) { Runner() = std::move(runner); }

bool RunPropertySheet(CWendaxDoc& doc, int slot, SheetMode mode)
{
    if (slot < 0 || slot > 26) return false;
    return Runner() ? Runner()(doc, slot, mode) : RunTitleDialog(doc, slot, mode);
}
