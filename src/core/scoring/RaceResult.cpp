#include "scoring/RaceResult.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

void RaceResult::SetStatus(int placeValue, const char* status)
{
    *this = RaceResult();
    place = static_cast<int16_t>(placeValue);
    if (!status) return;
    const char* comma = std::strchr(status, ',');
    size_t len = comma ? static_cast<size_t>(comma - status) : std::strlen(status);
    if (len > 3) len = 3;
    std::memcpy(code, status, len);
    code[len] = 0;
    if (!comma) return;
    const char* ov = comma + 1;
    if (*ov == '=' || *ov == '+' || *ov == '-') {
        flags = static_cast<uint8_t>(*ov);
        // '-' keeps its sign: the amount is added to the computed points
        points = std::strtof(*ov == '=' ? ov + 1 : ov, nullptr);
    } else if (std::isdigit(static_cast<unsigned char>(*ov)) || *ov == '.') {
        flags = '=';
        points = std::strtof(ov, nullptr);
    }
    // any other text after the comma is no override
}
