#pragma once
// LineReader: reads a text stream line by line the way the event and race files
// are read: a line feed ends a line, carriage returns are dropped, and a line
// ends after a fixed number of other bytes, optionally with the message "Input line
// too long".

#include <istream>
#include <string>

class LineReader {
public:
    // `source` names the file in the message, which is shown once per reader.
    LineReader(std::istream& in, size_t maxBytes, bool warnTooLong, std::string source = {})
        : m_in(in), m_maxBytes(maxBytes), m_warn(warnTooLong), m_source(std::move(source))
    {}

    // The next line without its line end; false at the end of the stream.
    bool Next(std::string& line);
    // A line was too long and was split.
    bool SplitLines() const { return m_firstSplitLine != 0; }

private:
    std::istream& m_in;
    size_t m_maxBytes;
    bool m_warn;
    std::string m_source;
    int m_lineNumber = 1;      // line of the file the next byte belongs to
    int m_firstSplitLine = 0;  // first line that was too long; 0 none
};

class SRecord;

// `text` begins with `prefix`, ignoring case.
bool StartsWithNoCase(const char* text, const char* prefix);

// Appends the record as one file line (without line end) from field `first`,
// stopping once the text passes `limit` (> 0); returns the fields written. The first
// field written is quoted when the reader would otherwise not take it as data: when it
// begins with '#' (a comment, also after a control prefix) or, with `quoteControl`, is
// "ConTrol" in any case (a control line).
int JoinLine(const SRecord& rec, std::string& out, int first = 0, int limit = 0, bool quoteControl = true);

// Appends `prefix` + the fields, as many CR LF lines as the 200 character chunking
// needs (at least one line).
void AppendChunkedLines(std::string& out, const std::string& prefix, const SRecord& rec);

// Characters of a written line up to which more fields are added; a field of at most
// 255 characters after it keeps the line within what the reader takes.
constexpr int kChunkLimit = 200;
