/*
 * Builds the race status tree: one node per fleet slot in use, with children taken from a walk of
 * that fleet's records using the race's cursor. BuildChildren adds the check-in item, each start
 * with its finishes, the control records, and placeholders for missing required records. It ORs
 * their warning marks into the fleet's mark. Build then folds every fleet's mark into the race's
 * status bits held in the event.
 */
#include "race/RaceStatusTree.h"

#include "event/CWendaxDoc.h"
#include "event/FleetSettings.h"
#include "race/CRaceDoc.h"
#include "race/RaceRecord.h"

#include <cstdio>
#include <string>

namespace {

// b is ignored by a format with a single %d, and longer text is cut to 63 characters.
std::string Format(const char* format, int a, int b = 0)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// A finish that counts: not a boat that did not come ("DNC") and not a comment.
bool CountsAsFinish(const SRecord& r)
{
    const std::string status = StatusCode(r);
    return status != "DNC" && status != "CMT" && status != "###";
}

}  // namespace

std::vector<StatusTreeItem> RaceStatusTree::BuildChildren(CRaceDoc& race, const CWendaxDoc& event, int fleet, int* mark)
{
    std::vector<StatusTreeItem> out;
    auto add = [&](std::string text, int icon, int kind, int position) {
        out.push_back({std::move(text), icon, StatusData(fleet, kind, position)});
    };
    const evtControl* slot = event.Slot(fleet);
    // An inactive fleet's mark starts with kMarkInactive, and so do its check-in, start and
    // finishes items.
    const int base = slot && (slot->flags & kSlotActive) ? 0 : kMarkInactive;
    int m = base;

    // checkins is -2 when there is no list, -1 once the missing item is added, and otherwise the
    // list's count; entries works the same way for each start.
    int checkins = -2;
    if (fleet >= 1 && fleet <= 26 && race.checkIn[fleet]) {
        checkins = race.checkIn[fleet]->GetCount();
        add(Format("Checkin (%d)", checkins), base, kStatCheckin, 0);
    }
    const int type = FleetEventType(event, fleet);
    // A short series expects a control record as the fleet's first record.
    int expectControl = (type & kTypeShortSeries) ? kTypeShortSeries : 0;
    int entries = -2;
    int starts = 0;
    int finishes = 0;
    int saved = race.changeCount;
    const bool checkinRequired = event.OptionFlag(EventOption::RaceCheckin) == 'T';
    const bool startRequired = event.OptionFlag(EventOption::RaceStartRecord) == 'T';

    // Only starts with counted finishes get this item: entries of 5 with 4 finishes and one DNC
    // gives "Finishes (4)" with the finish-count mark.
    auto addFinishes = [&]() {
        const int warn = entries >= 0 && entries != finishes ? kMarkFinishCount : 0;
        add(Format("Finishes (%d)", finishes), base | warn, kStatFinishes, saved);
        m |= warn;
    };

    // The walk starts after the change records, and each item's position is race.cursor, one past
    // its record.
    race.cursor = race.changeCount;
    while (const SRecord* r = race.NextFleetRecord(fleet)) {
        // This is tested at the first record only, so a fleet without records gets no such item.
        if (checkins == -2 && checkinRequired) {
            checkins = -1;
            add("Checkin ( ? )", kMarkMissing, kStatCheckin, 0);
            m |= kMarkMissing;
        }
        const bool control = IsControl(*r);
        // The expected control record must come next; otherwise one missing-control item is added.
        if (expectControl != 0 && !control) {
            expectControl = 0;
            add("ConTrol ( ? )", kMarkMissing, kStatControlMissing, race.cursor);
            m |= kMarkMissing;
        }
        if (IsStart(*r)) {
            if (finishes > 0) addFinishes();
            saved = race.cursor;
            finishes = 0;
            // An empty entries field gives -1, which differs from any check-in count and so warns.
            entries = r->HasValue(rrec::kStartEntries) ? srec::AtoI(r->Get(rrec::kStartEntries)) : -1;
            ++starts;
            const std::string id = r->GetStr(rrec::kStartRaceId);
            std::string text =
                entries == -1 ? Format("Start %d ( ? ) ", starts) : Format("Start %d (%d) ", starts, entries);
            const int warn = checkins >= 0 && checkins != entries ? kMarkCheckinCount : 0;
            add(text + id, base | warn, kStatStart, saved);
            m |= warn;
            // These fleet types need a control record right after each start.
            if (type & (kTypePortsmouth | kTypePhrfDistance | kTypeStartDivisions)) expectControl = type;
        } else if (control) {
            add("CTL-" + r->GetStr(rrec::kControlKind) + Format(" (%d)", r->GetCount() - 3), 0, kStatControl, saved);
            expectControl = 0;
        } else {
            // A finish before any start adds one missing-start item at the old position, and the
            // finishes item that follows points one past that finish.
            if (entries == -2 && startRequired) {
                entries = -1;
                ++starts;
                add(Format("Start %d ( ? )", starts), kMarkMissing, kStatStartMissing, saved);
                m |= kMarkMissing;
                saved = race.cursor;
            }
            if (CountsAsFinish(*r)) ++finishes;
        }
    }
    // This adds the last start's finishes, or all finishes when no start came.
    if (finishes > 0) addFinishes();
    if (mark) *mark = m;
    return out;
}

