#pragma once
// The fleet selection dialog's data: which fleets it offers and the check of the
// letter the user typed.

#include "platform/DialogCheck.h"

#include <string>

// The availability text: two blanks, then for fleets 1 to 26 the character at
// position 2 * fleet ('.' when the fleet is not offered), 53 characters in all.
std::string EmptyFleetAvailability();
// Offers fleet `slot` (1 to 26) under `letter` (upper case or lower case as the caller chooses).
void SetFleetAvailable(std::string& availability, int slot, char letter);
bool IsFleetAvailable(const std::string& availability, int slot);

// The check on OK: "" when the choice is good, else the message to show. `all` is the
// "All Available Fleets" box.
std::string CheckFleetChoice(const std::string& letter, const std::string& availability, bool all);

namespace FleetChoice {

enum Field : int { Letter, All };

// What the dialog shows and gives back.
struct State {
    std::string letter;                                   // the chosen letter, upper case; "" for none
    bool all = false;                                     // "All Available Fleets"
    bool allEnabled = false;                              // the caller offers that box
    std::string availability = EmptyFleetAvailability();  // shown as given; checked in upper case
    bool operator==(const State&) const = default;
};

// Offers `availability`; `preset` (a letter, or 0) fills the letter box.
State Offer(const std::string& availability, char preset = 0);
// The check of OK (CheckFleetChoice), with the focus on the letter box.
DialogCheck Validate(const State& state);
// The chosen letter in upper case, 0 when none.
char ChosenLetter(const State& state);

}  // namespace FleetChoice
