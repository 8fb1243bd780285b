#pragma once
// The user data report's settings dialog ("User Data Report Control"): a header text,
// the table format and the user fields shown.

#include "platform/DialogCheck.h"

#include <array>
#include <string>

class CWendaxDoc;

namespace UserDataSettings {

enum Field : int { Header, Format, UserField1 };  // user field k is UserField1 + k - 1

struct State {
    std::string header;
    int format = 3;               // the format digit, 1 to 5
    std::array<bool, 5> shown{};  // the boxes of user fields 1 to 5
    // What the event offers (set by Load, shown as given):
    std::array<std::string, 5> names;  // "User Data k" or the field's name
    std::array<bool, 5> usable{};      // false for a field not used or only a space
    bool operator==(const State&) const = default;
};

// Starts with kUserDataDialogSettings and the event's user field names.
State Load(const CWendaxDoc& doc);
// Refuses a format digit outside 1 to 5.
DialogCheck Validate(const State& state);
// The settings string: the format digit, then 'T' / 'F' for user fields 1 to 5 (a field
// that cannot be used reads 'F').
std::string Text(const State& state);

}  // namespace UserDataSettings
