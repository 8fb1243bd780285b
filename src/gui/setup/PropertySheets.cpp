#include "setup/PropertySheets.h"

#include "setup/TitleDialog.h"
#include "event/CWendaxDoc.h"
#include "event/TitleEdit.h"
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
    TitleDialog dlg(slot);
    dlg.Fill(TitleEdit::Load(doc, slot));
    if (DialogScript::Run(dlg) != QDialog::Accepted) return false;
    TitleEdit::Save(doc, slot, dlg.Result());
    return true;
}

}  // namespace

void SetPropertySheetRunner(PropertySheetRunner runner) { Runner() = std::move(runner); }

bool RunPropertySheet(CWendaxDoc& doc, int slot, SheetMode mode)
{
    if (slot < 0 || slot > 26) return false;
    return Runner() ? Runner()(doc, slot, mode) : RunTitleDialog(doc, slot, mode);
}
