// Page names made from data stay plain file names inside the event folder.

#include "reports/SafePageName.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs a raw name with its expected page name. Slashes, backslashes, colons, tabs and
// the characters ?<>|*" each become one underscore, as do the dots of "." and "..", a leading
// "../", a trailing dot, a trailing space and a doubled inner dot. So "C:\\Windows\\x" gives
// "C__Windows_x" and the empty name gives "_". Letters, digits, inner spaces, apostrophes and a
// single inner dot are kept.
TEST(SafePageName, KeepsPlainNamesAndMendsTheOthers)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"tmprpt", "tmprpt"},
        {"laser_03", "laser_03"},
        {"Yacht Club", "Yacht Club"},
        {"St. Mary's", "St. Mary's"},
        {"../evil", "___evil"},
        {"..", "__"},
        {".", "_"},
        {"", "_"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"C:\\Windows\\x", "C__Windows_x"},
        {"c:evil", "c_evil"},
        {"/etc/passwd", "_etc_passwd"},
        {"what?<>|*\"", "what______"},
        {"tab\there", "tab_here"},
        {"club.", "club_"},
        {"club ", "club_"},
        {"x..y", "x__y"},
    };
    // Streaming the raw name labels whichever case fails.
    for (const Case& c : cases) EXPECT_EQ(SafePageName(c.name), c.expected) << c.name;
}

// Checks properties rather than exact text, for parent, absolute, server-share, drive-only and
// all-dot inputs: no separator, no colon, no ".." and never empty.
TEST(SafePageName, ResultNeverLeavesTheFolder)
{
    const char* nasty[] = {"../../x", "..\\..\\x", "/abs", "\\\\server\\share", "D:", "....", "a/../b"};
    for (const char* n : nasty) {
        std::string s = SafePageName(n);
        EXPECT_EQ(s.find('/'), std::string::npos) << n;
        EXPECT_EQ(s.find('\\'), std::string::npos) << n;
        EXPECT_EQ(s.find(':'), std::string::npos) << n;
        EXPECT_EQ(s.find(".."), std::string::npos) << n;
        EXPECT_FALSE(s.empty());
    }
}

}  // namespace
