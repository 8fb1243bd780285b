#include "records/SRecord.h"
#include "records/SRtable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> Fields(const SRecord& r)
{
    std::vector<std::string> out;
    for (int i = 0; i < r.GetCount(); ++i) out.push_back(r.Field(i) ? r.Field(i) : "<none>");
    return out;
}

// result is what Parse returns, and these cases show it is the last field's index: three fields
// give 2, while empty text or a comment gives -1.
struct ParseCase {
    const char* text;
    std::vector<std::string> fields;
    int result;
};

class SRecordParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SRecordParse, GivesTheFields)
{
    SRecord r;
    EXPECT_EQ(r.Parse(GetParam().text), GetParam().result);
    EXPECT_EQ(Fields(r), GetParam().fields);
}

// Only a # as the very first character starts a comment. Line ends before a record are skipped,
// and the first line end outside quotes ends the record. A final semicolon closes a field without
// adding one. A doubled quote inside quotes becomes one quote, an open quote keeps a line end, and
// text after a closing quote is dropped.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, SRecordParse,
    ::testing::Values(ParseCase{"ConTrol;Options;;", {"ConTrol", "Options", "<none>"}, 2},
                      ParseCase{"# a comment;x", {}, -1}, ParseCase{" #not;a comment", {" #not", "a comment"}, 1},
                      ParseCase{"\r\n\r\na;b\r\nc", {"a", "b"}, 1}, ParseCase{"a;b;\r\nc", {"a", "b"}, 1},
                      ParseCase{";;", {"<none>", "<none>"}, 1}, ParseCase{"\"x;y\"\"z\";w", {"x;y\"z", "w"}, 1},
                      ParseCase{"\"open;\r\nquote", {"open;\r\nquote"}, 0}, ParseCase{"\"ab\"cd;e", {"ab", "e"}, 1},
                      ParseCase{"", {}, -1}));

TEST(SRecord, FieldsKeepTheirFirst127Characters)
{
    // The first field is cut to 127 characters and the rest of it is skipped, so y still lands in
    // field 1.
    SRecord r((std::string(200, 'x') + ";y").c_str());
    EXPECT_EQ(std::string(r.Get(0)), std::string(127, 'x'));
    EXPECT_STREQ(r.Get(1), "y");
}

TEST(SRecord, StreamReadsConsecutiveRecordsAndSkipsComments)
{
    // The comment and the blank line are skipped, and the quoted field keeps its line end. The
    // last line, which has no line end, returns 0 for its one field, and -1 follows at the end of
    // the stream.
    std::istringstream in("# comment\r\na;b\r\n\r\nc;\"d\r\ne\";\r\nlast");
    SRecord r;
    EXPECT_EQ(r.ReadLine(in), 1);
    EXPECT_EQ(Fields(r), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.ReadLine(in), 1);
    EXPECT_EQ(Fields(r), (std::vector<std::string>{"c", "d\r\ne"}));
    EXPECT_EQ(r.ReadLine(in), 0);
    EXPECT_STREQ(r.Get(0), "last");
    EXPECT_EQ(r.ReadLine(in), -1);
    std::istringstream csv("1,two,\"3,x\"\n");
    EXPECT_EQ(r.ReadCsvLine(csv), 2);
    EXPECT_STREQ(r.Get(2), "3,x");
}

// Only a semicolon, a leading quote or a line end forces quotes, and each inner quote is then
// doubled. A hash, a comma or an inner quote alone is left bare, and parsing the joined text gives
// back an equal record.
TEST(SRecord, WriterQuotesOnlyWhatNeedsIt)
{
    SRecord r;
    r.Add("plain");
    r.Add("");
    r.Add("x;y\"z");
    r.Add("\"lead");
    r.Add("#hash");
    r.Add("a,b\"c");
    r.Add("two\r\nlines");
    EXPECT_EQ(r.Join(), "plain;;\"x;y\"\"z\";\"\"\"lead\";#hash;a,b\"c;\"two\r\nlines\";");
    SRecord back(r.Join());
    EXPECT_EQ(back, r);
}

TEST(SRecord, JoinStopsOnceTheLimitIsPassed)
{
    SRecord r;
    for (int i = 0; i < 10; ++i) r.Add(std::string(30, 'a' + i));
    std::string line = "ConTrol;FromList;;";
    int n = r.Join(line, 0, 100);
    EXPECT_EQ(n, 3);  // 18 + 31 + 31 = 80, then 111 > 100
    EXPECT_EQ(line.size(), 111u);
    std::string rest;
    // Limit 0 appends all seven remaining fields, so 0 means no limit, and the return counts the
    // fields appended rather than giving the next index, which would be 10.
    EXPECT_EQ(r.Join(rest, 3, 0), 7);
}

