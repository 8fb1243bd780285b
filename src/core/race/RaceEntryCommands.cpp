// The race entry window's dialog commands: the start, finish and change loops, edit and
// insert, check-in, race properties and find.
#include "event/CWendaxDoc.h"
#include "event/FleetChoice.h"
#include "race/CRaceDoc.h"
#include "race/RaceEntryModel.h"
#include "records/SRecord.h"
#include "race/RaceRecord.h"

#include <cctype>

std::unique_ptr<SRecord> RaceEntryModel::TakePendingOrNew()
{
    // The record that DeleteCurrent last kept is reused once, and after that a fresh empty record
    // is used.
    if (m_pending) return std::move(m_pending);
    return std::make_unique<SRecord>();
}

bool RaceEntryModel::RecordDialog(RaceDialogs& d, SRecord& record)
{
    // The record decides which dialog opens: a change opens the change dialog, and any other
    // non-start record opens the finish dialog. A start record, or a finish dialog ended by typing
    // START, opens the start dialog on the same record.
    const bool start = IsStart(record);
    if (!start && IsChange(record)) {
        ChangeDialogState s = ChangeDialogState::Load(record);
        if (!d.Change(s, BoatIds(), m_event.registrations)) return false;
        ChangeDialogState::Save(record, s);
        m_rebuild = true;  // the table's record of this change follows it
        return true;
    }
    if (!start) {
        FinishDialogState s = FinishDialogState::Load(record, m_event);
        switch (d.Finish(s, BoatIds())) {
        case DialogEnd::Ok: FinishDialogState::Save(record, s); return true;
        case DialogEnd::Start: break;  // the start dialog opens on the same record
        default: return false;
        }
    }
    // The start dialog is loaded with today's date along with the record and event.
    StartDialogState s = StartDialogState::Load(record, m_event, today());
    if (!d.Start(s)) return false;
    StartDialogState::Save(record, s);
    return true;
}

void RaceEntryModel::RaceProperties(RaceDialogs& d)
{
    // The race may have no title record yet; the state then loads from null.
    RacePropertiesState s = RacePropertiesState::Load(m_race.title.get());
    if (!d.Properties(s)) return;
    RacePropertiesState::Save(m_race.title, s);
    Changed();
}

void RaceEntryModel::RegistrationChangeLoop(RaceDialogs& d)
{
    // Each accepted dialog adds one change record; only Cancel ends the loop.
    for (;;) {
        SRecord empty;
        ChangeDialogState s = ChangeDialogState::Load(empty);
        if (!d.Change(s, BoatIds(), m_event.registrations)) return;
        auto record = std::make_unique<SRecord>();
        ChangeDialogState::Save(*record, s);
        m_race.AddChange(record.release());
        // The new change is placed at changeCount - 1, so a search cursor at or past that index
        // moves on by one to stay on its record.
        if (m_searching && m_searchCursor >= m_race.changeCount - 1) ++m_searchCursor;
        // The position moves to the first record after the change block; Refresh clamps it when
        // there is none.
        m_position = m_race.changeCount;
        m_rebuild = true;
        Changed();
        Refresh();
    }
}

void RaceEntryModel::FleetCheckin(RaceDialogs& d)
{
    // Only active fleets are offered; ChooseFleet returns 0 on Cancel, which CheckinFleet rejects.
    std::string availability = EmptyFleetAvailability();
    for (int f = 1; f <= 26; ++f)
        if (m_event.control[f].flags & kSlotActive) SetFleetAvailable(availability, f, CWendaxDoc::SlotLetter(f));
    if (CheckinFleet(d, d.ChooseFleet(availability))) Changed();
}

bool RaceEntryModel::CheckinFleet(RaceDialogs& d, int fleet)
{
    if (fleet < 1 || fleet > 26) return false;
    CheckinDialogState s = CheckinDialogState::Load(m_event, m_race, fleet);
    if (!d.Checkin(s)) return false;
    // The fleet's stored check-in list is replaced by the checked ids.
    m_race.checkIn[fleet] = std::make_unique<SRecord>(CheckinDialogState::CheckedIds(s));
    return true;
}

