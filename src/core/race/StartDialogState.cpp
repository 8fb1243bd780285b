/*
 * Converts a START record to and from the editable state of the fleet start dialog. Load reads
 * each field and subfield into the state. When the stored date does not parse or is out of range,
 * the date falls back to `today` and the start time stays 0. Validate checks a state before Save.
 * Save rebuilds every field, clipping texts to the limits and joining optional subfields with
 * commas. FleetLetters is shared by Validate and Save, so both judge the same reduced fleets text.
 */
#include "race/StartDialogState.h"

#include "platform/TimeText.h"
#include "event/CWendaxDoc.h"
#include "race/EntryText.h"
#include "records/SRecord.h"
#include "race/RaceRecord.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

// Only the letters of the fleets box, in upper case.
std::string FleetLetters(const std::string& text)
{
    // Anything that is not a letter is dropped: "a1 b" gives "AB". The result is cut to
    // kFleetsLimit (20) letters.
    std::string out;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out.size() > StartDialogState::kFleetsLimit ? out.substr(0, StartDialogState::kFleetsLimit) : out;
}

}  // namespace

// std::tm counts years from 1900 and months from 0, so both are shifted to civil values.
CivilDate Today()
{
    std::time_t now = std::time(nullptr);
    const std::tm tm = LocalTimeOf(now);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

StartDialogState StartDialogState::Load(const SRecord& record, const CWendaxDoc& event, CivilDate today)
{
    StartDialogState s;
    s.fleets = record.GetStr(rrec::kFleetField, 1);
    s.divisions = record.GetStr(rrec::kFleetField, 2);
    // Divisions are editable only when the event's first control entry has the start-divisions
    // type.
    s.divisionsEnabled = event.control[0].eventType == kTypeStartDivisions;
    s.entries = record.GetStr(rrec::kStartEntries);
    s.raceId = record.GetStr(rrec::kStartRaceId);
    s.date = today;
    int y = 0, m = 0, d = 0;
    // The stored date and time are used only when three numbers parse and fall in range. Otherwise
    // the date stays `today` and startTime stays 0, even when a time subfield exists. The day is
    // not checked against the month.
    if (std::sscanf(record.GetStr(rrec::kStartTime, 1).c_str(), "%d/%d/%d", &y, &m, &d) == 3 && y >= 2000 &&
        y <= 2100 && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
        s.date = {y, m, d};
        const std::string t = record.GetStr(rrec::kStartTime, 2);
        // LeadingNumber skips any non-digits before the first digit, so "x120" gives 120.
        s.startTime = t.empty() ? 0 : srec::LeadingNumber(t);
    }
    const std::string length = record.GetStr(rrec::kStartCourse, 1);
    // atof gives 0 for text that is not a number, the same as an empty box.
    s.courseLength = length.empty() ? 0 : std::atof(length.c_str());
    s.courseNumber = record.GetStr(rrec::kStartCourse, 2);
    const std::string strength = record.GetStr(rrec::kStartWind, 1);
    // A strength is taken only when the text starts with a digit and its value is 0..7. So "3"
    // gives 3, while "9" or "-1" leave windStrength at -1.
    if (!strength.empty() && std::isdigit(static_cast<unsigned char>(strength[0]))) {
        int i = srec::AtoI(strength.c_str());
        if (i >= 0 && i <= 7) s.windStrength = i;
    }
    s.windDirection = record.GetStr(rrec::kStartWind, 2);
    s.comment = record.GetStr(rrec::kStartComment);
    return s;
}

DialogCheck StartDialogState::Validate(const StartDialogState& s)
{
    // Fleets with no letters at all are refused, for example "12", which reduces to "".
    if (FleetLetters(s.fleets).empty()) return Refuse(kStartFleets, "The Class letter(s) is required", true);
    // Written as a negated range, so a NaN length is refused as well as one outside 0..50.
    if (!(s.courseLength >= 0 && s.courseLength <= 50))
        return Refuse(kStartCourseLength, "Please enter a number between 0 and 50.");
    return std::nullopt;
}

void StartDialogState::Save(SRecord& record, const StartDialogState& s)
{
    record.Set(rrec::kKindField, rrec::kStart);
    std::string f1 = FleetLetters(s.fleets);
    const std::string divs = entry::ClipSub(s.divisions, kDivisionsLimit);
    // Fleets "ab" with divisions "12" are written as "AB,12"; with no divisions the comma is
    // omitted.
    if (!divs.empty()) f1 += "," + divs;
    record.Set(rrec::kFleetField, f1);
    record.Set(rrec::kStartEntries, entry::Clip(s.entries, kEntriesLimit));
    record.Set(rrec::kStartRaceId, entry::Clip(s.raceId, kRaceIdLimit));
    char date[32];
    // The date is zero-padded to four, two and two digits. A start time of 0 writes no time
    // subfield.
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", s.date.year, s.date.month, s.date.day);
    std::string f4 = date;
    if (s.startTime) f4 += "," + std::to_string(s.startTime);
    record.Set(rrec::kStartTime, f4);
    std::string f5;
    // A length of 0 writes no number, so a course number alone is stored as ",5". A length of
    // 12.34 is written as "12.3".
    if (s.courseLength != 0) {
        char len[32];
        std::snprintf(len, sizeof len, "%.1f", s.courseLength);
        f5 = len;
    }
    const std::string course = entry::ClipSub(s.courseNumber, kCourseLimit);
    if (!course.empty()) f5 += "," + course;
    record.Set(rrec::kStartCourse, f5);
    // The direction is kept even without a strength.
    std::string f6 = s.windStrength >= 0 && s.windStrength <= 7 ? std::to_string(s.windStrength) : std::string();
    const std::string direction = entry::ClipSub(s.windDirection, kDirectionLimit);
    if (!direction.empty()) f6 += "," + direction;
    record.Set(rrec::kStartWind, f6);
    record.Set(rrec::kStartComment, entry::Clip(s.comment, kCommentLimit));
}
