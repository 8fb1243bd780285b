/*
 * Turns an event's fleets on and off through the flag bits of control slots 1 to 26, one per fleet
 * letter, and through the named fleet lists in doc.fleetLists. GetFleetListInfo reads a list's
 * name, exclusive mark and member letters, and counts the defined members by state. The list
 * button's state and what its click does both come from those counts. Deleting a fleet clears its
 * flags and can strip its letter from every registration.
 */
#include "event/FleetActivation.h"

#include "event/CWendaxDoc.h"
#include "event/RegField.h"

#include <cstdio>

namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= 26; }

// 'A' gives 1 and 'Z' gives 26; lowercase letters and any other character give 0, which is no
// slot.
int SlotOfLetter(char c) { return c >= 'A' && c <= 'Z' ? c - '@' : 0; }

}  // namespace

ButtonState FleetListInfo::State() const
{
    // No counted member shows as mixed, as for a list whose fleets were all deleted.
    if (active == 0 && inactive == 0) return ButtonState::Mixed;
    if (inactive == 0) return ButtonState::On;
    if (active == 0) return ButtonState::Off;
    return ButtonState::Mixed;
}

FleetListInfo GetFleetListInfo(const CWendaxDoc& doc, int list)
{
    FleetListInfo info;
    // Fields 1, 2 and 3 of the list hold its name (cut to 15), an exclusive mark ("T" as the first
    // character) and its member letters.
    if (list < 0 || list >= kMaxFleetLists || !doc.fleetLists.HasValue(list)) return info;
    info.exists = true;
    info.name = doc.fleetLists.GetStr(list, 1).substr(0, 15);
    info.exclusive = doc.fleetLists.GetStr(list, 2).substr(0, 1) == "T";
    for (char c : doc.fleetLists.GetStr(list, 3)) {
        int slot = SlotOfLetter(c);
        if (slot == 0) continue;  // '-' and '=' divide the list for the reports
        info.members += c;
        // A deleted member fleet is left out of the count: activating the list does not
        // bring it back, so counting it would keep the button mixed for good.
        if (!IsFleetDefined(doc, slot)) continue;
        if (IsFleetActive(doc, slot)) ++info.active;
        else ++info.inactive;
    }
    return info;
}

bool IsFleetDefined(const CWendaxDoc& doc, int slot)
{
    return ValidSlot(slot) && (doc.control[slot].flags & kSlotDefined) != 0;
}

bool IsFleetActive(const CWendaxDoc& doc, int slot)
{
    return ValidSlot(slot) && (doc.control[slot].flags & kSlotActive) != 0;
}

// Any flag bit, not just the defined bit, gives the fleet a button.
bool HasFleetButton(const CWendaxDoc& doc, int slot) { return ValidSlot(slot) && doc.control[slot].flags != 0; }

void SetFleetActive(CWendaxDoc& doc, int slot, bool active)
{
    if (!ValidSlot(slot)) return;
    if (active) doc.control[slot].flags |= kSlotActive;
    else doc.control[slot].flags &= ~static_cast<uint32_t>(kSlotActive);
}

void ClickFleetButton(CWendaxDoc& doc, int slot) { SetFleetActive(doc, slot, !IsFleetActive(doc, slot)); }

void ClickListButton(CWendaxDoc& doc, int list)
{
    FleetListInfo info = GetFleetListInfo(doc, list);
    if (!info.exists) return;
    // An all-on list is turned off; a mixed or all-off list is turned on.
    if (info.State() == ButtonState::On) DeactivateList(doc, list);
    else ActivateList(doc, list);
}

void ActivateList(CWendaxDoc& doc, int list)
{
    FleetListInfo info = GetFleetListInfo(doc, list);
    if (!info.exists) return;
    // An exclusive list first turns every fleet off, so only its members end up active.
    if (info.exclusive)
        for (int slot = 1; slot <= 26; ++slot) SetFleetActive(doc, slot, false);
    // A member that is no longer defined (its fleet was deleted) is not brought back.
    for (char c : info.members)
        if (IsFleetDefined(doc, SlotOfLetter(c))) SetFleetActive(doc, SlotOfLetter(c), true);
}

void DeactivateList(CWendaxDoc& doc, int list)
{
    FleetListInfo info = GetFleetListInfo(doc, list);
    // An unknown list has no members and changes nothing; members that are no longer defined are
    // cleared too.
    for (char c : info.members) SetFleetActive(doc, SlotOfLetter(c), false);
}

void SetAllActive(CWendaxDoc& doc)
{
    for (int slot = 1; slot <= 26; ++slot)
        if (IsFleetDefined(doc, slot)) SetFleetActive(doc, slot, true);
}

void OnlyThisActive(CWendaxDoc& doc, int slot)
{
    if (!IsFleetDefined(doc, slot)) return;
    // Every other slot, defined or not, is turned off.
    for (int s = 1; s <= 26; ++s) SetFleetActive(doc, s, s == slot);
}

void DefineFleet(CWendaxDoc& doc, int slot)
{
    // A newly defined fleet starts active.
    if (ValidSlot(slot)) doc.control[slot].flags |= kSlotDefined | kSlotActive;
}

std::string DeleteFleetQuestion(const CWendaxDoc& doc, int slot)
{
    const evtControl& c = doc.control[slot];
    char buf[512];
    std::snprintf(buf, sizeof buf, "Are you SURE you want to delete Class %c => %s\n%s\n%s",
                  CWendaxDoc::SlotLetter(slot), c.TitleField(kTitleBase), c.TitleField(kTitleLine1),
                  c.TitleField(kTitleLine2));
    return buf;
}

std::string DeleteBoatsQuestion(const CWendaxDoc& doc, int slot)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "Class %c has %d Registered boats\nDo you also want to delete them?",
                  CWendaxDoc::SlotLetter(slot), doc.control[slot].regCount);
    return buf;
}

bool FleetHasBoats(const CWendaxDoc& doc, int slot)
{
    return ValidSlot(slot) && doc.control[slot].regCount + doc.control[slot].extraCount > 0;
}

void DeleteFleet(CWendaxDoc& doc, int slot, bool removeBoats)
{
    if (!ValidSlot(slot)) return;
    evtControl& c = doc.control[slot];
    // Other flag bits stay, so HasFleetButton can still be true for the deleted slot.
    c.flags &= ~static_cast<uint32_t>(kSlotDefined | kSlotActive);
    if (removeBoats) {
        const char upper = CWendaxDoc::SlotLetter(slot);
        // 'A' plus 32 is 'a', so both cases of the letter are removed from each boat's letters.
        const char lower = static_cast<char>(upper + 32);
        for (SRecord* r : doc.registrations) {
            std::string letters = RegStr(*r, kRegFleetLetters);
            std::string kept;
            for (char ch : letters)
                if (ch != upper && ch != lower) kept += ch;
            // Only records whose letters changed are rewritten. A boat left with no letters stays
            // in the list, but WriteText does not save it.
            if (kept != letters) RegSet(*r, kRegFleetLetters, kept);
        }
        c.regCount = 0;
        c.extraCount = 0;
        c.flags &= ~static_cast<uint32_t>(kSlotHasBoats);  // no boat is left in the fleet
    }
    doc.SetModified(true);
}
