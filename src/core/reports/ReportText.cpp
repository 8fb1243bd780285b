#include "reports/ReportText.h"

#include "event/CWendaxDoc.h"
#include "records/SRecord.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace rpt {

std::string Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

std::string NbspLead(const std::string& number)
{
    if (!number.empty() && number[0] == ' ') return "&nbsp;" + number.substr(1);
    return number;
}

int FleetTopNumber(const CWendaxDoc& doc, int fleet)
{
    const evtControl* slot = doc.Slot(fleet);
    char c = slot ? slot->NameOptionAt(NameOption::TopLines) : '\0';
    return c >= '1' && c <= '9' ? c - '0' : 3;
}

std::string FleetBase(const CWendaxDoc& doc, int fleet)
{
    const evtControl* slot = doc.Slot(fleet);
    return slot ? slot->TitleField(kTitleBase) : "";
}

bool FleetActive(const CWendaxDoc& doc, int fleet)
{
    if (fleet < 1 || fleet > 26) return false;
    const evtControl* slot = doc.Slot(fleet);
    return slot && (slot->flags & kSlotActive);
}

bool SameNoCase(const std::string& a, const std::string& b) { return srec::EqualsNoCase(a, b); }

std::string MembersBeforeDivider(const std::string& s)
{
    size_t end = s.find_first_of("-=");
    return end == std::string::npos ? s : s.substr(0, end);
}

}  // namespace rpt

namespace rpt {

namespace {

// Length of the line break markup at the start of `text`, 0 when there is none.
size_t LineBreakAt(std::string_view text)
{
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (std::string_view form : {"<br>", "<br/>", "<br />"}) {
        if (text.size() < form.size()) continue;
        bool same = true;
        for (size_t i = 0; i < form.size() && same; ++i) same = lower(text[i]) == form[i];
        if (same) return form.size();
    }
    return 0;
}

void Escape(std::string& out, std::string_view text, bool attribute)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
        case '<': {
            size_t n = attribute ? 0 : LineBreakAt(text.substr(i));
            if (n > 0) {
                out.append(text.substr(i, n));
                i += n - 1;
            } else {
                out += "&lt;";
            }
            break;
        }
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'':
            if (attribute) out += "&#39;";
            else out += c;
            break;
        default: out += c; break;
        }
    }
}

}  // namespace

std::string Html(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    Escape(out, text, false);
    return out;
}

std::string HtmlAttr(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    Escape(out, text, true);
    return out;
}

}  // namespace rpt
