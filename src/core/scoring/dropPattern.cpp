/*
 * Turns a drop pattern into a discard count and checks typed patterns. DiscardCount uses
 * DropPatternCount only when a row's own drops are 0. DropPatternInRange accepts only text that
 * the counting loop reads as intended.
 */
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
        // Tracing "3,6,9" with n = 7: 3 gives 1, 6 gives 2, and 9 is above 7, so 2 is returned.
        if (end == p || t == 0 || t > n) return count;
        ++count;
        if (*end == 0) return count;
        if (*end == '=') {
            const char* q = end + 1;
            long given = std::strtol(q, &end, 10);
            // The given count replaces the running one: "4,8=3,12" with n = 10 reaches 8, sets 3,
            // then stops at 12.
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
    // For c = 8, d = -3 keeps 3 races and discards 5.
    if (d < 0) d = c + d;
    if (d >= c) d = c - 1;
    // More races to score than were sailed discards none.
    return d < 0 ? 0 : d;
}

bool DropPatternInRange(const char* pattern)
{
    const std::string text(pattern ? pattern : "");
    size_t i = 0;
    int last = 0;
    auto readNumber = [&text, &i](int& value) {
        size_t start = i;
        value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3)
            value = value * 10 + (text[i++] - '0');
        // At most three digits are taken; a fourth digit fails the read, so "1000" is refused.
        return i > start && !(i < text.size() && text[i] >= '0' && text[i] <= '9');
    };
    while (i < text.size()) {
        int t = 0;
        if (!readNumber(t) || t < 1 || t > 99 || t <= last) return false;
        last = t;
        if (i < text.size() && text[i] == '=') {
            ++i;
            int count = 0;
            if (!readNumber(count) || count > 99) return false;
        }
        if (i == text.size()) return true;
        // The scorer skips any one character after a count; a sign or ';' there would
        // change the next count or the event file's line.
        const char sep = text[i];
        if (static_cast<unsigned char>(sep) < ' ' || sep == ';' || sep == '=' || sep == '-' || sep == '+') return false;
        ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        // A separator with nothing after it, as in "3,", is refused.
        if (i == text.size()) return false;
    }
    return true;
}
