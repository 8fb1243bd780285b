/*
 * Turns outside registration text into UTF-8, reads comma-separated records from it, and shortens
 * registrations to fit the event file. ReadFileUtf8 and ToUtf8 produce the text that ReadRecord
 * walks one record at a time, moving a position the caller keeps between calls. CutUtf8 bounds
 * every cut so no UTF-8 character is split; Candidate in the column map and MakeRecordSafe both
 * use it.
 */
#include "event/CsvText.h"

#include "event/LineReader.h"
#include "records/SRecord.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace csvtext {

namespace {

// Length of the UTF-8 sequence that starts with byte c; 0 when c cannot start one.
int SequenceLength(unsigned char c)
{
    // Bytes 0x80 to 0xC1, and 0xF5 upward, cannot lead a sequence and give 0.
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// The event reader takes lines of up to 511 bytes; a registration line keeps room to spare.
constexpr size_t kMaxLine = 500;

}  // namespace

bool IsUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        int n = SequenceLength(static_cast<unsigned char>(s[i]));
        // The text is not UTF-8 if a byte cannot lead a sequence or if a sequence runs past the
        // end.
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::string ToUtf8(std::string_view bytes)
{
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::string out;
    out.reserve(bytes.size());
    if (IsUtf8(bytes)) {
        for (char c : bytes)
            if (c != 0) out += c;
        return out;
    }
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == 0) continue;
        if (c < 0x80) {
            out += ch;
        } else {
            // Each byte of 0x80 or more is read as one Latin-1 character: 0xE9 becomes 0xC3 0xA9,
            // and 0xA0 becomes 0xC2 0xA0.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool ReadFileUtf8(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text = ToUtf8(bytes);
    return true;
}

std::string CutUtf8(std::string_view s, size_t maxBytes)
{
    std::string_view t = s.substr(0, std::min(s.size(), maxBytes));
    // A character whose bytes do not all fit (cut here or before) is dropped whole.
    size_t start = t.size();
    while (start > 0 && t.size() - start < 4 && (static_cast<unsigned char>(t[start - 1]) & 0xC0) == 0x80) --start;
    // Suppose t ends with E2 82, the first two bytes of a three-byte character. start steps back
    // over 82, and the lead E2 needs three bytes with only two left, so both are dropped. An ASCII
    // last byte gives a one-byte lead and is kept.
    if (start > 0) {
        size_t lead = start - 1;
        int n = SequenceLength(static_cast<unsigned char>(t[lead]));
        if (n > 1 && lead + n > t.size()) t = t.substr(0, lead);
    }
    return std::string(t);
}

int ReadRecord(const std::string& text, size_t& pos, std::vector<std::string>& cells, char sep)
{
    cells.clear();
    enum { Start, InField, AfterQuote } state = Start;
    std::string buf;
    bool quoted = false;
    int last = -1;
    auto endField = [&]() {
        cells.push_back(buf);
        last = static_cast<int>(cells.size()) - 1;
        buf.clear();
        quoted = false;
        state = Start;
    };
    while (pos < text.size()) {
        char c = text[pos++];
        switch (state) {
        case Start:
            // A line break before any cell is skipped, so blank lines never make a record. After a
            // cell it ends the record: "a,\n" gives the one cell "a" and returns 0.
            if (c == '\r' || c == '\n') {
                if (last != -1) return last;
            } else if (c == '#' && last == -1) {
                while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
            } else if (c == sep) {
                cells.emplace_back();
                last = static_cast<int>(cells.size()) - 1;
            } else if (c == '"') {
                quoted = true;
                state = InField;
            } else {
                buf += c;
                state = InField;
            }
            break;
        case InField:
            if (quoted) {
                // Inside quotes, separators and line breaks are plain text, so a cell can span
                // lines.
                if (c == '"') state = AfterQuote;
                else buf += c;
            } else if (c == sep || c == '\r' || c == '\n') {
                endField();
                if (c != sep) return last;
            } else {
                buf += c;
            }
            break;
        case AfterQuote:
            // A doubled quote gives one literal quote. Any other character after the closing
            // quote, up to the separator, is ignored.
            if (c == '"') {
                buf += c;
                state = InField;
            } else if (c == sep || c == '\r' || c == '\n') {
                endField();
                if (c != sep) return last;
            }
            break;
        }
    }
    if (!buf.empty()) {
        cells.push_back(buf);
        last = static_cast<int>(cells.size()) - 1;
    }
    return last;
}

void MakeRecordSafe(SRecord& reg)
{
    for (int i = 0; i < reg.GetCount(); ++i) {
        const char* f = reg.Field(i);
        if (!f) continue;
        std::string text = f;
        const std::string lineBreak = (i == 6 || i == 10) ? "<br>" : " ";
        std::string clean;
        for (size_t k = 0; k < text.size(); ++k) {
            // A CR LF pair counts as one break, so it becomes one "<br>" or one blank, not two.
            if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
            if (text[k] == '\r' || text[k] == '\n') clean += lineBreak;
            else clean += text[k];
        }
        clean = CutUtf8(clean, SRecord::kMaxField);
        if (clean != text) reg.Set(i, clean);
    }
    // The loop repeats until the joined line fits. Each round shortens the longest field by the
    // excess, or drops the last position when every field is empty.
    for (;;) {
        std::string line;
        JoinLine(reg, line);
        if (line.size() <= kMaxLine) break;
        int longest = 0;
        for (int i = 1; i < reg.GetCount(); ++i)
            if (reg.GetStr(i).size() > reg.GetStr(longest).size()) longest = i;
        std::string f = reg.GetStr(longest);
        if (f.empty()) {  // only empty positions are left to drop
            reg.Remove(reg.GetCount() - 1);
            continue;
        }
        size_t excess = line.size() - kMaxLine;
        // A 520-byte line whose longest field has 127 bytes cuts that field to 107. CutUtf8 may
        // take a few more bytes to keep characters whole, and the next round checks the line
        // again. On ties the earlier field is cut.
        reg.Set(longest, CutUtf8(f, f.size() > excess ? f.size() - excess : 0));
    }
}

}  // namespace csvtext
