/*
 * Writes HTML index tables of links through the RptFile writer. fleetIndexTable gathers fleet
 * letters and walks them one or two a row, writing each cell with fleetLink and, for types 1 and
 * 3, a boat-count cell; nameIndexTable does the same with nameLink over a list of names. LinkOpen
 * shapes every href from the link mode.
 */
#include "reports/reportIndx.h"

#include "event/CWendaxDoc.h"
#include "reports/ReportText.h"
#include "reports/RptFile.h"
#include "reports/SafePageName.h"

namespace {

// The opening tag of a link; page links name the page as the writer stores it.
std::string LinkOpen(const std::string& target, int linkMode)
{
    // A negative mode links to an anchor on the same page and 0 to the page itself. A positive
    // mode adds a two-digit race number: target "B" with mode 3 gives SafePageName("B_03") plus
    // ".htm".
    if (linkMode < 0) return rpt::Format("<a href=\"#%s\">", target.c_str());
    if (linkMode == 0) return rpt::Format("<a href=\"%s.htm\">", SafePageName(target).c_str());
    return rpt::Format("<a href=\"%s.htm\">", SafePageName(rpt::Format("%s_%02d", target.c_str(), linkMode)).c_str());
}

void CountCell(RptFile& w, char letter)
{
    // Letters map to slots 1 to 26 ('A' - '@' is 1). The previous cell is closed first, a missing
    // slot counts 0 boats, and a blank or other character writes an empty cell.
    if (letter >= 'A' && letter <= 'Z') {
        const evtControl* slot = w.doc().Slot(letter - '@');
        w.write(rpt::Format("</td>\n  <td>%d Boats Registered", slot ? slot->regCount : 0));
    } else {
        w.write("</td>\n  <td>");
    }
}

}  // namespace

void fleetLink(RptFile& w, char letter, int linkMode)
{
    const CWendaxDoc& doc = w.doc();
    if (letter < 'A' || letter > 'Z') {
        w.write("&nbsp;");
        return;
    }
    int fleet = letter - '@';
    w.write(LinkOpen(rpt::FleetBase(doc, fleet), linkMode));
    const evtControl* slot = doc.Slot(fleet);
    w.write(slot ? slot->TitleField(kTitleLine1) : "");
    w.write("</a>");
}

void fleetIndexTable(RptFile& w, int linkMode, int tableType, const char* letters)
{
    const CWendaxDoc& doc = w.doc();
    std::string places;
    // Without a letter list, every active fleet from 1 to 26 is listed in letter order. With a
    // list, blanks are kept so that the list can leave a cell empty.
    if (!letters) {
        for (int f = 1; f <= 26; ++f)
            if (rpt::FleetActive(doc, f)) places += static_cast<char>('@' + f);
    } else {
        for (char c : rpt::MembersBeforeDivider(letters))
            if ((c >= 'A' && c <= 'Z') || c == ' ') places += c;
    }
    bool twoColumns = tableType == 2 || tableType == 3;
    bool counts = tableType == 1 || tableType == 3;

    w.write("<table class=\"index\">\n");
    size_t step = twoColumns ? 2 : 1;
    for (size_t i = 0; i < places.size(); i += step) {
        char left = places[i];
        w.write("<tr><td>");
        fleetLink(w, left, linkMode);
        if (counts) CountCell(w, left);
        if (twoColumns) {
            // An odd count leaves the last row's right cell blank, which fleetLink writes as
            // "&nbsp;".
            char right = i + 1 < places.size() ? places[i + 1] : ' ';
            w.write("</td>\n  <td>");
            fleetLink(w, right, linkMode);
            if (tableType == 3) CountCell(w, right);
        }
        w.write("</td></tr>\n");
    }
    w.write("</table>\n");
}

void nameLink(RptFile& w, const std::string& name, int linkMode, const char* text)
{
    if (name.empty()) {
        w.write("&nbsp;");
        return;
    }
    w.write(LinkOpen(name, linkMode));
    w.write(text ? std::string(text) : name);
    w.write("</a>");
}

void nameIndexTable(RptFile& w, int linkMode, int tableType, const std::vector<std::string>& names)
{
    bool twoColumns = tableType == 2 || tableType == 3;
    size_t step = twoColumns ? 2 : 1;
    w.write("<table class=\"index\">\n");
    for (size_t i = 0; i < names.size(); i += step) {
        w.write("<tr><td>");
        nameLink(w, names[i], linkMode);
        if (twoColumns) {
            w.write("</td>\n  <td>");
            nameLink(w, i + 1 < names.size() ? names[i + 1] : std::string(), linkMode);
        }
        w.write("</td></tr>\n");
    }
    w.write("</table>\n");
}
