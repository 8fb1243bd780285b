#include "scoring/HandicapData.h"

#include "records/SRecord.h"
#include "records/SRtable.h"

#include <charconv>
#include <climits>
#include <cstdlib>

namespace {

// "%.1f" of a number, independent of the process locale.
std::string FormatNumber(float v)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buf, end) : std::string("0.0");
}

// Reads one decimal number at p (leading blanks and a '+' accepted); null when none.
const char* ParseNumber(const char* p, float& value)
{
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '+' && p[1] != '-') ++p;
    const char* last = p;
    while (*last && *last != ',') ++last;
    double d = 0;
    auto [end, ec] = std::from_chars(p, last, d, std::chars_format::general);
    if (ec == std::errc::invalid_argument) return nullptr;
    if (ec == std::errc::result_out_of_range) d = 0;  // beyond the range of a number: no usable value
    // The limit applies to the number as kept (a float), so what is written reads back
    // the same: 3E38 rounds up to a float above it and is no usable value either.
    const float kept = d < -3.0e38 || d > 3.0e38 ? 0.0f : static_cast<float>(d);
    value = static_cast<double>(kept) < -3.0e38 || static_cast<double>(kept) > 3.0e38 ? 0.0f : kept;
    return end;
}

// A class name as the first subfield: its commas are escaped with a backslash. A
// backslash at its end would escape the separator and is not written.
std::string EscapedClassName(std::string name)
{
    while (!name.empty() && name.back() == '\\') name.pop_back();
    std::string out;
    for (char c : name) {
        if (c == ',') out += '\\';
        out += c;
    }
    return out;
}

std::string UnescapedClassName(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ',') continue;
        out += text[i];
    }
    while (!out.empty() && out.back() == '\\') out.pop_back();
    return out;
}

}  // namespace

int HandicapData::Read(const char* field5, SRtable* table)
{
    className.clear();
    phrf = 0;
    napyCode.clear();
    fromReference = false;
    for (float& n : numbers) n = 0;
    numberUsed.clear();

    std::string t(field5 ? field5 : "");
    if (t.empty() || t.size() > static_cast<size_t>(kMaxFieldText)) return 0;

    size_t after = srec::AfterComma(t, 1);
    if (after == std::string::npos) {
        className = UnescapedClassName(t);
        return 1;
    }
    size_t comma = after - 1;
    className = UnescapedClassName(t.substr(0, comma));

    const char* rating = t.c_str() + comma + 1;
    char* end = nullptr;
    long v = std::strtol(rating, &end, 10);
    phrf = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
    if (*end != ',') return 1;

    size_t codeStart = static_cast<size_t>(end - t.c_str()) + 1;
    size_t next = t.find(',', codeStart);
    napyCode = t.substr(codeStart, next == std::string::npos ? std::string::npos : next - codeStart);
    if (next != std::string::npos && next + 1 < t.size()) {
        ReadNumbers(t.c_str() + next + 1);
        return 1;
    }
    // No code means no table entry to use; an empty key would match the first entry.
    if (napyCode.empty()) return 1;
    if (!table || !LoadReference(*table)) return 0;
    return 1;
}

int HandicapData::Write(std::string& out) const
{
    out.clear();
    if (napyCode.empty() && phrf == 0) return 0;
    std::string rest = ",";
    if (phrf != 0) rest += std::to_string(phrf);
    rest += ',';
    if (!napyCode.empty()) {
        rest += napyCode;
        if (!fromReference) {
            rest += ',';
            rest += NumbersText();
        }
    }
    // The field is read back only when it is not too long: the class name gives way.
    std::string name = className;
    out = EscapedClassName(name) + rest;
    while (out.size() > static_cast<size_t>(kMaxFieldText) && !name.empty()) {
        name.pop_back();
        out = EscapedClassName(name) + rest;
    }
    // A code so long that the field cannot be read back is not written.
    if (out.size() > static_cast<size_t>(kMaxFieldText)) {
        out.clear();
        return 0;
    }
    return 1;
}

int HandicapData::ReadNumbers(const char* text) { return ReadNumbers(text, numbers); }

int HandicapData::ReadNumbers(const char* text, float out[kNumbers])
{
    if (!text) return 0;
    const char* p = text;
    int count = 0;
    while (count < kNumbers) {
        float value = 0;
        const char* end = ParseNumber(p, value);
        if (!end) break;
        out[count++] = value;
        if (*end != ',') break;
        p = end + 1;
    }
    return count;
}

std::string HandicapData::NumbersText() const
{
    std::string s;
    for (int i = 0; i < kNumbers; ++i) {
        if (i) s += ',';
        s += FormatNumber(numbers[i]);
    }
    return s;
}

float HandicapData::NumberForWind(char wind) const
{
    float pn = numbers[kDPN];
    if (wind == '0' || wind == '1') pn = numbers[kBN01];
    else if (wind == '2' || wind == '3') pn = numbers[kBN23];
    else if (wind == '4') pn = numbers[kBN4];
    else if (wind >= '5' && wind <= '9') pn = numbers[kBN59];
    return pn == 0 ? numbers[kDPN] : pn;
}

int HandicapData::CorrectedTime(int elapsed, char wind)
{
    float pn = NumberForWind(wind);
    if (!(pn >= 30.0f)) return -1;  // below 30.0 (or not a number): unusable
    numberUsed = FormatNumber(pn);
    double corrected = elapsed * 100.0 / pn + 0.5;
    // An elapsed time so long that the corrected seconds leave the integer range has no usable result.
    if (!(corrected < 2147483648.0 && corrected > -2147483649.0)) return -1;
    return static_cast<int>(corrected);
}

SRecord* HandicapData::FindReference(SRtable& table, const std::string& code)
{
    if (code.empty()) return nullptr;
    table.SetSearch(code.c_str(), 0);
    return table.FindNextRecord();
}

bool HandicapData::LoadReference(SRtable& table)
{
    SRecord* entry = FindReference(table, napyCode);
    if (!entry) return false;
    className = entry->GetStr(1);
    ReadNumbers(entry->Get(2));
    fromReference = true;
    return true;
}

bool HandicapData::SaveAsReference(SRtable& table)
{
    if (napyCode.empty()) return false;
    std::string text = NumbersText();
    // Only the code field names the entry to overwrite: a class name equal to the code does not.
    SRecord* entry = nullptr;
    for (SRecord* e : table) {
        if (!e) continue;
        const std::string codes = e->GetStr(0);
        for (int k = 1; !entry && srec::AfterComma(codes, k - 1) != std::string::npos; ++k)
            if (srec::EqualsNoCase(srec::Subfield(codes, k), napyCode)) entry = e;
        if (entry) break;
    }
    if (entry) {
        entry->Set(1, className);
        entry->Set(2, text);
    } else {
        auto* added = new SRecord;
        added->Set(0, napyCode);
        added->Set(1, className);
        added->Set(2, text);
        table.Add(added);
    }
    fromReference = true;
    return true;
}
