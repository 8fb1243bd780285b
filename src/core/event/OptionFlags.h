#pragma once
// Named positions of the event's option flag string, of a fleet's name options and of a
// report option string, and the flags of a settings slot (`evtControl`).
//
// Option characters: 'T' on, 'B' on with the second option of its row, 'F' off, '.' never set.

#include <cstdint>

// Positions in the event's option flag string (`CWendaxDoc::OptionFlag`).
enum class EventOption : int {
    FinishTime = 2,           // "Finish Time"; 'B' a finish needs a time
    RaceCheckin = 3,          // "Race Check-in": the check-in record is required
    RegUserDef1 = 4,          // "Reg User Def 1"
    RegBoatName = 5,          // "Reg Boat Name"
    RegReportGroup = 6,       // "Reg Report Group"
    RegFromClub = 7,          // "Reg From Club"
    RegContactTab = 8,        // "Reg Contact Tab" (with 9 and 10: the Contact page)
    RegContact9 = 9,          // "fld9"
    RegContact10 = 10,        // "fld10"
    RaceProperties = 11,      // "Race Properties": the properties record is required
    RaceStartRecord = 12,     // "Race Start Record": start records are required
    ExtendedScoring = 16,     // "Extended Scoring": four scoring rows
    CustomScoreCode = 17,     // "Custom Score Code"; 'B' with "Fleet Codes"
    CustomTieBreak = 18,      // "Custom Tie Break"
    FromValidationList = 19,  // "From Validation List"
    ReportGroups = 20,        // "Report Groups"; 'B' with "Fleet Groups"
    UserDefinedData = 21,     // "User Defined Data"
    DivisionNames = 22,       // "Start Division Names"
    RaceStatusColor = 24,     // "Race Status Color"
};
// Positions 0..kEventOptionRoom-1 can be set.
inline constexpr int kEventOptionRoom = 31;

// Positions in a fleet's name options (`evtControl::nameOptions`).
enum class NameOption : int {
    Extras = 0,    // 'T' extra registrations allowed, 'B' allowed and scored, 'F' not allowed
    TopLines = 1,  // '1'..'9': lines of a top-# report
};

// Positions in a report option string (`reportOptions`).
enum class ReportOption : int {
    RType = 0,         // the kind's letter; lower case: series registered / qualifier only
    Format = 1,        // '0'..'3' (the layout; its meaning depends on the kind)
    FinishTime = 2,    // finish time column
    EntryCounts = 3,   // entry count row (series), start line (check-in)
    UserDefined = 4,   // first user-defined field; skipper on check-in sheets
    BoatName = 5,      // boat name
    Group = 6,         // report group column
    FromClub = 7,      // from / club
    HomeAddress = 8,   // address
    PhoneNumber = 9,   // phone
    EMail = 10,        // e-mail
    Title = 11,        // not used by the reports
    StartRecord = 12,  // start table after the series, start heading of a race
    HeaderLogo = 16,   // 'T' the event's logo, 'B' the fleet's, 'F' none
    Background = 17,   // not used by the reports
    Stripes = 18,      // '0'..'4' or 'G': background stripes
};

// Flags of a settings slot (`evtControl::flags`).
enum : uint32_t {
    kSlotDefined = 0x1,
    kSlotActive = 0x2,
    kSlotTitled = 0x10,
    kSlotOwnOptions = 0x20,
    kSlotOwnGroups = 0x40,
    kSlotOwnScoring = 0x100,
    kSlotOwnCodes = 0x200,
    kSlotOwnTieBreak = 0x400,
    kSlotOwnReport = 0x1000,
    kSlotHasBoats = 0x10000,
    kSlotHasReports = 0x20000,
};
