/*
 * Writes the properties report as an HTML table through an RptFile, giving each setting its raw
 * value and its meaning. propertiesBlock chooses the sections from the slot's kSlotOwn* flags and
 * adds the event-only sections for slot 0. Each helper in the anonymous namespace writes one
 * section. twoColumnList, scoreCodeRows, optionListing and portsmouthTable are shared with other
 * listings. ReportProperties and ReportPortsmouth open a page, write the head, body and tail, and
 * return whatever FinishPage reports.
 */
#include "reports/PropertiesReport.h"

#include "event/CWendaxDoc.h"
#include "reports/ReportCommand.h"
#include "reports/RptFile.h"
#include "reports/reportOptions.h"
#include "scoring/scoreTab.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// FlagRows indexes this by a character's position within the control-type group of the option
// flags.
const char* const kControlTypeNames[8] = {
    "Extended Scoring", "Custom Score Code", "Custom Tie Break",     "From Valadition List",
    "Report Groups",    "User Defined Data", "Start Division Names", "x23"};
// Indexed from the start of the option flags. The first two names are empty, so a set flag there
// prints a row with no name.
const char* const kOptionalFieldNames[16] = {"",
                                             "",
                                             "Finish Time",
                                             "Race Check-in",
                                             "Reg User Def 1",
                                             "Reg Boat Name",
                                             "Reg Report Group",
                                             "Reg From Club",
                                             "Reg Contact Tab",
                                             "fld9",
                                             "fld10",
                                             "Race Properties",
                                             "Race Start Record",
                                             "fld13",
                                             "fld14",
                                             "fld15"};
// Indexed by position within the display group; only 'T' characters look a name up.
const char* const kDisplayNames[8] = {"Race Status Color", "d25", "d26", "d27", "d28", "d29", "d30", "d31"};
// Row names for score[0..2]; ScoringSection indexes this by its row number r.
const char* const kRowNames[3] = {"Qualification", "Series Scoring", "Sub-Series Scoring"};
// Names for row 0, indexed by the low four bits of the method; values 3 and up print kUnknown.
const char* const kQualifyMethods[3] = {"None", "Max Cuts", "Max not Checkin - Days"};
// Names for rows 1 and 2, indexed by the low four bits of the method; values 7 and up print
// kUnknown.
const char* const kSeriesMethods[7] = {"Std. Low Point - A4",  "Series Low Point - A9", "Bonus Point",
                                       "Opti - Wh,Bl,Red",     "Low Point Average",     "High Point",
                                       "High Point Percentage"};
// Indexed by the absolute value of a tie-break entry; a negative entry adds "All" after the name.
const char* const kTieBreakNames[5] = {"Not Used", "# 1, 2, 3 scores", "# scored ahead", "Last Race",
                                       "#1, 2, 3 finish"};
const char* const kUnknown = "<b>Unknown - invalid value</b>";
// Each row is left open, so ReportControlSection appends the value cells and closes it.
const char* const kReportRows[4] = {"<tr><td></td><th>Registration Reports</th>", "<tr><td></td><th>Race Reports</th>",
                                    "<tr><td></td><th>Series Reports</th>", "<tr><td></td><th>Check-in List</th>"};
// Rows are the report kinds 0..3, columns the format digits '0'..'3'; any other digit prints
// "err".
const char* const kFormatNames[4][4] = {
    {"0", "1 line format", "Multi line", "3"},
    {"Errors only", "Race Finish", "Missing Only", "Finish + Missing"},
    {"Header only", "1 line format", "Header+places", "header+places+scores"},
    {"2 col", "4 col", "8 Col", "12 Col"},
};

// Formats into a 1024-byte buffer. When vsnprintf reports a longer result, say 1500, it formats
// again into a 1501-byte string and trims that to 1500. va_start is called again because the first
// pass consumes the argument list. A formatting error gives an empty string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char buf[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) return "";
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, n);
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(big.data(), big.size(), format, args);
    va_end(args);
    big.resize(n);
    return big;
}

