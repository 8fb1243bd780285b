// Reading the race files of a series into the columns of the table.

#include "scoring/seriesScore.h"

#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "race/RaceRecord.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

// Reading state of one ReadRace call; every field but race is reset or advanced as START records
// are met.
struct seriesScore::ReadState {
    int race = 0;
    int position = 0;  // position counter: 0 until the column's first finisher
    int extras = 0;    // extra registrations (kept out of the rows) that finished
    int entered = 0;   // entries of the START record
    // The 1-based start number within the race, used only in messages; it advances only when a
    // column is closed.
    int start = 1;
    // The control record giving the corrected finish order for the current start, or null when
    // none has been seen.
    SRecord* corrected = nullptr;
    // Division orders indexed by the digits 1 to 9 of a start-divisions control record; index 0
    // stays unused.
    SRecord* division[10] = {};
};

namespace {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Formats into a 1024-byte buffer, so longer text is cut off by vsnprintf.
std::string Format(const char* fmt, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// The status code: field 3 up to its first comma.

}  // namespace

void seriesScore::AddWarning(const std::string& line)
{
    // A warning that comes before any header makes an empty header to hold it.
    if (m_header < 0) {
        raceHeaders.emplace_back();
        m_nextLine.push_back(rrec::kStartFirstWarning);
        m_header = static_cast<int>(raceHeaders.size()) - 1;
    }
    // Each header keeps its own next line number, starting at the first warning field, so the
    // warnings of one start fill consecutive fields of its header.
    raceHeaders[m_header].Set(m_nextLine[m_header]++, line);
}

void seriesScore::GrowTable()
{
    char letter = FleetLetter();
    ShowMessage(Format("Warning: Found Too Many race results for Class %c\nMaxRaces = %d - Expanding data table",
                       letter, capacity));
    // Grows by a third plus one: 10 becomes 14, then 19. Entries, places and every row grow with
    // it, so existing column indexes stay valid.
    capacity = capacity + capacity / 3 + 1;
    entries.resize(capacity, 0);
    places.resize(capacity, 0);
    for (auto& row : rows) row->Grow(capacity);
}

void seriesScore::CloseColumn(ReadState& st)
{
    // A start where no registered boat of this fleet finished opens no column, so columns count
    // only starts this fleet finished in.
    if (st.position == 0) return;
    int e = entries[columns];
    // The START entry count is checked against counted entries plus finished extras, and an entry
    // count of 0 skips the check. Example: entered 12, counted 10, extras 1 warns.
    if (st.entered != 0 && st.entered != e + st.extras) {
        AddWarning(Format("Warning: Start - Finish Count mismatch<br />Entered = %d, Accounted for = %d + %d",
                          st.entered, e, st.extras));
        ShowMessage(
            Format("Warning: Start - Finish Count mismatch\nClass %c, Race number %d, Start %d\nEntered = %d, "
                   "Accounted for = %d + %d",
                   FleetLetter(), st.race, st.start, st.entered, e, st.extras));
    }
    // The position counter holds the next free place, so the last place given is position - 1.
    places[columns] = st.position - 1;
    ++columns;
    ++st.start;
}

void seriesScore::CheckIns(CRaceDoc& doc)
{
    // Only a race with a check-in list for this fleet counts towards checkInRaces, the base of
    // check-in qualification.
    if (fleet < 1 || fleet > 26 || !doc.checkIn[fleet]) return;
    ++checkInRaces;
    const SRecord& list = *doc.checkIn[fleet];
    char letter = FleetLetter();
    for (int i = 0; i < list.GetCount(); ++i) {
        const char* key = list.Field(i);
        if (!key) continue;
        // A key not registered in this fleet, or matching no row, is skipped; a matched key adds
        // one check-in to each row under it.
        std::string id = doc.RegisteredIdInFleet(key, letter);
        if (id.empty()) continue;
        for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto it = m_rowIndex.find(id);
        if (it == m_rowIndex.end()) continue;
        for (int r : it->second) ++rows[r]->checkIns;
    }
}

void seriesScore::ReadRace(int race, CRaceDoc& doc)
{
    ReadState st;
    st.race = race;
    char letter = FleetLetter();
    CheckIns(doc);
    // Records before changeCount are not read as results.
    for (int i = doc.changeCount; i < doc.GetCount(); ++i) {
        SRecord& r = *doc.records[i];
        const char* fleetField = r.Get(rrec::kFleetField);
        // An empty fleet field applies to every fleet; otherwise it must hold this fleet's letter.
        if (*fleetField && !std::strchr(fleetField, letter)) continue;
        std::string status = StatusCode(r);
        if (IsCommentStatus(status)) continue;
        if (IsControl(r)) {
            // Portsmouth and PHRF types take only their own order kind as the corrected order.
            // Start-division types take any control record and also file it under each division
            // digit of its fleet field.
            if ((eventType == kTypePortsmouth && IsControlOf(r, rrec::kPortsmouthOrder)) ||
                ((eventType == kTypePhrfDistance || eventType == kTypePhrfTime) && IsControlOf(r, rrec::kPhrfOrder))) {
                st.corrected = &r;
            } else if (eventType == kTypeStartDivisions) {
                st.corrected = &r;
                std::string divisions = r.GetStr(rrec::kFleetField, 2);
                for (char c : divisions)
                    if (c >= '1' && c <= '9') st.division[c - '0'] = &r;
            }
            continue;
        }
        // A START closes the previous start's column and resets the per-start state before opening
        // a new header.
        if (IsStart(r)) {
            CloseColumn(st);
            st.extras = 0;
            st.position = 0;
            st.corrected = nullptr;
            // a division order belongs to its own start only
            std::fill(std::begin(st.division), std::end(st.division), nullptr);
            raceHeaders.push_back(r);
            m_nextLine.push_back(rrec::kStartFirstWarning);
            m_header = static_cast<int>(raceHeaders.size()) - 1;
            st.entered = std::atoi(r.Get(rrec::kStartEntries));
            // The id is stored at the column this start will fill if a registered boat finishes; a
            // start with none leaves it for the next start to overwrite.
            if (static_cast<int>(raceIds.size()) <= columns) raceIds.resize(columns + 1);
            raceIds[columns] = r.GetStr(rrec::kStartRaceId);
            // A start comment is listed with the race id when there is one, else with the 1-based
            // column number.
            if (r.HasValue(rrec::kStartComment)) {
                if (r.HasValue(rrec::kStartRaceId))
                    comments.push_back(
                        Format("Start race %s - %s", r.Get(rrec::kStartRaceId), r.Get(rrec::kStartComment)));
                else comments.push_back(Format("Start race %d - %s", columns + 1, r.Get(rrec::kStartComment)));
            }
            continue;
        }
        Finish(st, doc, i);
    }
    // The last start of the file has no following START, so its column is closed here.
    CloseColumn(st);
}

void seriesScore::Finish(ReadState& st, CRaceDoc& doc, int index)
{
    SRecord& r = *doc.records[index];
    char letter = FleetLetter();
    const char* regId = doc.RegisteredId(index);
    std::string id = regId ? regId : "";
    raceScore* row = FindRow(id.c_str());
    // An unknown id is counted as a finished extra, reported as unregistered, or passed over.
    if (!row) {
        bool extra = false;
        if (!id.empty()) {
            for (SRecord* e : extras)
                if (e->MatchesBoat(id.c_str())) {
                    extra = true;
                    break;
                }
        }
        // A finished extra counts towards the start's accounted total but takes no place, since
        // the position does not advance.
        if (extra) {
            ++st.extras;
        } else if (r.HasValue(rrec::kFleetField)) {
            AddWarning(
                Format("ERROR: Boat %s is not registered, but finished in  position %d", id.c_str(), st.position));
            ShowMessage(
                Format("ERROR: Boat %s is not registered,\nbut finished in Class %c, position %d, Race number %d, "
                       "Start %d",
                       id.c_str(), letter, st.position, st.race, st.start));
        }
        return;
    }
    // The first registered finisher opens the column: places start at 1, the table grows when
    // full, and a header exists even for a file with no START record.
    if (st.position == 0) {
        st.position = 1;
        if (columns >= capacity) GrowTable();
        if (raceHeaders.empty()) {
            raceHeaders.emplace_back();
            m_nextLine.push_back(rrec::kStartFirstWarning);
            m_header = 0;
        }
        // only handicap fleets take their places from a corrected order
        bool handicap = eventType & (kTypePortsmouth | kTypePhrfDistance | kTypeStartDivisions);
        // A handicap fleet with no corrected order at this point gets the error once per column,
        // and its places then follow the recorded order.
        if (handicap && !st.corrected) {
            std::string text =
                Format("ERROR: Fleet %c Handicap Corrected position Record Missing\nRace number %d, Start %d", letter,
                       st.race, st.start);
            AddWarning(text);
            ShowMessage(text);
        }
    }
    // Grow makes sure this column's slot exists before it is read.
    row->Grow(columns + 1);
    RaceResult& prev = row->results[columns];
    // A nonzero place here means the boat was already recorded in this start; the later record
    // replaces the earlier one.
    if (prev.place != 0) {
        AddWarning(Format("ERROR: Boat %s <br />\nRecorded at position %d and again at position %d\n", id.c_str(),
                          prev.place, st.position));
        ShowMessage(
            Format("ERROR: Boat %s in Class %c\nRecorded at position %d and again at position %d\nRace number %d, "
                   "Start %d",
                   id.c_str(), letter, prev.place, st.position, st.race, st.start));
        // the earlier record was counted unless it was a DNC
        if (std::strncmp(prev.code, "DNC", 3) != 0) --entries[columns];
    }

    // The place is the counted position unless an order gives one. Start-division types look in
    // the order of the division named by the last digit of the fleet field; other types with a
    // 0xF0 bit use the corrected order. The found position less 3 is used only when positive:
    // found at 8 gives place 5.
    int place = st.position;
    const char* recorded = r.Get(rrec::kFinishBoat);
    if (eventType == kTypeStartDivisions) {
        std::string fleetField = r.GetStr(rrec::kFleetField);
        char last = fleetField.empty() ? 0 : fleetField.back();
        if (last >= '1' && last <= '9' && st.division[last - '0']) {
            int p = st.division[last - '0']->FindPosition(recorded) - 3;
            if (p > 0) place = p;
        }
    } else if ((eventType & 0xF0) && st.corrected) {
        int p = st.corrected->FindPosition(recorded) - 3;
        if (p > 0) place = p;
    }
    RaceResult result;
    result.SetStatus(place, r.Field(rrec::kFinishStatus));
    // Comment numbers are 1-based positions in the comments list, which start comments share, and
    // the report shows them as superscripts.
    if (r.HasValue(rrec::kFinishComment)) {
        comments.push_back(r.Get(rrec::kFinishComment));
        result.commentNumber = static_cast<int16_t>(comments.size());
    }
    prev = result;

    const char* status = r.Get(rrec::kFinishStatus);
    // A DNC keeps its stored result but counts no entry and takes no place.
    if (std::strncmp(status, "DNC", 3) == 0) return;
    ++entries[columns];
    std::string code = StatusCode(r);
    // Only a result with no status code, or one the code table says holds a place, moves the
    // position on, so later finishers are not pushed down.
    if (code.empty() || codes.HoldsPlace(code.c_str())) ++st.position;
}
