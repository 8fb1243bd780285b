#pragma once
// Method 6, "High Point Percentage": 100 x the points of the races entered and kept over
// the entries of those races; the discard that leaves the highest total goes first.

#include "scoring/scoreFun.h"

class scoreFunPercent : public scoreFun {
public:
    using scoreFun::scoreFun;
    int Sign() const override { return -1; }
    float Total(const raceScore& row) const override;
    bool DiscardOne(raceScore& row) const override;
    std::vector<float> OrderedScores(const raceScore& row, bool all) const override;
};
