#pragma once
// Text of registration lists from outside: the file's bytes as UTF-8 (a UTF-8 file
// with or without byte order mark stays as it is, any other file is read as Latin-1),
// comma-separated records read by the rules of the record reader (quoted cells may
// hold commas, doubled quotes and line breaks), and texts made fit for the event
// file: no line break, no cut through a UTF-8 character, a line the event reader
// takes whole.

#include <string>
#include <string_view>
#include <vector>

class SRecord;

namespace csvtext {

bool IsUtf8(std::string_view bytes);
// The bytes as UTF-8: the byte order mark dropped; Latin-1 converted unless the
// text already is UTF-8; NUL bytes dropped.
std::string ToUtf8(std::string_view bytes);
// Reads a whole file as UTF-8; false when it cannot be opened.
bool ReadFileUtf8(const std::string& path, std::string& text);

// At most `maxBytes` bytes of `s`, cut before a UTF-8 character that would not fit.
std::string CutUtf8(std::string_view s, size_t maxBytes);

// One record from `text` at `pos` (moved past the line end that completes it), by the
// rules of the record reader with separator ','. Cells hold the whole text (no length
// limit); a cell without value is "". Returns the highest cell index, -1 for none (end
// of text).
int ReadRecord(const std::string& text, size_t& pos, std::vector<std::string>& cells, char sep = ',');

// Makes a registration safe for the event file: line breaks become "<br>" in the
// address and comment fields and a blank elsewhere, every field keeps at most 127
// bytes without a broken UTF-8 character, and the written line stays within what
// the event reader takes (the longest fields are shortened).
void MakeRecordSafe(SRecord& reg);

}  // namespace csvtext
