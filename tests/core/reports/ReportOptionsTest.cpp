// The report option string in force for a fleet, with the event and the built-in fallback.

#include "ReportEventFixture.h"

#include "reports/reportOptions.h"

namespace {

using ReportOptionsTest = ReportEventFixture;

TEST_F(ReportOptionsTest, NeverStoredOptionsGiveTheBuiltInDefaults)
{
    struct Case {
        int kind;
        const char* expected;
    };
    const Case cases[] = {{'a', "B1..FFFFFFF.....FF0"},
                          {'b', "R3T.FFFF.FF.F...FF0"},
                          {'c', "S2.F.FFF........FF2"},
                          {'d', "C2.FFF..........FF0"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(reportOptions(*doc, c.kind, 0), c.expected);
        EXPECT_STREQ(reportOptions(*doc, c.kind, 5), c.expected);
        EXPECT_EQ(std::string(c.expected).size(), static_cast<size_t>(kReportOptionLength));
    }
    EXPECT_EQ(reportOptions(*doc, 'e', 0), nullptr);
}

TEST_F(ReportOptionsTest, FleetsFallBackToTheEventAndTheEventToTheDefault)
{
    SetOptions(0, 'c', "S1.T.FFF........FF4");
    SetOptions(2, 'a', "B2..TTFFFFF.....FF2");  // fleet B: own registration string, no series string
    doc->control[3].reportControl = std::make_unique<SRecord>("B1..TTTTTTT.....FF0;;;;");
    // fleet C holds strings but uses the event's ("Use Event Default" ticked)

    struct Case {
        int kind;
        int fleet;
        const char* expected;
    };
    const Case cases[] = {
        {'c', 0, "S1.T.FFF........FF4"},    // the event's stored string
        {'a', 0, "B1..FFFFFFF.....FF0"},    // the event has no registration string: default
        {'a', 2, "B2..TTFFFFF.....FF2"},    // the fleet's own
        {'a', 'B', "B2..TTFFFFF.....FF2"},  // by letter
        {'a', 'b', "B2..TTFFFFF.....FF2"},  // lower-case letter
        {'c', 2, "S1.T.FFF........FF4"},    // missing kind in the fleet's record: the event's answer
        {'a', 3, "B1..FFFFFFF.....FF0"},    // no own options flag: the record is not reached
        {'c', 7, "S1.T.FFF........FF4"},   {'c', '@', "S1.T.FFF........FF4"},
    };
    for (const Case& c : cases) EXPECT_STREQ(reportOptions(*doc, c.kind, c.fleet), c.expected) << c.fleet;
}

TEST_F(ReportOptionsTest, FleetNumbersOutsideTheSlotsGiveNone)
{
    for (int fleet : {-1, 27, 28, 31, 64 + 27, 64 + 32 + 27, 130})
        EXPECT_EQ(reportOptions(*doc, 'a', fleet), nullptr) << fleet;
}

TEST_F(ReportOptionsTest, KindCodesOfTheWriterKinds)
{
    EXPECT_EQ(ReportKindCode(1), 'a');
    EXPECT_EQ(ReportKindCode(4), 'd');
    EXPECT_EQ(ReportKindCode(0), 0);
    EXPECT_EQ(ReportKindCode(5), 0);
}

}  // namespace
