#pragma once
// The find dialog ("Find Boat or Skipper") as data: the pattern, the search mode
// (0 sail or boat name, 1 sail number, 2 skipper / crew, 3 boat name) and Continue Search.

#include <string>

struct FindDialogState {
    static constexpr int kPatternLimit = 64;

    std::string pattern;
    int mode = 0;
    bool continueSearch = false;

    // What Find keeps: the pattern without blanks at either end.
    static FindDialogState Accepted(const FindDialogState& s);
};
