#pragma once
// evtControl: the settings of the event (slot 0) or of one fleet (slots 1 to 26),
// and their block of control lines in the event file.

#include "event/OptionFlags.h"
#include "records/SRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class scoreTab;
class CWendaxDoc;

// Event types (also tested as bits: 16 Portsmouth, 32 PHRF).
enum : int {
    kTypeOneDesign = 0,
    kTypePortsmouth = 16,
    kTypePhrfDistance = 32,
    kTypePhrfTime = 33,
    kTypeStartDivisions = 64,
    kTypeShortSeries = 128,
};

// Fields of a title record: two title lines, the report and file name base, the footer.
enum : int { kTitleLine1 = 0, kTitleLine2 = 1, kTitleBase = 2, kTitleFooter = 3 };

// One scoring row: 0 qualification, 1 series, 2 sub-series, 3 alternate.
struct ScoreEntry {
    uint8_t method = 0;  // low 4 bits the method, high 4 bits flags
    uint8_t param = 0;
    int16_t drops = 0;  // >= 0 scores dropped; < 0 minus the maximum number of races scored
    std::optional<std::string> dropPattern;

    int Method() const { return method & 0x0F; }
    int Flags() const { return method >> 4; }
};

class evtControl {
public:
    evtControl();
    ~evtControl();
    evtControl(const evtControl&) = delete;
    evtControl& operator=(const evtControl&) = delete;

    // Handles one control line of this slot ("fields" is the text after the letter and
    // its ';'); false for a key it does not know. `doc` is the event the slot belongs to
    // (the Score line reads and sets its option flags).
    bool ReadLine(const char* key, const char* fields, CWendaxDoc& doc);
    // Appends the slot's block of lines (Title, Options, Score, ScoreCode, Group, TieBreak, Report).
    void WriteLines(std::string& out, int slot, const CWendaxDoc& doc) const;

    // Empties the slot (all flags clear, numbers 0, no records).
    void Clear();

    uint32_t flags = 0;
    std::unique_ptr<SRecord> title;
    int eventType = 0;
    std::string nameOptions;  // at most 15 characters
    ScoreEntry score[4];
    uint8_t firstRace = 0;  // series race range; 0 = all races
    uint8_t lastRace = 0;
    std::unique_ptr<scoreTab> scoreCodes;
    int tieBreak[3] = {0, 0, 0};
    std::unique_ptr<SRecord> groups;
    std::unique_ptr<SRecord> reportControl;
    int regCount = 0;
    int extraCount = 0;

    // A character of the name options; 0 beyond them.
    char NameOptionAt(NameOption option) const
    {
        const size_t i = static_cast<size_t>(option);
        return i < nameOptions.size() ? nameOptions[i] : '\0';
    }

    // Title fields, kTitleLine1..kTitleFooter ("" when the slot has no title).
    const char* TitleField(int i) const { return title ? title->Get(i) : ""; }
};
