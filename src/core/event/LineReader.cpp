/*
 * Reads event and race file lines one byte at a time through the stream buffer, and writes records
 * back as lines. Next counts lines and remembers the first one it had to split. JoinLine quotes a
 * leading field that the reader would otherwise take as a comment or a control line, and
 * AppendChunkedLines calls JoinLine repeatedly until every field has been written.
 */
#include "event/LineReader.h"

#include "platform/Prompter.h"
#include "records/SRecord.h"

#include <cctype>

bool LineReader::Next(std::string& line)
{
    line.clear();
    std::streambuf* buf = m_in.rdbuf();
    if (!buf) return false;
    size_t count = 0;
    bool any = false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            m_in.setstate(std::ios::eofbit);
            // any tells a last line that has no line feed (true) apart from the end of the stream
            // (false).
            return any;
        }
        any = true;
        if (c == '\n') {
            ++m_lineNumber;
            return true;
        }
        // Carriage returns are dropped and do not count: a line written with CR LF reads
        // back whole up to the limit.
        if (c == '\r') continue;
        ++count;
        line.push_back(static_cast<char>(c));
        // The line ends here without a line feed, so the rest of the same file line is returned by
        // the next call. m_lineNumber does not advance, so the message names the file line that
        // was split.
        if (count >= m_maxBytes) {
            if (m_firstSplitLine == 0) {
                m_firstSplitLine = m_lineNumber;
                if (m_warn) {
                    Message m;
                    m.text = "Input line too long";
                    m.detail =
                        (m_source.empty() ? std::string() : m_source + ", ") + "line " + std::to_string(m_lineNumber);
                    CurrentPrompter().Show(m);
                }
            }
            return true;
        }
    }
}

bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

int JoinLine(const SRecord& rec, std::string& out, int first, int limit, bool quoteControl)
{
    if (first < 0) first = 0;
    const char* lead = first < rec.GetCount() ? rec.Get(first) : "";
    if (lead[0] != '#' && !(quoteControl && srec::EqualsNoCase(lead, "ConTrol"))) return rec.Join(out, first, limit);
    out += '"';
    for (const char* p = lead; *p; ++p) {
        if (*p == '"') out += '"';
        out += *p;
    }
    out += "\";";
    // When the quoted field alone passes the limit, only that field is written, and the caller's
    // next line starts at the field after it.
    if (limit > 0 && static_cast<int>(out.size()) > limit) return 1;
    return 1 + rec.Join(out, first + 1, limit);
}

void AppendChunkedLines(std::string& out, const std::string& prefix, const SRecord& rec)
{
    int first = 0;
    do {
        std::string line = prefix;
        int n = JoinLine(rec, line, first, kChunkLimit);
        out += line;
        out += "\r\n";
        if (n <= 0) break;
        first += n;
    } while (first < rec.GetCount());
}
