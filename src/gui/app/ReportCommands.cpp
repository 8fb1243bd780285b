/*
 * Binds the registration, check-in and properties report commands to the event window's command
 * table. Each handler runs its report on the view's event under a wait cursor, then asks the
 * event's views to redraw. The fleet-list variants first take the name of the list selected in the
 * view and pass it in the report arguments. The others pass default arguments, with total set for
 * the totals reports.
 */
#include "app/ReportCommands.h"

#include "app/CWendaxView.h"
#include "app/CommandIds.h"
#include "app/EventCommandTable.h"
#include "event/CWendaxDoc.h"
#include "event/FleetActivation.h"
#include "reports/CheckinReport.h"
#include "reports/PropertiesReport.h"
#include "reports/RegistrationReport.h"
#include "reports/ReportCommand.h"

#include <QApplication>
#include <QCursor>

#include <functional>

namespace {

// Runs one report under a wait cursor, then redraws the event's windows.
void Run(CWendaxView& view, const std::function<void(CWendaxDoc&)>& report)
{
    // A view without a document runs no report, and the cursor is never overridden.
    CWendaxDoc* doc = view.GetDocument();
    if (!doc)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    report(*doc);
    QApplication::restoreOverrideCursor();
    // Hint 0 tells every view that anything may have changed.
    doc->UpdateAllViews(0);
}

// The arguments of a fleet-list pop-up command: the selected list.
ReportArgs ListArgs(const CWendaxView& view)
{
    ReportArgs args;
    args.fleetList = GetFleetListInfo(*view.GetDocument(), view.SelectedList()).name;
    return args;
}

}  // namespace

void ConnectReportCommands()
{
    using T = EventCommandTable;
    T::Connect(Cmd::RegistrationByFleet,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d) { ReportRegistration(d, ReportArgs(), nullptr); }); });
    T::Connect(Cmd::TotalRegistration, [](CWendaxView& v) {
        Run(v, [](CWendaxDoc& d) {
            ReportArgs args;
            args.total = true;
            ReportRegistration(d, args, nullptr);
        });
    });
    T::Connect(Cmd::RegistrationByFleetList, [](CWendaxView& v) {
        const ReportArgs args = ListArgs(v);
        // args is captured by reference. Run calls the report before it returns, while args is
        // still in scope.
        Run(v, [&args](CWendaxDoc& d) { ReportRegistration(d, args, nullptr); });
    });
    T::Connect(Cmd::CheckInByFleet,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d) { ReportCheckin(d, ReportArgs(), nullptr); }); });
    T::Connect(Cmd::TotalCheckIn, [](CWendaxView& v) {
        Run(v, [](CWendaxDoc& d) {
            ReportArgs args;
            args.total = true;
            ReportCheckin(d, args, nullptr);
        });
    });
    T::Connect(Cmd::CheckInByFleetList, [](CWendaxView& v) {
        const ReportArgs args = ListArgs(v);
        Run(v, [&args](CWendaxDoc& d) { ReportCheckin(d, args, nullptr); });
    });
    T::Connect(Cmd::ReportEventProperties,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d) { ReportProperties(d, false, nullptr); }); });
    T::Connect(Cmd::ReportFleetProperties,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d) { ReportProperties(d, true, nullptr); }); });
    T::Connect(Cmd::ReportPortsmouth,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d) { ReportPortsmouth(d, nullptr); }); });
}
