/*
 * Builds the status list rows of one fleet from the race records and maps double-clicks to
 * actions. Fill collects the fleet's registrations and walks the fleet's records with the race's
 * cursor, adding start and finish rows. For a single start it also adds the registrations that no
 * finish marked. Activate relies on the fleet and stop position left by the last Fill.
 */
#include "race/RaceStatusList.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"
#include "race/CRaceDoc.h"
#include "race/RaceRecord.h"

#include <cstdio>
#include <memory>

const char* const RaceStatusList::kColumns[5] = {"Sail #", "Ck", "Pos", "Id / Stat", "Comment"};

void RaceStatusList::CollectRegistrations(CWendaxDoc& event, int fleet)
{
    m_regs.clear();
    m_sails.clear();
    event.ResetRegistrations();
    while (const SRecord* r = event.NextFleetRegistration(fleet)) {
        m_regs.push_back(r);
        m_sails.push_back(RegStr(*r, kRegSailNum));
    }
    // m_regs, m_sails and m_marks share each registration's index, and every mark starts at 0.
    m_marks.assign(m_regs.size(), 0);
}

int RaceStatusList::FindRegistration(const char* key) const
{
    for (size_t i = 0; i < m_regs.size(); ++i)
        if (m_regs[i]->MatchesBoat(key)) return static_cast<int>(i);
    return -1;
}

void RaceStatusList::AddFinishRow(CRaceDoc& race, const SRecord& r, int fleet, int& n)
{
    StatusListRow row;
    const std::string id = r.GetStr(rrec::kFinishBoat);
    // A registered id from the race replaces the recorded id for matching, and the row then shows
    // "id => reg".
    const char* registered = race.RegisteredId(-1);
    std::string reg = registered ? registered : id;
    row.text = reg == id ? id : id + " => " + reg;
    const int found = FindRegistration(reg.c_str());
    // n also counts unknown boats, so Pos is the order in which boats were recorded in the start.
    ++n;
    if (found < 0) {
        row.icon = kListProblem;
        row.comment = "Unknown Boat";
    } else {
        row.icon = kListRecorded;
        // From here reg is the registration's sail number, which is the key for the check-in list.
        reg = m_sails[found];
        row.comment = r.GetStr(rrec::kFinishComment);
        // m_marks keeps only the latest position: a boat recorded at 2 and at 5 shows "Boat
        // Recorded at position 2" on row 5.
        const int previous = m_marks[found];
        m_marks[found] = n;
        if (previous > 0) {
            row.icon = kListProblem;
            char buf[64];
            std::snprintf(buf, sizeof buf, "Boat Recorded at position %d", previous);
            row.comment = buf;
        }
    }
    // An unknown boat is looked up by its recorded or registered id, and the +1 gives the
    // checked-in icon.
    if (m_checkIn && m_checkIn->FindPosition(reg.c_str()) != 0) {
        row.icon += 1;
        row.checkedIn = "X";
    }
    // race.cursor stands one past this record, and Activate subtracts 1 to get its index.
    row.data = StatusData(fleet, kStatFinishes, race.cursor);
    row.pos = std::to_string(n);
    row.idStat = r.GetStr(rrec::kFinishStatus);
    m_rows.push_back(std::move(row));
}

