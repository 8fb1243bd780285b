#pragma once
// The fields of a registration record (one boat of the registration table), by name.
// Readers and writers of registrations go through these names and accessors instead of
// field and subfield numbers.

#include "records/SRecord.h"

#include <string>

// The fields of a registration record.
enum class RegField : int {
    Boat = 0,      // 1 sail number, 2 alternate or bow number
    BoatName = 1,  // the boat's name (whole field)
    Fleet = 2,     // 1 fleet letters (and start division digit), 2 report group
    People = 3,    // 1 skipper(s), 2 crew
    From = 4,      // club (whole field)
    BoatType = 5,  // 1 class or type, 2 PHRF rating, 3 Portsmouth code, 4..8 Portsmouth numbers
    Address = 6,   // mail address, line breaks as "<br>"
    Phone = 7,
    EMail = 8,
    User = 9,  // 1..5 the values of the five user-defined fields
    Comment = 10,
};
inline constexpr int kRegFieldCount = 11;

// One field of a registration record, or one subfield of it (sub 0: the whole field; a
// negative sub -k: the rest of the field after its k-th comma).
struct RegItem {
    constexpr RegItem(RegField f, int s = 0) : field(f), sub(s) {}
    RegField field;
    int sub;

    constexpr int Index() const { return static_cast<int>(field); }
};

// The names by which the import and the reports address the fields.
inline constexpr RegItem kRegSailNum{RegField::Boat, 1};
inline constexpr RegItem kRegAltNum{RegField::Boat, 2};
inline constexpr RegItem kRegBoatName{RegField::BoatName};
inline constexpr RegItem kRegFleet{RegField::Fleet};            // the whole fleet field
inline constexpr RegItem kRegFleetLetters{RegField::Fleet, 1};  // letters, then the start division digit
inline constexpr RegItem kRegRptGroup{RegField::Fleet, 2};
inline constexpr RegItem kRegSkipper{RegField::People, 1};
inline constexpr RegItem kRegCrew{RegField::People, 2};
inline constexpr RegItem kRegCrewRest{RegField::People, -1};  // everything after the skipper
inline constexpr RegItem kRegFrom{RegField::From};
inline constexpr RegItem kRegBoatType{RegField::BoatType, 1};
inline constexpr RegItem kRegPhrf{RegField::BoatType, 2};
inline constexpr RegItem kRegNapy{RegField::BoatType, 3};
inline constexpr RegItem kRegAddress{RegField::Address};
inline constexpr RegItem kRegPhone{RegField::Phone};
inline constexpr RegItem kRegEMail{RegField::EMail};
inline constexpr RegItem kRegComment{RegField::Comment};
// User-defined field n (1..5).
constexpr RegItem RegUser(int n) { return RegItem(RegField::User, n); }
// The boat's own Portsmouth number n (0 D-PN, 1 BN 0-1, 2 BN 2-3, 3 BN 4, 4 BN 5-9).
constexpr RegItem RegPortsmouth(int n) { return RegItem(RegField::BoatType, 4 + n); }

// --- the accessors ------------------------------------------------------------------
// The text of the item ("" when missing); see SRecord::Get for the buffer.
inline const char* RegGet(const SRecord& r, RegItem i, char* buf = nullptr) { return r.Get(i.Index(), i.sub, buf); }
inline std::string RegStr(const SRecord& r, RegItem i) { return r.GetStr(i.Index(), i.sub); }
inline int RegInt(const SRecord& r, RegItem i) { return r.GetInt(i.Index(), i.sub); }
// The item equals `text` ignoring case.
inline bool RegEquals(const SRecord& r, const char* text, RegItem i) { return r.Equals(text, i.Index(), i.sub); }
// The whole stored field; null when it has no value.
inline const char* RegValue(const SRecord& r, RegField f) { return r.Field(static_cast<int>(f)); }
inline bool RegHas(const SRecord& r, RegField f) { return r.HasValue(static_cast<int>(f)); }
inline void RegSet(SRecord& r, RegItem i, const char* text) { r.SetSub(i.Index(), i.sub, text); }
inline void RegSet(SRecord& r, RegItem i, const std::string& text) { r.SetSub(i.Index(), i.sub, text.c_str()); }
