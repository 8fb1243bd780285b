#pragma once
// Helpers for scoring tests: rows of results built from short lists.

#include "scoring/raceScore.h"

#include <initializer_list>
#include <memory>

namespace scoringtest {

constexpr uint8_t kScored = kResEntry | kResExcludable | kResAlways;  // a plain finish
constexpr uint8_t kNotEntry = kResExcludable | kResAlways;            // e.g. DNC
constexpr uint8_t kNotExcludable = kResEntry | kResAlways;            // e.g. DNE

struct R {
    float points;
    int place = -1;  // -1: the place is the points
    uint8_t flags = kScored;
};

inline std::unique_ptr<raceScore> Row(std::initializer_list<R> results)
{
    auto row = std::make_unique<raceScore>(nullptr, static_cast<int>(results.size()));
    int j = 0;
    for (const R& r : results) {
        RaceResult& res = row->results[j++];
        res.points = r.points;
        res.place = static_cast<int16_t>(r.place < 0 ? static_cast<int>(r.points) : r.place);
        res.flags = r.flags;
        row->flags |= r.flags;
    }
    return row;
}

}  // namespace scoringtest
