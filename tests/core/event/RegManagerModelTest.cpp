// The registration manager: rows around the position, moving, find, sort, add,
// edit and delete with the fleets' counts kept right.
#include "event/CWendaxDoc.h"
#include "event/RegManagerModel.h"
#include "event/RegSortKey.h"
#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class RegManagerModelTest : public ::testing::Test {
protected:
    // Every document has fleets A, B and C and a Juniors/Masters group list for C, followed by the
    // given boat lines.
    void Load(const std::string& boats)
    {
        std::istringstream in(
            "ConTrol;Title;A;Fleet A;;;;\r\n"
            "ConTrol;Title;B;Fleet B;;;;\r\n"
            "ConTrol;Title;C;Fleet C;;;;\r\n"
            "ConTrol;Group;C;Juniors,Young;Masters;\r\n" +
            boats);
        doc.Read(in, "manager.evt");
    }
    void LoadSix()
    {
        // Six boats covering a lower-case fleet a, a two-fleet AB entry, a fleet with group
        // C,Juniors and sail numbers holding a space or a comma.
        Load(
            "USA 12;Alpha;A;John Smith;Lake;\r\n"
            "7;Bravo;B;Ann smith;Bay;\r\n"
            "30,K1;Charlie;a;Bob;Lake;\r\n"
            "4;Delta;C,Juniors;Sue;River;\r\n"
            "55;Echo;B;Al;Bay;\r\n"
            "6;Foxtrot;AB;Smithers;Lake;\r\n");
    }

    CWendaxDoc doc;
    RecordingPrompter prompter;
    ScopedPrompter scope{prompter};
};

}  // namespace

TEST_F(RegManagerModelTest, OpensOnTheThirdRowWithTitleAndPresetPerFleet)
{
    LoadSix();
    // Slot 0 covers every fleet; with six rows the model opens at index 2, so the window rows -2
    // to 2 show the first five boats.
    RegManagerModel all(doc, 0);
    EXPECT_EQ(all.Title(), "Manage Registration - Fleets ABC");
    EXPECT_EQ(all.Count(), 6);
    EXPECT_EQ(all.Position(), 2);
    EXPECT_EQ(all.PositionText(), "3 of 6 ");
    // The column checks show column 0 as the sail number, 1 as the fleet and 2 as the skipper.
    EXPECT_EQ(all.RowText(-2, 0), "USA 12");
    EXPECT_EQ(all.RowText(0, 1), "a");
    EXPECT_EQ(all.RowText(2, 2), "Al");
    // NewBoat hands back a raw pointer that the caller must delete.
    SRecord* added = all.NewBoat();
    EXPECT_FALSE(added->HasValue(2));  // several fleets: no preset
    delete added;

    RegManagerModel fleetC(doc, 3);
    // Fleet C's title and its preset both carry C's first group.
    EXPECT_EQ(fleetC.Title(), "Manage Registration - Fleet  C,Juniors");
    std::unique_ptr<SRecord> boat(fleetC.NewBoat());
    EXPECT_EQ(boat->GetStr(2), "C,Juniors");

    // A's three boats are the A and a boats counted as regular and the AB boat counted as an
    // extra, as the counts checked in the add test show.
    RegManagerModel fleetA(doc, 1);  // extra registrations included
    EXPECT_EQ(fleetA.Count(), 3);
}

