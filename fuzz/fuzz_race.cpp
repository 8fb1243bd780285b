// The race file: read, write, read, write gives the same text, and every written line
// fits the line reader.
#include "FuzzCheck.h"
#include "race/CRaceDoc.h"

#include <sstream>

namespace {

std::string ReadWrite(const std::string& text)
{
    CRaceDoc race;
    std::istringstream in(text);
    race.Read(in, true);
    for (int i = 0; i < race.GetCount(); ++i) {
        race.RegisteredId(i);
        race.TodaysSkipper(i);
    }
    return race.WriteText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::RoundTripOrAbort(data, size, ReadWrite, "race file");
    return 0;
}
