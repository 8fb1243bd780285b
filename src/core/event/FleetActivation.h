#pragma once
// What the event window's fleet and fleet-list buttons and its fleet commands do to
// the event: which fleets are active, the state a list button shows, defining and
// deleting fleets.

#include <string>

class CWendaxDoc;

// The state of a three-state button.
enum class ButtonState { Off = 0, On = 1, Mixed = 2 };

// One fleet list as its button shows it.
struct FleetListInfo {
    bool exists = false;     // the list field has a value
    std::string name;        // subfield 1, at most 15 characters
    std::string members;     // the letters 'A'..'Z' of subfield 3
    bool exclusive = false;  // flag character 'T': activating it deactivates every other fleet
    int active = 0;          // defined members whose fleet is active
    int inactive = 0;        // defined members whose fleet is not active

    bool Enabled() const { return active + inactive > 0; }
    // On when all defined members are active, off when none is, mixed when some are (or there are none).
    ButtonState State() const;
};

constexpr int kMaxFleetLists = 8;

// The fleet list at `list` (0 to 7) of the event.
FleetListInfo GetFleetListInfo(const CWendaxDoc& doc, int list);

bool IsFleetDefined(const CWendaxDoc& doc, int slot);
bool IsFleetActive(const CWendaxDoc& doc, int slot);
// A fleet button is drawn for every slot 1 to 26 whose flags are not all zero.
bool HasFleetButton(const CWendaxDoc& doc, int slot);
void SetFleetActive(CWendaxDoc& doc, int slot, bool active);

// A click on a fleet button: an active fleet is deactivated, any other activated.
void ClickFleetButton(CWendaxDoc& doc, int slot);
// A click on a list button: when it was on its members are deactivated, else the list is activated.
void ClickListButton(CWendaxDoc& doc, int list);
// "Activate": an exclusive list first deactivates every fleet; then its defined members become active.
void ActivateList(CWendaxDoc& doc, int list);
// "Deactivate": every member fleet of the list is deactivated.
void DeactivateList(CWendaxDoc& doc, int list);
// "Set All Active": every defined fleet becomes active.
void SetAllActive(CWendaxDoc& doc);
// "Only this Active": the fleet becomes the only active one.
void OnlyThisActive(CWendaxDoc& doc, int slot);

// A new fleet is defined and active.
void DefineFleet(CWendaxDoc& doc, int slot);
// The first question of Delete Fleet.
std::string DeleteFleetQuestion(const CWendaxDoc& doc, int slot);
// The second question, asked when the fleet has registered or extra boats.
std::string DeleteBoatsQuestion(const CWendaxDoc& doc, int slot);
bool FleetHasBoats(const CWendaxDoc& doc, int slot);
// Clears the fleet's defined and active flags (its settings stay). With `removeBoats`
// the fleet's letter, in upper and lower case, leaves the fleet letters of every boat
// and its counts become 0. Marks the event modified.
void DeleteFleet(CWendaxDoc& doc, int slot, bool removeBoats);