TEST_F(RegManagerModelTest, EmptyAndShortListsDisableFindAndDelete)
{
    Load("");
    RegManagerModel none(doc, 0);
    EXPECT_EQ(none.Position(), -1);
    EXPECT_EQ(none.PositionText(), "0 of 0 ");
    EXPECT_FALSE(none.DeleteEnabled());
    EXPECT_FALSE(none.FindEnabled());
    // An empty list has position -1 and every window row is null.
    for (int k = -2; k <= 2; ++k) EXPECT_EQ(none.Row(k), nullptr);

    CWendaxDoc three;
    std::istringstream in("ConTrol;Title;A;A;;;;\r\n1;;A;x;\r\n2;;A;y;\r\n3;;A;z;\r\n");
    three.Read(in, "three.evt");
    RegManagerModel m3(three, 0);
    EXPECT_FALSE(m3.FindEnabled());
    three.registrations.Add(new SRecord("4;;A;w;"));
    // Three boats keep Find off and a fourth turns it on; a new model is built after the Add to
    // see the fourth row.
    RegManagerModel m4(three, 0);
    EXPECT_TRUE(m4.FindEnabled());
}

TEST_F(RegManagerModelTest, KeysMoveWithinTheList)
{
    LoadSix();
    RegManagerModel m(doc, 0);
    struct Step {
        RegBrowser::Key key;
        int position;
    } steps[] = {{RegBrowser::kPageDown, 5}, {RegBrowser::kDown, 5}, {RegBrowser::kPageUp, 1}, {RegBrowser::kUp, 0},
                 {RegBrowser::kUp, 0},       {RegBrowser::kEnd, 5},  {RegBrowser::kHome, 0}};
    for (const Step& s : steps) {
        m.Move(s.key);
        EXPECT_EQ(m.Position(), s.position);
    }
}

TEST_F(RegManagerModelTest, FindModesAndNextRunningOffTheEnd)
{
    LoadSix();
    RegManagerModel m(doc, 0);
    struct Case {
        const char* pattern;
        int mode;
        // Expected row index, or -1 when the search must fail with a message.
        int found;  // -1 none
    } cases[] = {
        {"usa 12", 0, 0}, {" k1 ", 1, 2},  {"Charlie", 0, 2}, {"Charlie", 1, -1},
        {"smith", 2, 1},  {"Smith", 2, 0}, {"rav", 3, 1},     {"RAV", 3, -1},
    };
    for (const Case& c : cases) {
        // Cleared so Saw sees only the message of the current search.
        prompter.messages.clear();
        bool found = m.Find({c.pattern, c.mode, false});
        EXPECT_EQ(found, c.found >= 0) << c.pattern;
        if (found) {
            EXPECT_EQ(m.Position(), c.found) << c.pattern;
            EXPECT_TRUE(m.FoundMarker());
        } else {
            EXPECT_TRUE(prompter.Saw("Search patern not found")) << c.pattern;
        }
    }

    // Smith in skippers: John Smith, then Smithers; then the end; then from the start again.
    ASSERT_TRUE(m.Find({"Smith", 2, false}));
    EXPECT_TRUE(m.NextEnabled());
    // FindStart returns the stored pattern and mode with its flag now true.
    EXPECT_EQ(m.FindStart(), (RegFindState{"Smith", 2, true}));
    ASSERT_TRUE(m.Next());
    EXPECT_EQ(m.Position(), 5);
    // After Smithers at 5 the next search runs off the end, keeps the position and turns Next off;
    // the following Next starts from the top and finds John Smith at 0.
    EXPECT_FALSE(m.Next());
    EXPECT_EQ(m.Position(), 5);
    EXPECT_FALSE(m.NextEnabled());
    EXPECT_TRUE(m.Next());
    EXPECT_EQ(m.Position(), 0);
}

