#include "scoring/scoreTab.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

bool ScoreCode::Read(const char* text)
{
    *this = ScoreCode();
    std::string t(text ? text : "");
    if (t.size() > 255) t.resize(255);
    size_t open = t.find('(');
    if (open == std::string::npos) return false;
    std::string code = t.substr(0, open);
    switch (code.size()) {
    case 0: std::strcpy(this->code, "###"); break;
    case 1: std::snprintf(this->code, sizeof this->code, "  %s", code.c_str()); break;
    case 2: std::snprintf(this->code, sizeof this->code, " %s", code.c_str()); break;
    case 3: std::strcpy(this->code, code.c_str()); break;
    default: return false;
    }
    std::string rest = t.substr(open + 1);
    size_t close = rest.find(')');
    if (rest.empty() || close == std::string::npos) return true;
    name = rest.substr(0, close);
    std::string tail = rest.substr(close + 1);
    size_t comma = tail.find(',');
    if (comma == std::string::npos) {
        formula = tail;
        return true;
    }
    formula = tail.substr(0, comma);
    flags = static_cast<int>(std::strtol(tail.c_str() + comma + 1, nullptr, 0));
    return true;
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
    out += flagText;
}

void scoreTab::AddText(const char* listText)
{
    std::string t(listText ? listText : "");
    size_t start = 0;
    for (;;) {
        size_t semi = t.find(';', start);
        if (semi == std::string::npos) {
            std::string last = t.substr(start);
            if (!last.empty() && last[0] != '\n') {
                ScoreCode c;
                c.Read(last.c_str());
                m_codes.push_back(c);
            }
            break;
        }
        ScoreCode c;
        c.Read(t.substr(start, semi - start).c_str());
        m_codes.push_back(c);
        start = semi + 1;
    }
}

void scoreTab::AppendCopy(const scoreTab& other)
{
    for (const ScoreCode& c : other.m_codes) m_codes.push_back(c);
}

void scoreTab::Format(std::string& out) const
{
    for (const ScoreCode& c : m_codes) {
        c.Write(out);
        out += ';';
    }
}

int scoreTab::HoldsPlace(const char* code) const
{
    for (const ScoreCode& c : m_codes)
        if (!c.IsBlank() && strcasecmp(c.code, code ? code : "") == 0) return c.flags & 4;
    return 1;
}
