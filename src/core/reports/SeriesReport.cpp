/*
 * Writes a scored fleet's series table in rank order and, after it, the notes list and, on
 * request, the race headers table. seriesReport sets the writer's option string first, and every
 * later option() read, including those inside startsReport, uses that string. Rows are filtered by
 * top count, report group, club and qualification. The table is opened only when the first boat is
 * written, so a filter that keeps no boat leaves no table. startsReport writes one body group per
 * race header, with that start's message rows below it.
 */
#include "reports/SeriesReport.h"

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "event/RegField.h"
#include "race/RaceRecord.h"
#include "reports/ReportCommand.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/reportOptions.h"
#include "scoring/seriesScore.h"

#include <cstring>
#include <string>

namespace {

// The report group of a registration: the second comma part of its fleet field.
std::string ReportGroup(const SRecord& reg) { return RegStr(reg, kRegRptGroup); }

// Compares only the length of the prefix, so "Warning: no wind" matches "Warning:".
bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The shape of the table: format digit, optional columns, column count V and entrant span S.
struct Layout {
    char format = '2';
    bool division = false;
    bool groupColumn = false;
    int V = 3;
    int S = 1;
};

void WriteHeading(RptFile& w, seriesScore& s, const Layout& lay)
{
    std::string h = "<tr><th class='sortDown'>Pos.</th><th>Total</th><th>Sail #</th>";
    if (lay.division) h += "<th>Start<br>Division</th>";
    if (lay.groupColumn) h += "<th>Report<br>Group</th>";
    // Only the one-row formats '0' and '1' have an Entrant Name heading. In formats '2' and '3'
    // the entrant cell spans the race columns instead.
    if (lay.format == '0' || lay.format == '1') h += "<th>Entrant Name</th>";
    w.write(h);
    if (lay.format != '0') {
        w.write("\n ");
        w.write(s.Cells(0));
    }
    w.write("</tr>\n");
    // In format '1' the label sits in the entrant column after V empty cells; in the other formats
    // it spans the V leading columns.
    if (w.option(ReportOption::EntryCounts) == 'T' && lay.format != '0') {
        if (lay.format == '1') w.write(rpt::Format("<tr><td colspan=\"%d\"></td><th>Race Entries</th>", lay.V));
        else w.write(rpt::Format("<tr><th colspan=\"%d\">Entries</th>", lay.V));
        w.write(s.Cells('T'));
        w.write("</tr>\n");
    }
}

void WriteBoat(RptFile& w, seriesScore& s, const Layout& lay, int position)
{
    const SRecord& reg = *s.Registration();
    std::string rowClass = s.Classes(0);
    bool oneRow = lay.format == '0' || lay.format == '1';
    // The mark from Classes(1) follows the position only in the one-row layouts.
    std::string mark = oneRow ? s.Classes(1) : std::string();
    std::string sail = rpt::Html(RegStr(reg, kRegSailNum));
    // A total of 12.5 is written with "%6g" as "  12.5".
    w.write(rpt::Format("<tr class=\"%s\"><th>%d%s</th><td>%6g</td><td>%s</td>\n", rowClass.c_str(), position,
                        mark.c_str(), static_cast<double>(s.Total()), sail.c_str()));
    if (lay.division) w.write(w.divisionCell(RegStr(reg, kRegFleetLetters).c_str()));
    if (lay.groupColumn) {
        // The group column shows the text after the first comma of the fleet field, so "A,Juniors"
        // shows "Juniors". Without a comma the cell is empty.
        const char* fleetField = RegGet(reg, kRegFleet);
        const char* comma = std::strchr(fleetField, ',');
        if (!comma) w.write("<td></td>");
        else w.write("<td>" + rpt::Html(comma + 1) + "</td>");
    }
    // The skipper is the first part of field 3; the crew after its comma is not shown.
    std::string skipper = RegStr(reg, kRegSkipper);
    w.write(rpt::Format("<td colspan=\"%d\">%s</td>\n", lay.S, w.entrantText(reg, skipper.c_str()).c_str()));

    // Format '0' ends the row and '1' adds the race cells to the same row. Formats '2' and '3' put
    // Classes(2) in a span of V under the leading columns, then the race cells; format '3' adds a
    // third row with Cells(2).
    switch (lay.format) {
    case '0': w.write("</tr>\n"); break;
    case '1':
        w.write(s.Cells(1));
        w.write("</tr>\n");
        break;
    default:
        w.write("</tr>\n");
        w.write(rpt::Format("<tr class=\"%s\"><td colspan=\"%d\">", rowClass.c_str(), lay.V));
        w.write(s.Classes(2));
        w.write("</td>");
        w.write(s.Cells(1));
        w.write("</tr>\n");
        if (lay.format == '3') {
            w.write(rpt::Format(" <tr class=\"%s\"><td colspan=\"%d\"></td>", rowClass.c_str(), lay.V));
            w.write(s.Cells(2));
            w.write("</tr>\n");
        }
        break;
    }
}

}  // namespace

