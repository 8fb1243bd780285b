/*
 * Connects the event window's listing, score, custom and publish report commands to the command
 * table. Most commands end in Run, which wraps one report call in a wait cursor, refreshes the
 * event's views and shows the page count. Score commands go through RunScore to
 * RunScoreReportCommand, which looks the command id up in the static ScoreReports table. Arguments
 * come from the view's selected race, fleet or list, from a dialog run before the report, or from
 * the fleet last scored, which is kept as a dynamic property on the view.
 */
#include "reports/ReportCommands.h"

#include "eventwindow/CWendaxView.h"
#include "app/CommandIds.h"
#include "eventwindow/EventCommandTable.h"
#include "reports/RptCntlUser.h"
#include "event/CWendaxDoc.h"
#include "event/FleetActivation.h"
#include "event/FleetChoice.h"
#include "event/SelectFromChoice.h"
#include "platform/DialogScript.h"
#include "race/CRaceDoc.h"
#include "reports/CheckinReport.h"
#include "reports/CustomReportCommands.h"
#include "reports/EarlierPages.h"
#include "reports/PropertiesReport.h"
#include "reports/PublishCommand.h"
#include "reports/RegistrationReport.h"
#include "reports/ReportCommand.h"
#include "reports/ScoreReportCommands.h"
#include "reports/UserDataReport.h"
#include "setup/selectFrom.h"
#include "setup/select_fleet.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QStatusBar>
#include <QVariant>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The view property that remembers the fleet "Score One Fleet" used last.
constexpr const char* kLastScoredFleet = "wendaxLastScoredFleet";

using Pages = std::vector<std::string>*;

// Runs one report under a wait cursor, then tells the event's windows, so that the
// event window repaints and an open report window shows the last page written; the
// status bar says how many pages were written and where to see them.
void Run(CWendaxView& view, const std::function<void(CWendaxDoc&, Pages)>& report)
{
    CWendaxDoc* doc = view.GetDocument();
    // Without a document, nothing runs and no status is shown.
    if (!doc) return;
    std::vector<std::string> written;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The report appends each page it writes to `written`; only the count is used, for the status
    // bar.
    report(*doc, &written);
    QApplication::restoreOverrideCursor();
    doc->UpdateAllViews(0);
    ShowPagesWritten(&view, static_cast<int>(written.size()));
}

// The arguments of a fleet-list pop-up command: the selected list.
ReportArgs ListArgs(const CWendaxView& view)
{
    ReportArgs args;
    // Dereferences the document without a null check, unlike Run, so the view must have one.
    args.fleetList = GetFleetListInfo(*view.GetDocument(), view.SelectedList()).name;
    return args;
}

using ScoreReport = std::function<ReportStatus(CWendaxDoc&, const ScoreReportArgs&, Pages)>;

