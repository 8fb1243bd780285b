#include "event/FleetChoice.h"

#include <cctype>

std::string EmptyFleetAvailability()
{
    std::string s = "  ";
    for (int i = 0; i < 25; ++i) s += ". ";
    s += '.';
    return s;
}

void SetFleetAvailable(std::string& availability, int slot, char letter)
{
    if (slot >= 1 && slot <= 26 && 2 * slot < static_cast<int>(availability.size())) availability[2 * slot] = letter;
}

bool IsFleetAvailable(const std::string& availability, int slot)
{
    return slot >= 1 && slot <= 26 && 2 * slot < static_cast<int>(availability.size()) && availability[2 * slot] != '.';
}

std::string CheckFleetChoice(const std::string& letter, const std::string& availability, bool all)
{
    if (all) return "";
    if (letter.empty()) return "One Class must be selected from the list, or check the all box";
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    if (c < 'A' || c > 'Z') return "The Class must be letter 'A' thru 'Z', selected from the list";
    for (char a : availability)
        if (std::toupper(static_cast<unsigned char>(a)) == c) return "";
    return "The Class must be selected from the list of available fleets";
}
