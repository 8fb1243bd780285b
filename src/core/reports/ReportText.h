#pragma once
// Small text helpers shared by the report bodies: printf-style formatting into a
// string, and the fleet settings that decide how a fleet's reports look.

#include <string>
#include <string_view>

class CWendaxDoc;

namespace rpt {

// printf into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A printf-formatted number whose text begins with a blank gets "&nbsp;" in place of that blank.
std::string NbspLead(const std::string& number);

// Lines on a top # report: digit 1 of the fleet's name options, 3 when it is not '1' to '9'.
int FleetTopNumber(const CWendaxDoc& doc, int fleet);

// The fleet's file name base (title field 2); "" for a fleet without title.
std::string FleetBase(const CWendaxDoc& doc, int fleet);

// True for slots 1..26 with the active flag.
bool FleetActive(const CWendaxDoc& doc, int fleet);

// Case-insensitive equality of ASCII texts.
bool SameNoCase(const std::string& a, const std::string& b);

// The text of `s` up to its first '-' or '='.
std::string MembersBeforeDivider(const std::string& s);

}  // namespace rpt

namespace rpt {

// Text from data as HTML text: '<', '>', '&' and '"' become entities. The one piece of markup
// the data format itself uses, a line break "<br>" (any case, also "<br/>" and "<br />"), stays.
std::string Html(std::string_view text);

// Text from data inside a single- or double-quoted attribute value: as Html, and ''' too,
// and no line break markup.
std::string HtmlAttr(std::string_view text);

}  // namespace rpt
