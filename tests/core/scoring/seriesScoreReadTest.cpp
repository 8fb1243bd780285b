// Reading race files into series columns: starts, places, counts, warnings and messages.
#include "SeriesFiles.h"

namespace {

// Fleet A: boats 101, 102, 103 (and whatever `more` adds), low point, no discards.
std::string EventText(const std::string& more = "", int method = 0, int planned = 0)
{
    // The text holds fixed control lines, then `more`, then fleet A's registrations, so a test's
    // extra Options or Score lines come after the plain Score line and before UserData;
    // registrations a test appends land after 103.
    return "ConTrol;Options;;0;F1;;;X.T.TTTTTTT.... FFFFFF..F...;0;;\r\n"
           "ConTrol;Title;A;Fleet A;;fa;;\r\n"
           "ConTrol;Score;A;" +
           std::to_string(method) + ";" + std::to_string(planned) + ";0;;;;\r\n" + more +
           "ConTrol;UserData;;;;;;;\r\n"
           "101;Alpha;A;Ann;\r\n102;Bravo;A;Bob;\r\n103;Charlie;A;Cy;\r\n";
}

using ReadRaces = SeriesFiles;

TEST_F(ReadRaces, TwoStartsInOneFileGiveTwoColumns)
{
    Event(EventText());
    // Each START record opens its own column, headed by its id (1a, 1b), and places run in file
    // order within it, so 103, last in the first start, is first in the second.
    Race(1, "START;A;3;1a;\r\n101;A;\r\n102;A;\r\n103;A;\r\nSTART;A;3;1b;\r\n103;A;\r\n102;A;\r\n101;A;\r\n");
    auto rows = Build('A');
    EXPECT_EQ(table->columns, 2);
    EXPECT_EQ(table->Cells(0), "<th>1a</th><th>1b</th>");
    // Index 1 is the second column, the one made from start 1b.
    EXPECT_EQ(rows["103"]->results[1].place, 1);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(ReadRaces, StartWithoutFinishersGivesWayToTheNext)
{
    Event(EventText());
    Race(1, "START;A;0;X;\r\nSTART;A;0;Y;\r\n101;A;\r\n102;A;\r\n");
    Race(2, "START;B;3;Z;\r\n");  // no start of fleet A: no column
    Build('A');
    EXPECT_EQ(table->columns, 1);
    // Start X lists no finishers, so it makes no column and Y takes the only one.
    EXPECT_EQ(table->raceIds[0], "Y");
    EXPECT_EQ(table->HeaderCount(), 2);
    EXPECT_TRUE(prompter.Texts().empty());  // 0 entries never gives a count mismatch
}

TEST_F(ReadRaces, UnregisteredAndTwiceRecordedBoats)
{
    Event(EventText());
    // Places count only registered fleet-A finishers: 101 is 1, 999 is reported at 2 without
    // taking it, 102 gets 2, the second 101 gets 3 and replaces the first, and 103 gets 4.
    Race(1, "START;A;3;1;\r\n101;A;\r\n999;A;\r\n102;A;\r\n101;A;\r\n103;A;\r\n777;;\r\n");
    auto rows = Build('A');
    EXPECT_EQ(
        prompter.Texts(),
        (std::vector<std::string>{
            "ERROR: Boat 999 is not registered,\nbut finished in Class A, position 2, Race number 1, Start 1",
            "ERROR: Boat 101 in Class A\nRecorded at position 1 and again at position 3\nRace number 1, Start 1"}));
    // 101 counted once, at its later position; 777 has no fleet field and passes without a word
    EXPECT_EQ(table->entries[0], 3);
    EXPECT_EQ(rows["101"]->results[0].place, 3);
    EXPECT_EQ(rows["103"]->results[0].place, 4);
    // The race header keeps a shorter report copy of each kind of message in its own field, with
    // <br /> where the prompt has a line break.
    EXPECT_EQ(table->raceHeaders[0].GetStr(8), "ERROR: Boat 999 is not registered, but finished in  position 2");
    EXPECT_EQ(table->raceHeaders[0].GetStr(9),
              "ERROR: Boat 101 <br />\nRecorded at position 1 and again at position 3\n");
}

TEST_F(ReadRaces, CountMismatchWithExtraRegistrationOutOfTheRows)
{
    // entry type 'T': the extra boat 109 gets no row but counts as the second summand
    Event(EventText("ConTrol;Options;A;0;T1;;0,0;\r\n") + "109;India;a;Ivy;\r\n");
    // Race 1 enters 4 against 2 row finishers plus the extra 109, which raises the warning; race 2
    // enters 3 and matches, so there is only one message. 109 takes no place, so 102, third in the
    // file, is second.
    Race(1, "START;A;4;1;\r\n101;A;\r\n109;A;\r\n102;A;\r\n");
    Race(2, "START;A;3;2;\r\n101;A;\r\n109;A;\r\n102;A;\r\n");
    auto rows = Build('A');
    EXPECT_EQ(table->rows.size(), 3u);
    EXPECT_EQ(rows["102"]->results[0].place, 2);
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Warning: Start - Finish Count mismatch\nClass A, Race "
                                                          "number 1, Start 1\nEntered = 4, Accounted for = 2 + 1"}));
    EXPECT_EQ(table->raceHeaders[0].GetStr(8),
              "Warning: Start - Finish Count mismatch<br />Entered = 4, Accounted for = 2 + 1");
}

