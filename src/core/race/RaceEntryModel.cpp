/*
 * Holds the race entry window's state over a race document and its event. It keeps the current
 * position, which Row shows with neighbouring rows around it, a search cursor, a deleted record
 * kept for reuse, and a boat id table built lazily from change records and active registrations.
 * Every edit calls Changed to mark the race modified and notify views, then Refresh to clamp the
 * position. A file stamp is taken on construction and after each save, so Done can warn when the
 * file changed on disk in between.
 */
#include "race/RaceEntryModel.h"

#include "platform/NativePath.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "records/SRecord.h"
#include "scoring/ComputeFinishes.h"
#include "event/FleetSettings.h"
#include "event/RegField.h"
#include "event/UpdateHint.h"
#include "race/RaceRecord.h"

#include <filesystem>

// The stamp taken here is what the first Done compares against.
RaceEntryModel::RaceEntryModel(CRaceDoc& race, CWendaxDoc& event) : m_race(race), m_event(event) { TakeFileStamp(); }

RaceEntryModel::~RaceEntryModel() = default;

int RaceEntryModel::Count() const { return m_race.GetCount(); }

void RaceEntryModel::Refresh()
{
    // With no records the second clamp sets the position to -1. Clearing m_found ends the found
    // state at the next move.
    if (m_position < 0) m_position = 0;
    if (m_position > Count() - 1) m_position = Count() - 1;  // -1 when there is no record
    m_found = false;
}

EntryRow RaceEntryModel::Row(int row) const
{
    EntryRow out;
    // Screen row kCurrentRow shows the current record, and the other rows show its neighbours.
    const int index = m_position - kCurrentRow + row;
    const SRecord* r = m_race.GetRecord(index);
    if (!r || m_position < 0) return out;
    out.index = index;
    out.texts[0] = r->GetStr(rrec::kKindField);
    out.texts[1] = r->GetStr(rrec::kFleetField);
    const bool control = IsControl(*r);
    out.texts[2] = r->GetStr(control ? rrec::kControlKind : rrec::kFinishStatus);
    out.editEnabled = !control;
    // Inserting below is only offered after the change block, since changes are kept at the front.
    out.insertBelowEnabled = !control && index >= m_race.changeCount;
    return out;
}

std::string RaceEntryModel::PosText() const
{
    // Shown one-based, e.g. "3 of 10 "; with no records it reads "0 of 0 ".
    return std::to_string(m_position + 1) + " of " + std::to_string(Count()) + " ";
}

std::string RaceEntryModel::GroupText() const
{
    const std::string& active = m_event.RebuildActiveFleets();
    // The plural depends on the number of active letters; e.g. "AB" gives "Manage Race 3 for
    // fleets AB".
    return "Manage Race " + std::to_string(m_race.raceNumber) + " for fleet" + (active.size() == 1 ? ' ' : 's') + " " +
           active;
}

std::string RaceEntryModel::FrameTitle() const
{
    if (!m_race.title) return "";
    return "Race #" + std::to_string(m_race.raceNumber) + " - " + m_race.title->GetStr(0);
}

bool RaceEntryModel::ComputeEnabled() const
{
    for (int f = 1; f <= 26; ++f)
        if ((m_event.control[f].flags & kSlotActive) && FleetEventType(m_event, f) != 0) return true;
    return false;
}

std::string RaceEntryModel::ComputeCaption() const
{
    for (int f = 1; f <= 26; ++f)
        if ((m_event.control[f].flags & kSlotActive) &&
            (FleetEventType(m_event, f) & (kTypeStartDivisions | kTypeShortSeries)))
            return "Compute Finishes";
    return "Compute Handicaps";
}

bool RaceEntryModel::PropertiesRequired() const
{
    return !m_race.title && m_event.OptionFlag(EventOption::RaceProperties) == 'T';
}

// First skips the change records.
void RaceEntryModel::First() { MoveTo(m_race.changeCount); }

void RaceEntryModel::MoveTo(int position)
{
    m_position = position;
    Refresh();
}

bool RaceEntryModel::DeleteCurrent()
{
    if (!DeleteEnabled()) return false;
    if (ShowMessage("Are you sure you want to delete this record?", MsgButtons::OkCancel, MsgIcon::Question, 1) !=
        MsgAnswer::Ok)
        return false;
    const int index = m_position;
    // Deleting a change marks the boat ids for rebuilding. Any other deleted record is copied
    // first and kept, so the next new record can reuse it.
    const bool change = index < m_race.changeCount;
    auto taken = std::make_unique<SRecord>(*m_race.records[index]);
    m_race.RemoveRecord(index);  // counts a CHANGE record off
    if (change) m_rebuild = true;
    else m_pending = std::move(taken);
    // Records after the deleted one move up one, so the cursor follows them.
    if (m_searchCursor >= index) --m_searchCursor;
    Changed();
    Refresh();
    return true;
}

