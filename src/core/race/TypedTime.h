#pragma once
// A time of day typed into a finish or start time box without separators, as race
// committees type them: "123456" 12:34:56, "92345" 09:23:45, "1234" 12:34:00 (four or
// three digits are hours and minutes), "915" 09:15:00, "9" 09:00:00; "12:34:56",
// "12:34" and "9.15.30" are read too.

#include <optional>
#include <string>

// Seconds since midnight; none when the text is no valid time of day.
std::optional<int> ParseTypedTime(const std::string& text);
// "HH:MM:SS" of seconds since midnight.
std::string FormatTimeOfDay(int seconds);
