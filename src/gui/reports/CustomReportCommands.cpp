#include "reports/CustomReportCommands.h"

#include "app/CommandIds.h"
#include "event/CWendaxDoc.h"
#include "eventwindow/CWendaxView.h"
#include "eventwindow/EventCommandTable.h"
#include "platform/DialogScript.h"
#include "reports/CustomReport.h"
#include "reports/ReportCommands.h"
#include "reports/customRpt.h"

#include <QApplication>
#include <QCursor>

namespace {

// The layout dialog for `kind`; on OK the layout is stored (when named) and, for every
// kind but manage, run. Cancel writes nothing.
void RunCustomCommand(CWendaxView& view, int kind, int race)
{
    CWendaxDoc* doc = view.GetDocument();
    if (!doc) return;
    customRpt dlg(*doc, kind, &view);
    if (DialogScript::Run(dlg) != QDialog::Accepted) return;
    CustomLayout layout = SaveCustomReport(*doc, dlg.Result());
    if (kind != kCustomManage) {
        CustomRunArgs args;
        args.race = race;
        args.currentFleet = view.SelectedFleet();
        std::vector<std::string> written;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RunCustomReport(*doc, kind, layout, args, &written);
        QApplication::restoreOverrideCursor();
        doc->UpdateAllViews(0);
        ShowPagesWritten(&view, static_cast<int>(written.size()));
        return;
    }
    doc->UpdateAllViews(0);
}

}  // namespace

void ConnectCustomReportCommands()
{
    using T = EventCommandTable;
    T::Connect(Cmd::CustomReport, [](CWendaxView& v) { RunCustomCommand(v, kCustomManage, 0); });
    T::Connect(Cmd::CustomRegistration, [](CWendaxView& v) { RunCustomCommand(v, kCustomRegistration, 0); });
    // The menu form has asked for the race number; the pop-up form uses the race it was opened on.
    for (int id : {Cmd::RaceCustom, Cmd::RaceCustomSel})
        T::Connect(id, [](CWendaxView& v) {
            if (v.SelectedRace() >= 1) RunCustomCommand(v, kCustomRace, v.SelectedRace());
        });
    T::Connect(Cmd::SeriesCustom, [](CWendaxView& v) { RunCustomCommand(v, kCustomSeries, 0); });
}
