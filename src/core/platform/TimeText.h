#pragma once
// Dates and times as text, the same on every system.

#include <ctime>
#include <string>

// Broken-down times without the shared buffer of std::localtime / std::gmtime.
std::tm LocalTimeOf(std::time_t t);
std::tm UtcTimeOf(std::time_t t);

// std::strftime, except that in the "C" locale %c, %x and %X take the POSIX forms
// ("Fri Jun  7 14:05:09 2024", "06/07/24", "14:05:09") on every system; the Windows
// runtime gives "06/07/24 14:05:09" for %c there.
std::string FormatTimeText(const char* format, const std::tm& t);
