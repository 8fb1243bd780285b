/*
 * Writes registration lists. registrationBlock turns the registration option string into a
 * RegColumns set and writes one table in either the one-line or the two-row layout. Each layout's
 * heading and entry functions test the same column conditions, which keeps the cells under their
 * headings. ReportRegistration opens the report, writes the page head, then writes one block for
 * all fleets, one block per fleet of a named list, or one block per active fleet, and finishes the
 * page. userFieldCells renders a user field according to its kind.
 */
#include "reports/RegistrationReport.h"

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "event/RegField.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/reportOptions.h"

namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement is never rescanned; replacing
    // "," with "<br>" in "1,2" gives "1<br>2".
    for (size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size()) text.replace(p, from.size(), to);
    return text;
}

// A cell of text from data.
std::string Cell(const std::string& text) { return "<td>" + rpt::Html(text) + "</td>"; }

// An address: its stored line breaks become "<br>".
std::string AddressHtml(const char* address) { return Replace(rpt::Html(address), "\x06\x06", "<br>"); }

// The columns switched on by a registration option string.
struct RegColumns {
    bool all = false;        // all fleets: a fleet column
    bool divisions = false;  // start division column
    bool user = false;       // position 4: user data
    bool user1 = false;      // position 4 and user field 1 in use
    bool boat = false, group = false, from = false, address = false, phone = false, mail = false;
};

// Column order matches OneLineEntry, and phone and e-mail share one column.
void OneLineHeading(RptFile& w, const CWendaxDoc& doc, const RegColumns& c)
{
    w.write(c.all ? "<tr><th>Fleet</th><th>Sail #</th>" : "<tr><th>Sail #</th>");
    if (c.divisions) w.write("<th>Start<br>Division</th>");
    if (c.group) w.write("<th>Rpt.<br>Group</th>");
    if (c.boat) w.write("<th>Boat Name</th>");
    if (c.user1) w.write("<th>" + rpt::Html(doc.userFields[0].name) + "</th>");
    w.write("<th>Skipper</th>");
    if (c.from) w.write("<th>From</th>");
    if (c.address) w.write("<th>Address</th>");
    if (c.phone || c.mail) w.write("<th>Phone<br>E-mail</th>");
    w.write("</tr>\n");
}

void OneLineEntry(RptFile& w, const CWendaxDoc& doc, const RegColumns& c, const SRecord& r)
{
    w.startGroup(&r);
    // Sail numbers separated by commas are put one per line.
    std::string sails = "<td>" + Replace(rpt::Html(RegGet(r, RegField::Boat)), ",", "<br>") + "</td>";
    if (c.all) w.write("<tr>" + Cell(FleetBaseOfRegistration(doc, RegGet(r, kRegFleet))) + sails);
    else w.write("<tr>" + sails);
    if (c.divisions) w.write(w.divisionCell(RegGet(r, kRegFleet)));
    if (c.group) w.write(Cell(RegStr(r, kRegRptGroup)));
    if (c.boat) w.write("<td><i>" + rpt::Html(RegGet(r, kRegBoatName)) + "</i></td>");
    if (c.user1) userFieldCells(w, 0, RegStr(r, RegUser(1)));
    w.write(Cell(RegStr(r, kRegSkipper)));  // the column is headed "Skipper": the crew stays off this line
    if (c.from) w.write(Cell(RegGet(r, kRegFrom)));
    if (c.address) w.write("<td>" + AddressHtml(RegGet(r, kRegAddress)) + "</td>");
    if (c.phone || c.mail) {
        std::string phone = RegGet(r, kRegPhone), mail = RegGet(r, kRegEMail);
        w.write("<td>");
        if (c.phone) w.write(rpt::Html(phone));
        // The break goes in only when phone is shown and both values are non-empty, so a blank
        // phone leaves no empty line above the e-mail.
        if (c.phone && !phone.empty() && !mail.empty()) w.write("<br>");
        if (c.mail) w.write(rpt::Html(mail));
        w.write("</td>");
    }
    w.write("</tr>\n");
}

