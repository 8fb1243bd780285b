#pragma once
// The title dialog's data: title lines 1 and 2, the report and file name base and the
// footer of the event (slot 0) or of one fleet (slots 1 to 26).

#include "platform/DialogCheck.h"

#include <string>

class CWendaxDoc;

namespace TitleEdit {

enum Field : int { Line1, Line2, FileBase, Footer };

struct State {
    std::string line1;
    std::string line2;
    std::string fileBase;
    std::string footer;
    bool operator==(const State&) const = default;
};

// The slot's title record; empty texts when it has none (or the slot is out of range).
State Load(const CWendaxDoc& doc, int slot);
// Refuses a report and file name that is empty or only blanks.
DialogCheck Validate(const State& state);
// Writes the texts (without surrounding blanks) into the slot's title record and marks
// the slot titled; the event's slot is marked defined too.
void Save(CWendaxDoc& doc, int slot, const State& state);

}  // namespace TitleEdit
