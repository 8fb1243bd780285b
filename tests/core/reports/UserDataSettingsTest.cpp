/*
 * Tests the state behind the user-data settings dialog. Load takes each field's name from the
 * event, puts "User Data N" in place of a blank name, and marks which fields can be used. Text
 * turns a state into the settings string: the format digit, then one letter per field, T only for
 * a field that is both usable and shown. Validate accepts formats 1 to 5 and reports the Format
 * field otherwise.
 */
#include "event/CWendaxDoc.h"
#include "reports/UserDataReport.h"
#include "reports/UserDataSettings.h"

#include <gtest/gtest.h>

TEST(UserDataSettings, LoadOffersTheEventsFieldsAndStartsWithTheDialogSettings)
{
    CWendaxDoc doc;
    // The 'B' field and the unnamed 'N' field are usable, while the 'S' field and the unset slots
    // are not.
    doc.userFields[0] = {"Paid", 'B', 1, "", "Yes"};
    doc.userFields[1] = {"Space", 'S', 5, "", ""};
    doc.userFields[3] = {"", 'N', 4, "", ""};
    const UserDataSettings::State s = UserDataSettings::Load(doc);
    EXPECT_EQ(s.header, "");
    EXPECT_EQ(s.format, 3);
    EXPECT_EQ(s.names, (std::array<std::string, 5>{"Paid", "Space", "User Data 3", "User Data 4", "User Data 5"}));
    EXPECT_EQ(s.usable, (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_EQ(s.shown, (std::array<bool, 5>{}));
    EXPECT_EQ(UserDataSettings::Text(s), kUserDataDialogSettings);
}

TEST(UserDataSettings, TextIsTheFormatDigitAndTheUsableFieldsShown)
{
    UserDataSettings::State s;
    s.usable = {true, false, true, true, true};
    s.shown = {true, true, false, true, false};  // field 2 cannot be used: it reads 'F'
    for (int format = 1; format <= 5; ++format) {
        s.format = format;
        EXPECT_EQ(UserDataSettings::Text(s), std::to_string(format) + "TFFTF");
        EXPECT_FALSE(UserDataSettings::Validate(s));
    }
    // Formats 0 and 6 lie just outside the accepted 1 to 5.
    for (int format : {0, 6}) {
        s.format = format;
        const DialogCheck check = UserDataSettings::Validate(s);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->field, UserDataSettings::Format);
    }
}