// Two header rows. Skipper/crew and address span both rows; a group or user column shows the group
// above and user field 1 below. E-mail goes to the second row under from/phone (two columns wide
// when both are shown), or on the first row when neither is shown.
void MultiRowHeading(RptFile& w, const CWendaxDoc& doc, const RegColumns& c)
{
    if (c.all || c.divisions) w.write("<tr><th>Fleet</th><th>Sail #</th><th rowspan=2>Skipper / Crew</th>");
    else w.write("<tr><th>Sail #</th><th rowspan=2>Skipper / Crew</th>");
    if (c.group || c.user) w.write(c.group ? "<th>Rpt. Group</th>" : "<th></th>");
    if (c.from || c.phone) {
        if (c.from) w.write("<th>From</th>");
        if (c.phone) w.write("<th>Phone</th>");
    } else if (c.mail) {
        w.write("<th>E-mail</th>");
    }
    if (c.address) w.write("<th rowspan=2>Mail / Home<br>Address</th>");
    w.write("</tr>\n<tr>");
    if (c.divisions) w.write("<th>Division</th>");
    else if (c.all) w.write("<th></th>");
    w.write(c.boat ? "<th>Boat Name</th>" : "<th></th>");
    if (c.group || c.user)
        w.write(c.user1 ? "<th>" + rpt::Html(doc.userFields[0].name) + "</th>" : std::string("<th></th>"));
    if ((c.from || c.phone) && c.mail) w.write(c.from && c.phone ? "<th colspan=2>E-mail</th>" : "<th>E-mail</th>");
    w.write("</tr>\n");
}

// Every branch here must match MultiRowHeading's, or cells shift under the wrong headings.
void MultiRowEntry(RptFile& w, const CWendaxDoc& doc, const RegColumns& c, const SRecord& r)
{
    w.startGroup(&r);
    if (c.all || c.divisions) w.write("<tr>" + Cell(FleetBaseOfRegistration(doc, RegGet(r, kRegFleet))));
    else w.write("<tr>");
    // "Skipper / Crew" spans both rows: the crew goes on a line of its own.
    std::string people = rpt::Html(RegStr(r, kRegSkipper));
    if (std::string crew = RegStr(r, kRegCrewRest); !crew.empty()) people += "<br>" + rpt::Html(crew);
    w.write(Cell(RegGet(r, RegField::Boat)) + "<td rowspan=2>" + people + "</td>");
    if (c.group) w.write(Cell(RegStr(r, kRegRptGroup)));
    else if (c.user) w.write("<td></td>");
    if (c.from || c.phone) {
        if (c.from) w.write(Cell(RegGet(r, kRegFrom)));
        if (c.phone) w.write(Cell(RegGet(r, kRegPhone)));
    } else if (c.mail) {
        w.write(Cell(RegGet(r, kRegEMail)));
    }
    if (c.address) w.write("<td rowspan=2>" + AddressHtml(RegGet(r, kRegAddress)) + "</td>");
    w.write("</tr>\n<tr>");
    if (c.divisions) w.write(w.divisionCell(RegGet(r, kRegFleet)));
    else if (c.all) w.write("<td></td>");
    w.write(c.boat ? "<td><i>" + rpt::Html(RegGet(r, kRegBoatName)) + "</i></td>" : std::string("<td></td>"));
    if (c.group || c.user) {
        if (c.user1) userFieldCells(w, 0, RegStr(r, RegUser(1)));
        else w.write("<td></td>");
    }
    if ((c.from || c.phone) && c.mail)
        w.write((c.from && c.phone ? "<td colspan=2>" : "<td>") + rpt::Html(RegGet(r, kRegEMail)) + "</td>");
    w.write("</tr>\n");
}

}  // namespace

