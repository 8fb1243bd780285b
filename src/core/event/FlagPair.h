#pragma once
// A flag character edited by a check box, or by a pair of boxes: the main box and a
// second one ("Required", "Fleet Codes", "Fleet Groups", "Include Extra Scores",
// "By Fleet"). The main box is on for 'T', 'B', '1' and '3', the second for 'B' and
// '3'; writing gives 'F' with the main box clear, else 'B' with the second box and 'T'
// without. A disabled main box neither reads nor writes its character: callers leave
// it as it is.

struct FlagPair {
    bool main = false;
    bool second = false;
    bool operator==(const FlagPair&) const = default;
};

constexpr FlagPair ReadFlagPair(char c)
{
    return FlagPair{c == 'T' || c == 'B' || c == '1' || c == '3', c == 'B' || c == '3'};
}

constexpr char WriteFlagPair(FlagPair pair)
{
    if (!pair.main) return 'F';
    return pair.second ? 'B' : 'T';
}