TEST(SRecord, Subfields)
{
    // Subfields count from 1, and a backslash keeps a comma from splitting, so part 2 is \,x. A
    // negative n gives the text after the first n parts, and anything past the end is empty.
    SRecord r("12,\\,x,7;a");
    EXPECT_STREQ(r.Get(0, 1), "12");
    EXPECT_STREQ(r.Get(0, 2), "\\,x");
    EXPECT_STREQ(r.Get(0, 3), "7");
    EXPECT_STREQ(r.Get(0, 4), "");
    EXPECT_STREQ(r.Get(0, -1), "\\,x,7");
    EXPECT_STREQ(r.Get(0, -3), "");
    EXPECT_STREQ(r.Get(5, 1), "");
    char buf[128];
    EXPECT_STREQ(r.Get(1, 1, buf), "a");
    EXPECT_EQ(r.GetStr(0, 2), "\\,x");
}

TEST(SRecord, GetIntAndEquals)
{
    // GetInt skips spaces and stops at the first non-digit. An empty or missing field or subfield
    // gives -1, while non-numeric text gives 0. Equals ignores case, and an empty string matches
    // the empty field 2 but not index 4, which is past the end.
    SRecord r("12,5;  -7x;;abc");
    EXPECT_EQ(r.GetInt(0, 2), 5);
    EXPECT_EQ(r.GetInt(0), 12);
    EXPECT_EQ(r.GetInt(1), -7);
    EXPECT_EQ(r.GetInt(2), -1);
    EXPECT_EQ(r.GetInt(9), -1);
    EXPECT_EQ(r.GetInt(0, 3), -1);
    EXPECT_EQ(r.GetInt(3), 0);
    EXPECT_TRUE(r.Equals("ABC", 3));
    EXPECT_FALSE(r.Equals("", 4));
    EXPECT_TRUE(r.Equals("", 2));
}

TEST(SRecord, SetSubRebuildsTheField)
{
    // Writing part 3 of a one-part field pads the gap with an empty part, and a field past the end
    // grows the record. A negative field or part changes nothing, and the result is capped at 127
    // characters.
    SRecord r("a;a,b,c");
    r.SetSub(0, 3, "Z");
    EXPECT_STREQ(r.Get(0), "a,,Z");
    r.SetSub(1, 2, "Q");
    EXPECT_STREQ(r.Get(1), "a,Q,c");
    r.SetSub(4, 1, "n");
    EXPECT_EQ(r.GetCount(), 5);
    EXPECT_STREQ(r.Get(4), "n");
    r.SetSub(-1, 1, "x");
    r.SetSub(0, -1, "x");
    EXPECT_STREQ(r.Get(0), "a,,Z");
    r.SetSub(1, 1, std::string(200, 'y').c_str());
    EXPECT_EQ(std::string(r.Get(1)).size(), 127u);
}

TEST(SRecord, EditingOperations)
{
    SRecord r("a;b;c");
    r.Set(5, "f");
    EXPECT_EQ(r.GetCount(), 6);
    EXPECT_EQ(r.Field(4), nullptr);
    r.Set(1, "");
    EXPECT_EQ(r.Field(1), nullptr);
    r.Insert(0, "z");
    EXPECT_STREQ(r.Get(1), "a");
    r.Remove(0);
    r.Empty(0);
    r.Empty(99);
    EXPECT_EQ(r.Field(0), nullptr);
    // After the edits the fields are null, null, c, null, null, f. FindOrAdd matches c ignoring
    // case, returns the first null field for empty text, and appends new at index 6.
    EXPECT_EQ(r.FindOrAdd("C"), 2);
    EXPECT_EQ(r.FindOrAdd(""), 0);
    EXPECT_EQ(r.FindOrAdd("new"), 6);
    // FindPosition compares the first part of each field with case, counts from 1, and gives 0
    // when nothing matches.
    SRecord p("x,1;y,2;Y,3");
    EXPECT_EQ(p.FindPosition("y"), 2);
    EXPECT_EQ(p.FindPosition("Y"), 3);
    EXPECT_EQ(p.FindPosition("q"), 0);
}

TEST(SRecord, MatchesBoat)
{
    // A match is a whole comma part of the sail field or the whole name, ignoring case. Empty text
    // matches b's empty name but not a's name.
    SRecord a("USA 12,B7;Wind Dancer;A");
    EXPECT_TRUE(a.MatchesBoat("usa 12"));
    EXPECT_TRUE(a.MatchesBoat("b7"));
    EXPECT_TRUE(a.MatchesBoat("WIND DANCER"));
    EXPECT_FALSE(a.MatchesBoat("12"));
    EXPECT_FALSE(a.MatchesBoat(""));
    SRecord b("99;;A");
    EXPECT_TRUE(b.MatchesBoat(""));
}