const std::vector<StatusListRow>& RaceStatusList::Fill(CRaceDoc& race, CWendaxDoc& event, int fleet, int position)
{
    // The registrations are collected on every fill: the pointers must not outlive an
    // edit of the registration table made in another window.
    CollectRegistrations(event, fleet);
    m_fleet = fleet;
    m_position = position;
    m_rows.clear();
    m_stop = 0;
    if (fleet < 1 || fleet > 26) {
        m_rows.push_back({"Race Information", kListRaceInfo, 0, "", "", "", ""});
        return m_rows;
    }
    m_checkIn = race.checkIn[fleet].get();
    // Position 0 walks from the first record after the change records; any other position walks
    // from the start at position - 1.
    race.cursor = position != 0 ? position - 1 : race.changeCount;
    int n = 0;
    while (const SRecord* r = race.NextFleetRecord(fleet)) {
        if (IsControl(*r) || IsChange(*r)) continue;
        if (IsStart(*r)) {
            // Any start other than the one at position - 1 ends a single-start walk, and its index
            // becomes m_stop.
            if (position != 0 && race.cursor - 1 != position - 1) {
                m_stop = race.cursor - 1;
                break;
            }
            if (n > 0) m_rows.push_back({"", kListSeparator, 0, "", "", "", ""});
            StatusListRow row;
            const std::string divisions = r->GetStr(rrec::kFleetField, 2);
            row.text = divisions.empty() ? "START" : "St-Divs = " + divisions;
            row.icon = kListStart;
            row.data = StatusData(fleet, kStatStart, race.cursor);
            row.pos = r->GetStr(rrec::kStartEntries);
            row.idStat = r->GetStr(rrec::kStartRaceId);
            row.comment = r->GetStr(rrec::kStartComment);
            m_rows.push_back(std::move(row));
            // Positions and duplicate marks restart at each start, so each start can record a
            // given boat once.
            n = 0;
            std::fill(m_marks.begin(), m_marks.end(), 0);
            continue;
        }
        AddFinishRow(race, *r, fleet, n);
    }
    // Only a single-start list shows the registrations that no finish in that start marked.
    if (position != 0) {
        m_rows.push_back({"==============", kListSeparator, 0, "==", "===", "====", "==============="});
        for (size_t w = 0; w < m_regs.size(); ++w) {
            if (m_marks[w] != 0) continue;
            StatusListRow row;
            row.text = RegStr(*m_regs[w], RegItem(RegField::Boat));
            row.icon = kListNoRecord;
            if (m_checkIn && m_checkIn->FindPosition(m_sails[w].c_str()) != 0) {
                row.icon += 1;
                row.checkedIn = "X";
            }
            row.data = StatusData(fleet, kStatUnrecorded, static_cast<int>(w) + 1);
            row.comment = "Un Recorded";
            m_rows.push_back(std::move(row));
        }
    }
    return m_rows;
}

StatusActivation RaceStatusList::Activate(CRaceDoc& race, uint32_t data)
{
    StatusActivation a;
    a.fleet = StatusFleet(data);
    // Data 0 (the race information and separator rows), or a row of a fleet other than the last
    // Fill's, gives None.
    if (data == 0 || a.fleet != m_fleet) return a;
    const int position = StatusPosition(data);
    switch (StatusKindOf(data)) {
    case kStatStart:
        a.action = StatusAction::EditStart;
        a.record = position - 1;
        break;
    case kStatFinishes:
        a.action = StatusAction::EditFinish;
        a.record = position - 1;
        break;
    case kStatUnrecorded: {
        const int w = position - 1;
        // An out-of-range index, or a registration without a sail number, gives None.
        if (w < 0 || w >= static_cast<int>(m_sails.size()) || m_sails[w].empty()) return a;
        // Sail number and fleet, no time, no status. Set field by field: a sail number
        // holding ';' or quotes stays one field.
        auto record = std::make_unique<SRecord>();
        record->Set(rrec::kFinishBoat, m_sails[w]);
        record->Set(rrec::kFleetField, std::string(1, CWendaxDoc::SlotLetter(a.fleet)));
        record->Set(rrec::kFinishStatus, "");
        // The record goes before the next start when Fill found one, else at the end; with no stop
        // in a 3-record race, at is 3.
        int at = m_stop > 0 && m_stop <= race.GetCount() ? m_stop : race.GetCount();
        race.records.insert(race.records.begin() + at, std::move(record));
        m_stop = at;
        race.SetModified();
        a.action = StatusAction::Added;
        a.record = at;
        break;
    }
    default: a.action = StatusAction::NotAvailable; break;
    }
    // An edit whose record index no longer exists in the race becomes NotAvailable.
    if (a.action != StatusAction::Added && race.GetRecord(a.record) == nullptr) a.action = StatusAction::NotAvailable;
    return a;
}

// The fleet is not compared with a shown one here, and any item other than check-in or start gives
// NotAvailable.
StatusActivation RaceStatusList::ActivateTree(uint32_t data)
{
    StatusActivation a;
    a.fleet = StatusFleet(data);
    switch (StatusKindOf(data)) {
    case kStatCheckin: a.action = StatusAction::Checkin; break;
    case kStatStart:
        a.action = StatusAction::EditStart;
        a.record = StatusPosition(data) - 1;
        break;
    default: a.action = StatusAction::NotAvailable; break;
    }
    return a;
}
