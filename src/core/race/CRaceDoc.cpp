/*
 * Holds one race file as parsed records and writes it back. Reading sorts lines three ways:
 * ConTrol lines give the title (whose first field becomes the event's race status text), per-fleet
 * check-in lists or continuations of the last record; CHANGE lines go into a block at the front of
 * records, counted by changeCount; everything else is appended. The registered id and skipper
 * lookups search only that change block, and NextFleetRecord walks records with the shared cursor.
 * WriteText emits the same line forms, and WriteBack saves them atomically.
 */
#include "race/CRaceDoc.h"

#include "event/CWendaxDoc.h"
#include "event/LineReader.h"
#include "platform/Prompter.h"
#include "platform/SafeFile.h"
#include "race/RaceRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fleet of a record matches a CHANGE record's fleet: either is empty, or they
// are equal ignoring case.
bool FleetMatches(const SRecord& change, const char* fleet)
{
    const char* cf = change.Get(rrec::kFleetField);
    return !*cf || !*fleet || srec::EqualsNoCase(cf, fleet);
}

}  // namespace

CRaceDoc::CRaceDoc(CWendaxDoc* event) : m_event(event) {}

CRaceDoc::CRaceDoc(CWendaxDoc& event, int race) : m_event(&event)
{
    // Out-of-range numbers leave an empty race with no number and no path.
    if (race < 1 || race > 99) return;
    raceNumber = race;
    if (event.BaseName().empty()) return;
    SetPathName(event.RaceFilePath(race));
    std::ifstream in(PathName(), std::ios::binary);
    if (in.is_open() && FileExists(PathName())) Read(in, false);
}

CRaceDoc::~CRaceDoc() = default;

bool CRaceDoc::RemoveIfEmpty()
{
    const std::string& path = PathName();
    if (path.empty()) return false;
    struct stat st {};
    // Only a regular file of size 0 is unlinked; a failing stat, a directory or any content
    // returns false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 && ::unlink(path.c_str()) == 0;
}

// Sets the event's race status text of this race.
void CRaceDoc::SetRaceText(const char* text)
{
    if (m_event && raceNumber >= 1 && raceNumber <= 99) m_event->raceStatus[raceNumber].text = text ? text : "";
}

bool CRaceDoc::OpenFile(const std::string& path)
{
    SetPathName(path);
    // The last two characters are parsed as the race number; a shorter path gives 0.
    raceNumber = path.size() >= 2 ? srec::AtoI(path.substr(path.size() - 2).c_str()) : 0;
    std::ifstream in;
    if (FileExists(path)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        ShowError("Unable to open the race file " + path);
        return false;
    }
    Read(in, true);
    return true;
}

void CRaceDoc::Read(std::istream& in, bool archive)
{
    // The framework's archive reads 512 bytes a line and warns; the direct reading
    // takes 511 characters at a time and reads the rest as a further line.
    LineReader reader(in, archive ? 512 : 511, archive);
    std::string line;
    m_lastAdded = nullptr;
    while (reader.Next(line)) {
        const char* text = line.c_str();
        if (text[0] == 0 || text[0] == '#') continue;
        // When ControlLine declines, the whole line, prefix included, is stored as an ordinary
        // record.
        if (StartsWithNoCase(text, "ConTrol;") && ControlLine(text + 8)) continue;
        RecordLine(text);
    }
}

