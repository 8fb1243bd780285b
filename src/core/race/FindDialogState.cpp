/*
 * Accepting the find dialog clips and trims the pattern, and resets any unknown mode to 0.
 */
#include "race/FindDialogState.h"

#include "race/EntryText.h"

FindDialogState FindDialogState::Accepted(const FindDialogState& s)
{
    FindDialogState out = s;
    out.pattern = entry::Trim(entry::Clip(s.pattern, kPatternLimit));
    if (out.mode < 0 || out.mode > 3) out.mode = 0;
    return out;
}
