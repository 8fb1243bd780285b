/*
 * Writes tables of the user-defined registration fields for one fleet or for all active fleets.
 * Each table has two heading rows, a row per registration and an optional totals row. The settings
 * string selects what is shown: its first character is a format digit, and its next five
 * characters mark, with 'T', the user fields to show. ReportUserData picks the page name and which
 * fleets get a table: all fleets in one table, the fleets of a named list, or each active fleet in
 * turn.
 */
#include "reports/UserDataReport.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"
#include "reports/RegistrationReport.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"

namespace {

// Check box ('B') and radio ('R') fields take one column per choice, d.size columns in all.
bool IsChoiceField(const UserFieldDef& d) { return d.kind == 'B' || d.kind == 'R'; }

std::string Cell(const std::string& text) { return "<td>" + rpt::Html(text) + "</td>"; }

}  // namespace

void userDataTable(RptFile& w, int fleet, const char* settings)
{
    CWendaxDoc& doc = w.doc();
    std::string s = settings ? settings : kUserDataDefaultSettings;
    // The format digit's bits are 4 for every row, 2 for rows with data and 1 for the totals row.
    // A missing or non-digit first character gives 0, which writes no rows and no totals. For
    // example, "3TTFFF" writes the rows with data and totals for fields 0 and 1.
    int format = !s.empty() && s[0] >= '0' && s[0] <= '9' ? s[0] - '0' : 0;
    bool all = fleet == 0;

    std::vector<int> columns;  // user field slots 0..4 shown
    for (int i = 0; i < 5; ++i) {
        const UserFieldDef& d = doc.userFields[i];
        // A field is shown when its settings character is 'T', it is in use, and its kind is not
        // 'S'.
        if (static_cast<size_t>(i + 1) < s.size() && s[i + 1] == 'T' && d.InUse() && d.kind != 'S')
            columns.push_back(i);
    }

    w.write("<table class=\"boat\">\n");
    w.write(all ? "<tr><th rowspan=\"2\">Fleet</th><th rowspan=\"2\">Sail #</th>"
                : "<tr><th rowspan=\"2\">Sail #</th>");
    w.write("<th rowspan=\"2\">Skipper</th>");
    for (int i : columns) {
        const UserFieldDef& d = doc.userFields[i];
        if (IsChoiceField(d)) w.write("<th colspan=\"" + std::to_string(d.size) + "\">" + rpt::Html(d.name) + "</th>");
        else w.write("<th>" + rpt::Html(d.name) + "</th>");
    }
    w.write("</tr>\n<tr>");
    for (int i : columns) {
        const UserFieldDef& d = doc.userFields[i];
        if (IsChoiceField(d)) {
            for (int j = 0; j < d.size; ++j) w.write("<th>" + rpt::Html(srec::Subfield(d.control, j + 1)) + "</th>");
        } else {
            w.write("<th>" + rpt::Html(d.control) + "</th>");
        }
    }
    w.write("</tr>\n");

    // totals[i][j]: choice j of a check box or radio field, [0] the total of the others
    std::vector<std::vector<long long>> totals(5, std::vector<long long>(6, 0));
    int registrations = 0;
    if (all) doc.RebuildActiveFleets();
    doc.ResetRegistrations();
    // ResetRegistrations restarts the walk. With fleet 0 the walk covers every active fleet,
    // otherwise only that fleet.
    while (SRecord* r = all ? doc.NextActiveRegistration(true) : doc.NextFleetRegistration(fleet)) {
        // Every registration is counted and added to the totals before the row filter, so the
        // totals also cover rows that are not shown.
        ++registrations;
        bool hasData = false;
        for (int i : columns) {
            const UserFieldDef& d = doc.userFields[i];
            std::string v = RegStr(*r, RegUser(i + 1));
            if (!v.empty()) hasData = true;
            if (IsChoiceField(d)) {
                // At most six choices are tallied, each 'T' adding one to its choice. 'I' fields
                // count non-empty values and 'N' fields add up their numbers.
                for (int j = 0; j < d.size && j < 6 && j < static_cast<int>(v.size()); ++j)
                    if (v[j] == 'T') ++totals[i][j];
            } else if (d.kind == 'I') {
                if (!v.empty()) ++totals[i][0];
            } else if (d.kind == 'N') {
                totals[i][0] += srec::AtoI(v.c_str());
            }
        }
        // A registration whose shown fields are all empty is left out under format 2 but written
        // under format 4.
        if (!((format & 4) || ((format & 2) && hasData))) continue;
        std::string attribute = RptFile::extraAttribute(*r);
        if (all)
            w.write("<tr" + attribute + ">" + Cell(FleetBaseOfRegistration(doc, RegGet(*r, kRegFleet))) +
                    Cell(RegGet(*r, RegField::Boat)));
        else w.write("<tr" + attribute + ">" + Cell(RegGet(*r, RegField::Boat)));
        w.write(Cell(RegGet(*r, RegField::People)));
        for (int i : columns) userFieldCells(w, i, RegStr(*r, RegUser(i + 1)));
        w.write("</tr>\n");
    }

    if (format & 1) {
        w.write(all ? "<tr><td colspan=\"2\">Totals all Fleets</td>" : "<tr><td>Totals</td>");
        w.write(Cell(std::to_string(registrations)));
        for (int i : columns) {
            const UserFieldDef& d = doc.userFields[i];
            if (IsChoiceField(d)) {
                // Choices beyond the sixth show a total of 0.
                for (int j = 0; j < d.size; ++j) w.write(Cell(std::to_string(j < 6 ? totals[i][j] : 0)));
            } else {
                w.write(Cell(std::to_string(totals[i][0])));
            }
        }
        w.write("</tr>\n");
    }
    w.write("</table>\n");
}

int ReportUserData(CWendaxDoc& doc, const ReportArgs& args, std::vector<std::string>* pagesWritten)
{
    ReportFleetList list;
    // A total report takes precedence over a fleet list, and the list is looked up only when it is
    // used.
    bool byList = !args.total && !args.fleetList.empty();
    if (byList && !FindReportFleetList(doc, args.fleetList, &list)) return kReportBadArgument;
    const char* settings = args.userDataSettings.empty() ? nullptr : args.userDataSettings.c_str();
    RptFile w(doc);
    // Total and list reports go to the page "tmprpt"; the per-fleet report goes to "userdef".
    if (!w.openReport(args.total || byList ? "tmprpt" : "userdef")) return kReportWriteFailed;
    w.writeHead(0, 0);
    if (!args.userDataHeader.empty()) w.write("<h2>" + rpt::Html(args.userDataHeader) + "</h2>");
    if (args.total) {
        userDataTable(w, 0, settings);
    } else if (byList) {
        for (char m : list.members) {
            // Members after '-' or '=' are ignored and non-letters are skipped; 'B' gives fleet 2.
            if (m == '-' || m == '=') break;
            if (m < 'A' || m > 'Z') continue;
            w.writeFleetSection(m - 'A' + 1, 0);
            userDataTable(w, m - 'A' + 1, settings);
        }
    } else {
        for (int f : ActiveFleetSlots(doc)) {
            w.writeFleetSection(f, 0);
            userDataTable(w, f, settings);
        }
    }
    w.writeTail();
    // The status of FinishPage is returned as the int result.
    return FinishPage(w, pagesWritten);
}