bool RaceEntryModel::Next()
{
    const int n = Count();
    // When no search is active the loop starts at n and runs no pass, which ends in not found. A
    // cursor of -1 starts the search at 0.
    for (int i = m_searching ? m_searchCursor + 1 : n; i < n; ++i) {
        if (i < 0) continue;
        const SRecord* r = m_race.GetRecord(i);
        if (r && r->Equals(m_searchText.c_str(), 0)) {
            m_searchCursor = i;
            m_position = i;
            Refresh();
            m_found = true;
            return true;
        }
    }
    // Ending the search here makes the next Find start a new one.
    m_searching = false;
    m_searchCursor = -1;
    ShowMessage("Search patern not found");
    Refresh();
    return false;
}

void RaceEntryModel::Compute()
{
    ComputeFinishes::Run(m_race, m_event);
    Changed();
    Refresh();
}

bool RaceEntryModel::Done()
{
    if (FileChangedOutside()) {
        const std::string text = "The race file " + m_race.PathName() +
                                 " was changed outside this window since it was read.\n"
                                 "Save this window's records over it?";
        // Anything but Yes keeps the window open, and so does a failed save; the stamp is retaken
        // only after a save succeeds.
        if (ShowMessage(text, MsgButtons::YesNo, MsgIcon::Warning, 1) != MsgAnswer::Yes) return false;
    }
    if (!m_race.Save()) return false;
    TakeFileStamp();
    return true;
}

bool RaceEntryModel::Cancel()
{
    // An unmodified race closes without asking.
    if (!m_race.IsModified()) return true;
    return ShowMessage("Are you sure you want to discard these changes", MsgButtons::YesNo, MsgIcon::Question, 1) ==
           MsgAnswer::Yes;
}

SRtable& RaceEntryModel::BoatIds()
{
    if (m_rebuild) RebuildIds();
    return m_ids;
}

void RaceEntryModel::RebuildIds()
{
    m_ids.Clear();
    m_changeIds.clear();
    // Each change becomes a registration-shaped record of today's sail and fleets, and is added
    // ahead of the registrations. m_changeIds owns these records.
    for (int i = 0; i < m_race.changeCount && i < Count(); ++i) {
        const SRecord* change = m_race.GetRecord(i);
        auto id = std::make_unique<SRecord>();
        // As a registration: the sail number and the fleet letters.
        id->Set(kRegSailNum.Index(), change->GetStr(rrec::kChangeSail));
        id->Set(kRegFleet.Index(), change->GetStr(rrec::kFleetField));
        m_ids.Add(id.get());
        m_changeIds.push_back(std::move(id));
    }
    // The registration cursor is reset so every active registration is added.
    m_event.ResetRegistrations();
    while (SRecord* r = m_event.NextActiveRegistration(true)) m_ids.Add(r);
    m_rebuild = false;
}

bool RaceEntryModel::OnHint(int hint)
{
    // Hints from active fleets through registrations only mark the boat ids as stale.
    if (hint >= kHintActiveFleets && hint < EventHint(kHintKindRegistrations + 1)) {
        m_rebuild = true;
        return false;
    }
    // A hint whose upper 16 bits are 16 carries a position in its low 16 bits; e.g. (16 << 16) | 5
    // moves to position 5.
    if ((hint >> 16) == 16) {
        MoveTo(hint & 0xFFFF);
        return true;
    }
    return true;
}

void RaceEntryModel::Changed()
{
    m_race.SetModified(true);
    m_race.UpdateAllViews(0, m_sender);
}

namespace {

// The size and modification time of the race file; false when it is not there.
bool FileStamp(const std::string& path, long long& size, long long& time)
{
    // The error_code overloads make a missing file return false instead of throwing.
    std::error_code ec;
    const std::filesystem::path p = NativePath(path);
    const auto bytes = std::filesystem::file_size(p, ec);
    if (ec) return false;
    const auto written = std::filesystem::last_write_time(p, ec);
    if (ec) return false;
    size = static_cast<long long>(bytes);
    // The write time is kept as a raw clock count and is only compared for equality.
    time = static_cast<long long>(written.time_since_epoch().count());
    return true;
}

}  // namespace

void RaceEntryModel::TakeFileStamp()
{
    // Without a path or a readable file, both values become -1.
    if (m_race.PathName().empty() || !FileStamp(m_race.PathName(), m_fileSize, m_fileTime))
        m_fileSize = m_fileTime = -1;
}

bool RaceEntryModel::FileChangedOutside() const
{
    long long size = 0, time = 0;
    if (m_race.PathName().empty()) return false;
    // Without a path, or with the file gone, nothing is reported as changed.
    if (!FileStamp(m_race.PathName(), size, time)) return false;  // gone: nothing to overwrite
    return size != m_fileSize || time != m_fileTime;
}
