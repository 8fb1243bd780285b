/*
 * Turns the user data report's dialog state to and from its settings string. Load seeds the format
 * and boxes from kUserDataDialogSettings and names each user field from the event, Validate checks
 * the format, and Text writes the string back.
 */
#include "reports/UserDataSettings.h"

#include "event/CWendaxDoc.h"
#include "reports/UserDataReport.h"

namespace UserDataSettings {

State Load(const CWendaxDoc& doc)
{
    const std::string start = kUserDataDialogSettings;
    State s;
    s.format = start[0] - '0';
    for (size_t i = 0; i < 5; ++i) {
        const UserFieldDef& def = doc.userFields[i];
        s.names[i] = def.name.empty() ? "User Data " + std::to_string(i + 1) : def.name;
        s.usable[i] = def.InUse() && def.kind != 'S';
        s.shown[i] = start[i + 1] == 'T';
    }
    return s;
}

DialogCheck Validate(const State& state)
{
    if (state.format < 1 || state.format > 5) return Refuse(Format, "", true);
    return std::nullopt;
}

std::string Text(const State& state)
{
    // A format outside 1 to 5 falls back to the dialog's first character, so the string still
    // opens with a digit.
    std::string s(
        1, state.format >= 1 && state.format <= 5 ? static_cast<char>('0' + state.format) : kUserDataDialogSettings[0]);
    for (size_t i = 0; i < 5; ++i) s += state.usable[i] && state.shown[i] ? 'T' : 'F';
    return s;
}

}  // namespace UserDataSettings
