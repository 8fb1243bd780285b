#pragma once
// SRtable: an ordered list of records with a search cursor, a stable multi-key
// sort and an optional mark byte per record. The table does not delete its
// records when destroyed (it may be a view of another table's records);
// RemoveAll deletes them.

#include "records/SRecord.h"

#include <vector>

class SRtable {
public:
    SRtable() = default;
    ~SRtable() = default;
    SRtable(const SRtable&) = delete;
    SRtable& operator=(const SRtable&) = delete;

    int Add(SRecord* record);  // ownership passes to the table (unless it is a view)
    int GetCount() const { return static_cast<int>(m_records.size()); }
    SRecord* GetRecord(int index) const;
    // SRecord::Get (shared buffer) of that record; null when the index is out of range.
    const char* Get(int index, int field, int sub = 0) const;

    void RemoveAll();  // deletes every record
    void Clear()
    {
        m_records.clear();
        m_marks.clear();
        m_hasMarks = false;
    }                          // forgets the records without deleting them
    SRecord* Take(int index);  // removes the record from the table and hands it to the caller
    void Insert(int index, SRecord* record);
    int IndexOf(const SRecord* record) const;

    // Search types: 0 sail, alternate number or boat name; 1 sail or alternate
    // number; 2 key inside the skipper field; 3 key inside the boat name.
    void SetSearch(const char* key, int type);
    int FindNext();
    SRecord* FindNextRecord();
    int Cursor() const { return m_cursor; }

    // The fleet letters (field 2 subfield 1) of every boat matching `key`.
    int CollectFleets(const char* key);
    const SRecord& Fleets() const { return m_fleets; }

    // Sort types 0 to 4 are fixed orders; other values are decoded key codes.
    void Sort(int sortType);

    void ResetMarks();
    void ClearFleetMarks(int fleet);
    int GetMark(int index) const;
    int SetMark(int value, int index);
    bool HasMarks() const { return m_hasMarks; }

    std::vector<SRecord*>::const_iterator begin() const { return m_records.begin(); }
    std::vector<SRecord*>::const_iterator end() const { return m_records.end(); }

private:
    bool Matches(const SRecord* r) const;
    int MarkIndex(int index) const;

    std::vector<SRecord*> m_records;
    std::vector<signed char> m_marks;
    bool m_hasMarks = false;
    SRecord m_fleets;
    std::string m_key;
    int m_type = 0;
    int m_cursor = -1;
};
