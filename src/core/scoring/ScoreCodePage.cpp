/*
 * Edits a slot's list of score codes through three rows laid over the vector in State. Load copies
 * the slot's codes, ShowRows fills the rows from index top, and ReadBack writes each row into the
 * entry it shows. Scrolled, Validate and Save all read back first, so the rows and the vector stay
 * paired through top. Save gives the slot a fresh scoreTab, or clears kSlotOwnCodes when the page
 * has no overrides or no codes.
 */
#include "scoring/ScoreCodePage.h"

#include "event/CWendaxDoc.h"
#include "scoring/FormulaCheck.h"

#include <algorithm>
#include <cstdio>

namespace ScoreCodePage {

namespace {

bool IsBlankCode(const std::string& code) { return code.find_first_not_of(' ') == std::string::npos; }

bool HasAny(const std::string& text, const char* chars) { return text.find_first_of(chars) != std::string::npos; }

const char kLineBreaks[] = "\r\n";

// The row's field id of an entry shown on the page, else the scroll bar's.
int FieldOf(const State& s, int index, Column column)
{
    const int row = index - s.top;
    // A row shows entry top + row; an entry off the page is reported on the scroll bar, so the
    // user scrolls to it.
    return row >= 0 && row < kRows ? RowField(row, column) : ScrollBar;
}

}  // namespace

State Load(const CWendaxDoc& doc, int slot)
{
    State s;
    s.fleet = slot != 0;
    const evtControl& c = doc.control[slot];
    if ((c.flags & kSlotOwnCodes) && c.scoreCodes) {
        for (int i = 0; i < c.scoreCodes->GetCount(); ++i) s.codes.push_back(c.scoreCodes->Entry(i));
    } else {
        // A fleet slot without codes of its own starts with "No Score Code Overrides Defined"
        // checked; the event's slot starts with an empty list instead.
        s.noOverrides = s.fleet;
    }
    ShowRows(s);
    return s;
}

void ShowRows(State& s)
{
    const int count = static_cast<int>(s.codes.size());
    // Top may equal the count, which leaves the first row empty for a new code; rows past the last
    // entry get a default Row (no code, excludable, entry).
    s.top = std::clamp(s.top, 0, count);
    for (int r = 0; r < kRows; ++r) {
        Row row;
        const int i = s.top + r;
        if (i < count) {
            const ScoreCode& c = s.codes[i];
            row.code = c.code;
            row.name = c.name;
            row.formula = c.formula;
            row.holdPlace = (c.flags & scoreTab::kFlagHoldPlace) != 0;
            row.excludable = !(c.flags & scoreTab::kFlagNotExcludable);
            row.entry = !(c.flags & scoreTab::kFlagNotEntry);
        }
        s.rows[r] = row;
    }
}

void ReadBack(State& s)
{
    for (int r = 0; r < kRows; ++r) {
        const Row& row = s.rows[r];
        const int i = s.top + r;
        const int count = static_cast<int>(s.codes.size());
        if (!IsBlankCode(row.code)) {
            ScoreCode c;
            // Spaces around a code would keep it from ever matching a status.
            const size_t b = row.code.find_first_not_of(' ');
            const std::string code = row.code.substr(b, row.code.find_last_not_of(' ') - b + 1);
            // Precision and width 3: a longer code keeps its first three characters and a shorter
            // one is padded on the left, so "DQ" becomes " DQ" (within sizeof c.code).
            std::snprintf(c.code, sizeof c.code, "%3.3s", code.c_str());
            c.name = row.name;
            c.formula = row.formula;
            c.flags = (row.holdPlace ? scoreTab::kFlagHoldPlace : 0) |
                      (row.excludable ? 0 : scoreTab::kFlagNotExcludable) | (row.entry ? 0 : scoreTab::kFlagNotEntry);
            // A row past the last entry appends, so typing into the empty row adds a code.
            if (i >= 0 && i < count) s.codes[i] = c;
            else s.codes.push_back(c);
        } else if (i >= 0 && i < count) {
            s.codes.erase(s.codes.begin() + i);
            // Erasing entry i moves the later entries down one place; lowering top keeps row r+1
            // on the entry that followed i. Top can drop below 0 here, and ShowRows and Validate
            // bring it back.
            --s.top;  // the rows below keep their entries
        }
    }
}

void Scrolled(State& s, Scroll how, int thumb)
{
    ReadBack(s);
    switch (how) {
    case Scroll::LineUp: s.top -= 1; break;
    case Scroll::LineDown: s.top += 1; break;
    case Scroll::PageUp: s.top -= 2; break;
    case Scroll::PageDown: s.top += 2; break;
    case Scroll::Thumb: s.top = thumb; break;
    }
    ShowRows(s);
}

std::string PositionText(const State& s)
{
    // The position past the last entry counts too, since ShowRows can put top there: 4 codes with
    // top 2 give "3 of 5".
    return std::to_string(s.top + 1) + " of " + std::to_string(s.codes.size() + 1);
}

void Edited(State& state) { state.noOverrides = false; }

DialogCheck Validate(const State& state)
{
    // Save drops the list in this case, so there is nothing to check.
    if (state.noOverrides) return std::nullopt;
    // A copy, so the read-back for the check leaves the shown rows alone.
    State s = state;
    ReadBack(s);
    s.top = std::max(s.top, 0);
    for (int i = 0; i < static_cast<int>(s.codes.size()); ++i) {
        const ScoreCode& c = s.codes[i];
        const std::string code = c.code;
        if (IsBlankCode(code)) continue;  // matches nothing; written back as it is
        const std::string which = "Score code \"" + code.substr(code.find_first_not_of(' ')) + "\": ";
        if (HasAny(code, "();") || HasAny(code, kLineBreaks))
            return Refuse(FieldOf(s, i, Code), which + "a code may not hold \"(\", \")\" or \";\".");
        if (HasAny(c.name, ");") || HasAny(c.name, kLineBreaks))
            return Refuse(FieldOf(s, i, Name), which + "a name may not hold \")\", \";\" or a line break.");
        const std::string problem = FormulaProblem(c.formula);
        if (!problem.empty()) return Refuse(FieldOf(s, i, Formula), which + problem);
        std::string written;
        c.Write(written);
        // The length limit is on the whole written entry; the refusal points at the name box.
        if (written.size() > ScoreCode::kMaxText) return Refuse(FieldOf(s, i, Name), which + "the name is too long.");
    }
    return std::nullopt;
}

void Save(CWendaxDoc& doc, int slot, const State& state)
{
    State s = state;
    ReadBack(s);
    evtControl& c = doc.control[slot];
    c.scoreCodes.reset();
    // An empty list leaves no line in the event file: the slot has no codes of its own.
    if (s.noOverrides || s.codes.empty()) {
        // The slot keeps no codes of its own; its scoreTab was already released above.
        c.flags &= ~kSlotOwnCodes;
        return;
    }
    c.flags |= kSlotOwnCodes;
    c.scoreCodes = std::make_unique<scoreTab>();
    for (const ScoreCode& code : s.codes) c.scoreCodes->Add(code);
}

}  // namespace ScoreCodePage
