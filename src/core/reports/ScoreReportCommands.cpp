/*
 * Builds the series, report-group, club, sub-series, index, combined and race report pages from
 * the event window's commands. Each command opens one RptFile page per page name, writes the head,
 * one section per fleet and the tail, and hands the writer to FinishPage, which adds the page to
 * `pages`. The series tables come from seriesScore objects scored against one RaceDocCache that
 * all fleets of a command share. Fleets are numbered 1..26 and map to the letters 'A'..'Z' as '@'
 * + fleet. Fleet lists are taken from the event's active fleets, rebuilt on each request.
 */
#include "reports/ScoreReportCommands.h"

#include "event/CWendaxDoc.h"
#include "race/CRaceDoc.h"
#include "race/RaceRecord.h"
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

// The page kind given to writeHead and writeFleetSection: series pages pass kKindSeries and all
// other pages pass kKindNone.
enum : int { kKindNone = 0, kKindSeries = 3 };

// Fleet 0 gives the event-wide base name. The combined page takes it as it is, and the other event
// pages add a suffix such as "_sum", "_Start" or "_ix".
std::string EventBase(const CWendaxDoc& doc) { return rpt::FleetBase(doc, 0); }

// Rebuilds the active fleet set before reading the slots, so each call reflects the current
// registrations. ReportGroupAll, ReportFromAll, ReportIndexPage and ReportCombinedList call it
// only for the rebuild and discard the list.
std::vector<int> ActiveFleets(CWendaxDoc& doc)
{
    doc.RebuildActiveFleets();
    return ActiveFleetSlots(doc);
}

// A fleet without a slot is left unmarked.
void MarkHasReports(CWendaxDoc& doc, int fleet)
{
    if (evtControl* slot = doc.Slot(fleet)) slot->flags |= kSlotHasReports;
}

using Pages = std::vector<std::string>*;

// A subRange of 0 scores the whole series. ReportSubSeries packs the race into both bytes, so race
// 5 gives 5 | (5 << 8) = 1285.
std::unique_ptr<seriesScore> Score(CWendaxDoc& doc, int fleet, RaceDocCache& races, int subRange = 0)
{
    auto s = std::make_unique<seriesScore>(doc);
    s->Build(fleet, subRange, &races);
    return s;
}

// One fleet's own series page; the fleet is marked as having reports.
ReportStatus SeriesFleetPage(CWendaxDoc& doc, int fleet, RaceDocCache& races, Pages pages)
{
    // The page is named after the fleet's own base name, and the fleet is marked only after
    // FinishPage has succeeded.
    RptFile w(doc);
    if (!w.openReport(rpt::FleetBase(doc, fleet))) return kReportWriteFailed;
    w.writeHead(fleet, kKindSeries);
    auto s = Score(doc, fleet, races);
    seriesReport(w, s.get());
    w.writeTail();
    if (FinishPage(w, pages) != kReportDone) return kReportWriteFailed;
    MarkHasReports(doc, fleet);
    return kReportDone;
}

// A group or from page: every active fleet's boats of that group / club.
ReportStatus FilteredPage(CWendaxDoc& doc, const std::string& value, bool byGroup, RaceDocCache& races, Pages pages)
{
    RptFile w(doc);
    // An empty value still gets a page, named "NULL" for a group or "Unknown" for a club, and its
    // heading shows the empty quotes.
    std::string name = !value.empty() ? value : (byGroup ? "NULL" : "Unknown");
    if (!w.openReport(name)) return kReportWriteFailed;
    w.writeHead(0, kKindSeries);
    w.write(std::string(byGroup ? "<h3>Scores for Boats in Group '" : "<h3>Scores for Boats From '") + value +
            "'</h3>");
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindSeries);
        auto s = Score(doc, f, races);
        int boats = seriesReport(w, s.get(), 0, byGroup ? value.c_str() : nullptr, byGroup ? nullptr : value.c_str());
        // A fleet with no matching boats is cut back to the writer's last mark, so the page keeps
        // no empty fleet section.
        if (boats == 0) w.rewindToMark();
    }
    w.writeTail();
    return FinishPage(w, pages);
}

