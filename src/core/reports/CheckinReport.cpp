/*
 * Writes the check-in sheet. ReportCheckin opens one page and calls checkinGrid for the whole
 * event, for each fleet of a fleet list, or for each active fleet. checkinGrid reads that fleet's
 * 'd' report options by character position and lays the selected boats out as an HTML table whose
 * rows wrap at the column count.
 */
#include "reports/CheckinReport.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/reportOptions.h"

#include <cstdio>

int checkinGrid(RptFile& w, int fleet)
{
    CWendaxDoc& doc = w.doc();
    const char* options = reportOptions(doc, 'd', fleet);
    std::string o = options ? options : "";
    // A position past the end of the option string reads as '\0', which matches no case below, so
    // a short or missing string gives 8 columns with every optional part off.
    auto at = [&o](ReportOption option) {
        const size_t i = static_cast<size_t>(option);
        return i < o.size() ? o[i] : '\0';
    };

    // Format '0', '1' and '3' give 2, 4 and 12 columns; any other character, '2' included, keeps
    // 8.
    int columns = 8;
    const char* width = "12.5%";
    switch (at(ReportOption::Format)) {
    case '0':
        columns = 2;
        width = "50%";
        break;
    case '1':
        columns = 4;
        width = "25%";
        break;
    case '3':
        columns = 12;
        width = "8.3%";
        break;
    default: break;
    }
    char buf[256];
    w.write("<table class=\"checkin\">\n");
    std::snprintf(buf, sizeof buf, "<colgroup><col span=\"%d\" width=\"%s\"></colgroup>\n<tbody><tr>", columns, width);
    w.write(buf);
    if (at(ReportOption::EntryCounts) == 'T') {
        std::snprintf(buf, sizeof buf,
                      "<td colspan=\"%d\"><b>START FLEET - %c      Entries: ____      Start Time: ___:___      "
                      "Course: _____</b></td></tr>\n<tr>",
                      columns, static_cast<char>('@' + fleet));
        w.write(buf);
    }

    bool all = fleet == 0;
    if (all) doc.RebuildActiveFleets();
    int count = 0;
    int counter = 0;
    doc.ResetRegistrations();
    while (SRecord* r = all ? doc.NextActiveRegistration(true) : doc.NextFleetRegistration(fleet)) {
        std::string attribute = RptFile::extraAttribute(*r);
        std::string group = rpt::HtmlAttr(RegStr(*r, kRegRptGroup));
        // With Stripes 'G' the report group becomes a class. It is either a new class attribute,
        // or it is inserted before the existing attribute's last character, so ' class="x"'
        // becomes ' class="x grp"'.
        if (at(ReportOption::Stripes) == 'G' && !group.empty()) {
            if (attribute.empty()) attribute = " class=\"" + group + "\"";
            else attribute.insert(attribute.size() - 1, " " + group);
        }
        std::string text = rpt::Html(RegGet(*r, RegField::Boat));
        int span = 1;
        const char* boat = RegGet(*r, kRegBoatName);
        if (at(ReportOption::BoatName) == 'T' && *boat) {
            text += " = \"" + rpt::Html(boat) + "\"";
            // Extra text widens the cell only when the grid has more than four columns.
            if (columns > 4) ++span;
        }
        if (at(ReportOption::UserDefined) == 'T') {
            text += " " + rpt::Html(RegGet(*r, RegField::People));
            if (columns > 4) ++span;
        }
        // counter is the number of columns used in the row; adding span - 1 first checks whether
        // this cell would run past the end. With 8 columns, 7 used and span 2, counter reaches 8,
        // so a new row starts and counter becomes 2. With 6 used it reaches 7, the cell fits and
        // counter ends at 8.
        counter += span - 1;
        if (counter >= columns) {
            w.write("</tr>\n<tr>");
            counter = span;
        } else {
            ++counter;
        }
        w.write("<td" + attribute + " colspan=\"" + std::to_string(span) + "\">" + text + "</td>");
        ++count;
    }
    w.write("</tr>\n<tr><td>&nbsp;</td></tr></tbody></table>\n");
    return count;
}

int ReportCheckin(CWendaxDoc& doc, const ReportArgs& args, std::vector<std::string>* pagesWritten)
{
    ReportFleetList list;
    bool byList = !args.total && !args.fleetList.empty();
    if (byList && !FindReportFleetList(doc, args.fleetList, &list)) return kReportBadArgument;
    RptFile w(doc);
    if (!w.openReport("checkin")) return kReportWriteFailed;
    w.writeHead(0, 0);
    if (args.total) {
        checkinGrid(w, 0);
    } else if (byList) {
        if (!list.title.empty()) w.writeHeading(2, list.title);
        // '-' or '=' draws a rule, letters A to Z are fleets 1 to 26, and any other character is
        // skipped.
        for (char m : list.members) {
            if (m == '-' || m == '=') {
                w.write("<hr>\n");
            } else if (m >= 'A' && m <= 'Z') {
                w.writeFleetSection(m - 'A' + 1, 0);
                checkinGrid(w, m - 'A' + 1);
            }
        }
    } else {
        for (int f : ActiveFleetSlots(doc)) {
            w.writeFleetSection(f, 0);
            checkinGrid(w, f);
        }
    }
    w.writeTail();
    return FinishPage(w, pagesWritten);
}
