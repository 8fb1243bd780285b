#pragma once
// The CSV column mapping: up to four head lines of the file, the registration field
// each column goes to (found automatically from header cells, or chosen), the Header
// boxes that say where the data start, and the default fleet and report group that
// every imported line starts with. Also turns a data line into a candidate.

#include "records/SRecord.h"

#include <string>
#include <string_view>
#include <vector>

// What the mapping dialog shows and returns.
struct CsvMapState {
    static constexpr int kColumns = 16;
    static constexpr int kHeadLines = 4;
    int map[kColumns] = {};  // number into the field list per column, 0 Skip Column
    bool header[kHeadLines] = {};
    std::string defaultFleet;
    std::string defaultGroup;
    int column = 0;  // the column shown in the middle
    bool operator==(const CsvMapState&) const = default;
};

class CsvColumnMap {
public:
    static constexpr int kNames = 22;  // Skip Column and the 21 field names
    // "Skip Column", "sailNum", "boatName", ... "Comment", in the list's order.
    static const char* Name(int number);
    // Registration field and subfield (0 whole) of a number 1..21.
    static void Target(int number, int& field, int& sub);
    // The list's own search: the first entry whose text begins with `text` ignoring
    // case; -1 when none (and for an empty text).
    static int FindPrefix(std::string_view text);
    // The entry named exactly `name` ignoring case ("skip" for Skip Column); -1 when none.
    static int FindName(std::string_view name);

    // Reads the head lines of `text` (UTF-8) and finds the header cells. More than 16
    // columns show "A maximum of 16 spreadsheet columns can be processed".
    void ReadHead(const std::string& text);

    int LastColumn() const { return m_lastColumn; }
    int HeadLineCount() const { return static_cast<int>(m_head.size()); }
    // Cell `column` of head line `line`; "" when it has none.
    std::string HeadCell(int line, int column) const;
    // "Column 'A'" ... for the middle column's frame.
    static std::string ColumnTitle(int column);

    CsvMapState& State() { return m_state; }
    const CsvMapState& State() const { return m_state; }
    // OK: the default record from the defaults, and the data start after the last head
    // line whose Header box is checked.
    void Accept(const CsvMapState& state);
    size_t DataStart() const { return m_dataStart; }

    // A data line's cells (highest index `last`) as a candidate; false for a line of
    // at most one cell.
    bool Candidate(const std::vector<std::string>& cells, int last, SRecord& out) const;

private:
    std::vector<std::vector<std::string>> m_head;
    std::vector<size_t> m_headEnd;  // position after each head line; npos when it has none
    int m_lastColumn = -1;
    CsvMapState m_state;
    SRecord m_default;
    size_t m_dataStart = 0;
};