TEST_F(RegManagerModelTest, AddEditAndDeleteKeepTheFleetCountsRight)
{
    LoadSix();
    RegManagerModel m(doc, 0);
    ASSERT_EQ(doc.control[1].regCount, 2);
    ASSERT_EQ(doc.control[1].extraCount, 1);

    SRecord* boat = m.NewBoat();
    boat->Parse("99;New;A;Zed;");
    // Added appends the boat, selects it as row 6 and raises A's count from 2 to 3.
    m.Added(boat);
    EXPECT_EQ(m.Position(), 6);
    EXPECT_EQ(doc.registrations.GetCount(), 7);
    EXPECT_EQ(doc.control[1].regCount, 3);
    EXPECT_TRUE(doc.IsModified());

    // An edit that moves the boat from A to B.
    doc.SetModified(false);
    // BeginEdit before the change and EndEdit after let the model move the boat's count from A to
    // B.
    m.BeginEdit(*boat);
    boat->Set(2, "B");
    m.EndEdit(*boat, true);
    EXPECT_EQ(doc.control[1].regCount, 2);
    EXPECT_EQ(doc.control[2].regCount, 4);
    EXPECT_TRUE(doc.IsModified());
    // Cancel: counts as they were, not modified.
    doc.SetModified(false);
    m.BeginEdit(*boat);
    // Cancelling the edit leaves the counts and the modified flag untouched.
    m.EndEdit(*boat, false);
    EXPECT_EQ(doc.control[2].regCount, 4);
    EXPECT_FALSE(doc.IsModified());

    // Delete asks with Cancel as the default; Cancel keeps the boat.
    EXPECT_FALSE(m.Delete());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Sail=99 Skipper=Zed\nAre you sure you want to delete this boat?");
    EXPECT_EQ(prompter.messages[0].defaultButton, 1);
    // Queues Ok for the next prompt, so the second Delete goes ahead.
    prompter.Answer(MsgAnswer::Ok);
    EXPECT_TRUE(m.Delete());
    EXPECT_EQ(m.Count(), 6);
    // Deleting the last row selects the new last row, 5.
    EXPECT_EQ(m.Position(), 5);
    EXPECT_EQ(doc.registrations.GetCount(), 6);
    EXPECT_EQ(doc.control[2].regCount, 3);
}

TEST_F(RegManagerModelTest, SortUsesTheStoredOrderOnListAndEvent)
{
    LoadSix();
    RegManagerModel m(doc, 0);
    // NeedsSortOrder is true while no sort key is stored.
    EXPECT_TRUE(m.NeedsSortOrder());
    doc.regSortType = RegSortKeyValue(LoadRegSortKey(2));  // fleet, then sail number
    EXPECT_FALSE(m.NeedsSortOrder());
    m.Move(RegBrowser::kEnd);
    m.Sort();
    // After sorting, the position returns to 2 whatever it was before.
    EXPECT_EQ(m.Position(), 2);
    EXPECT_EQ(m.RowText(-2, 0), "USA 12");                 // A
    EXPECT_EQ(m.RowText(-1, 0), "6");                      // AB
    EXPECT_EQ(m.List().GetRecord(5)->GetStr(0), "30,K1");  // a: lower case after upper
    // The document's registrations are sorted in the same order, not just the model's list.
    EXPECT_EQ(doc.registrations.GetRecord(1)->GetStr(0), "6");
    EXPECT_TRUE(doc.IsModified());
}

TEST(RegSortKeyTest, CustomOrdersPackThreeLevelsIntoTheValue)
{
    RegSortKeyState custom;
    custom.choice = 0;
    custom.key[0] = 4;
    custom.decreasing[0] = true;
    custom.key[1] = 1;
    int value = RegSortKeyValue(custom);
    // The first level packs to 12 times 4096, that is key 4 plus 8 for decreasing, and the second
    // level packs to 1 times 256.
    EXPECT_EQ(value, 12 * 4096 + 1 * 256);
    EXPECT_EQ(LoadRegSortKey(value), custom);

    RegSortKeyState none;
    none.choice = 0;
    // A custom order with no keys packs to 0.
    EXPECT_EQ(RegSortKeyValue(none), 0);  // the next Sort asks again
    // Stored value 0 loads as choice 1, while 3 and 4 load as those choices and 4 packs back to 4.
    EXPECT_EQ(LoadRegSortKey(0).choice, 1);
    EXPECT_EQ(LoadRegSortKey(3).choice, 3);
    EXPECT_EQ(RegSortKeyValue(LoadRegSortKey(4)), 4);
}
