// Series scoring end to end: event and race files in a temporary folder, read, scored,
// ranked, and read back through the report access operations.
#include "SeriesFiles.h"
#include "event/CWendaxDoc.h"
#include "platform/Prompter.h"
#include "race/CRaceDoc.h"
#include "scoring/RaceDocCache.h"
#include "scoring/seriesScore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

// Eight Lasers, six races, low point with one discard (R = 8, so DNF, DSQ and DNC score 9).
const char* kLaserEvent =
    "ConTrol;Options;;0;F1;;;X.T.TTTTTTT.... FFFFFF..F...;0;;\r\n"
    "ConTrol;Title;A;Lasers;Summer Series;lasers;;\r\n"
    "ConTrol;Score;A;0;6;1;;;;\r\n"
    "ConTrol;UserData;;;;;;;\r\n"
    "101;Alpha;A;Ann;\r\n102;Bravo;A;Bob;\r\n103;Charlie;A;Cy;\r\n104;Delta;A;Di;\r\n"
    "105;Echo;A;Ed;\r\n106;Foxtrot;A;Fay;\r\n107;Golf;A;Gus;\r\n108;Hotel;A;Hal;\r\n";

class LaserSeries : public SeriesFiles {
protected:
    void SetUp() override
    {
        Event(kLaserEvent);
        Race(1,
             "ConTrol;;Title;Race 1;\r\nSTART;A;8;1;2026/06/01;;;Light winds;\r\n"
             "101;A;\r\n102;A;\r\n103;A;\r\n104;A;\r\n105;A;\r\n106;A;\r\n107;A;\r\n108;A;\r\n");
        // 107 did not finish: entered, but holds no place
        Race(2,
             "START;A;8;2;\r\n102;A;\r\n101;A;\r\n104;A;\r\n103;A;\r\n106;A;\r\n105;A;\r\n108;A;\r\n107;A;;DNF;\r\n");
        // 102 disqualified: the next finisher takes its position
        Race(3,
             "START;A;8;3;\r\n101;A;\r\n103;A;\r\n102;A;;DSQ;\r\n104;A;\r\n105;A;\r\n106;A;\r\n107;A;\r\n108;A;\r\n");
        // 108 has no record: DNC
        Race(4, "START;A;7;4;\r\n103;A;\r\n101;A;\r\n102;A;\r\n105;A;\r\n104;A;\r\n107;A;\r\n106;A;\r\n");
        // 104 sixth with redress fixed at 2 points
        Race(5,
             "START;A;8;5;\r\n102;A;\r\n103;A;\r\n101;A;\r\n105;A;\r\n106;A;\r\n104;A;;RDG,=2;\r\n107;A;\r\n"
             "108;A;\r\n");
        Race(6,
             "START;A;8;6;\r\n101;A;\r\n103;A;\r\n102;A;\r\n104;A;\r\n106;A;\r\n105;A;\r\n108;A;\r\n"
             "107;A;;;Late start;\r\n");
    }
};

TEST_F(LaserSeries, StandingsWorkedOutByHand)
{
    auto rows = Build('A');
    // Points by race (discarded in brackets), total:
    // 101: 1 2 1 2 (3) 1          = 10 - 3 = 7
    // 102: 2 1 (9 DSQ) 3 1 3      = 19 - 9 = 10
    // 103: 3 (4) 2 1 2 2          = 14 - 4 = 10
    // 104: 4 3 3 (5) 2 RDG 4      = 21 - 5 = 16
    // 105: 5 (6) 4 4 4 6          = 29 - 6 = 23 (the earlier of the two 6s goes)
    // 106: 6 5 5 (7) 5 5          = 33 - 7 = 26
    // 107: 7 (9 DNF) 6 6 7 8      = 43 - 9 = 34
    // 108: 8 7 7 (9 DNC) 8 7      = 46 - 9 = 37
    const std::map<std::string, float> totals = {{"101", 7},  {"102", 10}, {"103", 10}, {"104", 16},
                                                 {"105", 23}, {"106", 26}, {"107", 34}, {"108", 37}};
    for (const auto& [sail, total] : totals) EXPECT_FLOAT_EQ(rows[sail]->total, total) << sail;
    // 102 and 103 tie on 10: their kept scores lowest first, 1 1 2 3 3 against 1 2 2 2 3, put 102 ahead
    EXPECT_EQ(Order(), "101 102 103 104 105 106 107 108 ");
    EXPECT_EQ(rows["102"]->flags & (kRowPointTie | kRowTie), kRowPointTie);
    EXPECT_EQ(rows["103"]->flags & (kRowPointTie | kRowTie), kRowPointTie);
    EXPECT_EQ(rows["101"]->flags & kRowPointTie, 0);

    EXPECT_EQ(table->columns, 6);
    EXPECT_EQ(table->entries, (std::vector<int>{8, 8, 8, 7, 8, 8}));
    EXPECT_EQ(table->places[0], 8);
    EXPECT_EQ(table->places[1], 7);  // the DNF held no place
    EXPECT_TRUE(rows["105"]->results[1].Discarded());
    EXPECT_FALSE(rows["105"]->results[5].Discarded());
    EXPECT_EQ(std::string(rows["108"]->results[3].code), "");
    EXPECT_EQ(rows["108"]->results[3].place, 0);
    EXPECT_FALSE(rows["108"]->results[3].IsEntry());
    EXPECT_TRUE(prompter.Texts().empty()) << prompter.Texts()[0];
}

