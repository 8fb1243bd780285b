// The find dialog's values as every list with Find and Next keeps them: trimmed and cut
// pattern, mode within range, and when OK starts a new search.
#include "event/FindDialogState.h"

#include <gtest/gtest.h>

TEST(FindDialogState, AcceptedValuesAndWhenANewSearchStarts)
{
    struct Case {
        FindDialogState dialog;
        FindDialogState accepted;
    };
    const std::string longPattern(70, 'x');
    for (const Case& c : {
             Case{{"  Smith\t", 2, false}, {"Smith", 2, false}},
             Case{{"   ", 1, true}, {"", 1, true}},
             Case{{longPattern, 0, false}, {std::string(64, 'x'), 0, false}},
             Case{{"10", 7, false}, {"10", 0, false}},
             Case{{"10", -1, true}, {"10", 0, true}},
         })
        EXPECT_EQ(FindDialogState::Accepted(c.dialog), c.accepted) << c.dialog.pattern;

    // Continue Search goes on only while a search is under way.
    const FindDialogState cont{"10", 0, true}, fresh{"10", 0, false};
    EXPECT_FALSE(FindDialogState::StartsNewSearch(cont, true));
    EXPECT_TRUE(FindDialogState::StartsNewSearch(cont, false));
    EXPECT_TRUE(FindDialogState::StartsNewSearch(fresh, true));
    EXPECT_EQ(FindDialogState::Opening(fresh, true), cont);
    EXPECT_EQ(FindDialogState::Opening(cont, false), fresh);
}
