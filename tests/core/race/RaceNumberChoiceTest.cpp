/*
 * Checks that the race number choice presets to the last race when it lies in 1 to 99 and to 1
 * otherwise, and that Validate refuses numbers outside 1 to 99.
 */
#include "race/RaceNumberChoice.h"

#include <gtest/gtest.h>

TEST(RaceNumberChoice, PresetToTheLastRaceAndCheckedForOneTo99)
{
    struct Case {
        int last, preset;
    };
    // Last races of 0, -3 and 100 fall back to 1.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{2, 2}, Case{99, 99}, Case{100, 1}}) {
        const RaceNumberChoice::State s = RaceNumberChoice::Load(c.last);
        EXPECT_EQ(s.race, c.preset) << c.last;
        EXPECT_FALSE(s.allRaces);
    }
    for (int race : {1, 50, 99}) EXPECT_FALSE(RaceNumberChoice::Validate({race, false})) << race;
    for (int race : {0, -1, 100}) {
        const DialogCheck check = RaceNumberChoice::Validate({race, false});
        ASSERT_TRUE(check) << race;
        EXPECT_EQ(check->field, RaceNumberChoice::Number);
        EXPECT_EQ(check->message, "Please enter an integer between 1 and 99.");
    }
}