// Any type number not listed returns the bold kUnknown markup.
const char* EventTypeName(int type)
{
    switch (type) {
    case kTypeOneDesign: return "One Design";
    case kTypePortsmouth: return "Portsmouth";
    case kTypePhrfDistance: return "PHRF Time on Distance";
    case kTypePhrfTime: return "PHRF Time on Time";
    case kTypeStartDivisions: return "Start Divisions";
    case kTypeShortSeries: return "Series of Short Series";
    default: return kUnknown;
    }
}

const char* UserKindName(char kind)
{
    switch (kind) {
    case 'S': return "Space";
    case 'B': return "CheckBox";
    case 'R': return "Radio Select";
    case 'I': return "Input Text";
    case 'N': return "Number";
    default: return "Unknown";
    }
}

// The characters of a group of the option flags, ending early at the end of the text.
// The option flags are listed in three groups: optional fields, control types (from
// "Extended Scoring" on) and display control (from "Race Status Color" on).
constexpr size_t kControlTypesFirst = static_cast<size_t>(EventOption::ExtendedScoring);
constexpr size_t kDisplayFirst = static_cast<size_t>(EventOption::RaceStatusColor);

// Takes flags[first..last] inclusive; substr clips at the end of the text, and the group is cut at
// the first NUL. Example: flags "TFB" with first 1 and last 5 gives "FB".
std::string FlagGroup(const std::string& flags, size_t first, size_t last)
{
    if (first >= flags.size()) return "";
    std::string g = flags.substr(first, last - first + 1);
    size_t nul = g.find('\0');
    return nul == std::string::npos ? g : g.substr(0, nul);
}

// A section of the block: a body group, marked "extra" when its option is off.
void Section(RptFile& w, bool extra, const char* heading)
{
    w.startGroup(nullptr, extra ? "extra" : nullptr);
    // The heading cell spans all four table columns.
    w.write(Format("<tr><th colspan=4>%s</th></tr>\n", heading));
}

void ListSection(RptFile& w, bool extra, const char* heading, const SRecord* list)
{
    Section(w, extra, heading);
    // The list sits in one cell spanning three columns, leaving the first column empty.
    w.write("<tr><td></td><td colspan=3>\n");
    twoColumnList(w, list);
    w.write("</td></tr>\n");
}

// Only 'T' and 'B' produce rows; any other character, 'F' included, writes nothing. The bracketed
// number is the position within the group, not within the whole flag string.
void FlagRows(RptFile& w, const std::string& group, const char* const* names, const char* bSuffix)
{
    for (size_t i = 0; i < group.size(); ++i) {
        int index = static_cast<int>(i);
        if (group[i] == 'T')
            w.write(Format("<tr><td colspan=2></td><td>[%d] = T</td><td>%s</td></tr>\n", index, names[i]));
        else if (group[i] == 'B')
            w.write(Format("<tr><td colspan=2></td><td>[%d] = B</td><td>%s%s</td></tr>\n", index, names[i], bSuffix));
    }
}

void OptionalInformation(RptFile& w, const CWendaxDoc& doc)
{
    const std::string& e = doc.optionFlags;
    Section(w, false, "Optional Information Tab");
    // The control-type group ends one place before the display group begins. Its raw text comes
    // first, then one row for each set flag.
    std::string types = FlagGroup(e, kControlTypesFirst, kDisplayFirst - 1);
    w.write(Format("<tr><td></td><td>Control Types</td><td colspan=2>%s</td></tr>\n", types.c_str()));
    FlagRows(w, types, kControlTypeNames, " + Fleet ");
    std::string fields = FlagGroup(e, 0, kControlTypesFirst - 1);
    w.write(Format("<tr><td></td><td>Optional Fields</td><td colspan=2>%s</td></tr>\n", fields.c_str()));
    FlagRows(w, fields, kOptionalFieldNames, " + Required ");
    if (!doc.refFileName.empty())
        w.write(
            Format("<tr><td></td><td>Reference File Name</td><td colspan=2>%s</td></tr>\n", doc.refFileName.c_str()));
    // The display group runs up to kEventOptionRoom; only its 'T' flags get a row, named from
    // kDisplayNames.
    std::string display = FlagGroup(e, kDisplayFirst, kEventOptionRoom);
    w.write(Format("<tr><td></td><td>Display Control</td><td>%s</td></tr>\n", display.c_str()));
    for (size_t i = 0; i < display.size(); ++i)
        if (display[i] == 'T') w.write(Format("<tr><td colspan=3></td><td>%s</td></tr>\n", kDisplayNames[i]));
}

