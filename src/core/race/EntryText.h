#pragma once
// Text typed or pasted into a race record dialog on its way into a record: cut to the
// box's limit, line breaks turned into blanks (a record is one line of the race file;
// the writer quotes ';' and '"' itself).

#include <string>

namespace entry {

// `text` with CR and LF replaced by blanks, at most `limit` bytes (no cut when limit <= 0).
std::string Clip(const std::string& text, int limit);
// Clip without commas: for text stored as a subfield.
std::string ClipSub(const std::string& text, int limit);
// `text` without blanks at either end.
std::string Trim(const std::string& text);
// "%d" of a count of seconds, "" for 0.
std::string SecondsText(long long seconds);

}  // namespace entry
