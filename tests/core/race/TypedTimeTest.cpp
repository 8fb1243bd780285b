// Times typed without separators into the finish and start time boxes.
#include "race/TypedTime.h"

#include <gtest/gtest.h>

TEST(TypedTime, DigitsAndSeparators)
{
    // Each case pairs typed text with its seconds since midnight. A value of -1 marks a refusal,
    // such as an hour of 24, a minute of 60 or seven digits.
    const struct {
        const char* text;
        int seconds;  // -1: refused
    } cases[] = {
        {"123456", 12 * 3600 + 34 * 60 + 56},
        {"92345", 9 * 3600 + 23 * 60 + 45},
        {"1234", 12 * 3600 + 34 * 60},
        {"915", 9 * 3600 + 15 * 60},
        {"9", 9 * 3600},
        {"23", 23 * 3600},
        {"12:34:56", 45296},
        {"9.15", 9 * 3600 + 15 * 60},
        {" 000000 ", 0},
        {"", -1},
        {"246000", -1},
        {"126000", -1},
        {"1234567", -1},
        {"12:345", -1},
        {"12a4", -1},
        {"1:2:3:4", -1},
        {"::", -1},
    };
    for (const auto& c : cases) {
        std::optional<int> t = ParseTypedTime(c.text);
        // value_or(-1) turns a refusal into the table's marker, so one comparison checks both
        // outcomes.
        EXPECT_EQ(t.value_or(-1), c.seconds) << c.text;
    }
    EXPECT_EQ(FormatTimeOfDay(45296), "12:34:56");
    // Three days and 61 seconds print as 00:01:01, because whole days are dropped.
    EXPECT_EQ(FormatTimeOfDay(86400 * 3 + 61), "00:01:01");
}