TEST_F(ReadRaces, ExtraRegistrationsScoredWithEntryTypeB)
{
    // R = 4 rows (one extra), X = 1: a DNF scores R + 1 = 5
    Event(EventText("ConTrol;Options;A;0;B1;;0,0;\r\n") + "109;India;Bc;Ivy;\r\n110;Juliet;Ba;Jo;\r\n");
    Race(1, "START;A;4;1;\r\n101;A;\r\n110;A;\r\n102;A;\r\n103;A;;DNF;\r\n");
    auto rows = Build('A');
    // The rows are the three regular boats plus 110; 109 gets none.
    ASSERT_EQ(table->rows.size(), 4u);
    EXPECT_EQ(table->extraRows, 1);
    EXPECT_TRUE(rows["110"]->flags & kRowExtra);
    EXPECT_FLOAT_EQ(rows["103"]->total, 5);
    EXPECT_EQ(table->EntriesList().substr(0, 8), "101;110;");
}

TEST_F(ReadRaces, OverridesAndPlaceHolding)
{
    // R = 3: DNF and DSQ score 4 before their overrides; DSQ holds no place, so 103 is second
    Event(EventText());
    // A code followed by =n sets the points, +n adds to them and -n takes away from them. In race
    // 2, 101 gets 4 + 2 = 6 and 102 gets 4 - 1.5 = 2.5.
    Race(1, "START;A;3;1;\r\n101;A;;DNF,=12;\r\n102;A;;DSQ,=10;\r\n103;A;\r\n");
    Race(2, "START;A;3;2;\r\n101;A;;DNF,+2;\r\n102;A;;DSQ,-1.5;\r\n103;A;\r\n");
    auto rows = Build('A');
    EXPECT_FLOAT_EQ(rows["101"]->results[0].points, 12);
    EXPECT_FLOAT_EQ(rows["102"]->results[0].points, 10);
    // Neither the DNF nor the DSQ holds a place, so 103, third in the file, is first.
    EXPECT_EQ(rows["103"]->results[0].place, 1);
    EXPECT_FLOAT_EQ(rows["101"]->results[1].points, 6);
    EXPECT_FLOAT_EQ(rows["102"]->results[1].points, 2.5f);
}

TEST_F(ReadRaces, ManualScoreRequired)
{
    // "Series Low Point - A9": TIE asks for a manual score
    Event(EventText("", 1));
    Race(1, "START;A;3;1;\r\n101;A;\r\n102;A;;TIE;\r\n103;A;;TIE,=2.5;\r\n");
    auto rows = Build('A');
    // Only the TIE without an override is reported; the =2.5 on 103 supplies the manual score.
    EXPECT_EQ(prompter.Texts(),
              (std::vector<std::string>{"Error: Manual Score Required for\nFleet A, Boat 102, Race Sequence 1"}));
    EXPECT_TRUE(rows["102"]->results[0].flags & kResError);
    EXPECT_FALSE(rows["103"]->results[0].flags & kResError);
    EXPECT_FLOAT_EQ(rows["103"]->results[0].points, 2.5f);
    // NextRow(true) goes to the first row and NextRow(false) steps on; the loop walks the rows to
    // 102, whose flagged result is drawn with the error class.
    table->NextRow(true);
    while (table->Registration()->GetStr(0) != "102") table->NextRow(false);
    EXPECT_EQ(table->Cells(1).substr(0, 18), "<td class=\"error\">");
}

TEST_F(ReadRaces, TableGrowsPastItsCapacity)
{
    Event(EventText());  // races planned 0: capacity 10
    for (int n = 1; n <= 12; ++n) Race(n, "START;A;1;;\r\n101;A;\r\n");
    // The eleventh column overruns the capacity of 10, which gives one warning. The table then
    // grows to 14 and keeps all 12 columns.
    auto rows = Build('A');
    EXPECT_EQ(table->columns, 12);
    EXPECT_EQ(table->capacity, 14);
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Warning: Found Too Many race results for Class A\n"
                                                          "MaxRaces = 10 - Expanding data table"}));
    EXPECT_EQ(rows["101"]->results[11].place, 1);
    // Starts with an empty id are headed by their race number.
    EXPECT_EQ(table->Cells(0).substr(0, 20), "<th>1</th><th>2</th>");
}

