/*
 * Writes the race pages. raceReport walks a race's records from changeCount on and keeps those of
 * one fleet. Control records act as corrected finishing orders, start records close the previous
 * start's table, and finishes become rows matched against the fleet's registrations.
 * RaceRegistrations keeps a mark per registration, so a boat recorded twice in one start gets a
 * warning and notRecordedList can list the unmarked boats when a start ends. raceSummary writes
 * one table across all active fleets and numbers finishes in each fleet column. Both call
 * setOptions before any w.option lookup, because those lookups read the options set there.
 */
#include "reports/RaceReport.h"

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "event/RegField.h"
#include "race/CRaceDoc.h"
#include "race/RaceRecord.h"
#include "records/SRecord.h"
#include "reports/ReportCommand.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/SeriesReport.h"
#include "reports/reportOptions.h"
#include "scoring/scoreTab.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Compares through unsigned char so toupper always gets a valid argument; for example "Ab" holds
// 'B' and 'a' but not 'C'.
bool ContainsNoCase(const std::string& letters, char c)
{
    for (char l : letters)
        if (std::toupper(static_cast<unsigned char>(l)) == std::toupper(static_cast<unsigned char>(c))) return true;
    return false;
}

// The score codes of a fleet, in the order the series scorer searches them: the fleet's
// overrides, the event's overrides, the builtin list of the fleet's series method.
std::unique_ptr<scoreTab> FleetCodes(const CWendaxDoc& doc, int fleet)
{
    auto codes = std::make_unique<scoreTab>();
    // The fleet's codes go in first so they are searched before the builtin list appended below.
    AppendFleetScoreCodes(doc, fleet, *codes);
    const evtControl* own = doc.Slot(fleet);
    const evtControl* event = doc.Slot(0);
    // A fleet flagged kSlotOwnScoring uses its own slot's series method, any other fleet uses slot
    // 0; when neither slot exists, method 0 is passed.
    const evtControl* scoring = own && (own->flags & kSlotOwnScoring) ? own : event;
    codes->AppendBuiltin(scoring ? scoring->score[1].Method() : 0);
    return codes;
}

// Position of a recorded boat in a corrected-order record (the boat in field 3 is first); 0 when absent.
int OrderPosition(const SRecord* order, const char* recordedId)
{
    // A missing order record gives 0, the same result as a boat that is not in it.
    if (!order) return 0;
    // Only the sail numbers count: a boat whose number equals the fleet letter or the kind is still found.
    for (int k = 3; k < order->GetCount(); ++k)
        if (order->GetStr(k, 1) == recordedId) return k - 2;
    return 0;
}

void StartHeading(RptFile& w, const CWendaxDoc& doc, const SRecord& start, int startNumber, bool divisions)
{
    // Without a stored race id, the heading id is "start_" and the start's count in this report,
    // for example "start_2"; the id is escaped separately for the attribute and for the text.
    std::string id =
        start.HasValue(rrec::kStartRaceId) ? start.GetStr(rrec::kStartRaceId) : rpt::Format("start_%d", startNumber);
    w.write(rpt::Format("<h4 id=\"%s\">Start Race - %s</h4>\n", rpt::HtmlAttr(id).c_str(), rpt::Html(id).c_str()));
    if (divisions) {
        // Only the first 10 characters of part 2 are read, and only the digits 1 to 9 count; digit
        // d names row d-1 of the division names, so "13" gives the names of rows 0 and 2 joined
        // with " + ".
        std::string digits = start.GetStr(rrec::kFleetField, 2).substr(0, 10);
        std::string names;
        for (char d : digits) {
            if (d < '1' || d > '9') continue;
            if (!names.empty()) names += " + ";
            names += doc.divisionNames.GetStr(d - '1', 1);
        }
        w.write("<h5>Starting Divisions = " + rpt::Html(names) + "</h5>");
    }
    if (start.HasValue(rrec::kStartEntries))
        w.write(rpt::Format("<h5>%s boats entered</h5>\n", rpt::Html(start.Get(rrec::kStartEntries)).c_str()));
    if (start.HasValue(rrec::kStartComment))
        w.write(rpt::Format("<h5>%s</h5>", rpt::Html(start.Get(rrec::kStartComment)).c_str()));
}

}  // namespace

