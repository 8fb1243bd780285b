#include "scoring/dropPattern.h"

#include "event/evtControl.h"

#include <cstdlib>
#include <string>

int DropPatternCount(const char* pattern, int n)
{
    std::string text(pattern ? pattern : "");
    if (text.size() > 255) text.resize(255);
    const char* p = text.c_str();
    int count = 0;
    for (;;) {
        char* end = nullptr;
        long t = std::strtol(p, &end, 10);
        if (end == p || t == 0 || t > n) return count;
        ++count;
        if (*end == 0) return count;
        if (*end == '=') {
            const char* q = end + 1;
            long given = std::strtol(q, &end, 10);
            count = given < 0 ? 0 : given > 9999 ? 9999 : static_cast<int>(given);
            if (*end == 0) return count;
            p = end + 1;  // the character after the count is skipped
        } else {
            p = end + 1;
        }
    }
}

int DiscardCount(const ScoreEntry& row, int c)
{
    int d = row.drops;
    if (d == 0 && row.dropPattern && !row.dropPattern->empty()) d = DropPatternCount(row.dropPattern->c_str(), c);
    if (d < 0) d = c + d;
    if (d >= c) d = c - 1;
    // More races to score than were sailed discards none.
    return d < 0 ? 0 : d;
}