// Copies each field of the record in order. CollectGroups and CollectClubs supply the names, and
// each name becomes one filtered page.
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
    // Fleet 3 gives 'C'. The scan starts after the change records and stops at one of two places:
    // this fleet's own Series control record, which is then reused, or the first record that is
    // not a control record or whose fleet letter sorts after L, where a new record goes. If
    // neither is met before the end, at stays -1 and nothing is stored.
    const char L = static_cast<char>('@' + fleet);
    int at = -1;
    bool reuse = false;
    for (int i = race.changeCount; i < race.GetCount(); ++i) {
        const SRecord& r = *race.GetRecord(i);
        bool control = IsControl(r);
        if (control && r.GetStr(rrec::kFleetField) == std::string(1, L) && IsControlOf(r, rrec::kSeriesOrder)) {
            at = i;
            reuse = true;
            break;
        }
        if (!control || r.Get(rrec::kFleetField)[0] > L) {
            at = i;
            break;
        }
    }
    if (at < 0) return;
    // For fleet 3 the head is "ConTrol;C;Series;". A reused record is re-parsed from this head,
    // and the order is then parsed into it after the head.
    std::string head = rpt::Format("ConTrol;%c;Series;", L);
    if (reuse) race.records[at]->Parse(head.c_str());
    else race.records.insert(race.records.begin() + at, std::make_unique<SRecord>(head));
    // An empty order removes the record, whether it was just inserted or reused, so the fleet then
    // has no Series record in the race.
    if (order.empty()) {
        race.RemoveRecord(at);
    } else {
        race.records[at]->Parse(order.c_str(), true);
    }
    race.SetModified(true);
}

// The race of a race command: the open document or the file read for this command; an
// empty race when the file does not exist.
CRaceDoc& RaceFor(RaceDocCache& races, int race, std::unique_ptr<CRaceDoc>& empty)
{
    // The empty race is owned by the caller's `empty` pointer, so the returned reference lives
    // only as long as that pointer.
    if (CRaceDoc* d = races.Get(race)) return *d;
    empty = std::make_unique<CRaceDoc>();
    empty->raceNumber = race;
    return *empty;
}

// This is the pointer handed to writeFleetHeader and writeFooterLine.
const SRecord* RaceTitle(const CRaceDoc& race) { return race.title.get(); }

}  // namespace

ReportStatus ReportSeriesFleet(CWendaxDoc& doc, int fleet, Pages pages)
{
    // Only fleets 1..26, the letters 'A'..'Z', have slots.
    if (fleet < 1 || fleet > 26) return kReportBadArgument;
    RaceDocCache races(doc);
    return SeriesFleetPage(doc, fleet, races, pages);
}

ReportStatus ReportSeriesActive(CWendaxDoc& doc, Pages pages)
{
    RaceDocCache races(doc);
    // Stops at the first fleet whose page fails; the pages finished before it stay written.
    for (int f : ActiveFleets(doc))
        if (SeriesFleetPage(doc, f, races, pages) != kReportDone) return kReportWriteFailed;
    return kReportDone;
}

ReportStatus ReportSeriesTop(CWendaxDoc& doc, Pages pages)
{
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!w.openReport(EventBase(doc) + "_sum")) return kReportWriteFailed;
    w.writeHead(0, kKindNone);
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindNone);
        auto s = Score(doc, f, races);
        // Each fleet's table is limited to that fleet's own top number.
        seriesReport(w, s.get(), rpt::FleetTopNumber(doc, f));
    }
    w.writeTail();
    return FinishPage(w, pages);
}

ReportStatus ReportSeriesStarts(CWendaxDoc& doc, Pages pages)
{
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!w.openReport(EventBase(doc) + "_Start")) return kReportWriteFailed;
    w.writeHead(0, kKindNone);
    w.writeHeading(2, "Series - Start and Message Summary");
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindNone);
        auto s = Score(doc, f, races);
        // Writes the race headers of each fleet's score with that fleet's series option string,
        // the same one seriesReport uses by default.
        startsReport(w, s->raceHeaders, reportOptions(doc, 'c', f));
    }
    w.writeTail();
    return FinishPage(w, pages);
}