int raceReport(RptFile& w, CRaceDoc& race, int fleet, int top, const char* group, const char* from, const char* options)
{
    CWendaxDoc& doc = w.doc();
    // A fleet outside 1..26 writes nothing and reports 0 boats.
    if (fleet < 1 || fleet > 26) return 0;
    if (top < 1) top = 999;
    // A top below 1 becomes 999, so any top above 990 counts as a full report, and only a full
    // report gets the not-recorded list.
    const bool full = top > 990;
    if (!options) options = reportOptions(doc, 'b', fleet);
    w.setOptions(options);
    // '@' + fleet maps fleet 1 to 'A' and fleet 26 to 'Z', the letter searched for in each
    // record's fleet field.
    const char L = static_cast<char>('@' + fleet);
    const int type = FleetEventType(doc, fleet);
    const bool divisions = type == kTypeStartDivisions;
    const bool portsmouth = (type & kTypePortsmouth) != 0;
    const bool missingList = full && (w.option(ReportOption::Format) == '2' || w.option(ReportOption::Format) == '3');
    const bool timeColumn = w.option(ReportOption::FinishTime) != 'F';
    const bool groupColumn = w.option(ReportOption::Group) != 'F';
    const bool startTable = w.option(ReportOption::StartRecord) == 'T';
    std::unique_ptr<scoreTab> codes = FleetCodes(doc, fleet);

    // The registrations of the fleet, behind a placeholder for unknown boats.
    SRecord unknown(";;;Un-Known Boat;");
    RaceRegistrations table;
    table.Add(&unknown);
    table.placeholders = 1;
    // The fleet walk below starts after ResetRegistrations, as in the other reports here.
    doc.ResetRegistrations();
    while (SRecord* r = doc.NextFleetRegistration(fleet)) table.Add(r);

    const SRecord* control = nullptr;
    // Indexed by division digit 1..9 (index 0 stays empty); each entry is the latest control
    // record naming that division.
    std::array<const SRecord*, 10> divisionOrder{};
    // A start's heading waits until its first written row, so a start whose finishes are all
    // filtered out writes no heading.
    const SRecord* pendingStart = nullptr;
    int startNumber = 0;
    int placeCount = 0;
    int previousTime = 0;
    int total = 0;

    // Each start that wrote rows is followed by its not-recorded list. The final call (atEnd)
    // writes the list even when the last start wrote no rows. The count closeTable returns is
    // added to the report's total.
    auto endStart = [&](bool atEnd) {
        int boats = w.closeTable();
        total += boats;
        if (missingList && (boats > 0 || atEnd)) notRecordedList(w, table);
    };

    // Records before changeCount are never reported.
    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        const SRecord& rec = *race.GetRecord(i);
        std::string letters = rec.GetStr(rrec::kFleetField, 1);
        // A record with no fleet letters belongs to every fleet; otherwise it must contain this
        // fleet's letter exactly, case included.
        if (!letters.empty() && letters.find(L) == std::string::npos) continue;

        // The latest control record becomes the corrected order; with start divisions, every
        // division digit it names points at it as well.
        if (IsControl(rec)) {
            control = &rec;
            if (divisions)
                for (char d : rec.GetStr(rrec::kFleetField, 2))
                    if (d >= '1' && d <= '9') divisionOrder[d - '0'] = &rec;
            continue;
        }
        // A new start closes the previous start's table and list first, then restarts place
        // counting, the previous time and every registration's mark.
        if (IsStart(rec)) {
            endStart(false);
            placeCount = 0;
            previousTime = 0;
            table.ClearMarks();
            ++startNumber;
            pendingStart = &rec;
            continue;
        }
        // Once top places are counted in this start, every later finish of the start is skipped,
        // placed or not.
        if (placeCount >= top) continue;

        // A finish.
        const char* recorded = rec.Get(rrec::kFinishBoat);
        const char* idText = race.RegisteredId(i);
        // An id that the race maps this record to replaces the recorded sail number for matching.
        std::string effective = idText ? idText : recorded;
        int found = -1;
        for (size_t k = table.placeholders; k < table.regs.size(); ++k)
            if (table.regs[k]->MatchesBoat(effective.c_str())) {
                found = static_cast<int>(k);
                break;
            }
        // An unmatched finish with no fleet letters is dropped, because it may belong to another
        // fleet; one that names this fleet is shown against the placeholder with class "error".
        if (found < 0) {
            if (letters.empty()) continue;
            found = 0;
        }
        const SRecord& reg = *table.regs[found];
        const bool isUnknown = found < table.placeholders;
        std::string code = rec.GetStr(rrec::kFinishStatus, 1);
        const char* rowClass = isUnknown ? "error" : (!code.empty() ? " warning" : "");
        int place = 0;
        // A place is counted before the group and from filters, so a shown boat keeps its place
        // among all finishers: the third placed boat shows 3 even when the first two are filtered
        // out.
        if (code.empty() || codes->HoldsPlace(code.c_str()) != 0) place = ++placeCount;

        if (group && !rpt::SameNoCase(RegStr(reg, kRegRptGroup), group)) continue;
        if (from && !rpt::SameNoCase(RegGet(reg, kRegFrom), from)) continue;

        if (pendingStart) {
            if (startTable) startsReport(w, std::vector<SRecord>{*pendingStart});
            else StartHeading(w, doc, *pendingStart, startNumber, divisions);
            pendingStart = nullptr;
        }
        // While no table is open, one is opened with a header. The header's columns follow the
        // same flags as the row cells written below, so the two must change together.
        if (w.tableState() < 0) {
            w.openTable("race sortable");
            std::string h = "<tr><th class='sortDown'>Pos.</th><th>Sail #</th>";
            if (divisions) h += "<th>Start<br>Division</th>";
            if (groupColumn) h += "<th>Rpt<br>Group</th>";
            if (timeColumn) {
                h += "<th>Finish<br>Time</th>";
                if (portsmouth) h += "<th>Corrected</th><th>Boat Type</th>";
            }
            h += "<th>Race Entry</th><th>Status</th></tr>\n";
            w.write(h);
        }
        w.startGroup(&reg);

        std::string sail = rpt::Html(recorded);
        // When the matched id differs from the recorded sail, ignoring case, both are shown,
        // joined by a glyph.
        if (!srec::EqualsNoCase(effective, recorded))
            sail =
                rpt::Format("%s <span class=\"glyph\">=&#187;</span> %s", sail.c_str(), rpt::Html(effective).c_str());

        // Fleets with divisions take the position from their division's corrected order, other
        // typed fleets from the control record, and the rest use the place. "%1.0d" has precision
        // 0, so a position of 0 prints an empty cell.
        int position = place;
        if (divisions) {
            std::string fleetLetters = RegStr(reg, kRegFleetLetters);
            // The division is the last character of the boat's fleet letters; for example "A2"
            // reads divisionOrder[2].
            char d = fleetLetters.empty() ? 0 : fleetLetters.back();
            position = d >= '1' && d <= '9' ? OrderPosition(divisionOrder[d - '0'], recorded) : 0;
        } else if (type != 0 && control) {
            position = OrderPosition(control, recorded);
        }
        w.write(rpt::Format("<tr class=\"%s\"><td>%1.0d</td><td>%s</td>\n", rowClass, position, sail.c_str()));
        if (divisions) w.write(w.divisionCell(RegStr(reg, kRegFleetLetters).c_str()));
        if (groupColumn) w.write("<td>" + rpt::Html(RegStr(reg, kRegRptGroup)) + "</td>");
        if (timeColumn) {
            // Finish time comes from part 1 of the times field and goes through previousTime; the
            // corrected time is part 2.
            w.write(w.timeCell(rec.GetStr(rrec::kFinishTimes, 1).c_str(), &previousTime));
            if (portsmouth) {
                w.write(w.timeCell(rec.GetStr(rrec::kFinishTimes, 2).c_str()));
                w.write("<td>" + rpt::Html(RegStr(reg, kRegBoatType)) + "</td>");
            }
        }
        const char* skipper = race.TodaysSkipper(i);
        // Without today's skipper, the registered skipper: the first part of field 3, without the crew.
        std::string registered = RegStr(reg, kRegSkipper);
        // A null or empty skipper falls back to the registered one, held in `registered` so its
        // c_str stays valid through entrantText.
        if (!skipper || !*skipper) skipper = registered.c_str();
        std::string entrant = w.entrantText(reg, skipper);
        w.write(rpt::Format("<td>%s</td><td>%s</td></tr>\n", entrant.c_str(),
                            rpt::Html(rec.Get(rrec::kFinishStatus)).c_str()));
        if (rec.HasValue(rrec::kFinishComment))
            w.write(rpt::Format("<tr><td>&nbsp;</td><td colspan=\"3\">%s</td></tr>\n",
                                rpt::Html(rec.Get(rrec::kFinishComment)).c_str()));

        // A nonzero earlier mark means the boat was already recorded in this start. The new mark
        // is the current place count, or -1 before any place is counted. The warning is never
        // written for the placeholder, which all unknown boats share.
        int earlier = table.marks[found];
        table.marks[found] = placeCount > 0 ? placeCount : -1;
        if (earlier != 0 && !isUnknown)
            w.write(
                rpt::Format("<tr><td>&nbsp;</td><td colspan=3 class=error>This boat previsly recorded at position "
                            "%d</td></tr>\n",
                            earlier > 0 ? earlier : 0));
    }
    // The return value sums the closeTable counts of every start.
    endStart(true);
    return total;
}