void ScoringSection(RptFile& w, const CWendaxDoc& doc, const evtControl& s)
{
    Section(w, false, "Scoring Tab");
    // Without extended scoring only row 1 (series) is shown; with it rows 0 through 2.
    bool extended = doc.OptionFlag(EventOption::ExtendedScoring) == 'T';
    for (int r = extended ? 0 : 1; r <= (extended ? 2 : 1); ++r) {
        const ScoreEntry& row = s.score[r];
        int b = row.method;
        // The low nibble is the method and the bits above it are flags. Example: 0x12 on row 0 is
        // method 2, "Max not Checkin - Days", with flag 1, "Series Registration Required".
        int m = b & 0x0F;
        const char* name = r == 0 ? (m < 3 ? kQualifyMethods[m] : kUnknown) : (m < 7 ? kSeriesMethods[m] : kUnknown);
        w.write(Format("<tr><td></td><th>%s</th><td>%d</td><td>%s</td></tr>\n", kRowNames[r], m, name));
        if (b >= 16) {
            w.write(Format("<tr><td></td><td></td><td> - Flags = %x</td><td>", b >> 4));
            if (r == 0 && ((b >> 4) & 1)) w.write("Series Registration Required");
            w.write("</td></tr>\n");
        }
        // The race-file range is shown only on the series row, and only when either bound is
        // nonzero.
        if (r == 1 && (s.firstRace || s.lastRace))
            w.write(Format("<tr><td></td><td></td><td colspan=2> - Series Race Files = %d thru %d</td></tr>",
                           s.firstRace, s.lastRace));
        // A non-empty drop pattern is shown first. Otherwise drops >= 0 counts the races dropped,
        // and a negative value is the maximum scored: -5 prints "Max Races Scored 5".
        if (row.dropPattern && !row.dropPattern->empty())
            w.write("<tr><td></td><td>Drop Pattern</td><td colspan=2>" + *row.dropPattern + "</td></tr>\n");
        else if (row.drops >= 0)
            w.write(Format("<tr><td></td><td>Race Scores Dropped</td><td>%d</td></tr>", row.drops));
        else w.write(Format("<tr><td></td><td>Max Races Scored</td><td>%d</td></tr>", -row.drops));
    }
}

void ReportControlSection(RptFile& w, const evtControl& s)
{
    Section(w, false, "Report Control Tab");
    for (int k = 0; k < 4; ++k) {
        w.write(kReportRows[k]);
        // With no report-control record every kind reads as "" and shows "Not Used".
        const char* options = s.reportControl ? s.reportControl->Get(k) : "";
        if (!*options) {
            w.write("<td>Not Used</td></tr>\n");
            continue;
        }
        char f = options[static_cast<int>(ReportOption::Format)];
        const char* formatName = f >= '0' && f <= '3' ? kFormatNames[k][f - '0'] : "err";
        w.write(Format("<td>%s</td><td>%s</td></tr>\n", options, formatName));
        // The raw option string goes in the row above; its set flags follow as extra rows.
        optionListing(w, options);
    }
}

}  // namespace

