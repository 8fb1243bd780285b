#pragma once
// Method 4, "Low Point Average": the mean score of the races entered and kept (999 when none).

#include "scoring/scoreFunLowPoint.h"

class scoreFunAverage : public scoreFunLowPoint {
public:
    using scoreFunLowPoint::scoreFunLowPoint;
    float Total(const raceScore& row) const override;
    bool DiscardOne(raceScore& row) const override;
};