// Lists unmarked registrations two to a row; the heading and table are opened only by the first
// boat found.
void notRecordedList(RptFile& w, const RaceRegistrations& table)
{
    int listed = 0;
    for (size_t k = table.placeholders; k < table.regs.size(); ++k) {
        if (table.marks[k] != 0) continue;
        const SRecord& reg = *table.regs[k];
        if (listed == 0) {
            w.write("<h4>Boats NOT Recorded as Entering This Race</h4>\n");
            w.write("<table class=missing>\n");
            w.write("<tr><th>Sail #</th><th>Skipper</th><th>Sail #</th><th>Skipper</th></tr>\n");
        }
        // An even count opens a row and an odd count closes it, so three boats fill one row with
        // two and start a second with one.
        bool first = listed % 2 == 0;
        const char* attr = IsExtraRegistration(reg) ? " class=extra" : "";
        w.write(rpt::Format("%s<td%s>%s</td><td%s>%s</td>%s\n", first ? "<tr>" : " ", attr,
                            rpt::Html(RegGet(reg, RegField::Boat)).c_str(), attr,
                            rpt::Html(RegStr(reg, kRegSkipper)).c_str(), first ? "" : "</tr>"));
        ++listed;
    }
    if (listed > 0) w.write("</table>\n");
    else w.write("No Boats are Unrecorded\n");
}

