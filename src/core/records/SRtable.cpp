/*
 * Keeps an ordered list of record pointers together with a search cursor, a parallel list of
 * per-record marks and a list of collected fleet letters. RemoveAll deletes every held record,
 * while Take removes one from the list and hands it back to the caller. SetSearch sets the key and
 * match type and rewinds the cursor. FindNext then continues after the cursor. Marks exist only
 * after ResetMarks; Sort discards them, and Take and Insert keep them aligned with the records.
 */
#include "records/SRtable.h"

#include "event/RegField.h"

#include <algorithm>
#include <cctype>
#include <cstring>

int SRtable::Add(SRecord* record)
{
    m_records.push_back(record);
    return GetCount() - 1;
}

SRecord* SRtable::GetRecord(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_records[index];
}

const char* SRtable::Get(int index, int field, int sub) const
{
    SRecord* r = GetRecord(index);
    // Unlike SRecord::Get, this returns null when the index is out of range.
    return r ? r->Get(field, sub) : nullptr;
}

void SRtable::RemoveAll()
{
    for (SRecord* r : m_records) delete r;
    Clear();
}

SRecord* SRtable::Take(int index)
{
    SRecord* r = GetRecord(index);
    if (!r) return nullptr;
    m_records.erase(m_records.begin() + index);
    if (index < static_cast<int>(m_marks.size())) m_marks.erase(m_marks.begin() + index);
    // When the current record is removed, the cursor steps back, so the next FindNext tests the
    // record that moved into its place.
    if (m_cursor >= index) --m_cursor;
    return r;
}

void SRtable::Insert(int index, SRecord* record)
{
    index = std::clamp(index, 0, GetCount());
    m_records.insert(m_records.begin() + index, record);
    // A new record gets mark 0, but only while marks are active.
    if (m_hasMarks && index <= static_cast<int>(m_marks.size())) m_marks.insert(m_marks.begin() + index, 0);
}

int SRtable::IndexOf(const SRecord* record) const
{
    auto it = std::find(m_records.begin(), m_records.end(), record);
    return it == m_records.end() ? -1 : static_cast<int>(it - m_records.begin());
}

void SRtable::SetSearch(const char* key, int type)
{
    m_key = key ? key : "";
    m_type = type;
    // -1 makes the next FindNext start at the first record.
    m_cursor = -1;
}

bool SRtable::Matches(const SRecord* r) const
{
    if (!r) return false;
    switch (m_type) {
    // Type 0 matches sail number, alternate number or boat name, and type 1 matches the boat
    // field's first or second subfield, both ignoring case. Types 2 and 3 are case-sensitive
    // substring searches.
    case 0: return r->MatchesBoat(m_key.c_str());
    case 1: {
        std::string_view boat = RegGet(*r, RegField::Boat);
        return srec::EqualsNoCase(srec::Subfield(boat, 1), m_key) || srec::EqualsNoCase(srec::Subfield(boat, 2), m_key);
    }
    case 2: return std::string_view(RegGet(*r, RegField::People)).find(m_key) != std::string_view::npos;
    case 3: return std::string_view(RegGet(*r, kRegBoatName)).find(m_key) != std::string_view::npos;
    default: return false;
    }
}

int SRtable::FindNext()
{
    for (int i = m_cursor + 1; i < GetCount(); ++i) {
        if (Matches(m_records[i])) {
            m_cursor = i;
            return i;
        }
    }
    // After the last match the cursor rewinds, so the next call starts over from the top.
    m_cursor = -1;
    return -1;
}

SRecord* SRtable::FindNextRecord()
{
    int i = FindNext();
    return i < 0 ? nullptr : m_records[i];
}

int SRtable::CollectFleets(const char* key)
{
    m_fleets.RemoveAll();
    SetSearch(key, 0);
    // Replaces both the fleet list and the search state. Each record matching the key adds its
    // fleet letters, cut to 31 characters, with duplicates kept.
    while (SRecord* r = FindNextRecord()) {
        std::string letters = RegStr(*r, kRegFleetLetters);
        if (letters.size() > 31) letters.resize(31);
        m_fleets.Add(letters);
    }
    return m_fleets.GetCount();
}

