// The event file: read, write, read, write gives the same text, and every written line
// fits the line reader.
#include "FuzzCheck.h"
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
    fuzz::RoundTripOrAbort(data, size, ReadWrite, "event file");
    return 0;
}
