/*
 * Shapes dialog text before it is stored in a record. Clip does the cutting, and ClipSub first
 * drops the commas that would split a subfield.
 */
#include "race/EntryText.h"

namespace entry {

std::string Clip(const std::string& text, int limit)
{
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    // When the cut falls inside a UTF-8 character, its lead byte is found by skipping the 10xxxxxx
    // continuation bytes, and the partial character is dropped. E.g. "é" is C3 A9; a limit that
    // keeps only C3 gives len 2 but only 1 byte kept, so C3 is removed.
    if (limit > 0 && static_cast<int>(out.size()) > limit) {
        out.resize(limit);
        // Never leave half of a UTF-8 character at the end.
        size_t lead = out.size();
        while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
        if (lead > 0) {
            unsigned char c = static_cast<unsigned char>(out[lead - 1]);
            size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (out.size() - (lead - 1) < len) out.resize(lead - 1);
        }
    }
    return out;
}

std::string ClipSub(const std::string& text, int limit)
{
    std::string out;
    for (char c : text)
        if (c != ',') out += c;
    return Clip(out, limit);
}

std::string Trim(const std::string& text)
{
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

std::string SecondsText(long long seconds) { return seconds ? std::to_string(seconds) : std::string(); }

}  // namespace entry
