#pragma once
// SRecord: an ordered list of text fields parsed from and written to one
// semicolon-delimited line. A field may hold comma-separated subfields; a comma
// preceded by a backslash is not a separator (the backslash is kept in every text
// the record returns). A field never holds "": storing "" stores no value.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

class SRecord {
public:
    static constexpr int kMaxField = 127;  // characters a parsed field or copied subfield keeps

    SRecord() = default;
    explicit SRecord(const char* text) { Parse(text); }
    explicit SRecord(const std::string& text) { Parse(text.c_str()); }
    SRecord(const SRecord&) = default;
    SRecord& operator=(const SRecord&) = default;
    SRecord(SRecord&&) noexcept = default;
    SRecord& operator=(SRecord&&) noexcept = default;

    // Replaces every field with a copy of `other`'s; returns the new count.
    int CopyFrom(const SRecord& other);

    // Tokenizes `text` (separator ';' unless given). Without `keep` the record is
    // emptied first. Returns the index of the last field added, -1 when none.
    int Parse(const char* text, bool keep = false, char sep = ';');
    int Parse(const std::string& text, bool keep = false, char sep = ';') { return Parse(text.c_str(), keep, sep); }
    // Reads exactly one record (one line) from the stream; the stream is left just
    // after the line end that completed it.
    int ReadLine(std::istream& in, bool keep = false);
    int ReadCsvLine(std::istream& in, bool keep = false);

    int GetCount() const { return static_cast<int>(m_fields.size()); }
    bool IsEmpty() const { return m_fields.empty(); }

    int Add(const char* text);
    int Add(const std::string& text) { return Add(text.c_str()); }
    // Index of the first field equal to `text` ignoring case, else appends it.
    int FindOrAdd(const char* text);
    int FindOrAdd(const std::string& text) { return FindOrAdd(text.c_str()); }

    // The stored string itself; null for no value or an index out of range.
    const char* Field(int index) const;
    bool HasValue(int index) const { return Field(index) != nullptr; }

    // Never null. sub 0: the whole field; sub k > 0: the k-th subfield copied into
    // `buf` (128 bytes) or into a shared buffer that the next such call overwrites;
    // sub -k: the rest of the field after its k-th unescaped comma.
    const char* Get(int index, int sub = 0, char* buf = nullptr) const;
    // The same text as a string (safe to keep).
    std::string GetStr(int index, int sub = 0) const;
    // Decimal value of the field (sub 0) or of the text starting at subfield k; -1
    // when the field or the subfield does not exist.
    int GetInt(int index, int sub = 0) const;
    // Get(index, sub) equals `text` ignoring case; false for an index at or beyond the count.
    bool Equals(const char* text, int index, int sub = 0) const;
    // On a registration: the key is the sail number, the alternate number or the boat name.
    bool MatchesBoat(const char* key) const;
    // 1-based position of the first field whose subfield 1 equals `key` exactly; 0 when none.
    int FindPosition(const char* key) const;

    void Set(int index, const char* text);
    void Set(int index, const std::string& text) { Set(index, text.c_str()); }
    void SetSub(int index, int sub, const char* text);
    void SetSub(int index, int sub, const std::string& text) { SetSub(index, sub, text.c_str()); }
    void Insert(int index, const char* text);
    void Empty(int index);
    void Remove(int index);
    void RemoveAll() { m_fields.clear(); }

    // Appends fields first, first+1, ... in the file syntax (each followed by ';');
    // stops after the last field or once `out` is longer than a limit > 0. Returns
    // how many fields were appended.
    int Join(std::string& out, int first = 0, int limit = 0) const;
    std::string Join() const
    {
        std::string s;
        Join(s);
        return s;
    }

    // Stable sort of the fields: no-value fields first; numeric compares by the
    // number at the first digit, then by bytes.
    void Sort(bool numeric = false);

    // Appends one field in the file syntax (quoted when needed) followed by ';'.
    static void AppendField(std::string& out, const char* text);

    bool operator==(const SRecord& other) const { return m_fields == other.m_fields; }

private:
    template <class Source>
    int Tokenize(Source& src, bool keep, char sep);

    std::vector<std::string> m_fields;  // "" is a position without value
};

// Helpers on subfield text, shared by the record and its users.
namespace srec {
// Position just after the k-th unescaped comma of `s`, or npos when there is none.
size_t AfterComma(std::string_view s, int k);
// Subfield k (k >= 1) of `s`, at most 127 characters; "" when missing.
std::string_view Subfield(std::string_view s, int k);
// Case-insensitive comparison of ASCII letters.
bool EqualsNoCase(std::string_view a, std::string_view b);
// The number that starts at the first decimal digit of s (0 when none).
long long LeadingNumber(std::string_view s);
// strcmp-like numeric comparison: by LeadingNumber, then by bytes.
int CompareNumeric(const char* a, const char* b);
// atoi: leading white space and a sign accepted, stops at the first non-digit.
int AtoI(const char* s);
}  // namespace srec