void raceSummary(RptFile& w, CRaceDoc& race)
{
    CWendaxDoc& doc = w.doc();
    // Uses fleet 0's race options. The time column appears only when the option is 'T', while
    // raceReport shows it unless the option is 'F'.
    w.setOptions(reportOptions(doc, 'b', 0));
    const bool timeColumn = w.option(ReportOption::FinishTime) == 'T';
    const bool missingList = w.option(ReportOption::Format) == '2' || w.option(ReportOption::Format) == '3';
    const std::string fleets = doc.RebuildActiveFleets();
    const int columns = static_cast<int>(fleets.size());
    // Comment rows span the fleet columns plus the time column when it is shown.
    const int span = columns + (timeColumn ? 1 : 0);

    // There is no placeholder here: a found index of -1 stands for an unknown boat.
    RaceRegistrations table;
    doc.ResetRegistrations();
    while (SRecord* r = doc.NextActiveRegistration(true)) table.Add(r);

    w.write(rpt::Format("<h4>Order of Finish - Race %d</h4>\n", race.raceNumber));
    w.write("<table class=\"summary\">\n");
    w.write(std::string("<tr><th>Sail #</th>") + (timeColumn ? "<th>F-Time</th>" : "") + "\n");
    for (char c : fleets) w.write(rpt::Format("<th>%c</th>", c));
    w.write("</tr>\n");

    std::vector<int> counters(fleets.size(), 0);
    int previousStart = 0;
    auto commentRow = [&](const SRecord& rec, int field) {
        if (rec.HasValue(field))
            w.write(
                rpt::Format("<tr><td></td><td colspan=\"%d\">%s</td></tr>\n", span, rpt::Html(rec.Get(field)).c_str()));
    };

    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        const SRecord& rec = *race.GetRecord(i);
        std::string letters = rec.GetStr(rrec::kFleetField, 1);
        // A record is kept when any of its letters is an active fleet, or when it names none.
        if (!letters.empty() && letters.find_first_of(fleets) == std::string::npos) continue;
        // Fleet control records hold scoring results, not boats.
        if (IsControl(rec)) continue;

        // A start row marks each fleet it names with "XXX". It resets that fleet's finish counter
        // and the marks of every registration in that fleet, ignoring case, and leaves other
        // fleets' counts running.
        if (IsStart(rec)) {
            w.write("<tr><td>Start</td>");
            if (timeColumn) w.write(w.timeCell(rec.GetStr(rrec::kStartTime, 2).c_str(), &previousStart));
            for (size_t c = 0; c < fleets.size(); ++c) {
                if (letters.find(fleets[c]) == std::string::npos) {
                    w.write("<td></td>");
                    continue;
                }
                w.write("<td>XXX</td>");
                counters[c] = 0;
                for (size_t k = 0; k < table.regs.size(); ++k)
                    if (ContainsNoCase(RegStr(*table.regs[k], kRegFleetLetters), fleets[c])) table.marks[k] = 0;
            }
            w.write("</tr>\n");
            // Comments are read from field 7 on starts and from field 4 on finishes.
            commentRow(rec, 7);
            continue;
        }

        const char* recorded = rec.Get(rrec::kFinishBoat);
        const char* idText = race.RegisteredId(i);
        std::string effective = idText ? idText : recorded;
        int found = -1;
        for (size_t k = 0; k < table.regs.size(); ++k) {
            const SRecord& reg = *table.regs[k];
            if (!reg.MatchesBoat(effective.c_str())) continue;
            if (!letters.empty()) {
                // The boat's fleet letters name the record's fleets: "b" stands for B, "Ab" for A and B.
                std::string own = RegStr(reg, kRegFleetLetters);
                bool match = srec::EqualsNoCase(own, letters);
                // Without an exact match, every record letter must be among the boat's letters:
                // own "AB" matches "b", while "AC" stops at 'C' and is rejected.
                for (size_t j = 0; !match && j < letters.size(); ++j) {
                    if (!ContainsNoCase(own, letters[j])) break;
                    if (j + 1 == letters.size()) match = true;
                }
                if (!match) continue;
            }
            found = static_cast<int>(k);
            break;
        }
        // An unmatched finish with no letters is skipped; one with letters is shown as "Unknown
        // Boat" across the fleet columns.
        if (found < 0 && letters.empty()) continue;

        const SRecord* reg = found >= 0 ? table.regs[found] : nullptr;
        const char* attr = !reg ? " class=\"error\"" : IsExtraRegistration(*reg) ? " class=\"extra\"" : "";
        w.write(rpt::Format("<tr%s><td>%s</td>", attr, rpt::Html(recorded).c_str()));
        if (timeColumn) w.write(w.timeCell(rec.GetStr(rrec::kFinishTimes, 1).c_str()));
        if (!reg) {
            w.write(rpt::Format("<td colspan=\"%d\">Unknown Boat</td></tr>\n", columns));
            continue;
        }
        // The cells turn into warnings when the boat is already marked since its fleet's last
        // start.
        const char* cellAttr = table.marks[found] != 0 ? " class=\"warning\"" : "";
        table.marks[found] = 1;
        // A boat of two fleets counts only in the fleet the record names.
        std::string own = RegStr(*reg, kRegFleetLetters);
        for (size_t c = 0; c < fleets.size(); ++c) {
            // A column is filled when the boat is in that fleet and the record names that fleet or
            // none. A status replaces the number and does not use one up: for a boat in A and B
            // with record letters "A", only column A gets the next A number.
            bool counts = ContainsNoCase(own, fleets[c]) && (letters.empty() || ContainsNoCase(letters, fleets[c]));
            if (!counts) {
                w.write("<td></td>");
                continue;
            }
            if (rec.HasValue(rrec::kFinishStatus))
                w.write(rpt::Format("<td%s>%s</td>", cellAttr, rpt::Html(rec.Get(rrec::kFinishStatus)).c_str()));
            else w.write(rpt::Format("<td%s>%d</td>", cellAttr, ++counters[c]));
        }
        w.write("</tr>\n");
        commentRow(rec, 4);
    }
    w.write("</table>\n");
    // The list reflects marks since each fleet's last start, and the registrations matched before
    // it.
    if (missingList) notRecordedList(w, table);
}