// The event window's series, race, index and combined commands and the core report
// each one runs, with the answers of its dialog.
const std::map<int, ScoreReport>& ScoreReports()
{
    using A = const ScoreReportArgs&;
    // Menu and pop-up ("Sel") forms of a command share one function object, so the two differ only
    // in where their argument comes from.
    static const ScoreReport seriesFleet = [](CWendaxDoc& d, A a, Pages p) { return ReportSeriesFleet(d, a.fleet, p); };
    static const ScoreReport subSeries = [](CWendaxDoc& d, A a, Pages p) { return ReportSubSeries(d, a.race, p); };
    static const ScoreReport raceSummary = [](CWendaxDoc& d, A a, Pages p) { return ReportRaceSummary(d, a.race, p); };
    static const ScoreReport raceByFleet = [](CWendaxDoc& d, A a, Pages p) { return ReportRaceByFleet(d, a.race, p); };
    static const ScoreReport raceTop = [](CWendaxDoc& d, A a, Pages p) { return ReportRaceTop(d, a.race, p); };
    static const std::map<int, ScoreReport> table = {
        {Cmd::ScoreOneFleet, seriesFleet},
        {Cmd::SeriesScoreSel, seriesFleet},
        {Cmd::ScoreActiveFleets, [](CWendaxDoc& d, A, Pages p) { return ReportSeriesActive(d, p); }},
        {Cmd::ScoreTop, [](CWendaxDoc& d, A, Pages p) { return ReportSeriesTop(d, p); }},
        {Cmd::StartsMessages, [](CWendaxDoc& d, A, Pages p) { return ReportSeriesStarts(d, p); }},
        {Cmd::GroupReport, [](CWendaxDoc& d, A a, Pages p) { return ReportGroup(d, a.name, p); }},
        {Cmd::GroupAllReport, [](CWendaxDoc& d, A, Pages p) { return ReportGroupAll(d, p); }},
        {Cmd::FromReport, [](CWendaxDoc& d, A a, Pages p) { return ReportFrom(d, a.name, p); }},
        {Cmd::FromAllReport, [](CWendaxDoc& d, A, Pages p) { return ReportFromAll(d, p); }},
        {Cmd::ScoreSubSeries, subSeries},
        {Cmd::ScoreSubSeriesSel, subSeries},
        {Cmd::IndexPage, [](CWendaxDoc& d, A, Pages p) { return ReportIndexPage(d, p); }},
        {Cmd::SeriesCombined, [](CWendaxDoc& d, A, Pages p) { return ReportCombined(d, p); }},
        {Cmd::SeriesCombinedList, [](CWendaxDoc& d, A a, Pages p) { return ReportCombinedList(d, a.name, p); }},
        {Cmd::RaceSummary, raceSummary},
        {Cmd::RaceSummarySel, raceSummary},
        {Cmd::RaceByFleet, raceByFleet},
        {Cmd::RaceByFleetSel, raceByFleet},
        {Cmd::RaceTopFinishers, raceTop},
        {Cmd::RaceTopFinishersSel, raceTop},
    };
    // Built once on first call as a function-local static; later calls return the same map.
    return table;
}

// Runs one of the series, race, index and combined commands.
void RunScore(CWendaxView& view, int id, const ScoreReportArgs& args)
{
    // args is captured by reference; Run calls the lambda before returning, so the reference stays
    // valid. The report's status is not used here.
    Run(view, [id, &args](CWendaxDoc& d, Pages p) { RunScoreReportCommand(d, id, args, p); });
}

// A command without a dialog of its own.
void ConnectPlain(int id)
{
    // Each such report gets default arguments: fleet 0, race 0 and an empty name.
    EventCommandTable::Connect(id, [id](CWendaxView& v) { RunScore(v, id, ScoreReportArgs()); });
}

// A race command: the race asked for by the race number dialog (menu form, which the
// event window runs first) or the race chosen in the pop-up menu.
void ConnectRace(int id)
{
    EventCommandTable::Connect(id, [id](CWendaxView& v) {
        // A race below 1 means no race was chosen, so the command does nothing.
        if (v.SelectedRace() < 1) return;
        ScoreReportArgs args;
        args.race = v.SelectedRace();
        RunScore(v, id, args);
    });
}

// Asks for one of the defined fleets, preset to `preset`; 0 on Cancel.
int ChooseDefinedFleet(CWendaxView& view, int preset)
{
    const CWendaxDoc& doc = *view.GetDocument();
    std::string avail = EmptyFleetAvailability();
    // Only defined slots 1..26 are offered, each under its slot letter.
    for (int slot = 1; slot <= 26; ++slot)
        if (IsFleetDefined(doc, slot)) SetFleetAvailable(avail, slot, CWendaxDoc::SlotLetter(slot));
    select_fleet dlg(&view);
    dlg.SetAvailability(avail);
    // The preset is applied only when it is in range and defined; otherwise the dialog opens with
    // no preset letter.
    if (preset >= 1 && preset <= 26 && IsFleetAvailable(avail, preset)) dlg.SetLetter(CWendaxDoc::SlotLetter(preset));
    if (DialogScript::Run(dlg) != QDialog::Accepted) return 0;
    // SlotIndex turns the chosen letter back into the slot number that ScoreFleet checks.
    return CWendaxDoc::SlotIndex(dlg.Letter());
}