void RaceEntryModel::FleetStartLoop(RaceDialogs& d)
{
    // `remaining` starts as the active fleet letters; each stored start crosses off its fleets,
    // and the loop ends once none are left.
    std::string remaining = m_event.RebuildActiveFleets();
    std::unique_ptr<SRecord> record = TakePendingOrNew();
    StartDialogState s = StartDialogState::Load(*record, m_event, today());
    for (;;) {
        // Fleets and entries are cleared on each pass, while the other boxes carry over to the
        // next start.
        s.fleets.clear();
        s.entries.clear();
        if (!d.Start(s)) return;  // the record not stored goes with `record`
        StartDialogState::Save(*record, s);
        m_race.AddRecord(record.release());
        m_position = Count() - 1;
        Changed();
        Refresh();
        // Each fleet letter of the new start, in upper case, removes one occurrence from
        // `remaining`; e.g. "ABC" with a start for "ab" leaves "C".
        for (char c : m_race.GetRecord(m_position)->GetStr(rrec::kFleetField, 1)) {
            const size_t at = remaining.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            if (at != std::string::npos) remaining.erase(at, 1);
        }
        if (remaining.empty()) return;
        // A nonzero start time is advanced by 6 * 60 for the next start's proposal; a zero time
        // stays zero.
        if (s.startTime) s.startTime += 6 * 60;
        record = std::make_unique<SRecord>();
    }
}

void RaceEntryModel::BoatFinishLoop(RaceDialogs& d)
{
    for (;;) {
        std::unique_ptr<SRecord> record = TakePendingOrNew();
        if (!RecordDialog(d, *record)) return;
        // Changes join the change block at changeCount - 1, and other records go to the end.
        const bool change = IsChange(*record);
        if (change) {
            m_race.AddChange(record.release());
            m_position = m_race.changeCount - 1;
        } else {
            m_race.AddRecord(record.release());
            m_position = Count() - 1;
        }
        Changed();
        Refresh();
    }
}

bool RaceEntryModel::EditRow(RaceDialogs& d, int row)
{
    const EntryRow r = Row(row);
    // An empty row or a control record cannot be edited.
    if (r.index < 0 || !r.editEnabled) return false;
    if (!EditRecord(d, r.index)) return false;
    m_position = r.index;
    Changed();
    Refresh();
    return true;
}

bool RaceEntryModel::EditRecord(RaceDialogs& d, int index)
{
    SRecord* record = m_race.GetRecord(index);
    if (!record) return false;
    // The dialog works on a copy, so Cancel leaves the stored record unchanged.
    SRecord edited(*record);
    if (!RecordDialog(d, edited)) return false;
    *record = edited;
    return true;
}

bool RaceEntryModel::InsertBelow(RaceDialogs& d, int row)
{
    // The last screen row has no row below it to insert into.
    if (row < 0 || row >= kRows - 1) return false;
    const EntryRow r = Row(row);
    if (r.index < 0 || !r.insertBelowEnabled) return false;
    std::unique_ptr<SRecord> record = TakePendingOrNew();
    if (!RecordDialog(d, *record)) return false;  // the record not stored is deleted
    const int at = r.index + 1;
    // A change goes into the change block whatever row was chosen; only other records are inserted
    // at the row.
    if (IsChange(*record)) {
        m_race.AddChange(record.release());
        m_position = m_race.changeCount - 1;
    } else {
        m_race.records.insert(m_race.records.begin() + at, std::move(record));
        // Records from `at` onward move down one, so the search cursor follows them.
        if (m_searching && m_searchCursor >= at) ++m_searchCursor;
        m_position = at;
    }
    Changed();
    Refresh();
    return true;
}

void RaceEntryModel::Find(RaceDialogs& d)
{
    FindDialogState s = FindDialogState::Opening(m_find, m_searching);
    if (!d.Find(s)) return;
    m_find = FindDialogState::Accepted(s);
    // A new search starts its cursor at the last change, so Next begins at the first record after
    // the change block. A continued search resumes after its cursor.
    if (FindDialogState::StartsNewSearch(m_find, m_searching)) {
        m_searchText = m_find.pattern;
        m_searchCursor = m_race.changeCount - 1;
        m_searching = true;
    }
    Next();
}
