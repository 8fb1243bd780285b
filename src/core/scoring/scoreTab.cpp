/*
 * Holds a list of score codes read from ';'-separated text or a builtin list, and turns a place
 * and a status into points. Score finds the status's entry, or goes to the place table through
 * PlaceValue, and evaluates the formula. EvaluateText reads that formula left to right and goes
 * back through PlaceValue when the formula reads a count. The counts P, E, F, R and X must be set
 * before Score. Each Score call restarts the result flags that the entry, a missing code, '?' or
 * an unknown character add to.
 */
#include "scoring/scoreTab.h"

#include "platform/Prompter.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <strings.h>

namespace {

// List A: low point, Opti, low point average, and after the bonus place table.
const char* const kListA[] = {
    "ARB(Arbitration Penalty)P+(E%40)^(E+1),4",
    "BFD(Black Flag DSQ, Rule 30.3)R+1,0",
    "DNC(Did Not Compete)R+1,1",
    "DNE(Disqualification - Not excludable, Rule 88.3)R+1,2",
    "DNF(Did Not Finish)R+1,0",
    "DNS(Did Not Start)R+1,0",
    "DSQ(Disqualification - Protest)R+1,0",
    "RAF(Retired After Finishing)R+1,0",
    "RDG(Redress Given)P,4",
    "OCS(On Course Side at the start, Rule 29.1, 30.1)R+1,0",
    "SCP(20% Scoring Penalty, Rule 44.3)P+(R%20)^(R+1),4",
    "TIE(Finish Position Tie)P,4",
    "ZFP(20% Penalty, Rule 30.2)P+(R%20)^(R+1),4",
    "###()P,0",
};

// List B: the bonus point place table.
const char* const kListB[] = {
    "  1(First)0.0,0",  "  2(Second)3.0,0", "  3(Third)5.7,0",    "  4(Fourth)8.0,0",
    "  5(Fifth)10.0,0", "  6(Sixth)11.7,0", "  7(Seventh)13.0,0", "###()P+6,0",
};

// List C: series low point, penalties counted from the race's entries.
const char* const kListC[] = {
    "ARB(Arbitration Penalty)P+(E%40)^(E+1),4",
    "BFD(Black Flag DSQ, Rule 30.3)E+1,0",
    "DNC(Did Not Compete)R+1,1",
    "DNE(Disqualification - Not excludable, Rule 88.3)E+1,2",
    "DNF(Did Not Finish)E+1,0",
    "DNS(Did Not Start)E+1,0",
    "DSQ(Disqualification - Protest)E+1,0",
    "RAF(Retired After Finishing)E+1,0",
    "RDG(Redress Given)P,4",
    "OCS(On Course Side at the start, Rule 29.1, 30.1)E+1,0",
    "SCP(20% Scoring Penalty, Rule 44.3)P+(E%20)^(E+1),4",
    "TIE(Finish Position Tie)P?,4",
    "ZFP(20% Penalty, Rule 30.2)P+(E%20)^(E+1),4",
    "###()P,0",
};

// List D: high point and high point percentage.
const char* const kListD[] = {
    "BFD(Black Flag, Rule 30.3)0,0",
    "DNC(Did Not Compete)0,1",
    "DNE(Disqualification - Not excludable, Rule 88.3)0,2",
    "DNF(Did Not Finish)0,0",
    "DNS(Did Not Start)0,0",
    "DSQ(Disqualification - Protest)0,0",
    "RAF(Retired After Finishing)0,0",
    "RDG(Redress Given)P,4",
    "OCS(On Course Side at the start, Rule 29.1, 30.1)0,0",
    "SCP(Scoring Penalty, Rule 44.3)E%20+P-1^E+1,4",
    "ZFP(20% Penalty, Rule 30.2)E%20+P-1^E+1,4",
    "###()E+1-P,0",
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Truncates toward zero; values beyond the integer range saturate and NaN gives 0
// (a formula such as "1e30%2" must not overflow the conversion).
int TruncToInt(float v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// Reads the decimal number that starts at s[i] (a digit or '.'): digits, an optional
// fraction and an exponent only when a digit, or a sign and a digit, follows the 'E'.
// Returns the position after it. A lone "." reads as 0.
size_t ReadNumber(const std::string& s, size_t i, float& value)
{
    size_t n = s.size();
    size_t j = i;
    while (j < n && IsDigit(s[j])) ++j;
    if (j < n && s[j] == '.') {
        ++j;
        while (j < n && IsDigit(s[j])) ++j;
    }
    // The 'E' is part of the number only with a digit after it; otherwise "2E" reads 2 and leaves
    // E as the entry count variable.
    if (j < n && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
        if (k < n && IsDigit(s[k])) {
            while (k < n && IsDigit(s[k])) ++k;
            j = k;
        }
    }
    double d = 0;
    // from_chars parses exactly the span found above, so text past it is left for the formula
    // reader.
    auto [end, ec] = std::from_chars(s.data() + i, s.data() + j, d, std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range)  // an exponent beyond the range: huge, or tiny with "e-"
        d = s.find('-', i) < j ? 0.0 : HUGE_VAL;
    else if (ec != std::errc())  // a lone "."
        d = 0;
    // A value within double range but beyond float range also becomes infinity.
    if (d > FLT_MAX) d = HUGE_VAL;
    value = static_cast<float>(d);
    return j;
}

}  // namespace

bool ScoreCode::Read(const char* text)
{
    *this = ScoreCode();
    std::string t(text ? text : "");
    if (t.size() > kMaxText) t.resize(kMaxText);
    size_t open = t.find('(');
    if (open == std::string::npos) return false;
    std::string code = t.substr(0, open);
    // The code is right-aligned to three characters: "A" becomes "  A", and an empty code becomes
    // "###".
    switch (code.size()) {
    case 0: std::strcpy(this->code, "###"); break;
    case 1: std::snprintf(this->code, sizeof this->code, "  %s", code.c_str()); break;
    case 2: std::snprintf(this->code, sizeof this->code, " %s", code.c_str()); break;
    case 3: std::strcpy(this->code, code.c_str()); break;
    default: return false;
    }
    std::string rest = t.substr(open + 1);
    size_t close = rest.find(')');
    // Text ending at '(' or with no ')' still counts as read, with an empty name, formula and
    // flags.
    if (rest.empty() || close == std::string::npos) return true;
    name = rest.substr(0, close);
    std::string tail = rest.substr(close + 1);
    size_t comma = tail.find(',');
    if (comma == std::string::npos) {
        formula = tail;
        FitWrittenForm();
        return true;
    }
    formula = tail.substr(0, comma);
    // The flags are written in hexadecimal (a "0x" prefix is accepted too).
    flags = static_cast<int>(std::strtol(tail.c_str() + comma + 1, nullptr, 16));
    FitWrittenForm();
    return true;
}

void ScoreCode::FitWrittenForm()
{
    // The written form pads the code and adds the flags: keep it within what Read takes.
    std::string written;
    Write(written);
    // For example, a 260-character written form is 5 over: up to 5 characters come off the
    // formula, and any left over come off the name.
    size_t over = written.size() > kMaxText ? written.size() - kMaxText : 0;
    size_t cut = std::min(over, formula.size());
    formula.resize(formula.size() - cut);
    name.resize(name.size() - std::min(over - cut, name.size()));
}

void ScoreCode::Write(std::string& out) const
{
    char head[8];
    std::snprintf(head, sizeof head, "%3s", code);
    char flagText[16];
    std::snprintf(flagText, sizeof flagText, "%x", static_cast<unsigned>(flags));
    out += head;
    out += '(';
    out += name;
    out += ')';
    out += formula;
    out += ',';
    // Flags are written in hexadecimal, matching what Read parses.
    out += flagText;
}

void scoreTab::AddText(const char* listText)
{
    std::string t(listText ? listText : "");
    std::string refused;  // the first entry that is not a score code
    auto add = [this, &refused](const std::string& text) {
        // Empty pieces, such as the one after the final ';' that Format writes, are skipped.
        if (text.empty() || text[0] == '\n') return;
        ScoreCode c;
        if (c.Read(text.c_str())) m_codes.push_back(c);
        else if (refused.empty()) refused = text;
    };
    size_t start = 0;
    for (;;) {
        size_t semi = t.find(';', start);
        if (semi == std::string::npos) {
            add(t.substr(start));
            break;
        }
        add(t.substr(start, semi - start));
        start = semi + 1;
    }
    // An entry without "(" or with a code of more than three characters is left out, once said.
    if (!refused.empty()) ShowMessage("Score code entry left out: " + refused);
}

void scoreTab::AppendCopy(const scoreTab& other)
{
    for (const ScoreCode& c : other.m_codes) m_codes.push_back(c);
}

void scoreTab::AppendBuiltin(int method)
{
    auto append = [this](const char* const* list, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            ScoreCode c;
            // Read is not checked: each builtin entry has a '(' and a code of at most three
            // characters.
            c.Read(list[i]);
            m_codes.push_back(c);
        }
    };
    switch (method) {
    case kLowPoint:
    case kOpti:
    case kLowPointAverage: append(kListA, std::size(kListA)); break;
    case kBonusPoint:
        // The place table goes first so that its "###" entry, not list A's, catches places above
        // 7: place 8 scores P+6 = 14.
        append(kListB, std::size(kListB));
        append(kListA, std::size(kListA));
        break;
    case kSeriesLowPoint: append(kListC, std::size(kListC)); break;
    case kHighPoint:
    case kHighPointPercent: append(kListD, std::size(kListD)); break;
    // An unknown method appends nothing.
    default: ShowMessage("Unsupported - Unknown builtin score code"); break;
    }
}

void scoreTab::Format(std::string& out) const
{
    for (const ScoreCode& c : m_codes) {
        c.Write(out);
        out += ';';
    }
}

const ScoreCode* scoreTab::Find(const char* code) const
{
    // Case is ignored and the first match wins, so an entry added earlier hides a later one with
    // the same code.
    for (const ScoreCode& c : m_codes)
        if (!c.IsBlank() && strcasecmp(c.code, code ? code : "") == 0) return &c;
    return nullptr;
}

int scoreTab::HoldsPlace(const char* code) const
{
    const ScoreCode* c = Find(code);
    return c ? (c->flags & kFlagHoldPlace) : 1;
}

float scoreTab::Score(int place, const char* status)
{
    // Flags restart here, so ResultFlags describes only this call.
    m_flags = 0;
    m_P = place;
    const char* s = status ? status : "";
    if (*s == 0) {
        if (place != 0) return PlaceValue(place);
        s = "DNC";
    }
    const ScoreCode* c = Find(s);
    if (!c) {
        m_flags |= kFlagError;
        // An unknown status flags an error and scores the place itself.
        return static_cast<float>(m_P);
    }
    m_flags |= c->flags;
    return Evaluate(c->formula.c_str(), false);
}

float scoreTab::PlaceValue(int n)
{
    m_P = n;
    char key[16];
    // "%3d" makes place 5 "  5"; a place of four or more digits matches no code and can only reach
    // "###".
    std::snprintf(key, sizeof key, "%3d", n);
    for (const ScoreCode& c : m_codes) {
        if (c.IsBlank()) continue;
        // The scan also stops at the first "###", so numbered places listed after it are never
        // reached.
        if (strcasecmp(c.code, key) == 0 || std::strcmp(c.code, "###") == 0) return Evaluate(c.formula.c_str(), true);
    }
    // With no matching entry and no "###", the place is its own score.
    return static_cast<float>(n);
}

float scoreTab::Evaluate(const char* formula, bool insidePlaceTable)
{
    std::string text(formula ? formula : "");
    if (text.size() > static_cast<size_t>(kFormulaLimit)) text.resize(kFormulaLimit);
    return EvaluateText(text, insidePlaceTable);
}

float scoreTab::EvaluateText(const std::string& text, bool insidePlaceTable)
{
    float acc = 0;
    // Starting with '=' makes the first operand assign the accumulator.
    char op = '=';
    float operand = 0;  // before any operand is read, "?" and unknown characters apply 0
    bool placeValued = false;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        char ch = text[i];
        switch (ch) {
        case '%':
        case '+':
        case '-':
        case '=':
        case 'V':
        case '^':
        case 'v':
            // Of several operators in a row, only the last applies.
            op = ch;
            ++i;
            continue;  // an operator only becomes pending
        default: break;
        }
        if (IsDigit(ch) || ch == '.') {
            i = ReadNumber(text, i, operand);
        } else if (ch == '(') {
            size_t j = i + 1;
            int depth = 1;
            while (j < n) {
                if (text[j] == '(') ++depth;
                else if (text[j] == ')' && --depth == 0) break;
                ++j;
            }
            // The inner text is evaluated with the same flag, so a parenthesized part that reads
            // E, F, R or X is converted through the place table on its own, which also sets P.
            operand = EvaluateText(text.substr(i + 1, j - i - 1), insidePlaceTable);
            // An unclosed '(' takes the rest of the formula.
            i = j < n ? j + 1 : n;
        } else {
            switch (ch) {
            case 'P':
            case 'p': operand = static_cast<float>(m_P); break;
            case 'E':
            case 'e':
                operand = static_cast<float>(m_E);
                placeValued = true;
                break;
            case 'F':
            case 'f':
                operand = static_cast<float>(m_F);
                placeValued = true;
                break;
            case 'R':
            case 'r':
                operand = static_cast<float>(m_R);
                placeValued = true;
                break;
            case 'X':
            case 'x':
                operand = static_cast<float>(m_X);
                placeValued = true;
                break;
            // '?' and any other character reapply the last operand with the pending operator, so
            // "P?" is P with the manual flag set.
            case '?': m_flags |= kFlagManual; break;
            default: m_flags |= kFlagError; break;
            }
            ++i;
        }
        switch (op) {
        case '=': acc = operand; break;
        case '+': acc = acc + operand; break;
        case '-': acc = acc - operand; break;
        // A percentage rounded half up by integer division: with E = 17, "E%40" is (680 + 50) /
        // 100 = 7.
        case '%': acc = static_cast<float>(TruncToInt(acc * operand + 50.0f) / 100); break;
        case 'V':
        // 'V' keeps the larger value and '^' the smaller, so "^(E+1)" caps a penalty at E + 1.
        case 'v': acc = acc > operand ? acc : operand; break;
        case '^': acc = acc < operand ? acc : operand; break;
        default: break;
        }
    }
    // Worked through list D's "E%20+P-1^E+1" with E = 10 and P = 3: 10%20 = 2, +3 = 5, -1 = 4, ^10
    // = 4, +1 = 5. E was read, so PlaceValue(5) evaluates "###" as E+1-P = 10 + 1 - 5 = 6.
    if (!insidePlaceTable && placeValued) return PlaceValue(TruncToInt(acc));
    return acc;
}