// Pairs the entries into rows: an even index opens a row and an odd index closes it. With 3
// entries the rows are [0,1] and [2], and the last one is closed after the loop. Field 1 is the
// name, with an empty name shown as a struck-out "Null"; field 2 is an optional description. A
// null record gives an empty table.
void twoColumnList(RptFile& w, const SRecord* record)
{
    w.write("<table style='width:100%' role=presentation>\n");
    int count = record ? record->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) w.write("<tr>");
        std::string name = record->GetStr(i, 1);
        std::string description = record->GetStr(i, 2);
        w.write("<td style='width:50%'>" + (name.empty() ? std::string("<s>Null</s>") : name));
        if (!description.empty()) w.write(" = " + description);
        w.write("</td>");
        if (i % 2 == 1) w.write("</tr>\n");
    }
    if (count % 2 == 1) w.write("</tr>");
    w.write("</table>\n");
}

// Each code gets a row with its code, formula and name. When flags are set, a second row shows
// them in hex and names bits 1, 2 and 4. Example: flags 5 prints "Not Entered Hold Place ".
void scoreCodeRows(RptFile& w, const scoreTab& codes)
{
    for (int i = 0; i < codes.GetCount(); ++i) {
        const ScoreCode& c = codes.Entry(i);
        w.write(
            Format("<tr><td></td><td>%s</td><td>%s</td><td>%s</td></tr>\n", c.code, c.formula.c_str(), c.name.c_str()));
        if (c.flags == 0) continue;
        w.write(Format("<tr><td></td><td></td><td> - Flags = %#2x</td><td>", static_cast<unsigned>(c.flags)));
        if (c.flags & 1) w.write("Not Entered ");
        if (c.flags & 2) w.write("Not Excludable ");
        if (c.flags & 4) w.write("Hold Place ");
        w.write("</td></tr>");
    }
}

// Walks the positions from FinishTime to Background. A position is read only when the character
// before it is nonzero, so the walk returns at the end of the text. 'T' lists the option, 'B'
// marks it Required, and 'F' shows it with class drop. Any other character writes nothing.
void optionListing(RptFile& w, const char* options)
{
    if (!options) return;
    // The flag positions from the finish time to the background.
    for (int p = static_cast<int>(ReportOption::FinishTime); p <= static_cast<int>(ReportOption::Background); ++p) {
        char c = options[p - 1] ? options[p] : '\0';
        if (!c) return;
        const char* name = kReportOptionNames[p];
        if (c == 'T') w.write(Format("<tr><td colspan=2></td><td>[%d] = T</td><td>%s</td></tr>\n", p, name));
        else if (c == 'B')
            w.write(Format("<tr><td colspan=2></td><td>[%d] = B</td><td>%s - Required</td></tr>\n", p, name));
        else if (c == 'F')
            w.write(Format("<tr><td colspan=2></td><td>[%d] = F</td><td class=drop>%s</td></tr>\n", p, name));
    }
    // Reached only when every flag position up to Background is present. The same guard reads the
    // stripe character: 'G' means group, '1' fixed and '2'..'4' stripes; anything else writes
    // nothing.
    const int stripes = static_cast<int>(ReportOption::Stripes);
    char stripe = options[stripes - 1] ? options[stripes] : '\0';
    if (stripe == 'G') w.write("<tr><td colspan=3></td><td>Group Background</td></tr>\n");
    else if (stripe == '1') w.write("<tr><td colspan=3></td><td>Fixed Background</td></tr>\n");
    else if (stripe >= '2' && stripe <= '4') w.write("<tr><td colspan=3></td><td>Z Stripe Background</td></tr>\n");
}

