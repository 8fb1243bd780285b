/*
 * Runs the event window's series, race, index and combined report commands. Each entry function
 * opens an RptFile page, writes its head, sections and tail, and on closing appends the page path
 * to the ReportRun. A page that cannot be opened or closed sets run.failed, and every loop over
 * pages stops there. Scores come from a seriesScore built per fleet over a RaceDocCache shared by
 * the whole command. RunReportCommand maps a command id to its entry function.
 */
#include "reports/ReportCommands.h"

#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "reports/RaceReport.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/SeriesReport.h"
#include "reports/reportIndx.h"
#include "reports/reportOptions.h"
#include "scoring/RaceDocCache.h"
#include "scoring/seriesScore.h"

#include <memory>

namespace {

// Page kinds for writeHead and writeFleetSection: the series and combined pages use kKindSeries;
// the summary, starts, index and race pages use kKindNone.
enum : int { kKindNone = 0, kKindSeries = 3 };

std::string EventBase(const CWendaxDoc& doc) { return rpt::FleetBase(doc, 0); }

std::vector<int> ActiveFleets(CWendaxDoc& doc)
{
    // The active flags are rebuilt before they are read. The group, from and index commands call
    // this only for that rebuild and ignore the list.
    doc.RebuildActiveFleets();
    std::vector<int> fleets;
    for (int f = 1; f <= 26; ++f)
        if (rpt::FleetActive(doc, f)) fleets.push_back(f);
    return fleets;
}

void MarkHasReports(CWendaxDoc& doc, int fleet)
{
    // When Slot returns null, nothing is marked.
    if (evtControl* slot = doc.Slot(fleet)) slot->flags |= kSlotHasReports;
}

// Opens a page; on failure the run is marked failed.
bool Open(RptFile& w, const std::string& name, ReportRun& run)
{
    if (w.openReport(name)) return true;
    run.failed = true;
    return false;
}

// Writes the page file and notes its path; false when it could not be written.
bool Close(RptFile& w, ReportRun& run)
{
    if (!w.close()) {
        run.failed = true;
        return false;
    }
    // The path is noted only after a successful close, so run.pages lists only pages that were
    // written.
    run.pages.push_back(w.path());
    return true;
}

std::unique_ptr<seriesScore> Score(CWendaxDoc& doc, int fleet, RaceDocCache& races, int subRange = 0)
{
    auto s = std::make_unique<seriesScore>(doc);
    // The command's cache is passed in, so every fleet scored in one command draws its races from
    // the same cache.
    s->Build(fleet, subRange, &races);
    return s;
}

// One fleet's own series page; the fleet is marked as having reports.
bool SeriesFleetPage(CWendaxDoc& doc, int fleet, RaceDocCache& races, ReportRun& run)
{
    RptFile w(doc);
    if (!Open(w, rpt::FleetBase(doc, fleet), run)) return false;
    w.writeHead(fleet, kKindSeries);
    auto s = Score(doc, fleet, races);
    seriesReport(w, s.get());
    w.writeTail();
    if (!Close(w, run)) return false;
    // The fleet is marked only after its page was closed, so a failed write leaves the flag as it
    // was.
    MarkHasReports(doc, fleet);
    return true;
}

// A group or from page: every active fleet's boats of that group / club.
void FilteredPage(CWendaxDoc& doc, const std::string& value, bool byGroup, RaceDocCache& races, ReportRun& run)
{
    RptFile w(doc);
    // An empty value still gets a page, named "NULL" for a group and "Unknown" for a club, while
    // the heading shows the empty value.
    std::string name = !value.empty() ? value : (byGroup ? "NULL" : "Unknown");
    if (!Open(w, name, run)) return;
    w.writeHead(0, kKindSeries);
    w.write(std::string(byGroup ? "<h3>Scores for Boats in Group '" : "<h3>Scores for Boats From '") + value +
            "'</h3>");
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindSeries);
        auto s = Score(doc, f, races);
        // Exactly one of the group and from filters is set. A fleet with no matching boat has its
        // section rewound away, so a group whose boats are all in fleet B shows only B's section.
        int boats = seriesReport(w, s.get(), 0, byGroup ? value.c_str() : nullptr, byGroup ? nullptr : value.c_str());
        if (boats == 0) w.rewindToMark();
    }
    w.writeTail();
    Close(w, run);
}

std::vector<std::string> Fields(const SRecord& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.Get(i));
    return out;
}