TEST_F(LaserSeries, ReportAccess)
{
    Build('A');
    ASSERT_EQ(table->NextRow(true), 1);
    EXPECT_EQ(table->Cells(0), "<th>1</th><th>2</th><th>3</th><th>4</th><th>5</th><th>6</th>");
    EXPECT_EQ(table->Cells('T'), "<th>8</th><th>8</th><th>8</th><th>7</th><th>8</th><th>8</th>");
    ASSERT_EQ(table->NextRow(false), 2);  // 102
    EXPECT_EQ(table->Registration()->GetStr(0), "102");
    EXPECT_FLOAT_EQ(table->Total(), 10);
    EXPECT_EQ(table->Cells(1),
              "<td>&nbsp; 2</td><td>&nbsp; 1</td><td class=\"drop\">DSQ</td><td>&nbsp; 3</td>"
              "<td>&nbsp; 1</td><td>&nbsp; 3</td>");
    EXPECT_EQ(table->Cells(2),
              "<td>&nbsp; 2</td><td>&nbsp; 1</td><td class=\"drop\">&nbsp; 9</td><td>&nbsp; 3</td>"
              "<td>&nbsp; 1</td><td>&nbsp; 3</td>");
    EXPECT_EQ(table->Classes(0), "");
    EXPECT_EQ(table->Classes(1), "PT");
    EXPECT_EQ(table->Classes(2), "Point_Tie");
    while (table->NextRow(false) != 7) {}
    // 107: the comment of race 6 is the second in the list (after the start comment of race 1)
    EXPECT_EQ(table->Cells(1),
              "<td>&nbsp; 7</td><td class=\"drop\">DNF</td><td>&nbsp; 6</td><td>&nbsp; 6</td>"
              "<td>&nbsp; 7</td><td>&nbsp; 8<sup>2</sup></td>");
    ASSERT_EQ(table->comments.size(), 2u);
    EXPECT_EQ(table->comments[0], "Start race 1 - Light winds");
    EXPECT_EQ(table->comments[1], "Late start");
    EXPECT_EQ(table->NextRow(false), 8);
    EXPECT_EQ(table->Cells(1),
              "<td>&nbsp; 8</td><td>&nbsp; 7</td><td>&nbsp; 7</td><td class=\"drop\">DNC</td>"
              "<td>&nbsp; 8</td><td>&nbsp; 7</td>");
    EXPECT_EQ(table->NextRow(false), 0);
    EXPECT_EQ(table->EntriesList(), "101;102;103;104;105;106;107;108;");
}

TEST_F(LaserSeries, OtherMethodsOnTheSameRaces)
{
    struct Case {
        int method;
        float total101;  // worked out below
    } cases[] = {
        // bonus point: places 1 2 1 2 3 1 score 0 3 0 3 5.7 0; 5.7 goes: 6
        {2, 6.0f},
        // high point (E + 1 - P): 8 7 8 6 6 8 (race 4 had 7 entries); the first 6 goes: 37
        {5, 37.0f},
        // average: (1 + 2 + 1 + 2 + 1) / 5 after the 3 goes
        {4, 7.0f / 5.0f},
    };
    for (const Case& c : cases) {
        std::string text = kLaserEvent;
        text.replace(text.find("ConTrol;Score;A;0;"), 18, "ConTrol;Score;A;" + std::to_string(c.method) + ";");
        Event(text);
        doc.reset();
        auto rows = Build('A');
        EXPECT_FLOAT_EQ(rows["101"]->total, c.total101) << c.method;
        EXPECT_EQ(table->rows[0]->registration->GetStr(0, 1), "101") << c.method;
    }
}

TEST_F(LaserSeries, EachRaceFileIsReadOncePerCommandAndOpenDocumentsAreUsed)
{
    CWendaxDoc& event = Load();
    RaceDocCache races(event);
    seriesScore first(event);
    first.Build(1, 0, &races);
    seriesScore second(event);
    second.Build(1, 0, &races);
    EXPECT_EQ(races.FilesRead(), 6);

    // race 6 open in a window, with 107's finish taken out: 107 now has DNC there
    CRaceDoc open;
    ASSERT_TRUE(open.OpenFile(event.RaceFilePath(6)));
    open.records.pop_back();
    RaceDocCache::RegisterOpen(&open);
    seriesScore third(event);
    third.Build(1);
    RaceDocCache::UnregisterOpen(&open);
    for (const auto& r : third.rows) {
        if (r->registration->GetStr(0, 1) == "107") { EXPECT_EQ(r->results[5].place, 0); }
    }
    EXPECT_TRUE(
        prompter.Saw("Warning: Start - Finish Count mismatch\nClass A, Race number 6, Start 1\n"
                     "Entered = 8, Accounted for = 7 + 0"));
}

TEST_F(LaserSeries, SubSeriesOfRaceRange)
{
    // races 2 to 3 only: no discard row of its own (sub-series row is row 2, set alike)
    auto rows = Build('A', 2 | (3 << 8));
    EXPECT_EQ(table->columns, 2);
    // 101: 2 + 1 = 3, discard 2 -> 1; 102: 1 + 9 = 10, discard 9 -> 1
    EXPECT_FLOAT_EQ(rows["101"]->total, 1);
    EXPECT_FLOAT_EQ(rows["102"]->total, 1);
}

}  // namespace
