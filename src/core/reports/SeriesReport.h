#pragma once
// The series score report body: one fleet's series table in rank order, optionally
// limited to the first `top` boats and filtered by report group or from/club, with the
// notes list and the race headers table; and the race headers (starts) table itself.

#include "records/SRecord.h"

#include <vector>

class RptFile;
class seriesScore;

// Writes the series table of a scored fleet. `top` <= 0 means no limit; `group` and
// `from` (null for none) keep only boats of that report group / from club, ignoring case;
// `options` (null: the fleet's series options) replaces the fleet's series option string.
// Returns the number of boats written.
int seriesReport(RptFile& w, seriesScore* series, int top = 0, const char* group = nullptr, const char* from = nullptr,
                 const char* options = nullptr);

// Writes the table of race headers (one body group per start, its messages below it);
// `options`, when given, becomes the writer's option string. Returns the starts written.
int startsReport(RptFile& w, const std::vector<SRecord>& headers, const char* options = nullptr);