void userFieldCells(RptFile& w, int slot, const std::string& value)
{
    // A slot outside 0..4 writes no cell at all, which leaves the row one cell short.
    if (slot < 0 || slot > 4) return;
    const UserFieldDef& def = w.doc().userFields[slot];
    switch (def.kind) {
    case 'B':
    case 'R': {
        const char* on =
            def.kind == 'B' ? "<td><input type=checkbox checked></td>" : "<td><input type=radio checked></td>";
        const char* off = def.kind == 'B' ? "<td><input type=checkbox></td>" : "<td><input type=radio></td>";
        // Writes def.size cells, each checked when the value's character at that index is 'T';
        // size 3 with value "TF" gives checked, unchecked, unchecked.
        for (int i = 0; i < def.size; ++i) w.write(i < static_cast<int>(value.size()) && value[i] == 'T' ? on : off);
        break;
    }
    // A blank to fill in, with one underscore per unit of size; a negative size gives an empty
    // cell.
    case 'S': w.write("<td>" + std::string(def.size > 0 ? def.size : 0, '_') + "</td>"); break;
    default: w.write(Cell(value)); break;
    }
}

int registrationBlock(RptFile& w, int fleet, const char* group, const char* from, const char* options)
{
    CWendaxDoc& doc = w.doc();
    // Fleet and options are set first because every w.option lookup below reads them.
    w.setFleet(fleet);
    w.setOptions(options ? options : reportOptions(doc, 'a', fleet));
    RegColumns c;
    // Fleet 0 means all active fleets, which adds a fleet column and needs RebuildActiveFleets
    // before NextActiveRegistration.
    c.all = fleet == 0;
    c.divisions = FleetEventType(doc, fleet) == kTypeStartDivisions;
    c.user = w.option(ReportOption::UserDefined) == 'T';
    c.user1 = c.user && doc.userFields[0].InUse();
    c.boat = w.option(ReportOption::BoatName) == 'T';
    c.group = w.option(ReportOption::Group) == 'T';
    c.from = w.option(ReportOption::FromClub) == 'T';
    c.address = w.option(ReportOption::HomeAddress) == 'T';
    c.phone = w.option(ReportOption::PhoneNumber) == 'T';
    c.mail = w.option(ReportOption::EMail) == 'T';
    bool oneLine = w.option(ReportOption::Format) == '1';
    if (c.all) doc.RebuildActiveFleets();

    int count = 0;
    doc.ResetRegistrations();
    while (SRecord* r = c.all ? doc.NextActiveRegistration(true) : doc.NextFleetRegistration(fleet)) {
        if (group && !srec::EqualsNoCase(RegStr(*r, kRegRptGroup), group)) continue;
        if (from && !srec::EqualsNoCase(RegGet(*r, kRegFrom), from)) continue;
        // The table opens only at the first registration that passes the filters, so a fleet with
        // no match writes no table; closeTable still runs, and the count is returned.
        if (count == 0) {
            w.openTable("boat");
            if (oneLine) OneLineHeading(w, doc, c);
            else MultiRowHeading(w, doc, c);
        }
        if (oneLine) OneLineEntry(w, doc, c, *r);
        else MultiRowEntry(w, doc, c, *r);
        ++count;
    }
    w.closeTable();
    return count;
}

int ReportRegistration(CWendaxDoc& doc, const ReportArgs& args, std::vector<std::string>* pagesWritten)
{
    ReportFleetList list;
    bool byList = !args.total && !args.fleetList.empty();
    // An unknown list name returns kReportBadArgument before any file is opened; a fleet list is
    // ignored for a total report.
    if (byList && !FindReportFleetList(doc, args.fleetList, &list)) return kReportBadArgument;
    RptFile w(doc);
    if (!w.openReport("tmprpt")) return kReportWriteFailed;
    if (args.total) {
        w.writeHead(0, 0);
        registrationBlock(w, 0);
    } else if (byList) {
        w.writeHead(0, 1);
        if (!list.title.empty()) w.writeHeading(2, list.title);
        for (char m : list.members) {
            // List members outside 'A'..'Z' are skipped; 'C' becomes fleet 3.
            if (m < 'A' || m > 'Z') continue;
            w.writeFleetSection(m - 'A' + 1, 1);
            registrationBlock(w, m - 'A' + 1);
        }
    } else {
        w.writeHead(0, 1);
        for (int f : ActiveFleetSlots(doc)) {
            w.writeFleetSection(f, 1);
            registrationBlock(w, f);
        }
    }
    w.writeTail();
    // FinishPage ends the page and gives the status returned here.
    return FinishPage(w, pagesWritten);
}
