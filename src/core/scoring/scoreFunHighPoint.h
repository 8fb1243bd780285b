#pragma once
// Method 5, "High Point": the sum of the races kept, higher ranks ahead; the lowest
// excludable score is discarded first.

#include "scoring/scoreFunLowPoint.h"

class scoreFunHighPoint : public scoreFunLowPoint {
public:
    using scoreFunLowPoint::scoreFunLowPoint;
    int Sign() const override { return -1; }
    bool DiscardOne(raceScore& row) const override;
    std::vector<float> OrderedScores(const raceScore& row, bool all) const override;
};