void ScoreFleet(CWendaxView& view, int fleet)
{
    // Rejects the 0 of a cancelled dialog and any out-of-range selection before anything is
    // remembered.
    if (fleet < 1 || fleet > 26) return;
    // Stored only for a valid fleet, so the next Score One Fleet presets this fleet rather than
    // the view's selection.
    view.setProperty(kLastScoredFleet, fleet);
    ScoreReportArgs args;
    args.fleet = fleet;
    // Goes through the SeriesScoreSel entry, which maps to the same series fleet report as
    // ScoreOneFleet.
    RunScore(view, Cmd::SeriesScoreSel, args);
}

void OnScoreOneFleet(CWendaxView& view)
{
    const QVariant last = view.property(kLastScoredFleet);
    // Preset order: the fleet last scored from this view when one is stored, else the view's
    // selected fleet.
    ScoreFleet(view, ChooseDefinedFleet(view, last.isValid() ? last.toInt() : view.SelectedFleet()));
}

// A group or from/club command: one entry of the event's list, then its page.
void ConnectNamed(int id, int kind)
{
    EventCommandTable::Connect(id, [id, kind](CWendaxView& v) {
        // kind picks which of the event's lists the dialog offers; the chosen text becomes the
        // report's name argument.
        selectFrom dlg(kind, *v.GetDocument(), &v);
        if (DialogScript::Run(dlg) != QDialog::Accepted) return;
        ScoreReportArgs args;
        args.name = dlg.Text();
        RunScore(v, id, args);
    });
}

// The sub-series commands change the race's series order; a race open in a window shows it.
void ConnectSubSeries(int id)
{
    EventCommandTable::Connect(id, [id](CWendaxView& v) {
        const int race = v.SelectedRace();
        if (race < 1) return;
        ScoreReportArgs args;
        args.race = race;
        RunScore(v, id, args);
        // Emitted only after the report has run, so a window showing this race reads the series
        // order as changed.
        emit v.RaceChanged(race);
    });
}

// A user data command: its settings dialog, then the report.
void ConnectUserData(int id, bool total, bool fromList)
{
    // The id is not captured; the three user data commands differ only in total and fromList.
    EventCommandTable::Connect(id, [total, fromList](CWendaxView& v) {
        RptCntlUser dlg(*v.GetDocument(), &v);
        if (DialogScript::Run(dlg) != QDialog::Accepted) return;
        // The list form starts from the selected list's name; the other forms start from empty
        // arguments.
        ReportArgs args = fromList ? ListArgs(v) : ReportArgs();
        args.total = total;
        args.userDataSettings = UserDataSettings::Text(dlg.Result());
        args.userDataHeader = dlg.Result().header;
        Run(v, [&args](CWendaxDoc& d, Pages p) { ReportUserData(d, args, p); });
    });
}

