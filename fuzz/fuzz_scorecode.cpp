// Score code lists and the formula language: a list reads back as it was written, and
// every formula of it evaluates (any text is a formula) without a fault.
#include "FuzzCheck.h"
#include "scoring/scoreTab.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::Text(data, size);
    scoreTab codes(text.c_str());
    std::string written = codes.Text();
    scoreTab back(written.c_str());
    fuzz::SameOrAbort(written, back.Text(), "score code list");

    codes.SetP(3);
    codes.SetRaceCounts(12, 10);
    codes.SetSeriesCounts(5, 1);
    for (int i = 0; i < codes.GetCount(); ++i) {
        codes.Evaluate(codes.Entry(i).formula.c_str(), false);
        codes.Score(2, codes.Entry(i).code);
    }
    codes.Evaluate(text.c_str(), false);
    codes.Evaluate(text.c_str(), true);
    codes.PlaceValue(7);
    return 0;
}
