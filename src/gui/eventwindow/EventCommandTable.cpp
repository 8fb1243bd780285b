/*
 * Holds the event window's fixed list of command records and a separate registry of handlers that
 * the window's subsystems fill at run time. Find scans the list and returns a pointer into it,
 * valid for the whole run; CWendaxView reads the record's rule, askRace and checkMark fields to
 * enable, prompt for a race and check its menu items. Because handlers sit in their own map keyed
 * by id, a command can be listed with no work behind it, and it then shows disabled. Connect and
 * Disconnect may change that map at any time, and HandlerOf is read on every enable test and every
 * run.
 */
#include "eventwindow/EventCommandTable.h"

#include "app/CommandIds.h"

#include <map>

namespace {

using R = EnableRule;

// id, menu 151 text, menu 155 text, prompt, rule, race number dialog first, check mark
const std::vector<EventCommand> kCommands = {
    {Cmd::FileSave, "&Save\tCtrl+S", nullptr, "Save the Current Event / Race", R::Modified, false, false},
    {Cmd::FilePrintSetup, "P&rint Setup...", nullptr, "Change the printer and printing options", R::Always, false,
     false},
    {Cmd::FileSendMail, "Send &Event ...", nullptr, "Send the Event or Race File as a mail Attachment", R::Always,
     false, false},
    {Cmd::SendFleetReport, "Send &Fleet Report ...", nullptr, "Mail Fleet reports to contestants", R::SomeFleetReports,
     false, false},
    {Cmd::Publish, "&Publish ...", nullptr, "Write the whole results site into a folder", R::Always, false, false},
    {Cmd::SendReports, nullptr, "Send &Reports", "Mail this Fleet reports to contestants", R::SelectedFleetReports,
     false, false},
    {Cmd::AddFleet, "&Add  Fleet", "&Add Fleet/Class", "Add a new Fleet to this Event", R::Always, false, false},
    {Cmd::DeleteFleet, "&Delete Fleet", nullptr, "Delete a Fleet from the event", R::Always, false, false},
    {Cmd::FleetListManager, "Fleet &List Manager", "&List Manager", "Manage Fleet List", R::Always, false, false},
    {Cmd::EventProperties, "&Edit Properties ...", "Event Properties", "View - Change the Event Charastics", R::Always,
     false, false},
    {Cmd::ReportEventProperties, "&Report Properties", "Report Properties",
     "Report the Default Properties of the Event", R::Always, false, false},
    {Cmd::ReportPortsmouth, "Report PortsMouth ", nullptr, nullptr, R::Portsmouth, false, false},
    {Cmd::StatusReport, "S&tatus Report", nullptr, "Generat a report of file and processing status", R::Never, false,
     false},
    {Cmd::SortRegistration, "&Sort Registration ...", "Sort Registration ...", "Setup and Sort Registration Records",
     R::Always, false, false},
    {Cmd::CustomReport, "&Custom Report ...", nullptr, "View / Manage Custom Reports", R::Always, false, false},
    {Cmd::SetAllActive, "Set &All Active", "All Fleets Active", "Make all defined Fleetss active", R::Always, false,
     false},
    {Cmd::SelectOneActive, "Select 1 active ...", nullptr, "Pick a single Fleet to be active", R::Always, false, false},
    {Cmd::FleetProperties, "Edit &Properties ...", nullptr, "View / Modify the Fleet properties", R::Always, false,
     false},
    {Cmd::FleetPropertiesSel, nullptr, "Fleet &Properties", "View / Modify the Fleet Properties",
     R::SelectedFleetDefined, false, false},
    {Cmd::ReportFleetProperties, "&Report Properties", nullptr, "Report the Properties of each Fleet + Default values",
     R::Always, false, false},
    {Cmd::EditRegistration, "&Edit Registration", nullptr, "Edit / Add boat registration records", R::Always, false,
     false},
    {Cmd::EditRegistrationSel, nullptr, "&Edit Registration", "Edit / Add boat registration records", R::Always, false,
     false},
    {Cmd::ImportRegistration, "&Inport Registration", nullptr, "In-port Resistration information from an Event or File",
     R::Always, false, false},
    {Cmd::RegistrationByFleet, "Registration by &Fleet", nullptr, "Report registration for each active Fleet",
     R::Always, false, false},
    {Cmd::RegistrationByFleetList, nullptr, "&Registration by fleet", "Report registration for each member Fleet",
     R::Always, false, false},
    {Cmd::TotalRegistration, "&Total Registration", "Total Registration",
     "Combined Registration Report for all active Fleets", R::Always, false, false},
    {Cmd::CustomRegistration, "Custom Registration", nullptr, "Custom Registration Report", R::Always, false, false},
    {Cmd::CheckInByFleet, "&CheckIn by fleet", nullptr, "Checkin list for all active Fleets", R::Always, false, false},
    {Cmd::CheckInByFleetList, nullptr, "&CheckIn by fleet", "Checkin list for all Fleets", R::Always, false, false},
    {Cmd::TotalCheckIn, "Total C&heckin", nullptr, "Combined checkin list for all active Fleets", R::Always, false,
     false},
    {Cmd::UserDataByFleet, "&User Data by fleet", nullptr, "Report User Defined Data for each active Fleet", R::Always,
     false, false},
    {Cmd::UserDataByFleetList, nullptr, "&User Data by fleet", "Report User Defined Data for each Fleet", R::Always,
     false, false},
    {Cmd::TotalUserData, "Total User Data", nullptr, "User Data for all active Fleets", R::Always, false, false},
    {Cmd::EditRace, "&Edit Race Information", nullptr, "Record or Edit  race information", R::Always, true, false},
    {Cmd::EditRaceSel, nullptr, "Record/Edit Race", "Record / modify race results", R::Always, false, false},
    {Cmd::RaceStatusView, "&Race Status View", nullptr, nullptr, R::Always, true, false},
    {Cmd::RaceStatusViewSel, nullptr, "Race Status View", nullptr, R::Always, false, false},
    {Cmd::RaceSummary, "Race &Summary", nullptr, "Report raw order of finish - all active Fleets", R::Always, true,
     false},
    {Cmd::RaceSummarySel, nullptr, "&Summary report", "Generate a race summary report for all active Fleets", R::Always,
     false, false},
    {Cmd::RaceByFleet, "Report by &Fleet", nullptr, "Order of finish report for each active Fleet", R::Always, true,
     false},
    {Cmd::RaceByFleetSel, nullptr, "&Fleet Report", "Order of Finish Report for Each Active Fleet", R::Always, false,
     false},
    {Cmd::RaceTopFinishers, "&Top # Finishers", nullptr, "Publicity report of top # in each active Fleet", R::Always,
     true, false},
    {Cmd::RaceTopFinishersSel, nullptr, "&Top Finishers", "Top # Finishers for each Active Fleet", R::Always, false,
     false},
    {Cmd::RaceCombined, "C&ombined Report", nullptr, "Generate a Combined Race report for each active Fleet", R::Never,
     false, false},
    {Cmd::RaceCombinedList, nullptr, "Combined Race Rpt", "Generate a Combined Race report for each member Fleet",
     R::Never, false, false},
    {Cmd::RaceCustom, "C&ustom Report", nullptr, "Custom Race Repor", R::Always, true, false},
    {Cmd::RaceCustomSel, nullptr, "Custom Report", "Generate Custom Race Report", R::Always, false, false},
    {Cmd::ScoreSubSeries, "Score Sub-Series", nullptr, nullptr, R::ExtendedScoring, true, false},
    {Cmd::ScoreSubSeriesSel, nullptr, "Score Sub-Series", nullptr, R::ExtendedScoring, false, false},
    {Cmd::ScoreOneFleet, "Score &One Fleet.", nullptr, "Select a Fleet and score it", R::Always, false, false},
    {Cmd::SeriesScoreSel, nullptr, "&Series Score", "Compute - report Scores for this Fleet", R::SelectedFleetDefined,
     false, false},
    {Cmd::SubSeriesScoreSel, nullptr, "Sub Series Score", nullptr, R::Never, false, false},
    {Cmd::ScoreActiveFleets, "&Score Active Flts", nullptr, "Compute - Report Scores for Each Active Fleet", R::Always,
     false, false},
    {Cmd::ScoreTop, "Score &Top #", nullptr, "Publicity report, the top # boat in each fleet", R::Always, false, false},
    {Cmd::StartsMessages, "Starts + Messages", nullptr, nullptr, R::Always, false, false},
    {Cmd::GroupReport, "Group Report", nullptr, "Select a group and report all members of that group", R::Always, false,
     false},
    {Cmd::GroupAllReport, "&Group All Report", nullptr, "Generat a group report for every group", R::Always, false,
     false},
    {Cmd::FromReport, "From Report ...", nullptr, "Select a 'from' name and report all boats from there", R::Always,
     false, false},
    {Cmd::FromAllReport, "&From All Report", nullptr, "Generate a Series Score Report for each from value", R::Always,
     false, false},
    {Cmd::IndexPage, "&Index page", nullptr, "generat a series index report", R::Always, false, false},
    {Cmd::SeriesCombined, "&Combined Report", nullptr, "Combined series report for each active Fleet", R::Always, false,
     false},
    {Cmd::SeriesCombinedList, nullptr, "Combined &Series Rpt", "Combined series report for each member Fleet",
     R::Always, false, false},
    {Cmd::SeriesCustom, "C&ustom Report", nullptr, "Custom Series report defination & generation", R::Always, false,
     false},
    {Cmd::ActivateList, nullptr, "&Activate", "Activate All Fleets in the Group", R::Always, false, false},
    {Cmd::DeactivateList, nullptr, "&Deactivate", "De-Activate all Fleets in the group", R::Always, false, false},
    {Cmd::OnlyThisActive, nullptr, "&Only this Active", "Makethis fleet the only active Fleet", R::SelectedFleetDefined,
     false, false},
    {Cmd::RaceTitle, "Race Title", nullptr, nullptr, R::Always, false, true},
    {Cmd::StatusColors, "Status Colors", nullptr, nullptr, R::Always, false, true},
    {Cmd::ReportView, "&Report View", nullptr, "Show the Report View Wndow", R::ReportPages, false, false},
};

// The map is a function-local static, constructed on first use, so a Connect made while another
// file's statics are being initialised still finds it ready. With nothing connected, every
// HandlerOf gives null and each listed command shows disabled.
std::map<int, EventCommandTable::Handler>& Handlers()
{
    static std::map<int, EventCommandTable::Handler> handlers;
    return handlers;
}

}  // namespace