void ConnectListingReports()
{
    using T = EventCommandTable;
    T::Connect(Cmd::RegistrationByFleet,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d, Pages p) { ReportRegistration(d, ReportArgs(), p); }); });
    T::Connect(Cmd::TotalRegistration, [](CWendaxView& v) {
        Run(v, [](CWendaxDoc& d, Pages p) {
            ReportArgs args;
            args.total = true;
            ReportRegistration(d, args, p);
        });
    });
    // Arguments are built from the view before Run and captured by reference, since Run completes
    // within this call.
    T::Connect(Cmd::RegistrationByFleetList, [](CWendaxView& v) {
        const ReportArgs args = ListArgs(v);
        Run(v, [&args](CWendaxDoc& d, Pages p) { ReportRegistration(d, args, p); });
    });
    T::Connect(Cmd::CheckInByFleet,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d, Pages p) { ReportCheckin(d, ReportArgs(), p); }); });
    T::Connect(Cmd::TotalCheckIn, [](CWendaxView& v) {
        Run(v, [](CWendaxDoc& d, Pages p) {
            ReportArgs args;
            args.total = true;
            ReportCheckin(d, args, p);
        });
    });
    T::Connect(Cmd::CheckInByFleetList, [](CWendaxView& v) {
        const ReportArgs args = ListArgs(v);
        Run(v, [&args](CWendaxDoc& d, Pages p) { ReportCheckin(d, args, p); });
    });
    // The three user data forms: by fleet, total, and by fleet for the selected list.
    ConnectUserData(Cmd::UserDataByFleet, false, false);
    ConnectUserData(Cmd::TotalUserData, true, false);
    ConnectUserData(Cmd::UserDataByFleetList, false, true);
    // false reports the event's properties, and true reports the fleets' properties.
    T::Connect(Cmd::ReportEventProperties,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d, Pages p) { ReportProperties(d, false, p); }); });
    T::Connect(Cmd::ReportFleetProperties,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d, Pages p) { ReportProperties(d, true, p); }); });
    T::Connect(Cmd::ReportPortsmouth,
               [](CWendaxView& v) { Run(v, [](CWendaxDoc& d, Pages p) { ReportPortsmouth(d, p); }); });
}

void ConnectScoreReports()
{
    using T = EventCommandTable;
    // Score One Fleet asks for the fleet, while the pop-up form scores the selected fleet without
    // a dialog.
    T::Connect(Cmd::ScoreOneFleet, OnScoreOneFleet);
    T::Connect(Cmd::SeriesScoreSel, [](CWendaxView& v) { ScoreFleet(v, v.SelectedFleet()); });
    // These seven commands take no argument, so each runs with default ScoreReportArgs.
    for (int id : {Cmd::ScoreActiveFleets, Cmd::ScoreTop, Cmd::StartsMessages, Cmd::GroupAllReport, Cmd::FromAllReport,
                   Cmd::IndexPage, Cmd::SeriesCombined})
        ConnectPlain(id);
    ConnectNamed(Cmd::GroupReport, SelectFromChoice::kGroup);
    ConnectNamed(Cmd::FromReport, SelectFromChoice::kLocation);
    ConnectSubSeries(Cmd::ScoreSubSeries);
    ConnectSubSeries(Cmd::ScoreSubSeriesSel);
    T::Connect(Cmd::SeriesCombinedList, [](CWendaxView& v) {
        ScoreReportArgs args;
        args.name = GetFleetListInfo(*v.GetDocument(), v.SelectedList()).name;
        RunScore(v, Cmd::SeriesCombinedList, args);
    });
    // Each race command, in menu and pop-up form, needs a selected race of 1 or more.
    for (int id : {Cmd::RaceSummary, Cmd::RaceSummarySel, Cmd::RaceByFleet, Cmd::RaceByFleetSel, Cmd::RaceTopFinishers,
                   Cmd::RaceTopFinishersSel})
        ConnectRace(id);
}

}  // namespace

ReportStatus RunScoreReportCommand(CWendaxDoc& doc, int id, const ScoreReportArgs& args,
                                   std::vector<std::string>* pages)
{
    auto it = ScoreReports().find(id);
    // An id missing from the table returns kReportBadArgument without running anything or writing
    // pages.
    return it == ScoreReports().end() ? kReportBadArgument : it->second(doc, args, pages);
}

void ShowPagesWritten(QWidget* window, int pages)
{
    // A null window, or a top-level window that is not a QMainWindow, shows nothing.
    if (auto* frame = qobject_cast<QMainWindow*>(window ? window->window() : nullptr))
        frame->statusBar()->showMessage(QString::fromStdString(PagesWrittenText(pages)));
}

void ConnectReportCommands()
{
    ConnectListingReports();
    ConnectScoreReports();
    ConnectCustomReportCommands();
    PublishCommand::Connect();
}
