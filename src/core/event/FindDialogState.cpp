/*
 * Pure functions for the find dialog's state: opening copies the last values, accepting trims
 * them, and StartsNewSearch chooses between restarting and continuing.
 */
#include "event/FindDialogState.h"

FindDialogState FindDialogState::Opening(const FindDialogState& last, bool searching)
{
    FindDialogState s = last;
    s.continueSearch = searching;
    return s;
}

FindDialogState FindDialogState::Accepted(const FindDialogState& s)
{
    FindDialogState out = s;
    std::string p = s.pattern.substr(0, kPatternLimit);
    // Blanks and tabs are trimmed after the cut, and an all-blank pattern becomes empty.
    const size_t b = p.find_first_not_of(" \t");
    const size_t e = p.find_last_not_of(" \t");
    out.pattern = b == std::string::npos ? std::string() : p.substr(b, e - b + 1);
    if (out.mode < 0 || out.mode > 3) out.mode = 0;
    return out;
}

bool FindDialogState::StartsNewSearch(const FindDialogState& accepted, bool searching)
{
    return !accepted.continueSearch || !searching;
}
