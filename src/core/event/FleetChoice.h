#pragma once
// The fleet selection dialog's data: which fleets it offers and the check of the
// letter the user typed.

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
