#pragma once
// The list of the race status display: the records of one fleet or of one start, with
// boats that are not registered or recorded twice flagged, and the fleet's boats that have
// no record in the start. Built as plain rows; the window only shows them.

#include "race/RaceStatusTree.h"

#include <cstdint>
#include <string>
#include <vector>

class CRaceDoc;
class CWendaxDoc;
class SRecord;

// Icons of the list rows.
enum : int {
    kListNoRecord = 0,  // a registered boat without a record (+1: checked in)
    kListRecorded = 2,  // a recorded boat (+1: checked in)
    kListProblem = 4,   // an unknown or twice-recorded boat (+1: checked in)
    kListRaceInfo = 7,
    kListStart = 8,
    kListSeparator = 9,
};

struct StatusListRow {
    std::string text;  // "Sail #"
    int icon = 0;
    uint32_t data = 0;
    std::string checkedIn;  // "Ck"
    std::string pos;        // "Pos"
    std::string idStat;     // "Id / Stat"
    std::string comment;    // "Comment"
};

// What a double-click on a tree item or a list row does.
enum class StatusAction {
    None,          // not a row of the shown fleet: nothing happens
    NotAvailable,  // "Double Click Edit Record NOT Available"
    Checkin,       // the fleet's check-in dialog
    EditStart,     // the start record dialog on `record`
    EditFinish,    // the boat finish dialog on `record`
    Added,         // a finish for a missing boat was added at `record`
};

struct StatusActivation {
    StatusAction action = StatusAction::None;
    int fleet = 0;
    int record = -1;  // index of the record in the race
};

inline constexpr const char* kEditNotAvailable = "Double Click Edit Record NOT Available";

class RaceStatusList {
public:
    // The list column captions, left to right.
    static const char* const kColumns[5];

    // Fills the list for `fleet` (0: race information) and the record position `position`
    // (0: every record of the fleet; else the start whose record stands at position - 1).
    const std::vector<StatusListRow>& Fill(CRaceDoc& race, CWendaxDoc& event, int fleet, int position);
    const std::vector<StatusListRow>& Rows() const { return m_rows; }
    int ShownFleet() const { return m_fleet; }
    int ShownPosition() const { return m_position; }
    // Index of the start after the shown one, 0 when none.
    int StopPosition() const { return m_stop; }

    // A double-click on the row with `data`: adds a finish for an unrecorded boat (marking
    // the race modified), else tells which dialog to open.
    StatusActivation Activate(CRaceDoc& race, uint32_t data);
    // A double-click on a tree item.
    static StatusActivation ActivateTree(uint32_t data);

private:
    void CollectRegistrations(CWendaxDoc& event, int fleet);
    int FindRegistration(const char* key) const;
    void AddFinishRow(CRaceDoc& race, const SRecord& r, int fleet, int& n);

    std::vector<StatusListRow> m_rows;
    std::vector<const SRecord*> m_regs;  // the fleet's registrations, not owned
    std::vector<std::string> m_sails;    // their sail numbers
    std::vector<int> m_marks;            // finish position of each registration in the start, 0 none
    const SRecord* m_checkIn = nullptr;
    int m_fleet = -1;
    int m_position = 0;
    int m_stop = 0;
};
