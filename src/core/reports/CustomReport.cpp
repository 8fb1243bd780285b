/*
 * Runs a custom layout as nested loops over its three levels' values. CustomRun holds the open
 * page, the race and series score in use, and the fleet, group and club chosen by the enclosing
 * headings. Run opens a single page unless level 1 breaks into files without an index. For each
 * combination it writes the level headings and asks Body for the registration, race or series
 * block. Bodies with no lines are rewound away, and per-level and total line counts are written
 * when their flags are on. RunCustomReport checks the arguments and strips race levels from
 * non-race kinds before running.
 */
#include "reports/CustomReport.h"

#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "reports/CustomReportDialog.h"
#include "reports/RaceReport.h"
#include "reports/RegistrationReport.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/SafePageName.h"
#include "reports/SeriesReport.h"
#include "reports/reportIndx.h"
#include "scoring/RaceDocCache.h"
#include "scoring/seriesScore.h"

#include <map>
#include <memory>

namespace {

using Pages = std::vector<std::string>*;

// Text from data inside the page: markup characters become entities.
std::string Html(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// A page name or id inside an href: '%' and '#' would change the address, so they are encoded.
std::string HrefPart(const std::string& text)
{
    // Percent-encoding comes before escaping, so "a#b&c" becomes "a%23b&amp;c".
    std::string out;
    for (char c : text) {
        if (c == '%') out += "%25";
        else if (c == '#') out += "%23";
        else out += c;
    }
    return Html(out);
}

// Level 1 values of a Race # level are linked by the race page's name or heading id.
std::string RaceTarget(const std::string& value) { return "race_" + value; }

// Holds one run's state; m_layout refers to the caller's layout, which must outlive the run.
class CustomRun {
public:
    CustomRun(CWendaxDoc& doc, int kind, const CustomLayout& layout, const CustomRunArgs& args, Pages pages)
        : m_doc(doc), m_kind(kind), m_layout(layout), m_args(args), m_pages(pages), m_scoringRaces(doc)
    {}

    ReportStatus Run();

private:
    const CustomLevel& Level(int i) const { return m_layout.levels[i]; }
    bool OpenPage(const std::string& name);
    bool ClosePage();
    void IndexSection(const std::vector<std::string>& values);
    void Heading(int level, const std::string& value);
    int Body();
    void CountLine(const std::string& value, int count);
    void TakeRace(int race);
    void ScoreFleet(int fleet);
    int DefaultFleet() const;
    std::string FilePageName(const std::string& value) const;

    CWendaxDoc& m_doc;
    const int m_kind;
    const CustomLayout& m_layout;
    const CustomRunArgs m_args;
    const Pages m_pages;
    // The page being written; null before the first page and between the pages of a file-break
    // run.
    std::unique_ptr<RptFile> m_w;
    bool m_failed = false;

    // What the levels chose so far.
    int m_fleet = 0;
    // Point into Run's local value lists, which last the whole run; null until a heading of that
    // kind is written.
    const std::string* m_group = nullptr;
    const std::string* m_from = nullptr;
    // True when a level selects races; OpenPage then leaves the command's race alone.
    bool m_levelChoosesRace = false;

    RaceDocCache m_scoringRaces;                // the race files the series scoring reads
    std::unique_ptr<RaceDocCache> m_raceFiles;  // the race taken last, released when the next is taken
    std::unique_ptr<CRaceDoc> m_emptyRace;
    // Points into m_raceFiles or m_emptyRace, so TakeRace reassigns it each time it replaces them.
    CRaceDoc* m_race = nullptr;
    // Each fleet's series score, built once a run (nothing it is built from changes meanwhile).
    std::map<int, std::unique_ptr<seriesScore>> m_scored;
    // The score of the fleet chosen last; null until a fleet heading or Body scores one.
    seriesScore* m_series = nullptr;
};

bool CustomRun::OpenPage(const std::string& name)
{
    m_w = std::make_unique<RptFile>(m_doc);
    // A failed open leaves m_w null, which ClosePage then treats as nothing to close.
    if (!m_w->openReport(name)) {
        m_w.reset();
        return false;
    }
    m_w->writeHead(0, 0);
    if (!m_layout.title.empty()) m_w->write("<h2>" + Html(m_layout.title) + "</h2>\n");
    // Without a race level every body is of the command's race: its heading heads the page.
    if (m_kind == kCustomRace && !m_levelChoosesRace) {
        TakeRace(m_args.race);
        m_w->writeHeading(6, rpt::Format("Scores for Boats in Race - %d", m_args.race));
    }
    return true;
}

bool CustomRun::ClosePage()
{
    // No open page counts as success, so the first file break has nothing to close.
    if (!m_w) return true;
    m_w->writeTail();
    ReportStatus status = FinishPage(*m_w, m_pages);
    m_w.reset();
    return status == kReportDone;
}

void CustomRun::IndexSection(const std::vector<std::string>& values)
{
    const CustomLevel& level = Level(0);
    const bool files = level.Break() == CustomBreak::File;
    if (level.Selection() == CustomSelection::Fleet || level.Selection() == CustomSelection::FleetList) {
        std::string letters;
        for (const std::string& v : values) letters += v;
        fleetIndexTable(*m_w, files ? 0 : -1, 2, letters.c_str());
        return;
    }
    // Two names a row, each linking its heading on this page or its own page.
    const bool race = level.Selection() == CustomSelection::Race;
    auto link = [&](const std::string& value) {
        if (value.empty()) return std::string("&nbsp;");
        std::string target = race ? RaceTarget(value) : value;
        // Under a file break each value has its own page, so the link names that page. Otherwise
        // it names the heading id on this page: race "5" gives "#race_5", the id Heading gives
        // that race.
        std::string href = files ? HrefPart(SafePageName(target)) + ".htm" : "#" + HrefPart(target);
        return "<a href=\"" + href + "\">" + Html(value) + "</a>";
    };
    m_w->write("<table class=\"index\">\n");
    for (size_t i = 0; i < values.size(); i += 2) {
        m_w->write("<tr><td>" + link(values[i]) + "</td>\n  <td>");
        m_w->write((i + 1 < values.size() ? link(values[i + 1]) : std::string("&nbsp;")) + "</td></tr>\n");
    }
    m_w->write("</table>\n");
}

void CustomRun::TakeRace(int race)
{
    // A new cache releases the previous race's files. A number outside 1..99, or one the cache
    // returns null for, gets an empty race document with that number, so the body still has a
    // race.
    m_raceFiles = std::make_unique<RaceDocCache>(m_doc);
    m_emptyRace.reset();
    m_race = race >= 1 && race <= 99 ? m_raceFiles->Get(race) : nullptr;
    if (!m_race) {
        m_emptyRace = std::make_unique<CRaceDoc>();
        m_emptyRace->raceNumber = race;
        m_race = m_emptyRace.get();
    }
}

void CustomRun::ScoreFleet(int fleet)
{
    // operator[] adds an empty slot on first use; the score is built then and reused for later
    // headings of the same fleet.
    std::unique_ptr<seriesScore>& scored = m_scored[fleet];
    if (!scored) {
        scored = std::make_unique<seriesScore>(m_doc);
        scored->Build(fleet, 0, &m_scoringRaces);
    }
    m_series = scored.get();
}

int CustomRun::DefaultFleet() const
{
    // Out of range falls back to the first active fleet, or to 0 when none is active.
    if (m_args.currentFleet >= 1 && m_args.currentFleet <= 26) return m_args.currentFleet;
    std::vector<int> active = ActiveFleetSlots(m_doc);
    return active.empty() ? 0 : active.front();
}

// Level `level` (0..2) writes its heading for `value`: h3 with an id on level 1, h5 and
// h6 without on levels 2 and 3; fleets get their fleet section.
void CustomRun::Heading(int level, const std::string& value)
{
    static const int kHeadingLevel[kCustomLevels] = {3, 5, 6};
    const int h = kHeadingLevel[level];
    auto heading = [&](const char* text, const std::string& shown, const std::string* id) {
        // The mark is set before the heading is written, so rewinding after an empty body also
        // removes this heading.
        m_w->setMark();
        if (id) m_w->write(rpt::Format("<h%d id=\"%s\">", h, Html(*id).c_str()));
        else m_w->write(rpt::Format("<h%d>", h));
        m_w->write(std::string(text) + " " + Html(shown) + rpt::Format("</h%d>\n", h));
    };
    const bool firstLevel = level == 0;
    switch (Level(level).Selection()) {
    case CustomSelection::NotUsed: break;
    case CustomSelection::From:
        m_from = &value;
        // Only a level-3 (h6) heading capitalises From.
        heading(h == 6 ? "Boats From -" : "Boats from -", value, firstLevel ? &value : nullptr);
        break;
    case CustomSelection::Group:
        m_group = &value;
        heading("Boats in Group -", value, firstLevel ? &value : nullptr);
        break;
    case CustomSelection::Race: {
        // Taken here so every body under this heading reports this race. The heading shows the
        // race's title field 0, or the typed value when that is empty.
        TakeRace(srec::AtoI(value.c_str()));
        std::string shown = m_race->GetTitleField(0);
        if (shown.empty()) shown = value;
        // An index section links the races by this id.
        std::string id = RaceTarget(value);
        // An id is only needed on level 1 with an index on this same page; a file-break index
        // links by page name instead.
        bool withId = firstLevel && Level(0).Index() && Level(0).Break() != CustomBreak::File;
        heading("Boats in Race -", shown, withId ? &id : nullptr);
        break;
    }
    case CustomSelection::Fleet:
    case CustomSelection::FleetList:
        // 'A' - '@' gives fleet 1; an empty value gives 0.
        m_fleet = value.empty() ? 0 : value[0] - '@';
        m_w->writeFleetSection(m_fleet, m_kind);
        if (m_kind == kCustomSeries) ScoreFleet(m_fleet);
        break;
    }
}

int CustomRun::Body()
{
    if (m_kind == kCustomRace && !m_race) TakeRace(m_args.race);
    const char* group = m_group ? m_group->c_str() : nullptr;
    const char* from = m_from ? m_from->c_str() : nullptr;
    const char* options = m_layout.options.c_str();
    const int top = m_layout.TopCount();
    switch (m_kind) {
    case kCustomRegistration: return registrationBlock(*m_w, m_fleet, group, from, options);
    // Fleet 0 means no level chose a fleet, so the default fleet is used.
    case kCustomRace: return raceReport(*m_w, *m_race, m_fleet ? m_fleet : DefaultFleet(), top, group, from, options);
    case kCustomSeries:
        // Without a fleet heading, the default fleet is scored once and kept for later bodies.
        if (!m_series) {
            const int fleet = DefaultFleet();
            if (fleet == 0) return 0;  // no fleet to score
            ScoreFleet(fleet);
        }
        return seriesReport(*m_w, m_series, top, group, from, options);
    default: return 0;
    }
}

void CustomRun::CountLine(const std::string& value, int count)
{
    m_w->write(rpt::Format("&nbsp; '%s' Generated %d report lines<br>\n", Html(value).c_str(), count));
}

std::string CustomRun::FilePageName(const std::string& value) const
{
    switch (Level(0).Selection()) {
    // A file-break run with level 1 unused writes its single empty value to a page named custom.
    case CustomSelection::NotUsed: return "custom";
    case CustomSelection::From:
    case CustomSelection::Group: return value;
    case CustomSelection::Race: return RaceTarget(value);
    case CustomSelection::Fleet:
    case CustomSelection::FleetList: return rpt::FleetBase(m_doc, value.empty() ? 0 : value[0] - '@');
    }
    return value;
}

ReportStatus CustomRun::Run()
{
    m_doc.RebuildActiveFleets();
    std::vector<std::string> values[kCustomLevels];
    for (int i = 0; i < kCustomLevels; ++i) {
        values[i] = CustomLevelValues(m_doc, Level(i));
        if (Level(i).Selection() == CustomSelection::Race) m_levelChoosesRace = true;
    }
    const CustomLevel& first = Level(0);
    const bool fileBreak = first.Break() == CustomBreak::File;

    // A file-break run without an index has no opening page; each level-1 value opens its own.
    if (!fileBreak || first.Index()) {
        // The page name is the fleet base for a nameless layout, and name_race for the race kind
        // ("Results" with race 5 gives "Results_5"). Otherwise it is the layout name.
        std::string name = m_layout.name.empty()   ? rpt::FleetBase(m_doc, 0)
                           : m_kind == kCustomRace ? rpt::Format("%s_%d", m_layout.name.c_str(), m_args.race)
                                                   : m_layout.name;
        if (!OpenPage(name)) return kReportWriteFailed;
        if (first.Index()) IndexSection(values[0]);
    }

    int total = 0;
    for (const std::string& v1 : values[0]) {
        if (fileBreak) {
            // Closes the previous page, if any, and opens this value's page; either failure ends
            // the run.
            if (!ClosePage() || !OpenPage(FilePageName(v1))) return kReportWriteFailed;
        } else if (first.Break() == CustomBreak::Page) {
            m_w->pageBreak();
        }
        Heading(0, v1);
        int sum1 = 0;
        for (const std::string& v2 : values[1]) {
            if (Level(1).Break() == CustomBreak::Page) m_w->pageBreak();
            Heading(1, v2);
            int sum2 = 0;
            for (const std::string& v3 : values[2]) {
                if (Level(2).Break() == CustomBreak::Page) m_w->pageBreak();
                Heading(2, v3);
                int n = Body();
                // An empty body rewinds to the latest heading's mark, so empty combinations leave
                // no heading behind.
                if (n == 0) m_w->rewindToMark();
                else if (Level(2).Count()) CountLine(v3, n);
                sum2 += n;
            }
            if (sum2 != 0 && Level(1).Count()) CountLine(v2, sum2);
            sum1 += sum2;
        }
        if (sum1 != 0 && first.Count()) CountLine(v1, sum1);
        total += sum1;
    }
    // m_w is null here when a file-break run had no index and no level-1 values.
    if (total != 0 && m_layout.TotalCount() && m_w)
        m_w->write(rpt::Format("&nbsp; Total Generated %d report lines\n", total));
    return ClosePage() ? kReportDone : kReportWriteFailed;
}

}  // namespace

ReportStatus RunCustomReport(CWendaxDoc& doc, int kind, const CustomLayout& layout, const CustomRunArgs& args,
                             Pages pages)
{
    // Manage (0) only edits layouts and cannot run.
    if (kind < kCustomRegistration || kind > kCustomSeries) return kReportBadArgument;
    if (kind == kCustomRace && (args.race < 1 || args.race > 99)) return kReportBadArgument;
    // A copy, so the caller's layout keeps its race levels.
    CustomLayout effective = layout;
    // Only the race kind runs over races.
    if (kind != kCustomRace)
        for (CustomLevel& level : effective.levels)
            if (level.Selection() == CustomSelection::Race) level.SetSelection(CustomSelection::NotUsed);
    CustomRun run(doc, kind, effective, args, pages);
    return run.Run();
}

ReportStatus RunStoredCustomReport(CWendaxDoc& doc, int kind, const std::string& name, const CustomRunArgs& args,
                                   Pages pages)
{
    // Checked first so a missing name writes and changes nothing. The stored layout is then loaded
    // and saved. For a named layout, saving rewrites its record and marks the event modified, and
    // it turns off race levels for non-race kinds.
    if (FindCustomLayout(doc, name) < 0) return kReportBadArgument;
    CustomReportState state = LoadCustomReport(doc, kind, name);
    return RunCustomReport(doc, kind, SaveCustomReport(doc, state), args, pages);
}
