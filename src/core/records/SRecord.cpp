/*
 * Stores a record as a vector of strings, where an empty string marks a position without value.
 * Tokenize is one state machine shared by Parse (text), ReadLine (';') and ReadCsvLine (','). It
 * handles quoting, doubled quotes, '#' comment lines and blank lines. Subfield access rests on the
 * srec helpers: AfterComma finds unescaped commas, Subfield cuts one piece out, and Get, GetStr,
 * GetInt and SetSub build on them. AppendField and Join write the same quoting back, so a joined
 * record parses to the same fields.
 */
#include "records/SRecord.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace {

// Thread-local, so Get calls without a buffer overwrite only their own thread's copy. The size
// holds kMaxField characters plus the terminator.
thread_local char g_subBuffer[SRecord::kMaxField + 1];

struct TextSource {
    const char* p;
    int Next() { return *p ? static_cast<unsigned char>(*p++) : -1; }
};

struct StreamSource {
    std::istream& in;
    int Next()
    {
        int c = in.get();
        // A NUL byte ends the input just like end of file, matching TextSource, which stops at the
        // terminator.
        if (c == std::char_traits<char>::eof() || c == 0) return -1;
        return c;
    }
};

}  // namespace

namespace srec {

size_t AfterComma(std::string_view s, int k)
{
    size_t pos = 0;
    for (int i = 0; i < k; ++i) {
        size_t c = pos;
        for (;;) {
            c = s.find(',', c);
            if (c == std::string_view::npos) return std::string_view::npos;
            // A comma right after a backslash is skipped: in "a\,b,c" the first separator is the
            // second comma. k = 0 returns position 0.
            if (c > 0 && s[c - 1] == '\\') {
                ++c;
                continue;
            }
            break;
        }
        pos = c + 1;
    }
    return pos;
}

std::string_view Subfield(std::string_view s, int k)
{
    if (k < 1) return s;
    size_t start = AfterComma(s, k - 1);
    if (start == std::string_view::npos) return {};
    std::string_view rest = s.substr(start);
    size_t end = AfterComma(rest, 1);
    // `end` lies just past the comma, so end - 1 drops the comma itself. For "x,y,z" and k = 2:
    // start is 2, rest is "y,z", end is 2, and the result is "y".
    std::string_view sub = end == std::string_view::npos ? rest : rest.substr(0, end - 1);
    if (sub.size() > static_cast<size_t>(SRecord::kMaxField)) sub = sub.substr(0, SRecord::kMaxField);
    return sub;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

long long LeadingNumber(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && !std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    long long v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        // Accumulation stops once another digit could overflow; the remaining digits are consumed
        // but ignored.
        if (v < LLONG_MAX / 10 - 10) v = v * 10 + (s[i] - '0');
    }
    return v;
}

int CompareNumeric(const char* a, const char* b)
{
    long long na = LeadingNumber(a), nb = LeadingNumber(b);
    if (na != nb) return na < nb ? -1 : 1;
    // Equal numbers fall back to bytes, so "10a" sorts before "10b".
    int c = std::strcmp(a, b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int AtoI(const char* s)
{
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
    bool neg = false;
    if (*s == '+' || *s == '-') neg = *s++ == '-';
    long long v = 0;
    while (*s >= '0' && *s <= '9') {
        if (v < INT_MAX) v = v * 10 + (*s - '0');
        ++s;
    }
    // Large values clamp to INT_MAX, and negative ones to -INT_MAX.
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(neg ? -v : v);
}

}  // namespace srec

int SRecord::CopyFrom(const SRecord& other)
{
    if (this != &other) m_fields = other.m_fields;
    return GetCount();
}

template <class Source>
int SRecord::Tokenize(Source& src, bool keep, char sep)
{
    // With `keep`, new fields are appended and the returned index counts the fields that were
    // already there.
    if (!keep) m_fields.clear();
    enum { Start, InField, AfterQuote } state = Start;
    std::string buf;
    bool quoted = false;
    int last = -1;
    auto endField = [&]() {
        m_fields.push_back(buf);
        last = GetCount() - 1;
        buf.clear();
        quoted = false;
        state = Start;
    };
    auto store = [&](int c) {
        // Characters beyond kMaxField are dropped silently, while the rest of the field is still
        // consumed.
        if (buf.size() < static_cast<size_t>(kMaxField)) buf.push_back(static_cast<char>(c));
    };
    for (;;) {
        int c = src.Next();
        if (c < 0) break;
        switch (state) {
        case Start:
            if (c == '\r' || c == '\n') {
                // A line end before any field of this call is skipped, so blank lines never end a
                // record. After "a;" the line end returns, so a trailing ';' adds no empty field.
                if (last != -1) return last;
            } else if (c == '#' && last == -1) {
                do c = src.Next();
                while (c >= 0 && c != '\r' && c != '\n');
                if (c < 0) return last;
            } else if (c == sep) {
                // A separator with no text before it adds an empty field, so ";;" gives two
                // no-value fields.
                m_fields.emplace_back();
                last = GetCount() - 1;
            } else if (c == '"') {
                quoted = true;
                state = InField;
            } else {
                store(c);
                state = InField;
            }
            break;
        case InField:
            if (quoted) {
                // Inside quotes the separator and line ends are data, so "x;y" stays one field. A
                // quote here may close the field or start a doubled quote.
                if (c == '"') state = AfterQuote;
                else store(c);
            } else if (c == sep || c == '\r' || c == '\n') {
                endField();
                if (c != sep) return last;
            } else {
                store(c);
            }
            break;
        case AfterQuote:
            if (c == '"') {
                // A doubled quote stores one quote: "a""b" gives a"b. Other characters after a
                // closing quote are dropped.
                store(c);
                state = InField;
            } else if (c == sep || c == '\r' || c == '\n') {
                endField();
                if (c != sep) return last;
            }
            break;
        }
    }
    // Text left at the end of input without a line end is kept as the last field.
    if (!buf.empty()) {
        m_fields.push_back(buf);
        last = GetCount() - 1;
    }
    return last;
}

int SRecord::Parse(const char* text, bool keep, char sep)
{
    // A null text tokenizes as empty input: without `keep` the record ends up empty and -1 is
    // returned.
    TextSource src{text ? text : ""};
    return Tokenize(src, keep, sep);
}

int SRecord::ReadLine(std::istream& in, bool keep)
{
    StreamSource src{in};
    return Tokenize(src, keep, ';');
}

int SRecord::ReadCsvLine(std::istream& in, bool keep)
{
    StreamSource src{in};
    return Tokenize(src, keep, ',');
}

int SRecord::Add(const char* text)
{
    m_fields.emplace_back(text ? text : "");
    return GetCount() - 1;
}

int SRecord::FindOrAdd(const char* text)
{
    std::string_view t = text ? text : "";
    for (int i = 0; i < GetCount(); ++i)
        if (srec::EqualsNoCase(m_fields[i], t)) return i;
    return Add(text);
}

const char* SRecord::Field(int index) const
{
    // An empty field reads as null, the same as an index out of range.
    if (index < 0 || index >= GetCount() || m_fields[index].empty()) return nullptr;
    return m_fields[index].c_str();
}

const char* SRecord::Get(int index, int sub, char* buf) const
{
    const char* f = Field(index);
    if (!f) return "";
    if (sub == 0) return f;
    std::string_view s = m_fields[index];
    if (sub < 0) {
        size_t pos = srec::AfterComma(s, -sub);
        // A negative sub returns a pointer into the stored field itself: "a,b,c" with sub -1 gives
        // "b,c".
        return pos == std::string_view::npos ? "" : f + pos;
    }
    std::string_view v = srec::Subfield(s, sub);
    char* out = buf ? buf : g_subBuffer;
    if (!v.empty()) std::memcpy(out, v.data(), v.size());
    // The terminator is always written, so a missing subfield reads as "".
    out[v.size()] = '\0';
    return out;
}

std::string SRecord::GetStr(int index, int sub) const
{
    const char* f = Field(index);
    if (!f) return {};
    if (sub == 0) return f;
    std::string_view s = m_fields[index];
    if (sub < 0) {
        size_t pos = srec::AfterComma(s, -sub);
        return pos == std::string_view::npos ? std::string() : std::string(s.substr(pos));
    }
    return std::string(srec::Subfield(s, sub));
}

int SRecord::GetInt(int index, int sub) const
{
    const char* f = Field(index);
    if (!f) return -1;
    // AtoI stops at the next comma, so "5,12" with sub 2 gives 12. A present but non-numeric text
    // gives 0, not -1.
    if (sub <= 0) return srec::AtoI(f);
    size_t pos = srec::AfterComma(m_fields[index], sub - 1);
    if (pos == std::string_view::npos) return -1;
    return srec::AtoI(f + pos);
}

bool SRecord::Equals(const char* text, int index, int sub) const
{
    if (index < 0 || index >= GetCount()) return false;
    // A local buffer keeps Equals from overwriting the shared subfield buffer a caller may still
    // hold.
    char buf[kMaxField + 1];
    return srec::EqualsNoCase(Get(index, sub, buf), text ? text : "");
}

bool SRecord::MatchesBoat(const char* key) const
{
    std::string_view k = key ? key : "";
    std::string_view f0 = Field(0) ? std::string_view(m_fields[0]) : std::string_view();
    // Field 0's subfields 1 and 2 and the whole of field 1 are compared, each ignoring case.
    if (srec::EqualsNoCase(srec::Subfield(f0, 1), k) || srec::EqualsNoCase(srec::Subfield(f0, 2), k)) return true;
    return Field(1) && srec::EqualsNoCase(m_fields[1], k);
}

int SRecord::FindPosition(const char* key) const
{
    std::string_view k = key ? key : "";
    for (int i = 0; i < GetCount(); ++i)
        if (srec::Subfield(m_fields[i], 1) == k) return i + 1;
    return 0;
}

void SRecord::Set(int index, const char* text)
{
    if (index < 0) return;
    // Setting past the end pads with no-value fields.
    if (index >= GetCount()) m_fields.resize(index + 1);
    m_fields[index] = text ? text : "";
}

void SRecord::SetSub(int index, int sub, const char* text)
{
    if (index < 0 || sub < 0) return;
    if (sub == 0) {
        Set(index, text);
        return;
    }
    std::string field;
    // Earlier subfields are rebuilt through GetStr, so missing ones come out empty: SetSub on "a"
    // with sub 3 and "x" gives "a,,x".
    for (int k = 1; k < sub; ++k) {
        field += GetStr(index, k);
        field += ',';
    }
    field += text ? text : "";
    if (const char* old = Field(index)) {
        size_t pos = srec::AfterComma(old, sub);
        // pos - 1 keeps the comma before the following subfield: "a,b,c,d" with sub 2 and "x"
        // gives "a,x,c,d".
        if (pos != std::string_view::npos) field.append(old + pos - 1);
    }
    if (field.size() > static_cast<size_t>(kMaxField)) field.resize(kMaxField);
    Set(index, field);
}

void SRecord::Insert(int index, const char* text)
{
    if (index < 0) return;
    // Inserting past the end pads with no-value fields first.
    if (index > GetCount()) m_fields.resize(index);
    m_fields.insert(m_fields.begin() + index, std::string(text ? text : ""));
}

void SRecord::Empty(int index)
{
    if (index >= 0 && index < GetCount()) m_fields[index].clear();
}

void SRecord::Remove(int index)
{
    if (index >= 0 && index < GetCount()) m_fields.erase(m_fields.begin() + index);
}

void SRecord::AppendField(std::string& out, const char* text)
{
    std::string_view t = text ? text : "";
    // Quoting is needed only for a leading quote or for ';', CR or LF, because commas stay inside
    // a field. "a;b" is written as "a;b" in quotes, followed by ';'.
    bool quote = !t.empty() && (t[0] == '"' || t.find_first_of(";\r\n") != std::string_view::npos);
    if (quote) {
        out += '"';
        for (char c : t) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    } else {
        out += t;
    }
    out += ';';
}

int SRecord::Join(std::string& out, int first, int limit) const
{
    int n = 0;
    for (int i = std::max(first, 0); i < GetCount(); ++i) {
        AppendField(out, m_fields[i].c_str());
        ++n;
        // The limit is checked after appending, so `out` may pass it by one field.
        if (limit > 0 && static_cast<int>(out.size()) > limit) break;
    }
    return n;
}

void SRecord::Sort(bool numeric)
{
    std::stable_sort(m_fields.begin(), m_fields.end(), [numeric](const std::string& a, const std::string& b) {
        // No-value fields sort before every other field; two no-value fields compare equal.
        if (a.empty() || b.empty()) return a.empty() && !b.empty();
        return numeric ? srec::CompareNumeric(a.c_str(), b.c_str()) < 0 : a < b;
    });
}