// Each row gets column 0 as the code and column 1 as the common name. Fields 1..5 of column 2 fill
// D-PN and the four wind ranges, matching the seven header columns. Null entries are skipped.
void portsmouthTable(RptFile& w)
{
    w.write("<h4>Local Portsmouth Handicap Table</h4>");
    w.write("<table class=main><thead>\n");
    w.write("<tr><th>Common Name</th><th>Napy</th><th>D-PN</th><th colspan=4>Wind HC For Handicap Range</th></tr>\n");
    w.write("<tr><th></th><th>code</th><th></th><th>0-1</th><th>2-3</th><th>4</th><th>5-9</th></tr>\n");
    w.write("</thead><tbody>\n");
    for (const SRecord* e : w.doc().portsmouth) {
        if (!e) continue;
        w.write("<tr><td>" + std::string(e->Get(1)) + "</td><td>" + e->Get(0) + "</td>");
        for (int k = 1; k <= 5; ++k) w.write("<td>" + e->GetStr(2, k) + "</td>");
        w.write("</tr>\n");
    }
    w.write("</tbody></table>\n");
}

void propertiesBlock(RptFile& w, int fleet)
{
    // A slot outside 0..26 writes nothing, not even a heading.
    if (fleet < 0 || fleet > 26) return;
    CWendaxDoc& doc = w.doc();
    const evtControl& s = doc.control[fleet];
    const evtControl& event = doc.control[0];
    bool isEvent = fleet == 0;
    auto e = [&doc](EventOption option) { return doc.OptionFlag(option); };

    if (isEvent) w.write("<h3>Event " + std::string(event.TitleField(kTitleBase)) + "</h3>");
    else w.write(Format("<h3>Fleet %c = %s</h3>", CWendaxDoc::SlotLetter(fleet), s.TitleField(kTitleBase)));
    w.openTable("main");
    w.write("<tr><th style='width:1em'>&nbsp;</th><th>Data Field</th>\n");
    w.write("<th>Value</th><th>Translation</th></tr>\n");

    // Only a slot with its own options shows characters 0 and 1 of its name options.
    if (s.flags & kSlotOwnOptions) {
        Section(w, false, "Name Options Tab");
        w.write(Format("<tr><td></td><th>Event Type</th><td>%d</td><td>%s</td></tr>\n", s.eventType,
                       EventTypeName(s.eventType)));
        const char* labels[2] = {"Flags:", ""};
        const char* meanings[2] = {"Allow 'extra' Registration", "Lines on a top n report"};
        for (size_t i = 0; i < 2; ++i) {
            // A missing character shows as nothing (it would end the text otherwise).
            std::string c = i < s.nameOptions.size() ? s.nameOptions.substr(i, 1) : "";
            w.write("<tr><td></td>");
            w.write(Format("<td>%s</td><td>%s</td><td>%s</td>", labels[i], c.c_str(), meanings[i]));
            w.write("</tr>\n");
        }
    }
    if (isEvent) OptionalInformation(w, doc);
    // Shown for the event when names exist or the option is set. The section is marked extra
    // unless the option is 'T'.
    if (isEvent && (doc.divisionNames.GetCount() > 0 || e(EventOption::DivisionNames) == 'T'))
        ListSection(w, e(EventOption::DivisionNames) != 'T', "Start Division Names Tab", &doc.divisionNames);
    // The event always shows scoring; a fleet shows it only when the fleet has its own scoring.
    if (isEvent || (s.flags & kSlotOwnScoring)) ScoringSection(w, doc, s);
    if (s.flags & kSlotOwnCodes) {
        // Codes are extra unless the option is 'B', or 'T' on the event itself. So a fleet whose
        // option is only 'T' shows its codes as extra.
        Section(w, !(e(EventOption::CustomScoreCode) == 'B' || (isEvent && e(EventOption::CustomScoreCode) == 'T')),
                "Score Code Tab");
        if (s.scoreCodes) scoreCodeRows(w, *s.scoreCodes);
    }
    // A fleet lists the standard codes only when its own series method differs from the event's,
    // because AppendBuiltin builds them from the low nibble of that method.
    if (isEvent || ((s.flags & kSlotOwnScoring) && s.score[1].method != event.score[1].method)) {
        Section(w, false, "Standard Score Codes");
        scoreTab builtin;
        builtin.AppendBuiltin(s.score[1].method & 0x0F);
        scoreCodeRows(w, builtin);
    }
    if (s.flags & kSlotOwnTieBreak) {
        Section(w, e(EventOption::CustomTieBreak) != 'T', "Tie Break Tab");
        const char* order[3] = {"First", "Second", "Third"};
        for (int i = 0; i < 3; ++i) {
            int v = s.tieBreak[i];
            // Example: -2 prints "# scored ahead All"; any value beyond ±4 prints "Unknown".
            int magnitude = std::abs(v);
            const char* name = magnitude <= 4 ? kTieBreakNames[magnitude] : "Unknown";
            w.write(Format("<tr><td></td><td>%s</td>", order[i]));
            w.write(Format("<td>%d</td>", v));
            w.write(Format("<td>%s %s</td></tr>\n", name, v < 0 ? "All" : " "));
        }
    }
    // The same 'B'/'T' rule as for score codes decides the extra mark.
    if (s.flags & kSlotOwnGroups)
        ListSection(w, !(e(EventOption::ReportGroups) == 'B' || (isEvent && e(EventOption::ReportGroups) == 'T')),
                    "Report Group Names Tab", s.groups.get());
    if (isEvent) {
        bool anyUserField = false;
        // A field whose kind is NUL or space is unused. The section is written only when at least
        // one field is used, and only used fields get rows.
        for (const UserFieldDef& d : doc.userFields) anyUserField |= d.kind != '\0' && d.kind != ' ';
        if (anyUserField) {
            Section(w, false, "User Defined Data Tab");
            for (const UserFieldDef& d : doc.userFields) {
                if (d.kind == '\0' || d.kind == ' ') continue;
                w.write("<tr><td></td><td>" + d.name + "</td>");
                w.write(Format("<td>%c %d</td><td>%s</td></tr>\n", d.kind, d.size, UserKindName(d.kind)));
            }
        }
        if (doc.fromList.GetCount() > 0)
            ListSection(w, e(EventOption::FromValidationList) != 'T', "From Names Tab", &doc.fromList);
    }
    if (s.flags & kSlotOwnReport) ReportControlSection(w, s);
    // The Portsmouth table is nested inside one three-column cell of the properties table.
    if (isEvent && doc.portsmouth.GetCount() > 0) {
        Section(w, false, "Local Portsmouth Information");
        w.write("<tr><td></td><td colspan=3>\n");
        portsmouthTable(w);
        w.write("</td></tr>\n");
    }
    w.closeTable();
}

