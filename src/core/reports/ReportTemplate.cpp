/*
 * Turns a report template into page text with the placeholders filled in. Load splits the text
 * into pieces, and Pass copies them from a position kept between calls. Pass handles placeholders
 * that fill a whole line and hands every other line to InlineLine. A pass stops after a "#MAIN#"
 * line so the writer can add the body between passes. A "#FLEET#" line records where the fleet
 * section starts, so SeekFleetSection can replay it for each fleet.
 */
#include "reports/ReportTemplate.h"

#include "event/evtControl.h"

#include <cstring>

namespace {

// A null record gives "", so fleet placeholders for fleet 0 produce nothing.
const char* TitleField(const SRecord* r, int i) { return r ? r->Get(i) : ""; }

std::string FormatTime(const char* format, const std::tm& t)
{
    char buf[128];
    // strftime returns 0 when the text does not fit in 128 bytes, which gives an empty string.
    size_t n = std::strftime(buf, sizeof buf, format, &t);
    return std::string(buf, n);
}

// "<tag>text</tag>\n" when the text is not empty.
void Element(std::string& out, const char* tag, const char* text)
{
    // Null or empty text writes no element at all, not even an empty one.
    if (!text || !*text) return;
    out += '<';
    out += tag;
    out += '>';
    out += text;
    out += "</";
    out += tag;
    out += ">\n";
}

}  // namespace

void ReportTemplate::Load(const std::string& text)
{
    m_lines.clear();
    m_pos = 0;
    m_fleetStart = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        size_t contentEnd = end;
        // Drops the CR of a CR LF line end.
        if (contentEnd > start && text[contentEnd - 1] == '\r') --contentEnd;
        std::string line = text.substr(start, contentEnd - start);
        bool ended = nl != std::string::npos;
        // A line longer than a piece is handled as several lines; only the last has the line end.
        size_t p = 0;
        // E.g. a 1200-character line ending in LF becomes pieces of 509, 509 and 182 characters
        // plus "\n". A line of exactly 509 stays one piece.
        while (line.size() - p > kPiece) {
            m_lines.push_back(line.substr(p, kPiece));
            p += kPiece;
        }
        m_lines.push_back(line.substr(p) + (ended ? "\n" : ""));
        start = ended ? nl + 1 : text.size();
    }
}

bool ReportTemplate::SeekFleetSection()
{
    // 0 can mean "none" because the index stored after a "#FLEET#" line is always at least 1.
    if (m_fleetStart == 0) return false;
    m_pos = m_fleetStart;
    return true;
}

bool ReportTemplate::Pass(std::string& out, int kind, const TemplateData& data)
{
    const SRecord* fleet = data.fleet > 0 ? data.fleetTitle : nullptr;
    while (m_pos < m_lines.size()) {
        const std::string& piece = m_lines[m_pos++];
        // Line placeholders stand alone on their line; the line end is not part of the match.
        std::string line = piece;
        // Comparing without "\n" lets a last line with no line end match too.
        if (!line.empty() && line.back() == '\n') line.pop_back();

        if (line == "#TITLE#") {
            out += "<title>" + data.title + "</title>\n";
        } else if (line.rfind("#LOGO#", 0) == 0) {
            // Kind 0, used by the tail pass, drops logo lines.
            if (kind == 0) continue;
            char c = data.logoOption ? data.logoOption(kind) : 0;
            const SRecord* chosen = nullptr;
            // 'B' takes the fleet title for a fleet above 0 and the event title otherwise; 'T'
            // always takes the event title; any other character drops the line.
            if (c == 'B') chosen = data.fleet > 0 ? data.fleetTitle : data.eventTitle;
            else if (c == 'T') chosen = data.eventTitle;
            else continue;
            // The text after "#LOGO#" keeps its line end. Its first '#' becomes the base field,
            // e.g. "<img src='#.png'>" with base "abc" gives "<img src='abc.png'>".
            std::string rest = piece.substr(6);
            size_t hash = rest.find('#');
            if (hash != std::string::npos) rest.replace(hash, 1, TitleField(chosen, kTitleBase));
            out += rest;
        } else if (line == "#HEADER1#") {
            Element(out, "h1", TitleField(data.eventTitle, kTitleLine1));
        } else if (line == "#HEADER2#") {
            Element(out, "h2", TitleField(data.eventTitle, kTitleLine2));
        } else if (line == "#FOOTER2#") {
            Element(out, "h6", TitleField(data.eventTitle, kTitleFooter));
        } else if (line == "#HEADER3#") {
            const char* t = TitleField(fleet, kTitleLine1);
            if (*t) {
                const char* base = TitleField(fleet, kTitleBase);
                out += *base ? "<h3 id='" + std::string(base) + "'>" : std::string("<h3>");
                out += t;
                out += "</h3>\n";
            }
        } else if (line == "#HEADER4#") {
            Element(out, "h4", TitleField(fleet, kTitleLine2));
        } else if (line == "#FOOTER1#") {
            Element(out, "h4", TitleField(fleet, kTitleFooter));
        } else if (line == "#FLEET#") {
            // The marker itself writes nothing; a later "#FLEET#" replaces the start.
            m_fleetStart = m_pos;
        } else if (line == "#MAIN#") {
            // The position is already past "#MAIN#", so the next pass continues after it.
            return true;
        } else {
            InlineLine(out, piece, data);
        }
    }
    return false;
}

void ReportTemplate::InlineLine(std::string& out, const std::string& line, const TemplateData& data) const
{
    // Only the first '#' counts, so "Run #DATE# at #TIME#" gives "Run <date> at #TIME#". An
    // unknown name after it is copied unchanged, '#' included.
    size_t hash = line.find('#');
    if (hash == std::string::npos) {
        out += line;
        return;
    }
    out.append(line, 0, hash);
    const SRecord* fleet = data.fleet > 0 ? data.fleetTitle : nullptr;
    const char* rest = line.c_str() + hash + 1;
    struct Inline {
        const char* name;
        std::function<std::string()> value;
    };
    const Inline table[] = {
        {"TITLE#", [&] { return data.title; }},
        {"HEADER1#", [&] { return std::string(TitleField(data.eventTitle, kTitleLine1)); }},
        {"HEADER2#", [&] { return std::string(TitleField(data.eventTitle, kTitleLine2)); }},
        {"HEADER3#", [&] { return std::string(TitleField(fleet, kTitleLine1)); }},
        {"HEADER4#", [&] { return std::string(TitleField(fleet, kTitleLine2)); }},
        {"FOOTER1#", [&] { return std::string(TitleField(fleet, kTitleFooter)); }},
        {"FOOTER2#", [&] { return std::string(TitleField(data.eventTitle, kTitleFooter)); }},
        {"DATE#", [&] { return FormatTime("%x", data.now); }},
        {"TIME#", [&] { return FormatTime("%X", data.now); }},
        {"DATETIME#", [&] { return FormatTime("%c", data.now); }},
        {"CLASS#", [&] { return std::string(TitleField(data.fleet > 0 ? fleet : data.eventTitle, kTitleBase)); }},
    };
    for (const Inline& p : table) {
        size_t n = std::strlen(p.name);
        if (std::strncmp(rest, p.name, n) == 0) {
            out += p.value();
            out += rest + n;
            return;
        }
    }
    out += '#';
    out += rest;
}
