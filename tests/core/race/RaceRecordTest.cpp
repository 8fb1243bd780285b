// The race record kinds share one case rule: kind words are compared ignoring case, as
// the race file reader does; a comment is a status of "###", or "CMT" in any case.

#include "race/RaceRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(RaceRecordKinds, KindWordsAreComparedIgnoringCase)
{
    struct Case {
        const char* line;
        bool start, control, ranking, change, comment;
    } cases[] = {
        {"START;A;3;R1;", true, false, false, false, false},
        {"start;A;3;R1;", true, false, false, false, false},
        {"Starter;A;;;", false, false, false, false, false},
        {"ConTrol;A;PortsMouth;", false, true, true, false, false},
        {"CONTROL;B;phrf;", false, true, true, false, false},
        {"ConTrol;A,12;StartDiv;11;12;", false, true, false, false, false},
        {"CHANGE;A;12;21;Ann;", false, false, false, true, false},
        {"11;A;3600;DNF;", false, false, false, false, false},
        {"12;A;;###;", false, false, false, false, true},
        {"13;A;;cmt,2;", false, false, false, false, true},
        {"14;A;;;", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SRecord r(c.line);
        EXPECT_EQ(IsStart(r), c.start);
        EXPECT_EQ(IsControl(r), c.control);
        EXPECT_EQ(IsRanking(r), c.ranking);
        EXPECT_EQ(IsChange(r), c.change);
        EXPECT_EQ(IsComment(r), c.comment);
    }
    EXPECT_TRUE(IsControlOf(SRecord("ConTrol;A;series;1;2;"), rrec::kSeriesOrder));
    EXPECT_FALSE(IsControlOf(SRecord("START;A;series;"), rrec::kSeriesOrder));
}

}  // namespace