bool RaceStatusTree::RebuildFleet(CRaceDoc& race, const CWendaxDoc& event, int fleet)
{
    if (fleet < 1 || fleet > 26 || m_nodes[fleet].fleet == 0) return false;
    StatusFleetNode& node = m_nodes[fleet];
    node.children = BuildChildren(race, event, fleet, &node.mark);
    node.item.icon = node.mark;
    return true;
}

void RaceStatusTree::Build(CRaceDoc& race, CWendaxDoc& event)
{
    for (int f = 1; f <= 26; ++f) {
        const evtControl* slot = event.Slot(f);
        // flags of 0 mark an unused slot, while an inactive slot still gets a node.
        if (!slot || slot->flags == 0) continue;
        StatusFleetNode& node = m_nodes[f];
        // A node's text is set when the node is first made and kept on later builds, and no node
        // is removed here.
        if (node.fleet == 0) {
            node.fleet = f;
            std::string text(1, CWendaxDoc::SlotLetter(f));
            text += " = ";
            text += slot->TitleField(kTitleBase);
            node.item = {text, (slot->flags & kSlotActive) ? 0 : kMarkInactive, StatusData(f, kStatFleet, 0)};
        }
        RebuildFleet(race, event, f);
    }
    StoreStatusBits(race, event);
}

int RaceStatusTree::StatusBits() const
{
    int bits = 0;
    for (int f = 1; f <= 26; ++f)
        if (m_nodes[f].fleet) bits |= m_nodes[f].mark;
    return bits;
}

bool RaceStatusTree::StoreStatusBits(CRaceDoc& race, CWendaxDoc& event) const
{
    if (race.raceNumber < 1 || race.raceNumber > 99) return false;
    const auto bits = static_cast<uint8_t>(StatusBits());
    RaceStatus& status = event.raceStatus[race.raceNumber];
    if (status.statusBits == bits) return false;
    status.statusBits = bits;
    event.SetModified();
    return true;
}

std::vector<int> RaceStatusTree::Fleets() const
{
    std::vector<int> out;
    for (int f = 1; f <= 26; ++f)
        if (m_nodes[f].fleet) out.push_back(f);
    return out;
}

int RaceStatusTree::StepFleet(const CWendaxDoc& event, int from, FleetStep step)
{
    auto active = [&](int f) {
        const evtControl* slot = event.Slot(f);
        return slot && (slot->flags & kSlotActive);
    };
    switch (step) {
    case FleetStep::First:
        for (int f = 1; f <= 26; ++f)
            if (active(f)) return f;
        break;
    case FleetStep::Last:
        for (int f = 26; f >= 1; --f)
            if (active(f)) return f;
        break;
    // from itself is skipped: with fleets 2 and 5 active, Next from 2 gives 5 and Next from 5
    // gives 0.
    case FleetStep::Next:
        for (int f = from + 1; f <= 26; ++f)
            if (active(f)) return f;
        break;
    case FleetStep::Previous:
        for (int f = from - 1; f >= 1; --f)
            if (active(f)) return f;
        break;
    }
    return 0;
}
