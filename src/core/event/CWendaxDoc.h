#pragma once
// CWendaxDoc: the event document. It holds everything that is not specific to
// one race: the event's and the fleets' settings, the lists, the registrations and
// the status of the race files. The most recently constructed event document is the
// current event.

#include "event/OptionFlags.h"
#include "event/UpdateHint.h"
#include "event/evtControl.h"
#include "platform/Document.h"
#include "records/SRecord.h"
#include "records/SRtable.h"

#include <ctime>
#include <istream>
#include <string>
#include <string_view>

// One user-defined registration field.
struct UserFieldDef {
    std::string name;
    char kind = ' ';  // 'S' space, 'B' check box, 'R' radio select, 'I' input text, 'N' number; else unused
    int size = 0;
    std::string defaultValue;
    std::string control;

    bool InUse() const { return kind == 'B' || kind == 'I' || kind == 'N' || kind == 'R' || kind == 'S'; }
};

// The status of one race file.
struct RaceStatus {
    uint8_t state = 0;       // 0x1 may be opened for entry; 0x4 the file exists or a status line was read
    uint8_t statusBits = 0;  // warning marks of its fleets
    std::time_t fileTime = 0;
    std::string text;  // the race title
};

enum : int { kRaceOpenable = 0x1, kRaceExists = 0x4 };

// The race title as the race status keeps it: at most as many characters as fit in one
// field of the status line after the status bits and their comma ("255,").
inline std::string RaceStatusText(std::string_view title) { return std::string(title.substr(0, 123)); }

class CWendaxDoc : public Document {
public:
    static constexpr const char* kDefaultOptionFlags = "X.T.TTTTTTT.... FFFFFF..F...";
    static constexpr const char* kDefaultScoreCodes =
        "CMT,Comment,1;###,Comment,1;ARB,Arbitration Penalty,4;BFD,Black Flag DSQ,0;DNC,Did Not Compete,1;"
        "DNE,Disqualification - Not excludable,2;DNF,Did Not Finish,0;DNS,Did Not Start,0;"
        "DSQ,Disqualification - Protest,0;RAF,Retired After Finishing,0;RDG,Redress Given,4;"
        "OCS,On Course Side at the start,0;SCP,20% Scoring Penalty,4;TIE,Finish Position Tie,4;ZPF,Z Flag Penalty,4";

    CWendaxDoc();            // sets the defaults
    ~CWendaxDoc() override;  // deletes what it owns

    // --- the event file ------------------------------------------------------------
    // Reads an event file; a file that cannot be opened gives false (and a message).
    // Problems inside the file are shown through the prompter and reading goes on.
    bool ReadFile(const std::string& path);
    // Reads from a stream (the base name is taken from `path`).
    void Read(std::istream& in, const std::string& path);
    // The whole file text (CR LF lines); sets the base name from `path`.
    std::string WriteText(const std::string& path);
    // Writes the event file safely (temporary file, then rename); on failure shows a
    // message naming the file and returns false, leaving the old file and the modified flag.
    bool SaveFile(const std::string& path);
    // Handles the text after "ConTrol;" of one control line.
    void ControlDispatch(const char* text);
    // Runs every control line of another event file through the dispatch.
    bool CopyControlFrom(const std::string& path);

    // --- the model -----------------------------------------------------------------
    // Slot index 0..26 of a fleet argument (number 0 to 26, '@', 'A'..'Z', 'a'..'z'); -1 otherwise.
    static int SlotIndex(int fleet);
    static char SlotLetter(int slot) { return static_cast<char>('@' + slot); }
    evtControl* Slot(int fleet);
    const evtControl* Slot(int fleet) const;

    // kind 0 the fleet's title; 16 its report groups (else the event's); 96 its report
    // control (else the event's); null otherwise.
    SRecord* GetFleetRecord(int kind, int fleet);

    void ResetRegistrations() { m_regCursor = 0; }
    SRecord* NextActiveRegistration(bool upperCase);
    SRecord* NextFleetRegistration(int fleet);
    SRecord* FindRegistration(const char* key, int fleet);
    void CountRegistration(const char* fleetLetters, int amount);
    SRecord& CollectClubs();
    SRecord& CollectGroups();
    // Rebuilds the letters of the active fleets (at most 32).
    const std::string& RebuildActiveFleets();
    const std::string& ActiveFleets() const { return m_activeFleets; }

    // The race file of race r: base + ".r%02d".
    std::string RaceFilePath(int race) const;
    void CheckRaceFile(int race);
    void CheckRaceFiles();  // race 1 openable, then CheckRaceFile for 1 to 99

    const std::string& BaseName() const { return m_baseName; }
    void SetBaseName(const std::string& base) { m_baseName = base; }
    // The path up to its last '.' (the whole path when it has none).
    static std::string BaseOf(const std::string& path);
    // The folder of the event file ("." when the path has none).
    std::string Folder() const;

    // --- the parts of the document -------------------------------------------------
    evtControl control[27];
    UserFieldDef userFields[5];
    SRecord userDataRest;
    // Reading split lines that were too long: saving asks first.
    bool linesSplit = false;
    int regSortType = 0;
    std::string optionFlags = kDefaultOptionFlags;
    std::string refFileName;
    SRecord fleetLists;
    SRecord fromList;
    SRecord divisionNames;
    SRecord scoreCodes;  // the event's list of status and penalty codes
    SRtable customReports;
    SRtable portsmouth;
    SRtable registrations;
    RaceStatus raceStatus[100];
    SRecord reportPages;   // pages written since the program started
    int reportIndex = -1;  // current page, -1 when the list is empty
    SRecord scratch;
    // PHRF time on time: corrected = elapsed x phrfA / (phrfB + rating); "ConTrol;PHRF;;A;B;"
    double phrfA = 650;
    double phrfB = 550;

    // The character of an option ('.' beyond the string).
    char OptionFlag(EventOption pos) const { return OptionAt(static_cast<int>(pos)); }
    char OptionAt(int pos) const { return pos < static_cast<int>(optionFlags.size()) ? optionFlags[pos] : '.'; }
    void SetOptionFlag(EventOption pos, char c);
    bool ExtendedScoring() const { return OptionFlag(EventOption::ExtendedScoring) != 'F'; }
    // A scoring line of the multi-row form was read: extended scoring stays on after the
    // whole file is read, whatever an Options line later in the file says.
    void ExtendedScoringRead()
    {
        if (!ExtendedScoring()) SetOptionFlag(EventOption::ExtendedScoring, 'T');
        m_extendedScoringRead = true;
    }

private:
    // Begins and ends the reading of the control lines of one file.
    void BeginControlLines();
    void EndControlLines();

    bool m_extendedScoringRead = false;
    int m_userFieldsRead = 0;  // user field definitions read from the UserData lines of this file
    int m_regCursor = 0;
    std::string m_activeFleets;
    std::string m_baseName;
};
