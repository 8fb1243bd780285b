// An event set up only through the scoring pages is scored as they say: extended scoring
// with a race range, a code of its own and a tie-break order, saved and read again.
#include "SeriesFiles.h"
#include "scoring/ScoreCodePage.h"
#include "scoring/ScoringPage.h"
#include "scoring/TiePage.h"

namespace {

class ScoringPagesSeries : public SeriesFiles {};

TEST_F(ScoringPagesSeries, TheEventThePagesWroteScoresTheRangeWithItsOwnCode)
{
    Event(
        "ConTrol;Title;@;Spring;;spring;;\r\nConTrol;Title;A;Lasers;;lasers;;\r\n"
        "101;;A;Ann;\r\n102;;A;Bob;\r\n103;;A;Cy;\r\n");
    Race(1, "START;A;3;1;\r\n101;A;\r\n102;A;\r\n103;A;\r\n");
    Race(2, "START;A;3;2;\r\n101;A;;ZZZ;\r\n102;A;\r\n103;A;\r\n");
    Race(3, "START;A;3;3;\r\n103;A;\r\n102;A;\r\n101;A;\r\n");
    CWendaxDoc& event = Load();
    event.SetOptionFlag(EventOption::ExtendedScoring, 'T');

    ScoringPage::State scoring = ScoringPage::Load(event, 1);
    scoring.inner[0] = {0, 0, false, "3", "0", "", "", "2", "3"};
    scoring.inner[1].planned = scoring.inner[2].planned = "3";
    ScoringPage::Edited(scoring, ScoringPage::InnerField(0, ScoringPage::FirstRace));
    ASSERT_FALSE(ScoringPage::Validate(scoring));
    ScoringPage::Save(event, 1, scoring);

    ScoreCodePage::State codes = ScoreCodePage::Load(event, 1);
    codes.rows[0] = {"ZZZ", "Penalty", "P+10", true, true, true};
    ScoreCodePage::Edited(codes);
    ASSERT_FALSE(ScoreCodePage::Validate(codes));
    ScoreCodePage::Save(event, 1, codes);

    TiePage::State tie = TiePage::Load(event, 1);
    tie.rule[0] = 1;
    tie.rule[1] = 4;
    TiePage::Edited(tie);
    ASSERT_FALSE(TiePage::Validate(tie));
    TiePage::Save(event, 1, tie);
    ASSERT_TRUE(event.SaveFile(dir.Path() + "/regatta.evt"));

    doc.reset();
    auto rows = Build('A');
    EXPECT_EQ(table->columns, 2);  // races 2 and 3
    EXPECT_FLOAT_EQ(rows["101"]->total, 14);
    EXPECT_FLOAT_EQ(rows["102"]->total, 4);
    EXPECT_FLOAT_EQ(rows["103"]->total, 4);
    EXPECT_EQ(Order(), "103 102 101 ");  // the tie goes to the boat with a first
    EXPECT_TRUE(prompter.Texts().empty());
}

}  // namespace
