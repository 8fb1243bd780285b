#pragma once
// Texts the event file keeps as typed. A field of a control line must not hold the
// field separator ';' nor a control character (a line break ends the line).

#include <string_view>

inline bool StorableField(std::string_view text)
{
    for (char c : text)
        if (c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}
