/*
 * Builds the fleet selection dialog's availability text, in which fleet n's character sits at
 * index 2 * n, and checks the typed letter on OK. Offer fills the state, and Validate runs
 * CheckFleetChoice, where the All box counts only when the caller enabled it. ChosenLetter reads
 * the choice back in upper case.
 */
#include "event/FleetChoice.h"

#include <cctype>

std::string EmptyFleetAvailability()
{
    // Two blanks, 25 ". " pairs and a final '.' give 2 + 50 + 1 = 53 characters, so fleet 1 sits
    // at index 2 and fleet 26 at index 52.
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
    // Each character is compared in upper case, so a fleet offered under a lower-case letter still
    // matches.
    for (char a : availability)
        if (std::toupper(static_cast<unsigned char>(a)) == c) return "";
    return "The Class must be selected from the list of available fleets";
}

namespace FleetChoice {

State Offer(const std::string& availability, char preset)
{
    State s;
    s.availability = availability;
    if (preset) s.letter = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(preset))));
    return s;
}

DialogCheck Validate(const State& state)
{
    const std::string message = CheckFleetChoice(state.letter, state.availability, state.all && state.allEnabled);
    if (message.empty()) return std::nullopt;
    return Refuse(Letter, message);
}

char ChosenLetter(const State& state)
{
    return state.letter.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(state.letter[0])));
}

}  // namespace FleetChoice
