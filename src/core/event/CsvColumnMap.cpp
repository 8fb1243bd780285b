/*
 * Maps the columns of a comma-separated registration file onto registration fields and turns its
 * data lines into candidate records. ReadHead reads the first few records, limits the column count
 * and guesses each column's field from header cells, filling the map state. The dialog may change
 * that state, and Accept takes it back, builds the default record and finds where the data begin.
 * Candidate copies those defaults into a record and lays each mapped, non-empty cell over them.
 * All lookups by number or name go through the one static table.
 */
#include "event/CsvColumnMap.h"

#include "event/RegField.h"
#include "event/CsvText.h"
#include "platform/Prompter.h"

#include <algorithm>
#include <cctype>

namespace {

// One list entry: the name matched against header cells, and the registration field and subfield
// that the column's cells go to.
struct FieldEntry {
    const char* name;
    RegItem item;
};

// The skipper column fills the whole field (a crew column may follow as subfield 2).
const FieldEntry kEntries[CsvColumnMap::kNames] = {
    {"Skip Column", kRegFleet},  // never stored
    {"sailNum", kRegSailNum},
    {"boatName", kRegBoatName},
    {"regFleet", kRegFleet},
    {"rptGroup", kRegRptGroup},
    {"skipperName", RegField::People},
    {"crewName", kRegCrew},
    {"From", kRegFrom},
    {"altNum", kRegAltNum},
    {"bowNum", kRegAltNum},
    {"boatType", kRegBoatType},
    {"PHRF", kRegPhrf},
    {"Napy", kRegNapy},
    {"Address", kRegAddress},
    {"phoneNum", kRegPhone},
    {"eMail", kRegEMail},
    {"User1", RegUser(1)},
    {"User2", RegUser(2)},
    {"User3", RegUser(3)},
    {"User4", RegUser(4)},
    {"User5", RegUser(5)},
    {"Comment", kRegComment},
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size()) return false;
    return srec::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

const char* CsvColumnMap::Name(int number) { return number >= 0 && number < kNames ? kEntries[number].name : ""; }

void CsvColumnMap::Target(int number, int& field, int& sub)
{
    // Number 0 (Skip Column) and numbers out of range give field -1 and subfield 0; Candidate
    // never calls Target for them.
    field = number > 0 && number < kNames ? kEntries[number].item.Index() : -1;
    sub = number > 0 && number < kNames ? kEntries[number].item.sub : 0;
}

int CsvColumnMap::FindPrefix(std::string_view text)
{
    // An empty text would be a prefix of every name and pick entry 0, so it is refused.
    if (text.empty()) return -1;
    // Entries are tried in table order and the first match wins: "boat" gives boatName (2) before
    // boatType (10), and "Skip" gives 0.
    for (int i = 0; i < kNames; ++i)
        if (StartsWithNoCase(kEntries[i].name, text)) return i;
    return -1;
}

int CsvColumnMap::FindName(std::string_view name)
{
    // "skip" is taken as a short form of entry 0; any other name must match whole, so "BOWNUM"
    // gives 9.
    if (srec::EqualsNoCase(name, "skip")) return 0;
    for (int i = 0; i < kNames; ++i)
        if (srec::EqualsNoCase(kEntries[i].name, name)) return i;
    return -1;
}

void CsvColumnMap::ReadHead(const std::string& text)
{
    m_head.clear();
    m_headEnd.clear();
    m_state = CsvMapState();
    size_t pos = 0;
    int widest = -1;
    std::vector<std::string> cells;
    while (m_head.size() < static_cast<size_t>(CsvMapState::kHeadLines) && pos < text.size()) {
        int last = csvtext::ReadRecord(text, pos, cells);
        if (last < 0) break;
        widest = std::max(widest, last);
        m_head.push_back(cells);
        // A record of at most one cell ends the head. Its cells are kept, but no data start is
        // recorded after it, so Accept never starts data there.
        if (last <= 0) {
            m_headEnd.push_back(std::string::npos);
            break;
        }
        m_headEnd.push_back(pos);
    }
    m_lastColumn = widest;
    // widest is the highest index, so 17 or more columns trigger this: 20 columns give widest 19,
    // and the map is cut to columns 0..15.
    if (widest + 1 > CsvMapState::kColumns) {
        ShowMessage("A maximum of 16 spreadsheet columns can be processed", MsgButtons::Ok, MsgIcon::Information);
        m_lastColumn = CsvMapState::kColumns - 1;
    }
    // Header detection: the first head line whose cell names an entry gives the column
    // its mapping and marks that line and those above it as header lines. An empty cell
    // names nothing, and neither does a single character: a fleet letter A in the first
    // data line would otherwise be taken for a header cell "Address" and the boat lost.
    for (int col = 0; col <= m_lastColumn; ++col) {
        for (int line = 0; line < HeadLineCount(); ++line) {
            std::string cell = HeadCell(line, col);
            // A cell "sail" begins "sailNum" and maps the column to 1. A cell "Sk" maps it to 0,
            // Skip Column, and still marks the header lines.
            int found = cell.size() < 2 ? -1 : FindPrefix(cell);
            if (found < 0) continue;
            m_state.map[col] = found;
            for (int above = 0; above <= line; ++above) m_state.header[above] = true;
            break;
        }
    }
}

std::string CsvColumnMap::HeadCell(int line, int column) const
{
    if (line < 0 || line >= HeadLineCount() || column < 0) return {};
    const auto& cells = m_head[line];
    return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

std::string CsvColumnMap::ColumnTitle(int column) { return std::string("Column '") + char('A' + column) + "'"; }

void CsvColumnMap::Accept(const CsvMapState& state)
{
    m_state = state;
    m_default.RemoveAll();
    RegSet(m_default, kRegFleet, state.defaultFleet);
    if (!state.defaultGroup.empty()) RegSet(m_default, kRegRptGroup, state.defaultGroup);
    m_dataStart = 0;
    for (int line = CsvMapState::kHeadLines - 1; line >= 0; --line) {
        if (!state.header[line]) continue;
        if (line < static_cast<int>(m_headEnd.size()) && m_headEnd[line] != std::string::npos)
            m_dataStart = m_headEnd[line];
        break;
    }
}

bool CsvColumnMap::Candidate(const std::vector<std::string>& cells, int last, SRecord& out) const
{
    if (last <= 0) return false;
    out.CopyFrom(m_default);
    const int end = std::min(m_lastColumn, last);
    for (int col = 0; col <= end && col < CsvMapState::kColumns; ++col) {
        int number = m_state.map[col];
        // Skipped columns, out-of-range numbers and empty cells leave the default in place, so an
        // empty fleet cell keeps the default fleet.
        if (number <= 0 || number >= kNames || cells[col].empty()) continue;
        int field, sub;
        Target(number, field, sub);
        // Cut to what a field holds without splitting a character.
        std::string cell = csvtext::CutUtf8(cells[col], SRecord::kMaxField);
        if (sub == 0) out.Set(field, cell);
        else out.SetSub(field, sub, cell);
    }
    return true;
}
