#pragma once
// The find dialog ("Find Boat or Skipper") as data, shared by every list with Find and
// Next (the registration manager, the import dialog, the race entry window): the
// pattern, the search mode (0 sail number, alternate number or boat name; 1 sail or
// alternate number; 2 inside skipper / crew; 3 inside the boat name) and Continue Search.

#include <string>

struct FindDialogState {
    enum Field : int { kPattern };
    static constexpr int kPatternLimit = 64;

    std::string pattern;
    int mode = 0;
    bool continueSearch = false;
    bool operator==(const FindDialogState&) const = default;

    // The dialog as it opens: the last values, Continue Search ticked while a search is
    // under way.
    static FindDialogState Opening(const FindDialogState& last, bool searching);
    // What Find keeps of the dialog's values: the pattern cut to its limit and without
    // blanks at either end, the mode within 0..3.
    static FindDialogState Accepted(const FindDialogState& s);
    // True when OK with `accepted` starts a new search (from the top of the list); false
    // when it goes on from the last match.
    static bool StartsNewSearch(const FindDialogState& accepted, bool searching);
};
