// Compute Finishes: the ranking, division and short-series records it writes, and that a
// second run leaves the race file as the first made it.
#include "SeriesFiles.h"
#include "race/CRaceDoc.h"
#include "scoring/ComputeFinishes.h"

namespace {

// Fixture for Compute Finishes runs on race 1 of an event that each test builds with Event and
// Race from the base fixture.
class Compute : public SeriesFiles {
protected:
    // Runs Compute Finishes on race 1 twice; returns the file text after the first run.
    std::string RunTwice()
    {
        CWendaxDoc& event = Load();
        CRaceDoc race;
        EXPECT_TRUE(race.OpenFile(event.RaceFilePath(1)));
        ComputeFinishes::Run(race, event);
        std::string first = race.WriteText();
        // The write-back must come before the second open, or `again` would read the race file as
        // the test wrote it and the comparison would not cover the first run's output.
        EXPECT_TRUE(race.WriteBack());
        CRaceDoc again;
        EXPECT_TRUE(again.OpenFile(event.RaceFilePath(1)));
        ComputeFinishes::Run(again, event);
        EXPECT_EQ(again.WriteText(), first);
        return first;
    }
};

// Header that starts every event text in this file; its option fields are used as they stand.
const char* kHead = "ConTrol;Options;;0;F1;;;X.T.TTTTTTT.... FFFFFF..F...;0;;\r\nConTrol;UserData;;;;;;;\r\n";

TEST_F(Compute, PortsmouthRankingByCorrectedTime)
{
    // start 10:00:00 (36000 s); 201 elapsed 3600 with PN 100.0 -> 3600; 202 elapsed 3700 with
    // PN 110.0 -> 3700 x 100 / 110 = 3363.6 -> 3364: 202 ranks first. 203 did not finish:
    // corrected time written, no place. Wind index 4 uses BN 4 (the fourth number).
    Event(std::string(kHead) +
          "ConTrol;Title;P;Handicap;;hc;;\r\nConTrol;Options;P;16;F1;;0,0;\r\n"
          "201;Ace;P;Al;;Laser,,LA,90.0,80.0,85.0,100.0,95.0;\r\n"
          "202;Bee;P;Bo;;J24,171,J24,95.0,80.0,85.0,110.0,95.0;\r\n"
          "203;Cat;P;Cy;;Wayfarer,,WF,101.0,101.0,101.0,101.0,101.0;\r\n");
    Race(1, "START;P;3;1;2026/06/01,36000;;4,NE;\r\n201;P;39600;\r\n202;P;39700;\r\n203;P;40000;DNF;\r\n");
    std::string text = RunTwice();
    // The PortsMouth record lists finishers by place with the number used, 202 before 201; the DNF
    // 203 is left out. Its time is 40000 - 36000 = 4000 x 100 / 101 = 3960.4, written as 3960.
    EXPECT_EQ(text,
              "START;P;3;1;2026/06/01,36000;;4,NE;\r\n"
              "ConTrol;P;PortsMouth;202,110.0;201,100.0;\r\n"
              "201;P;39600,3600;\r\n202;P;39700,3364;\r\n203;P;40000,3960;DNF;\r\n");
    // A start record with both time and wind raises no prompt.
    EXPECT_TRUE(prompter.Texts().empty());
    auto rows = Build('P');
    EXPECT_EQ(rows["202"]->results[0].place, 1);
    EXPECT_EQ(rows["201"]->results[0].place, 2);
}

TEST_F(Compute, PortsmouthMissingWindAndStart)
{
    Event(std::string(kHead) +
          "ConTrol;Title;P;Handicap;;hc;;\r\nConTrol;Options;P;16;F1;;0,0;\r\n"
          "201;Ace;P;Al;;Laser,,LA,100.0,80.0,85.0,90.0,95.0;\r\n");
    // The first 201 line comes before any START record, so it counts from zero: 3000 x 100 / 100.0
    // = 3000. After the start at 1000 it is 2000. With no wind the first number, 100.0, is used
    // instead of the band numbers, and each section gets its own PortsMouth record.
    Race(1, "201;P;3000;\r\nSTART;P;1;1;2026/06/01,1000;;;\r\n201;P;3000;\r\n");
    std::string text = RunTwice();
    EXPECT_EQ(text,
              "ConTrol;P;PortsMouth;201,100.0;\r\n201;P;3000,3000;\r\n"
              "START;P;1;1;2026/06/01,1000;;;\r\nConTrol;P;PortsMouth;201,100.0;\r\n201;P;3000,2000;\r\n");
    EXPECT_TRUE(prompter.Saw("ERROR: Start Record missing!\nClass P - usin dPn for all time corrections"));
    EXPECT_TRUE(
        prompter.Saw("Warning: Start Record missing the wind speed\nClass P - usin dPn for all time corrections"));
}

TEST_F(Compute, SharedStartKeepsEachFleetsRanking)
{
    Event(std::string(kHead) +
          "ConTrol;Title;P;H1;;h1;;\r\nConTrol;Options;P;16;F1;;0,0;\r\n"
          "ConTrol;Title;Q;H2;;h2;;\r\nConTrol;Options;Q;16;F1;;0,0;\r\n"
          "201;Ace;P;Al;;Laser,,LA,100.0,100.0,100.0,100.0,100.0;\r\n"
          "301;Dog;Q;Di;;Laser,,LA,50.0,50.0,50.0,50.0,50.0;\r\n");
    // P and Q share one start, yet each fleet gets its own ranking record holding only its own
    // boat. 301 elapsed 100 with 50.0 gives 100 x 100 / 50 = 200.
    Race(1, "START;PQ;2;1;2026/06/01,0;;2;\r\n201;P;100;\r\n301;Q;100;\r\n");
    std::string text = RunTwice();
    EXPECT_EQ(text,
              "START;PQ;2;1;2026/06/01,0;;2;\r\nConTrol;Q;PortsMouth;301,50.0;\r\n"
              "ConTrol;P;PortsMouth;201,100.0;\r\n201;P;100,100;\r\n301;Q;100,200;\r\n");
}

TEST_F(Compute, PhrfTimeOnDistanceAndTimeOnTime)
{
    // course 5.0 nm. Time on distance: 401 4000 - 150 x 5 = 3250, 402 3800 - 90 x 5 = 3350,
    // 403 has no rating: -1, last. Time on time with A 600, B 480 (event line):
    // 401 4000 x 600 / 630 = 3809.5 -> 3810; 402 3800 x 600 / 570 = 4000.
    const std::string boats = "401;Ant;R;Al;;J24,150;\r\n402;Bat;R;Bo;;J30,90;\r\n403;Cod;R;Cy;;Moth;\r\n";
    const std::string race = "START;R;3;1;2026/06/01,36000;5.0,1;;\r\n402;R;39800;\r\n403;R;39900;\r\n401;R;40000;\r\n";
    Event(std::string(kHead) + "ConTrol;Title;R;PHRF;;ph;;\r\nConTrol;Options;R;32;F1;;0,0;\r\n" + boats);
    Race(1, race);
    EXPECT_EQ(RunTwice(),
              "START;R;3;1;2026/06/01,36000;5.0,1;;\r\nConTrol;R;PHRF;401,150;402,90;403,;\r\n"
              "402;R;39800,3350;\r\n403;R;39900,-1;\r\n401;R;40000,3250;\r\n");
    auto rows = Build('R');
    EXPECT_EQ(rows["401"]->results[0].place, 1);
    EXPECT_EQ(rows["402"]->results[0].place, 2);
    EXPECT_EQ(rows["403"]->results[0].place, 3);
    EXPECT_TRUE(prompter.Texts().empty());

    // The second event adds the event-level PHRF line and a different Options value, which
    // switches to time on time. B is added to the rating: 480 + 150 = 630 and 480 + 90 = 570.
    Event(std::string(kHead) +
          "ConTrol;PHRF;;600;480;\r\nConTrol;Title;R;PHRF;;ph;;\r\n"
          "ConTrol;Options;R;33;F1;;0,0;\r\n" +
          boats);
    Race(1, race);
    EXPECT_EQ(RunTwice(),
              "START;R;3;1;2026/06/01,36000;5.0,1;;\r\nConTrol;R;PHRF;401,150;402,90;403,;\r\n"
              "402;R;39800,4000;\r\n403;R;39900,-1;\r\n401;R;40000,3810;\r\n");
    // The event file written from the document still holds the PHRF line as read.
    EXPECT_NE(doc->WriteText(dir.File("regatta.evt")).find("ConTrol;PHRF;;600;480;\r\n"), std::string::npos);
}

TEST_F(Compute, DivisionOrderOfTheDivisionsThatStarted)
{
    // divisions 1 and 2 start together; a DNF holds no place; division 3 starts apart
    Event(std::string(kHead) +
          "ConTrol;Title;D;Divs;;dv;;\r\nConTrol;Options;D;64;F1;;0,0;\r\n"
          "501;A;D1;A;\r\n502;B;D2;B;\r\n503;C;D1;C;\r\n504;E;D3;E;\r\n");
    // 502 finishes ahead of 503, and 501 is a DNF. So the StartDiv record for the joint start of
    // divisions 1 and 2 lists 502 and 503 only. The later starts get no StartDiv record.
    Race(1,
         "START;D,12;3;1;\r\n502;D2;\r\n501;D1;;DNF;\r\n503;D1;\r\nSTART;D,3;1;2;\r\n504;D3;\r\n"
         "START;D,1;1;3;\r\n501;D1;\r\n");
    std::string text = RunTwice();
    EXPECT_EQ(text,
              "START;D,12;3;1;\r\nConTrol;D,12;StartDiv;502;503;\r\n502;D2;\r\n501;D1;;DNF;\r\n503;D1;\r\n"
              "START;D,3;1;2;\r\n504;D3;\r\nSTART;D,1;1;3;\r\n501;D1;\r\n");
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>(4, "ERROR Start Record for fleet 'D' missing the Start Division list")));
}

