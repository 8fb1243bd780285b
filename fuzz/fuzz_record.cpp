// The record tokenizer: any line parses; a record written as a file line parses back equal.
#include "FuzzCheck.h"
#include "event/LineReader.h"
#include "records/SRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text = fuzz::Text(data, size);
    SRecord first(text.c_str());
    for (int i = 0; i < first.GetCount(); ++i) {
        first.Get(i, 1);
        first.Get(i, -1);
        first.GetInt(i, 2);
    }
    std::string line;
    JoinLine(first, line);
    SRecord second(line.c_str());
    std::string again;
    JoinLine(second, again);
    fuzz::SameOrAbort(line, again, "record line");
    if (!(first == second)) {
        // A record of only empty fields has nothing to write: "" reads as no field.
        bool allEmpty = true;
        for (int i = 0; i < first.GetCount(); ++i) allEmpty = allEmpty && !first.HasValue(i);
        if (!allEmpty) fuzz::SameOrAbort(first.Join(), second.Join(), "record fields");
    }
    return 0;
}