// Stores a fleet's short-series order in the race: the fleet's "Series" control record,
// kept among the control records after the change records in fleet letter order.
void StoreSeriesOrder(CRaceDoc& race, int fleet, const std::string& order)
{
    // '@' + fleet is the fleet letter: fleet 1 gives 'A', fleet 26 gives 'Z'.
    const char L = static_cast<char>('@' + fleet);
    int at = -1;
    bool reuse = false;
    // The scan starts after the change records. It stops at this fleet's Series record, which is
    // then reused, or at the first record that is not a control record or whose letter sorts after
    // L, where a new record is inserted so the letter order holds.
    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        const SRecord& r = *race.GetRecord(i);
        bool control = r.Equals("ConTrol", 0);
        if (control && r.GetStr(1) == std::string(1, L) && r.Equals("Series", 2)) {
            at = i;
            reuse = true;
            break;
        }
        if (!control || r.Get(1)[0] > L) {
            at = i;
            break;
        }
    }
    if (at < 0) return;
    // Resetting the record to its head clears a reused record's old order. An empty order then
    // removes the record, so a fleet without entries leaves no Series record.
    std::string head = rpt::Format("ConTrol;%c;Series;", L);
    if (reuse)
        race.records[at]->Parse(head.c_str());
    else
        race.records.insert(race.records.begin() + at, std::make_unique<SRecord>(head));
    if (order.empty()) {
        race.RemoveRecord(at);
    } else {
        race.records[at]->Parse(order.c_str(), true);
    }
    // The race is marked modified, so the caller can tell whether it must be written back.
    race.SetModified(true);
}

// The race of a race command: the open document or the file read for this command; an
// empty race when the file does not exist.
CRaceDoc& RaceFor(RaceDocCache& races, int race, std::unique_ptr<CRaceDoc>& empty)
{
    // A cached race is returned directly. Otherwise an empty CRaceDoc with this race number is
    // held in the caller's `empty`, which must outlive the returned reference.
    if (CRaceDoc* d = races.Get(race)) return *d;
    empty = std::make_unique<CRaceDoc>(0);
    empty->raceNumber = race;
    return *empty;
}

const SRecord* RaceTitle(const CRaceDoc& race) { return race.title.get(); }

}  // namespace

int FindFleetList(const CWendaxDoc& doc, const std::string& name)
{
    // The first non-empty field whose name matches, ignoring case, wins; the index is that field's
    // position in fleetLists.
    for (int i = 0; i < doc.fleetLists.GetCount(); ++i)
        if (doc.fleetLists.HasValue(i) && rpt::SameNoCase(doc.fleetLists.GetStr(i, 1), name)) return i;
    return -1;
}

void ReportSeriesFleet(CWendaxDoc& doc, int fleet, ReportRun& run)
{
    // A fleet outside 1..26 writes nothing and leaves run unchanged.
    if (fleet < 1 || fleet > 26) return;
    RaceDocCache races(doc);
    SeriesFleetPage(doc, fleet, races, run);
}

void ReportSeriesActive(CWendaxDoc& doc, ReportRun& run)
{
    RaceDocCache races(doc);
    for (int f : ActiveFleets(doc))
        if (!SeriesFleetPage(doc, f, races, run)) return;
}

void ReportSeriesTop(CWendaxDoc& doc, ReportRun& run)
{
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!Open(w, EventBase(doc) + "_sum", run)) return;
    w.writeHead(0, kKindNone);
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindNone);
        auto s = Score(doc, f, races);
        // One _sum page holds a section for each active fleet; each section gets the fleet's top
        // number as its third argument.
        seriesReport(w, s.get(), rpt::FleetTopNumber(doc, f));
    }
    w.writeTail();
    Close(w, run);
}

void ReportSeriesStarts(CWendaxDoc& doc, ReportRun& run)
{
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!Open(w, EventBase(doc) + "_Start", run)) return;
    w.writeHead(0, kKindNone);
    w.writeHeading(2, "Series - Start and Message Summary");
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindNone);
        auto s = Score(doc, f, races);
        // Only the score's race headers are used, together with the fleet's series ('c') options.
        startsReport(w, s->raceHeaders, reportOptions(doc, 'c', f));
    }
    w.writeTail();
    Close(w, run);
}

void ReportGroup(CWendaxDoc& doc, const std::string& group, ReportRun& run)
{
    RaceDocCache races(doc);
    FilteredPage(doc, group, true, races, run);
}