ReportStatus ReportGroup(CWendaxDoc& doc, const std::string& group, Pages pages)
{
    RaceDocCache races(doc);
    return FilteredPage(doc, group, true, races, pages);
}

// One filtered page per name: report groups (`group`) or from/club names.
static ReportStatus FilteredPages(CWendaxDoc& doc, const std::vector<std::string>& names, bool group, Pages pages)
{
    RaceDocCache races(doc);
    for (const std::string& n : names)
        if (FilteredPage(doc, n, group, races, pages) != kReportDone) return kReportWriteFailed;
    return kReportDone;
}

ReportStatus ReportGroupAll(CWendaxDoc& doc, Pages pages)
{
    // The call is made only for the rebuild. FilteredPages then scores each name against its own
    // race cache.
    ActiveFleets(doc);
    return FilteredPages(doc, Fields(doc.CollectGroups()), true, pages);
}

ReportStatus ReportFrom(CWendaxDoc& doc, const std::string& from, Pages pages)
{
    RaceDocCache races(doc);
    return FilteredPage(doc, from, false, races, pages);
}

ReportStatus ReportFromAll(CWendaxDoc& doc, Pages pages)
{
    ActiveFleets(doc);
    return FilteredPages(doc, Fields(doc.CollectClubs()), false, pages);
}

ReportStatus ReportSubSeries(CWendaxDoc& doc, int race, Pages pages)
{
    // The race number must fit the two digits of the page names, for example "laser_S07".
    if (race < 1 || race > 99) return kReportBadArgument;
    RaceDocCache races(doc);
    CRaceDoc* raceDoc = races.Get(race);
    // The race counts as open only when an open window holds this same object. The write-back
    // below then applies only to a race the cache read from its file.
    const bool wasOpen = raceDoc && RaceDocCache::FindOpen(raceDoc->PathName()) == raceDoc;
    ReportStatus status = kReportDone;
    for (int f : ActiveFleets(doc)) {
        RptFile w(doc);
        // Fleet base "laser" and race 3 give "laser_S03".
        if (!w.openReport(rpt::Format("%s_S%02d", rpt::FleetBase(doc, f).c_str(), race))) {
            status = kReportWriteFailed;
            break;
        }
        w.writeHead(f, kKindSeries);
        auto s = Score(doc, f, races, race | (race << 8));
        seriesReport(w, s.get());
        w.writeTail();
        if (FinishPage(w, pages) != kReportDone) {
            status = kReportWriteFailed;
            break;
        }
        MarkHasReports(doc, f);
        // The order is stored after each fleet's page is finished. When the race file does not
        // exist, raceDoc is null and nothing is stored.
        if (raceDoc) StoreSeriesOrder(*raceDoc, f, s->EntriesList());
    }
    // A race read for this run is written back now; an open one stays changed for its window.
    if (raceDoc && !wasOpen && raceDoc->IsModified() && !raceDoc->WriteBack()) status = kReportWriteFailed;
    // A failed page breaks the loop but keeps the failure in status; the write-back above still
    // runs for the fleets already stored.
    return status;
}

ReportStatus ReportIndexPage(CWendaxDoc& doc, Pages pages)
{
    ActiveFleets(doc);
    RptFile w(doc);
    if (!w.openReport(EventBase(doc) + "_ix")) return kReportWriteFailed;
    w.writeHead(0, kKindNone);
    // The index page holds only the fleet index table between head and tail.
    fleetIndexTable(w, 0, 1, nullptr);
    w.writeTail();
    return FinishPage(w, pages);
}

ReportStatus ReportCombined(CWendaxDoc& doc, Pages pages)
{
    std::vector<int> fleets = ActiveFleets(doc);
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!w.openReport(EventBase(doc))) return kReportWriteFailed;
    w.writeHead(0, kKindSeries);
    // The index table comes first, then each active fleet's series section after its own page
    // break.
    fleetIndexTable(w, -1, 1, nullptr);
    for (int f : fleets) {
        w.pageBreak();
        w.writeFleetSection(f, kKindSeries);
        auto s = Score(doc, f, races);
        seriesReport(w, s.get());
    }
    w.writeTail();
    return FinishPage(w, pages);
}