TEST(SRecord, SortIsStableWithEmptyFieldsFirst)
{
    // Sort(true) orders by the number in each field, keeps 7 ahead of KC 7 as they were given, and
    // puts null fields first. Plain Sort orders by character code, so capitals come first.
    SRecord r("USA 12;7;;KC 7;10");
    r.Sort(true);
    EXPECT_EQ(Fields(r), (std::vector<std::string>{"<none>", "7", "KC 7", "10", "USA 12"}));
    SRecord p("b;A;a;B");
    p.Sort();
    EXPECT_EQ(Fields(p), (std::vector<std::string>{"A", "B", "a", "b"}));
}

class SRtableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each record holds sail, name, fleet (with a group after a comma), skipper and club. The
        // fleet b is in lower case.
        for (const char* line : {"USA 12;Alpha;AB,g1;Ann Lee;Yacht Club", "7,X1;Bravo;A;Bob Ray;Bay Club",
                                 "KC 7;Charlie;b;Cy Dee;Yacht Club", "10;Delta;B;Dee Lee;Bay Club"})
            t.Add(new SRecord(line));
    }
    void TearDown() override { t.RemoveAll(); }
    std::vector<std::string> Sails()
    {
        std::vector<std::string> out;
        for (const SRecord* r : t) out.push_back(r->Get(0));
        return out;
    }
    SRtable t;
};

TEST_F(SRtableTest, SortTypes)
{
    t.Sort(0);
    EXPECT_EQ(Sails(), (std::vector<std::string>{"7,X1", "KC 7", "10", "USA 12"}));
    t.Sort(0x3210);  // club, fleet, sail
    EXPECT_EQ(Sails(), (std::vector<std::string>{"7,X1", "10", "USA 12", "KC 7"}));
    // Only the club key is reversed: within Yacht Club, fleet AB still comes before b.
    t.Sort(0xB210);  // club descending
    EXPECT_EQ(Sails(), (std::vector<std::string>{"USA 12", "KC 7", "7,X1", "10"}));
    t.Sort(4);  // skipper
    EXPECT_EQ(Sails(), (std::vector<std::string>{"USA 12", "7,X1", "KC 7", "10"}));
    // Fleet order puts B before b, so 10 comes ahead of KC 7 even though its number is larger.
    t.Sort(2);  // fleet then sail
    EXPECT_EQ(Sails(), (std::vector<std::string>{"7,X1", "USA 12", "10", "KC 7"}));
}

TEST_F(SRtableTest, SearchesRunToTheEndAndStartAgain)
{
    // Matching ignores case and finds text inside a field. After the last match FindNext gives -1
    // once, then starts again from the first record.
    t.SetSearch("Lee", 2);
    EXPECT_EQ(t.FindNext(), 0);
    EXPECT_EQ(t.FindNext(), 3);
    EXPECT_EQ(t.FindNext(), -1);
    EXPECT_EQ(t.FindNext(), 0);
    t.SetSearch("x1", 1);
    EXPECT_EQ(t.FindNext(), 1);
    t.SetSearch("har", 3);
    EXPECT_EQ(t.FindNextRecord(), t.GetRecord(2));
    t.SetSearch("delta", 0);
    EXPECT_EQ(t.FindNext(), 3);
    t.SetSearch("x", 9);
    EXPECT_EQ(t.FindNext(), -1);
    // CollectFleets gathers the fleet of the boat with that sail, without its group.
    EXPECT_EQ(t.CollectFleets("USA 12"), 1);
    EXPECT_STREQ(t.Fleets().Get(0), "AB");
    EXPECT_EQ(t.Get(9, 0), nullptr);
}

TEST_F(SRtableTest, MarksLiveUntilTheNextSort)
{
    EXPECT_EQ(t.GetMark(0), -1);
    t.ClearFleetMarks(1);  // creates them
    EXPECT_EQ(t.GetMark(0), 0);
    for (int i = 0; i < 4; ++i) t.SetMark(5, i);
    // ClearFleetMarks('B') zeroes the boats whose fleet holds B ignoring case, so AB and b are
    // cleared while A keeps 5.
    t.ClearFleetMarks('B');
    EXPECT_EQ(t.GetMark(0), 0);
    EXPECT_EQ(t.GetMark(1), 5);
    EXPECT_EQ(t.GetMark(2), 0);  // extra registration b counts after upper-casing
    // SetMark returns the previous mark. A record added later has no mark, so both calls on it
    // give -1.
    EXPECT_EQ(t.SetMark(7, 1), 5);
    t.Add(new SRecord("new"));
    EXPECT_EQ(t.GetMark(4), -1);
    EXPECT_EQ(t.SetMark(1, 4), -1);
    t.SetSearch("Bravo", 0);
    t.FindNext();
    // Index -1 reads the mark of the record last found, here Bravo at index 1.
    EXPECT_EQ(t.GetMark(-1), 7);
    t.Sort(1);
    EXPECT_EQ(t.GetMark(0), -1);
}

}  // namespace
