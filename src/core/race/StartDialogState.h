#pragma once
// The fleet start record dialog ("Fleet - Start Record") as data. The record:
// START; fleets[,divisions]; entries; race id; date[,time]; [length][,course];
// [strength][,direction]; comment.

#include "platform/DialogCheck.h"

#include <string>

class CWendaxDoc;
class SRecord;

enum StartField {
    kStartFleets,
    kStartDivisions,
    kStartEntries,
    kStartRaceId,
    kStartDate,
    kStartTime,
    kStartCourseNumber,
    kStartCourseLength,
    kStartWindDirection,
    kStartWindStrength,
    kStartComment
};

struct CivilDate {
    int year = 2000, month = 1, day = 1;
    bool operator==(const CivilDate&) const = default;
};

struct StartDialogState {
    static constexpr int kFleetsLimit = 20, kDivisionsLimit = 3, kEntriesLimit = 3, kRaceIdLimit = 6, kCourseLimit = 6,
                         kDirectionLimit = 3, kCommentLimit = 120;
    static constexpr const char* kStrengths[8] = {" 0 -  1  Kts.", " 2 -  3 Kts.", " 4 -  6 Kts.", " 7 - 10 Kts.",
                                                  "11 - 16 Kts.",  "17 - 21 Kts.", "22 - 27 Kts.", "28 - 33 Kts."};

    std::string fleets;  // letters
    std::string divisions;
    bool divisionsEnabled = false;  // the event's type is 64 (start divisions)
    std::string entries;
    std::string raceId;
    CivilDate date;
    // Seconds from 2000-01-01 00:00:00 to the start; the box shows the time of day.
    long long startTime = 0;
    std::string courseNumber;
    double courseLength = 0;
    std::string windDirection;
    int windStrength = -1;  // index into kStrengths; -1 none
    std::string comment;

    // `today` is the default date.
    static StartDialogState Load(const SRecord& record, const CWendaxDoc& event, CivilDate today);
    static DialogCheck Validate(const StartDialogState& s);
    static void Save(SRecord& record, const StartDialogState& s);
};

// The local date now.
CivilDate Today();