int seriesReport(RptFile& w, seriesScore* series, int top, const char* group, const char* from, const char* options)
{
    if (!series) return 0;
    seriesScore& s = *series;
    // A top of 0 or below becomes 999, which has the effect of no limit.
    if (top <= 0) top = 999;
    const CWendaxDoc& doc = w.doc();
    if (!options) options = reportOptions(doc, 'c', s.fleet);
    w.setOptions(options);

    Layout lay;
    // A digit such as '5' is laid out as format '2'.
    char f = w.option(ReportOption::Format);
    // Format digits the options page does not produce are laid out as two lines.
    lay.format = (f == '0' || f == '1' || f == '3') ? f : '2';
    // The start division column appears only for fleets of the start-divisions event type.
    lay.division = FleetEventType(doc, s.fleet) == kTypeStartDivisions;
    lay.groupColumn = w.option(ReportOption::Group) == 'T';
    lay.V = 3 + (lay.division ? 1 : 0) + (lay.groupColumn ? 1 : 0);
    // In the layouts of two or three lines, the entrant cell spans the race columns of the rows
    // below it; in the one-row layouts it takes one column.
    lay.S = (lay.format == '2' || lay.format == '3') ? s.columns : 1;
    // "Qualifier Only" stores the report letter in lower case ('s' from the default 'S').
    char letter = w.option(ReportOption::RType);
    bool qualifiersOnly = letter >= 'a' && letter <= 'z';

    int written = 0;
    // NextRow(true) starts the walk and 0 ends it. The position comes from the scoring, so a
    // filtered page keeps each boat's fleet position, for example 1, 4, 7.
    for (int position = s.NextRow(true); position; position = s.NextRow(false)) {
        // `top` counts written boats, not positions. A top of 3 with a group filter writes the
        // first three boats of that group.
        if (written >= top) break;
        const SRecord* reg = s.Registration();
        // Rows without a registration are skipped and do not count toward `top`.
        if (!reg) continue;
        if (group && !rpt::SameNoCase(ReportGroup(*reg), group)) continue;
        if (from && !rpt::SameNoCase(RegGet(*reg, kRegFrom), from)) continue;
        if (qualifiersOnly && s.NotQualified()) continue;
        if (written == 0) {
            w.openTable("series sortable");
            WriteHeading(w, s, lay);
        }
        // Each boat opens its own body group, which holds its one to three rows.
        w.startGroup(reg);
        WriteBoat(w, s, lay, position);
        ++written;
    }
    w.closeTable();

    // Notes follow only when at least one boat was written and the format is not '0'.
    if (written > 0 && !s.comments.empty() && lay.format != '0') {
        w.write("Notes &amp; Errors:<ol class=\"comments\">\n");
        for (const std::string& c : s.comments) w.write("<li>" + rpt::Html(c) + "</li>\n");
        w.write("</ol>\n");
    }
    // The starts table follows when the option string set above has StartRecord 'T'.
    if (w.option(ReportOption::StartRecord) == 'T') startsReport(w, s.raceHeaders);
    return written;
}

int startsReport(RptFile& w, const std::vector<SRecord>& headers, const char* options)
{
    // Without `options` the writer keeps its current string. The string is set even when there are
    // no headers, and in that case no table is written.
    if (options) w.setOptions(options);
    if (headers.empty()) return 0;
    w.openTable("start");
    w.write("<tr><th>Race</th><th>Start Time</th><th>Ent.</th><th>Course</th><th>Wind</th></tr>\n");
    int index = 0;
    for (const SRecord& h : headers) {
        w.startGroup();
        // A header without a race id is numbered by its position, counting from 0.
        std::string race = h.HasValue(rrec::kStartRaceId) ? h.GetStr(rrec::kStartRaceId) : std::to_string(index);
        std::string time;
        if (h.HasValue(rrec::kStartTime))
            time = h.GetStr(rrec::kStartTime, 1) + " " + w.timeText(h.GetStr(rrec::kStartTime, 2).c_str());
        std::string entries = h.GetStr(rrec::kStartEntries, 1);
        std::string course;
        if (h.HasValue(rrec::kStartCourse)) {
            std::string length = h.GetStr(rrec::kStartCourse, 1);
            std::string number = h.GetStr(rrec::kStartCourse, 2);
            // An empty length or "0.0" shows only the course number; otherwise number 3 with
            // length 2.5 shows "3 2.5Nm".
            course = (!length.empty() && length != "0.0") ? number + " " + length + "Nm" : number;
        }
        std::string wind;
        if (h.HasValue(rrec::kStartWind)) {
            std::string strength = h.GetStr(rrec::kStartWind, 1);
            std::string direction = h.GetStr(rrec::kStartWind, 2);
            // Direction NW with strength 4 shows "NW  at Bn=4"; without a strength only the
            // direction is shown.
            wind = strength.empty() ? direction : direction + "  at Bn=" + strength;
        }
        w.write("<tr><td>" + rpt::Html(race) + "</td><td>" + rpt::Html(time) + "</td><td>" + rpt::Html(entries) +
                "</td><td>" + rpt::Html(course) + "</td><td>" + rpt::Html(wind) + "</td></tr>\n");
        // Fields from 7 on are messages. Empty ones are skipped, and those starting "Warning:" or
        // "ERROR:" get that class.
        for (int i = 7; i < h.GetCount(); ++i) {
            const char* msg = h.Field(i);
            if (!msg || !*msg) continue;
            const char* cls = StartsWith(msg, "Warning:") ? " class=\"warning\""
                              : StartsWith(msg, "ERROR:") ? " class=\"error\""
                                                          : "";
            w.write(std::string("<tr><td>&nbsp;</td><td colspan=\"4\"") + cls + ">" + rpt::Html(msg) + "</td></tr>\n");
        }
        ++index;
    }
    w.closeTable();
    return index;
}
