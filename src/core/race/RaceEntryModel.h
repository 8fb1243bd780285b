#pragma once
// The race entry window's logic: the race's records six rows at a time around a
// current record, paging, edit / insert / delete with the pending record, find and
// next, the start, finish and change loops, check-ins, race properties, Compute, and
// Done / Cancel. The window only shows what this says and passes the commands on.

#include "race/RaceDialogs.h"
#include "records/SRtable.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CRaceDoc;
class CWendaxDoc;
class DocumentObserver;
class SRecord;

// One row of the form.
struct EntryRow {
    int index = -1;        // the record's index; -1 for an empty row
    std::string texts[3];  // boat id / START / CHANGE / ConTrol; fleets; status (a control record: its kind)
    bool editEnabled = false;
    bool insertBelowEnabled = false;
};

class RaceEntryModel {
public:
    static constexpr int kRows = 6;
    static constexpr int kCurrentRow = 3;  // rows show position - 3 .. position + 2

    RaceEntryModel(CRaceDoc& race, CWendaxDoc& event);
    ~RaceEntryModel();
    RaceEntryModel(const RaceEntryModel&) = delete;
    RaceEntryModel& operator=(const RaceEntryModel&) = delete;

    CRaceDoc& Race() { return m_race; }
    CWendaxDoc& Event() { return m_event; }

    // --- the form --------------------------------------------------------------------
    // Clamps the position and hides the found-row frame.
    void Refresh();
    int Position() const { return m_position; }
    int Count() const;
    EntryRow Row(int row) const;
    std::string PosText() const;     // "%d of %d "
    std::string GroupText() const;   // "Manage Race %d for fleet%c %s"
    std::string FrameTitle() const;  // "Race #%d - %s"; "" when the race has no title
    bool FindEnabled() const { return Count() > 3; }
    bool NextEnabled() const { return m_searching; }
    bool DeleteEnabled() const { return m_position >= 0 && m_position < Count(); }
    bool CanMoveUp() const { return m_position > 0; }
    bool CanMoveDown() const { return m_position < Count() - 1; }
    bool FoundFrameShown() const { return m_found; }
    bool ComputeEnabled() const;
    std::string ComputeCaption() const;  // "Compute Handicaps" or "Compute Finishes"
    // The event requires race properties and the race has no title: the window opens the
    // dialog at once.
    bool PropertiesRequired() const;
    const SRecord* Pending() const { return m_pending.get(); }

    // --- moving ----------------------------------------------------------------------
    void First();  // the first record after the change records
    void PreviousPage() { MoveTo(m_position - 4); }
    void NextPage() { MoveTo(m_position + 4); }
    void Last() { MoveTo(Count() - 1); }
    void LineUp() { MoveTo(m_position - 1); }
    void LineDown() { MoveTo(m_position + 1); }
    // The scroll bar: a line is 1, a page 5.
    void ScrollPage(int direction) { MoveTo(m_position + 5 * direction); }
    void MoveTo(int position);

    // --- commands --------------------------------------------------------------------
    void RaceProperties(RaceDialogs& d);
    void RegistrationChangeLoop(RaceDialogs& d);
    void FleetCheckin(RaceDialogs& d);
    void FleetStartLoop(RaceDialogs& d);
    void BoatFinishLoop(RaceDialogs& d);
    // Edit -> of row 0..5; the position moves to the record on OK.
    bool EditRow(RaceDialogs& d, int row);
    // Runs the dialog of the record at `index` on a copy and writes it back on OK; the
    // position stays and the views are not told (the caller does).
    bool EditRecord(RaceDialogs& d, int index);
    // The check-in dialog of `fleet` (1..26); on OK the fleet's check-in list holds the
    // ticked boats. The views are not told.
    bool CheckinFleet(RaceDialogs& d, int fleet);
    // <- Insert below row 0..4: the record goes after that row's record.
    bool InsertBelow(RaceDialogs& d, int row);
    // <- Delete, after the question; false when nothing was deleted.
    bool DeleteCurrent();
    void Find(RaceDialogs& d);
    // true when a record was found (the current Edit button gets the focus), false after
    // "Search patern not found" (the Find button gets the focus).
    bool Next();
    void Compute();
    // O&k - Done: saves; true when the window may close.
    bool Done();
    // Cancel - No Change: true when the window may close without saving.
    bool Cancel();

    // --- the boat id table and the hints ---------------------------------------------
    // The boat ids the finish and change dialogs accept: today's sail of each CHANGE
    // record, then the active fleets' registrations. Rebuilt when flagged.
    SRtable& BoatIds();
    void SetRebuild() { m_rebuild = true; }
    // A hint of another view: 0x20000..0x3FFFF flags a rebuild; 16 << 16 | n moves to
    // record n. True when the form must be refreshed.
    bool OnHint(int hint);
    // The view that gets no update hint of the model's own changes.
    void SetSender(DocumentObserver* sender) { m_sender = sender; }
    // The date the start dialog proposes.
    std::function<CivilDate()> today = Today;

private:
    // Runs the dialog a record's field 0 calls for; true when it ended with OK (the
    // record is then written).
    bool RecordDialog(RaceDialogs& d, SRecord& record);
    std::unique_ptr<SRecord> TakePendingOrNew();
    void Changed();  // marks the race modified and tells the other views
    void RebuildIds();
    void TakeFileStamp();
    bool FileChangedOutside() const;

    CRaceDoc& m_race;
    CWendaxDoc& m_event;
    int m_position = 2;
    std::unique_ptr<SRecord> m_pending;
    SRtable m_ids;  // references; the change records' ids are owned by m_changeIds
    std::vector<std::unique_ptr<SRecord>> m_changeIds;
    bool m_rebuild = true;
    bool m_found = false;
    bool m_searching = false;
    int m_searchCursor = -1;
    std::string m_searchText;
    FindDialogState m_find;
    DocumentObserver* m_sender = nullptr;
    // The race file as it was when read or last saved here: size, change time, presence.
    long long m_fileSize = -1;
    long long m_fileTime = -1;
};