void ReportGroupAll(CWendaxDoc& doc, ReportRun& run)
{
    // Called only to rebuild the active fleets before the groups are collected.
    ActiveFleets(doc);
    std::vector<std::string> groups = Fields(doc.CollectGroups());
    RaceDocCache races(doc);
    for (const std::string& g : groups) {
        FilteredPage(doc, g, true, races, run);
        // Each collected group gets its own page; the run stops after the first page that fails.
        if (run.failed) return;
    }
}

void ReportFrom(CWendaxDoc& doc, const std::string& from, ReportRun& run)
{
    RaceDocCache races(doc);
    FilteredPage(doc, from, false, races, run);
}

void ReportFromAll(CWendaxDoc& doc, ReportRun& run)
{
    ActiveFleets(doc);
    std::vector<std::string> clubs = Fields(doc.CollectClubs());
    RaceDocCache races(doc);
    for (const std::string& c : clubs) {
        FilteredPage(doc, c, false, races, run);
        if (run.failed) return;
    }
}

void ReportSubSeries(CWendaxDoc& doc, int race, ReportRun& run)
{
    // A race number outside 1..99 writes nothing.
    if (race < 1 || race > 99) return;
    RaceDocCache races(doc);
    CRaceDoc* raceDoc = races.Get(race);
    // wasOpen is true only when the cached document is the one an open window holds.
    bool wasOpen = raceDoc && RaceDocCache::FindOpen(raceDoc->PathName()) == raceDoc;
    for (int f : ActiveFleets(doc)) {
        RptFile w(doc);
        // The page name is the fleet base, "_S" and the two-digit race: base "fleetA" and race 5
        // give "fleetA_S05".
        if (!Open(w, rpt::Format("%s_S%02d", rpt::FleetBase(doc, f).c_str(), race), run)) break;
        w.writeHead(f, kKindSeries);
        // The race goes into both bytes of the sub-range: race 5 gives 5 | (5 << 8) = 5 | 1280 =
        // 1285.
        auto s = Score(doc, f, races, race | (race << 8));
        seriesReport(w, s.get());
        w.writeTail();
        if (!Close(w, run)) break;
        MarkHasReports(doc, f);
        // After each fleet's page is written, its entry order is stored in the race. Without a
        // race document, no order is kept. If a later page fails, the orders stored so far are
        // still written back.
        if (raceDoc) StoreSeriesOrder(*raceDoc, f, s->EntriesList());
    }
    // A race read for this run is written back now; an open one stays changed for its window.
    if (raceDoc && !wasOpen && raceDoc->IsModified()) raceDoc->WriteBack();
}

void ReportIndexPage(CWendaxDoc& doc, ReportRun& run)
{
    ActiveFleets(doc);
    RptFile w(doc);
    if (!Open(w, EventBase(doc) + "_ix", run)) return;
    w.writeHead(0, kKindNone);
    fleetIndexTable(w, 0, 1, nullptr);
    w.writeTail();
    Close(w, run);
}

void ReportCombined(CWendaxDoc& doc, ReportRun& run)
{
    std::vector<int> fleets = ActiveFleets(doc);
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!Open(w, EventBase(doc), run)) return;
    w.writeHead(0, kKindSeries);
    // The combined page opens with the index table (arguments -1 and format 1), then gives each
    // active fleet a section after a page break.
    fleetIndexTable(w, -1, 1, nullptr);
    for (int f : fleets) {
        w.pageBreak();
        w.writeFleetSection(f, kKindSeries);
        auto s = Score(doc, f, races);
        seriesReport(w, s.get());
    }
    w.writeTail();
    Close(w, run);
}

bool ReportCombinedList(CWendaxDoc& doc, const std::string& listName, ReportRun& run)
{
    int index = FindFleetList(doc, listName);
    if (index < 0) return false;
    const std::string name = doc.fleetLists.GetStr(index, 1);
    const std::string options = doc.fleetLists.GetStr(index, 2);
    const std::string members = doc.fleetLists.GetStr(index, 3);
    const std::string title = doc.fleetLists.GetStr(index, 4);
    // The index format is the digit after the flag character, as ReportFleetList::IndexFormat
    // reads it: options "X2" give 2, while "X" or "Xa" give 0.
    int type = options.size() >= 2 && options[1] >= '0' && options[1] <= '9' ? options[1] - '0' : 0;

    RaceDocCache races(doc);
    RptFile w(doc);
    // A page that cannot be opened still returns true, because the list exists; run.failed carries
    // the failure.
    if (!Open(w, name, run)) return true;
    w.writeHead(0, kKindSeries);
    if (!title.empty()) w.writeHeading(2, title);
    fleetIndexTable(w, -1, type, members.c_str());
    for (char c : rpt::MembersBeforeDivider(members)) {
        // Only letters from MembersBeforeDivider get sections; any other character is skipped, and
        // 'C' maps to fleet 3.
        if (c < 'A' || c > 'Z') continue;
        int f = c - '@';
        w.pageBreak();
        w.writeFleetSection(f, kKindSeries);
        auto s = Score(doc, f, races);
        seriesReport(w, s.get());
    }
    w.writeTail();
    Close(w, run);
    return true;
}

