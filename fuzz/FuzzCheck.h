#pragma once
// What every fuzz target shares: the input as text, and a check that stops the run
// with a readable report when a round trip does not give back what it read.

#include "platform/Prompter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Aborts (a finding for libFuzzer) when the two texts differ, showing where.
inline void SameOrAbort(const std::string& first, const std::string& second, const char* what)
{
    if (first == second) return;
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    size_t from = at > 40 ? at - 40 : 0;
    std::fprintf(stderr, "%s differs at byte %zu\n first: [%s]\nsecond: [%s]\n", what, at,
                 first.substr(from, 120).c_str(), second.substr(from, 120).c_str());
    std::abort();
}

// Aborts when a written line is longer than the line reader takes whole (511 bytes besides
// its CR LF).
inline void LinesFitOrAbort(const std::string& text, const char* what)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t length = end - start - (end > start && text[end - 1] == '\r' ? 1 : 0);
        if (length > 511) {
            std::fprintf(stderr, "%s: a written line of %zu bytes: [%s]\n", what, length,
                         text.substr(start, 120).c_str());
            std::abort();
        }
        start = end + 1;
    }
}

// A file format's round trip: the input is read and written, the text written is read and
// written again, and the two writes must match with every line within the reader's
// limit. An input whose lines were too long for the reader was split on reading (and
// said so; saving such a file asks first): it is not checked.
template <class ReadWrite>
void RoundTripOrAbort(const uint8_t* data, size_t size, ReadWrite readWrite, const char* what)
{
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    std::string first = readWrite(Text(data, size));
    if (prompter.Saw("Input line too long")) return;
    LinesFitOrAbort(first, what);
    SameOrAbort(first, readWrite(first), what);
}

}  // namespace fuzz
