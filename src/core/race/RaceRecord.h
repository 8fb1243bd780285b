#pragma once
// The kinds of race records and their fields, by name. Field 0 tells the kind: "CHANGE"
// (a registration change), "START" (a fleet start), "ConTrol" (a fleet control record that
// scoring writes) or, for anything else, the id of a finishing boat. Kind words are
// compared ignoring case, as the race file reader does for "CHANGE" and "ConTrol".

#include "records/SRecord.h"

#include <string>

namespace rrec {

inline constexpr const char* kChange = "CHANGE";
inline constexpr const char* kStart = "START";
inline constexpr const char* kControl = "ConTrol";

// Kinds of fleet control records (their field 2).
inline constexpr const char* kPortsmouthOrder = "PortsMouth";
inline constexpr const char* kPhrfOrder = "PHRF";
inline constexpr const char* kDivisionOrder = "StartDiv";
inline constexpr const char* kSeriesOrder = "Series";

// Fields of the race records. Field 0 is the kind (or a finish's boat id); field 1 the
// fleet letter(s) of every kind, with the start divisions as its second subfield.
inline constexpr int kKindField = 0;
inline constexpr int kFleetField = 1;
// A start: entries, race id, date (sub 1) and time (sub 2), course length (sub 1) and
// number (sub 2), wind strength (sub 1) and direction (sub 2), comment; scoring adds its
// warning lines from field 8 on.
inline constexpr int kStartEntries = 2;
inline constexpr int kStartRaceId = 3;
inline constexpr int kStartTime = 4;
inline constexpr int kStartCourse = 5;
inline constexpr int kStartWind = 6;
inline constexpr int kStartComment = 7;
inline constexpr int kStartFirstWarning = 8;
// A finish: the boat id as recorded, finish time (sub 1) and corrected time (sub 2),
// status code (sub 1) and score override (sub 2), comment.
inline constexpr int kFinishBoat = 0;
inline constexpr int kFinishTimes = 2;
inline constexpr int kFinishStatus = 3;
inline constexpr int kFinishComment = 4;
// A registration change: today's sail number, the registered id, today's skipper, comment.
inline constexpr int kChangeSail = 2;
inline constexpr int kChangeRegisteredId = 3;
inline constexpr int kChangeSkipper = 4;
inline constexpr int kChangeComment = 5;
// A fleet control record: its kind; the rest belongs to the kind.
inline constexpr int kControlKind = 2;

}  // namespace rrec

inline bool IsChange(const SRecord& r) { return r.Equals(rrec::kChange, 0); }
inline bool IsStart(const SRecord& r) { return r.Equals(rrec::kStart, 0); }
inline bool IsControl(const SRecord& r) { return r.Equals(rrec::kControl, 0); }
// A fleet control record of the given kind ("PortsMouth", "StartDiv", ...).
inline bool IsControlOf(const SRecord& r, const char* kind)
{
    return IsControl(r) && r.Equals(kind, rrec::kControlKind);
}
// A corrected-order record of handicap scoring: a Portsmouth or a PHRF ranking.
inline bool IsRanking(const SRecord& r)
{
    return IsControlOf(r, rrec::kPortsmouthOrder) || IsControlOf(r, rrec::kPhrfOrder);
}
// The status code of a finish (field 3 up to its first comma).
inline std::string StatusCode(const SRecord& r) { return r.GetStr(rrec::kFinishStatus, 1); }
// A status that makes the record a comment, not a boat: "###" or "CMT" (ignoring case).
inline bool IsCommentStatus(const std::string& status) { return status == "###" || srec::EqualsNoCase(status, "CMT"); }
// A comment record: its status is "###" or "CMT".
inline bool IsComment(const SRecord& r) { return IsCommentStatus(StatusCode(r)); }