TEST_F(ReadRaces, PortsmouthPlacesFromTheRankingRecord)
{
    Event(EventText("ConTrol;Options;A;16;F1;;0,0;\r\n"));
    // The PortsMouth record lists 102 then 103, and those become their places. Race 2 has no such
    // record, so it gives the error below.
    Race(1, "START;A;3;1;\r\nConTrol;A;PortsMouth;102,100.0;103,100.0;\r\n101;A;\r\n102;A;\r\n103;A;\r\n");
    Race(2, "START;A;3;2;\r\n101;A;\r\n102;A;\r\n103;A;\r\n");
    auto rows = Build('A');
    EXPECT_EQ(rows["102"]->results[0].place, 1);
    EXPECT_EQ(rows["103"]->results[0].place, 2);
    EXPECT_EQ(rows["101"]->results[0].place, 1);  // not ranked: its order of finish
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"ERROR: Fleet A Handicap Corrected position Record "
                                                          "Missing\nRace number 2, Start 1"}));
}

TEST_F(ReadRaces, PhrfPlacesFromThePhrfRecord)
{
    Event(EventText("ConTrol;Options;A;33;F1;;0,0;\r\n"));
    // The PHRF record lists 103, 102, 101 in that order, and those become places 1 to 3 in place
    // of the finish order 101, 102, 103.
    Race(1, "START;A;3;1;\r\nConTrol;A;PHRF;103,90;102,120;101,150;\r\n101;A;\r\n102;A;\r\n103;A;\r\n");
    auto rows = Build('A');
    EXPECT_EQ(rows["103"]->results[0].place, 1);
    EXPECT_EQ(rows["101"]->results[0].place, 3);
    EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(ReadRaces, StartDivisionPlaces)
{
    // division 1 order: 103, 101; 102 (division 2) is missing from it: order of finish
    Event(EventText("ConTrol;Options;A;64;F1;;0,0;\r\n"));
    // The division-1 record ranks 103 then 101.
    Race(1, "START;A,12;3;1;\r\nConTrol;A,1;StartDiv;103;101;\r\n101;A1;\r\n102;A2;\r\n103;A1;\r\n");
    auto rows = Build('A');
    EXPECT_EQ(rows["103"]->results[0].place, 1);
    EXPECT_EQ(rows["101"]->results[0].place, 2);
    EXPECT_EQ(rows["102"]->results[0].place, 2);
}

TEST_F(ReadRaces, CheckInsThroughChangeRecords)
{
    // 55 sails today as 101; check-ins name today's sails; max one missed check-in
    // the multi-row Score line after the plain one: row 0 "Max Not 'Checkin' ", limit 1
    Event(EventText("ConTrol;Score;A;2,0,0,0;5,0,0,0;1,0,0,0;;;;\r\n"));
    // Race 1 checks in 55, and the CHANGE line maps it to 101. 101 also checks in for race 3,
    // which makes 2 in all. 102 checks in all 3 times, and 103 only in race 1.
    Race(1, "ConTrol;A;CheckIn;55;102;103;\r\nCHANGE;A;55;101;Sam;\r\nSTART;A;3;1;\r\n55;A;\r\n102;A;\r\n103;A;\r\n");
    Race(2, "ConTrol;A;CheckIn;102;\r\nSTART;A;3;2;\r\n101;A;\r\n102;A;\r\n103;A;\r\n");
    Race(3, "ConTrol;A;CheckIn;102;101;\r\nSTART;A;3;3;\r\n101;A;\r\n102;A;\r\n103;A;\r\n");
    auto rows = Build('A');
    // checkInRaces counts the race files that carry a CheckIn record.
    EXPECT_EQ(table->checkInRaces, 3);
    EXPECT_EQ(rows["101"]->checkIns, 2);
    EXPECT_EQ(rows["101"]->results[0].place, 1);  // scored under its registered sail
    EXPECT_EQ(rows["102"]->checkIns, 3);
    EXPECT_EQ(rows["103"]->checkIns, 1);
    // 103 misses 2 check-ins, over the limit of 1, which sets both marks. 101 misses 1, at the
    // limit, and gets neither.
    EXPECT_EQ(rows["103"]->flags & (kRowQualWarning | kRowNotQualified), kRowQualWarning | kRowNotQualified);
    EXPECT_EQ(rows["101"]->flags & (kRowQualWarning | kRowNotQualified), 0);
}

}  // namespace