// Writes page "rpt_prop"; when it fails to open, kReportWriteFailed is returned and nothing is
// written. The event block always comes first. With allFleets, each active fleet follows after its
// own fleet section. The result is whatever FinishPage returns.
int ReportProperties(CWendaxDoc& doc, bool allFleets, std::vector<std::string>* pagesWritten)
{
    RptFile w(doc);
    if (!w.openReport("rpt_prop")) return kReportWriteFailed;
    w.writeHead(0, 0);
    if (allFleets) w.write("<h4>Fleet Properties Report</h4>");
    propertiesBlock(w, 0);
    if (allFleets) {
        for (int f : ActiveFleetSlots(doc)) {
            w.writeFleetSection(f, 0);
            propertiesBlock(w, f);
        }
    }
    w.writeTail();
    return FinishPage(w, pagesWritten);
}

// Writes page "PortsMouth" holding only the handicap table; it returns kReportWriteFailed when the
// page fails to open.
int ReportPortsmouth(CWendaxDoc& doc, std::vector<std::string>* pagesWritten)
{
    RptFile w(doc);
    if (!w.openReport("PortsMouth")) return kReportWriteFailed;
    w.writeHead(0, 0);
    portsmouthTable(w);
    w.writeTail();
    return FinishPage(w, pagesWritten);
}