void ReportRaceSummary(CWendaxDoc& doc, int race, ReportRun& run)
{
    if (race < 1 || race > 99) return;
    RaceDocCache races(doc);
    std::unique_ptr<CRaceDoc> empty;
    // A missing race file gives an empty race, so the summary page is still written.
    CRaceDoc& r = RaceFor(races, race, empty);
    RptFile w(doc);
    if (!Open(w, rpt::Format("summary_%02d", race), run)) return;
    w.writeHead(0, kKindNone);
    w.writeFleetHeader(RaceTitle(r));
    raceSummary(w, r);
    w.writeFooterLine(RaceTitle(r));
    w.writeTail();
    Close(w, run);
}

void ReportRaceByFleet(CWendaxDoc& doc, int race, ReportRun& run)
{
    if (race < 1 || race > 99) return;
    RaceDocCache races(doc);
    std::unique_ptr<CRaceDoc> empty;
    CRaceDoc& r = RaceFor(races, race, empty);
    for (int f : ActiveFleets(doc)) {
        RptFile w(doc);
        if (!Open(w, rpt::Format("%s_%02d", rpt::FleetBase(doc, f).c_str(), race), run)) return;
        w.writeHead(f, kKindNone);
        w.writeFleetHeader(RaceTitle(r));
        // A fleet with no rows in this race gets no page: the open page is discarded and the fleet
        // is not marked.
        if (raceReport(w, r, f) > 0) {
            w.writeFooterLine(RaceTitle(r));
            w.writeTail();
            if (!Close(w, run)) return;
            MarkHasReports(doc, f);
        } else {
            w.discard();
        }
    }
}

void ReportRaceTop(CWendaxDoc& doc, int race, ReportRun& run)
{
    if (race < 1 || race > 99) return;
    RaceDocCache races(doc);
    std::unique_ptr<CRaceDoc> empty;
    CRaceDoc& r = RaceFor(races, race, empty);
    RptFile w(doc);
    if (!Open(w, rpt::Format("racetop_%02d", race), run)) return;
    w.writeHead(0, kKindNone);
    w.writeFleetHeader(RaceTitle(r));
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindNone);
        // A fleet with no rows has its section rewound away, but the page itself is always
        // written.
        if (raceReport(w, r, f, rpt::FleetTopNumber(doc, f)) == 0) w.rewindToMark();
    }
    w.writeFooterLine(RaceTitle(r));
    w.writeTail();
    Close(w, run);
}

bool RunReportCommand(CWendaxDoc& doc, int id, const ReportTarget& args, ReportRun& run)
{
    // Several ids share an entry function. Apart from an unknown id, false comes only from the
    // fleet-list combined command when its list is not found.
    switch (id) {
    case 32787:
    case 32815: ReportSeriesFleet(doc, args.fleet, run); return true;
    case 32805: ReportSeriesActive(doc, run); return true;
    case 32806: ReportSeriesTop(doc, run); return true;
    case 32911: ReportSeriesStarts(doc, run); return true;
    case 32838: ReportGroup(doc, args.name, run); return true;
    case 32839: ReportGroupAll(doc, run); return true;
    case 32788: ReportFrom(doc, args.name, run); return true;
    case 32810: ReportFromAll(doc, run); return true;
    case 32905:
    case 32906: ReportSubSeries(doc, args.race, run); return true;
    case 32880: ReportIndexPage(doc, run); return true;
    case 32882: ReportCombined(doc, run); return true;
    case 32893: return ReportCombinedList(doc, args.name, run);
    case 32803:
    case 32827: ReportRaceSummary(doc, args.race, run); return true;
    case 32784:
    case 32848: ReportRaceByFleet(doc, args.race, run); return true;
    case 32804:
    case 32860: ReportRaceTop(doc, args.race, run); return true;
    default: return false;
    }
}
