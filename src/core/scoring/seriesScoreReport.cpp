// The report access operations of a series score table (the series reports use them).

#include "event/RegField.h"
#include "scoring/seriesScore.h"

#include "reports/ReportText.h"

#include <cstdio>

namespace {

// A formatted number whose first character is a space gets "&nbsp;" for that space.
void AppendNumber(std::string& out, const char* text)
{
    // Example: "%3d" of 7 gives "  7", written as "&nbsp; 7" so the cell keeps a visible leading
    // space in HTML.
    if (text[0] == ' ') {
        out += "&nbsp;";
        out += text + 1;
    } else {
        out += text;
    }
}

}  // namespace

int seriesScore::NextRow(bool restart)
{
    // The cursor is an index into rows, which are in rank order after Build.
    if (restart) m_cursor = 0;
    else ++m_cursor;
    // Past the end the cursor stays parked at the row count, so Row returns null until a restart.
    if (m_cursor < 0 || m_cursor >= static_cast<int>(rows.size())) {
        m_cursor = static_cast<int>(rows.size());
        return 0;
    }
    return m_cursor + 1;
}

const raceScore* seriesScore::Row() const
{
    return m_cursor >= 0 && m_cursor < static_cast<int>(rows.size()) ? rows[m_cursor].get() : nullptr;
}

SRecord* seriesScore::Registration() const
{
    const raceScore* r = Row();
    return r ? r->registration : nullptr;
}

float seriesScore::Total() const
{
    const raceScore* r = Row();
    return r ? r->total : 0.0f;
}

bool seriesScore::NotQualified() const
{
    const raceScore* r = Row();
    return r && (r->flags & kRowNotQualified);
}

const std::string& seriesScore::Cells(int kind)
{
    // m_text is shared by Cells and Classes, so the returned reference changes on the next call of
    // either.
    m_text.clear();
    char num[64];
    // Headers use a column's race id when it has one, else its 1-based number; kind 'T' gives the
    // entry count E of each column.
    if (kind == 0 || kind == 'T') {
        for (int j = 0; j < columns; ++j) {
            if (kind == 0 && j < static_cast<int>(raceIds.size()) && !raceIds[j].empty()) {
                m_text += "<th>" + rpt::Html(raceIds[j]) + "</th>";
            } else {
                std::snprintf(num, sizeof num, "<th>%d</th>", kind == 0 ? j + 1 : entries[j]);
                m_text += num;
            }
        }
        return m_text;
    }
    const raceScore* row = Row();
    if (!row) return m_text;
    for (int j = 0; j < columns; ++j) {
        // A column beyond the row's slots shows as a default result.
        RaceResult r = j < row->Slots() ? row->results[j] : RaceResult();
        // The error class wins over the discard class.
        if (r.flags & kResError) m_text += "<td class=\"error\">";
        else if (r.flags & kResDiscarded) m_text += "<td class=\"drop\">";
        else m_text += "<td>";
        if (kind == 2) {
            // Points use %3.4g: 2 gives "  2" and 1.5 gives "1.5".
            std::snprintf(num, sizeof num, "%3.4g", static_cast<double>(r.points));
            AppendNumber(m_text, num);
        } else {
            // A code is shown instead of the place number; a cell with neither shows DNC.
            if (r.code[0]) {
                m_text += rpt::Html(r.code);
            } else if (r.place != 0) {
                std::snprintf(num, sizeof num, "%3d", r.place);
                AppendNumber(m_text, num);
            } else {
                m_text += "DNC";
            }
            if (r.commentNumber) {
                std::snprintf(num, sizeof num, "<sup>%d</sup>", r.commentNumber);
                m_text += num;
            }
        }
        m_text += "</td>";
    }
    return m_text;
}

const std::string& seriesScore::Classes(int kind)
{
    m_text.clear();
    const raceScore* row = Row();
    if (!row) return m_text;
    uint16_t f = row->flags;
    // Kinds 0 and 1 give short names, kind 1 adding the tie marks; any other kind gives the long
    // forms. A full tie hides the point-tie mark, and not-qualified hides the warning.
    if (kind == 0 || kind == 1) {
        if (kind == 1) {
            if (f & kRowTie) m_text += " Tie";
            else if (f & kRowPointTie) m_text += " PT";
        }
        if (f & kRowNotQualified) m_text += " NQ";
        else if (f & kRowQualWarning) m_text += " QW";
        if (f & kRowExtra) m_text += " extra";
    } else {
        if (f & kRowTie) m_text += " Tie";
        else if (f & kRowPointTie) m_text += " Point_Tie";
        if (f & kRowNotQualified) m_text += " Not_Qualified";
        else if (f & kRowQualWarning) m_text += " Qual_Warning";
        if (f & kRowExtra) m_text += " extra/daily";
    }
    // The leading space of the first name is trimmed; with no marks the text is empty.
    size_t lead = m_text.find_first_not_of(' ');
    m_text.erase(0, lead == std::string::npos ? m_text.size() : lead);
    return m_text;
}

std::string seriesScore::EntriesList() const
{
    std::string out;
    for (const auto& row : rows) {
        // Only rows with a registration whose flags carry the entry bit gathered from their cells
        // are listed.
        if (!(row->flags & kResEntry) || !row->registration) continue;
        out += RegStr(*row->registration, kRegSailNum);
        out += ';';
    }
    return out;
}