bool CRaceDoc::ControlLine(const char* text)
{
    if (text[0] == '+' && text[1] == ';') {
        // A continuation before any record continues nothing: the line is kept as a record.
        if (!m_lastAdded) return false;
        m_lastAdded->Parse(text + 2, true);
        return true;
    }
    int fleet;
    char fleetChar;
    auto r = std::make_unique<SRecord>();
    if (text[0] == ';') {
        fleet = 0;
        fleetChar = '@';
        r->Parse(text + 1);
    } else {
        fleetChar = text[0];
        // The fleet letter maps to its index by subtracting 64: '@' is 0, 'A' 1, 'Z' 26.
        fleet = static_cast<unsigned char>(fleetChar) - 64;
        r->Parse(text[0] && text[1] ? text + 2 : "");
    }
    if (r->Equals("Title", 0)) {
        r->Remove(0);
        SetRaceText(r->Get(0));
        title = std::move(r);
        return true;
    }
    if (r->Equals("CheckIn", 0)) {
        // Only '@' and A to Z pass, which keeps the index inside checkIn's 27 slots.
        if (fleetChar != '@' && !(fleetChar >= 'A' && fleetChar <= 'Z')) return false;
        std::unique_ptr<SRecord>& list = checkIn[fleet];
        if (list) {
            // A repeated CheckIn line for a fleet appends its names after the first line's,
            // skipping the CheckIn word in field 0.
            for (int i = 1; i < r->GetCount(); ++i) list->Add(r->Field(i));
        } else {
            r->Remove(0);
            list = std::move(r);
        }
        return true;
    }
    // Any other control line is accepted only without a fleet, and then replaces the title with
    // its first field kept.
    if (fleet != 0) return false;
    SetRaceText(r->Get(0));
    title = std::move(r);
    return true;
}

void CRaceDoc::RecordLine(const char* line)
{
    auto* r = new SRecord(line);
    if (r->GetCount() == 0) {
        delete r;
        return;
    }
    if (StartsWithNoCase(line, "CHANGE;")) AddChange(r);
    else AddRecord(r);
    // Remembered so a following ConTrol;+; line continues this record.
    m_lastAdded = r;
}

std::string CRaceDoc::WriteText()
{
    std::string out;
    if (title) {
        SetRaceText(title->Get(0));
        out += "ConTrol;;Title;";
        title->Join(out);
        out += "\r\n";
    }
    for (int f = 0; f <= 26; ++f) {
        if (!checkIn[f]) continue;
        std::string prefix = "ConTrol;";
        prefix += static_cast<char>('@' + f);
        prefix += ";CheckIn;";
        AppendChunkedLines(out, prefix, *checkIn[f]);
    }
    for (const auto& r : records) {
        if (!r || r->GetCount() == 0) continue;
        std::string line;
        // The count returned is taken as the fields written; the rest go on ConTrol;+; lines,
        // which Read appends back to this record.
        int done = JoinLine(*r, line, 0, 200);
        out += line + "\r\n";
        while (done > 0 && done < r->GetCount()) {
            line = "ConTrol;+;";
            int n = r->Join(line, done, 200);
            // A zero count would repeat forever, so it ends the record.
            if (n <= 0) break;
            done += n;
            out += line + "\r\n";
        }
    }
    return out;
}

bool CRaceDoc::WriteBack()
{
    if (PathName().empty()) return false;
    std::string error;
    if (!WriteFileAtomically(PathName(), WriteText(), &error)) {
        ShowError(error);
        return false;
    }
    SetModified(false);
    return true;
}

bool CRaceDoc::Save()
{
    if (!WriteBack()) return false;
    if (m_event) m_event->CheckRaceFile(raceNumber);
    return true;
}

void CRaceDoc::AddRecord(SRecord* record)
{
    if (record) records.emplace_back(record);
}

void CRaceDoc::AddChange(SRecord* record)
{
    if (!record) return;
    // changeCount is clamped to 0..GetCount() so the insert position is valid; the new CHANGE goes
    // after earlier ones, keeping file order.
    if (changeCount < 0 || changeCount > GetCount()) changeCount = GetCount();
    records.insert(records.begin() + changeCount, std::unique_ptr<SRecord>(record));
    ++changeCount;
}

void CRaceDoc::RemoveRecord(int index)
{
    if (index < 0 || index >= GetCount()) return;
    // Forgets the record before it is freed, so a later continuation line cannot reach it.
    if (records[index].get() == m_lastAdded) m_lastAdded = nullptr;
    records.erase(records.begin() + index);
    if (index < changeCount) --changeCount;
}

