/*
 * Formats broken-down times with strftime after rewriting %c, %x and %X into literal text when the
 * time locale is C or POSIX, so those conversions read alike on every runtime; other conversions
 * and other locales go to strftime untouched. The local and UTC conversions fill a tm of their own
 * on each call.
 */
#include "platform/TimeText.h"

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

bool InCLocale()
{
    const char* name = std::setlocale(LC_TIME, nullptr);
    // A null locale name is treated as the C locale.
    return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// The C locale's text of %c, %x or %X; empty for any other conversion.
std::string CLocaleForm(char conversion, const std::tm& t)
{
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[64];
    switch (conversion) {
    case 'c':
        std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %d", days[Clamp(t.tm_wday, 0, 6)],
                      months[Clamp(t.tm_mon, 0, 11)], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_year + 1900);
        return buf;
    case 'x':
        // tm_year counts from 1900; the double modulo keeps two digits for years before 1900 too,
        // e.g. tm_year -1 gives 99.
        std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", t.tm_mon + 1, t.tm_mday, ((t.tm_year % 100) + 100) % 100);
        return buf;
    case 'X': std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec); return buf;
    default: return {};
    }
}

}  // namespace

std::tm LocalTimeOf(std::time_t t)
{
    std::tm tm{};
#ifdef _WIN32
    ::localtime_s(&tm, &t);
#else
    ::localtime_r(&t, &tm);
#endif
    return tm;
}

std::tm UtcTimeOf(std::time_t t)
{
    std::tm tm{};
#ifdef _WIN32
    ::gmtime_s(&tm, &t);
#else
    ::gmtime_r(&t, &tm);
#endif
    return tm;
}

std::string FormatTimeText(const char* format, const std::tm& t)
{
    std::string pattern;
    const bool cLocale = InCLocale();
    for (const char* p = format; *p; ++p) {
        if (*p != '%' || !p[1]) {
            pattern += *p;
            continue;
        }
        std::string fixed = cLocale ? CLocaleForm(p[1], t) : std::string();
        // The inserted text holds no '%', so strftime copies it unchanged.
        if (!fixed.empty()) pattern += fixed;  // digits, letters, blanks, '/' and ':' only
        else pattern.append(p, 2);
        ++p;
    }
    if (pattern.empty()) return {};
    char buf[256];
    // strftime returns 0 when the result would not fit in 256 bytes, which yields an empty string.
    size_t n = std::strftime(buf, sizeof buf, pattern.c_str(), &t);
    return std::string(buf, n);
}
