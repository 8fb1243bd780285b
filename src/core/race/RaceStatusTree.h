#pragma once
// The tree of the race status display: per fleet of the event, its node and the children
// that show the check-in list, every start with its finishes and the control records, each
// with its warning mark. Built as plain rows; the window only shows them.

#include <cstdint>
#include <string>
#include <vector>

class CRaceDoc;
class CWendaxDoc;

// Kinds of tree items and list rows (bits 16-23 of their data).
enum StatusKind : int {
    kStatFleet = 0,           // fleet node; in the list a separator or "Race Information"
    kStatCheckin = 1,         // the check-in list
    kStatStartMissing = 2,    // a start record is missing
    kStatStart = 3,           // a start
    kStatFinishes = 4,        // the finishes of a start; in the list one finish
    kStatControlMissing = 5,  // a control record is missing
    kStatControl = 6,         // a control record
    kStatUnrecorded = 8,      // list only: a registered boat without a record in the start
};

// Warning marks, OR-ed upward from the children to the fleet and the race.
enum : int {
    kMarkCheckinCount = 1,  // a start's entries differ from the check-in count
    kMarkMissing = 2,       // a required record is missing
    kMarkFinishCount = 4,   // a start's entries differ from its counted finishes
    kMarkInactive = 8,      // the fleet is not active
};

// Item data: fleet in bits 24-31, kind in bits 16-23, a record position in bits 0-15.
constexpr uint32_t StatusData(int fleet, int kind, int position)
{
    return (static_cast<uint32_t>(fleet) << 24) | (static_cast<uint32_t>(kind & 0xFF) << 16) |
           static_cast<uint32_t>(position & 0xFFFF);
}
constexpr int StatusFleet(uint32_t data) { return static_cast<int>(data >> 24); }
constexpr int StatusKindOf(uint32_t data) { return static_cast<int>((data >> 16) & 0xFF); }
constexpr int StatusPosition(uint32_t data) { return static_cast<int>(data & 0xFFFF); }

struct StatusTreeItem {
    std::string text;
    int icon = 0;  // the item's mark, 0 to 15
    uint32_t data = 0;

    bool operator==(const StatusTreeItem&) const = default;
};

struct StatusFleetNode {
    int fleet = 0;  // 1 to 26; 0 when the fleet has no node
    StatusTreeItem item;
    std::vector<StatusTreeItem> children;
    int mark = 0;
};

// Moves of First / Previous / Next / Last over the active fleets.
enum class FleetStep { First, Previous, Next, Last };

class RaceStatusTree {
public:
    // The children of fleet `fleet` and its mark (the fleet node's icon).
    static std::vector<StatusTreeItem> BuildChildren(CRaceDoc& race, const CWendaxDoc& event, int fleet, int* mark);

    // Builds (or rebuilds) every fleet of the event whose slot is in use and stores the
    // race's status bits in the event (marking it modified when they change).
    void Build(CRaceDoc& race, CWendaxDoc& event);
    // Rebuilds the children of one fleet that has a node (after an edit); true when it has one.
    bool RebuildFleet(CRaceDoc& race, const CWendaxDoc& event, int fleet);
    // The OR of the fleets' last marks.
    int StatusBits() const;
    // Stores StatusBits() in the event's status entry of the race; true when it changed.
    bool StoreStatusBits(CRaceDoc& race, CWendaxDoc& event) const;

    // The node of a fleet (fleet 0 when it has none).
    const StatusFleetNode& Node(int fleet) const { return m_nodes[fleet < 1 || fleet > 26 ? 0 : fleet]; }
    // The fleets that have nodes, in order.
    std::vector<int> Fleets() const;

    // The active fleet that First / Previous / Next / Last selects from fleet `from`; 0 when none.
    static int StepFleet(const CWendaxDoc& event, int from, FleetStep step);
    // The first active fleet, 0 when none.
    static int FirstActive(const CWendaxDoc& event) { return StepFleet(event, 0, FleetStep::First); }

private:
    StatusFleetNode m_nodes[27];
};
