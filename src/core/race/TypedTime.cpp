/*
 * Reads a typed time of day into seconds since midnight and formats seconds back as HH:MM:SS.
 * ParseTypedTime splits the text at ':' or '.' and ignores spaces; any other non-digit refuses it.
 * With separators, it reads up to three parts of one or two digits each. Without separators, it
 * cuts the single digit run by its length. Make range-checks the hours, minutes and seconds in
 * both cases.
 */
#include "race/TypedTime.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

std::optional<int> Make(int h, int m, int s)
{
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
    return h * 3600 + m * 60 + s;
}

}  // namespace

std::optional<int> ParseTypedTime(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) parts.back() += c;
        else if (c == ':' || c == '.') parts.emplace_back();
        else if (c != ' ') return std::nullopt;
    }
    if (parts.size() > 3) return std::nullopt;
    if (parts.size() > 1) {
        int v[3] = {0, 0, 0};
        for (size_t i = 0; i < parts.size(); ++i) {
            // An empty or three-digit part refuses the text: "12::30" fails, while "12:3" reads as
            // 12:03:00.
            if (parts[i].empty() || parts[i].size() > 2) return std::nullopt;
            v[i] = std::stoi(parts[i]);
        }
        return Make(v[0], v[1], v[2]);
    }
    const std::string& d = parts[0];
    auto num = [&](size_t at, size_t len) { return std::stoi(d.substr(at, len)); };
    switch (d.size()) {
    case 1:
    case 2: return Make(num(0, d.size()), 0, 0);
    case 3: return Make(num(0, 1), num(1, 2), 0);
    case 4: return Make(num(0, 2), num(2, 2), 0);
    // With five digits the hour is one digit: "92345" gives 9, 23 and 45.
    case 5: return Make(num(0, 1), num(1, 2), num(3, 2));
    case 6: return Make(num(0, 2), num(2, 2), num(4, 2));
    default: return std::nullopt;
    }
}

std::string FormatTimeOfDay(int seconds)
{
    // Wraps any value, including negatives, into one day: -1 becomes 86399, "23:59:59".
    seconds = ((seconds % 86400) + 86400) % 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}
