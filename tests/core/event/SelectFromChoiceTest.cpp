// The one-of-a-list choice of the group and from/club reports: caption, entries of
// the active fleets and the entry OK returns.
#include "event/CWendaxDoc.h"
#include "event/SelectFromChoice.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Fleets A, B (with their own groups) and C; C is made inactive.
class SelectFromChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(
            "ConTrol;Title;A;Fleet A;;;;\r\n"
            "ConTrol;Group;A;Juniors,Young;Masters,Old;\r\n"
            "ConTrol;Title;B;Fleet B;;;;\r\n"
            "ConTrol;Group;B;Women;\r\n"
            "ConTrol;Title;C;Fleet C;;;;\r\n"
            "ConTrol;Group;C;Corinthian;\r\n"
            "1;One;A;;Lake YC;\r\n"
            "2;Two;B;;;\r\n"
            "3;Three;C;;Far Club;\r\n"
            "4;Four;A;;Bay Club;\r\n");
        doc.Read(in, "choice.evt");
        doc.control[3].flags &= ~kSlotActive;
    }

    CWendaxDoc doc;
};

}  // namespace

TEST_F(SelectFromChoiceTest, ListsTheActiveFleetsEntriesUnderItsCaption)
{
    struct Case {
        int kind;
        const char* caption;
        std::vector<std::string> entries;
    } cases[] = {
        // A boat without a club gives an empty entry of its own.
        {SelectFromChoice::kLocation, "Select one location for the report", {"", "Bay Club", "Lake YC"}},
        {SelectFromChoice::kGroup, "Select one Group for the report", {"Juniors", "Masters", "Women"}},
    };
    for (const Case& c : cases) {
        SelectFromChoice choice(c.kind, doc);
        EXPECT_STREQ(choice.Caption(), c.caption) << c.kind;
        EXPECT_EQ(choice.Entries(), c.entries) << c.kind;
        EXPECT_EQ(choice.InitialRow(), 0) << c.kind;
    }
}

TEST_F(SelectFromChoiceTest, OkReturnsTheSelectedEntryEvenAfterTheScratchListChanged)
{
    SelectFromChoice clubs(SelectFromChoice::kLocation, doc);
    // The report that follows collects into the same scratch list.
    doc.CollectGroups();
    std::string text = "unchanged";
    EXPECT_TRUE(clubs.Choose(2, &text));
    EXPECT_EQ(text, "Lake YC");
    EXPECT_TRUE(clubs.Choose(0, &text));
    EXPECT_EQ(text, "");
    for (int row : {-1, 3}) {
        text = "unchanged";
        EXPECT_FALSE(clubs.Choose(row, &text)) << row;
        EXPECT_EQ(text, "unchanged") << row;
    }
}

TEST_F(SelectFromChoiceTest, AnEmptyListHasNothingToChoose)
{
    doc.control[1].flags &= ~kSlotActive;
    doc.control[2].flags &= ~kSlotActive;
    SelectFromChoice groups(SelectFromChoice::kGroup, doc);
    EXPECT_TRUE(groups.Entries().empty());
    EXPECT_EQ(groups.InitialRow(), -1);
    EXPECT_FALSE(groups.Choose(0, nullptr));
}
