#pragma once
// The registration editor's data: which pages it shows for an event, what its boxes
// hold for one registration (Load), the checks on OK (Validate) and how the boxes go
// back into the registration (Save). The editor never adds, removes or counts the
// registration; its callers do.
//
//     BoatRegPages pages = ChooseBoatRegPages(doc);
//     BoatRegState s = LoadBoatReg(doc, pages, *reg);
//     ... the user edits s ...
//     if (!ShowRefusal(ValidateBoatReg(doc, pages, s, reg))) SaveBoatReg(pages, s, *reg);

#include "platform/DialogCheck.h"
#include "scoring/HandicapData.h"

#include <string>
#include <vector>

class CWendaxDoc;
class SRecord;
class RegistrationIndex;

// The pages of the sheet for the event as it is now.
struct BoatRegPages {
    bool contact = false;      // Contact Information
    bool handicap = false;     // Handicap & Rating
    bool userDefined = false;  // User Defined
    int typeFlags = 0;         // the event's type OR-ed with every active fleet's own type
    std::string userTabName;   // the User Defined page's tab text
};

BoatRegPages ChooseBoatRegPages(const CWendaxDoc& doc);

// The boxes of the sheet. Multi-line texts use CR LF line ends.
struct BoatRegState {
    // The box a check puts the focus on.
    enum Field : int {
        kSailNum,
        kFleets,
        kBoatName,
        kGroup,
        kSkipper,
        kFrom,
        kDivision,
        kPhrf,
        kNapy,
    };

    std::string title;
    // Boat Registration
    std::string sailNum;
    std::string fleets;  // upper case letters, without the division digit
    bool extra = false;  // Extra Registration
    std::string boatName;
    std::string group;
    std::string skipper;
    std::string from;
    std::string division;  // one digit or empty
    // Contact Information
    std::string address;
    std::string eMail;
    std::string phone;
    std::string comment;
    // Handicap & Rating
    HandicapData handicap;
    // User Defined: the five values (flag strings for check boxes and radio buttons)
    std::string user[5];

    bool operator==(const BoatRegState& o) const;
};

// The state of a new sheet: empty boxes, each used user field at its default value.
BoatRegState NewBoatReg(const CWendaxDoc& doc);
// A new sheet loaded from `reg` (title included).
BoatRegState LoadBoatReg(CWendaxDoc& doc, const BoatRegPages& pages, const SRecord& reg);
// Loads `reg` into a sheet that is already open: user values that `reg` does not
// give keep what the sheet holds.
void LoadBoatRegInto(BoatRegState& state, CWendaxDoc& doc, const BoatRegPages& pages, const SRecord& reg);

// The checks on OK, in the order of the pages. `loadedFrom` is the registration the
// sheet was loaded from (only compared). The duplicate check searches `index` when
// given, else the event's registration table. Warnings (a sail number registered in
// another fleet) go into `warnings` when given; otherwise they are shown at once
// through the prompter, with the warning beep.
DialogCheck ValidateBoatReg(const CWendaxDoc& doc, const BoatRegPages& pages, const BoatRegState& state,
                            const SRecord* loadedFrom, const RegistrationIndex* index = nullptr,
                            std::vector<std::string>* warnings = nullptr);

// Writes the sheet into `reg`; pages the sheet does not have leave their fields alone.
void SaveBoatReg(const BoatRegPages& pages, const BoatRegState& state, SRecord& reg);

// The text typed into the sail number box when it loses the focus: a whole pasted
// record (longer than 9 characters, holding ';') loads the sheet from it and gives
// true; any other text is turned to upper case and gives false.
bool SailNumberLeft(BoatRegState& state, CWendaxDoc& doc, const BoatRegPages& pages);

// Handicap & Rating: a changed Portsmouth code takes class name and numbers from the
// event's Portsmouth table when it has the code (true).
bool PortsmouthCodeChanged(BoatRegState& state, CWendaxDoc& doc);
// Handicap & Rating: a changed number no longer comes from the table.
void PortsmouthNumberChanged(BoatRegState& state);
// Save as Reference: puts code, class name and numbers into the event's table.
bool SaveHandicapAsReference(BoatRegState& state, CWendaxDoc& doc);

// The report groups the Rpt. Group list offers for the fleet letters (the first
// letter's own groups, else the event's), one entry per group name.
std::vector<std::string> ReportGroupsFor(CWendaxDoc& doc, const std::string& fleets);

// The title of the sheet for `reg`.
std::string BoatRegTitle(const SRecord& reg);

// Contact texts: "<br>" and pairs of character 6 to CR LF, and back.
std::string ContactTextToLines(const std::string& stored);
std::string ContactLinesToText(const std::string& lines);
