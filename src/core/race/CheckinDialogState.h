#pragma once
// The fleet check-in dialog ("Fleet Checkin") as data: one fleet's boats as a list of
// check boxes, where a boat may be followed by its alternate number ("= ") and today's
// sail of a change ("# "); the lines of a boat are checked and unchecked together.

#include "platform/DialogCheck.h"

#include <string>
#include <vector>

class CRaceDoc;
class CWendaxDoc;
class SRecord;

enum CheckinField { kCheckinList, kCheckinUnknown };

struct CheckinItem {
    std::string text;
    // 0 a boat alone (or an added unknown boat); 1 a boat with one further line; 2 with
    // two; 4 the first further line of a kind-1 boat; 5 and 8 the two further lines of a
    // kind-2 boat.
    int kind = 0;
    bool checked = false;
    bool operator==(const CheckinItem&) const = default;
};

struct CheckinDialogState {
    char fleet = 'A';
    std::string fleetTitle;
    bool showNames = false;  // items read "sail = boat name"
    std::vector<CheckinItem> items;
    std::string unknown;  // the "Add Unknown" box

    // The items of fleet 1 to 26 from the event's registrations and the race's changes,
    // checked from the race's check-in list of the fleet.
    static CheckinDialogState Load(CWendaxDoc& event, const CRaceDoc& race, int fleet);
    // The first and one-past-last item of the group of item i.
    static std::pair<int, int> Group(const CheckinDialogState& s, int i);
    // Checks or unchecks item i with its whole group.
    static void SetChecked(CheckinDialogState& s, int i, bool checked);
    // "Add Unknown": the box's text as a checked boat; refused when the box is empty.
    static DialogCheck AddUnknown(CheckinDialogState& s);
    // The count beside "Boats Checked In": checked boats (kinds 0 to 2).
    static int Count(const CheckinDialogState& s);
    // OK: the checked boats' ids, each cut before " = ".
    static SRecord CheckedIds(const CheckinDialogState& s);
};
