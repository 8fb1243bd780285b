// The event file: read, write, read, write gives the same text, and every written line
// fits the line reader.
#include "FuzzCheck.h"
#include "platform/Prompter.h"
#include "event/CWendaxDoc.h"

#include <sstream>

namespace {

// A folder that does not exist: no race file is found beside the event.
const char* const kPath = "/nonexistent-wendax-fuzz/fuzz.evt";

std::string ReadWrite(const std::string& text)
{
    CWendaxDoc doc;
    std::istringstream in(text);
    doc.Read(in, kPath);
    return doc.WriteText(kPath);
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
    fuzz::LinesFitOrAbort(first, "event file");
    std::string second = ReadWrite(first);
    fuzz::SameOrAbort(first, second, "event file");
    return 0;
}