TEST_F(Compute, ShortSeriesOrderAfterTheChangeRecords)
{
    Event(std::string(kHead) +
          "ConTrol;Title;S;Short;;ss;;\r\nConTrol;Options;S;128;F1;;0,0;\r\n"
          "601;A;S;A;\r\n602;B;S;B;\r\n603;C;S;C;\r\n");
    // Boat 9 sails under the CHANGE record for 603, so the Series record lists it as 603. That
    // record goes right after the CHANGE records, ahead of the existing record for fleet T.
    Race(1, "CHANGE;S;9;603;Sub;\r\nConTrol;T;Series;1;\r\nSTART;S;3;1;\r\n602;S;\r\n9;S;\r\n601;S;\r\n");
    std::string text = RunTwice();
    EXPECT_EQ(text,
              "CHANGE;S;9;603;Sub;\r\nConTrol;S;Series;602;603;601;\r\nConTrol;T;Series;1;\r\n"
              "START;S;3;1;\r\n602;S;\r\n9;S;\r\n601;S;\r\n");
    EXPECT_TRUE(prompter.Texts().empty());

    CRaceDoc race;
    ASSERT_TRUE(race.OpenFile(doc->RaceFilePath(1)));
    // Called directly on the file the first run wrote back, with these arguments it drops the S
    // Series record and keeps the one for T.
    EXPECT_TRUE(ComputeFinishes::ShortSeriesOrder(race, 19, ""));
    EXPECT_EQ(race.WriteText(),
              "CHANGE;S;9;603;Sub;\r\nConTrol;T;Series;1;\r\nSTART;S;3;1;\r\n602;S;\r\n9;S;\r\n"
              "601;S;\r\n");
}

}  // namespace
