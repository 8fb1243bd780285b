#pragma once
// Methods 0 to 3 (low point, series low point, bonus point, Opti): the sum of the races
// kept; the highest excludable score is discarded first.

#include "scoring/scoreFun.h"

class scoreFunLowPoint : public scoreFun {
public:
    using scoreFun::scoreFun;
    float Total(const raceScore& row) const override;
    bool DiscardOne(raceScore& row) const override;
    std::vector<float> OrderedScores(const raceScore& row, bool all) const override;
};
