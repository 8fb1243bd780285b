#pragma once
// ReportTemplate: the report template, read line by line, and the template passes that
// copy it into a page with the placeholders filled in. The writer (RptFile) supplies the
// data of a pass in a TemplateData; the template itself knows nothing of the event.

#include "records/SRecord.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

// What one template pass fills in.
struct TemplateData {
    std::string title;                    // the page title
    const SRecord* eventTitle = nullptr;  // the event's title record
    const SRecord* fleetTitle = nullptr;  // the current fleet's title record; null for fleet 0
    int fleet = 0;                        // the current fleet, 0 the event
    // Position 16 (logo) of the report option string of a kind 1..4 for the current fleet.
    std::function<char(int kind)> logoOption;
    std::tm now{};  // the local time for the date placeholders
};

class ReportTemplate {
public:
    static constexpr size_t kPiece = 509;  // longest line handled at once; longer lines come in pieces

    // Splits the template text into lines (CR LF or LF) and pieces; the position goes to the start.
    void Load(const std::string& text);

    void Rewind() { m_pos = 0; }
    bool HasFleetSection() const { return m_fleetStart != 0; }
    // Moves to just after the last "#FLEET#" line seen; false when none was seen.
    bool SeekFleetSection();
    bool AtEnd() const { return m_pos >= m_lines.size(); }

    // Copies lines from the current position into `out` until a "#MAIN#" line (which is
    // consumed) or the end. Returns true when it stopped at "#MAIN#".
    bool Pass(std::string& out, int kind, const TemplateData& data);

private:
    void InlineLine(std::string& out, const std::string& line, const TemplateData& data) const;

    std::vector<std::string> m_lines;  // each piece with "\n" when it ended its line
    size_t m_pos = 0;
    size_t m_fleetStart = 0;  // line index just after "#FLEET#"; 0 = none
};