// The list also holds ReportView and FilePrintSetup, which CWendaxView passes on to the
// application, and the Never entries, which stay disabled whatever is connected to them.
const std::vector<EventCommand>& EventCommandTable::Commands() { return kCommands; }

// A linear scan in table order, so if an id were listed twice the first record would win.
const EventCommand* EventCommandTable::Find(int id)
{
    for (const EventCommand& c : kCommands)
        if (c.id == id) return &c;
    // An id absent from the table gives null, which the window treats as not its own command and
    // reports unhandled.
    return nullptr;
}

// operator[] creates the entry when the id is new, and the assignment replaces any earlier
// handler, so connecting twice keeps only the last. The id does not have to appear in the command
// list, but such a handler is never reached through OnCommand.
void EventCommandTable::Connect(int id, Handler handler) { Handlers()[id] = std::move(handler); }

// Erasing an id that has no handler does nothing. Any pointer taken earlier from HandlerOf for
// this id becomes invalid.
void EventCommandTable::Disconnect(int id) { Handlers().erase(id); }

const EventCommandTable::Handler* EventCommandTable::HandlerOf(int id)
{
    auto it = Handlers().find(id);
    // An entry holding an empty std::function counts as no handler, so connecting an empty handler
    // disables the command just as Disconnect does. The pointer refers to the map's own element
    // and stays valid while the id stays connected; a later Connect for the same id changes what
    // it calls.
    return it == Handlers().end() || !it->second ? nullptr : &it->second;
}
