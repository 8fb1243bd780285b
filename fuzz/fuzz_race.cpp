// The race file: read, write, read, write gives the same text, and every written line
// fits the line reader.
#include "FuzzCheck.h"
#include "platform/Prompter.h"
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
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    std::string first = ReadWrite(fuzz::Text(data, size));
    // A line too long for the reader was split on reading (and said); saving such a file
    // asks first. Every other file reads back as it was read.
    if (prompter.Saw("Input line too long")) return 0;
    fuzz::LinesFitOrAbort(first, "race file");
    std::string second = ReadWrite(first);
    fuzz::SameOrAbort(first, second, "race file");
    return 0;
}