ReportStatus ReportCombinedList(CWendaxDoc& doc, const std::string& listName, Pages pages)
{
    ReportFleetList list;
    // An unknown list returns before any page is opened, so nothing is written or listed.
    if (!FindReportFleetList(doc, listName, &list)) return kReportBadArgument;
    int type = list.IndexFormat();

    ActiveFleets(doc);
    RaceDocCache races(doc);
    RptFile w(doc);
    if (!w.openReport(list.name)) return kReportWriteFailed;
    w.writeHead(0, kKindSeries);
    if (!list.title.empty()) w.writeHeading(2, list.title);
    fleetIndexTable(w, -1, type, list.members.c_str());
    // Only the members before the divider count. Letters map to fleets ('C' gives 3) and any other
    // character is skipped.
    for (char c : rpt::MembersBeforeDivider(list.members)) {
        if (c < 'A' || c > 'Z') continue;
        int f = c - '@';
        w.pageBreak();
        w.writeFleetSection(f, kKindSeries);
        auto s = Score(doc, f, races);
        seriesReport(w, s.get());
    }
    w.writeTail();
    return FinishPage(w, pages);
}

ReportStatus ReportRaceSummary(CWendaxDoc& doc, int race, Pages pages)
{
    if (race < 1 || race > 99) return kReportBadArgument;
    RaceDocCache races(doc);
    std::unique_ptr<CRaceDoc> empty;
    // A race file that does not exist still yields a page, built from an empty race numbered
    // `race`.
    CRaceDoc& r = RaceFor(races, race, empty);
    RptFile w(doc);
    // Race 7 gives "summary_07".
    if (!w.openReport(rpt::Format("summary_%02d", race))) return kReportWriteFailed;
    w.writeHead(0, kKindNone);
    w.writeFleetHeader(RaceTitle(r));
    raceSummary(w, r);
    w.writeFooterLine(RaceTitle(r));
    w.writeTail();
    return FinishPage(w, pages);
}

ReportStatus ReportRaceByFleet(CWendaxDoc& doc, int race, Pages pages)
{
    if (race < 1 || race > 99) return kReportBadArgument;
    RaceDocCache races(doc);
    std::unique_ptr<CRaceDoc> empty;
    CRaceDoc& r = RaceFor(races, race, empty);
    for (int f : ActiveFleets(doc)) {
        RptFile w(doc);
        if (!w.openReport(rpt::Format("%s_%02d", rpt::FleetBase(doc, f).c_str(), race))) return kReportWriteFailed;
        w.writeHead(f, kKindNone);
        w.writeFleetHeader(RaceTitle(r));
        // A fleet with no boats in the race is discarded: it leaves no file, stays out of the page
        // list and is not marked as having reports.
        if (raceReport(w, r, f) > 0) {
            w.writeFooterLine(RaceTitle(r));
            w.writeTail();
            // Returns at once, so the fleets already written stay written and the later fleets get
            // no page.
            if (FinishPage(w, pages) != kReportDone) return kReportWriteFailed;
            MarkHasReports(doc, f);
        } else {
            w.discard();
        }
    }
    return kReportDone;
}

ReportStatus ReportRaceTop(CWendaxDoc& doc, int race, Pages pages)
{
    if (race < 1 || race > 99) return kReportBadArgument;
    RaceDocCache races(doc);
    std::unique_ptr<CRaceDoc> empty;
    CRaceDoc& r = RaceFor(races, race, empty);
    RptFile w(doc);
    if (!w.openReport(rpt::Format("racetop_%02d", race))) return kReportWriteFailed;
    w.writeHead(0, kKindNone);
    w.writeFleetHeader(RaceTitle(r));
    for (int f : ActiveFleets(doc)) {
        w.writeFleetSection(f, kKindNone);
        // Each fleet shows its own top number of finishers; a fleet with none is cut back to the
        // writer's last mark.
        if (raceReport(w, r, f, rpt::FleetTopNumber(doc, f)) == 0) w.rewindToMark();
    }
    w.writeFooterLine(RaceTitle(r));
    w.writeTail();
    return FinishPage(w, pages);
}
