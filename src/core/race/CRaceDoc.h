#pragma once
// CRaceDoc: one race file in memory: the title, the check-in lists of the fleets,
// and the ordered race records (registration changes first, then starts, finishes
// and the fleet control records that scoring adds).

#include "platform/Document.h"
#include "records/SRecord.h"

#include <istream>
#include <memory>
#include <string>
#include <vector>

class CWendaxDoc;

class CRaceDoc : public Document {
public:
    // An empty race of `event` (the event whose race status its title and saving update;
    // none when null).
    explicit CRaceDoc(CWendaxDoc* event = nullptr);
    // Race `race` (1 to 99) of `event`: the path is formed from the event's base name and
    // the file is read directly (a missing file gives an empty race).
    CRaceDoc(CWendaxDoc& event, int race);
    ~CRaceDoc() override;

    CWendaxDoc* Event() const { return m_event; }
    void SetEvent(CWendaxDoc* event) { m_event = event; }

    // Opens a race file by path (as the desktop program does): the race number comes
    // from the path's last two characters.
    bool OpenFile(const std::string& path);
    // Removes the file when it exists and holds nothing (a race opened and closed without
    // a record); true when it was removed. Windows call it as they close.
    bool RemoveIfEmpty();
    void Read(std::istream& in, bool archive);
    std::string WriteText();
    // Writes the file at its path safely; clears the modified flag on success.
    bool WriteBack();
    // Save from a window: WriteBack, then the event's CheckRaceFile for this race.
    bool Save();

    void AddRecord(SRecord* record);
    void AddChange(SRecord* record);
    SRecord* NextFleetRecord(int fleet);
    const char* RegisteredId(int index);
    const char* TodaysSkipper(int index);
    SRecord* FindChange(const char* registeredId, int fleet);
    SRecord* GetRecord(int index) const;
    const char* GetRecordField(int index, int field) const;
    const char* GetTitleField(int field) const;
    const char* RegisteredIdInFleet(const char* id, char fleetLetter) const;
    void RemoveRecord(int index);

    int GetCount() const { return static_cast<int>(records.size()); }

    std::unique_ptr<SRecord> title;
    std::unique_ptr<SRecord> checkIn[27];
    int raceNumber = 0;
    int changeCount = 0;
    std::vector<std::unique_ptr<SRecord>> records;
    int cursor = -1;

private:
    void SetRaceText(const char* text);
    bool ControlLine(const char* text);  // false: declined, the line is a record line
    void RecordLine(const char* line);

    CWendaxDoc* m_event = nullptr;   // not owned
    SRecord* m_lastAdded = nullptr;  // the record a "ConTrol;+;" line continues
};