SRecord* CRaceDoc::NextFleetRecord(int fleet)
{
    // Fleet numbers below 32 become letters, 0 being '@' and 1 'A'; letters pass as given.
    if (fleet < 32) fleet += 64;
    for (int i = cursor < 0 ? 0 : cursor; i < GetCount(); ++i) {
        const SRecord* r = records[i].get();
        if (r && std::strchr(r->Get(rrec::kFleetField), fleet) && fleet != 0) {
            cursor = i + 1;
            return records[i].get();
        }
    }
    // With no match the cursor sits at the end, so later calls return null until cursor is reset.
    cursor = GetCount();
    return nullptr;
}

const char* CRaceDoc::RegisteredId(int index)
{
    // -1 means the record last returned by NextFleetRecord.
    if (index == -1) index = cursor - 1;
    const SRecord* r = GetRecord(index);
    if (!r) return nullptr;
    if (IsChange(*r)) return r->Get(rrec::kChangeRegisteredId);
    const char* id = r->Get(rrec::kFinishBoat);
    const char* fleet = r->Get(rrec::kFleetField);
    // Only the CHANGE block is searched: a change whose today's sail is this boat gives the
    // registered id; otherwise the boat's own id is returned.
    for (int i = 0; i < changeCount && i < GetCount(); ++i) {
        const SRecord& c = *records[i];
        if (std::strcmp(c.Get(rrec::kChangeSail), id) == 0 && FleetMatches(c, fleet))
            return c.Get(rrec::kChangeRegisteredId);
    }
    return id;
}

const char* CRaceDoc::TodaysSkipper(int index)
{
    if (index == -1) index = cursor - 1;
    const SRecord* r = GetRecord(index);
    if (!r) return nullptr;
    if (IsChange(*r)) return r->Field(rrec::kChangeSkipper);
    const char* id = r->Get(rrec::kFinishBoat);
    const char* fleet = r->Get(rrec::kFleetField);
    for (int i = 0; i < changeCount && i < GetCount(); ++i) {
        const SRecord& c = *records[i];
        // Here a change also matches by registered id; null when no change names the boat.
        if ((std::strcmp(c.Get(rrec::kChangeSail), id) == 0 ||
             std::strcmp(c.Get(rrec::kChangeRegisteredId), id) == 0) &&
            FleetMatches(c, fleet))
            return c.Field(rrec::kChangeSkipper);
    }
    return nullptr;
}

SRecord* CRaceDoc::FindChange(const char* registeredId, int fleet)
{
    if (fleet >= 1 && fleet <= 31) fleet += 64;
    const char* id = registeredId ? registeredId : "";
    for (int i = 0; i < changeCount && i < GetCount(); ++i) {
        SRecord* c = records[i].get();
        if (std::strcmp(c->Get(rrec::kChangeRegisteredId), id) != 0) continue;
        // Fleet 0 accepts the first change with the id in any fleet; otherwise the change's fleet
        // field must start with that letter.
        if (fleet == 0 || c->Get(rrec::kFleetField)[0] == static_cast<char>(fleet)) return c;
    }
    return nullptr;
}

SRecord* CRaceDoc::GetRecord(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    return records[index].get();
}

const char* CRaceDoc::GetRecordField(int index, int field) const
{
    const SRecord* r = GetRecord(index);
    return r ? r->Get(field) : nullptr;
}

const char* CRaceDoc::GetTitleField(int field) const { return title ? title->Field(field) : ""; }

const char* CRaceDoc::RegisteredIdInFleet(const char* id, char fleetLetter) const
{
    const char* key = id ? id : "";
    for (int i = 0; i < changeCount && i < GetCount(); ++i) {
        const SRecord& c = *records[i];
        const char* cf = c.Get(rrec::kFleetField);
        // A change without a fleet matches every letter; a zero fleetLetter matches only such
        // changes.
        if ((!*cf || (fleetLetter && std::strchr(cf, fleetLetter))) && std::strcmp(c.Get(rrec::kChangeSail), key) == 0)
            return c.Get(rrec::kChangeRegisteredId);
    }
    return id;
}
