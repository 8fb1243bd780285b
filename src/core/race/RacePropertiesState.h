#pragma once
// The race properties dialog ("Race Properties") as data: the race's title record
// (title line 1, line 2, race name or id, comment).

#include <memory>
#include <string>

class SRecord;

enum RacePropertiesField { kPropTitle1, kPropTitle2, kPropRaceName, kPropComment };

struct RacePropertiesState {
    static constexpr int kTitleLimit = 60, kNameLimit = 10, kCommentLimit = 60;

    std::string title1, title2, raceName, comment;

    // From the title record; a race without one loads empty boxes.
    static RacePropertiesState Load(const SRecord* title);
    // Writes the four fields, creating the title record when it is missing.
    static void Save(std::unique_ptr<SRecord>& title, const RacePropertiesState& s);
};
