// Drop patterns: any text gives a count for every number of races, never more than the races.
#include "FuzzCheck.h"
#include "event/evtControl.h"
#include "scoring/dropPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::Text(data, size);
    ScoreEntry row;
    row.dropPattern = text;
    for (int n : {0, 1, 2, 5, 9, 40, 99, 1000}) {
        DropPatternCount(text.c_str(), n);
        int discards = DiscardCount(row, n);
        if (n > 0 && (discards < 0 || discards >= n)) {
            std::fprintf(stderr, "pattern [%s] discards %d of %d\n", text.c_str(), discards, n);
            std::abort();
        }
    }
    return 0;
}