namespace {

int CompareKey(const SRecord* a, const SRecord* b, int code)
{
    RegField field;
    switch (code) {
    // Code 1 compares boats numerically; codes 2 to 4 compare their field by bytes.
    case 1: return srec::CompareNumeric(RegGet(*a, RegField::Boat), RegGet(*b, RegField::Boat));
    case 2: field = RegField::Fleet; break;
    case 3: field = RegField::From; break;
    case 4: field = RegField::People; break;
    default: return 0;
    }
    int c = std::strcmp(RegGet(*a, field), RegGet(*b, field));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

struct SortKey {
    int code;
    bool descending;
};

}  // namespace

void SRtable::Sort(int sortType)
{
    m_marks.clear();
    m_hasMarks = false;
    std::vector<SortKey> keys;
    switch (sortType) {
    case 0:
    case 1: keys = {{1, false}, {2, false}}; break;
    case 2: keys = {{2, false}, {1, false}}; break;
    case 3: keys = {{3, false}, {2, false}, {1, false}}; break;
    case 4: keys = {{4, false}, {2, false}, {1, false}}; break;
    default: {
        // Three keys are packed in nibbles from the top: 0x3210 gives keys 3, 2 and 1 ascending,
        // and bit 0x8000, 0x800 or 0x80 makes its key descending. Codes 0 and 5 to 7 compare
        // equal.
        unsigned t = static_cast<unsigned>(sortType);
        keys = {{static_cast<int>((t >> 12) & 7), (t & 0x8000) != 0},
                {static_cast<int>((t >> 8) & 7), (t & 0x800) != 0},
                {static_cast<int>((t >> 4) & 7), (t & 0x80) != 0}};
    }
    }
    // A stable sort with a total preorder gives exactly the order of a stable bubble sort.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const SRecord* a, const SRecord* b) {
        // Null pointers sort before records.
        if (!a || !b) return !a && b;
        for (const SortKey& k : keys) {
            int c = CompareKey(a, b, k.code);
            if (k.descending) c = -c;
            if (c != 0) return c < 0;
        }
        return false;
    });
}

void SRtable::ResetMarks()
{
    m_marks.assign(m_records.size(), 0);
    m_hasMarks = true;
}

void SRtable::ClearFleetMarks(int fleet)
{
    // Without marks this only creates all-zero marks and returns.
    if (!m_hasMarks) {
        ResetMarks();
        return;
    }
    // Values below 32 are treated as fleet numbers: 1 becomes 65, 'A'. Larger values are taken as
    // the letter itself.
    if (fleet < 32) fleet += 64;
    char letter = static_cast<char>(fleet);
    for (int i = 0; i < static_cast<int>(m_marks.size()) && i < GetCount(); ++i) {
        std::string letters = m_records[i] ? RegStr(*m_records[i], kRegFleetLetters) : std::string();
        for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (letters.find(letter) != std::string::npos) m_marks[i] = 0;
    }
}

int SRtable::MarkIndex(int index) const
{
    if (!m_hasMarks) return -1;
    // A negative index means the record at the search cursor.
    if (index < 0) index = m_cursor;
    if (index < 0 || index >= static_cast<int>(m_marks.size()) || index >= GetCount()) return -1;
    return index;
}

int SRtable::GetMark(int index) const
{
    int i = MarkIndex(index);
    return i < 0 ? -1 : m_marks[i];
}

int SRtable::SetMark(int value, int index)
{
    int i = MarkIndex(index);
    if (i < 0) return -1;
    int old = m_marks[i];
    // The value is narrowed to signed char before it is stored; the previous mark is returned.
    m_marks[i] = static_cast<signed char>(value);
    return old;
}
